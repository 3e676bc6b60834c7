#include "simulation/engine/cell_coupling.h"

#include <string>

#include "simulation/engine/cylinder_evaluator.h"
#include "simulation/engine/engine_common.h"

using engine::at;

void aggiorna_cella() {
    for (int i = 1; i < max_cilindri; ++i) {
        if (!engine::cilindro_usato(i)) continue;
        cilindro& c = cilindri[at(i)];
        const std::string& t = c.get_tipo();
        if (t != "semplice" && t != "doppio" && t != "icona") continue;
        valuta_cilindro(i);
        // The cell's parts follow the rod once the cell links are made; until then no element
        // has a part or plate, and only the last position is kept.
        if (c.get_parte_3d() != 0 || c.get_parte_alimentatore() != 0 || c.get_piastra_3d() != 0)
            c.set_avanzamento_precedente(c.get_avanzamento_stelo());
    }
    for (int v = 1; v < max_valvole; ++v) {
        valvola& val = valvole[at(v)];
        if (!val.get_azionato_da_cella().empty()) val.set_posizione(val.get_azionato_da_cella());
    }
}
