#pragma once
// The primitive point geometry of the work cell: turns about the coordinate axes, the angles of
// a direction, the coordinate axis a direction is turned onto, the translation that puts a line
// through the origin, and the snapping of nearly equal coordinates. Pure functions on points.
// Angles are radians; a positive turn is counter-clockwise seen from the positive end of its axis.
#include <string>

#include "model/punto.h"

// The pi the cell geometry has always used (not the double nearest to pi).
inline constexpr double pi_greco = 3.14159265358979;

punto ruota_punto_x(punto p, double angolo);
punto ruota_punto_y(punto p, double angolo);
punto ruota_punto_z(punto p, double angolo);
// About the axis tagged "x", "y" or "z"; any other tag leaves p as it is.
punto ruota_punto(punto p, const std::string& asse, double angolo);

// p with each coordinate that lies within 0.0001 of q's, on the same side of zero, made equal to
// it, so that coordinates differing only by rounding compare equal in the axis tests.
punto aggancia_coordinate(punto p, punto q);

// Minus the point where the line p-q crosses y = 0 (or x = 0, or z = 0 for a line parallel to
// those planes): added to the line's points, it puts the line through the origin.
punto traslazione_asse(punto p, punto q);

// The direction angles (alpha, beta, gamma) of v, alpha negated when v.y < 0; zero for a zero v.
punto angoli_direttori(punto v);

// (h, b, c): h the turn about z that brings v's xy projection onto the y axis, b the angle of
// that projection from +y, c the angle of the xz projection (yz when x = 0) from +z.
punto angoli_proiezioni(punto v);

// (axis code, a1, a2): the axis ("x" 1, "y" 2, "z" 3) onto which v is turned, by a2 about y (or
// x for the axis "z") and then a1 about z. `angoli` holds the direction angles of v.
punto scegli_asse_rotazione(punto v, punto angoli);
