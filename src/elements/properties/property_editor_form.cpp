/*
 * Holds the property editor's shared state and the openers that bring one page to the front. Each
 * opener stores the kind tag and the element's index in the globals below. When the index is in
 * range, it moves its page to (8,8) above the others, fills the page's controls from the stored
 * record and shows the dialog modally. FormActivate runs on activation: it resets the captions for
 * the current language, unchecks every delete box and clears the new-text fields. It then
 * dispatches on the stored tag to that page's fill routine and passes any tag it does not name to
 * the rule pages.
 */
#include "elements/properties/property_editor_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "elements/properties/property_services.h"
#include "elements/properties/property_widgets.h"
#include "elements/properties/rule_pages_form.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"

// FormActivate reads this to choose the page to fill, so every opener sets it before the dialog is
// shown.
std::string elemento_in_modifica;
// Each opener writes its index before the range check, so an out-of-range index is still stored
// while the dialog stays hidden.
int indice_linea_in_modifica = 0;
int indice_giunzione_in_modifica = 0;
int indice_sorgente_in_modifica = 0;
int indice_testo_in_modifica = 0;
int indice_porta_in_modifica = 0;
int indice_memoria_in_modifica = 0;
int indice_sequenziatore_in_modifica = 0;
int indice_sole_in_modifica = 0;

Tedit_linea::Tedit_linea(QWidget* parent) : Form("edit_linea", parent) {
    // The same size is set again on every activation.
    setFixedSize(543, 369);
    setWindowTitle(" Edit Line");
    // Placed at y 600, past the fixed 369-pixel height, so it is out of view; clicking the
    // source's delete box moves the focus to it.
    prendi_fuoco = bottone<QPushButton>(this, "prendi_fuoco", 8, 600, 75, 25, "prendi_fuoco");
    crea_pagine_linea();
    crea_pagine_sorgente();
    crea_pagine_testo();
    crea_pagine_logiche();
    crea_pagine_elettriche();
    // Built after the element pages; nascondi_pagine calls into it, so it must exist before any
    // opener runs.
    regole = std::make_unique<PagineRegole>(this);
    group_radio_buttons(this);
}

Tedit_linea::~Tedit_linea() = default;

void Tedit_linea::nascondi_pagine() {
    // The page an opener wants is hidden here along with the others, so the opener shows it again
    // after this call.
    for (QGroupBox* p : {gruppo_edita_sorgente, gruppo_edit_sequenziatore, gruppo_edit_memoria, gruppo_edit_porta,
                         gruppo_edit_testo, gruppo_edita_linea, gruppo_edita_giunzione, gruppo_nuovo_testo})
        p->hide();
    regole->nascondi();
}

void Tedit_linea::chiudi() {
    hide();
    FormClose();
}

void Tedit_linea::FormClose() {
    property_services().focus_main_window();
}

void Tedit_linea::FormActivate() {
    setFixedSize(543, 369);
    const std::string& l = lingua_corrente;
    // Only the two named languages change the snap captions; any other language leaves the five
    // checkboxes with their previous text.
    const char* snap = l == "Inglese" ? "Subjected To Snap" : l == "Italiano" ? "Soggetto Allo Snap" : nullptr;
    if (snap)
        for (QCheckBox* c : {snap3, snap4, snap_cor, lin_snap, giun_snap})
            c->setText(snap);
    // Unchecked on every activation, so a delete choice made for one element never carries over to
    // the next element opened.
    for (QCheckBox* c : {erase_button, elimina_sorcio, elimina, elimina_3, elimina_4, elimina_5, elimina_6,
                         elimina_11, elimina_12, elimina_13})
        c->setChecked(false);
    bordato->setChecked(false);
    didascalia(this, " Edit Line", " Modifica Linea");
    didascalia(Tipo_linea, " Graphic ", " Stile Linea ");
    didascalia(Solid, "Solid   __________", "Intera           __________");
    didascalia(Dash, "Dash  _  _ _ _ _ _ _", "Tratteggiata  _ _ _ _ _ _ _");
    didascalia(elimina, "Uninstall Line", "Cancella Linea");
    didascalie_annulla(this);
    // The text edit page's new-value combos start empty; on that page's OK an empty value keeps
    // the old one.
    nuovo_testo->clear();
    for (QComboBox* c : {new_campo_carattere, new_campo_dimensioni, new_campo_colore, new_campo_stile})
        c->setCurrentText("");
    // The junction page has no fill routine and only gets its captions here; any tag not named in
    // this chain goes to the rule pages.
    const std::string& k = elemento_in_modifica;
    if (k == "nuovo commento") blocco_nuovo_testo();
    else if (k == "commento") blocco_testo();
    else if (k == "giunzione") {
        didascalia(this, " Edit Junction", " Modifica Giunzione");
        didascalia(elimina_3, "Uninstall Junction", "Disinstalla Giunzione");
        didascalia(Cancel_3, "Cancel", "Annulla");
    } else if (k == "sole") blocco_solenoide();
    else if (k == "lampada") blocco_lampada();
    else if (k == "sorgente") blocco_sorgente();
    else if (k == "porta") blocco_porta();
    else if (k == "memoria") blocco_memoria();
    else if (k == "sequenziatore") blocco_sequenziatore();
    else regole->imposta(k);
}

