/*
 * Builds the new-valve dialog at fixed coordinates and keeps its controls consistent as the user
 * clicks. Most handlers wired in collega() first force what their button implies (allowed ports,
 * positions, right actuator, label rows) and then run the shared refresh routines, usually in the
 * order connections, cabling/PLC, actuator names, so each routine sees the enable states the one
 * before it set. Three-position mode is read from the visibility of the features box, which
 * tre_pos shows and due_pos and limit_switch hide. The actuator name lists are rebuilt from the
 * global cilindri array, and the preview is drawn from the same choices the OK reads.
 */
#include "elements/valves/new_valve_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "document/load_services.h"
#include "drawing/valve_preview.h"
#include "elements/valves/valve_controls.h"
#include "model/store.h"
#include "sheet/globals.h"

using namespace valve_controls;

namespace {

void spunta(QRadioButton* b) {
    b->setChecked(true);
}
void togli(std::initializer_list<QRadioButton*> g) {
    uncheck_all(g);
}
} // namespace

Tnew_valve::Tnew_valve(QWidget* parent) : Form("new_valve", parent) {
    setFixedSize(552, 512);
    setWindowTitle(" New Valve");
    // A flat 10x10 button that GroupBox1, created after it over the same corner, covers; fuoco()
    // parks the keyboard focus on it after a click, so it is never seen.
    prendi_fuoco = crea<QPushButton>(this, "prendi_fuoco", 20, 20, 10, 10);
    prendi_fuoco->setFlat(true);
    GroupBox1 = crea<QGroupBox>(this, "GroupBox1", 7, 8, 537, 496);
    QWidget* g = GroupBox1;
    box_tipo = crea<QGroupBox>(g, "box_tipo", 8, 3, 297, 46, " Type ");
    distribution = crea<QRadioButton>(box_tipo, "distribution", 10, 18, 120, 20, "Distribution");
    limit_switch = crea<QRadioButton>(box_tipo, "limit_switch", 140, 18, 150, 20, "Limit Switch / Sensor");
    box_vie = crea<QGroupBox>(g, "box_vie", 8, 50, 185, 46, " Ports ");
    vie_2 = crea<QRadioButton>(box_vie, "vie_2", 10, 18, 40, 20, "2");
    vie_3 = crea<QRadioButton>(box_vie, "vie_3", 52, 18, 40, 20, "3");
    vie_4 = crea<QRadioButton>(box_vie, "vie_4", 94, 18, 40, 20, "4");
    vie_5 = crea<QRadioButton>(box_vie, "vie_5", 136, 18, 40, 20, "5");
    box_posizioni = crea<QGroupBox>(g, "box_posizioni", 210, 50, 97, 46, " Positions ");
    due_pos = crea<QRadioButton>(box_posizioni, "due_pos", 10, 18, 38, 20, "2");
    tre_pos = crea<QRadioButton>(box_posizioni, "tre_pos", 52, 18, 38, 20, "3");
    box_nome = crea<QGroupBox>(g, "box_nome", 8, 97, 185, 54, " Name ");
    Name = crea<QComboBox>(box_nome, "Name", 10, 22, 165, 22);
    box_NAC = crea<QGroupBox>(g, "box_NAC", 210, 97, 97, 54, " Type ");
    A = crea<QRadioButton>(box_NAC, "A", 10, 22, 40, 20, "A");
    B = crea<QRadioButton>(box_NAC, "B", 52, 22, 40, 20, "B");
    box_controlli = crea<QGroupBox>(g, "box_controlli", 8, 157, 297, 190, " Controls ");
    box_left = crea<QGroupBox>(box_controlli, "box_left", 8, 18, 135, 164, " Left ");
    lever = crea<QRadioButton>(box_left, "lever", 10, 20, 115, 20, "Lever");
    pneumatic_left = crea<QRadioButton>(box_left, "pneumatic_left", 10, 48, 115, 20, "Pneumatic");
    electric_left = crea<QRadioButton>(box_left, "electric_left", 10, 76, 115, 20, "Electric");
    button_left = crea<QRadioButton>(box_left, "button_left", 10, 104, 115, 20, "Button");
    rotella = crea<QRadioButton>(box_left, "rotella", 10, 132, 115, 20, "Roller");
    box_right = crea<QGroupBox>(box_controlli, "box_right", 152, 18, 135, 164, " Right ");
    spring = crea<QRadioButton>(box_right, "spring", 10, 20, 115, 20, "Spring");
    pneumatic_right = crea<QRadioButton>(box_right, "pneumatic_right", 10, 48, 115, 20, "Pneumatic");
    electric_right = crea<QRadioButton>(box_right, "electric_right", 10, 76, 115, 20, "Electric");
    // This right-hand button, shown as "Lever", is the one the left lever handler forces; it is
    // enabled only while the left actuator is the lever.
    nothing = crea<QRadioButton>(box_right, "nothing", 10, 104, 115, 20, "Lever");
    // Same rectangle as box_controlli: tre_pos shows this box over the controls and due_pos and
    // limit_switch hide it again, so only one of the two is visible at a time.
    caratteristiche = crea<QGroupBox>(g, "caratteristiche", 8, 157, 297, 190, " Features ");
    caratteristiche->setAutoFillBackground(true); // covers box_controlli while on show
    GroupBox3 = crea<QGroupBox>(caratteristiche, "GroupBox3", 8, 18, 281, 76, " Type ");
    cen_chi = crea<QRadioButton>(GroupBox3, "cen_chi", 10, 16, 260, 18, "Closed ports");
    cen_ape = crea<QRadioButton>(GroupBox3, "cen_ape", 10, 34, 260, 18, "Opened ports");
    cen_blo = crea<QRadioButton>(GroupBox3, "cen_blo", 10, 52, 260, 18, "Under pressure ports");
    GroupBox4 = crea<QGroupBox>(caratteristiche, "GroupBox4", 8, 96, 281, 88, " Actings ");
    pne_mol = crea<QRadioButton>(GroupBox4, "pne_mol", 10, 16, 260, 18, "Pneumatic with springs");
    ele_mol = crea<QRadioButton>(GroupBox4, "ele_mol", 10, 34, 260, 18, "Electric with springs");
    lev_mol = crea<QRadioButton>(GroupBox4, "lev_mol", 10, 52, 260, 18, "Lever with springs");
    lev_lev = crea<QRadioButton>(GroupBox4, "lev_lev", 10, 70, 260, 18, "Lever");
    GroupBox2 = crea<QGroupBox>(g, "GroupBox2", 8, 353, 137, 134, " Left Control ");
    Nome = crea<QLabel>(GroupBox2, "Nome", 10, 20, 115, 16, "Name");
    nome_primo_sol = crea<QComboBox>(GroupBox2, "nome_primo_sol", 10, 38, 117, 22);
    Label1 = crea<QLabel>(GroupBox2, "Label1", 10, 72, 115, 16, "PLC Address");
    nome_sin = crea<QLineEdit>(GroupBox2, "nome_sin", 10, 90, 117, 22);
    GroupBox5 = crea<QGroupBox>(g, "GroupBox5", 160, 353, 145, 134, " Right Control ");
    Label2 = crea<QLabel>(GroupBox5, "Label2", 10, 20, 115, 16, "Name");
    nome_secondo_sol = crea<QComboBox>(GroupBox5, "nome_secondo_sol", 10, 38, 125, 22);
    Label3 = crea<QLabel>(GroupBox5, "Label3", 10, 72, 115, 16, "PLC Address");
    nome_des = crea<QLineEdit>(GroupBox5, "nome_des", 10, 90, 125, 22);
    for (QComboBox* c : {Name, nome_primo_sol, nome_secondo_sol})
        c->setEditable(true);
    nome_primo_sol->setEditText("nome_primo_sol");
    nome_secondo_sol->setEditText("nome_secondo_sol");
    Panel1 = crea<QLabel>(g, "Panel1", 320, 8, 209, 203);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setStyleSheet("QLabel#Panel1 { background: white; }");
    // Image1 fills the panel inside its 1-pixel frame; disegna_anteprima draws the symbol at this
    // label's width and height.
    Image1 = crea<QLabel>(Panel1, "Image1", 1, 1, 206, 200);
    valv = crea<QLabel>(Panel1, "valv", 56, 40, 89, 81);
    azio_sin = crea<QLabel>(Panel1, "azio_sin", 24, 48, 25, 57);
    azio_des = crea<QLabel>(Panel1, "azio_des", 152, 48, 25, 57);
    molla_sin = crea<QLabel>(Panel1, "molla_sin", 24, 144, 49, 25);
    molla_des = crea<QLabel>(Panel1, "molla_des", 112, 144, 49, 25);
    // The named images keep their places for the preview's layout; the symbol itself is drawn
    // whole into Image1, so they stay transparent.
    for (QLabel* l : {valv, azio_sin, azio_des, molla_sin, molla_des})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    box_orien = crea<QGroupBox>(g, "box_orien", 320, 216, 209, 48, " Orientation ");
    ori_nor = crea<QRadioButton>(box_orien, "ori_nor", 10, 20, 46, 20, "/\\");
    ori_cap = crea<QRadioButton>(box_orien, "ori_cap", 60, 20, 46, 20, "\\/");
    ver_sin = crea<QRadioButton>(box_orien, "ver_sin", 110, 20, 46, 20, "<");
    ver_des = crea<QRadioButton>(box_orien, "ver_des", 160, 20, 46, 20, ">");
    GroupBox6 = crea<QGroupBox>(g, "GroupBox6", 320, 270, 209, 50, " Electric Connections ");
    button_cab = crea<QRadioButton>(GroupBox6, "button_cab", 10, 22, 90, 20, "Cabling");
    button_plc = crea<QRadioButton>(GroupBox6, "button_plc", 110, 22, 90, 20, "PLC");
    box_label = crea<QGroupBox>(g, "box_label", 320, 326, 209, 122, " Labels ");
    eti_nome = crea<QCheckBox>(box_label, "eti_nome", 10, 20, 190, 20, "Valve Name");
    eti_primo_sol = crea<QCheckBox>(box_label, "eti_primo_sol", 10, 44, 190, 20, "Left Control");
    nom_sin = crea<QRadioButton>(box_label, "nom_sin", 24, 64, 80, 18, "Name");
    ind_sin = crea<QRadioButton>(box_label, "ind_sin", 110, 64, 90, 18, "Address");
    eti_secondo_sol = crea<QCheckBox>(box_label, "eti_secondo_sol", 10, 82, 190, 20, "Right Control");
    // The right label's choice is a pair of its own, so it sits on the form over box_label.
    nom_des = crea<QRadioButton>(this, "nom_des", 7 + 320 + 24, 8 + 326 + 102, 80, 18, "Name");
    // The offsets add GroupBox1's corner (7,8) and box_label's (320,326) to the in-box place, so
    // the pair lands at (351,436) and (437,436), just under eti_secondo_sol, which sits at y 82
    // with height 20 inside box_label. Being created after GroupBox1, they are drawn above it.
    ind_des = crea<QRadioButton>(this, "ind_des", 7 + 320 + 110, 8 + 326 + 102, 90, 18, "Address");
    Cancel = crea<QPushButton>(g, "Cancel", 377, 456, 73, 33, "Cancel");
    OK = crea<QPushButton>(g, "OK", 457, 456, 73, 33, "OK");
    // Starting state: both labels show names, and the connection is cabling.
    nom_sin->setChecked(true);
    nom_des->setChecked(true);
    button_cab->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(nome_sin), static_cast<QWidget*>(nome_des)})
        tinta(w, true);
    for (QComboBox* c : {Name, nome_primo_sol, nome_secondo_sol})
        stile(c, true);
    collega();
    group_radio_buttons(this);
}

