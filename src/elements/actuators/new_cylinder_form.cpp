/*
 * The new-cylinder dialog: the constructor lays out every control at fixed pixel positions and
 * wires its handlers, and FormActivate resets all choices to their defaults each time the form is
 * shown. While the user clicks, aggiorna_sensori_nuovo, riempi_finecorsa_nuovo and
 * abilita_indirizzi_plc_nuovo keep the sensor picture, the offered names and the enabled address
 * fields in step with the PLC, sensor-type and sensor checkboxes, and anteprima redraws the
 * cylinder preview. On OK, voci reads every control into a VociNuovoCilindro for crea_cilindro,
 * and the dialog closes only when that call returns nonzero. Most handlers end by moving focus to
 * the hidden prendi_fuoco button.
 */
#include "elements/actuators/new_cylinder_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "document/load_services.h"
#include "drawing/cylinder_preview.h"
#include "editor/editor_services.h"
#include "elements/actuators/cylinder_names.h"
#include "elements/form_controls.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"

namespace {

// Both overloads return the shown text as a std::string, so voci can fill its string fields from
// combo boxes and line edits in the same way.
std::string testo(const QComboBox* c) {
    return c->currentText().toStdString();
}
std::string testo(const QLineEdit* e) {
    return e->text().toStdString();
}

} // namespace

// The single dialog instance, tested as a bool in apri_nuovo_cilindro before it is shown.
FormOnDemand<Tnew_cilindro> new_cilindro;

// Enabling and background always change together: an enabled field turns white and a disabled one
// takes the palette's button colour. Every name and address field below is switched through this.
void colora_campo(QWidget* campo, bool attivo) {
    campo->setEnabled(attivo);
    campo->setStyleSheet(attivo ? "background: white;" : "background: palette(button);");
}

// Shows the dialog modally, and only when new_cilindro tests true.
void apri_nuovo_cilindro() {
    if (new_cilindro) show_modal(new_cilindro);
}

