/*
 * Builders that mark one entry of the global simboli, linee, giunzioni or sorgenti tables present
 * at an index the caller picks, and place it at grid coordinates. Tests call them after
 * motore_pulito and before prepara.
 */
#include "symbol_support.h"

simbolo& simbolo_in(int s, const std::string& tipo, const std::string& orientamento, int x, int y) {
    simbolo& q = simboli[static_cast<size_t>(s)];
    q.set_presente(1);
    q.set_famiglia("PN");
    q.set_tipo(tipo);
    q.set_orientamento(orientamento);
    q.set_x(x);
    q.set_y(y);
    return q;
}

// The line and its path share index l, and the path is a single segment with two vertices.
void linea_tra(int l, int x1, int y1, int x2, int y2) {
    linee[static_cast<size_t>(l)].set_presente(1);
    tracciato& t = tracciati[static_cast<size_t>(l)];
    t.set_numero_vertici(2);
    t.set_x(1, x1);
    t.set_y(1, y1);
    t.set_x(2, x2);
    t.set_y(2, y2);
}

void giunzione_a(int g, int x, int y) {
    giunzioni[static_cast<size_t>(g)].set_presente(1);
    giunzioni[static_cast<size_t>(g)].set_x(x);
    giunzioni[static_cast<size_t>(g)].set_y(y);
}

void sorgente_a(int k, int x, int y) {
    sorgente& s = sorgenti[static_cast<size_t>(k)];
    s.set_presente(1);
    s.set_x(x);
    s.set_y(y);
    s.set_polarita("aria");
}