void Tnew_valve::fuoco() {
    prendi_fuoco->setFocus();
}

// On enables the left label checkbox, its name radio and the name combo, and selects the name
// radio. The address radio is left for aggiorna_cablaggio_plc to enable when PLC applies. Off
// disables the address radio as well.
void Tnew_valve::riga_sinistra(bool on) {
    if (on) {
        abilita({eti_primo_sol, nom_sin, nome_primo_sol}, true);
        spunta(nom_sin);
        tinta(nome_primo_sol, true);
    } else {
        abilita({eti_primo_sol, nom_sin, ind_sin, nome_primo_sol}, false);
        tinta(nome_primo_sol, false);
    }
}

// Mirror of riga_sinistra for the right control's label row.
void Tnew_valve::riga_destra(bool on) {
    if (on) {
        abilita({eti_secondo_sol, nom_des, nome_secondo_sol}, true);
        spunta(nom_des);
        tinta(nome_secondo_sol, true);
    } else {
        abilita({eti_secondo_sol, nom_des, ind_des, nome_secondo_sol}, false);
        tinta(nome_secondo_sol, false);
    }
}

// Each name combo is usable only while its side's label checkbox is ticked.
void Tnew_valve::nomi_seguono_etichette() {
    nome_primo_sol->setEnabled(eti_primo_sol->isChecked());
    tinta(nome_primo_sol, eti_primo_sol->isChecked());
    nome_secondo_sol->setEnabled(eti_secondo_sol->isChecked());
    tinta(nome_secondo_sol, eti_secondo_sol->isChecked());
}

