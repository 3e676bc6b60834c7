/*
 * Implements the point primitives as plain trigonometry on points taken by value, with no global
 * state read or written. The axis turns use the right-handed rotation matrices. The other
 * functions derive a translation or angles from a direction's components, treating zero and
 * axis-aligned components as separate cases before any division, so no divisor is ever zero.
 */
#include "cell/point_rotations.h"

#include <cmath>

namespace {

constexpr double mezzo_pi = pi_greco * 0.5;

double aggancia(double p, double q) {
    if (p == q) return p;
    // Zero counts as either side. For example, p 1.00005 against q 1.0 gives 1.0, while p 0.00005
    // against q -0.00003 stays as it is.
    if (p >= 0 && q >= 0 && std::fabs(p - q) < 0.0001) p = q;
    if (p <= 0 && q <= 0 && std::fabs(p - q) < 0.0001) p = q;
    return p;
}

} // namespace

punto ruota_punto_x(punto p, double angolo) {
    const double c = std::cos(angolo), s = std::sin(angolo);
    const double y = p.get_y(), z = p.get_z();
    // For example, (0, 1, 0) turned by pi/2 gives (0, 0, 1).
    p.set_y(c * y - s * z);
    p.set_z(s * y + c * z);
    return p;
}

punto ruota_punto_y(punto p, double angolo) {
    const double c = std::cos(angolo), s = std::sin(angolo);
    const double x = p.get_x(), z = p.get_z();
    // For example, (0, 0, 1) turned by pi/2 about y gives (1, 0, 0).
    p.set_x(c * x + s * z);
    p.set_z(-s * x + c * z);
    return p;
}

punto ruota_punto_z(punto p, double angolo) {
    const double c = std::cos(angolo), s = std::sin(angolo);
    const double x = p.get_x(), y = p.get_y();
    p.set_x(c * x - s * y);
    p.set_y(s * x + c * y);
    return p;
}

punto ruota_punto(punto p, const std::string& asse, double angolo) {
    if (asse == "x") return ruota_punto_x(p, angolo);
    if (asse == "y") return ruota_punto_y(p, angolo);
    if (asse == "z") return ruota_punto_z(p, angolo);
    return p;
}

punto aggancia_coordinate(punto p, punto q) {
    p.set_x(aggancia(p.get_x(), q.get_x()));
    p.set_y(aggancia(p.get_y(), q.get_y()));
    p.set_z(aggancia(p.get_z(), q.get_z()));
    return p;
}

punto traslazione_asse(punto p, punto q) {
    const double x1 = p.get_x(), y1 = p.get_y(), z1 = p.get_z();
    const double x2 = q.get_x(), y2 = q.get_y(), z2 = q.get_z();
    double x = 0, y = 0, z = 0;
    // With y constant the line is met at x = 0: it keeps its own y and z when parallel to x, or
    // its x and y when parallel to z.
    if (y1 == y2) {
        if (z1 == z2) {
            y = y1, z = z1;
        } else if (x1 == x2) {
            x = x1, y = y1;
        } else {
            y = y1, z = z1 + (z2 - z1) / (x2 - x1) * (-x1);
        }
    } else {
        // The line is met at y = 0. For example, p (1,2,0) and q (3,4,0) cross at x = -1, so the
        // translation is (1,0,0), which moves the line onto y = x.
        x = x1 == x2 ? x1 : x1 + (x2 - x1) / (y2 - y1) * (-y1);
        z = z1 == z2 ? z1 : z1 + (z2 - z1) / (y2 - y1) * (-y1);
    }
    return punto(-x, -y, -z);
}

punto angoli_direttori(punto v) {
    const double x = v.get_x(), y = v.get_y(), z = v.get_z();
    if (x == 0 && y == 0 && z == 0) return punto();
    const double n = std::sqrt(x * x + y * y + z * z);
    double alfa = std::acos(x / n);
    // The sign of alpha records which side of the xz plane v points to, which acos alone cannot
    // show.
    if (y < 0) alfa = -alfa;
    return punto(alfa, std::acos(y / n), std::acos(z / n));
}

punto angoli_proiezioni(punto v) {
    const double x = v.get_x(), y = v.get_y(), z = v.get_z();
    if (x == 0 && y == 0 && z == 0) return punto();
    // A v along z keeps cx and cy at 1, so h and b come out 0.
    double cx = 1, cy = 1;
    if (x != 0 || y != 0) {
        const double r = std::sqrt(x * x + y * y);
        cx = x / r;
        cy = y / r;
    }
    double cz = 0;
    if (z != 0) cz = x != 0 ? z / std::sqrt(x * x + z * z) : z / std::sqrt(y * y + z * z);
    double h = std::acos(cx);
    if (y < 0) h = -h;
    // Positive h becomes pi/2 - h and negative h becomes -h - pi/2. For example, (1,1,0) gives
    // acos(0.707) = pi/4 and then pi/4.
    if (h > 0)
        h = mezzo_pi - h;
    else if (h < 0)
        h = -h - mezzo_pi;
    return punto(h, std::acos(cy), std::acos(cz));
}

punto scegli_asse_rotazione(punto v, punto angoli) {
    const double x = v.get_x(), y = v.get_y(), z = v.get_z();
    const double ax = angoli.get_x(), az = angoli.get_z();
    // A direction along an axis returns only its axis code, with both angles 0.
    if (x != 0 && y == 0 && z == 0) return punto(1.0, 0, 0);
    if (x == 0 && y != 0 && z == 0) return punto(2.0, 0, 0);
    if (x == 0 && y == 0 && z != 0) return punto(3.0, 0, 0);
    if (y == 0) return punto(1.0, 0, x < 0 ? -(mezzo_pi - az) : mezzo_pi - az);
    if (x == 0) return punto(3.0, 0, y > 0 ? az : -az);
    if (z == 0) return punto(1.0, -ax, 0);
    // In the general case, v is turned onto x by -alpha about z and by the gamma-derived angle
    // about y, signed by x.
    return punto(1.0, -ax, x > 0 ? mezzo_pi - az : az - mezzo_pi);
}
