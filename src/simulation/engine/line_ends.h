#pragma once
// Which valve working ports and which logic-unit port the two ends of a line touch, written into
// the line (stato_44/45/47 for valves; numero_destinazione, tipo_destinazione, stato_1..6,
// stato_plc_1..3 for logic units). Nothing is cleared: azzera_stato_linee does that before a run.

#include <vector>

#include "simulation/engine/engine_common.h"

// A valve working port a line end binds to: the first port of a 2, 3 or 10-way valve, both ports
// of a 4 or 5-way valve of kind A or B at rest.
struct UscitaValvola {
    int valvola;
    engine::Punto punto;
};
// The working ports of every drawn valve, in array order: they depend on the valves alone, so a
// pass over all the lines finds them once.
std::vector<UscitaValvola> uscite_valvole();
// Marks line l (ends S and E) as bound to each port it touches; true when one was touched.
bool lega_a_uscite_valvole(linea& l, engine::Punto S, engine::Punto E, const std::vector<UscitaValvola>& uscite);

// Binds line i's ends to the valve ports `uscite` (uscite_valvole) and to logic-unit ports.
void collega_estremi_linea(int i, const std::vector<UscitaValvola>& uscite);
