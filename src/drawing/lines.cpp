#include "drawing/lines.h"

#include <algorithm>

#include "sheet/globals.h"
#include "document/clear.h"
#include "drawing/grid_cut.h"
#include "drawing/sheet_canvas.h"
#include "drawing/sheet_geometry.h"
#include "drawing/tag.h"
#include "sheet/picking_state.h"
#include "model/store.h"
#include "platform/canvas.h"

namespace {
// A vertex count read from a record, kept within the vertex list.
int vertici(const tracciato& t) {
    return std::clamp(t.get_numero_vertici(), 0, max_vertici);
}

// Whether the first n vertices of the path (the pen's width around them included) lie all left of
// the picture, all above it, all right or all below: the line then draws nothing on it. Each side
// is a walk of its own, which ends at the first vertex not beyond it.
bool path_outside(const GridCut& cut, const tracciato& t, int n) {
    if (!cut.on) return false;
    const auto all = [n](auto beyond) {
        for (int v = 1; v <= n; ++v)
            if (!beyond(v)) return false;
        return true;
    };
    return all([&](int v) { return t.get_x(v) <= cut.left; }) ||
           all([&](int v) { return t.get_y(v) <= cut.top; }) ||
           all([&](int v) { return t.get_x(v) >= cut.right; }) ||
           all([&](int v) { return t.get_y(v) >= cut.bottom; });
}
} // namespace

void disegna_linee() {
    Canvas& c = sheet_canvas();
    const GridCut cut(c, passo_griglia, scostamento_x, scostamento_y, std::max(c.pen.width, 1));
    for (int i = 1; i < max_linee; ++i) {
        const linea& l = linee[static_cast<size_t>(i)];
        if (l.get_presente() != 1 || i == linea_in_costruzione) continue;
        const std::string& tratto = l.get_tratto();
        c.pen.style = tag_is(tratto, "solid") || tratto.empty() ? PenStyle::solid : PenStyle::dash;
        if (simulazione_in_corso == 1)
            c.pen.colour = l.get_attiva() == 1 ? colore_carica : colore_scarica;
        else
            c.pen.colour = l.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
        const tracciato& t = tracciati[static_cast<size_t>(i)];
        const int n = vertici(t);
        // A line wholly outside the picture only moves the pen to its end.
        if (path_outside(cut, t, n)) {
            const int last = std::max(n, 1);
            c.move_to(pixel_x(t.get_x(last)), pixel_y(t.get_y(last)));
            continue;
        }
        QPoint punti[max_vertici];
        for (int v = 1; v <= n; ++v)
            punti[v - 1] = QPoint(t.get_x(v) * passo_griglia - scostamento_x,
                                  t.get_y(v) * passo_griglia - scostamento_y);
        c.move_to(t.get_x(1) * passo_griglia - scostamento_x, t.get_y(1) * passo_griglia - scostamento_y);
        c.lines_to(punti, static_cast<size_t>(n));
    }
}

void disegna_linea_in_costruzione() {
    Canvas& c = sheet_canvas();
    c.pen.style = PenStyle::solid; // the colour stays that of the last line drawn
    const int k = linea_in_costruzione;
    if (k < 1 || k >= max_linee) return;
    const tracciato& t = tracciati[static_cast<size_t>(k)];
    const int n = vertici(t);
    if (n < 2) return;
    const int p = passo_griglia;
    auto to_pixels = [&](int v, int scarto) {
        if (trascinamento_linea == 1) v = (v - scarto) / p;
        return v * p;
    };
    int x = to_pixels(t.get_x(1), scarto_trascinamento_x);
    int y = to_pixels(t.get_y(1), scarto_trascinamento_y);
    if (modo_snap == 1) {
        // The start point sits on the seven-step lattice of the snap.
        x = x / (7 * p) * 7 * p;
        y = y / (7 * p) * 7 * p;
    }
    c.move_to(x - scostamento_x, y - scostamento_y);
    for (int v = 2; v <= n; ++v)
        c.line_to(to_pixels(t.get_x(v), scarto_trascinamento_x) - scostamento_x,
                  to_pixels(t.get_y(v), scarto_trascinamento_y) - scostamento_y);
}

void disegna_motore(int i) {
    if (i < 1 || i >= capacita_motori) return;
    const motore& m = motori[static_cast<size_t>(i)];
    if (m.get_presente() != 1) return;
    Canvas& c = sheet_canvas();
    c.pen.colour = m.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
    const int x0 = m.get_larghezza() * passo_griglia - scostamento_x;
    const int y0 = m.get_altezza() * passo_griglia - scostamento_y;
    const int w = 2 * modulo_griglia, h = 6 * passo_griglia;
    c.move_to(x0, y0);
    c.line_to(x0 + w, y0);
    c.line_to(x0 + w, y0 + h);
    c.line_to(x0, y0 + h);
    c.line_to(x0, y0);
}

void elimina_linee_difettose() {
    // A line with a diagonal segment or one of zero length goes. Deleting a line touches no other
    // line, so one walk deletes the same lines as a walk for each kind of fault.
    for (int i = 1; i < max_linee; ++i) {
        if (linee[static_cast<size_t>(i)].get_presente() != 1) continue;
        const tracciato& t = tracciati[static_cast<size_t>(i)];
        if (t.segmento_difettoso(vertici(t))) cancella_linea(i);
    }
}