Tnew_cilindro::Tnew_cilindro(QWidget* parent) : Form("new_cilindro", parent) {
    setFixedSize(755, 589);
    setWindowTitle(" New Cylinder");
    // Its position of -200,-200 puts it outside the visible form, so it can take focus without
    // being seen.
    prendi_fuoco = crea<QPushButton>(this, "prendi_fuoco", -200, -200, 75, 25); // only holds the focus
    gruppo_totale = crea<QGroupBox>(this, "gruppo_totale", 0, 0, 755, 589);
    QWidget* g = gruppo_totale;
    nome_cil = crea<QGroupBox>(g, "nome_cil", 8, 4, 209, 49, " Cylinder Name ");
    Name = crea<QLineEdit>(nome_cil, "Name", 8, 20, 193, 21);
    tipo = crea<QGroupBox>(g, "tipo", 224, 4, 217, 49, " Type ");
    doppio = crea<QRadioButton>(tipo, "doppio", 4, 20, 106, 21, "Double Acting");
    semplice = crea<QRadioButton>(tipo, "semplice", 110, 20, 105, 21, "Single Acting");
    GroupBox2 = crea<QGroupBox>(g, "GroupBox2", 448, 4, 299, 49);
    connessioni_PLC = crea<QCheckBox>(GroupBox2, "connessioni_PLC", 8, 20, 213, 21, "PLC Connections");
    nome_fin_1 = crea<QGroupBox>(g, "nome_fin_1", 8, 56, 209, 97, " First Limit Switch ");
    nome_fin_2 = crea<QGroupBox>(g, "nome_fin_2", 224, 56, 217, 97, " Second Limit Switch ");
    QGroupBox* fin[] = {nome_fin_1, nome_fin_2};
    const char* nomi_combo[] = {"combo_primo_fin", "combo_secondo_fin"};
    const char* nomi_plc[] = {"plc_sin", "plc_des"};
    const char* nomi_lab[] = {"Label4", "Label5", "Label6", "Label7"};
    // Builds both limit-switch boxes the same way. etichette_fin ends up as {name, address} of the
    // first switch at 0 and 1, then of the second at 2 and 3, so FormActivate can caption even
    // indices "Name" and odd ones "PLC Address".
    for (int k = 0; k < 2; ++k) {
        etichette_fin[static_cast<size_t>(2 * k)] = crea<QLabel>(fin[k], nomi_lab[2 * k], 8, 18, 100, 16, "Name");
        etichette_fin[static_cast<size_t>(2 * k + 1)] =
            crea<QLabel>(fin[k], nomi_lab[2 * k + 1], 8, 56, 100, 16, "PLC Address");
        QComboBox* c = crea<QComboBox>(fin[k], nomi_combo[k], 8, 34, 193, 21);
        QLineEdit* e = crea<QLineEdit>(fin[k], nomi_plc[k], 8, 72, 193, 21);
        (k == 0 ? combo_primo_fin : combo_secondo_fin) = c;
        (k == 0 ? plc_sin : plc_des) = e;
    }
    label = crea<QGroupBox>(g, "label", 448, 56, 299, 97, " Labels ");
    eti_nome = crea<QCheckBox>(label, "eti_nome", 8, 18, 140, 21, "Cylinder");
    eti_primo_fin = crea<QCheckBox>(label, "eti_primo_fin", 8, 42, 140, 21, "First Limit Switch");
    eti_secondo_fin = crea<QCheckBox>(label, "eti_secondo_fin", 8, 66, 140, 21, "Second Limit Switch");
    RadioButton3 = crea<QRadioButton>(label, "RadioButton3", 150, 42, 62, 21, "Name");
    RadioButton4 = crea<QRadioButton>(label, "RadioButton4", 214, 42, 80, 21, "Address");
    // The second pair lies beside the box, a radio group of its own.
    RadioButton5 = crea<QRadioButton>(g, "RadioButton5", 598, 122, 62, 21, "Name");
    RadioButton6 = crea<QRadioButton>(g, "RadioButton6", 662, 122, 80, 21, "Address");
    Panel1 = crea<QFrame>(g, "Panel1", 8, 160, 206, 200);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    figura = crea<QLabel>(Panel1, "cilindro", 0, 0, 206, 200);
    orien = crea<QGroupBox>(g, "orien", 224, 160, 217, 57, " Orientation ");
    ori_des = crea<QRadioButton>(orien, "ori_des", 8, 24, 45, 21, ">");
    ori_sin = crea<QRadioButton>(orien, "ori_sin", 58, 24, 45, 21, "<");
    ver_sop = crea<QRadioButton>(orien, "ver_sop", 108, 24, 45, 21, "^");
    ver_sot = crea<QRadioButton>(orien, "ver_sot", 158, 24, 45, 21, "v");
    ports_orientation = crea<QGroupBox>(g, "ports_orientation", 224, 224, 217, 49, " Ports Orientation");
    sop_sin = crea<QRadioButton>(ports_orientation, "sop_sin", 8, 20, 90, 21, "Over");
    sot_des = crea<QRadioButton>(ports_orientation, "sot_des", 112, 20, 90, 21, "Under");
    spee = crea<QGroupBox>(g, "spee", 224, 280, 217, 80, " Speed ");
    // The speed runs from 0 to 10 and starts at 10. FormActivate sets 10 and writes "max" into
    // campo_vel together.
    TrackBar1 = crea<QSlider>(spee, "TrackBar1", 8, 20, 150, 25);
    TrackBar1->setOrientation(Qt::Horizontal);
    TrackBar1->setRange(0, 10);
    TrackBar1->setValue(10);
    TrackBar1->setFocusPolicy(Qt::NoFocus);
    campo_vel = crea<QLineEdit>(spee, "campo_vel", 160, 22, 49, 21);
    campo_vel->setReadOnly(true);
    campo_vel->setFocusPolicy(Qt::NoFocus); // only shows the slider's position
    // colora_campo enables the field and gives it a white background, then the next line repaints
    // it in the button colour. The field stays enabled and read-only but looks like a disabled
    // one.
    colora_campo(campo_vel, true);
    campo_vel->setStyleSheet("background: palette(button);");
    GroupBox11 = crea<QGroupBox>(g, "GroupBox11", 448, 160, 299, 113);
    sensori = crea<QCheckBox>(GroupBox11, "sensori", 8, 16, 200, 21, "Add Sensors");
    GroupBox1 = crea<QGroupBox>(GroupBox11, "GroupBox1", 8, 40, 213, 65);
    PN_sensors = crea<QRadioButton>(GroupBox1, "PN_sensors", 8, 12, 150, 21, "Pneumatic");
    EL_sensors = crea<QRadioButton>(GroupBox1, "EL_sensors", 8, 36, 150, 21, "Electric");
    // Panel3 and gruppo_sensori cover the same rectangle. The sensori checkbox shows one of them
    // and hides the other.
    Panel3 = crea<QFrame>(g, "Panel3", 8, 368, 739, 181);
    gruppo_sensori = crea<QGroupBox>(g, "gruppo_sensori", 8, 368, 739, 181, " Sensors ");
    Panel2 = crea<QFrame>(gruppo_sensori, "Panel2", 8, 20, 150, 150);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fig_sensori = crea<QLabel>(Panel2, "fig_sensori", 1, 1, 148, 148);
    const char* nomi_gruppo[] = {"gruppo_primo", "gruppo_secondo", "gruppo_terzo"};
    const char* titoli[] = {" 1st Sensor ", " 2nd Sensor ", " 3rd Sensor "};
    const char* nomi_bottone[] = {"bottone_uno", "bottone_due", "bottone_tre"};
    const char* nomi_nome[] = {"nome_primo", "nome_secondo", "nome_terzo"};
    const char* nomi_plc_s[] = {"plc_uno", "plc_due", "plc_tre"};
    const char* nomi_cancel[] = {"cancel1", "cancel2", "cancel3"};
    const char* nomi_l[] = {"Label1", "Label2", "Label3", "Label8", "Label9", "Label10"};
    // Each sensor box is 160 wide at x = 166, 332 and 498, to the right of the 150-pixel sensor
    // picture. etichette_sensore[k] holds the name caption and etichette_sensore[k + 3] the
    // address caption, which is the split FormActivate relies on with k < 3.
    for (size_t k = 0; k < 3; ++k) {
        const int x = 166 + static_cast<int>(k) * 166;
        QGroupBox* b = crea<QGroupBox>(gruppo_sensori, nomi_gruppo[k], x, 16, 160, 157, titoli[k]);
        gruppo_sensore[k] = b;
        bottone[k] = crea<QCheckBox>(b, nomi_bottone[k], 8, 18, 140, 21, "Add");
        etichette_sensore[k] = crea<QLabel>(b, nomi_l[k], 8, 40, 140, 16, "Name");
        nome_sensore[k] = crea<QComboBox>(b, nomi_nome[k], 8, 56, 144, 21);
        etichette_sensore[k + 3] = crea<QLabel>(b, nomi_l[k + 3], 8, 80, 140, 16, "PLC Address");
        plc_sensore[k] = crea<QLineEdit>(b, nomi_plc_s[k], 8, 96, 144, 21);
        cancel_sensore[k] = crea<QPushButton>(b, nomi_cancel[k], 8, 124, 75, 25, "Cancel");
    }
    OK = crea<QPushButton>(g, "OK", 670, 556, 75, 25, "OK");
    cancel4 = crea<QPushButton>(g, "cancel4", 590, 556, 75, 25, "Cancel");
    for (QPushButton* b : {OK, cancel4})
        b->setAutoDefault(false);

    // fuoco only moves the focus, while preview also redraws the cylinder before doing so.
    auto fuoco = [this] { prendi_fuoco->setFocus(); };
    auto preview = [this] {
        anteprima();
        prendi_fuoco->setFocus();
    };
    // The port captions are updated before the redraw because didascalie_porte reads whether the
    // chosen body direction is horizontal.
    for (QRadioButton* r : {ori_des, ori_sin, ver_sop, ver_sot})
        on_click(r, [this, preview] {
            didascalie_porte();
            preview();
        });
    // Port side and acting type change only the drawing, so a redraw is all these need.
    for (QRadioButton* r : {sop_sin, sot_des, doppio, semplice})
        on_click(r, preview);
    // A click on a choice that is checked already changes nothing, but takes the focus all the same.
    for (QRadioButton* r : {doppio, semplice, ori_des, ori_sin, ver_sop, ver_sot, sop_sin, sot_des})
        on_click(static_cast<QAbstractButton*>(r), fuoco);
    for (QCheckBox* c : {eti_nome, eti_primo_fin, eti_secondo_fin})
        on_click(c, fuoco);
    // The name of a sensor that is not being added cannot be typed.
    for (size_t k = 0; k < 3; ++k)
        on_enter(nome_sensore[k], [this, k] {
            if (!bottone[k]->isChecked()) prendi_fuoco->setFocus();
        });
    on_change(TrackBar1, [this] { TrackBar1Change(); });
    // Shows either the sensor group or the empty panel, pinned at x = 8 with its y unchanged, and
    // then updates which address fields are enabled.
    on_click(sensori, [this] {
        Panel3->setVisible(!sensori->isChecked());
        gruppo_sensori->setVisible(sensori->isChecked());
        gruppo_sensori->move(8, gruppo_sensori->y());
        abilita_indirizzi_plc_nuovo();
        prendi_fuoco->setFocus();
    });
    // A sensor's Add box or the pneumatic/electric choice changes the picture, the offered names
    // and whether that sensor's address can be typed, so both updates run. The order matters
    // because aggiorna_sensori_nuovo sets the name fields first.
    auto sensori_e_indirizzi = [this] {
        aggiorna_sensori_nuovo();
        abilita_indirizzi_plc_nuovo();
    };
    for (QCheckBox* b : bottone)
        on_click(b, sensori_e_indirizzi);
    for (QRadioButton* r : {PN_sensors, EL_sensors})
        on_click(r, sensori_e_indirizzi);
    // The PLC flag is passed to both name lists, so the sensor and limit-switch combos are
    // refilled as well as the address fields.
    on_click(connessioni_PLC, [this] {
        aggiorna_sensori_nuovo();
        riempi_finecorsa_nuovo();
        abilita_indirizzi_plc_nuovo();
    });
    // A sensor's Cancel unchecks its Add box and empties the sensor's name.
    for (size_t k = 0; k < 3; ++k)
        on_click(static_cast<QAbstractButton*>(cancel_sensore[k]), [this, k] {
            bottone[k]->setChecked(false);
            nome_sensore[k]->setEditText(QString());
        });
    on_click(static_cast<QAbstractButton*>(OK), [this] { OKClick(); });
    on_click(static_cast<QAbstractButton*>(cancel4), [this] { cancel4Click(); });
    group_radio_buttons(this);
}

