/*
 * Wires the PLC commands of the main window to the PLC dialog and its editors. A table pairs
 * control names with dialog modes; collega_comandi_plc connects each control it finds to apri, and
 * ripeti_comando_plc maps Repeat Last Command tags onto the same modes, so both paths go through
 * apri's one-main-program check. modifica_oggetto_plc and apri_editor_plc_richiesto open editors
 * of existing objects, the first by kind name and slot, the second by consuming a pending request
 * record.
 */
#include "app/plc_commands.h"

#include <QAction>
#include <QToolButton>

#include "app/main_window.h"
#include "editor/picking_records.h"
#include "elements/plc/plc_apply.h"
#include "elements/plc/program_form.h"
#include "model/notify.h"

namespace {

// Pairs a control's object name with the dialog mode its command opens; each mode has two rows,
// one for a panel button name and one for a menu item name.
struct ComandoPlc {
    const char* controllo; // panel button or menu item
    const char* modo;      // mode of the PLC dialog
};

const ComandoPlc comandi[] = {
    {"b_programma", "nuovo"},
    {"blocco_plc", "nuovo"},
    {"b_main", "nuovo_main"},
    {"prog_princ", "nuovo_main"},
    {"b_chiamata", "nuova_call"},
    {"chiamata_blocco_plc", "nuova_call"},
    {"b_pulsante", "nuovo_pulsante"},
    {"pulsante_plc", "nuovo_pulsante"},
    {"b_lampada", "nuova_lampada"},
    {"lampada_plc", "nuova_lampada"},
    {"pulsante_3", "nuovo_pulsante_cablato"},
    {"Pulsante1", "nuovo_pulsante_cablato"},
    {"lampada_3", "nuovo_related_lamp"},
    {"Lampada1", "nuovo_related_lamp"},
    {"timer_3", "nuovo_timer_rife"},
    {"Tempor1", "nuovo_timer_rife"},
    {"counter_3", "nuovo_contatore_rife"},
    {"Contator1", "nuovo_contatore_rife"},
};

// A second main program is refused before the dialog opens, whatever command asks for it.
void apri(const std::string& modo) {
    if (modo == "nuovo_main" && esiste_programma_principale()) {
        segnala_messaggio(860);
        return;
    }
    apri_programma(modo);
}

// Only a record whose attiva is exactly 1 counts; it is cleared before the editor opens at
// r.indice, so a later call does not serve the same request again.
bool richiesta(richiesta_modifica& r, void (*apri_editor)(int)) {
    if (r.attiva != 1) return false;
    r.attiva = 0;
    apri_editor(r.indice);
    return true;
}

} // namespace

std::vector<std::string> collega_comandi_plc() {
    std::vector<std::string> nomi;
    TForm1* f = Form1;
    if (f == nullptr) return nomi;
    for (const ComandoPlc& c : comandi) {
        const std::string modo = c.modo;
        bool trovato = false;
        if (QToolButton* b = f->tool_button(c.controllo)) {
            // modo is captured as a string of its own, so each connection opens the mode of its
            // own table row.
            QObject::connect(b, &QToolButton::clicked, f, [modo] { apri(modo); });
            trovato = true;
        }
        // A name that is a menu of the window is not wired as an item; a name found both as button
        // and item gets both connections but is listed once.
        if (!f->menu(c.controllo))
            if (QAction* a = f->item(c.controllo)) {
                QObject::connect(a, &QAction::triggered, f, [modo] { apri(modo); });
                trovato = true;
            }
        if (trovato) nomi.push_back(c.controllo);
    }
    return nomi;
}

bool ripeti_comando_plc(const std::string& comando) {
    const std::pair<const char*, const char*> ripetibili[] = {{"nuovo_blocco_plc", "nuovo"},
                                                               {"nuovo_programma_principale", "nuovo_main"},
                                                               {"nuova_chiamata_blocco_plc", "nuova_call"},
                                                               {"nuovo_pulsante_plc", "nuovo_pulsante"},
                                                               {"nuova_lampada_plc", "nuova_lampada"}};
    for (const auto& [tag, modo] : ripetibili)
        if (comando == tag) {
            // Going through apri keeps the one-main-program check for repeated commands too.
            apri(modo);
            return true;
        }
    return false;
}

bool modifica_oggetto_plc(const std::string& tipo, int i) {
    if (tipo == "programma")
        apri_modifica_programma(i);
    else if (tipo == "chiamata")
        apri_modifica_chiamata(i);
    else if (tipo == "pulsante")
        apri_modifica_pulsante(i);
    else if (tipo == "lampada_plc")
        apri_modifica_lampada(i);
    else
        return false;
    return true;
}

bool apri_editor_plc_richiesto() {
    // The || stops at the first pending request, so one call opens at most one editor, in this
    // order; requests further down wait for a later call. All four lamp records open the same lamp
    // editor.
    return richiesta(modifica_programma, apri_modifica_programma) ||
           richiesta(modifica_chiamata, apri_modifica_chiamata) ||
           richiesta(modifica_pulsante, apri_modifica_pulsante) ||
           richiesta(modifica_lampada_plc, apri_modifica_lampada) ||
           richiesta(modifica_lampada_cablata, apri_modifica_lampada) ||
           richiesta(modifica_lampada_contatore, apri_modifica_lampada) ||
           richiesta(modifica_lampada_temporizzatore, apri_modifica_lampada);
}
