/*
 * Copies each 3D part's and each plate's live geometry into spare fields of the same record before
 * a run, and copies it back after. There is one save and one restore per record type. The restore
 * reads only what the save wrote, so it means something only after a save has run.
 */
#include "simulation/engine/cell_snapshot.h"

#include "model/store.h"

void salva_posizioni_cilindri_3d() {
    for (int i = 1; i < max_cilindri_3d; ++i) {
        cilindro3D& c = cilindri_3d[static_cast<std::size_t>(i)];
        // These are the live corners P9..P16, the ones a run's steps move and read.
        c.set_vertici_salvati(c.get_vertice_9(), c.get_vertice_10(), c.get_vertice_11(), c.get_vertice_12(),
                              c.get_vertice_13(), c.get_vertice_14(), c.get_vertice_15(), c.get_vertice_16());
        // A stretching part's extents follow its box during the run.
        c.set_x_salvato(c.get_x());
        c.set_y_salvato(c.get_y());
        c.set_z_salvato(c.get_z());
        c.set_occupazione_salvata(c.get_occupazione());
    }
}

void salva_posizioni_piastre() {
    for (int i = 1; i < max_piastre; ++i) {
        piastra& p = piastre[static_cast<std::size_t>(i)];
        // Contours 3 and 4 are the live ones, copied for every contour point.
        for (int k = 0; k < punti_contorno; ++k) {
            p.set_contorno_1(p.get_contorno_3(k), k);
            p.set_contorno_2(p.get_contorno_4(k), k);
        }
        p.set_x_salvato(p.get_x());
        p.set_y_salvato(p.get_y());
        p.set_z_salvato(p.get_z());
        // Points 4 and 5 are the axis that a rotary conveyor turns its pieces round.
        p.set_punto_2(p.get_punto_4());
        p.set_punto_3(p.get_punto_5());
        // A carried or turned plate's reference point moves too; the painter reads it.
        p.set_punto_riferimento_salvato(p.get_punto_riferimento());
    }
}

void ripristina_posizioni_cilindri_3d() {
    for (int i = 1; i < max_cilindri_3d; ++i) {
        cilindro3D& c = cilindri_3d[static_cast<std::size_t>(i)];
        c.set_posizione_stelo(0);
        // The corners come back from vertices 1 to 8 into the live set P9..P16.
        c.set_vertici(c.get_vertice_1(), c.get_vertice_2(), c.get_vertice_3(), c.get_vertice_4(),
                      c.get_vertice_5(), c.get_vertice_6(), c.get_vertice_7(), c.get_vertice_8());
        c.set_x(c.get_x_salvato());
        c.set_y(c.get_y_salvato());
        c.set_z(c.get_z_salvato());
        c.set_occupazione(c.get_occupazione_salvata());
        c.set_valore_2(0);
        // A feeder's pusher is back in: a run that ended with it out must not deliver at once
        // in the next.
        if (c.get_tipo() == "alimentatore") {
            // With both the travel and the last-seen travel at 0, the feeder's end test waits
            // until the pusher reaches 7 before it delivers.
            c.set_valore_3(0);
            c.set_valore_4(0);
        }
    }
}

void ripristina_posizioni_piastre() {
    for (int i = 1; i < max_piastre; ++i) {
        piastra& p = piastre[static_cast<std::size_t>(i)];
        p.set_quota_z(0);
        for (int k = 0; k < punti_contorno; ++k) {
            p.set_contorno_3(p.get_contorno_1(k), k);
            p.set_contorno_4(p.get_contorno_2(k), k);
        }
        p.set_x(p.get_x_salvato());
        p.set_y(p.get_y_salvato());
        p.set_z(p.get_z_salvato());
        p.set_punto_4(p.get_punto_2());
        p.set_punto_5(p.get_punto_3());
        p.set_punto_riferimento(p.get_punto_riferimento_salvato());
        // valore_3 is the value aggiorna_trasportatore_rotativo compares with valore_4 before it
        // takes a turn step.
        p.set_valore_3(0);
        p.set_valore_2(1);
    }
}
