#pragma once
// The hand lever of a three-position valve, whose attitude shows the valve's position.
#include <string>

class Canvas;

// Draws the lever for the position "NO" (upright), "DE" (leaning away from the body) or "SI"
// (leaning toward it) at the reference point (x, y), pixels, in the valve's orientation. Any
// other position or orientation draws nothing.
void disegna_leva_tre_posizioni(Canvas& c, int x, int y, const std::string& posizione,
                                const std::string& orientamento);
