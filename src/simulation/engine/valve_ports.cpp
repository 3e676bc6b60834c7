/*
 * Converts a valve's grid position into the pixel points of its working ports, its supply port and
 * its pilot ports. Working and supply ports come from a Scarto in grid steps, chosen by the
 * orientation string and the way count. applica adds the Scarto to the valve's grid position and
 * turns it into pixels. An orientation or way count without a table gives an invalid Scarto and
 * therefore a default Punto. Pilot ports are computed directly in pixels from passo_griglia and
 * modulo_griglia, and calcola_porte_pilota_valvola stores them on the valve.
 */
#include "sheet/globals.h"
#include "simulation/engine/port_geometry.h"

using engine::at;
using engine::Punto;

namespace {

struct Scarto {
    int dx, dy;
    bool valido;
};

// Offsets in grid steps by orientation: "ori_nor", "ori_cap", "ver_sin", "ver_des".
Scarto per_orientamento(const std::string& o, Scarto nor, Scarto cap, Scarto sin, Scarto des) {
    if (o == "ori_nor") return nor;
    if (o == "ori_cap") return cap;
    if (o == "ver_sin") return sin;
    if (o == "ver_des") return des;
    return {0, 0, false};
}

Punto applica(int i, Scarto s) {
    if (!s.valido) return {};
    const valvola& v = valvole[at(i)];
    return engine::pixel(v.get_x() + s.dx, v.get_y() + s.dy);
}

Scarto scarto_uscita_1(const valvola& v) {
    const std::string& o = v.get_orientamento();
    const int vie = v.get_numero_vie();
    // A contact knows only the orientations sotto and destra: a contact at grid (4, 2) facing
    // sotto has its output at pixel(4, 9).
    if (vie == 10) {
        if (o == "sotto") return {0, 7, true};
        if (o == "destra") return {7, 0, true};
        return {0, 0, false};
    }
    // Three-, four- and five-way valves share one table, and any other count uses the next. A
    // five-way valve at grid (10, 4) in ori_nor puts port 1 at pixel(15, 3).
    if (vie == 3 || vie == 5 || vie == 4)
        return per_orientamento(o, {5, -1, true}, {3, 5, true}, {-1, 3, true}, {5, 5, true});
    return per_orientamento(o, {6, -1, true}, {2, 5, true}, {-1, 2, true}, {5, 6, true});
}

Scarto scarto_uscita_2(const valvola& v) {
    if (v.get_numero_vie() == 10) return scarto_uscita_1(v); // a contact has one output end
    return per_orientamento(v.get_orientamento(), {7, -1, true}, {1, 5, true}, {-1, 1, true}, {5, 7, true});
}

Scarto scarto_alimentazione(const valvola& v, int geometria) {
    const std::string& o = v.get_orientamento();
    // Geometry 10 puts the supply on the element's own grid point; any unlisted geometry, 0
    // included, gives no point.
    if (geometria == 10) return {0, 0, true};
    if (geometria == 3) return per_orientamento(o, {5, 5, true}, {3, -1, true}, {5, 3, true}, {-1, 5, true});
    if (geometria == 5 || geometria == 2)
        return per_orientamento(o, {6, 5, true}, {2, -1, true}, {5, 2, true}, {-1, 6, true});
    return {0, 0, false};
}

} // namespace

// Maps a way count to the layout scarto_alimentazione expects: 4 ways share the layout of 3, and 2
// ways share the layout of 5. An unknown count gives 0 and so no supply point.
int geometria_alimentazione(int vie) {
    if (vie == 10) return 10;
    if (vie == 3 || vie == 4) return 3;
    if (vie == 5 || vie == 2) return 5;
    return 0;
}

// The ports as points: a caller reads x and y from the one point, so the per-coordinate forms
// of the first and second working port need no function of their own.
Punto uscita_1_valvola(int i) {
    return engine::slot(i, max_valvole) ? applica(i, scarto_uscita_1(valvole[at(i)])) : Punto{};
}
Punto uscita_2_valvola(int i) {
    return engine::slot(i, max_valvole) ? applica(i, scarto_uscita_2(valvole[at(i)])) : Punto{};
}
Punto alimentazione_valvola(int i) {
    if (!engine::slot(i, max_valvole)) return {};
    const valvola& v = valvole[at(i)];
    return applica(i, scarto_alimentazione(v, geometria_alimentazione(v.get_numero_vie())));
}

