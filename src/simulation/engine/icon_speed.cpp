/*
 * Adjusts the speed of icon cylinders that follow a relay coil by scanning every cylinder slot; a
 * speed-10 icon slowed at a run's start is marked, so a later call can restore exactly those
 * icons.
 */
#include "simulation/engine/icon_speed.h"

#include "model/store.h"

using namespace std::string_view_literals;

void regola_velocita_icone(int inizio) {
    for (int i = 1; i < max_cilindri; ++i) {
        cilindro& c = cilindri[static_cast<size_t>(i)];
        const bool segue_bobina = c.get_tipo() == "icona"sv && c.get_bobina_collegata() != 0;
        if (inizio == 1) {
            if (segue_bobina && c.get_velocita() == 10) {
                c.set_velocita(8);
                c.set_velocita_ridotta(1);
            }
            continue;
        }
        if (segue_bobina && c.get_velocita_ridotta() == 1) c.set_velocita(10);
        c.set_velocita_ridotta(0);
    }
}