// Builds the orientation key from the body direction and the port side. sop_sin means "over" for a
// horizontal body and "left" for a vertical one. For example, ver_sop with sot_des gives
// "ver_sop_vie_destra". If no direction is checked the result is empty, and anteprima then draws
// nothing.
std::string Tnew_cilindro::orientamento_scelto() const {
    const bool sopra = sop_sin->isChecked();
    if (ori_des->isChecked()) return sopra ? "ori_des_vie_sopra" : "ori_des_vie_sotto";
    if (ori_sin->isChecked()) return sopra ? "ori_sin_vie_sopra" : "ori_sin_vie_sotto";
    if (ver_sop->isChecked()) return sopra ? "ver_sop_vie_sinistra" : "ver_sop_vie_destra";
    if (ver_sot->isChecked()) return sopra ? "ver_sot_vie_sinistra" : "ver_sot_vie_destra";
    return {};
}

// Draws the chosen type and orientation at the label's size and records them in the "figura"
// property. With FormActivate's defaults the property is "doppio ori_des_vie_sotto".
void Tnew_cilindro::anteprima() {
    FiguraCilindro f;
    f.tipo = semplice->isChecked() ? "semplice" : "doppio";
    f.orientamento = orientamento_scelto();
    if (f.orientamento.empty()) return;
    figura->setPixmap(QPixmap::fromImage(figura_cilindro(f, figura->width(), figura->height())));
    figura->setProperty("figura", QString::fromStdString(f.tipo + " " + f.orientamento));
}

