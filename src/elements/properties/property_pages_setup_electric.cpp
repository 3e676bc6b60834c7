// The set-up blocks and OKs of the solenoid and lamp pages.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "drawing/electric_pictures.h"
#include "elements/properties/page_apply.h"
#include "elements/properties/property_editor_form.h"
#include "elements/properties/property_widgets.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

// True only for exactly "Italiano", so any other language gets the English text here, whereas
// didascalia leaves captions untouched for languages other than the two.
bool italiano() {
    return lingua_corrente == "Italiano";
}

// Only indices from 1 up to max_cilindri - 1 give a cylinder; 0 and anything out of range give
// nullptr, which the page set-ups answer by returning at once.
const cilindro* cilindro_in(int i) {
    return i >= 1 && i < max_cilindri ? &cilindri[static_cast<size_t>(i)] : nullptr;
}

// The lamp page's colour radios, their tags and the shades of the old colour's swatch.
struct ColoreLampada {
    // A pointer to member, so the same table both checks the radio of a stored colour and reads
    // back the checked one on any Tedit_linea.
    QRadioButton* Tedit_linea::*radio;
    const char* tag;
    const char* rgb;
};
// Order matters: both the set-up loop and colore_lampada_scelto stop at the first entry that
// matches, and the tag is what is stored as the lamp's primo_finecorsa.
constexpr ColoreLampada colori_lampada[] = {{&Tedit_linea::lamp_white, "white", "#FFFFFF"},
                                            {&Tedit_linea::lamp_red, "red", "#FF0000"},
                                            {&Tedit_linea::lamp_yellow, "yellow", "#FFFF00"},
                                            {&Tedit_linea::lamp_green, "green", "#00FF00"},
                                            {&Tedit_linea::lamp_blue, "blue", "#00FFFF"}};

} // namespace

// Reads the orientation radios, so it must run after they are set. A horizontal solenoid always
// shows "sole_usa" and hides the type box. A vertical solenoid with any labelling other than
// "letterale" or "iec", or with no cylinder, leaves both the picture and the type box as they
// were.
void Tedit_linea::aggiorna_figura_solenoide() {
    const cilindro* c = cilindro_in(indice_sole_in_modifica);
    if (sol_oriz->isChecked()) {
        mostra_figura(_figura_sol, "sole_usa");
        mono_vecchio->hide();
        mono_vecchio_label->hide();
    } else if (sol_vert->isChecked() && etichettatura_contatti == "letterale") {
        mostra_figura(_figura_sol, "sol_vert_pulito");
        mono_vecchio->hide();
        mono_vecchio_label->hide();
    } else if (sol_vert->isChecked() && etichettatura_contatti == "iec" && c) {
        mono_vecchio_label->setText(italiano() ? "Tipo" : "Type");
        // The type text follows get_monostabile, while the picture follows the side alone:
        // "destro" gives the "_val" picture, "sinistro" the "_val_sini" one, and any other side
        // the "_val_mono" one.
        const bool dx = c->get_lato() == "destro";
        if (c->get_monostabile() == 1) mono_vecchio->setText(italiano() ? "Monostabile" : "Monostable");
        else if (dx) mono_vecchio->setText(italiano() ? "Bistabile - Destro" : "Bistable - Right");
        else mono_vecchio->setText(italiano() ? "Bistabile - Sinistro" : "Bistable - Left");
        mono_vecchio->show();
        mono_vecchio_label->show();
        mostra_figura(_figura_sol, dx                              ? "sol_vert_pulito_val"
                                   : c->get_lato() == "sinistro" ? "sol_vert_pulito_val_sini"
                                                                  : "sol_vert_pulito_val_mono");
    }
    prendi_fuoco->setFocus();
}

