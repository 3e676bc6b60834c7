/*
 * Builds the line groups: each line not yet reached becomes a root, and a recursive flood through
 * the junctions on each line adds every line touching them to the root's row. linea_visitata keeps
 * lines that the flood has already reached from becoming roots of their own.
 */
#include "simulation/engine/line_groups.h"

#include "simulation/engine/connectivity.h"
#include "simulation/engine/engine_common.h"

using engine::at;

std::array<riga_gruppo, max_linee> gruppi_linee{};
std::array<u8, max_linee> linea_visitata{};
std::array<u8, max_linee> linea_visitata_2{};

namespace {
bool nel_gruppo(int g, int j) {
    const riga_gruppo& riga = gruppi_linee[at(g)];
    for (int k = 1; k < max_linee; ++k) {
        // Rows are filled from slot 1 without gaps, so the first 0 ends the search.
        if (riga[at(k)] == 0) return false;
        if (riga[at(k)] == j) return true;
    }
    return false;
}

void aggiungi_al_gruppo(int g, int j) {
    riga_gruppo& riga = gruppi_linee[at(g)];
    // When the row has no free slot the line is not added.
    for (int k = 1; k < max_linee; ++k)
        if (riga[at(k)] == 0) {
            riga[at(k)] = j;
            return;
        }
}
} // namespace

void azzera_gruppi_linee() {
    for (int i = 1; i < max_linee; ++i) {
        linea_visitata[at(i)] = 0;
        linee[at(i)].set_attiva(0);
        linea_visitata_2[at(i)] = 0;
    }
    for (riga_gruppo& riga : gruppi_linee)
        riga.fill(0);
}

void costruisci_gruppi_linee() {
    azzera_gruppi_linee();
    for (int i = 1; i < max_linee; ++i) {
        if (!engine::linea_presente(i) || linea_visitata[at(i)] != 0) continue;
        linea_visitata[at(i)] = 1;
        gruppi_linee[at(i)][1] = i;
        espandi_gruppo_linee(i, i, 0, 0);
    }
}

void espandi_gruppo_linee(int g, int n, int x, int y) {
    if (!engine::slot(g, max_linee) || !engine::slot(n, max_linee)) return;
    // Marked here so that the root loop later skips every line the flood reaches.
    linea_visitata[at(n)] = 1;
    elenca_giunzioni_linea(n);
    for (int k = 1; k < max_giunzioni_su_linea; ++k) {
        const int gz = giunzioni_su_linea[at(n)].get_voce(k);
        // The junction list ends at its first 0 entry.
        if (gz == 0) return;
        if (!engine::giunzione_presente(gz)) continue;
        const int jx = giunzioni[at(gz)].get_x(), jy = giunzioni[at(gz)].get_y();
        // The junction the flood came through is skipped so the walk does not go back; the root
        // call passes (0, 0).
        if (jx == x && jy == y) continue;
        for (int j = 1; j < max_linee; ++j) {
            if (j == n || !engine::linea_presente(j)) continue;
            const bool tocca = (leggi_x_primo_vertice(j) == jx && leggi_y_primo_vertice(j) == jy) ||
                               (leggi_x_ultimo_vertice(j) == jx && leggi_y_ultimo_vertice(j) == jy) ||
                               punto_su_linea(j, jx, jy);
            // The root and lines already in the group are skipped, which is what ends the
            // recursion.
            if (!tocca || j == g || nel_gruppo(g, j)) continue;
            aggiungi_al_gruppo(g, j);
            espandi_gruppo_linee(g, j, jx, jy);
        }
    }
}
