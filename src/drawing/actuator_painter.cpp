/*
 * Draws the electric sensor mark and measures name-based widths of cilindri entries on the main
 * window's canvas.
 */
#include "drawing/actuator_painter.h"

#include "sheet/globals.h"
#include "drawing/drawing_state.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"

void disegna_attuatore(int) {}

void disegna_segno_sensore(const std::string&, const std::string&, int x, int y, const std::string&,
                           int cilindro) {
    if (cilindro != 0) return;
    // The electric sensor mark: a rhombus two grid steps wide, its left corner at the point.
    const int g = passo_griglia;
    Canvas& c = sheet_canvas();
    c.move_to(x, y);
    c.line_to(x + g, y - g);
    c.line_to(x + 2 * g, y);
    c.line_to(x + g, y + g);
    c.line_to(x, y);
}

int mezza_larghezza_nome(int indice) {
    if (indice < 1 || indice >= max_cilindri) return 0;
    int meta = window_canvas().text_width(cilindri[static_cast<size_t>(indice)].get_nome()) / 2;
    if (livello_zoom == 2) meta = static_cast<int>(meta * 0.85);
    if (livello_zoom == 1) meta = static_cast<int>(meta * 0.7);
    // Example with step 10: a 100-pixel name at zoom 1 halves to 50 and scales to 35, which passes
    // 30 and is kept. A 60-pixel name gives 21 and so 0.
    return meta - 3 * passo_griglia > 0 ? meta : 0;
}

int larghezza_simbolo_elettrico(int indice) {
    if (indice < 1 || indice >= max_cilindri) return 0;
    const cilindro& c = cilindri[static_cast<size_t>(indice)];
    const int p = passo_griglia;
    if (c.get_orientamento() == "sotto" && c.get_tipo() == "quadro") {
        const int w = window_canvas().text_width(c.get_nome());
        // A name narrower than one step still gets three steps; a wider one gets half its width
        // plus 2.5 steps, truncated.
        return w < p ? 3 * p : static_cast<int>(w / 2 + 2.5 * p);
    }
    const int m = mezza_larghezza_nome(indice);
    // Without a wide name the width is three steps; a wide one adds 3 pixels to its half width.
    return m == 0 ? 3 * p : m + 3;
}
