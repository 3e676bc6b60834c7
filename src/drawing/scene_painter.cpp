/*
 * Paints the flat panel of push-buttons, PLC buttons and lamps over the 3D scene, and the sheet
 * grid shared with the 2D view: crosses or lines every seven grid steps, starting one such step
 * from the scrolled origin, in a pen colour chosen from the background.
 */
#include "drawing/scene_painter.h"
#include "drawing/element_painters.h"

#include "sheet/globals.h"
#include "drawing/drawing_state.h"
#include "drawing/sheet_canvas.h"
#include "drawing/standard_colours.h"
#include "platform/canvas.h"

u8 griglia_3d_visibile = 0;

void disegna_scena_3d() {
    // The panel of push-buttons, lamps and indicators lies flat over the scene.
    disegna_pulsanti_cablati();
    disegna_pulsanti_plc();
    disegna_lampade();
}

void disegna_reticolo_3d(const QColor&, const QColor&, const std::string&) {}

void disegna_reticolo(const QColor& penna, const QColor& sfondo, const std::string& stile) {
    using namespace colori;
    Canvas& c = sheet_canvas();
    QColor colore = penna;
    // Dots default to green and lines keep the given pen unless the background is one listed; any
    // other style draws nothing and leaves the pen as it was.
    if (stile == "PUNTI") {
        colore = clGreen;
        if (sfondo == clBlue) colore = clSilver;
        if (sfondo == clSkyBlue) colore = clGray;
    } else if (stile == "LINEE") {
        if (sfondo == clBtnFace)
            colore = clWhite;
        else if (sfondo == clSilver || sfondo == clWhite)
            colore = clBtnFace;
        else if (sfondo == clBlack || sfondo == clBlue || sfondo == clNavy || sfondo == clSkyBlue)
            colore = clGray;
    } else {
        return;
    }
    // In the 3D view the contrast colour replaces every choice above.
    if (vista_3d == 1) colore = colore_contrasto_3d;
    c.pen.colour = colore;

    const int passo = 7 * passo_griglia;
    const int w = picture_width();
    const int h = picture_height();
    if (passo <= 0) return;
    if (stile == "PUNTI") {
        // Example: step 28 (grid step 4) and offset 30 give a first column at -2, which is
        // skipped, then 26; each cross reaches one pixel each side of its point.
        for (int x = passo - scostamento_x; x <= w; x += passo) {
            if (x < 0) continue;
            for (int y = passo - scostamento_y; y <= h; y += passo) {
                if (y < 0) continue;
                c.move_to(x - 1, y);
                c.line_to(x + 1, y);
                c.move_to(x, y - 1);
                c.line_to(x, y + 1);
            }
        }
        return;
    }
    for (int y = passo - scostamento_y; y <= h; y += passo) {
        c.move_to(0, y);
        c.line_to(w, y);
    }
    for (int x = passo - scostamento_x; x <= w; x += passo) {
        c.move_to(x, 0);
        c.line_to(x, h);
    }
}
