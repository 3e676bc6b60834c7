/*
 * Runs the PLC dialog as one fixed-size form holding sixteen group-box pages, of which only the
 * page at left 8 is in view. Each opener writes the mode to modo_programma and any element index
 * to its global, then disponi_dialogo_programma parks every page, brings the mode's page to the
 * front and sizes the form, and show_modal displays it. FormActivate clears the shared previews
 * and checks, lays the page out again and runs the prepara_ steps. Those steps read the same mode
 * and index globals, so the globals must be written before the dialog is shown.
 */
#include "elements/plc/program_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "document/load_services.h"
#include "elements/element_forms.h"
#include "elements/plc/plc_apply.h"
#include "elements/properties/property_widgets.h"
#include "elements/plc/program_widgets.h"
#include "model/store.h"
#include "platform/forms/modal.h"

using namespace plc_widgets;

namespace {

// Parked pages sit at left 500, outside the form, so only the page moved to left 8 is visible and
// pagina_attiva finds that one.
constexpr int parcheggio = 500; // beyond the right edge of every form size used

void mostra_dialogo(const std::string& modo, int i) {
    modo_programma = modo;
    // The mode is written even when the form does not exist yet, so it stays in modo_programma for
    // later.
    if (Program == nullptr) return;
    Program->disponi_dialogo_programma(i);
    show_modal(Program);
}

} // namespace

TProgram::TProgram(QWidget* parent) : Form("Program", parent) {
    setFixedSize(344, 242);
    prendi_fuoco = new QPushButton(this);
    prendi_fuoco->setObjectName("prendi_fuoco");
    // At left -91 the button lies outside the form: it can still take the focus while never being
    // visible.
    prendi_fuoco->setGeometry(-91, 8, 75, 25); // only takes the focus away from old values
    crea_pagine_blocchi();
    crea_pagine_pulsanti();
    crea_pagine_lampade();
    crea_pagine_indicatori();
    group_radio_buttons(this);
}

QGroupBox* TProgram::pagina_attiva() const {
    for (QGroupBox* p : {Box_new, Box_Edit, Box_new_call, GroupBox1, box_nuovo_pulsante, BoxEditPul, box_edit_cablato,
                         box_nuova_lampada, BoxEditLamp, group_related_lamp, box_edit_lamp, box_pulsante_cablato,
                         group_timer, box_edit_temp, group_counter, box_edit_cont})
        if (p->x() == 8) return p;
    return nullptr;
}

void TProgram::porta_avanti(QGroupBox* pagina, int larghezza, int altezza) {
    pagina->move(8, 8);
    pagina->raise();
    // A width of 0 or less keeps the current size.
    if (larghezza > 0) setFixedSize(larghezza, altezza);
}

void TProgram::collega_elenco(QComboBox* elenco, void (TProgram::*cambio)(), bool cede_fuoco) {
    // A click on the list runs the refresh and may move the focus; typed text runs only the
    // refresh, so the caret stays in the field.
    on_click(elenco, [this, cambio, cede_fuoco] {
        (this->*cambio)();
        if (cede_fuoco) prendi_fuoco->setFocus();
    });
    connect(elenco, &QComboBox::editTextChanged, this, [this, cambio] { (this->*cambio)(); });
}

void TProgram::disponi_dialogo_programma(int i) {
    for (QGroupBox* p : {box_nuovo_pulsante, box_nuova_lampada, Box_Edit, GroupBox1, BoxEditPul, BoxEditLamp, Box_new,
                         Box_new_call, box_pulsante_cablato, group_related_lamp, box_edit_lamp, group_counter,
                         group_timer, box_edit_cont, box_edit_temp, box_edit_cablato})
        p->move(parcheggio, 8);
    // The mode picks one page. For example, with i = 3 in "modifica_pulsante" and pulsanti[3] of
    // kind "cablato", box_edit_cablato comes forward and the form becomes 472 by 441; any other
    // kind gives BoxEditPul.
    const std::string& m = modo_programma;
    if (m == "nuovo_timer_rife") porta_avanti(group_timer, 344, 353);
    if (m == "nuovo_contatore_rife") porta_avanti(group_counter, 344, 353);
    if (m == "nuovo_related_lamp") porta_avanti(group_related_lamp, 344, 353);
    if (m == "nuovo_pulsante_cablato") porta_avanti(box_pulsante_cablato, 344, 353);
    if (m == "nuova_lampada") porta_avanti(box_nuova_lampada, 344, 353);
    if (m == "modifica_lampada_temporizzatore") porta_avanti(box_edit_temp, 472, 441);
    if (m == "modifica_lampada_contatore") porta_avanti(box_edit_cont, 472, 441);
    if (m == "modifica_lampada_plc") porta_avanti(BoxEditLamp, 472, 441);
    if (m == "modifica_lampada_cablata") porta_avanti(box_edit_lamp, 472, 441);
    // An index outside 1 to max_pulsanti-1 brings no page forward, so every page stays parked.
    if (m == "modifica_pulsante" && i >= 1 && i < max_pulsanti) {
        if (pulsanti[static_cast<size_t>(i)].get_tipo() == "cablato")
            porta_avanti(box_edit_cablato, 472, 441);
        else
            porta_avanti(BoxEditPul, 472, 441);
    }
    // Block and call pages keep the 344 width; a mode matching none of these leaves every page
    // parked and the size unchanged.
    if (m == "nuovo_pulsante")
        porta_avanti(box_nuovo_pulsante, 344, 353);
    else if (m == "nuova_call")
        porta_avanti(Box_new_call, 344, 242);
    else if (m == "modifica_chiamata")
        porta_avanti(GroupBox1, 344, 354);
    else if (m == "nuovo" || m == "nuovo_main")
        porta_avanti(Box_new, 344, 242);
    else if (m == "modifica" || m == "modifica_main")
        porta_avanti(Box_Edit, 344, 353);
}

