/*
 * Turns parts and plates about a line and carries the turn down the names, each record once per
 * walk through a shared record_mossi. ruota_parte_in and ruota_piastra_in recurse through each
 * other, and each public entry point starts a fresh record with its own slot taken. A plate
 * reached from a part turns as carried, and the part's walk then writes the carrying memory for
 * that plate. A plate under its own drive reads that memory in ruota_geometria_piastra and hands
 * on the angle its corners were turned by.
 */
#include "cell/carried_turns.h"

#include "cell/axis_turns.h"
#include "cell/carried_parts.h"
#include "cell/plate_point_turn.h"
#include "cell/point_rotations.h"
#include "model/store.h"

namespace {

constexpr int parti_seguite = 2; // a turning part takes the parts of its first two entries

bool stessi_punti(punto p, punto q) {
    return p.get_x() == q.get_x() && p.get_y() == q.get_y() && p.get_z() == q.get_z();
}

// Whether the axis p4-p5 lies on the line a-b: the same two points, or both parallel to one
// coordinate axis through the same point.
bool asse_sulla_linea(punto p4, punto p5, punto a, punto b) {
    // Comparisons are exact, so points differing by rounding count as off the line. Example:
    // a=(10,20,0), b=(10,20,50), p4=(10,20,5), p5=(10,20,30) share x and y, so the axis lies on
    // the line though neither pair matches.
    if ((stessi_punti(p4, a) && stessi_punti(p5, b)) || (stessi_punti(p4, b) && stessi_punti(p5, a)))
        return true;
    auto uguali = [&](double (punto::*coordinata)() const) {
        const double v = (a.*coordinata)();
        return (b.*coordinata)() == v && (p4.*coordinata)() == v && (p5.*coordinata)() == v;
    };
    const bool x = uguali(&punto::get_x), y = uguali(&punto::get_y), z = uguali(&punto::get_z);
    return (x && y) || (y && z) || (x && z);
}

// Corners, axis points and reference point of plate p; `memoria` is the slot whose carrying
// memory the own drive reads. Answers the angle the mounted part turns by.
double ruota_geometria_piastra(piastra& p, double angolo, punto a, punto b, bool trascinata, int memoria) {
    a = aggancia_coordinate(a, b);
    // A slot outside 1..max_piastre-1, such as 0 when no plate was found, reads as not carried,
    // with both memory points at punto().
    const bool memoria_valida = memoria >= 1 && memoria < max_piastre;
    const std::size_t m = static_cast<std::size_t>(memoria_valida ? memoria : 0);
    const bool portata = memoria_valida && piastra_trascinata[m];
    const punto k1 = memoria_valida ? punti_1[m] : punto(), k2 = memoria_valida ? punti_2[m] : punto();
    const std::string codice = p.get_descrizione_2();
    for (int k = 0; k < punti_contorno; ++k) {
        punto c3 = p.get_contorno_3(k), c4 = p.get_contorno_4(k);
        if (trascinata) {
            c3 = ruota_punto_asse(c3, angolo, a, b);
            c4 = ruota_punto_asse(c4, angolo, a, b);
        } else {
            // The first corners, already turned from the second corner on, tell the sense.
            const punto r3 = p.get_contorno_3(0), r4 = p.get_contorno_4(0);
            c3 = ruota_punto_piastra(r3, r4, p.get_asse(), c3, angolo, a, b, codice, p.get_punto_4(),
                                     p.get_punto_5(), portata, k1, k2);
            c4 = ruota_punto_piastra(r3, r4, p.get_asse(), c4, angolo, a, b, codice, p.get_punto_4(),
                                     p.get_punto_5(), portata, k1, k2);
        }
        p.set_contorno_3(c3, k);
        p.set_contorno_4(c4, k);
    }
    const punto p4 = aggancia_coordinate(p.get_punto_4(), p.get_punto_5());
    const punto p5 = p.get_punto_5();
    p.set_punto_4(p4);
    // Axis points on the line are left as they are, and otherwise both turn. The snapped punto_4
    // is stored either way.
    if (!asse_sulla_linea(p4, p5, a, b)) {
        p.set_punto_4(ruota_punto_asse(p4, angolo, a, b));
        p.set_punto_5(ruota_punto_asse(p5, angolo, a, b));
    }
    const punto r = p.get_punto_riferimento();
    // A reference point equal to either end of the line stays put.
    if (!stessi_punti(r, a) && !stessi_punti(r, b))
        p.set_punto_riferimento(ruota_punto_asse(r, angolo, a, b));
    // A carried plate hands on the same angle. Under its own drive the answer is whatever
    // angolo_piastra_applicato holds after the corner calls above.
    return trascinata ? angolo : angolo_piastra_applicato;
}

} // namespace

