#include "simulation/control/advance.h"

#include "sheet/globals.h"
#include "drawing/redraw.h"
#include "simulation/engine/network_pass.h"
#include "simulation/control/run_control.h"

void avanza_simulazione() {
    if (modo_passo_passo == 0) {
        valuta_circuito();
        ridisegna_circuito();
        return;
    }
    if (passo_eseguito != 0) return;
    valuta_circuito();
    ridisegna_circuito();
    passo_eseguito = 1;
}
