/*
 * Lays out box parts and octagonal plates in the global part arrays and finds their free slots. A
 * box's six bounds go into vertices P9 to P16 and come back from just corners 2 and 8; a plate's
 * outlines take eight points round its centre. Slot searches start at 1, since 0 is the answer for
 * none.
 */
#include "cell/robot_geometry.h"

#include <cmath>

#include "model/store.h"

namespace {

// pi as the stored geometry was computed with it.
constexpr double pi_greco = 3.14159265358979;

// A box is free while its name is empty; with anche_tipo its kind must be empty too.
bool libera(const cilindro3D& c, bool anche_tipo) {
    return c.get_asse().empty() && (!anche_tipo || c.get_tipo().empty());
}

} // namespace

punto angolo(const cilindro3D& c, int k) {
    return c.get_vertice(8 + k);
}

void metti_scatola(cilindro3D& c, const scatola& s) {
    c.set_vertici(punto(s.x0, s.y1, s.z1), punto(s.x0, s.y0, s.z1), punto(s.x1, s.y0, s.z1),
                  punto(s.x1, s.y1, s.z1), punto(s.x0, s.y1, s.z0), punto(s.x0, s.y0, s.z0),
                  punto(s.x1, s.y0, s.z0), punto(s.x1, s.y1, s.z0));
}

scatola scatola_di(const cilindro3D& c) {
    // Corner 2 is (x0, y0, z1) and corner 8 is (x1, y1, z0), so these two hold all six bounds.
    const punto a = angolo(c, 2), b = angolo(c, 8);
    return {a.get_x(), b.get_x(), a.get_y(), b.get_y(), b.get_z(), a.get_z()};
}

void metti_contorno_ottagono(piastra& p, double xc, double yc, double apotema, double z_sopra,
                             double z_sotto) {
    // The points lie on the circumscribed circle: apothem 20 gives radius 20 / cos(22.5 degrees),
    // about 21.65.
    const double raggio = apotema / std::cos(pi_greco / punti_contorno);
    for (int i = 0; i < punti_contorno; ++i) {
        // Starting half a step off +y puts sides, not points, across the axes, so each
        // axis-aligned side lies at the apothem.
        const double a = pi_greco / punti_contorno + i * 2 * pi_greco / punti_contorno;
        const double x = xc + raggio * std::sin(a), y = yc + raggio * std::cos(a);
        p.set_contorno_3(punto(x, y, z_sopra), i);
        p.set_contorno_4(punto(x, y, z_sotto), i);
    }
}

double apotema_memorizzato(double apotema) {
    return apotema / std::cos(pi_greco / punti_contorno) * std::cos(pi_greco / punti_contorno);
}

double corsa_in_radianti(int gradi) {
    // 90 degrees gives about 1.5708; the truncated pi_greco and the product with 1.0/180 set the
    // last bits stored.
    return pi_greco * gradi * (1.0 / 180);
}

int intero_troncato(double v) {
    // NaN gives 0, values past the int range clamp to its ends, the rest truncate toward zero: 3.9
    // gives 3, -3.9 gives -3.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

int parte_libera(bool anche_tipo) {
    for (int k = 1; k < max_cilindri_3d; ++k)
        if (libera(cilindri_3d[static_cast<std::size_t>(k)], anche_tipo)) return k;
    return 0;
}

int piastra_libera() {
    for (int k = 1; k < max_piastre; ++k)
        if (piastre[static_cast<std::size_t>(k)].get_numero_moduli().empty()) return k;
    return 0;
}

bool posto_per_parti(int scatole, int piastre_chieste, bool anche_tipo) {
    for (int k = 1; k < max_cilindri_3d && scatole > 0; ++k)
        if (libera(cilindri_3d[static_cast<std::size_t>(k)], anche_tipo)) --scatole;
    for (int k = 1; k < max_piastre && piastre_chieste > 0; ++k)
        if (piastre[static_cast<std::size_t>(k)].get_numero_moduli().empty()) --piastre_chieste;
    return scatole <= 0 && piastre_chieste <= 0;
}

cilindro3D& nuova_parte(int k) {
    cilindro3D& c = cilindri_3d[static_cast<std::size_t>(k)];
    c = cilindro3D{};
    return c;
}

piastra& nuova_piastra(int k) {
    piastra& p = piastre[static_cast<std::size_t>(k)];
    p = piastra{};
    return p;
}

void primo_descrittore(cilindro3D& c, const char* piano, const char* vertice) {
    c.set_piano_1(piano);
    c.set_piano_2("XY");
    c.set_coordinata_1(99999.0);
    c.set_coordinata_2(99999.0);
    if (vertice) c.set_pezzo(vertice);
}

void secondo_descrittore(cilindro3D& c, const char* piano, const char* faccia) {
    c.set_piano_3(piano);
    c.set_piano_4("XY");
    c.set_coordinata_3(99999.0);
    c.set_coordinata_4(99999.0);
    c.set_faccia(faccia);
}

bool asse_z(const std::string& asse) {
    return asse == "z" || asse == "Z";
}
