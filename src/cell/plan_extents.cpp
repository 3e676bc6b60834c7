#include "cell/plan_extents.h"

#include "cell/projection.h"
#include "sheet/globals.h"

namespace {

bool minimo(Estremo e) {
    return e == Estremo::x_min || e == Estremo::y_min;
}

bool lungo_x(Estremo e) {
    return e == Estremo::x_min || e == Estremo::x_max;
}

double estremo(punto angolo, Estremo e, int scarto_y) {
    const punto q = punto_sullo_schermo(angolo);
    return lungo_x(e) ? q.get_x() - scarto_pianta_x : q.get_y() - scarto_y;
}

} // namespace

double calcola_estremo_ingombro(const cilindro3D& corpo, Estremo e) {
    return estremo(corpo.get_vertice(minimo(e) ? 10 : 12), e, scarto_estremi_corpo_y);
}

double calcola_estremo_rettangolo(int x1, int y1, int x2, int y2, Estremo e) {
    // The rectangle is laid as the factor-1 boxes are, a module past the part: the part's own
    // corner is projected, as a body's is, so the extent stays on the drawing at every factor.
    const int m = 7 * passo_griglia;
    const punto angolo = minimo(e) ? punto(x1, y1 - m, 0) : punto(x2, y2 - m, 0);
    return estremo(angolo, e, scarto_estremi_corpo_y);
}
