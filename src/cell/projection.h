#pragma once
// How a point of the work cell reaches the screen: projected for the view direction from an
// origin on the screen, then scaled about the centre of the main window by the 3D zoom factor.
// The observer point of the view direction decides which faces of a body are seen.
#include <optional>
#include <string>

#include "model/punto.h"

// The depth factor of the oblique view.
inline constexpr double fattore_profondita_3d = 0.5;

// The screen position, before the zoom, of the cell's origin (250, 300; the zoom commands set
// them back).
extern double origine_vista_3d_x;
extern double origine_vista_3d_y;
inline constexpr double origine_vista_3d_x_iniziale = 250.0;
inline constexpr double origine_vista_3d_y_iniziale = 300.0;

// The observer point of the current view direction, far away on the side the cell is seen from.
extern double osservatore_x;
extern double osservatore_y;
extern double osservatore_z;

// The observer point of a view direction ("3d", "z_men", "z_piu", "y_men", "y_piu", "x_men",
// "x_piu"); nothing for any other tag.
std::optional<punto> osservatore_della_direzione(const std::string& direzione);
// Sets direzione_vista and the observer point to a view direction; false (nothing changed) for a
// tag outside the seven.
bool guarda_da(const std::string& direzione);

// The screen position of p in the current view direction, (ox, oy) being the screen position of
// the cell's origin; z of the result is 0. A tag outside the seven projects as the oblique view.
punto proietta_punto_3d(double ox, double oy, punto p);
// The centre the 3D zoom scales about: the main window's outer size halved in whole pixels.
punto centro_zoom_3d();
// A projected point scaled about the centre of the main window by fattore_zoom_3d; z becomes 0.
punto applica_zoom_3d(punto q);
// The projected point that the zoom shows at screen point q: the inverse of applica_zoom_3d.
punto togli_zoom_3d(punto q);
// Both steps from the view's origin, the zoom only while the factor is not exactly 1.
punto punto_sullo_schermo(punto p);

// The depth measure of the visibility tests: the distance from the observer, y counted twice.
double distanza_osservatore(punto p);
