/*
 * Draws the push-button, roller and hand lever operators at the first-actuator end of a
 * two-position valve body on the sheet canvas. The button builds its three strokes through Pose,
 * which turns an "out" distance and an "along" distance into a pixel for each of the four real
 * orientations. The roller and lever take ready-made figures from figura_rotella and figura_leva
 * and draw their lines and ellipses relative to (x, y). Nothing is drawn for the altro
 * orientation, or when no figure comes back.
 */
#include "drawing/valve_operators.h"

#include "sheet/globals.h"
#include "drawing/operator_figures.h"
#include "drawing/sheet_canvas.h"
#include "drawing/sheet_geometry.h"
#include "platform/canvas.h"

namespace {

// Placement of an operator at the first-actuator end: "out" away from the body, "along" from
// the body's top (horizontal) or left (vertical) edge. Fractional values truncate.
struct Pose {
    Orientamento ori;
    int x, y;
    QPoint punto(double out, double along) const {
        const int m2 = 2 * modulo_griglia;
        switch (ori) {
        case Orientamento::ori_nor:
            return {truncate_toward_zero(x - out), truncate_toward_zero(y + along)};
        case Orientamento::ori_cap:
            return {truncate_toward_zero(x + m2 + out), truncate_toward_zero(y + along)};
        case Orientamento::ver_des:
            return {truncate_toward_zero(x + along), truncate_toward_zero(y - out)};
        case Orientamento::ver_sin:
            return {truncate_toward_zero(x + along), truncate_toward_zero(y + m2 + out)};
        case Orientamento::altro:
            break;
        }
        // altro yields a default point. disegna_comando_bottone returns before drawing any stroke
        // in that case.
        return {};
    }
    // Both ends go to the canvas as one two-point segment list.
    void linea(double o1, double a1, double o2, double a2) const {
        const QPoint punti[2] = {punto(o1, a1), punto(o2, a2)};
        sheet_canvas().segments(punti, 2);
    }
};

} // namespace

void disegna_comando_bottone(int x, int y, int azionato, Orientamento orientamento) {
    const Pose p{orientamento, x, y};
    if (p.ori == Orientamento::altro) return;
    const int g = passo_griglia;
    // The bar's distance from the body edge: two zoom units at rest and one when operated, so
    // pressing moves it nearer the body.
    const int v = azionato == 1 ? misura_zoom_1 : 2 * misura_zoom_1;
    // At levels 3, 4 and 6 the bar reaches one pixel further across to close the figure.
    const int extra = (livello_zoom == 3 || livello_zoom == 4 || livello_zoom == 6) ? 1 : 0;
    // Two stems cross the edge and a bar joins them at distance v. With g = 4 the stems lie at 6
    // and 10 across, and the bar runs from 4 to 12, or to 13 at the levels with extra.
    p.linea(0, 3 * g / 2, v, 3 * g / 2);
    p.linea(0, 5 * g / 2, v, 5 * g / 2);
    p.linea(v, g, v, 3 * g + extra);
}

void disegna_comando_rotella(int x, int y, int azionato, Orientamento o) {
    const FiguraComando* f = figura_rotella(azionato, o);
    if (!f) return;
    Canvas& c = sheet_canvas();
    linea_figura(c, x, y, f->p[0], f->p[1]);
    linea_figura(c, x, y, f->p[2], f->p[3]);
    ellisse_figura(c, x, y, f->p[4], f->p[5]);
    // Too small for an ellipse, the axle at rest in ver_sin at level 1 is one pixel.
    if (azionato == 0 && o == Orientamento::ver_sin && livello_zoom == 1)
        linea_figura(c, x, y, f->p[6], f->p[7]);
    else
        ellisse_figura(c, x, y, f->p[6], f->p[7]);
}

void disegna_comando_leva(int x, int y, int azionato, Orientamento orientamento) {
    const FiguraComando* f = figura_leva(azionato, orientamento);
    if (!f) return;
    Canvas& c = sheet_canvas();
    linea_figura(c, x, y, f->p[0], f->p[1]);
    linea_figura(c, x, y, f->p[2], f->p[3]);
    linea_figura(c, x, y, f->p[4], f->p[5]);
    ellisse_figura(c, x, y, f->p[6], f->p[7]);
}
