/*
 * Computes the pixel points of an actuator's two ports from its grid position, kind and
 * orientation. The template porte holds all the geometry. The public functions differ only in how
 * an electric symbol's layout is chosen (by region or by orientation) and in which coordinate they
 * return. A cylinder gets a point for each orientation code, and only "doppio" gets a second
 * point. An electric symbol puts its negative terminal seven grid steps below it or to its right.
 * An unused slot, an unknown orientation or no layout leaves both points at the default Punto.
 */
#include "sheet/globals.h"
#include "simulation/engine/port_geometry.h"

using engine::at;
using engine::Punto;

namespace {

// nessuna means an electric symbol has no known layout, so it gets no ports at all.
enum class Disposizione { nessuna, verticale, orizzontale };

bool elettrico(const std::string& t) {
    return t == "triplo" || t == "quadro" || t == "lampada" || t == "motore";
}

Disposizione da_orientamento(const std::string& o) {
    if (o == "sotto") return Disposizione::verticale;
    if (o == "destra") return Disposizione::orizzontale;
    return Disposizione::nessuna;
}

// The two points of actuator i, electric symbols laid out as `dispone` decides.
template <typename Dispone> void porte(int i, Punto& pos, Punto& neg, Dispone dispone) {
    // Both points are reset first, so every early return below yields default points.
    pos = neg = {};
    if (!engine::cilindro_usato(i)) return;
    const cilindro& c = cilindri[at(i)];
    const int s = passo_griglia, m = modulo_griglia;
    // Grid coordinates become pixels; e.g. grid x 5 with a step of 10 gives X 50.
    const int X = c.get_x() * s, Y = c.get_y() * s;
    const std::string& t = c.get_tipo();
    if (elettrico(t)) {
        const Disposizione d = dispone(c);
        if (d == Disposizione::nessuna) return;
        pos = {X, Y};
        // E.g. X 50, Y 20, step 10, vertical: pos (50,20), neg (50,90); horizontal gives neg
        // (120,20).
        neg = d == Disposizione::verticale ? Punto{X, Y + 7 * s} : Punto{X + 7 * s, Y};
        return;
    }
    const std::string& o = c.get_orientamento();
    Punto a, b;
    // Ports lie one step outside the body on the side the ways face; each "sin" or "sop" code
    // swaps the two ends of its counterpart.
    if (o == "ori_des_vie_sotto") {
        a = {X + s, Y + m + s};
        b = {X + 3 * m - s, Y + m + s};
    } else if (o == "ori_des_vie_sopra") {
        a = {X + s, Y - s};
        b = {X + 3 * m - s, Y - s};
    } else if (o == "ori_sin_vie_sotto") {
        a = {X + 3 * m - s, Y + m + s};
        b = {X + s, Y + m + s};
    } else if (o == "ori_sin_vie_sopra") {
        a = {X + 3 * m - s, Y - s};
        b = {X + s, Y - s};
    } else if (o == "ver_sot_vie_sinistra") {
        a = {X - s, Y + s};
        b = {X - s, Y + 3 * m - s};
    } else if (o == "ver_sot_vie_destra") {
        a = {X + m + s, Y + s};
        b = {X + m + s, Y + 3 * m - s};
    } else if (o == "ver_sop_vie_sinistra") {
        a = {X - s, Y + 3 * m - s};
        b = {X - s, Y + s};
    } else if (o == "ver_sop_vie_destra") {
        a = {X + m + s, Y + 3 * m - s};
        b = {X + m + s, Y + s};
    } else {
        return;
    }
    pos = a;
    // Any kind other than "doppio" keeps neg at the default point.
    if (t == "doppio") neg = b;
}

// Layout chosen from the region first; any other region falls back to the symbol's own
// orientation.
Disposizione per_regione(const cilindro& c) {
    // A coil of a PLC program ("1") is always horizontal; the test holds for every electric kind.
    if (c.get_nome_sensore_1() == "1") return Disposizione::orizzontale;
    if (regione == "Europa") return Disposizione::verticale;
    if (regione == "USA") return Disposizione::orizzontale;
    return da_orientamento(c.get_orientamento());
}

// The orientation decides here, except that lamps and motors in "USA" are always horizontal.
Disposizione per_orientamento(const cilindro& c) {
    Disposizione d = da_orientamento(c.get_orientamento());
    const std::string& t = c.get_tipo();
    if ((t == "lampada" || t == "motore") && regione == "USA") d = Disposizione::orizzontale;
    return d;
}

int scegli(const Punto& pos, const Punto& neg, const std::string& tag) {
    if (tag == "x_pos") return pos.x;
    if (tag == "y_pos") return pos.y;
    if (tag == "x_neg") return neg.x;
    if (tag == "y_neg") return neg.y;
    // An unknown tag yields 0, the same as a real zero coordinate.
    return 0;
}

} // namespace

Punto porta_cilindro(int i, bool positiva) {
    Punto pos, neg;
    porte(i, pos, neg, per_regione);
    return positiva ? pos : neg;
}

Punto porta_cilindro_orientata(int i, bool positiva) {
    Punto pos, neg;
    porte(i, pos, neg, per_orientamento);
    return positiva ? pos : neg;
}

int calcola_porta_cilindro(int i, const std::string& tag) {
    Punto pos, neg;
    porte(i, pos, neg, per_regione);
    return scegli(pos, neg, tag);
}
