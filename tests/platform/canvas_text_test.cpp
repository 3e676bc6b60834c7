// Texts the canvas keeps laid out: drawn from the kept layout they look exactly as the text drawn
// afresh, and the kept texts are bounded, dropping those used longest ago.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_fonts.h"

namespace {

// The text straight through QPainter, its cell's top-left corner at (x, y).
QImage drawn_afresh(const CanvasFont& f, int x, int y, const std::string& text) {
    QImage image(160, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    const CanvasFontEntry& e = canvas_font_entry(f, screen_dpi);
    QPainter p(&image);
    p.setFont(e.font);
    p.setPen(f.colour);
    p.drawText(QPoint(x, y + e.ascent), QString::fromStdString(text));
    return image;
}

} // namespace

TEST(CanvasText, KeptLayoutsDrawTheSamePixelsAsTheTextDrawnAfresh) {
    struct Case {
        const char* name;
        int size;
        bool bold, italic, underline;
        const char* text;
    };
    const Case cases[] = {
        {"Small Fonts", 5, false, false, false, "a12 I0.3"},
        {"Small Fonts", 7, false, false, false, "KM3 +24V"},
        {"MS Sans Serif", 8, false, false, false, "Cilindro 1A"},
        {"Arial", 10, true, false, false, "Free text number 17"},
        {"Arial", 12, false, true, false, "Wavy gf"},
        {"Times New Roman", 14, false, false, true, "Underlined Hg"},
        {"Courier New", 10, false, false, false, "PLC O2.7"},
        {"Arial", 10, false, false, false, "perch\xC3\xA8 \xC3\xA0"},
        {"Arial", 10, false, false, false, "two\tcolumns"},
    };
    for (const Case& c : cases) {
        CanvasFont f;
        f.name = c.name;
        f.size = c.size;
        f.bold = c.bold;
        f.italic = c.italic;
        f.underline = c.underline;
        f.colour = Qt::red;
        const QImage expected = drawn_afresh(f, 7, 9, c.text);
        QImage image(160, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        Canvas canvas(&image);
        canvas.font = f;
        canvas.brush.style = BrushStyle::clear;
        // Twice: laid out on the first call, from the kept layout on the second.
        for (int round = 0; round < 2; ++round) {
            canvas.text_out(7, 9, c.text);
            canvas.end_paint();
            EXPECT_EQ(image, expected) << c.name << " " << c.size << " \"" << c.text << "\" round " << round;
            image.fill(Qt::white);
        }
    }
}

TEST(CanvasText, TheCacheDropsTheTextsUsedLongestAgoNotEverything) {
    // Full, it drops an eighth of its entries (at least one): those used longest ago.
    RecentCache<int> cache(16);
    for (int i = 0; i < 16; ++i)
        cache.add("t" + std::to_string(i), i);
    ASSERT_NE(cache.find("t0"), nullptr); // now the most recent; t1 and t2 are the oldest
    cache.add("new", 99);
    EXPECT_EQ(cache.size(), 15u);
    EXPECT_EQ(cache.find("t1"), nullptr);
    EXPECT_EQ(cache.find("t2"), nullptr);
    ASSERT_NE(cache.find("t0"), nullptr);
    EXPECT_EQ(*cache.find("t0"), 0);
    EXPECT_NE(cache.find("t3"), nullptr);
    EXPECT_EQ(*cache.find("new"), 99);
    RecentCache<int> tiny(3);
    tiny.add("a", 1);
    tiny.add("b", 2);
    tiny.add("c", 3);
    tiny.find("a");
    tiny.add("d", 4);
    EXPECT_EQ(tiny.find("b"), nullptr);
    EXPECT_NE(tiny.find("a"), nullptr);

    // A font measuring more texts than it keeps still keeps as many as it can, the latest ones.
    CanvasFont f;
    f.name = "Arial";
    f.size = 9;
    const CanvasFontEntry& e = canvas_font_entry(f, screen_dpi);
    const size_t n = CanvasFontEntry::text_capacity + 100;
    int last_width = 0;
    for (size_t i = 0; i < n; ++i)
        last_width = e.width_of("label " + std::to_string(i));
    EXPECT_LE(e.texts.size(), CanvasFontEntry::text_capacity);
    EXPECT_GE(e.texts.size(), CanvasFontEntry::text_capacity * 7 / 8);
    const CanvasText* latest = e.texts.find("label " + std::to_string(n - 1));
    ASSERT_NE(latest, nullptr);
    EXPECT_EQ(latest->width, last_width);
    EXPECT_EQ(e.texts.find("label 0"), nullptr);
}

// The canvas remembers the fonts it used last. Switched between more faces than it remembers,
// and between faces alike but for one thing (a style, the size, a name of the same length), it
// measures and draws every text in its own face.
TEST(CanvasText, EachTextIsInItsOwnFaceHoweverTheFontsAlternate) {
    std::vector<CanvasFont> faces;
    for (const char* name : {"Arial", "Times", "Small Fonts", "Courier New"})
        for (int size : {8, 11})
            for (int styles : {0, 1, 2, 4}) {
                CanvasFont f;
                f.name = name;
                f.size = size;
                f.bold = styles & 1;
                f.italic = styles & 2;
                f.underline = styles & 4;
                faces.push_back(f);
            }
    const std::string text = "Wg Il 12";
    QImage image(160, 40, QImage::Format_RGB32);
    Canvas canvas(&image);
    canvas.brush.style = BrushStyle::clear;
    // Out of a frame, then in frames (which remember the texts measured in the frame before).
    for (int round = 0; round < 3; ++round) {
        if (round > 0) canvas.begin_frame();
        for (size_t i = 0; i < faces.size(); ++i) {
            const CanvasFont& f = faces[round == 2 ? faces.size() - 1 - i : i];
            const CanvasFontEntry& e = canvas_font_entry(f, screen_dpi);
            const std::string face = f.name + " " + std::to_string(f.size) + " " + std::to_string(f.bold) +
                                     std::to_string(f.italic) + std::to_string(f.underline);
            canvas.font = f;
            EXPECT_EQ(canvas.text_width(text), e.width_of(text)) << face;
            EXPECT_EQ(canvas.text_height(text), e.height) << face;
            image.fill(Qt::white);
            canvas.text_out(7, 9, text);
            canvas.end_paint();
            EXPECT_EQ(image, drawn_afresh(f, 7, 9, text)) << face << " round " << round;
            EXPECT_EQ(canvas.pen_pos(), QPoint(7 + e.width_of(text), 9)) << face;
        }
        if (round > 0) canvas.end_frame();
    }
}
