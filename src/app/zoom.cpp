/*
 * Holds the valve symbol's frame points and the free-text zoom flags, and fills the points from
 * the grid module and step.
 */
#include "app/zoom.h"

#include "app/globals.h"

std::array<QPoint, 18> punti_simbolo{};
u8 zoom_testi_in_attesa = 0;
std::string verso_zoom;
u8 zoom_tutto_in_corso = 0;
u8 zoom_finestra_in_corso = 0;

// The points lie on two rows, y and y + m. For example, m = 20, s = 5, x = 0 puts row y at 0, 20,
// 40, 5, 15, 25, 35, 60.
void calcola_punti_simbolo(const std::string&, int x, int y) {
    const int m = modulo_griglia;
    const int s = passo_griglia;
    const int h = m / 2;
    punti_simbolo = {{
        {x, y},
        {x + m, y},
        {x + 2 * m, y},
        {x, y + m},
        {x + m, y + m},
        {x + 2 * m, y + m},
        {x + s, y},
        {x + m - s, y},
        {x + m + s, y},
        {x + 2 * m - s, y},
        {x + s, y + m},
        {x + h, y + m},
        {x + m - s, y + m},
        {x + m + s, y + m},
        {x + m + h, y + m},
        {x + 2 * m - s, y + m},
        {x + 3 * m, y},
        {x + 3 * m, y + m},
    }};
}
