/*
 * Draws the filled triangular arrow heads that mark flow, chosen by a direction tag or a Punta
 * value. A tag becomes a Punta by its position in the tags array. Each Punta gives the two corners
 * beside the tip, computed from the zoom level's two measures. The corners for all shapes are
 * cached together and rebuilt only when either measure changes.
 */
#include "drawing/flow_arrows.h"

#include <array>

#include "sheet/globals.h"
#include "drawing/sheet_geometry.h"
#include "platform/canvas.h"

namespace {

// Entries must follow the order of Punta exactly, since punta_freccia returns the index as the
// enum. The array is one shorter than the enum, so nessuna has no tag.
constexpr std::array<std::string_view, static_cast<size_t>(Punta::nessuna)> tags{
    "SU",
    "DESTRA",
    "SINISTRA",
    "GIU",
    "SU_DESTRA",
    "GIU_DESTRA_52",
    "SINISTRA_SALI_52",
    "SINISTRA_SCENDI_52",
    "DESTRA_SALI_52",
    "DESTRA_SCENDI_52",
    "GIU_SINISTRA_52",
    "GIU_DESTRA",
    "SU_DESTRA_44",
    "SU_SINISTRA",
    "GIU_SINISTRA_44",
    "SU_SINISTRA_52",
    "SU_DESTRA_32",
    "SU_SINISTRA_32",
    "GIU_SINISTRA_32",
    "GIU_DESTRA_32",
};

// The two corners after the tip, as offsets from it.
struct Forma {
    double x2, y2, x3, y3;
};

// z1 and z2 are the zoom level's first and second measures; the integer divisions are meant.
Forma forma(Punta p, int z1, int z2) {
    // With z1 10 and z2 14: w4 is 2, w2 is 5, l67 is 12, w02 is 2 and w075 is 7.5. So su has
    // corners (-2, 14) and (2, 14), a base 4 wide at y + 14 from the tip.
    const double w = z1;
    const double l = z2;
    const double w4 = z1 / 4;
    const double w2 = z1 / 2;
    const double l67 = 6 * z2 / 7;
    const double w02 = 0.2 * w;
    const double w075 = 0.75 * w;
    switch (p) {
    case Punta::su:
        return {-w4, l, w4, l};
    case Punta::destra:
        return {-l, -w4, -l, w4};
    case Punta::sinistra:
        return {l, -w4, l, w4};
    case Punta::giu:
        return {-w4, -l, w4, -l};
    case Punta::su_destra:
        return {0, l, -w2, l67};
    case Punta::giu_destra_52:
        return {0, -l, -w2, -l67};
    case Punta::sinistra_sali_52:
        return {l, 0, l67, w2};
    case Punta::sinistra_scendi_52:
        return {l, 0, l67, -w2};
    case Punta::destra_sali_52:
        return {-l, 0, -l67, w2};
    case Punta::destra_scendi_52:
        return {-l, 0, -l67, -w2};
    case Punta::giu_sinistra_52:
        return {0, -l, w2, -l67};
    case Punta::giu_destra:
        return {-w02, -l, -w075, -l67};
    case Punta::su_destra_44:
        return {-w02, l, -w075, l67};
    case Punta::su_sinistra:
        return {w02, l, w075, l67};
    case Punta::giu_sinistra_44:
        return {w02, -l, w075, -l67};
    case Punta::su_sinistra_52:
        return {0, l, w2, l67};
    case Punta::su_destra_32:
        return {-l, w02, -l67, w075};
    case Punta::su_sinistra_32:
        return {l, w02, l67, w075};
    case Punta::giu_sinistra_32:
        return {l, -w02, l67, -w075};
    case Punta::giu_destra_32:
    // giu_destra_32 shares the fallback return with nessuna, which the cache never asks for.
    case Punta::nessuna:
        break;
    }
    return {-l, -w02, -l67, -w075};
}

// The shapes of the current sizes, made again when the zoom level changes them.
const Forma& forma(Punta p) {
    // The sentinel -1 forces the first call to fill every entry. The returned reference stays
    // valid, but its contents change on the next zoom change, so the caller copies it.
    static std::array<Forma, static_cast<size_t>(Punta::nessuna)> forme{};
    static int zoom_1 = -1, zoom_2 = -1;
    if (zoom_1 != misura_zoom_1 || zoom_2 != misura_zoom_2) {
        zoom_1 = misura_zoom_1;
        zoom_2 = misura_zoom_2;
        for (size_t i = 0; i < forme.size(); ++i)
            forme[i] = forma(static_cast<Punta>(i), zoom_1, zoom_2);
    }
    return forme[static_cast<size_t>(p)];
}

} // namespace

// Exact, case-sensitive match; any unlisted tag yields nessuna, which draws nothing.
Punta punta_freccia(std::string_view direzione) {
    for (size_t i = 0; i < tags.size(); ++i)
        if (direzione == tags[i]) return static_cast<Punta>(i);
    return Punta::nessuna;
}

void disegna_punta_freccia(Canvas& c, int x, int y, Punta punta, const QColor& colore) {
    if (punta == Punta::nessuna) return;
    // Corners are truncated toward zero after the offset is added, so x 100 with an offset of -7.5
    // lands on 92.
    const Forma f = forma(punta);
    // On the stack: a redraw fills thousands of heads.
    const QPoint punti[3] = {{x, y},
                             {truncate_toward_zero(x + f.x2), truncate_toward_zero(y + f.y2)},
                             {truncate_toward_zero(x + f.x3), truncate_toward_zero(y + f.y3)}};
    c.brush.colour = colore;
    c.polygon(punti, 3);
    // The brush goes to colore_sfondo, not to what it held before, so a caller filling in another
    // colour must set it again.
    c.brush.colour = colore_sfondo;
}

void disegna_punta_freccia(Canvas& c, int x, int y, std::string_view direzione, const QColor& colore) {
    disegna_punta_freccia(c, x, y, punta_freccia(direzione), colore);
}