// Only Italiano and Inglese are handled; any other language leaves the captions as they are. A
// horizontal body gets Over/Under (Sopra/Sotto) and a vertical one gets Left/Right
// (Sinistra/Destra).
void Tnew_cilindro::didascalie_porte() {
    const bool it = lingua_corrente == "Italiano";
    if (!it && lingua_corrente != "Inglese") return;
    const bool orizzontale = ori_des->isChecked() || ori_sin->isChecked();
    sop_sin->setText(orizzontale ? (it ? "Sopra" : "Over") : (it ? "Sinistra" : "Left"));
    sot_des->setText(orizzontale ? (it ? "Sotto" : "Under") : (it ? "Destra" : "Right"));
}

// testo_velocita turns the slider position into the text shown beside the slider.
void Tnew_cilindro::TrackBar1Change() {
    campo_vel->setText(QString::fromStdString(testo_velocita(TrackBar1->value())));
    prendi_fuoco->setFocus();
}

// The three Add boxes give a digit pattern; for example, the first and third checked give "101".
// The figure name is "s_101" when the sensors are pneumatic or the pattern is "000", and
// "sensore_101" otherwise. The picture is always drawn as ori_des_vie_sotto, whatever orientation
// is chosen. Unchecked sensors have their name fields disabled and emptied first.
void Tnew_cilindro::aggiorna_sensori_nuovo() {
    FiguraCilindro f;
    std::string cifre;
    for (size_t k = 0; k < 3; ++k) {
        const bool si = bottone[k]->isChecked();
        colora_campo(nome_sensore[k], si);
        if (!si) nome_sensore[k]->setEditText(QString());
        f.sensori[k] = si;
        cifre += si ? '1' : '0';
    }
    f.sensori_elettrici = EL_sensors->isChecked();
    const std::string nome = cifre == "000" || PN_sensors->isChecked() ? "s_" + cifre : "sensore_" + cifre;
    f.orientamento = "ori_des_vie_sotto";
    fig_sensori->setPixmap(QPixmap::fromImage(figura_cilindro(f, fig_sensori->width(), fig_sensori->height())));
    fig_sensori->setProperty("figura", QString::fromStdString(nome));
    const std::vector<std::string> nomi =
        nomi_sensori_offerti(EL_sensors->isChecked(), connessioni_PLC->isChecked(), true);
    // Each combo is refilled from the list for the current electric and PLC flags, and its text is
    // put back afterwards. Since unchecked sensors were emptied above, only installed sensors keep
    // a typed name.
    for (QComboBox* c : nome_sensore) {
        const QString resta = c->currentText();
        c->clear();
        for (const std::string& n : nomi)
            c->addItem(QString::fromStdString(n));
        c->setCurrentIndex(-1);
        c->setEditText(resta); // what was typed into an installed sensor's field stays
    }
    prendi_fuoco->setFocus();
}

