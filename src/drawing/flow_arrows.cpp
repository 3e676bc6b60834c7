#include "drawing/flow_arrows.h"

#include "sheet/globals.h"
#include "drawing/sheet_geometry.h"
#include "platform/canvas.h"

void disegna_punta_freccia(Canvas& c, int x, int y, const std::string& direzione, const QColor& colore) {
    // Sizes follow the zoom level; the integer divisions are meant.
    const double w = misura_zoom_1;
    const double l = misura_zoom_2;
    const double w4 = misura_zoom_1 / 4;
    const double w2 = misura_zoom_1 / 2;
    const double l67 = 6 * misura_zoom_2 / 7;
    const double w02 = 0.2 * w;
    const double w075 = 0.75 * w;
    struct Forma {
        const char* tag;
        double x2, y2, x3, y3;
    };
    const Forma forme[] = {
        {"SU", -w4, l, w4, l},
        {"DESTRA", -l, -w4, -l, w4},
        {"SINISTRA", l, -w4, l, w4},
        {"GIU", -w4, -l, w4, -l},
        {"SU_DESTRA", 0, l, -w2, l67},
        {"GIU_DESTRA_52", 0, -l, -w2, -l67},
        {"SINISTRA_SALI_52", l, 0, l67, w2},
        {"SINISTRA_SCENDI_52", l, 0, l67, -w2},
        {"DESTRA_SALI_52", -l, 0, -l67, w2},
        {"DESTRA_SCENDI_52", -l, 0, -l67, -w2},
        {"GIU_SINISTRA_52", 0, -l, w2, -l67},
        {"GIU_DESTRA", -w02, -l, -w075, -l67},
        {"SU_DESTRA_44", -w02, l, -w075, l67},
        {"SU_SINISTRA", w02, l, w075, l67},
        {"GIU_SINISTRA_44", w02, -l, w075, -l67},
        {"SU_SINISTRA_52", 0, l, w2, l67},
        {"SU_DESTRA_32", -l, w02, -l67, w075},
        {"SU_SINISTRA_32", l, w02, l67, w075},
        {"GIU_SINISTRA_32", l, -w02, l67, -w075},
        {"GIU_DESTRA_32", -l, -w02, -l67, -w075},
    };
    for (const Forma& f : forme) {
        if (direzione != f.tag) continue;
        c.brush.colour = colore;
        c.polygon({{x, y},
                   {truncate_toward_zero(x + f.x2), truncate_toward_zero(y + f.y2)},
                   {truncate_toward_zero(x + f.x3), truncate_toward_zero(y + f.y3)}});
        c.brush.colour = colore_sfondo;
        return;
    }
}