namespace {

void mostra(QWidget* w) {
    // w is only tested for null; the dialog shown is always edit_linea, modally, so the opener
    // returns only when the dialog closes.
    if (edit_linea && w) show_modal(edit_linea);
}

// The page placed in front of the others, with the caption the opener sets.
void apri(const char* tag, int& indice_globale, int i, QGroupBox* Tedit_linea::*pagina, const char* titolo) {
    // Stored before the dialog check, so the tag and index are set even when no dialog exists.
    elemento_in_modifica = tag;
    indice_globale = i;
    if (!edit_linea) return;
    // A null title keeps the current caption; FormActivate then rewrites it for kinds such as the
    // junction.
    if (titolo) edit_linea->setWindowTitle(titolo);
    if (pagina) {
        QGroupBox* p = edit_linea->*pagina;
        // The page is moved and raised first, then nascondi_pagine hides it with the rest, so the
        // show must come last.
        p->move(8, 8);
        p->raise();
        edit_linea->nascondi_pagine();
        p->show();
    }
}

} // namespace

void pagina_linea_aperta(int i) {
    apri("linea", indice_linea_in_modifica, i, &Tedit_linea::gruppo_edita_linea, " Edit Line");
    // Slot 0 is never used, so i = 0 stores the tag and index but leaves the page unfilled and the
    // dialog hidden.
    if (!edit_linea || i < 1 || i >= max_linee) return;
    // Any stroke other than "solid" checks Dash.
    const linea& l = linee[static_cast<size_t>(i)];
    (l.get_tratto() == "solid" ? edit_linea->Solid : edit_linea->Dash)->setChecked(true);
    edit_linea->lin_snap->setChecked(l.get_snap() == 1);
    edit_linea->elimina->setChecked(false);
    mostra(edit_linea);
}

void pagina_giunzione_aperta(int i) {
    // No title is passed here; FormActivate sets the junction caption.
    apri("giunzione", indice_giunzione_in_modifica, i, &Tedit_linea::gruppo_edita_giunzione, nullptr);
    if (!edit_linea || i < 1 || i >= max_giunzioni) return;
    edit_linea->elimina_3->setChecked(false);
    edit_linea->giun_snap->setChecked(giunzioni[static_cast<size_t>(i)].get_snap() == 1);
    mostra(edit_linea);
}

void pagina_sorgente_aperta(int i) {
    // No page is passed, so nothing is moved or hidden here; the dialog is only shown for an index
    // in range.
    apri("sorgente", indice_sorgente_in_modifica, i, nullptr, nullptr);
    if (i >= 1 && i < max_sorgenti) mostra(edit_linea);
}

void pagina_nuovo_testo_aperta() {
    // Set before the dialog check, so the command is recorded even without the dialog.
    comando_corrente = "nuovo_testo";
    if (!edit_linea) return;
    Tedit_linea& f = *edit_linea;
    // The scope starts as both 2D and 3D.
    f.cinque->setChecked(true);
    f.gruppo_nuovo_testo->move(8, 8);
    f.nascondi_pagine();
    f.gruppo_nuovo_testo->show();
    std::array<std::string, 4> campi;
    // When saved defaults exist, they go to the four combos in order and the save box is ticked;
    // otherwise the combos keep what they held before.
    if (property_services().read_text_defaults(campi)) {
        f.ComboBox_stile->setCurrentText(QString::fromStdString(campi[0]));
        f.ComboBox_dimensioni->setCurrentText(QString::fromStdString(campi[1]));
        f.ComboBox_colore->setCurrentText(QString::fromStdString(campi[2]));
        f.ComboBox_effetti->setCurrentText(QString::fromStdString(campi[3]));
        f.save_set->setChecked(true);
    }
    // Set after the page is filled but before showing, so activation runs the new-text fill
    // routine.
    elemento_in_modifica = "nuovo commento";
    mostra(edit_linea);
}

