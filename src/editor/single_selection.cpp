/*
 * Finds whether exactly one element of the 2D drawing is selected by scanning twelve slot arrays
 * in a fixed order, programs first and logic gates last. One counter is shared across all the
 * scans. Each scan writes the first selected slot it meets into the two globals and stops at the
 * second. The || chain short-circuits, so the arrays after the one holding a second selection are
 * never scanned.
 */
#include "editor/single_selection.h"

#include "model/store.h"

// Only the first hit writes these, so they keep their old values when nothing is selected; read
// them only after trova_selezione_unica returns 1.
std::string tipo_selezione_unica;
int indice_selezione_unica = 0;

namespace {

// Counts the selected slots of one array; stops the scan at the second.
template <typename A, typename InUso>
bool scandisci(const A& elementi, int limite, const char* tipo, InUso in_uso, int& trovati) {
    // Slot 0 is never looked at.
    for (int i = 1; i < limite; ++i) {
        const auto& e = elementi[static_cast<size_t>(i)];
        if (!in_uso(e) || e.get_selezionato() != 1) continue;
        // trovati carries over from earlier arrays, so a selection found in an earlier array makes
        // a hit here the second one.
        if (++trovati == 1) {
            tipo_selezione_unica = tipo;
            indice_selezione_unica = i;
        } else {
            return true;
        }
    }
    return false;
}

} // namespace

u8 trova_selezione_unica() {
    int trovati = 0;
    const auto presente = [](const auto& e) { return e.get_presente() == 1; };
    // Valves and cylinders count as in use when they have a name, not by their presente flag.
    const auto con_nome = [](const auto& e) { return !e.get_nome().empty(); };
    const bool fermo = scandisci(programmi, max_programmi, "programma", presente, trovati) ||
                       scandisci(chiamate, max_chiamate, "chiamata", presente, trovati) ||
                       scandisci(pulsanti, max_pulsanti, "pulsante", presente, trovati) ||
                       scandisci(lampade, max_lampade, "lampada_plc", presente, trovati) ||
                       scandisci(simboli, max_simboli, "simbolo", presente, trovati) ||
                       scandisci(valvole, max_valvole, "valvola", con_nome, trovati) ||
                       scandisci(cilindri, max_cilindri, "cilindro", con_nome, trovati) ||
                       scandisci(sorgenti, max_sorgenti, "sorgente", presente, trovati) ||
                       scandisci(giunzioni, max_giunzioni, "giunzione", presente, trovati) ||
                       scandisci(linee, max_linee, "linea", presente, trovati) ||
                       scandisci(testi, max_testi, "commento", presente, trovati) ||
                       scandisci(logici, max_logici, "porta", presente, trovati);
    // fermo means a second selection was found; zero selections also give 0.
    return !fermo && trovati == 1 ? 1 : 0;
}
