/*
 * Provides the engine's single service table; by default deleting valve i empties that slot when i
 * is in range.
 */
#include "simulation/engine/engine_services.h"

#include "model/store.h"

servizi_del_motore& servizi_motore() {
    static servizi_del_motore s{
        [](int i) {
            if (i >= 1 && i < max_valvole) valvole[static_cast<size_t>(i)] = valvola{};
        },
    };
    return s;
}