// The order matters. Connections decide whether cabling/PLC are enabled; aggiorna_cablaggio_plc
// then overrides the address fields per label and actuator; the name lists come last and depend on
// which of cabling or PLC is checked.
void Tnew_valve::tre_aggiornamenti() {
    aggiorna_connessioni();
    aggiorna_cablaggio_plc();
    carica_nomi_azionamenti();
}

// Two positions or three, judged by due_pos alone.
void Tnew_valve::anteprima() {
    if (due_pos->isChecked())
        anteprima_due_posizioni();
    else
        anteprima_tre_posizioni();
}

void Tnew_valve::collega() {
    // A left lever leaves the right side only the "Lever" button. That button is checked, both
    // label rows are switched off and, with no pilot left, the connections are refreshed.
    on_click(lever, [this] {
        abilita({pneumatic_right, electric_right}, false);
        nothing->setEnabled(true);
        spring->setEnabled(false);
        togli({spring, pneumatic_right, electric_right});
        spunta(nothing);
        riga_destra(false);
        riga_sinistra(false);
        aggiorna_connessioni();
        aggiorna_cablaggio_plc();
        anteprima_azionamenti();
        carica_nomi_azionamenti();
        fuoco();
    });
    // Shared by the pneumatic and electric left pilots. It reopens the right pilots and the
    // spring, drops the right lever, and turns the left label row on. An electric left also ticks
    // the left label.
    auto pilota_sinistro = [this](bool elettrico) {
        abilita({pneumatic_right, electric_right}, true);
        nothing->setEnabled(false);
        spring->setEnabled(true);
        togli({nothing});
        riga_sinistra(true);
        if (elettrico) eti_primo_sol->setChecked(true);
        // Only when no right actuator survives, e.g. after a left lever whose right lever was just
        // unchecked, is the matching one picked: electric_right for an electric left,
        // pneumatic_right otherwise.
        if (!spring->isChecked() && !pneumatic_right->isChecked() && !electric_right->isChecked())
            spunta(elettrico ? electric_right : pneumatic_right);
        tre_aggiornamenti();
        anteprima_azionamenti();
        fuoco();
    };
    on_click(pneumatic_left, [pilota_sinistro] { pilota_sinistro(false); });
    on_click(electric_left, [pilota_sinistro] { pilota_sinistro(true); });
    // The push-button and roller left actuators allow only a spring on the right, so the spring is
    // checked and the other right choices are cleared and disabled.
    auto molla_forzata = [this](bool righe) {
        abilita({pneumatic_right, electric_right, nothing}, false);
        spring->setEnabled(true);
        spunta(spring);
        togli({pneumatic_right, electric_right, nothing});
        if (righe) {
            riga_sinistra(false);
            riga_destra(false);
        }
        tre_aggiornamenti();
        anteprima_azionamenti();
        fuoco();
    };
    // The button clears both label rows; the roller leaves them as they are.
    on_click(button_left, [molla_forzata] { molla_forzata(true); });
    on_click(rotella, [molla_forzata] { molla_forzata(false); });
    // A spring has no name or address, so the right label row is switched off.
    on_click(spring, [this] {
        anteprima_azionamenti();
        tre_aggiornamenti();
        riga_destra(false);
    });
    on_click(pneumatic_right, [this] {
        anteprima_azionamenti();
        aggiorna_connessioni();
        riga_destra(true);
        aggiorna_cablaggio_plc();
        carica_nomi_azionamenti();
        fuoco();
    });
    // Like pneumatic_right, but an electric right also ticks the right label checkbox before the
    // refresh.
    on_click(electric_right, [this] {
        anteprima_azionamenti();
        aggiorna_connessioni();
        riga_destra(true);
        eti_secondo_sol->setChecked(true);
        tre_aggiornamenti();
        fuoco();
    });
    on_click(nothing, [this] {
        tre_aggiornamenti();
        fuoco();
    });
    // Shared by the port buttons. The first flag says whether three positions are allowed; the
    // second runs aggiorna_centri to adjust the centre choices.
    auto vie_nc = [this](bool tre_ammesse, bool centri) {
        tre_pos->setEnabled(tre_ammesse);
        if (centri) aggiorna_centri();
        anteprima();
        fuoco();
    };
    // Two ports disallow three positions. The type pair reads NC and NA in Italian, NC and NO
    // otherwise, as with 3 ports; 4 and 5 ports use A and B.
    on_click(vie_2, [this, vie_nc] {
        vie_nc(false, false);
        A->setText("NC");
        B->setText(lingua_corrente == "Italiano" ? "NA" : "NO");
    });
    on_click(vie_3, [this, vie_nc] {
        vie_nc(true, true);
        A->setText("NC");
        B->setText(lingua_corrente == "Italiano" ? "NA" : "NO");
    });
    for (QRadioButton* b : {vie_4, vie_5})
        on_click(b, [this, vie_nc] {
            vie_nc(true, true);
            A->setText("A");
            B->setText("B");
        });
    for (QRadioButton* b : {A, B, ori_nor, ori_cap, ver_sin, ver_des})
        on_click(b, [this] {
            anteprima();
            fuoco();
        });
    // Back to two positions: the features box and springs go, the NC/NO type box returns, and the
    // label rows are rebuilt from the actuators.
    on_click(due_pos, [this] {
        nomi_seguono_etichette();
        if (limit_switch->isEnabled() && limit_switch->isChecked()) {
            togli({vie_2});
            vie_2->setEnabled(false);
        }
        aggiorna_centri();
        caratteristiche->hide();
        box_NAC->show();
        molla_sin->hide();
        molla_des->hide();
        anteprima();
        // The left row is on unless the left actuator is mechanical (lever, roller or button). The
        // right row is on only for a pneumatic or electric right.
        riga_sinistra(!(lever->isChecked() || rotella->isChecked() || button_left->isChecked()));
        riga_destra(pneumatic_right->isChecked() || electric_right->isChecked());
        tre_aggiornamenti();
    });
    // Three positions: the features box is raised over the controls, the spring images show, and
    // the kind is forced to distribution.
    on_click(tre_pos, [this] {
        nomi_seguono_etichette();
        aggiorna_centri();
        caratteristiche->show();
        caratteristiche->raise();
        box_NAC->hide();
        molla_sin->show();
        molla_des->show();
        spunta(distribution);
        anteprima_tre_posizioni();
        // With lever actings neither side has a name or address, so both rows are off; with
        // pneumatic or electric actings both are on.
        const bool leve = lev_lev->isChecked() || lev_mol->isChecked();
        riga_sinistra(!leve);
        riga_destra(!leve);
        didascalie_caratteristiche();
        tre_aggiornamenti();
    });
    for (QRadioButton* b : {cen_chi, cen_ape, cen_blo})
        on_click(b, [this] { anteprima_tre_posizioni(); });
    for (QRadioButton* b : {pne_mol, ele_mol})
        on_click(b, [this] {
            anteprima_tre_posizioni();
            riga_sinistra(true);
            riga_destra(true);
            tre_aggiornamenti();
        });
    for (QRadioButton* b : {lev_mol, lev_lev})
        on_click(b, [this] {
            anteprima_tre_posizioni();
            riga_sinistra(false);
            riga_destra(false);
            tre_aggiornamenti();
        });
    // Distribution reopens every port, position and left actuator except the roller, which belongs
    // to limit switches and is unchecked.
    on_click(distribution, [this] {
        abilita({vie_2, vie_3, vie_5, vie_4, tre_pos, lever, pneumatic_left, electric_left, button_left}, true);
        rotella->setEnabled(false);
        togli({rotella});
        abilita({pneumatic_right, electric_right, nothing, spring}, true);
        // Coming from a limit switch, the roller was the only left choice and has just been
        // cleared, so pneumatic on both sides becomes the default.
        if (!lever->isChecked() && !pneumatic_left->isChecked() && !electric_left->isChecked() &&
            !button_left->isChecked()) {
            spunta(pneumatic_left);
            spunta(pneumatic_right);
        }
        abilita({eti_primo_sol, nom_sin}, true);
        spunta(nom_sin);
        abilita({eti_secondo_sol, nom_des}, true);
        spunta(nom_des);
        abilita({nome_primo_sol, nome_secondo_sol}, true);
        tinta(nome_primo_sol, true);
        tinta(nome_secondo_sol, true);
        stile(Name, false);
        anteprima_azionamenti();
        fuoco();
    });
    // A limit switch or sensor is fixed to two positions, 3 ports, a roller on the left and a
    // spring on the right, with both label rows off.
    on_click(limit_switch, [this] {
        caratteristiche->hide();
        box_NAC->show();
        spunta(due_pos);
        molla_sin->hide();
        molla_des->hide();
        togli({vie_2, vie_5, vie_4});
        abilita({vie_2, vie_5, vie_4}, false);
        vie_3->setEnabled(true);
        spunta(vie_3);
        togli({tre_pos});
        tre_pos->setEnabled(false);
        abilita({lever, pneumatic_left, electric_left, button_left}, false);
        rotella->setEnabled(true);
        abilita({pneumatic_right, electric_right, nothing}, false);
        spring->setEnabled(true);
        spunta(rotella);
        spunta(spring);
        riga_sinistra(false);
        riga_destra(false);
        togli({vie_2});
        vie_2->setEnabled(false);
        stile(Name, true);
        anteprima_azionamenti();
        fuoco();
    });
    // Shared by both label checkboxes. A ticked label enables its name radio, and its address
    // radio only while PLC is checked and enabled; otherwise the name is selected, since an
    // address cannot be shown. Unticking clears the typed name and disables both radios.
    auto etichetta = [this](QCheckBox* eti, QRadioButton* nom, QRadioButton* ind, QComboBox* nome) {
        if (eti->isChecked()) {
            nom->setEnabled(true);
            if (button_plc->isChecked() && button_plc->isEnabled())
                ind->setEnabled(true);
            else
                spunta(nom);
        } else {
            nome->setEditText("");
            abilita({nom, ind}, false);
        }
        aggiorna_cablaggio_plc();
        fuoco();
    };
    on_click(eti_primo_sol, [this, etichetta] { etichetta(eti_primo_sol, nom_sin, ind_sin, nome_primo_sol); });
    on_click(eti_secondo_sol,
             [this, etichetta] { etichetta(eti_secondo_sol, nom_des, ind_des, nome_secondo_sol); });
    on_click(eti_nome, [this] { fuoco(); });
    for (QRadioButton* b : {button_cab, button_plc})
        on_click(b, [this] {
            aggiorna_cablaggio_plc();
            carica_nomi_azionamenti();
        });
    on_click(static_cast<QAbstractButton*>(OK), [this] { OKClick(); });
    on_click(static_cast<QAbstractButton*>(Cancel), [this] { CancelClick(); });
}