void pagina_testo_aperta(int i) {
    indice_testo_in_modifica = i;
    elemento_in_modifica = "commento";
    if (!edit_linea || i < 1 || i >= max_testi) return;
    Tedit_linea& f = *edit_linea;
    f.gruppo_edit_testo->raise();
    f.nascondi_pagine();
    f.gruppo_edit_testo->move(8, 8);
    f.gruppo_edit_testo->show();
    const labella& t = testi[static_cast<size_t>(i)];
    // The same text fills the old box and the new field, so an untouched new field writes back the
    // current text.
    const QString testo = QString::fromStdString(t.get_testo());
    f.campo_nome->setText(testo);
    f.new_campo_nome->setText(testo);
    f.campo_dimensioni->setText(QString::number(t.get_dimensione()));
    f.campo_colore->setText(QString::fromStdString(t.get_colore()));
    f.campo_stile->setText(QString::fromStdString(t.get_stile()));
    // For a text stored with "Small Fonts", the old box shows its original font name instead.
    f.campo_carattere->setText(QString::fromStdString(
        t.get_carattere() == "Small Fonts" ? t.get_carattere_originale() : t.get_carattere()));
    // Any other visibility checks no radio here and leaves the old scope box with its previous
    // text.
    const std::string& v = t.get_visibilita();
    if (v == "due") {
        f.edit_2D->setChecked(true);
        f.campo_edit_visi->setText("2D");
    } else if (v == "tre") {
        f.edit_3D->setChecked(true);
        f.campo_edit_visi->setText("3D");
    } else if (v == "cinque") {
        f.edit_5D->setChecked(true);
        f.campo_edit_visi->setText("2D & 3D");
    }
    f.pulsante_bordo_new->setChecked(t.get_bordato() == 1);
    // The word for yes follows the language: "Si" only for Italian, "Yes" for any other.
    f.campo_bordo_old->setText(t.get_bordato() == 1 ? (lingua_corrente == "Italiano" ? "Si" : "Yes") : "No");
    mostra(edit_linea);
}

void pagina_porta_aperta(int i) {
    apri("porta", indice_porta_in_modifica, i, &Tedit_linea::gruppo_edit_porta, " Edit Logic Component");
    // Logic units, memories and sequencers share the logici array and its bound max_logici.
    if (!edit_linea || i < 1 || i >= max_logici) return;
    edit_linea->elimina_4->setChecked(false);
    mostra(edit_linea);
}

void pagina_memoria_aperta(int i) {
    apri("memoria", indice_memoria_in_modifica, i, &Tedit_linea::gruppo_edit_memoria, " Edit Memory");
    if (!edit_linea || i < 1 || i >= max_logici) return;
    edit_linea->elimina_5->setChecked(false);
    mostra(edit_linea);
}

void pagina_sequenziatore_aperta(int i) {
    apri("sequenziatore", indice_sequenziatore_in_modifica, i, &Tedit_linea::gruppo_edit_sequenziatore,
         " Edit Sequencer");
    if (!edit_linea || i < 1 || i >= max_logici) return;
    edit_linea->elimina_6->setChecked(false);
    mostra(edit_linea);
}

void pagina_sole_aperta(int i) {
    apri("sole", indice_sole_in_modifica, i, nullptr, nullptr);
    // Solenoids are stored in cilindri, so the bound is max_cilindri.
    if (i >= 1 && i < max_cilindri) mostra(edit_linea);
}

void pagina_lampada_aperta(int i) {
    apri("lampada", indice_lampada_in_modifica, i, nullptr, nullptr);
    // Lamps are also stored in cilindri; the index variable is the one shared with the PLC dialog.
    if (i >= 1 && i < max_cilindri) mostra(edit_linea);
}
