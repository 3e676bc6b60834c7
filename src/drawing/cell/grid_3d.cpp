#include "drawing/cell/grid_3d.h"

#include <cmath>

#include "cell/cell_numbers.h"
#include "cell/projection.h"
#include "drawing/drawing_state.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/window_size.h"
#include "sheet/globals.h"

std::array<int, posizioni_griglia> posizioni_y_griglia{};
std::array<int, posizioni_griglia> posizioni_x_griglia{};

namespace {

void linea(Canvas& c, int x1, int y1, int x2, int y2) {
    c.move_to(x1, y1);
    c.line_to(x2, y2);
}

// The first line of the axis views by zoom factor (the spacing does not depend on it).
struct InizioAssiale {
    double fattore;
    int y, x;
};
constexpr InizioAssiale inizi_assiali[] = {
    {1, 0, 0}, {0.5, -2, 13}, {0.33, -4, 4}, {1.5, 2, 14}, {2, -52, 29}};

// The oblique view's grid is set by hand for these factors only; at any other factor it has
// none (its floor lines would have no start to keep them where the cell is).
struct ObliquaScala {
    double fattore;
    int primo_y, primo_x;
};
constexpr ObliquaScala scale_oblique[] = {{1, 0, 0}, {0.5, 6, 1}, {0.33, -1, 1}, {1.5, 35, -30}, {2, 49, 53}};

// The next line of the oblique view at this factor; the step of 1.5 is added as a fraction and
// the sum truncated.
int avanza_obliqua(int v, double f, int p) {
    if (f == 1) return v + 7 * p;
    if (f == 0.5) return v + 7 * p / 2;
    if (f == 0.33) return v + 7 * p / 3;
    if (f == 1.5) return intero_troncato(v + 7 * p * 1.5);
    return v + 14 * p;
}

// A step of the axis views, at least one pixel however small the zoomed spacing.
int avanza_assiale(int v, float passo) {
    const int dopo = intero_troncato(v + passo);
    return dopo > v ? dopo : v + 1;
}

float spaziatura(bool verticale, int p) {
    if (fattore_zoom_3d == 1) return static_cast<float>(7 * p);
    if (verticale) {
        const double a = applica_zoom_3d(punto(14 * p - scostamento_x, 0, 0)).get_x();
        const double b = applica_zoom_3d(punto(7 * p - scostamento_x, 0, 0)).get_x();
        return static_cast<float>(a - b);
    }
    const double a = applica_zoom_3d(punto(0, 14 * p - scostamento_y, 0)).get_y();
    const double b = applica_zoom_3d(punto(0, 7 * p - scostamento_y, 0)).get_y();
    return static_cast<float>(a - b);
}

void griglia_assiale(Canvas& c, int p, int w, int h) {
    int primo_y = 0, primo_x = 0;
    for (const InizioAssiale& i : inizi_assiali)
        if (fattore_zoom_3d == i.fattore) primo_y = i.y, primo_x = i.x;
    const float dy = spaziatura(false, p);
    size_t k = 0;
    for (int y = primo_y; y <= h; y = avanza_assiale(y, dy)) {
        linea(c, 0, y, w, y);
        if (k < posizioni_y_griglia.size()) posizioni_y_griglia[k++] = y;
    }
    const float dx = spaziatura(true, p);
    k = 0;
    for (int x = primo_x; x <= w; x = avanza_assiale(x, dx)) {
        linea(c, x, 0, x, h);
        if (k < posizioni_x_griglia.size()) posizioni_x_griglia[k++] = x;
    }
}

void griglia_obliqua(Canvas& c, int p, int w, int h) {
    const ObliquaScala* s = nullptr;
    for (const ObliquaScala& o : scale_oblique)
        if (fattore_zoom_3d == o.fattore) s = &o;
    if (s == nullptr) return;
    const double f = s->fattore;
    const int primo_y = f == 1 ? 7 * p + 21 : s->primo_y;
    const int primo_x = f == 1 ? 7 * p + 20 : s->primo_x;
    for (int Y = primo_y; Y <= 2 * h; Y = avanza_obliqua(Y, f, p)) {
        const int y = intero_troncato(proietta_punto_3d(0, 0, punto(0, Y, 0)).get_y());
        linea(c, 0, y, w, y);
    }
    // The receding lines of the floor run down to twice the main window's height.
    const int fondo = 2 * main_window_size().height();
    for (int X = primo_x; X <= 2 * w; X = avanza_obliqua(X, f, p)) {
        const punto q = proietta_punto_3d(0, 0, punto(X, fondo, 0));
        linea(c, X, 0, intero_troncato(q.get_x()), intero_troncato(q.get_y()));
    }
}

} // namespace

void disegna_griglia_3d(const QColor&, const QColor&, const std::string&) {
    posizioni_y_griglia.fill(0);
    posizioni_x_griglia.fill(0);
    Canvas& c = sheet_canvas();
    c.pen.colour = colore_contrasto_3d;
    const int p = passo_griglia;
    if (p <= 0) return;
    const int w = picture_width(), h = picture_height();
    if (direzione_vista == "3d")
        griglia_obliqua(c, p, w, h);
    else
        griglia_assiale(c, p, w, h);
}