// Fills the solenoid page from the cylinder at indice_sole_in_modifica and does nothing when that
// index has no cylinder. The radios are set before aggiorna_figura_solenoide reads them, and the
// picture it draws is then copied into the old box.
void Tedit_linea::blocco_solenoide() {
    const cilindro* c = cilindro_in(indice_sole_in_modifica);
    if (!c) return;
    Group_segno_sole->hide();
    elimina_11->setChecked(false);
    didascalia(this, " Edit Solenoid ", " Modifica Solenoide ");
    didascalia(GroupBox55, " Old ", " Prima ");
    didascalia(GroupBox56, " New ", " Dopo ");
    didascalia(Label26, "Name", "Nome");
    didascalia(GroupBox60, " Name ", " Nome ");
    didascalia(elimina_11, "Uninstall Component", "Elimina Componente");
    didascalia(gruppo_tutti, " Symbol ", " Simbolo ");
    didascalia(sole_mono, "Monostable", "Monostabile");
    didascalia(sole_bista, "Bistable", "Bistabile");
    didascalia(destro, "Right", "Destro");
    didascalia(sinistro, "Left", "Sinistro");
    (c->get_orientamento() == "sotto" ? sol_vert : sol_oriz)->setChecked(true);
    old_nome_sol->setText(QString::fromStdString(c->get_nome()));
    nome_solenoide->setCurrentText("");
    snap3->setChecked(c->get_soggetto_snap() == 1);
    aggiorna_figura_solenoide();
    _edit_sole->move(8, 8);
    _edit_sole->raise();
    _edit_sole->show();
    // OK_solClick takes the visibility of this group as simbolo_iec, so hiding or showing it here
    // decides which symbol is applied. A labelling that is neither value leaves the group as it
    // was.
    if (etichettatura_contatti == "letterale") gruppo_tutti->hide();
    else if (etichettatura_contatti == "iec") gruppo_tutti->show();
    // A bistable solenoid whose side is neither "destro" nor "sinistro" leaves the side radios as
    // they were; with any labelling other than "iec", both groups are cleared.
    if (etichettatura_contatti == "iec") {
        if (c->get_monostabile() == 1) {
            sole_mono->setChecked(true);
        } else {
            sole_bista->setChecked(true);
            if (c->get_lato() == "destro") destro->setChecked(true);
            else if (c->get_lato() == "sinistro") sinistro->setChecked(true);
        }
    } else {
        uncheck_all({sole_mono, sole_bista});
        uncheck_all({destro, sinistro});
    }
    // Takes the name that aggiorna_figura_solenoide stored on _figura_sol; if no branch there drew
    // a picture and none was drawn before, the old box is left as it is.
    copia_figura(_figura_sol, old_fig_sol);
    // The names offered: valve solenoids that no PLC address drives yet.
    nome_solenoide->clear();
    // Valve slots start at 1, and unnamed ones are skipped. A side is offered when its command is
    // "ELETTRICO" and it has no address; a right command of "ELE_MOL" offers each free side. For
    // example, a left "ELETTRICO" with an address and a free right "ELETTRICO" offer only the
    // second label.
    for (int k = 1; k < max_valvole; ++k) {
        const valvola& v = valvole[static_cast<size_t>(k)];
        if (v.get_nome().empty()) continue;
        const QString primo = QString::fromStdString(etichette_primo_solenoide[static_cast<size_t>(k)].get_testo());
        const QString secondo = QString::fromStdString(etichette_secondo_solenoide[static_cast<size_t>(k)].get_testo());
        const bool libero_sx = v.get_indirizzo_sinistro().empty(), libero_dx = v.get_indirizzo_destro().empty();
        if (v.get_comando_sinistro() == "ELETTRICO" && libero_sx) nome_solenoide->addItem(primo);
        if (v.get_comando_destro() == "ELETTRICO" && libero_dx) nome_solenoide->addItem(secondo);
        if (v.get_comando_destro() == "ELE_MOL") {
            if (libero_sx) nome_solenoide->addItem(primo);
            if (libero_dx) nome_solenoide->addItem(secondo);
        }
    }
    // The list is left with nothing selected, so the user picks or types a name.
    nome_solenoide->setCurrentIndex(-1);
    nome_solenoide->setCurrentText("");
}

// Collects the page into VociSolenoide and leaves the work to applica_solenoide. The page closes
// only when that returns true, so a refused entry keeps it open with the user's choices.
void Tedit_linea::OK_solClick() {
    VociSolenoide v;
    v.indice = indice_sole_in_modifica;
    v.elimina = elimina_11->isChecked();
    v.nome = nome_solenoide->currentText().toStdString();
    v.nome_vecchio = old_nome_sol->text().toStdString();
    v.verticale = sol_vert->isChecked();
    v.snap = snap3->isChecked();
    v.simbolo_iec = !gruppo_tutti->isHidden();
    v.monostabile = sole_mono->isChecked();
    v.destro = destro->isChecked();
    if (applica_solenoide(v)) chiudi();
}

