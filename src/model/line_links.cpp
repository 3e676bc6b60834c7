#include "model/line_links.h"

#include <algorithm>
#include <vector>

#include "model/store.h"

namespace {
bool line_slot(int i) { return i >= 1 && i < max_linee; }

bool line_in_use(int i) { return line_slot(i) && linee[static_cast<size_t>(i)].get_presente() == 1; }

int vertex_count(int i) { return std::clamp(tracciati[static_cast<size_t>(i)].get_numero_vertici(), 0, max_vertici); }

bool starts_at(int i, int x, int y) {
    const tracciato& t = tracciati[static_cast<size_t>(i)];
    return vertex_count(i) >= 1 && t.get_x(1) == x && t.get_y(1) == y;
}

bool ends_at(int i, int x, int y) {
    const tracciato& t = tracciati[static_cast<size_t>(i)];
    const int n = vertex_count(i);
    return n >= 1 && t.get_x(n) == x && t.get_y(n) == y;
}

bool touches(int i, int x, int y) { return starts_at(i, x, y) || ends_at(i, x, y) || point_on_line(i, x, y, 1); }

// Index of `value` in a list read through `get` (entries 1..last), or 0; `free_slot` receives the
// first entry holding 0 (0 when the list is full).
template <typename Get> int find_in_list(Get get, int last, int value, int& free_slot) {
    free_slot = 0;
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

void walk_joined(int l, std::vector<u8>& visited) {
    visited[static_cast<size_t>(l)] = 1;
    fill_junctions_on_line(l);
    const elenco_giunzioni& lista = giunzioni_su_linea[static_cast<size_t>(l)];
    linea& current = linee[static_cast<size_t>(l)];
    for (int k = 1; k < elenco_giunzioni::capacita; ++k) {
        const int g = lista.get_voce(k);
        if (g == 0) break;
        if (g >= max_giunzioni) continue;
        const giunzione& gz = giunzioni[static_cast<size_t>(g)];
        if (gz.get_presente() != 1) continue;
        for (int j = 1; j < max_linee; ++j) {
            if (j == l || !line_in_use(j) || !touches(j, gz.get_x(), gz.get_y())) continue;
            int free_slot = 0;
            const bool listed =
                find_in_list([&](int e) { return current.get_elemento_collegato(e); }, max_elementi_collegati, j,
                             free_slot) != 0;
            if (!listed && free_slot != 0) current.set_elemento_collegato(free_slot, j);
            if (!listed && visited[static_cast<size_t>(j)] == 0) walk_joined(j, visited);
        }
    }
}

// Appends line j to the source's list unless present; false when it was already there or the
// list is full.
bool add_to_source(int s, int j) {
    elenco_collegamenti& lista = collegamenti_linea_2[static_cast<size_t>(s)];
    int free_slot = 0;
    if (find_in_list([&](int e) { return lista.get_elemento(e); }, elenco_collegamenti::capacita - 1, j, free_slot))
        return false;
    if (free_slot == 0) return false;
    lista.set_elemento(free_slot, j);
    return true;
}

void flood_from(int s, int l) {
    fill_junctions_on_line(l);
    const elenco_giunzioni& lista = giunzioni_su_linea[static_cast<size_t>(l)];
    for (int k = 1; k < elenco_giunzioni::capacita; ++k) {
        const int g = lista.get_voce(k);
        if (g == 0) break;
        if (g >= max_giunzioni) continue;
        const giunzione& gz = giunzioni[static_cast<size_t>(g)];
        if (gz.get_presente() != 1) continue;
        for (int j = 1; j < max_linee; ++j) {
            if (j == l || !line_in_use(j) || !touches(j, gz.get_x(), gz.get_y())) continue;
            linee[static_cast<size_t>(j)].set_attiva(1);
            if (add_to_source(s, j)) flood_from(s, j);
        }
    }
}
} // namespace

bool point_on_line(int i, int px, int py, int passo) {
    if (!line_slot(i)) return false;
    const tracciato& t = tracciati[static_cast<size_t>(i)];
    const int n = vertex_count(i);
    for (int j = 2; j <= n; ++j) {
        const int x1 = t.get_x(j - 1) * passo, y1 = t.get_y(j - 1) * passo;
        const int x2 = t.get_x(j) * passo, y2 = t.get_y(j) * passo;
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
        if (find_in_list([&](int e) { return lista.get_voce(e); }, elenco_giunzioni::capacita - 1, g, free_slot))
            continue;
        if (free_slot == 0) return; // full: later junctions are not recorded
        lista.set_voce(free_slot, g);
    }
}

void fill_joined_lines(int l) {
    if (!line_in_use(l)) return;
    std::vector<u8> visited(max_linee, 0);
    walk_joined(l, visited);
}

void energise_from_source(int s) {
    if (s < 1 || s >= max_sorgenti) return;
    const sorgente& src = sorgenti[static_cast<size_t>(s)];
    if (src.get_presente() != 1) return;
    const int sx = src.get_x(), sy = src.get_y();
    const bool junction = junction_at(sx, sy);
    const size_t limit = junction ? 3 : 1;

    std::vector<int> taken;
    for (int j = 1; j < max_linee && taken.size() < limit; ++j) {
        if (!line_in_use(j) || linee[static_cast<size_t>(j)].get_attiva() == 1) continue;
        if (starts_at(j, sx, sy) || ends_at(j, sx, sy)) taken.push_back(j);
    }
    auto first_passing = [&]() {
        for (int j = 1; j < max_linee; ++j)
            if (line_in_use(j) && std::find(taken.begin(), taken.end(), j) == taken.end() &&
                point_on_line(j, sx, sy, 1))
                return j;
        return 0;
    };

    if (taken.empty()) {
        // No free line ends here: the first line passing through is fed along its path.
        const int j = first_passing();
        if (j == 0) return;
        linea& l = linee[static_cast<size_t>(j)];
        l.set_attiva(1);
        l.set_stato_50(s);
        add_to_source(s, j);
        flood_from(s, j);
        return;
    }
    if (junction && taken.size() < 3) {
        if (const int j = first_passing()) taken.push_back(j);
    }

    for (int j : taken) {
        linea& l = linee[static_cast<size_t>(j)];
        l.set_attiva(1);
        if (starts_at(j, sx, sy)) l.set_stato_48(s);
        else if (ends_at(j, sx, sy)) l.set_stato_49(s);
        add_to_source(s, j);
    }
    for (int j : taken) flood_from(s, j);
}
