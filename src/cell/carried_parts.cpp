/*
 * Finds 3D cylinders by axis name and plates by module-count text, giving 0 for empty or unmatched
 * names. It also records each index as taken at most once.
 */
#include "cell/carried_parts.h"

int cerca_parte(const std::string& nome) {
    if (nome.empty()) return 0;
    for (int j = 1; j < max_cilindri_3d; ++j)
        if (cilindri_3d[static_cast<std::size_t>(j)].get_asse() == nome) return j;
    return 0;
}

int cerca_piastra(const std::string& nome) {
    if (nome.empty()) return 0;
    for (int k = 1; k < max_piastre; ++k)
        if (piastre[static_cast<std::size_t>(k)].get_numero_moduli() == nome) return k;
    return 0;
}

// Index 0 (the not-found result), an out-of-range index, or one already taken gives false and
// changes nothing.
bool record_mossi::prendi_parte(int j) {
    if (j < 1 || j >= max_cilindri_3d || parti_[static_cast<std::size_t>(j)]) return false;
    parti_[static_cast<std::size_t>(j)] = true;
    return true;
}

bool record_mossi::prendi_piastra(int k) {
    if (k < 1 || k >= max_piastre || piastre_[static_cast<std::size_t>(k)]) return false;
    piastre_[static_cast<std::size_t>(k)] = true;
    return true;
}

// Also gives 0 when the part was already taken.
int prendi_parte_nominata(const std::string& nome, record_mossi& mossi) {
    const int j = cerca_parte(nome);
    return mossi.prendi_parte(j) ? j : 0;
}
