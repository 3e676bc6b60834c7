#include "simulation/control/advance.h"

#include "sheet/globals.h"
#include "drawing/logic_figures.h"
#include "drawing/redraw.h"
#include "simulation/engine/network_pass.h"
#include "simulation/control/run_control.h"

namespace {
// A network pass and what the timers show after it.
void passo_rete() {
    valuta_circuito();
    aggiorna_tempi_mostrati();
}
} // namespace

void avanza_simulazione() {
    if (modo_passo_passo == 0) {
        passo_rete();
        ridisegna_circuito();
        return;
    }
    if (passo_eseguito != 0) return;
    passo_rete();
    ridisegna_circuito();
    passo_eseguito = 1;
}
