/*
 * Links junctions to the conductors meeting at them and tells whether one of those conductors is
 * live. collega_giunzione fills the junction's three type/number links in a fixed order, and
 * giunzione_alimentata reads them back against each line's attiva flag and each contact's
 * alimentata flag.
 */
#include "simulation/engine/junction_links.h"

#include "model/line_links.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/port_geometry.h"

using namespace std::string_view_literals;

using engine::at;
using engine::Punto;

namespace {
// Link numbers outside 1 to 3 are ignored.
void imposta(giunzione& g, int k, const std::string& tipo, int n) {
    if (k == 1) {
        g.set_collegamento_tipo_1(tipo);
        g.set_collegamento_numero_1(n);
    } else if (k == 2) {
        g.set_collegamento_tipo_2(tipo);
        g.set_collegamento_numero_2(n);
    } else if (k == 3) {
        g.set_collegamento_tipo_3(tipo);
        g.set_collegamento_numero_3(n);
    }
}
// Looks only at the first n links; n is at most 2 when this is called, because the through-line
// search runs only while n < 3.
bool gia_collegata(const giunzione& g, int n, int linea) {
    return (n >= 1 && g.get_collegamento_numero_1() == linea) ||
           (n >= 2 && g.get_collegamento_numero_2() == linea);
}

bool giunzione_presente_in(int x, int y) {
    return junction_at(engine::in_griglia(x), engine::in_griglia(y));
}
} // namespace

int collega_giunzione(int j, int x, int y) {
    if (!engine::slot(j, max_giunzioni)) return 0;
    giunzione& g = giunzioni[at(j)];
    // All three links are cleared first, so a junction with no conductors ends with empty links
    // and returns 0.
    for (int k = 1; k <= 3; ++k)
        imposta(g, k, "", 0);
    int n = 0;
    const Punto p{x, y};
    // Line ends are taken in slot order; a fourth line ending on the point is not linked.
    for (int i = 1; i < max_linee && n < 3; ++i) {
        if (!engine::linea_presente(i)) continue;
        const bool inizio = engine::inizio_linea(i) == p;
        if (!inizio && !(engine::fine_linea(i) == p)) continue;
        imposta(g, ++n, "linea", i);
        if (inizio)
            linee[at(i)].set_stato_51(j);
        else
            linee[at(i)].set_stato_52(j);
    }
    // A line running through the junction; one already linked by its end is not linked twice,
    // so the last link stays free for a contact.
    if (n < 3 && giunzione_presente_in(x, y)) {
        for (int i = 1; i < max_linee; ++i) {
            if (!engine::linea_presente(i) || gia_collegata(g, n, i)) continue;
            if (!punto_su_linea(i, engine::in_griglia(x), engine::in_griglia(y))) continue;
            imposta(g, ++n, "linea", i);
            break;
        }
    }
    if (n < 3) {
        // Only the first 10-way valve in slot order whose second output lies on the point is
        // linked.
        for (int v = 1; v < max_valvole; ++v) {
            if (!engine::valvola_usata(v) || valvole[at(v)].get_numero_vie() != 10) continue;
            if (uscita_2_valvola(v) == p) {
                imposta(g, ++n, "contatto", v);
                break;
            }
        }
    }
    return n > 0 ? 1 : 0;
}

int giunzione_alimentata(int j) {
    if (!engine::slot(j, max_giunzioni)) return 0;
    const giunzione& g = giunzioni[at(j)];
    const std::string tipi[3] = {g.get_collegamento_tipo_1(), g.get_collegamento_tipo_2(),
                                 g.get_collegamento_tipo_3()};
    const int numeri[3] = {g.get_collegamento_numero_1(), g.get_collegamento_numero_2(),
                           g.get_collegamento_numero_3()};
    for (int k = 0; k < 3; ++k) {
        // Empty links are skipped; the first live conductor returns 1.
        if (numeri[k] == 0) continue;
        if (tipi[k] == "linea"sv && engine::slot(numeri[k], max_linee) &&
            linee[at(numeri[k])].get_attiva() == 1)
            return 1;
        if (tipi[k] == "contatto"sv && engine::slot(numeri[k], max_valvole) &&
            valvole[at(numeri[k])].get_alimentata() == 1)
            return 1;
    }
    return 0;
}