// Fills the lamp page from the cylinder at indice_lampada_in_modifica and does nothing when that
// index has no cylinder. The lamp's colour is kept in primo_finecorsa and its label visibility in
// secondo_finecorsa.
void Tedit_linea::blocco_lampada() {
    const cilindro* c = cilindro_in(indice_lampada_in_modifica);
    if (!c) return;
    elimina_13->setChecked(false);
    didascalia(this, " Edit Indicator Light ", " Modifica Lampada ");
    didascalia(box_nome_lam, " Name ", " Nome ");
    didascalia(Check_visible, "Show Label", "Mostra Etichetta");
    didascalia(Label29, "Color", "Colore");
    didascalia(Label27, "Name", "Nome");
    didascalia(Label30, "Label", "Etichetta");
    didascalia(GroupBox66, " Color ", " Colore ");
    didascalia(elimina_13, "Uninstall Component", "Elimina Componente");
    didascalia(Button19, "Cancel", "Annulla");
    didascalia(GroupBox58, " Old ", " Prima ");
    didascalia(GroupBox64, " New ", " Dopo ");
    // An unknown colour tag leaves every radio checked as before, and the old swatch keeps its
    // previous shade and "colore" property.
    for (const ColoreLampada& k : colori_lampada)
        if (c->get_primo_finecorsa() == k.tag) {
            (this->*k.radio)->setChecked(true);
            old_colore_lampada->setStyleSheet(QString("background: %1;").arg(k.rgb));
            old_colore_lampada->setProperty("colore", k.rgb);
            break;
        }
    snap4->setChecked(c->get_soggetto_snap() == 1);
    old_nome_lampada->setText(QString::fromStdString(c->get_nome()));
    nome_lampada->clear();
    // Only "visibile" counts as shown; any other value, the empty one included, is taken as
    // hidden.
    const bool visibile = c->get_secondo_finecorsa() == "visibile";
    old_label_lampada->setText(visibile ? (italiano() ? "Visibile" : "Visible")
                                        : (italiano() ? "Invisibile" : "Invisible"));
    Check_visible->setChecked(visibile);
    // Also when no radio matched: OK keeps the colour of the one still checked.
    aggiorna_figura_lampada();
    _edit_lampada->move(8, 8);
    _edit_lampada->raise();
    _edit_lampada->show();
    prendi_fuoco->setFocus();
}

// The lamp page's OK: the colour comes from the radios, and the page closes only when
// applica_lampada accepts the entry.
void Tedit_linea::Button20Click() {
    VociLampada v;
    v.indice = indice_lampada_in_modifica;
    v.elimina = elimina_13->isChecked();
    v.nome = nome_lampada->text().toStdString();
    v.nome_vecchio = old_nome_lampada->text().toStdString();
    v.colore = colore_lampada_scelto();
    v.etichetta = Check_visible->isChecked();
    v.snap = snap4->isChecked();
    if (applica_lampada(v)) chiudi();
}

// Walks the table in order, skips radios that are not built, and returns the tag of the first
// checked one, or an empty string when none is checked.
std::string Tedit_linea::colore_lampada_scelto() const {
    for (const ColoreLampada& k : colori_lampada)
        if (const QRadioButton* r = this->*k.radio; r && r->isChecked()) return k.tag;
    return {};
}

// The name follows the region: "Europa" gives "lampada_ITA", and any other region "lampada_USA".
// The picture is painted here with the chosen colour, because the lamp preview in figura_disegnata
// always uses white. The name is still stored as "figura", so copia_figura can find it.
void Tedit_linea::aggiorna_figura_lampada() {
    const std::string nome = regione == "Europa" ? "lampada_ITA" : "lampada_USA";
    _figura_lampada->setProperty("figura", QString::fromStdString(nome));
    // Inside the box's frame, as mostra_figura draws.
    const QImage figura = figura_lampada(nome, colore_lampada_scelto(), _figura_lampada->width() - 4,
                                         _figura_lampada->height() - 4);
    _figura_lampada->setPixmap(QPixmap::fromImage(figura));
}
