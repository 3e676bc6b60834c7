/*
 * Draws a cross over two grid steps at every marked point. Grid units become pixels through
 * passo_griglia and the sheet's scroll offsets.
 */
#include "simulation/marked_points.h"

#include "app/globals.h"
#include "drawing/sheet_canvas.h"
#include "platform/canvas.h"

std::array<int, max_punti_marcati> punti_marcati_x{};
std::array<int, max_punti_marcati> punti_marcati_y{};

void disegna_punti_marcati() {
    Canvas& c = sheet_canvas();
    const int s = passo_griglia;
    for (int i = 0; i < max_punti_marcati; ++i) {
        const int x = punti_marcati_x[static_cast<size_t>(i)];
        const int y = punti_marcati_y[static_cast<size_t>(i)];
        if (x == 0 && y == 0) continue;
        // Example: x = y = 5, a step of 10 and no scroll. One stroke runs from (40, 40) to (60,
        // 60), and the other from (60, 40) to (40, 60).
        c.move_to((x - 1) * s - scostamento_x, (y - 1) * s - scostamento_y);
        c.line_to((x + 1) * s - scostamento_x, (y + 1) * s - scostamento_y);
        c.move_to((x + 1) * s - scostamento_x, (y - 1) * s - scostamento_y);
        c.line_to((x - 1) * s - scostamento_x, (y + 1) * s - scostamento_y);
    }
}
