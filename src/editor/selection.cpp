/*
 * Holds the selection box corners and the commands to select all or nothing. Select-all walks each
 * element array from slot 1, sets the selected flag on those that pass a per-kind test, and
 * redraws once at the end.
 */
#include "editor/selection.h"

#include "drawing/redraw.h"
#include "editor/selection_state.h"
#include "model/store.h"

int riquadro_x_min = 0;
int riquadro_y_min = 0;
int riquadro_x_max = 0;
int riquadro_y_max = 0;

namespace {

// Stops at the smaller of the limit and the array size, so a short array is never overrun.
template <typename A, typename P> void seleziona_se(A& array, int limite, P prende) {
    for (int s = 1; s < limite && s < static_cast<int>(array.size()); ++s)
        if (prende(array[static_cast<size_t>(s)])) array[static_cast<size_t>(s)].set_selezionato(1);
}

auto presente = [](const auto& e) { return e.get_presente() == 1; };
// Cylinders and valves count as in use when they have a name.
auto nominato = [](const auto& e) { return !e.get_nome().empty(); };

} // namespace

void seleziona_tutto() {
    // Wired, timer and counter lamps are left unselected.
    seleziona_se(lampade, max_lampade, [](const lampada& l) {
        const std::string& t = l.get_tipo();
        return l.get_presente() == 1 && t != "cablato" && t != "temporizzatore" && t != "contatore";
    });
    seleziona_se(pulsanti, max_pulsanti,
                 [](const pulsante& p) { return p.get_presente() == 1 && p.get_tipo() != "cablato"; });
    seleziona_se(chiamate, max_chiamate, presente);
    seleziona_se(programmi, max_programmi, presente);
    seleziona_se(cilindri, max_cilindri, nominato);
    seleziona_se(valvole, max_valvole, nominato);
    seleziona_se(linee, max_linee, presente);
    seleziona_se(sorgenti, max_sorgenti, presente);
    seleziona_se(logici, max_logici, presente);
    seleziona_se(giunzioni, max_giunzioni, presente);
    // Texts whose visibility is "tre" are skipped.
    seleziona_se(testi, max_testi, [](const labella& t) { return t.get_presente() == 1 && t.get_visibilita() != "tre"; });
    seleziona_se(simboli, max_simboli, presente);
    ridisegna_circuito();
}

void togli_selezione() {
    deseleziona_tutto();
    ridisegna_circuito();
}
