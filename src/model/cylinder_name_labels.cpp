/*
 * Keeps, for each actuator slot from 1 up, whether its name label was present and where it stood,
 * and later shows the saved labels again. Only slots whose actuator has a name are touched. A save
 * must come before a restore: the saved arrays start at zero, so a restore with no save brings
 * nothing back.
 */
#include "model/cylinder_name_labels.h"

#include "model/store.h"

std::array<u8, 1000> etichette_nome_presenti_salvate{};
std::array<int, 1000> etichette_nome_x_salvate{};
std::array<int, 1000> etichette_nome_y_salvate{};

// Every slot index below max_cilindri must fit in the saved arrays.
static_assert(std::tuple_size_v<decltype(etichette_nome_presenti_salvate)> >= max_cilindri);

namespace {
bool in_uso(int i) {
    return !cilindri[static_cast<size_t>(i)].get_nome().empty();
}
} // namespace

void azzera_etichette_nome_salvate() {
    for (int i = 1; i < max_cilindri; ++i) {
        if (!in_uso(i)) continue;
        const size_t s = static_cast<size_t>(i);
        etichette_nome_presenti_salvate[s] = 0;
        etichette_nome_x_salvate[s] = 0;
        etichette_nome_y_salvate[s] = 0;
    }
}

void salva_etichette_nome_cilindri() {
    // Clearing first drops entries left from an earlier save for labels that are no longer
    // present.
    azzera_etichette_nome_salvate();
    for (int i = 1; i < max_cilindri; ++i) {
        const size_t s = static_cast<size_t>(i);
        const labella& l = etichette_nome_cilindro[s];
        if (!in_uso(i) || l.get_presente() != 1) continue;
        etichette_nome_presenti_salvate[s] = 1;
        etichette_nome_x_salvate[s] = l.get_x();
        etichette_nome_y_salvate[s] = l.get_y();
    }
}

void ripristina_etichette_nome_cilindri() {
    for (int i = 1; i < max_cilindri; ++i) {
        const size_t s = static_cast<size_t>(i);
        if (!in_uso(i) || etichette_nome_presenti_salvate[s] != 1) continue;
        labella& l = etichette_nome_cilindro[s];
        l.set_presente(1);
        l.set_x(etichette_nome_x_salvate[s]);
        l.set_y(etichette_nome_y_salvate[s]);
    }
}
