#pragma once
// Page layouts of the two report prints: every text of every page with its top-left position in
// printer pixels. The printing itself only draws these.
#include <string>
#include <vector>

#include "reports/plc_report_rows.h"

struct TestoPagina {
    int x = 0;
    int y = 0;
    std::string testo;
    bool operator==(const TestoPagina&) const = default;
};
using PaginaStampa = std::vector<TestoPagina>;

// The bill of materials print. Sizes 8 and 10 are the ones with column positions.
struct StampaRiporto {
    int dimensione = 8;         // points
    int margine_sinistro = 1;   // per cent, 0 to 50
    int margine_superiore = 10; // per cent of the page's lines, 0 to 50
    std::string intestazione;   // already trimmed; "" for none
};
// Line height of the bill print on a page H pixels high.
int passo_riga_riporto(int punti, int altezza);
// Left edge of the bill print for a margin of m per cent on a page W pixels wide.
int bordo_sinistro_riporto(int margine, int larghezza);
// `griglia`: the heading row and the filled rows, as the window shows them; `totale`: the final
// cost as shown. Every filled row is printed, and a page ends when the next line would reach
// its bottom.
std::vector<PaginaStampa> pagine_riporto(int larghezza, int altezza, const StampaRiporto& s,
                                         const std::vector<std::vector<std::string>>& griglia,
                                         const std::string& totale);

// The PLC report print: heading ("" for none, else printed as given), column headings, every row
// in four columns, a page number at the foot of each page. `passo`: the line step in pixels.
int passo_riga_report_plc(int punti_per_pollice_verticali);
std::vector<PaginaStampa> pagine_report_plc(int larghezza, int altezza, int passo, bool con_intestazione,
                                            const std::string& intestazione, const RigaReport& titoli,
                                            const std::vector<RigaReport>& righe);
// The column headings printed above the report rows (the Italian related-component heading of the
// printout differs from the grid's).
RigaReport titoli_stampa_report_plc(bool ladder);