// Without PLC connections, every address field and both Address radios are disabled; the sensor
// address fields are not emptied here. With PLC, a sensor address is enabled only for an installed
// electric sensor, and any other sensor's address is cleared.
void Tnew_cilindro::abilita_indirizzi_plc_nuovo() {
    const bool plc = connessioni_PLC->isChecked();
    colora_campo(plc_sin, plc);
    colora_campo(plc_des, plc);
    RadioButton4->setEnabled(plc);
    RadioButton6->setEnabled(plc);
    for (size_t k = 0; k < 3; ++k) {
        if (!plc) {
            colora_campo(plc_sensore[k], false);
            continue;
        }
        const bool si = EL_sensors->isChecked() && bottone[k]->isChecked();
        colora_campo(plc_sensore[k], si);
        if (!si) plc_sensore[k]->clear();
    }
}

// Fills both limit-switch combos with the names offered for the current PLC flag and leaves no
// item selected.
void Tnew_cilindro::riempi_finecorsa_nuovo() {
    const std::vector<std::string> nomi = nomi_finecorsa_offerti(connessioni_PLC->isChecked(), true);
    for (QComboBox* c : {combo_primo_fin, combo_secondo_fin}) {
        c->clear();
        for (const std::string& n : nomi)
            c->addItem(QString::fromStdString(n));
        c->setCurrentIndex(-1);
    }
}

