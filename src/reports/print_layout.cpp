/*
 * Turns report content into pages of placed text items for printing: pagine_riporto lays out a
 * cost grid with a total, pagine_report_plc the four-column PLC report. Both count lines, and an
 * item's pixel y is its line number times the line step. A page ends with a page-number footer on
 * its bottom line. A new page starts when the line count reaches the page's capacity.
 */
#include "reports/print_layout.h"

#include <cmath>
#include <cstdlib>

#include "model/store.h"

namespace {
bool italiano() { return lingua_corrente == "Italiano"; }
bool inglese() { return lingua_corrente == "Inglese"; }
} // namespace


// An 8-point report fits 64 lines in the height and any other size 50: 6400 pixels give a step of
// 100 or 128.
int passo_riga_riporto(int punti, int altezza) { return punti == 8 ? altezza / 64 : altezza / 50; }

// Margins 1 and 2 are 2 and 4 sixtieths of the width, and 3 and up are m fiftieths: on 6000
// pixels, m = 1 gives 200 and m = 5 gives 600.
int bordo_sinistro_riporto(int m, int w) {
    if (m == 0) return 0;
    if (m == 1) return w * 2 / 60;
    if (m == 2) return w * 4 / 60;
    return w * m / 50;
}

std::vector<PaginaStampa> pagine_riporto(int w, int hp, const StampaRiporto& s,
                                         const std::vector<std::vector<std::string>>& griglia,
                                         const std::string& totale) {
    // Starts of columns 1 to 5 in sixtieths of the width past the margin; column 0 starts at the
    // margin and columns past 5 are not printed.
    static constexpr int colonne_8[] = {23, 28, 34, 39, 46};
    static constexpr int colonne_10[] = {29, 34, 42, 49, 55};
    const int* colonne = s.dimensione == 8 ? colonne_8 : colonne_10;
    const int h = std::max(1, passo_riga_riporto(s.dimensione, hp));
    const int x0 = bordo_sinistro_riporto(s.margine_sinistro, w);
    // Four lines are kept back for the footer, and a page holds at least 5 lines.
    const int righe_pagina = std::max(5, hp / h - 4);
    std::vector<PaginaStampa> pagine(1);
    int pagina = 1;
    auto piede = [&] {
        pagine.back().push_back({x0, hp - h, (italiano() ? "Pagina " : "Page ") + std::to_string(pagina)});
    };
    // The top margin is a share of the page's lines, whatever the printer's resolution.
    int y = s.margine_superiore * righe_pagina / 100;
    auto nuova_pagina_se_serve = [&] {
        if (y < righe_pagina) return;
        piede();
        ++pagina;
        y = 4;
        pagine.emplace_back();
    };
    if (!s.intestazione.empty()) {
        pagine.back().push_back({x0, y * h, " " + s.intestazione});
        y += 2;
        nuova_pagina_se_serve();
    }
    for (size_t j = 0; j < griglia.size(); ++j) {
        const auto& riga = griglia[j];
        for (size_t c = 0; c < riga.size() && c < 6; ++c) {
            if (riga[c].empty()) continue;
            // On 6000 pixels in 10 points, column 2 starts 6000 * 34 / 60 = 3400 pixels past the
            // margin.
            const int x = c == 0 ? x0 : x0 + w * colonne[c - 1] / 60;
            pagine.back().push_back({x, y * h, riga[c]});
        }
        // The first grid row is followed by a blank line.
        y += j == 0 ? 2 : 1;
        nuova_pagina_se_serve();
    }
    // The rows leave y below the page's last line, so the total still fits on the page.
    y += 1;
    const char* titolo = inglese() ? " Total Expenditure   " : italiano() ? " Costo totale   " : "";
    pagine.back().push_back({x0, y * h, titolo + totale});
    piede();
    return pagine;
}

int passo_riga_report_plc(int dpi) {
    // A 10-point line in pixels, then 1.5 of it as the step: at 600 dpi, 10 * 600 / 72 = 83.3
    // rounds to 83, and 83 * 1.5 gives 124.
    const int pixel = std::abs(static_cast<int>(std::lround(10.0 * dpi / 72.0)));
    return static_cast<int>(pixel * 1.5);
}

RigaReport titoli_stampa_report_plc(bool ladder) {
    if (ladder)
        return italiano() ? RigaReport {"Indirizzo", "Tipo", "Descrizione", "Componente Correlato"}
                          : RigaReport {"Address", "Type", "Description", "Related Component"};
    return italiano() ? RigaReport {"Nome", "Indirizzo", "Tipo", "Componente Correlato"}
                      : RigaReport {"Name", "Address", "Type", "Related Component"};
}

std::vector<PaginaStampa> pagine_report_plc(int w, int hp, int h, bool con_intestazione,
                                            const std::string& intestazione, const RigaReport& titoli,
                                            const std::vector<RigaReport>& righe) {
    h = std::max(1, h);
    const int righe_pagina = std::max(9, hp / h - 4);
    // Four equal columns, each starting at a quarter of the width.
    const int colonne[] = {0, w / 4, 2 * w / 4, 3 * w / 4};
    std::vector<PaginaStampa> pagine(1);
    int pagina = 1;
    auto piede = [&] {
        pagine.back().push_back({0, hp - h, (italiano() ? "pagina" : "page") + std::to_string(pagina)});
    };
    auto scrivi_riga = [&](const RigaReport& r, int n) {
        for (size_t c = 0; c < 4; ++c)
            if (!r[c].empty()) pagine.back().push_back({colonne[c], n * h, r[c]});
    };
    if (con_intestazione) pagine.back().push_back({0, 2 * h, intestazione});
    scrivi_riga(titoli, 6);
    int n = 8;
    for (const RigaReport& r : righe) {
        scrivi_riga(r, n);
        if (++n >= righe_pagina) {
            piede();
            ++pagina;
            n = 4;
            pagine.emplace_back();
        }
    }
    // The last page gets its footer here; full pages got theirs when the next page started.
    piede();
    return pagine;
}
