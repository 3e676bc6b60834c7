#include "editor/source_placement.h"

#include "editor/sheet_snap.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/picking_state.h"
#include "sheet/placement.h"

namespace {

int griglia(int v) {
    return v / passo_griglia * passo_griglia;
}

// Unsnapped lettered and numbered poles sit off the frame's point by amounts that follow the
// zoom level, so that their text lands beside the line's end.
struct Correzione {
    int dx, dy;
};
Correzione correzione_polo(const std::string& forma, bool sotto) {
    static constexpr int num_sotto[7] = {0, 10, 8, 7, 6, 5, 4};
    static constexpr int num_lato[7] = {0, 10, 9, 7, 6, 5, 4};
    const int z = livello_zoom >= 1 && livello_zoom <= 6 ? livello_zoom : 3;
    if (forma == "let") return sotto ? Correzione{0, z == 1 ? 3 : 4} : Correzione{2, 1};
    return sotto ? Correzione{0, num_sotto[z]} : Correzione{num_lato[z], 0};
}

} // namespace

std::optional<Atterraggio> atterraggio_sorgente(int l, int t, int w, int h) {
    const int i = indice_nuova_sorgente;
    if (i < 1 || i >= max_sorgenti || passo_griglia <= 0) return std::nullopt;
    const sorgente& s = sorgenti[static_cast<size_t>(i)];
    if (s.get_forma() != "let" && s.get_forma() != "num") {
        // An air source's point is the pointer's, taken to the grid point that a pneumatic line's
        // end laid with the same click takes, so that the two meet. Air sources never snap.
        return Atterraggio{aggancia_al_passo(l + w / 2 + scostamento_x) / passo_griglia,
                           aggancia_al_passo(t + scostamento_y) / passo_griglia};
    }
    // An electric pole: its text decides where the frame puts it.
    const std::string& forma = s.get_forma();
    const bool sotto = s.get_orientamento() == "sotto";
    const bool snap = modo_snap == 1;
    int px = griglia(l + w / 2), py = griglia(t);
    if (!snap) {
        if (!(sotto || forma == "let")) {
            px = griglia(l);
            py = griglia(t + h / 2);
        }
    } else if (sotto) {
        py = griglia(t + h);
    } else {
        px = griglia(l + w);
        py = griglia(t + h / 2);
    }
    px += scostamento_x;
    py += scostamento_y;
    if (snap && s.get_snap() == 1) {
        px = aggancia_alla_griglia(px);
        py = aggancia_alla_griglia(py);
    }
    Atterraggio a{px / passo_griglia, py / passo_griglia};
    if (!snap) {
        const Correzione c = correzione_polo(forma, sotto);
        a.x += c.dx;
        a.y += c.dy;
    }
    return a;
}

void posa_sorgente_in_attesa(int l, int t, int w, int h) {
    if (nuova_sorgente_in_attesa != 1) return;
    nuova_sorgente_in_attesa = 0;
    trascinamento_sorgente = 0;
    piazzamento_in_attesa = 0;
    riquadro_selezione_visibile = 0;
    const std::optional<Atterraggio> a = atterraggio_sorgente(l, t, w, h);
    if (!a) return;
    sorgente& s = sorgenti[static_cast<size_t>(indice_nuova_sorgente)];
    s.set_x(a->x);
    s.set_y(a->y);
}