// The geometry comes from the caller, not from the valve's way count; an out-of-range slot gives
// 0.
int calcola_x_alimentazione_valvola(int i, int geometria) {
    return engine::slot(i, max_valvole) ? applica(i, scarto_alimentazione(valvole[at(i)], geometria)).x : 0;
}
int calcola_y_alimentazione_valvola(int i, int geometria) {
    return engine::slot(i, max_valvole) ? applica(i, scarto_alimentazione(valvole[at(i)], geometria)).y : 0;
}

porte_pilota porte_pilota_valvola(int vi) {
    porte_pilota r;
    if (!engine::valvola_usata(vi)) return r;
    const valvola& v = valvole[at(vi)];
    // Points here are pixels: a PN valve at grid (10, 4) in ori_nor has its left pilot at (6s,
    // 6s).
    const int s = passo_griglia, m = modulo_griglia;
    const int X = v.get_x() * s, Y = v.get_y() * s;
    const std::string& o = v.get_orientamento();
    const std::string& sin = v.get_comando_sinistro();
    const std::string& des = v.get_comando_destro();
    // The per lambda falls back to ver_sin, so each branch first returns an empty result, with
    // both ha_ flags false, for any orientation outside the four.
    const bool nota = o == "ori_nor" || o == "ori_cap" || o == "ver_des" || o == "ver_sin";
    auto per = [&](Punto nor, Punto cap, Punto vdes, Punto vsin) {
        if (o == "ori_nor") return nor;
        if (o == "ori_cap") return cap;
        if (o == "ver_des") return vdes;
        return vsin;
    };
    // PNE_MOL on the right wins over any left command and puts both pilots farther out. A PN left
    // with a spring or electric right gets only a left pilot, and any other PN gets both.
    if (des == "PNE_MOL") {
        if (!nota) return r;
        r.sin = per({X - m - 4 * s, Y + 3 * s}, {X + 3 * m + 4 * s, Y + s}, {X + s, Y - m - 4 * s},
                    {X + 3 * s, Y + 3 * m + 4 * s});
        r.des = per({X + 3 * m + 8 * s, Y + 3 * s}, {X - m - 8 * s, Y + s}, {X + s, Y + 3 * m + 8 * s},
                    {X + 3 * s, Y - m - 8 * s});
        r.ha_sin = r.ha_des = true;
    } else if (sin == "PN" && (des == "MOLLA" || des == "ELETTRICO")) {
        if (!nota) return r;
        r.sin = per({X - 4 * s, Y + 2 * s}, {X + 2 * m + 4 * s, Y + 2 * s}, {X + 2 * s, Y - 4 * s},
                    {X + 2 * s, Y + 2 * m + 4 * s});
        r.ha_sin = true;
    } else if (sin == "PN" || des == "PN") {
        if (!nota) return r;
        r.sin = per({X - 4 * s, Y + 2 * s}, {X + 2 * m + 4 * s, Y + 2 * s}, {X + 2 * s, Y - 4 * s},
                    {X + 2 * s, Y + 2 * m + 4 * s});
        r.des = per({X + 2 * m + 8 * s, Y + 2 * s}, {X - 8 * s, Y + 2 * s}, {X + 2 * s, Y + 2 * m + 8 * s},
                    {X + 2 * s, Y - 8 * s});
        r.ha_sin = r.ha_des = true;
    }
    return r;
}

void calcola_porte_pilota_valvola(int vi) {
    if (!engine::valvola_usata(vi)) return;
    valvola& v = valvole[at(vi)];
    const std::string& sin = v.get_comando_sinistro();
    const std::string& des = v.get_comando_destro();
    const bool caso_a = des == "PNE_MOL";
    // These tests repeat the branch order of porte_pilota_valvola, so the stored points come from
    // the case that computed them.
    const bool caso_b = !caso_a && sin == "PN" && (des == "MOLLA" || des == "ELETTRICO");
    const bool caso_c = !caso_a && !caso_b && (sin == "PN" || des == "PN");
    if (!caso_a && !caso_b && !caso_c) return;
    // An orientation outside the four stores (0, 0) for the ports of the case.
    const porte_pilota p = porte_pilota_valvola(vi);
    v.set_x_pilota_sin(p.sin.x);
    v.set_y_pilota_sin(p.sin.y);
    // A spring or electric right side has no pilot, so its stored right coordinates are left
    // untouched.
    if (caso_b) return;
    v.set_x_pilota_des(p.des.x);
    v.set_y_pilota_des(p.des.y);
}
