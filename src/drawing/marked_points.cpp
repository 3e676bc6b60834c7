#include "drawing/marked_points.h"

#include "sheet/globals.h"
#include "drawing/sheet_canvas.h"
#include "platform/canvas.h"

void disegna_punti_marcati() {
    Canvas& c = sheet_canvas();
    const int s = passo_griglia;
    for (size_t i = 0; i < max_punti_marcati; ++i) {
        if (!punti_marcati_usati[i]) continue;
        const int x = punti_marcati_x[i];
        const int y = punti_marcati_y[i];
        c.move_to((x - 1) * s - scostamento_x, (y - 1) * s - scostamento_y);
        c.line_to((x + 1) * s - scostamento_x, (y + 1) * s - scostamento_y);
        c.move_to((x + 1) * s - scostamento_x, (y - 1) * s - scostamento_y);
        c.line_to((x - 1) * s - scostamento_x, (y + 1) * s - scostamento_y);
    }
}
