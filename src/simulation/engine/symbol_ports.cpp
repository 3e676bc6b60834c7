/*
 * Works out where the ports of the pneumatic symbols lie, as offsets from the symbol's position,
 * and caches them in each symbol's port fields. posizioni_porte_simbolo picks a fixed layout by
 * kind and orientation ("su", "giu", "des", "sin") and records which ports it set.
 * calcola_porte_simboli adds the position and writes only those ports. porta_simbolo reads the
 * cached fields back, so it gives earlier values until calcola_porte_simboli runs again.
 */
#include "simulation/engine/symbol_ports.h"

#include <cmath>
#include <initializer_list>

using engine::at;
using engine::Punto;

namespace {

// Linear exact-match test of t against the listed tags.
bool uno_di(const std::string& t, std::initializer_list<const char*> tags) {
    for (const char* s : tags)
        if (t == s) return true;
    return false;
}

// Writes port n (1-based) into slot n-1 and flags it as set. A later call for the same port
// overwrites the earlier one.
struct scrittore {
    porte_simbolo& r;
    void operator()(int n, int dx, int dy) const {
        r.p[at(n - 1)] = Punto{dx, dy};
        r.ha[at(n - 1)] = true;
    }
};

} // namespace

bool simbolo_tre_porte(const std::string& t) {
    return uno_di(t, {"valv_seq_2", "ape_pil", "chiu_pil", "serbat"});
}

bool simbolo_una_porta(const std::string& t) {
    return uno_di(t, {"valv_sic", "silenzio", "con_man", "con_aut", "manom", "motor", "pressost"});
}

// Any n other than 1..4 reads port 5, so n = 0 or 6 also returns port 5's point.
Punto porta_simbolo(int s, int n) {
    const simbolo& q = simboli[at(s)];
    switch (n) {
    case 1: return {q.get_x_porta_1(), q.get_y_porta_1()};
    case 2: return {q.get_x_porta_2(), q.get_y_porta_2()};
    case 3: return {q.get_x_porta_3(), q.get_y_porta_3()};
    case 4: return {q.get_x_porta_4(), q.get_y_porta_4()};
    default: return {q.get_x_porta_5(), q.get_y_porta_5()};
    }
}