void TProgram::FormActivate() {
    // Previews and picks left from an earlier opening are cleared before the page is arranged, so
    // a new page never shows stale panels.
    cont_energia->hide();
    cont_tipo->hide();
    cont_valore->hide();
    mostra(pata, vuota(), "vuota");
    dipingi(patacca, palette().color(QPalette::Button));
    nome_pul->clearEditText();
    Label3->clear();
    Label6->clear();
    mostra(figura_pulsante_cablato, vuota(), "vuota");
    Label7->clear();
    Label8->clear();
    mostra(Image4, vuota(), "vuota");
    // Passes the push-button edit index, the only index disponi_dialogo_programma reads.
    disponi_dialogo_programma(indice_pulsante_in_modifica);
    for (QCheckBox* c : {CheckBox7, CheckBox12, CheckBox15, label_old_address, label_old_name, Check_label_indirizzo,
                         Check_label_nome})
        c->setChecked(false);
    prepara_indicatori();
    prepara_lampade();
    prepara_pulsanti();
    prepara_blocchi();
    didascalie_annulla(this);
    centre_on_screen();
}

void TProgram::chiudi() {
    // Hiding keeps the mode and index globals, which the next opener overwrites.
    hide();
}

void TProgram::CancelClick() {
    chiudi();
}

void apri_programma(const std::string& modo) {
    // Creating modes carry no index, so 0 is passed.
    mostra_dialogo(modo, 0);
}

void apri_modifica_programma(int i) {
    if (i < 1 || i >= max_programmi) return;
    indice_programma_in_modifica = i;
    // A record whose get_principale() is 1 opens the main-program page; any other value opens the
    // block page.
    mostra_dialogo(programmi[static_cast<size_t>(i)].get_principale() == 1 ? "modifica_main" : "modifica", 0);
}

void apri_modifica_chiamata(int i) {
    if (i < 1 || i >= max_chiamate) return;
    indice_chiamata_in_modifica = i;
    mostra_dialogo("modifica_chiamata", 0);
}

void apri_modifica_pulsante(int i) {
    if (i < 1 || i >= max_pulsanti) return;
    indice_pulsante_in_modifica = i;
    // i is passed so that disponi_dialogo_programma can choose the wired or the PLC edit page by
    // the push-button's kind.
    mostra_dialogo("modifica_pulsante", i);
}

void pagina_lampada_plc_aperta(int i) {
    indice_lampada_in_modifica = i;
    mostra_dialogo("modifica_lampada_plc", 0);
}

void pagina_lampada_cablata_aperta(int i) {
    indice_lampada_in_modifica = i;
    mostra_dialogo("modifica_lampada_cablata", 0);
}

void pagina_indicatore_timer_aperta(int i) {
    indice_lampada_in_modifica = i;
    mostra_dialogo("modifica_lampada_temporizzatore", 0);
}

void pagina_indicatore_contatore_aperta(int i) {
    indice_lampada_in_modifica = i;
    mostra_dialogo("modifica_lampada_contatore", 0);
}

void apri_modifica_lampada(int i) {
    if (i < 1 || i >= max_lampade) return;
    // A kind other than the four listed opens nothing.
    const std::string& tipo = lampade[static_cast<size_t>(i)].get_tipo();
    if (tipo == "plc") pagina_lampada_plc_aperta(i);
    if (tipo == "cablato") pagina_lampada_cablata_aperta(i);
    if (tipo == "contatore") pagina_indicatore_contatore_aperta(i);
    if (tipo == "temporizzatore") pagina_indicatore_timer_aperta(i);
}