// Runs on every show. It marks nuovo_cilindro as the current command and puts the sensor controls
// back to pneumatic with none installed and the group hidden. It then refreshes the sensor combos
// before the labels, orientation, type, name, limit switches and speed are reset.
void Tnew_cilindro::FormActivate() {
    comando_corrente = "nuovo_cilindro";
    centre_on_screen();
    PN_sensors->setChecked(true);
    sensori->setChecked(true);
    sensori->setChecked(false);
    for (size_t k = 0; k < 3; ++k) {
        bottone[k]->setChecked(false);
        nome_sensore[k]->setEditText(QString());
    }
    Panel3->show();
    gruppo_sensori->hide();
    aggiorna_sensori_nuovo();
    for (QCheckBox* c : {eti_nome, eti_primo_fin, eti_secondo_fin})
        c->setChecked(true);
    ori_des->setChecked(true);
    sot_des->setChecked(true);
    doppio->setChecked(true);
    Name->clear();
    combo_primo_fin->setEditText(QString());
    combo_secondo_fin->setEditText(QString());
    riempi_finecorsa_nuovo();
    TrackBar1->setValue(10);
    campo_vel->setText("max");
    // Captions are rewritten only for Italiano and Inglese; for any other language the texts stay
    // as last set. The port-side captions are not set here, because didascalie_porte sets them
    // just below.
    const bool it = lingua_corrente == "Italiano";
    if (it || lingua_corrente == "Inglese") {
        auto t = [it](const char* en, const char* itn) { return QString::fromUtf8(it ? itn : en); };
        setWindowTitle(t(" New Cylinder", " Nuovo Cilindro "));
        nome_cil->setTitle(t(" Cylinder Name ", " Nome Cilindro "));
        tipo->setTitle(t(" Type ", " Tipo "));
        doppio->setText(t("Double Acting", "Doppio Effetto"));
        semplice->setText(t("Single Acting", "Semplice Effetto"));
        connessioni_PLC->setText(t("PLC Connections", "Connessioni PLC"));
        nome_fin_1->setTitle(t(" First Limit Switch ", " Primo Finecorsa "));
        nome_fin_2->setTitle(t(" Second Limit Switch ", " Secondo Finecorsa "));
        for (size_t k = 0; k < 4; ++k)
            etichette_fin[k]->setText(k % 2 == 0 ? t("Name", "Nome") : t("PLC Address", "Indirizzo PLC"));
        for (size_t k = 0; k < 6; ++k)
            etichette_sensore[k]->setText(k < 3 ? t("Name", "Nome") : t("PLC Address", "Indirizzo PLC"));
        label->setTitle(t(" Labels ", " Etichette "));
        eti_nome->setText(t("Cylinder", "Cilindro"));
        eti_primo_fin->setText(t("First Limit Switch", "Primo Finecorsa"));
        eti_secondo_fin->setText(t("Second Limit Switch", "Secondo Finecorsa"));
        for (QRadioButton* r : {RadioButton3, RadioButton5})
            r->setText(t("Name", "Nome"));
        for (QRadioButton* r : {RadioButton4, RadioButton6})
            r->setText(t("Address", "Indirizzo"));
        orien->setTitle(t(" Orientation ", " Orientamento "));
        ports_orientation->setTitle(t(" Ports Orientation", " Posizione Vie "));
        spee->setTitle(t(" Speed ", " Velocità "));
        sensori->setText(t("Add Sensors", "Installa Sensori"));
        PN_sensors->setText(t("Pneumatic", "Pneumatici"));
        EL_sensors->setText(t("Electric", "Elettrici"));
        gruppo_sensori->setTitle(t(" Sensors ", " Sensori "));
        const char* en[] = {" 1st Sensor ", " 2nd Sensor ", " 3rd Sensor "};
        const char* itn[] = {" Primo Sensore ", " Secondo Sensore ", " Terzo Sensore "};
        for (size_t k = 0; k < 3; ++k) {
            gruppo_sensore[k]->setTitle(t(en[k], itn[k]));
            bottone[k]->setText(t("Add", "Installa"));
            cancel_sensore[k]->setText(t("Cancel", "Annulla"));
        }
        cancel4->setText(t("Cancel", "Annulla"));
    }
    // This runs after the defaults above, so the port captions, preview and enabled addresses
    // match ori_des, sot_des, doppio and the unchecked PLC box.
    didascalie_porte();
    anteprima();
    abilita_indirizzi_plc_nuovo();
    // When a limit switch's label is on but neither Name nor Address is chosen, Name is picked.
    // Each pair is its own radio group.
    if (eti_primo_fin->isChecked() && !RadioButton3->isChecked() && !RadioButton4->isChecked())
        RadioButton3->setChecked(true);
    if (eti_secondo_fin->isChecked() && !RadioButton5->isChecked() && !RadioButton6->isChecked())
        RadioButton5->setChecked(true);
    // All address fields are cleared last, including those abilita_indirizzi_plc_nuovo only
    // disabled, so every show starts with them empty.
    for (QLineEdit* e : {plc_sin, plc_des, plc_sensore[0], plc_sensore[1], plc_sensore[2]})
        e->clear();
    prendi_fuoco->setFocus();
}

