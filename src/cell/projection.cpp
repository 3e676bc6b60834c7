/*
 * Holds the 3D view state (the projection origin and the observer) and maps model points to the
 * screen. proietta_punto_3d picks an axis projection or the oblique one from direzione_vista;
 * punto_sullo_schermo then scales about the window centre when fattore_zoom_3d is not 1. guarda_da
 * sets the observer and direzione_vista together from one table, so they stay in step, and an
 * unknown tag changes neither. togli_zoom_3d takes the scaling back, and distanza_osservatore
 * measures a point against the current observer.
 */
#include "cell/projection.h"

#include <cmath>

#include "model/store.h"
#include "platform/window_size.h"

double origine_vista_3d_x = origine_vista_3d_x_iniziale;
double origine_vista_3d_y = origine_vista_3d_y_iniziale;
// These start equal to the "3d" entry of the table below.
double osservatore_x = 100000;
double osservatore_y = 100000;
double osservatore_z = 100000;

std::optional<punto> osservatore_della_direzione(const std::string& direzione) {
    struct Osservatore {
        const char* direzione;
        double x, y, z;
    };
    static const Osservatore tabella[] = {
        {"3d", 100000, 100000, 100000}, {"z_men", 0, 0, 100000},  {"z_piu", 0, 0, -100000},
        {"y_men", 0, 100000, 0},        {"y_piu", 0, -100000, 0}, {"x_men", 100000, 0, 0},
        {"x_piu", -100000, 0, 0},
    };
    // The first entry whose tag matches wins; each tag appears once.
    for (const Osservatore& o : tabella)
        if (direzione == o.direzione) return punto(o.x, o.y, o.z);
    return std::nullopt;
}

bool guarda_da(const std::string& direzione) {
    const std::optional<punto> o = osservatore_della_direzione(direzione);
    if (!o) return false;
    osservatore_x = o->get_x();
    osservatore_y = o->get_y();
    osservatore_z = o->get_z();
    direzione_vista = direzione;
    return true;
}

namespace {

// The view directions by their tags: the five letters of an axis view ("z_men"), or else the
// oblique view. Told by the letters, not by comparing the tag with each of the seven in turn: every
// corner of every body is projected on every redraw.
enum class Proiezione { z_men, z_piu, y_men, y_piu, x_piu, x_men, obliqua };

Proiezione proiezione_di(const std::string& d) {
    // Anything not of the form letter, underscore, three letters is oblique, including "3d".
    if (d.size() != 5 || d[1] != '_') return Proiezione::obliqua;
    const bool men = d.compare(2, 3, "men") == 0;
    if (!men && d.compare(2, 3, "piu") != 0) return Proiezione::obliqua;
    switch (d[0]) {
    case 'z':
        return men ? Proiezione::z_men : Proiezione::z_piu;
    case 'y':
        return men ? Proiezione::y_men : Proiezione::y_piu;
    case 'x':
        return men ? Proiezione::x_men : Proiezione::x_piu;
    default:
        return Proiezione::obliqua;
    }
}

} // namespace

punto proietta_punto_3d(double ox, double oy, punto p) {
    const double X = p.get_x(), Y = p.get_y(), Z = p.get_z();
    switch (proiezione_di(direzione_vista)) {
    case Proiezione::z_men:
        // Only z_men keeps screen y growing with Y. In every other axis view, screen y is oy - Z,
        // so a greater Z draws higher up.
        return {ox + X, oy + Y, 0};
    case Proiezione::z_piu:
        return {ox + X, oy - Y, 0};
    case Proiezione::y_men:
        return {ox + X, oy - Z, 0};
    case Proiezione::y_piu:
        return {ox - X, oy - Z, 0};
    case Proiezione::x_piu:
        return {ox + Y, oy - Z, 0};
    case Proiezione::x_men:
        return {ox - Y, oy - Z, 0};
    case Proiezione::obliqua:
        break;
    }
    const double k = fattore_profondita_3d;
    // For example, with k 0.5, the point (10, 4, 2) lands at (ox + 8, oy + 0).
    return {ox + X - k * Y, oy + k * Y - Z, 0};
}

punto centro_zoom_3d() {
    const QSize finestra = main_window_size();
    // Integer halves of the window size: a width of 801 gives a centre x of 400.
    return punto(finestra.width() / 2, finestra.height() / 2, 0);
}

punto applica_zoom_3d(punto q) {
    // A point off both centre lines goes the arcsine way, which truncates differently from
    // cx + f*dx where that is whole.
    const punto c = centro_zoom_3d();
    const double cx = c.get_x(), cy = c.get_y();
    const double f = fattore_zoom_3d;
    const double X = q.get_x(), Y = q.get_y();
    const double dx = X - cx, dy = Y - cy;
    punto r = q;
    r.set_z(0);
    if (dx != 0 && dy != 0) {
        const double raggio = std::sqrt(dx * dx + dy * dy);
        const double a = std::asin(std::fabs(dx) / raggio);
        // For example, with dx 3, dy 4 and f 2, raggio is 5, sin a is 0.6 and cos a is 0.8, giving
        // cx + 6 and cy + 8.
        r.set_x(dx > 0 ? cx + raggio * f * std::sin(a) : cx - raggio * f * std::sin(a));
        r.set_y(dy > 0 ? cy + raggio * f * std::cos(a) : cy - raggio * f * std::cos(a));
    } else if (dx == 0 && dy != 0) {
        r.set_y(cy + f * dy);
    } else if (dy == 0 && dx != 0) {
        // The centre itself matches no branch and is returned unmoved, with z set to 0.
        r.set_x(cx + f * dx);
    }
    return r;
}

punto togli_zoom_3d(punto q) {
    const punto c = centro_zoom_3d();
    const double f = fattore_zoom_3d;
    // Divides by fattore_zoom_3d and rebuilds x and y from the centre, ignoring how
    // applica_zoom_3d rounded.
    return punto(c.get_x() + (q.get_x() - c.get_x()) / f, c.get_y() + (q.get_y() - c.get_y()) / f, 0);
}

punto punto_sullo_schermo(punto p) {
    const punto q = proietta_punto_3d(origine_vista_3d_x, origine_vista_3d_y, p);
    // At factor 1 the projected point is used as is, so no zoom arithmetic touches it.
    return fattore_zoom_3d == 1.0 ? q : applica_zoom_3d(q);
}

double distanza_osservatore(punto p) {
    const double dx = osservatore_x - p.get_x();
    // The point's y counts double against the observer's y.
    const double dy = osservatore_y - 2 * p.get_y();
    const double dz = osservatore_z - p.get_z();
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
