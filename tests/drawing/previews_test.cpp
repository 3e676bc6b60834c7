// The dialogs' previews are drawn by the sheet's painters and centred: a preview that measured
// nothing would come out blank.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "drawing/cylinder_preview.h"
#include "drawing/symbol_preview.h"
#include "drawing/valve_preview.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

// Pixels of another colour than the corner's (the background) in the picture's centre third.
int drawn_pixels_in_the_middle(const QImage& i) {
    const QColor fondo = i.pixelColor(0, 0);
    int n = 0;
    for (int y = i.height() / 3; y < 2 * i.height() / 3; ++y)
        for (int x = i.width() / 3; x < 2 * i.width() / 3; ++x)
            if (i.pixelColor(x, y) != fondo) ++n;
    return n;
}

TEST(Previews, EachPreviewShowsItsFigureInTheMiddle) {
    ripristina_store_iniziale();
    const std::vector<std::pair<const char*, std::function<QImage()>>> casi = {
        {"valve", [] { return figura_valvola(5, 2, "A", "PN", "PN", "ori_nor", 206, 200); }},
        {"cylinder", [] { return figura_cilindro(FiguraCilindro{}, 200, 120); }},
        {"symbol", [] { return figura_simbolo("non_rit", "des", 120, 120); }},
    };
    for (const auto& [nome, figura] : casi)
        EXPECT_GT(drawn_pixels_in_the_middle(figura()), 0) << nome;
}

} // namespace