// In three positions 2 ports are never allowed. With 4 or 5 ports all three centre types are
// offered and closed is the default when none is checked; with 3 ports only closed centres remain
// and are forced. Two positions give 2 ports back.
void Tnew_valve::aggiorna_centri() {
    if (tre_pos->isChecked()) {
        vie_2->setEnabled(false);
        if (vie_4->isChecked() || vie_5->isChecked()) {
            abilita({cen_chi, cen_ape, cen_blo}, true);
            if (!cen_chi->isChecked() && !cen_ape->isChecked() && !cen_blo->isChecked()) spunta(cen_chi);
        } else {
            cen_chi->setEnabled(true);
            abilita({cen_ape, cen_blo}, false);
            spunta(cen_chi);
        }
    } else {
        vie_2->setEnabled(true);
    }
}

void Tnew_valve::aggiorna_connessioni() {
    // Three-position mode means the features box is shown on the form, not tre_pos being checked.
    const bool tre = caratteristiche->isVisibleTo(this);
    const bool elettrico = tre ? ele_mol->isChecked() : (electric_left->isChecked() || electric_right->isChecked());
    abilita({button_cab, button_plc}, elettrico);
    // Without a usable PLC no address can be typed or chosen; with one, each side opens only if
    // its actuator is electric.
    if (!button_plc->isEnabled() || !button_plc->isChecked()) {
        abilita({ind_sin, ind_des, nome_sin, nome_des}, false);
        tinta(nome_sin, false);
        tinta(nome_des, false);
    } else {
        const bool s = electric_left->isChecked(), d = electric_right->isChecked();
        abilita({ind_sin, nome_sin}, s);
        tinta(nome_sin, s);
        abilita({ind_des, nome_des}, d);
        tinta(nome_des, d);
    }
}