// x is ignored because the layouts are offsets. An unknown kind leaves every ha flag false, so
// calcola_porte_simboli writes nothing for it.
porte_simbolo posizioni_porte_simbolo(const std::string& t, const std::string& o, int /*x*/, int y) {
    porte_simbolo r;
    const scrittore w{r};
    const bool su = o == "su", giu = o == "giu", des = o == "des", sin = o == "sin";
    if (t == "non_rit") {
        if (su) w(1, 0, 8), w(2, 0, 0);
        if (giu) w(1, 0, 0), w(2, 0, 8);
        if (des) w(1, 0, 1), w(2, 8, 1);
        if (sin) w(1, 8, 1), w(2, 0, 1);
    } else if (t == "ape_pil" || t == "chiu_pil") {
        const bool apre = t == "ape_pil";
        // Pilot port 3 lies level with port 2 for ape_pil and level with port 1 for chiu_pil, e.g.
        // "su": (0,-2) versus (0,6).
        if (su) w(1, 2, 6), w(2, 2, -2), w(3, 0, apre ? -2 : 6);
        if (giu) w(1, 2, -2), w(2, 2, 6), w(3, 0, apre ? 6 : -2);
        if (des) w(1, -2, 2), w(2, 6, 2), w(3, apre ? 6 : -2, 0);
        if (sin) w(1, 6, 2), w(2, -2, 2), w(3, apre ? -2 : 6, 0);
    } else if (uno_di(t, {"stro_bid_no", "stro_uni_no", "stro_bid_reg", "stro_uni_reg", "far_na", "far_nc"})) {
        // Throttles only tell vertical from horizontal; any orientation other than "su" or "giu"
        // takes the horizontal layout.
        if (su || giu)
            w(1, 1, 0), w(2, 1, 8);
        else
            w(1, 0, 1), w(2, 8, 1);
    } else if (t == "sca_rap") {
        // Every orientation other than "giu", "des" or "sin", including "su" and unknown ones,
        // takes the last layout.
        if (giu)
            w(1, -2, 2), w(2, 4, 6);
        else if (des)
            w(1, 2, -2), w(2, 6, 4);
        else if (sin)
            w(1, 2, -2), w(2, -2, 4);
        else
            w(1, -2, 2), w(2, 4, -2);
    } else if (t == "valv_sic") {
        if (su) w(1, 2, 7);
        if (giu) w(1, 2, -3);
        if (des) w(1, -3, 2);
        if (sin) w(1, 7, 2);
    } else if (t == "valv_seq_1" || t == "valv_reg" || t == "valv_seq_2") {
        if (su) w(1, 2, 7), w(2, 2, -3);
        if (giu) w(1, 2, -3), w(2, 2, 7);
        if (des) w(1, -3, 2), w(2, 7, 2);
        if (sin) w(1, 7, 2), w(2, -3, 2);
        // Port 3 of the sequence valve is (2,-2) when horizontal and (-2,2) otherwise.
        if (t == "valv_seq_2") w(3, (des || sin) ? 2 : -2, (des || sin) ? -2 : 2);
    } else if (t == "compress") {
        // Vertical ports are y + 6.5 and y - 0.5 truncated toward zero, as offsets from y.
        const int basso = static_cast<int>(std::trunc(y + 6.5)) - y;
        // Example: y = 10 gives trunc(16.5) - 10 = 6 and trunc(9.5) - 10 = -1. Example: y = -10
        // gives trunc(-3.5) + 10 = 7 and trunc(-10.5) + 10 = 0.
        const int alto = static_cast<int>(std::trunc(y - 0.5)) - y;
        if (su) w(1, 2, basso), w(2, 2, alto);
        if (giu) w(1, 2, alto), w(2, 2, basso);
        if (des) w(1, -1, 3), w(2, 6, 3);
        if (sin) w(1, 6, 3), w(2, -1, 3);
    } else if (t == "serbat") {
        if (su) w(1, 2, 12), w(2, 2, -2), w(3, -1, 3), w(4, -1, 7), w(5, 5, 2);
        if (giu) w(1, 2, -2), w(2, 2, 12), w(3, -1, 7), w(4, -1, 3), w(5, 5, 8);
        if (des) w(1, -2, 2), w(2, 12, 2), w(3, 7, -1), w(4, 3, -1), w(5, 8, 5);
        if (sin) w(1, 12, 2), w(2, -2, 2), w(3, 3, -1), w(4, 7, -1), w(5, 2, 5);
    } else if (t == "manom") {
        if (su) w(1, 2, 5);
        if (giu) w(1, 2, -2);
        if (des) w(1, -1, 2);
        if (sin) w(1, 6, 2);
    } else if (t == "pressost") {
        if (su) w(1, -3, 2), w(2, 3, -3);
        if (giu) w(1, -3, 2), w(2, 3, 7);
        if (des) w(1, 2, -3), w(2, 7, 3);
        if (sin) w(1, 2, -3), w(2, -3, 3);
    } else if (uno_di(t, {"lubri", "raff", "risc", "essic", "filtro", "fil_con_man", "fil_con_aut", "con_man", "con_aut"})) {
        if (des || sin)
            w(1, -2, 2), w(2, 6, 2);
        else
            w(1, 2, -2), w(2, 2, 6);
        // For con_man and con_aut facing "su" or "sin", port 1 is overwritten with port 2's
        // offset, so both ports sit on the same point.
        if ((t == "con_man" || t == "con_aut") && (su || sin)) w(1, r.p[1].x, r.p[1].y);
    } else if (t == "frml") {
        if (des || sin)
            w(1, -1, 2), w(2, 9, 2);
        else
            w(1, 2, -1), w(2, 2, 9);
    } else if (t == "silenzio") {
        if (su) w(1, 1, 7);
        if (giu) w(1, 1, 0);
        if (des) w(1, 0, 1);
        if (sin) w(1, 7, 1);
    }
    return r;
}

void calcola_porte_simboli() {
    // Unused slots are processed as well; a kind with no layout, such as "motor", has no ha flag
    // set and so writes nothing.
    for (int i = 1; i < max_simboli; ++i) {
        simbolo& s = simboli[at(i)];
        if (s.get_tipo() == "crox") continue;
        const porte_simbolo r = posizioni_porte_simbolo(s.get_tipo(), s.get_orientamento(), s.get_x(), s.get_y());
        const int x = s.get_x(), y = s.get_y();
        auto scrivi = [&](int k, void (simbolo::*sx)(const int&), void (simbolo::*sy)(const int&)) {
            if (!r.ha[at(k)]) return;
            (s.*sx)(x + r.p[at(k)].x);
            (s.*sy)(y + r.p[at(k)].y);
        };
        // k is zero-based to match r's slots, so k = 0 writes the fields of port 1.
        scrivi(0, &simbolo::set_x_porta_1, &simbolo::set_y_porta_1);
        scrivi(1, &simbolo::set_x_porta_2, &simbolo::set_y_porta_2);
        scrivi(2, &simbolo::set_x_porta_3, &simbolo::set_y_porta_3);
        scrivi(3, &simbolo::set_x_porta_4, &simbolo::set_y_porta_4);
        scrivi(4, &simbolo::set_x_porta_5, &simbolo::set_y_porta_5);
    }
}