// Copies every control as it stands. Each address text travels with its field's enabled state,
// sensori_visibili tells whether the sensor group is shown, and etichetta_nome holds, for each
// limit switch, whether its Name radio is checked. velocita is the raw slider value from 0 to 10.
VociNuovoCilindro Tnew_cilindro::voci() const {
    VociNuovoCilindro v;
    v.nome = testo(Name);
    v.primo_fin = testo(combo_primo_fin);
    v.secondo_fin = testo(combo_secondo_fin);
    v.plc = connessioni_PLC->isChecked();
    v.indirizzo_fin = {testo(plc_sin), testo(plc_des)};
    v.indirizzo_fin_attivo = {plc_sin->isEnabled(), plc_des->isEnabled()};
    v.sensori_visibili = !gruppo_sensori->isHidden();
    v.elettrici = EL_sensors->isChecked();
    for (size_t k = 0; k < 3; ++k) {
        v.sensore[k] = bottone[k]->isChecked();
        v.nome_sensore[k] = testo(nome_sensore[k]);
        v.indirizzo_sensore[k] = testo(plc_sensore[k]);
        v.indirizzo_sensore_attivo[k] = plc_sensore[k]->isEnabled();
    }
    v.semplice = semplice->isChecked();
    v.orientamento = orientamento_scelto();
    v.velocita = TrackBar1->value();
    v.etichetta = {eti_nome->isChecked(), eti_primo_fin->isChecked(), eti_secondo_fin->isChecked()};
    v.etichetta_nome = {RadioButton3->isChecked(), RadioButton5->isChecked()};
    return v;
}

// The sheet switches to the 2D view before the cylinder is created. When crea_cilindro returns 0,
// the dialog stays open with all its entries.
void Tnew_cilindro::OKClick() {
    editor_services().passa_a_vista_2d(); // the new cylinder is placed on the circuit sheet
    if (crea_cilindro(voci()) == 0) return;
    prendi_fuoco->setFocus();
    hide();
    close();
}

void Tnew_cilindro::cancel4Click() {
    hide();
    close();
}

// Hands keyboard focus back to the sheet.
void Tnew_cilindro::FormClose() {
    document_services().focus_sheet();
}