// The numbered steps run in order, and each later step overrides the earlier ones. Example: two
// positions, electric left, pneumatic right, PLC checked and both labels ticked. Step 1 opens the
// left address field; step 4 keeps it, enables ind_sin and closes the right side; step 5 enables
// both name radios but ind_sin only; step 6 enables the left name combo.
void Tnew_valve::aggiorna_cablaggio_plc() {
    const bool tre = caratteristiche->isVisibleTo(this);
    auto lati = [this](bool s, bool d) {
        if (s) {
            abilita({ind_sin, nome_sin}, true);
            tinta(nome_sin, true);
        }
        if (d) {
            abilita({ind_des, nome_des}, true);
            tinta(nome_des, true);
        }
    };
    auto chiudi = [this](bool pulsanti) {
        if (pulsanti) abilita({button_plc, button_cab}, false);
        abilita({ind_sin, nome_sin, ind_des, nome_des}, false);
        tinta(nome_sin, false);
        tinta(nome_des, false);
    };
    // 1
    if (button_cab->isChecked())
        chiudi(false);
    else if (button_plc->isChecked())
        lati(electric_left->isChecked(), electric_right->isChecked());
    // 2
    if (button_plc->isChecked() && tre && ele_mol->isChecked()) lati(true, true);
    // 3, 4
    if (tre) {
        // Three positions without electric actings have no electric connection at all, so the
        // cabling/PLC buttons close too.
        if (!ele_mol->isChecked()) {
            chiudi(true);
        } else {
            abilita({button_plc, button_cab}, true);
            if (button_plc->isChecked()) lati(true, true);
        }
    } else {
        // Two positions with no electric side close everything, the buttons included.
        if (!electric_left->isChecked() && !electric_right->isChecked()) chiudi(true);
        if (button_plc->isEnabled() && button_plc->isChecked()) {
            // An electric side gets its address field, plus the address radio when its label is
            // ticked; a non-electric side loses both.
            auto lato = [](bool el, bool eti, QRadioButton* ind, QLineEdit* nome) {
                if (el) {
                    if (eti) ind->setEnabled(true);
                    nome->setEnabled(true);
                    tinta(nome, true);
                } else {
                    abilita({ind, nome}, false);
                    tinta(nome, false);
                }
            };
            lato(electric_left->isChecked(), eti_primo_sol->isChecked(), ind_sin, nome_sin);
            lato(electric_right->isChecked(), eti_secondo_sol->isChecked(), ind_des, nome_des);
        }
    }
    // 5
    const bool plc = button_plc->isEnabled() && button_plc->isChecked();
    // Step 5: the label radios follow the label checkbox. The address radio opens only for an
    // electric side under a usable PLC, and step 5 itself never disables an address radio on a
    // ticked label.
    if (!eti_primo_sol->isChecked()) {
        abilita({ind_sin, nom_sin}, false);
    } else {
        nom_sin->setEnabled(true);
        if (plc && electric_left->isChecked()) ind_sin->setEnabled(true);
    }
    if (!eti_secondo_sol->isChecked()) {
        abilita({ind_des, nom_des}, false);
    } else {
        nom_des->setEnabled(true);
        if (plc && electric_right->isChecked()) ind_des->setEnabled(true);
    }
    // 6, 7
    if (!tre) {
        // Steps 6 and 7 only ever enable the name combos: for each electric side in two positions,
        // or for both sides with electric actings.
        if (electric_left->isChecked()) {
            nome_primo_sol->setEnabled(true);
            tinta(nome_primo_sol, true);
        }
        if (electric_right->isChecked()) {
            nome_secondo_sol->setEnabled(true);
            tinta(nome_secondo_sol, true);
        }
    } else if (ele_mol->isChecked()) {
        abilita({nome_primo_sol, nome_secondo_sol}, true);
        tinta(nome_primo_sol, true);
        tinta(nome_secondo_sol, true);
    }
    // 8
    if (!eti_primo_sol->isEnabled()) abilita({ind_sin, nom_sin}, false);
    // Step 8 runs last, so a label row that riga_sinistra or riga_destra disabled keeps its radios
    // off whatever the PLC steps enabled.
    if (!eti_secondo_sol->isEnabled()) abilita({ind_des, nom_des}, false);
    fuoco();
}