void ruota_parte_in(int j, double angolo, punto a, punto b, record_mossi& mossi) {
    a = aggancia_coordinate(a, b);
    cilindro3D& c = cilindri_3d[static_cast<std::size_t>(j)];
    punto v[8];
    // All eight corners are turned from the unchanged part before any is written back.
    for (int k = 0; k < 8; ++k)
        v[k] = ruota_punto_asse(c.get_vertice(9 + k), angolo, a, b);
    c.set_vertici(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    for (int t = 0; t < parti_seguite; ++t)
        if (const int k = prendi_parte_nominata(c.leggi_tabella_testi_1(t), mossi))
            ruota_parte_in(k, angolo, a, b, mossi);
    for (int t = 0; t < cilindro3D::voci_tabella; ++t) {
        const int k = cerca_piastra(c.leggi_tabella_testi_2(t));
        if (!mossi.prendi_piastra(k)) continue;
        // The memory is written after the carried turn, so that turn never reads it. The line
        // stored is a after snapping.
        ruota_piastra_in(k, angolo, a, b, true, mossi);
        piastra_trascinata[static_cast<std::size_t>(k)] = true;
        punti_1[static_cast<std::size_t>(k)] = a;
        punti_2[static_cast<std::size_t>(k)] = b;
    }
}

void ruota_piastra_in(int i, double angolo, punto a, punto b, bool trascinata, record_mossi& mossi) {
    piastra& p = piastre[static_cast<std::size_t>(i)];
    a = aggancia_coordinate(a, b);
    const double angolo_parte = ruota_geometria_piastra(p, angolo, a, b, trascinata, i);
    if (const int d = prendi_parte_nominata(p.get_senso(), mossi))
        ruota_parte_in(d, angolo_parte, a, b, mossi);
}

void ruota_cilindro_3d(int j, double angolo, punto a, punto b) {
    record_mossi mossi;
    // A slot out of range is not taken, and nothing turns.
    if (mossi.prendi_parte(j)) ruota_parte_in(j, angolo, a, b, mossi);
}

void ruota_piastra_asse(int i, double angolo, punto a, punto b, bool trascinata) {
    record_mossi mossi;
    if (mossi.prendi_piastra(i)) ruota_piastra_in(i, angolo, a, b, trascinata, mossi);
}

void ruota_copia_piastra_asse(int i, double angolo, punto a, punto b) {
    record_mossi mossi;
    if (!mossi.prendi_piastra(i)) return;
    piastra& p = piastre[static_cast<std::size_t>(i)];
    a = aggancia_coordinate(a, b);
    const double angolo_parti =
        ruota_geometria_piastra(p, angolo, a, b, false, cerca_piastra(p.get_numero_moduli()));
    for (int n = 0; n < piastra::numero_posti; ++n)
        if (const int d = prendi_parte_nominata(p.get_posto(n), mossi))
            ruota_parte_in(d, angolo_parti, a, b, mossi);
}

void azzera_memoria_trascinamento() {
    // Clears every slot's memory, so the next own-drive turn reads every plate as not carried.
    piastra_trascinata.fill(false);
    punti_1.fill(punto());
    punti_2.fill(punto());
}
