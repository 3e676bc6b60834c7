#include "model/linea.h"

#include "model/store.h"

namespace {
const tracciato* tracciato_di(int i) {
    if (i < 1 || i >= max_linee) return nullptr;
    return &tracciati[static_cast<size_t>(i)];
}
} // namespace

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
