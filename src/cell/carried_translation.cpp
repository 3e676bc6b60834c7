/*
 * Moves parts and plates by one displacement and carries the move down the names, through one
 * shared record_mossi. trasla_parte_in and porta_parti_e_piastre recurse through
 * trasla_piastra_in. copia_traslata_cilindro_3d moves a by-value copy, while everything the copy
 * names moves in place in the arrays.
 */
#include "cell/carried_translation.h"

#include "cell/axis_turns.h"
#include "cell/carried_parts.h"

namespace {

void trasla_vertici(cilindro3D& c, punto d) {
    c.set_vertici(somma_punti(c.get_vertice_9(), d), somma_punti(c.get_vertice_10(), d),
                  somma_punti(c.get_vertice_11(), d), somma_punti(c.get_vertice_12(), d),
                  somma_punti(c.get_vertice_13(), d), somma_punti(c.get_vertice_14(), d),
                  somma_punti(c.get_vertice_15(), d), somma_punti(c.get_vertice_16(), d));
}

void trasla_piastra(piastra& q, punto d) {
    for (int k = 0; k < punti_contorno; ++k) {
        q.set_contorno_3(somma_punti(q.get_contorno_3(k), d), k);
        q.set_contorno_4(somma_punti(q.get_contorno_4(k), d), k);
    }
    q.set_punto_riferimento(somma_punti(q.get_punto_riferimento(), d));
    q.set_punto_4(somma_punti(q.get_punto_4(), d));
    q.set_punto_5(somma_punti(q.get_punto_5(), d));
    q.set_x(q.get_x() + d.get_x());
    q.set_y(q.get_y() + d.get_y());
    q.set_z(q.get_z() + d.get_z());
}

} // namespace

// Part entries are walked before plate entries. A record already taken, by an earlier entry or by
// another route, is passed over, so a plate whose mounted part has just moved moves alone.
void porta_parti_e_piastre(const cilindro3D& c, punto d, record_mossi& mossi) {
    for (int k = 0; k < cilindro3D::voci_tabella; ++k)
        if (const int j = prendi_parte_nominata(c.leggi_tabella_testi_1(k), mossi))
            trasla_parte_in(j, d, mossi);
    for (int k = 0; k < cilindro3D::voci_tabella; ++k) {
        const int p = cerca_piastra(c.leggi_tabella_testi_2(k));
        if (mossi.prendi_piastra(p)) trasla_piastra_in(p, d, mossi);
    }
}

void trasla_parte_in(int j, punto d, record_mossi& mossi) {
    cilindro3D& c = cilindri_3d[static_cast<std::size_t>(j)];
    trasla_vertici(c, d);
    porta_parti_e_piastre(c, d, mossi);
}

void trasla_piastra_in(int k, punto d, record_mossi& mossi) {
    piastra& q = piastre[static_cast<std::size_t>(k)];
    trasla_piastra(q, d);
    if (const int j = prendi_parte_nominata(q.get_senso(), mossi)) trasla_parte_in(j, d, mossi);
}

cilindro3D copia_traslata_cilindro_3d(cilindro3D c, double dx, double dy, double dz) {
    record_mossi mossi;
    // The copied slot is taken first, so a name leading back to it never moves the array slot that
    // the caller then overwrites with this copy.
    mossi.prendi_parte(cerca_parte(c.get_asse()));
    const punto d(dx, dy, dz);
    trasla_vertici(c, d);
    porta_parti_e_piastre(c, d, mossi);
    return c;
}
