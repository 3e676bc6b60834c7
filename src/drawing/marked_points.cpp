/*
 * Draws an X reaching one grid step either side of each used marked point, turning grid
 * coordinates into pixels less the sheet's scroll offsets, with whatever pen the canvas holds.
 */
#include "drawing/marked_points.h"

#include "sheet/globals.h"
#include "drawing/sheet_canvas.h"
#include "platform/canvas.h"

void disegna_punti_marcati() {
    Canvas& c = sheet_canvas();
    const int s = passo_griglia;
    for (int i = 0; i < max_punti_marcati; ++i) {
        // Only slots flagged as used are drawn.
        if (!punti_marcati_usati[static_cast<size_t>(i)]) continue;
        const int x = punti_marcati_x[static_cast<size_t>(i)];
        const int y = punti_marcati_y[static_cast<size_t>(i)];
        c.move_to((x - 1) * s - scostamento_x, (y - 1) * s - scostamento_y);
        c.line_to((x + 1) * s - scostamento_x, (y + 1) * s - scostamento_y);
        c.move_to((x + 1) * s - scostamento_x, (y - 1) * s - scostamento_y);
        c.line_to((x - 1) * s - scostamento_x, (y + 1) * s - scostamento_y);
    }
}
