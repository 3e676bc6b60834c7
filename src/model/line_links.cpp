/*
 * Answers grid questions about lines and keeps, for each line, the list of junctions lying on it.
 * point_on_line tests a point against the axis-parallel segments of a line's vertex list.
 * fill_junctions_on_line calls it at one pixel per grid unit for every present junction and
 * appends the new ones to the line's zero-terminated list.
 */
#include "model/line_links.h"

#include <algorithm>

#include "model/store.h"

namespace {
bool line_slot(int i) {
    return i >= 1 && i < max_linee;
}

bool line_in_use(int i) {
    return line_slot(i) && linee[static_cast<size_t>(i)].get_presente() == 1;
}

int vertex_count(int i) {
    // A negative count yields no segments, and a count above max_vertici stops at the last vertex.
    return std::clamp(tracciati[static_cast<size_t>(i)].get_numero_vertici(), 0, max_vertici);
}

// Index of `value` in a list read through `get` (entries 1..last), or 0; `free_slot` receives the
// first entry holding 0 (0 when the list is full).
template <typename Get> int find_in_list(Get get, int last, int value, int& free_slot) {
    free_slot = 0;
    // The list ends at its first 0, so entries after a gap are never examined: with entries 5, 0,
    // 8, looking for 8 returns 0 with free_slot 2.
    for (int k = 1; k <= last; ++k) {
        const int v = get(k);
        if (v == 0) {
            free_slot = k;
            return 0;
        }
        if (v == value) return k;
    }
    return 0;
}

} // namespace

bool point_on_line(int i, int px, int py, int passo) {
    if (!line_slot(i)) return false;
    const tracciato& t = tracciati[static_cast<size_t>(i)];
    const int n = vertex_count(i);
    for (int j = 2; j <= n; ++j) {
        const int x1 = t.get_x(j - 1) * passo, y1 = t.get_y(j - 1) * passo;
        const int x2 = t.get_x(j) * passo, y2 = t.get_y(j) * passo;
        if (x1 == x2 && y1 == y2) continue; // a segment of zero length holds no point
        if (x1 == x2 && px == x1 && py >= std::min(y1, y2) && py <= std::max(y1, y2)) return true;
        if (y1 == y2 && py == y1 && px >= std::min(x1, x2) && px <= std::max(x1, x2)) return true;
    }
    return false;
}

bool junction_at(int x, int y) {
    for (int g = 1; g < max_giunzioni; ++g) {
        const giunzione& gz = giunzioni[static_cast<size_t>(g)];
        if (gz.get_presente() == 1 && gz.get_x() == x && gz.get_y() == y) return true;
    }
    return false;
}

void fill_junctions_on_line(int l) {
    if (!line_in_use(l) || vertex_count(l) < 2) return;
    elenco_giunzioni& lista = giunzioni_su_linea[static_cast<size_t>(l)];
    for (int g = 1; g < max_giunzioni; ++g) {
        const giunzione& gz = giunzioni[static_cast<size_t>(g)];
        if (gz.get_presente() != 1 || !point_on_line(l, gz.get_x(), gz.get_y(), 1)) continue;
        int free_slot = 0;
        // Junctions already listed are skipped, so calling this again adds only new ones.
        if (find_in_list([&](int e) { return lista.get_voce(e); }, elenco_giunzioni::capacita - 1, g,
                         free_slot))
            continue;
        if (free_slot == 0) return; // full: later junctions are not recorded
        lista.set_voce(free_slot, g);
    }
}
