/*
 * Prepares the work cell for a run and puts it back afterwards. prepara_cella_esecuzione rests the
 * plates and rods, binds the sensors, saves the 3D and plate positions, sets
 * posizioni_cella_salvate, and then binds actuators and devices. ripristina_cella_dopo_esecuzione
 * restores positions only while that flag is set and then clears it, so a second call restores
 * nothing; motor speeds are returned either way.
 */
#include "simulation/engine/cell_run.h"

#include "cell/carried_turns.h"
#include "cell/handover_links.h"
#include "cell/conveyor_cells.h"
#include "model/store.h"
#include "simulation/engine/cell_links.h"
#include "simulation/engine/cell_sensors.h"
#include "simulation/engine/cell_snapshot.h"

void piastre_a_riposo() {
    for (int i = 1; i < max_piastre; ++i) {
        piastre[static_cast<std::size_t>(i)].set_stato("dentro");
        piastre[static_cast<std::size_t>(i)].set_quota_z(0.0);
    }
}

void steli_a_riposo() {
    for (int i = 1; i < max_cilindri; ++i) {
        // Clearing the previous advance too means the first pass sees no change of rod, so nothing
        // linked moves yet.
        cilindri[static_cast<std::size_t>(i)].set_avanzamento_stelo(0);
        cilindri[static_cast<std::size_t>(i)].set_avanzamento_precedente(0);
    }
}

void prepara_cella_esecuzione() {
    piastre_a_riposo();
    steli_a_riposo();
    collega_sensori_trasportatori_lineari();
    // The start's checks bound them already; a run binds them afresh whatever they say.
    collega_sensori_alimentatori();
    collega_sensori_scaricatori();
    azzera_memoria_trascinamento();
    salva_posizioni_cilindri_3d();
    salva_posizioni_piastre();
    // This flag is what lets the restore after the run use the saved positions.
    posizioni_cella_salvate = 1;
    collega_attuatori();
    collega_dispositivi_cella();
}

void ripristina_cella_dopo_esecuzione() {
    if (posizioni_cella_salvate == 1) {
        ripristina_posizioni_cilindri_3d();
        ripristina_posizioni_piastre();
        posizioni_cella_salvate = 0;
    }
    restituisci_velocita_motori();
}