// The combo styles follow the actuator kind: electric or pneumatic per side in two positions, or
// the actings in three; other kinds leave them unchanged. The lists are reloaded only while
// cabling or PLC is checked.
void Tnew_valve::carica_nomi_azionamenti() {
    if (due_pos->isChecked()) {
        if (electric_left->isChecked()) stile(nome_primo_sol, true);
        else if (pneumatic_left->isChecked()) stile(nome_primo_sol, false);
        if (electric_right->isChecked()) stile(nome_secondo_sol, true);
        else if (pneumatic_right->isChecked()) stile(nome_secondo_sol, false);
    } else if (ele_mol->isChecked()) {
        stile(nome_primo_sol, true);
        stile(nome_secondo_sol, true);
    } else if (pne_mol->isChecked()) {
        stile(nome_primo_sol, false);
        stile(nome_secondo_sol, false);
    }
    if (!button_cab->isChecked() && !button_plc->isChecked()) return;
    const QString testo_sin = nome_primo_sol->currentText(), testo_des = nome_secondo_sol->currentText();
    QStringList nomi;
    // Slot 0 is skipped and nameless slots are ignored. Cabling lists the cilindri of type
    // "quadro"; PLC lists those of type "triplo" whose first sensor name is "1".
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (c.get_nome().empty()) continue;
        const bool voluto = button_cab->isChecked() ? c.get_tipo() == "quadro"
                                                    : c.get_tipo() == "triplo" && c.get_nome_sensore_1() == "1";
        if (voluto) nomi << QString::fromStdString(c.get_nome());
    }
    for (QComboBox* c : {nome_primo_sol, nome_secondo_sol}) {
        c->clear();
        c->addItems(nomi);
        // Adding items to an empty combo selects the first one, so the selection is cleared and
        // the texts saved before clear() are put back; what the user typed survives the reload.
        c->setCurrentIndex(-1);
    }
    nome_primo_sol->setEditText(testo_sin);
    nome_secondo_sol->setEditText(testo_des);
}

