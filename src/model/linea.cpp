/*
 * Works out a line's bounding box from its vertices and reads its end points by slot, returning 0
 * for a slot outside 1..max_linee-1.
 */
#include "model/linea.h"

#include <algorithm>

#include "model/store.h"

namespace {
const tracciato* tracciato_di(int i) {
    if (i < 1 || i >= max_linee) return nullptr;
    return &tracciati[static_cast<size_t>(i)];
}
} // namespace

IngombroLinea ingombro_vertici(const tracciato& t) {
    // The box starts from vertex 1, so a line of fewer than two vertices gets the box of that
    // single point; e.g. (2,5),(2,9),(7,9) give x 2..7 and y 5..9.
    IngombroLinea b{t.get_x(1), t.get_y(1), t.get_x(1), t.get_y(1)};
    const int n = std::min(t.get_numero_vertici(), max_vertici);
    for (int k = 2; k <= n; ++k) {
        b.x_minimo = std::min(b.x_minimo, t.get_x(k));
        b.x_massimo = std::max(b.x_massimo, t.get_x(k));
        b.y_minimo = std::min(b.y_minimo, t.get_y(k));
        b.y_massimo = std::max(b.y_massimo, t.get_y(k));
    }
    return b;
}

int leggi_x_primo_vertice(int i) {
    const tracciato* t = tracciato_di(i);
    return t ? t->get_x(1) : 0;
}

int leggi_y_primo_vertice(int i) {
    const tracciato* t = tracciato_di(i);
    return t ? t->get_y(1) : 0;
}

int leggi_x_ultimo_vertice(int i) {
    const tracciato* t = tracciato_di(i);
    return t ? t->get_x(t->get_numero_vertici()) : 0;
}

int leggi_y_ultimo_vertice(int i) {
    const tracciato* t = tracciato_di(i);
    return t ? t->get_y(t->get_numero_vertici()) : 0;
}