// Like the label-checkbox handler, but it also sets the name combo's tint, never falls back to the
// name radio, and does not rerun the cabling/PLC refresh.
void Tnew_valve::aggiorna_etichette() {
    auto lato = [this](QCheckBox* eti, QComboBox* nome, QRadioButton* nom, QRadioButton* ind) {
        if (eti->isChecked()) {
            tinta(nome, true);
            nom->setEnabled(true);
            if (button_plc->isChecked() && button_plc->isEnabled()) ind->setEnabled(true);
        } else {
            tinta(nome, false);
            nome->setEditText("");
            abilita({nom, ind}, false);
        }
    };
    lato(eti_primo_sol, nome_primo_sol, nom_sin, ind_sin);
    lato(eti_secondo_sol, nome_secondo_sol, nom_des, ind_des);
    fuoco();
}

void Tnew_valve::didascalie_caratteristiche() {
    const bool it = lingua_corrente == "Italiano";
    // Only Italian and English have captions here; for any other language the features texts are
    // left as they are.
    if (!it && lingua_corrente != "Inglese") return;
    caratteristiche->setTitle(it ? " Caratteristiche " : " Features ");
    GroupBox3->setTitle(it ? " Tipo " : " Type ");
    GroupBox4->setTitle(it ? " Azionamenti " : " Actings ");
    cen_chi->setText(it ? "A centri chiusi" : "Closed ports");
    cen_ape->setText(it ? "A centri aperti" : "Opened ports");
    cen_blo->setText(it ? "A centri in pressione" : "Under pressure ports");
    pne_mol->setText(it ? "Pneumatico con ritorno a molla" : "Pneumatic with springs");
    ele_mol->setText(it ? "Elettrico con ritorno a molla" : "Electric with springs");
    lev_mol->setText(it ? "A leva con ritorno a molla" : "Lever with springs");
    lev_lev->setText(it ? "A leva" : "Lever");
}

void Tnew_valve::FormClose() {
    document_services().focus_sheet(); // the main window's hidden button takes the focus back
}

void Tnew_valve::CancelClick() {
    close();
}

// An image never given the "figura" property yields "", because an invalid QVariant converts to an
// empty string.
std::string Tnew_valve::figura(const QLabel* immagine) {
    return immagine->property("figura").toString().toStdString();
}

// The whole symbol is redrawn from scelta() at Image1's current size: three positions when
// tre_posizioni is set, two otherwise.
void Tnew_valve::disegna_anteprima() {
    const SceltaNuovaValvola s = scelta();
    Image1->setPixmap(QPixmap::fromImage(figura_valvola(s.numero_vie, s.tre_posizioni ? 3 : 2, s.tipo,
                                                         s.comando_sinistro, s.comando_destro, s.orientamento,
                                                         Image1->width(), Image1->height())));
}
