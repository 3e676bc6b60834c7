// The display list of the window's canvas: frames drawn on a listing canvas and rasterised give,
// after every frame, the very pixels of the same frames drawn straight, while only the tiles that
// changed are drawn again; the canvas's pen, brush, font and pen position are left as a straight
// pass leaves them.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace {

constexpr int W = 300, H = 200;

// One thing a frame draws, with what a change may alter.
struct Item {
    int kind = 0;
    int x = 0, y = 0, w = 0, h = 0;
    QColor pen = Qt::black, brush = Qt::white;
    PenStyle style = PenStyle::solid;
    int width = 1;
    bool xor_ = false;
    BrushStyle brush_style = BrushStyle::solid;
    std::string text;
};

struct Scene {
    std::vector<Item> items;
    QImage stamp;
};

void draw_item(Canvas& c, const Item& it, const QImage& stamp) {
    c.pen.colour = it.pen;
    c.pen.style = it.style;
    c.pen.width = it.width;
    c.pen.mode = it.xor_ ? PenMode::xor_ : PenMode::copy;
    c.brush.colour = it.brush;
    c.brush.style = it.brush_style;
    switch (it.kind) {
    case 0: // a chain of row and column segments, then a sloped one
        c.move_to(it.x, it.y);
        c.line_to(it.x + it.w, it.y);
        c.line_to(it.x + it.w, it.y + it.h);
        c.line_to(it.x, it.y + it.h / 2);
        break;
    case 1:
        c.rectangle(it.x, it.y, it.x + it.w, it.y + it.h);
        break;
    case 2:
        c.ellipse(it.x, it.y, it.x + it.w, it.y + it.h);
        break;
    case 3:
        c.fill_rect(it.x, it.y, it.x + it.w, it.y + it.h);
        break;
    case 4:
        c.polygon({{it.x, it.y}, {it.x + it.w, it.y + 3}, {it.x + it.w / 2, it.y + it.h}});
        break;
    case 5:
        c.polyline(
            {{it.x, it.y}, {it.x + it.w, it.y + 2}, {it.x + 3, it.y + it.h}, {it.x + it.w, it.y + it.h}});
        break;
    case 6:
        c.arc(it.x, it.y, it.x + it.w, it.y + it.h, it.x + it.w, it.y, it.x, it.y + it.h);
        break;
    case 7:
        c.pie(it.x, it.y, it.x + it.w, it.y + it.h, it.x, it.y, it.x + it.w, it.y + it.h);
        break;
    case 8:
        c.font.colour = it.pen;
        c.font.size = 6 + it.w % 10;
        c.font.bold = it.h % 2;
        c.font.italic = it.w % 3 == 0; // glyphs reaching out of their cell
        c.text_out(it.x, it.y, it.text);
        break;
    case 9:
        c.draw_image(it.x, it.y, stamp);
        break;
    default:
        c.stretch_draw(it.x, it.y, it.x + it.w, it.y + it.h, stamp);
        break;
    }
}

void draw_frame(Canvas& c, const Scene& s) {
    c.begin_frame();
    c.brush.colour = QColor(240, 240, 240);
    c.brush.style = BrushStyle::solid;
    c.fill_rect(0, 0, W, H);
    for (const Item& it : s.items)
        draw_item(c, it, s.stamp);
    c.end_frame();
}

Item random_item(std::mt19937& rng) {
    auto r = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    static const char* const texts[] = {"A1", "Y2", "a0", "S12", "K1 = 7", "", "ëé", "Ag"};
    Item it;
    it.kind = r(11);
    it.x = r(W + 40) - 20;
    it.y = r(H + 40) - 20;
    it.w = 1 + r(70);
    it.h = 1 + r(50);
    it.pen = QColor(r(256), r(256), r(256));
    it.brush = QColor(r(256), r(256), r(256));
    it.style = static_cast<PenStyle>(r(6));
    it.width = r(5) == 0 ? 3 : 1;
    it.xor_ = r(8) == 0;
    it.brush_style = static_cast<BrushStyle>(r(8));
    it.text = texts[r(8)];
    return it;
}

long long differing(const QImage& a, const QImage& b) {
    long long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return n;
}

// Every pixel that differs between two pictures lies in the region.
bool inside(const QImage& before, const QImage& after, const QRegion& region) {
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y) && !region.contains(QPoint(x, y))) return false;
    return true;
}

struct Pair {
    QImage listed_image{W, H, QImage::Format_RGB32};
    QImage straight_image{W, H, QImage::Format_RGB32};
    Canvas listed, straight;
    Pair() {
        listed_image.fill(Qt::black);
        straight_image.fill(Qt::black);
        listed.set_image(&listed_image);
        straight.set_image(&straight_image);
        listed.set_display_list(true);
    }
    ~Pair() {
        listed.end_paint();
        straight.end_paint();
    }
    // Both draw the frame; the listing one is rasterised. The region it reports.
    QRegion frame(const Scene& s) {
        draw_frame(straight, s);
        straight.end_paint();
        draw_frame(listed, s);
        return listed.rasterise();
    }
};

} // namespace

TEST(DisplayList, FramesOfRandomChangesLookAsDrawnStraightAndOnlyChangedTilesAreDrawn) {
    struct Case {
        const char* what;
        int changes; // items changed between frames (-1: all)
    };
    const Case cases[] = {{"nothing changes", 0}, {"one item", 1}, {"a few items", 4}, {"everything", -1}};
    for (const Case& k : cases) {
        std::mt19937 rng(7);
        Scene s;
        s.stamp = QImage(9, 7, QImage::Format_RGB32);
        s.stamp.fill(QColor(10, 200, 30));
        for (int i = 0; i < 60; ++i)
            s.items.push_back(random_item(rng));
        Pair pair;
        pair.frame(s);
        EXPECT_TRUE(pair.listed.last_rasterise().whole) << k.what << ": the first frame is drawn whole";
        for (int f = 0; f < 25; ++f) {
            const int n = k.changes < 0 ? static_cast<int>(s.items.size()) : k.changes;
            for (int i = 0; i < n; ++i)
                s.items[static_cast<size_t>(k.changes < 0 ? i : static_cast<int>(rng() % s.items.size()))] =
                    random_item(rng);
            const QImage before = pair.listed_image.copy();
            const QRegion region = pair.frame(s);
            ASSERT_EQ(differing(pair.listed_image, pair.straight_image), 0) << k.what << ", frame " << f;
            EXPECT_TRUE(inside(before, pair.listed_image, region)) << k.what << ", frame " << f;
            const Canvas::RasterStats& st = pair.listed.last_rasterise();
            if (k.changes == 0) {
                EXPECT_EQ(st.drawn, 0u) << k.what;
                EXPECT_TRUE(region.isEmpty()) << k.what;
            }
            if (k.changes == 1) {
                EXPECT_LT(st.drawn, st.operations) << k.what << ", frame " << f;
            }
            if (k.changes < 0) {
                EXPECT_TRUE(st.whole) << k.what;
            }
            // The state a frame leaves is the state the next one starts from.
            EXPECT_EQ(pair.listed.pen, pair.straight.pen);
            EXPECT_EQ(pair.listed.brush, pair.straight.brush);
            EXPECT_EQ(pair.listed.font, pair.straight.font);
            EXPECT_EQ(pair.listed.pen_pos(), pair.straight.pen_pos());
        }
    }
}

// Colours that change only in their alpha change only the high bits of the words an operation is
// hashed from. A rectangle whose pen and brush both change so (the pairs below cancel out in a
// plain sum of each word times an odd number) is drawn again all the same.
TEST(DisplayList, PenAndBrushChangingOnlyInTheirAlphaAreDrawnAgain) {
    struct Case {
        std::uint16_t pen_before, pen_after, brush_before, brush_after;
    };
    const Case cases[] = {{0xFFFF, 0x8000, 0x1000, 0xDF77}, {0xFFFF, 0x8000, 0x1808, 0xA77F}};
    for (const Case& k : cases) {
        Item it;
        it.kind = 1;
        it.x = 20, it.y = 20, it.w = 100, it.h = 70;
        Scene s;
        s.items = {it};
        Pair pair;
        for (int f = 0; f < 2; ++f) {
            const bool after = f == 1;
            s.items[0].pen = QColor::fromRgba64(0, 0, 0, after ? k.pen_after : k.pen_before);
            s.items[0].brush = QColor::fromRgba64(0xFFFF, 0xFFFF, 0xFFFF, after ? k.brush_after : k.brush_before);
            pair.frame(s);
            ASSERT_EQ(differing(pair.listed_image, pair.straight_image), 0)
                << "brush alpha " << k.brush_before << ", frame " << f;
        }
    }
}

TEST(DisplayList, DrawingAfterTheFrameAndFramesThatDoNotCoverThePicture) {
    std::mt19937 rng(3);
    Scene s;
    s.stamp = QImage(4, 4, QImage::Format_RGB32);
    s.stamp.fill(Qt::red);
    for (int i = 0; i < 30; ++i)
        s.items.push_back(random_item(rng));
    Pair pair;
    auto both = [&](const std::function<void(Canvas&)>& draw) {
        draw(pair.straight);
        pair.straight.end_paint();
        draw(pair.listed);
        const QRegion r = pair.listed.rasterise();
        EXPECT_EQ(differing(pair.listed_image, pair.straight_image), 0);
        return r;
    };
    auto band = [](int x) {
        return [x](Canvas& c) {
            c.pen.colour = Qt::red;
            c.pen.style = PenStyle::dash;
            c.move_to(x, 10);
            c.line_to(x + 120, 10);
            c.line_to(x + 120, 90);
            c.line_to(x, 90);
            c.line_to(x, 10);
        };
    };
    both([&](Canvas& c) { draw_frame(c, s); });
    // A band drawn over the frame, then moved: each frame again, then its band.
    for (int x : {20, 23, 40, 41}) {
        both([&](Canvas& c) { draw_frame(c, s); });
        const QRegion r = both(band(x));
        EXPECT_FALSE(pair.listed.last_rasterise().whole);
        EXPECT_FALSE(r.isEmpty());
    }
    // A frame that begins without covering the picture draws over what is there.
    both([&](Canvas& c) {
        c.begin_frame();
        draw_item(c, s.items[0], s.stamp);
        c.end_frame();
    });
    both([&](Canvas& c) { draw_frame(c, s); });
    EXPECT_TRUE(pair.listed.last_rasterise().whole) << "after a frame drawn straight the next is drawn whole";
    // The picture filled outside a frame, and the list dropped: the next frame is drawn whole.
    both([](Canvas& c) { c.fill(Qt::yellow); });
    both([&](Canvas& c) { draw_frame(c, s); });
    EXPECT_TRUE(pair.listed.last_rasterise().whole);
    both([&](Canvas& c) { draw_frame(c, s); });
    EXPECT_EQ(pair.listed.last_rasterise().drawn, 0u);
    pair.listed.drop_display_list();
    both([&](Canvas& c) { draw_frame(c, s); });
    EXPECT_TRUE(pair.listed.last_rasterise().whole);
}

TEST(DisplayList, AnotherPictureOrAResizedOneIsDrawnWhole) {
    Scene s;
    std::mt19937 rng(5);
    for (int i = 0; i < 20; ++i)
        s.items.push_back(random_item(rng));
    s.stamp = QImage(3, 3, QImage::Format_RGB32);
    s.stamp.fill(Qt::blue);
    QImage a(W, H, QImage::Format_RGB32), b(W, H, QImage::Format_RGB32), straight(W, H, QImage::Format_RGB32);
    Canvas c(&a), reference(&straight);
    c.set_display_list(true);
    draw_frame(c, s);
    c.rasterise();
    b.fill(Qt::black);
    c.set_image(&b);
    draw_frame(c, s);
    EXPECT_EQ(c.rasterise(), QRegion(0, 0, W, H));
    EXPECT_TRUE(c.last_rasterise().whole);
    draw_frame(reference, s);
    reference.end_paint();
    EXPECT_EQ(differing(b, straight), 0);

    c.end_paint();
    b = QImage(W / 2, H, QImage::Format_RGB32); // replaced in place, the canvas not told
    b.fill(Qt::black);
    draw_frame(c, s);
    c.rasterise();
    EXPECT_TRUE(c.last_rasterise().whole);
    c.end_paint();
}

// Segments drawn one after the other with one pen (a ruler's ticks, a symbol's outline) are listed
// together; a change in one of them still draws again only the tiles around it, and pens that
// change between them (dashed, xor, wide, translucent) draw as they do straight. The listing canvas
// hands its ticks over in bulk (segments), some of them outside the picture or of no length; the
// other one draws them a call each.
TEST(DisplayList, SegmentsOfOnePenListedTogetherDrawAsStraightAndOnlyNearAChange) {
    struct Tick {
        int length;
    };
    std::vector<Tick> ticks(W / 3, Tick{3});
    const CanvasPen pens[] = {
        {Qt::black, 1, PenStyle::solid, PenMode::copy},
        {Qt::red, 1, PenStyle::dash, PenMode::copy},
        {Qt::blue, 1, PenStyle::solid, PenMode::xor_},
        {Qt::darkGreen, 3, PenStyle::solid, PenMode::copy},
        {QColor(200, 0, 200, 120), 1, PenStyle::solid, PenMode::copy},
    };
    int outline_pen = 0;
    std::vector<QPoint> tick_points;
    auto frame = [&](Canvas& c, bool bulk) {
        c.begin_frame();
        c.brush.colour = Qt::white;
        c.brush.style = BrushStyle::solid;
        c.fill_rect(0, 0, W, H);
        c.pen = pens[0];
        tick_points.clear();
        for (int i = 0; i < static_cast<int>(ticks.size()); ++i) {
            tick_points.push_back(QPoint(i * 3, 1));
            tick_points.push_back(QPoint(i * 3, 1 + ticks[static_cast<size_t>(i)].length));
        }
        tick_points.insert(tick_points.end(), {{-9, 5}, {-9, 9}, {W + 4, 2}, {W + 4, 2}, {7, 8}, {7, 8}});
        if (bulk) {
            c.segments(tick_points.data(), tick_points.size());
        } else {
            for (size_t i = 0; i < tick_points.size(); i += 2) {
                c.move_to(tick_points[i].x(), tick_points[i].y());
                c.line_to(tick_points[i + 1].x(), tick_points[i + 1].y());
            }
        }
        EXPECT_EQ(c.pen_pos(), QPoint(7, 8));
        // Outlines of boxes across the picture, each with its pen, the pen position carried on.
        for (int k = 0; k < 12; ++k) {
            c.pen = pens[static_cast<size_t>((k + outline_pen) % 5)];
            const int x = 10 + k * 23, y = 30 + (k % 4) * 40;
            c.move_to(x, y);
            c.line_to(x + 40, y);
            c.line_to(x + 40, y + 30);
            c.line_to(x + 5, y + 45);
            c.line_to(x, y);
        }
        c.end_frame();
    };
    Pair pair;
    auto both = [&] {
        frame(pair.straight, false);
        pair.straight.end_paint();
        frame(pair.listed, true);
        return pair.listed.rasterise();
    };
    both();
    EXPECT_LT(pair.listed.last_rasterise().operations, ticks.size() / 4)
        << "ticks of one pen are listed together";
    for (int f = 0; f < 12; ++f) {
        const int at = (f * 37) % static_cast<int>(ticks.size());
        ticks[static_cast<size_t>(at)].length += 2;
        if (f % 4 == 3) ++outline_pen;
        const QRegion region = both();
        ASSERT_EQ(differing(pair.listed_image, pair.straight_image), 0) << "frame " << f;
        EXPECT_EQ(pair.listed.pen, pair.straight.pen);
        EXPECT_EQ(pair.listed.pen_pos(), pair.straight.pen_pos());
        if (f % 4 != 3) {
            // Only the changed tick's tile, though its run reaches further.
            EXPECT_EQ(region.boundingRect(), QRect(at * 3 / 32 * 32, 0, 32, 32) & QRect(0, 0, W, H))
                << "frame " << f;
        }
    }
}

// Segments of one pen follow each other with whatever may change between them: the pen in one of
// its fields, a text left out beyond the picture (the pen position then lacks its width until
// asked), rows and columns just on or just off an edge, segments longer than a run reaches, pairs
// handed over in bulk, the same points handed over with another pen or after another run. Each
// frame moves things a little; every frame looks as drawn straight and leaves the same pen
// position.
TEST(DisplayList, SegmentsAmongPenChangesTextsAndEdgesDrawAsStraight) {
    struct Case {
        const char* what;
        std::function<void(Canvas&, int)> draw; // the frame's number
    };
    const Case cases[] = {
        {"the pen changing in one field at a time",
         [](Canvas& c, int f) {
             const CanvasPen black{Qt::black, 1, PenStyle::solid, PenMode::copy};
             const CanvasPen pens[] = {
                 black,
                 {Qt::black, 2 + f % 2, PenStyle::solid, PenMode::copy},
                 {Qt::black, 1, PenStyle::dash, PenMode::copy},
                 {Qt::black, 1, PenStyle::solid, PenMode::xor_},
                 {QColor(0, 0, 0, 120), 1, PenStyle::solid, PenMode::copy},
                 {QColor(0, 0, 1), 1, PenStyle::solid, PenMode::copy},
                 {Qt::black, 1, PenStyle::clear, PenMode::copy},
             };
             c.move_to(5, 5);
             for (int i = 0; i < 14; ++i) {
                 c.pen = pens[static_cast<size_t>(i % 7)];
                 c.line_to(5 + (i + 1) * 19, 5 + (i % 2) * (30 + f));
                 c.line_to(5 + (i + 1) * 19, 60 + i * 9);
             }
             // Fields set one by one over a pen that was the run's.
             c.pen = CanvasPen{Qt::red, 1, PenStyle::solid, PenMode::copy};
             c.move_to(10, 150);
             c.line_to(100, 150);
             c.pen.width = 3;
             c.line_to(100, 180 - f);
             c.pen.width = 1;
             c.pen.colour.setAlpha(90);
             c.line_to(10, 180);
             c.pen.colour.setAlpha(255);
             c.line_to(10, 150 + f);
             c.pen.mode = PenMode::xor_;
             c.line_to(60, 160 + f);
             c.pen.mode = PenMode::copy;
             c.pen.style = PenStyle::dash;
             c.line_to(150, 160);
             c.pen.style = PenStyle::solid;
             c.line_to(150, 130 + f);
         }},
        {"texts left out beyond the picture between segments",
         [](Canvas& c, int f) {
             c.pen = CanvasPen{Qt::blue, 1, PenStyle::solid, PenMode::copy};
             c.move_to(20, 20);
             c.line_to(60, 20);
             c.text_out(-300, 40 + f, "left out");
             c.line_to(80, 90); // from past the text
             c.text_out(W + 5, 70, "beyond");
             c.line_to(W - 10, 120 + f);
             c.text_out(50, -100, "above");
             const QPoint pairs[] = {{30, 100}, {30, 140}, {40, 100}, {70 + f, 140}};
             c.segments(pairs, 4);
             c.line_to(120, 140);
         }},
        {"rows and columns on, beside and beyond every edge",
         [](Canvas& c, int f) {
             for (const CanvasPen& p : {CanvasPen{Qt::red, 1, PenStyle::solid, PenMode::copy},
                                        CanvasPen{Qt::darkGreen, 3, PenStyle::solid, PenMode::copy}}) {
                 c.pen = p;
                 for (int d : {-2, -1, 0, 1}) {
                     c.move_to(10 + f, d);
                     c.line_to(50, d);
                     c.move_to(60, H - 1 - d);
                     c.line_to(20, H - 1 - d);
                     c.move_to(d, 30);
                     c.line_to(d, 70 + f);
                     c.move_to(W - 1 - d, 90);
                     c.line_to(W - 1 - d, 40);
                 }
                 // Ends just off the picture, the rest on it.
                 c.move_to(-1, 100);
                 c.line_to(40, 100);
                 c.move_to(W, 110);
                 c.line_to(W - 40 - f, 110);
             }
             // A wide pen along a tile's edge paints the tiles on both sides.
             c.move_to(64, 120);
             c.line_to(64, 150 + f * 5);
             c.move_to(100, 128);
             c.line_to(140 + f * 5, 128);
         }},
        {"segments longer than a run reaches, first and among short ones",
         [](Canvas& c, int f) {
             c.pen = CanvasPen{Qt::black, 1, PenStyle::solid, PenMode::copy};
             c.move_to(3, 190);
             c.line_to(W - 3, 190 - f); // the run's first
             c.line_to(W - 3, 185);
             for (int i = 0; i < 10; ++i) {
                 c.move_to(10 + i * 28, 30);
                 c.line_to(10 + i * 28, 40 + f * i % 7);
             }
             c.move_to(5, 5);
             c.line_to(W - 5, H - 5);
             c.line_to(W - 20, H - 20);
         }},
        {"a thin styled pen's long row and column whose far ends move",
         [](Canvas& c, int f) {
             c.pen = CanvasPen{Qt::red, 1, PenStyle::dash, PenMode::copy};
             c.move_to(10, 100);
             c.line_to(250 + 12 * f, 100);
             c.move_to(150, 190);
             c.line_to(150, 40 - 10 * f);
         }},
        {"pairs in bulk: alike, outside, crossing the picture, after a text",
         [](Canvas& c, int f) {
             c.pen = CanvasPen{Qt::magenta, 1, PenStyle::solid, PenMode::copy};
             c.text_out(30, 30, "T1");
             const QPoint pairs[] = {{40, 50},         {40, 50},   {-20, 60},  {-5, 60},  {-20, 70},
                                     {W + 20, 70 + f}, {100, 80},  {140, 120}, {150, 90}, {150, 91},
                                     {W + 5, 3},       {W + 9, 3}, {200, 150}, {230, 150}};
             c.segments(pairs, std::size(pairs));
             c.line_to(230, 170);
             c.pen.style = PenStyle::dot; // a thin styled pen takes the general way
             c.segments(pairs + 4, 6);
             c.line_to(260, 20);
         }},
        {"polylines handed over whole: repeated vertices, off and across the picture, beyond a run's reach",
         [](Canvas& c, int f) {
             c.pen = CanvasPen{Qt::darkBlue, 1, PenStyle::solid, PenMode::copy};
             c.move_to(10, 10);
             const QPoint outline[] = {{10, 10},         {60 + f, 10},  {60 + f, 10}, {60 + f, 50},
                                       {-30, 50},        {-30, 80},     {W + 40, 80}, {W - 8, 80},
                                       {W - 8, 190 - f}, {12, 190 - f}, {40, 120},    {40, 120 + f}};
             c.lines_to(outline, std::size(outline));
             c.text_out(-300, 20, "out");
             c.lines_to(outline + 9, 3); // from past the text
             c.pen.width = 3;
             c.lines_to(outline + 1, 4);
             c.pen = CanvasPen{Qt::red, 1, PenStyle::dash, PenMode::copy};
             c.lines_to(outline + 4, 5);
             c.lines_to(outline, 0);
         }},
        {"calls whose points stay alike while their pen, kind or the run before them changes",
         [](Canvas& c, int f) {
             const QPoint points[] = {{20, 20}, {60, 20}, {60, 20}, {60, 50}, {100, 60}, {120, 90}};
             c.pen = CanvasPen{Qt::black, 1, PenStyle::solid, PenMode::copy};
             // Frame 1: the run begins near the calls; frame 2: far from them, beyond its reach.
             if (f > 0) {
                 c.move_to(f == 1 ? 30 : 280, 95);
                 c.line_to(f == 1 ? 40 : 290, f == 1 ? 100 : 190);
             }
             c.segments(points, std::size(points));
             c.lines_to(points, std::size(points));
             const QPoint outline[] = {{150, 20}, {190, 20}, {190, 60}, {150, 60}, {150, 25}};
             c.lines_to(outline, std::size(outline));
             c.segments(outline, 4);
             // The pen changes colour, then width, the points staying.
             c.pen = CanvasPen{f == 1 ? Qt::red : Qt::blue, f == 2 ? 3 : 1, PenStyle::solid, PenMode::copy};
             c.segments(points, std::size(points));
             // The same points handed over as pairs, then as a polyline.
             c.pen = CanvasPen{Qt::darkGreen, 1, PenStyle::solid, PenMode::copy};
             if (f == 1)
                 c.lines_to(points + 1, 4);
             else
                 c.segments(points + 1, 4);
             // Beyond the run's reach in the first frame only.
             const QPoint across[] = {{5, 150}, {f == 0 ? 290 : 60, 150}, {10, 160}, {20, 170}};
             c.segments(across, std::size(across));
         }},
        {"a call that splits its run the same way in every frame, the run before it growing a little",
         [](Canvas& c, int f) {
             c.pen = CanvasPen{Qt::magenta, 1, PenStyle::solid, PenMode::copy};
             c.move_to(20, 100);
             c.line_to(f == 2 ? 33 : 30, 110);
             const QPoint around[] = {{10, 120}, {290, 120}, {290, 195}, {10, 195}, {10, 120}};
             c.lines_to(around, std::size(around));
             c.segments(around, 4);
         }},
    };
    for (const Case& k : cases) {
        Pair pair;
        for (int f = 0; f < 3; ++f) {
            auto frame = [&](Canvas& c) {
                c.begin_frame();
                c.brush.colour = Qt::white;
                c.brush.style = BrushStyle::solid;
                c.fill_rect(0, 0, W, H);
                k.draw(c, f);
                c.end_frame();
            };
            frame(pair.straight);
            pair.straight.end_paint();
            frame(pair.listed);
            // What a frame lists does not depend on the frames before it: a canvas that lists
            // only this one lists the same operations, points and tiles.
            QImage first_image(W, H, QImage::Format_RGB32);
            first_image.fill(Qt::black);
            Canvas first;
            first.set_image(&first_image);
            first.set_display_list(true);
            frame(first);
            const DisplayList& a = *pair.listed.display_list();
            const DisplayList& b = *first.display_list();
            ASSERT_EQ(a.ops().size(), b.ops().size()) << k.what << ", frame " << f;
            for (size_t i = 0; i < a.ops().size(); ++i)
                EXPECT_EQ(std::memcmp(&a.ops()[i], &b.ops()[i], sizeof(DrawOp)), 0)
                    << k.what << ", frame " << f << ", operation " << i;
            ASSERT_EQ(a.points_held(), b.points_held()) << k.what << ", frame " << f;
            EXPECT_EQ(std::memcmp(a.points_from(0), b.points_from(0), a.points_held() * sizeof(QPoint)), 0)
                << k.what << ", frame " << f;
            EXPECT_EQ(a.tile_hashes(), b.tile_hashes()) << k.what << ", frame " << f;
            first.end_paint();
            pair.listed.rasterise();
            ASSERT_EQ(differing(pair.listed_image, pair.straight_image), 0) << k.what << ", frame " << f;
            EXPECT_EQ(pair.listed.pen_pos(), pair.straight.pen_pos()) << k.what << ", frame " << f;
        }
    }
}

// A polyline handed over whole is, to whoever shows the picture, the calls it stands for: the
// generation grows as much and the pen position ends alike, segments of no length and off the
// picture included, also in the next frame, which lists it again as it was.
TEST(DisplayList, APolylineHandedOverWholeChangesTheGenerationAsItsCalls) {
    const QPoint vertices[] = {{5, 5}, {5, 5}, {40, 5}, {40, -30}, {-9, -30}, {-9, 60}, {200, 60}, {200, 60}};
    Pair pair;
    // The second frame lists the polyline as the first listed it.
    for (int frame = 0; frame < 2; ++frame) {
        std::uint64_t grown[2];
        int i = 0;
        for (Canvas* c : {&pair.listed, &pair.straight}) {
            c->set_display_list(true);
            c->begin_frame();
            c->fill(Qt::white);
            c->move_to(5, 5);
            const std::uint64_t before = c->generation();
            if (c == &pair.listed)
                c->lines_to(vertices, std::size(vertices));
            else
                for (const QPoint& v : vertices)
                    c->line_to(v.x(), v.y());
            grown[i++] = c->generation() - before;
            EXPECT_EQ(c->pen_pos(), QPoint(200, 60));
            c->end_frame();
        }
        EXPECT_EQ(grown[0], grown[1]) << "frame " << frame;
    }
}

// Recording switched on within a frame, a run of segments open: the segments that follow are
// recorded, from the pen position as it stands, as they are listed and drawn.
TEST(DisplayList, RecordingSwitchedOnWithinAFrameSeesEverySegmentAfter) {
    Pair pair;
    auto frame = [](Canvas& c) {
        c.begin_frame();
        c.fill(Qt::white);
        c.move_to(10, 10);
        c.line_to(50, 10);
        c.text_out(-200, 30, "out");
        c.set_recording(true);
        c.line_to(50, 40);
        const QPoint pairs[] = {{60, 10}, {60, 40}, {70, 10}, {90, 30}};
        c.segments(pairs, 4);
        c.end_frame();
        c.set_recording(false);
    };
    frame(pair.straight);
    pair.straight.end_paint();
    frame(pair.listed);
    pair.listed.rasterise();
    EXPECT_EQ(differing(pair.listed_image, pair.straight_image), 0);
    const QPoint after_text(-200 + pair.listed.text_width("out"), 30);
    const std::vector<std::vector<QPoint>> expected = {
        {after_text, {50, 40}}, {{60, 10}}, {{60, 10}, {60, 40}}, {{70, 10}}, {{70, 10}, {90, 30}}};
    for (const Canvas* c : {&pair.listed, &pair.straight}) {
        ASSERT_EQ(c->ops().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(c->ops()[i].points, expected[i]) << "operation " << i;
    }
}

// A long straight segment of a pen with a pattern whose far end moves (a rubber band's edge as it
// grows or shrinks): its start, and with it the pattern, stays, so only the tiles around the two
// ends are drawn again; the picture is the one drawn straight.
TEST(DisplayList, AStraightSegmentWhoseEndMovesDrawsAgainOnlyTheTilesAroundItsEnds) {
    struct Case {
        const char* what;
        QPoint from, to, moved;
        CanvasPen pen;
    };
    const Case cases[] = {
        {"dashed, rightwards", {10, 100}, {250, 100}, {262, 100}, {Qt::red, 1, PenStyle::dash, PenMode::copy}},
        {"dashed, leftwards", {290, 64}, {50, 64}, {38, 64}, {Qt::red, 1, PenStyle::dash, PenMode::copy}},
        {"dotted, downwards", {150, 3}, {150, 150}, {150, 180}, {Qt::blue, 1, PenStyle::dot, PenMode::copy}},
        {"dash-dot, upwards, on a tile's edge", {31, 195}, {31, 70}, {31, 100},
         {Qt::black, 1, PenStyle::dash_dot, PenMode::copy}},
        {"xor", {5, 40}, {200, 40}, {230, 40}, {Qt::blue, 1, PenStyle::dash, PenMode::xor_}},
        {"translucent", {120, 5}, {120, 160}, {120, 100},
         {QColor(200, 0, 200, 120), 1, PenStyle::dash_dot_dot, PenMode::copy}},
    };
    constexpr int T = 32;
    for (const Case& k : cases) {
        std::mt19937 rng(11);
        Scene s;
        // Under it a scene without dashed outlines (one drawn again is drawn whole, its tiles with it).
        for (int i = 0; i < 40; ++i) {
            s.items.push_back(random_item(rng));
            s.items.back().style = PenStyle::solid;
        }
        QPoint end = k.to;
        auto frame = [&](Canvas& c) {
            draw_frame(c, s);
            c.pen = k.pen;
            c.move_to(k.from.x(), k.from.y());
            c.line_to(end.x(), end.y());
        };
        Pair pair;
        auto both = [&] {
            frame(pair.straight);
            pair.straight.end_paint();
            frame(pair.listed);
            return pair.listed.rasterise();
        };
        both();
        end = k.moved;
        const QRegion region = both();
        ASSERT_EQ(differing(pair.listed_image, pair.straight_image), 0) << k.what;
        EXPECT_FALSE(region.isEmpty()) << k.what;
        // The tiles of the pixels next to both ends.
        const QRect ends = QRect(k.to, k.moved).normalized().adjusted(-1, -1, 1, 1);
        const QRect around(QPoint(ends.left() / T * T, ends.top() / T * T),
                           QPoint(ends.right() / T * T + T - 1, ends.bottom() / T * T + T - 1));
        EXPECT_TRUE(around.contains(region.boundingRect())) << k.what;
        EXPECT_EQ(pair.listed.pen_pos(), pair.straight.pen_pos());
    }
}

// A text's pixels are listed by its glyphs' ink, not a cell's height around it: glyphs that reach
// out of their cell (italic overhangs, descenders, accents, underline) across a tile's edge still
// have that tile drawn again when the text changes.
TEST(DisplayList, TextsWhoseGlyphsLeaveTheirCellAcrossATileEdgeDrawAsStraight) {
    const char* const texts[] = {"ff", "jÉ", "Wf", "gÅ", "|f|", "Qj"};
    struct Case {
        const char* what;
        bool italic, underline;
        int size;
    };
    const Case cases[] = {
        {"italic", true, false, 20}, {"underlined", false, true, 14}, {"large", false, false, 28}};
    for (const Case& k : cases) {
        int shift = 0;
        auto frame = [&](Canvas& c) {
            c.begin_frame();
            c.brush.colour = Qt::white;
            c.brush.style = BrushStyle::solid;
            c.fill_rect(0, 0, W, H);
            c.brush.style = BrushStyle::clear;
            c.font.size = k.size;
            c.font.italic = k.italic;
            c.font.underline = k.underline;
            c.font.colour = Qt::black;
            // Cells ending at, or starting just past, the tiles' edges.
            for (int i = 0; i < 6; ++i) {
                const std::string& t = texts[(i + shift) % 6];
                const int x = 32 * (i + 1) - c.text_width(t) + (i % 2);
                c.text_out(x, 32 * (1 + i % 4) + (i % 3) - 1, t);
            }
            c.end_frame();
        };
        Pair pair;
        for (int f = 0; f < 7; ++f, ++shift) {
            frame(pair.straight);
            pair.straight.end_paint();
            frame(pair.listed);
            pair.listed.rasterise();
            ASSERT_EQ(differing(pair.listed_image, pair.straight_image), 0) << k.what << ", frame " << f;
        }
    }
}

// Each kind of operation is hashed from only the words its pixels depend on, and a text of the
// font and bytes the frame before had at the same point takes the hash and box worked out then
// when nothing else changed: an operation changed in any one thing, everything else alike, is
// still drawn again.
TEST(DisplayList, AnOperationChangedInOneThingOnlyIsDrawnAgain) {
    struct Case {
        const char* what;
        Item before;
        std::function<void(Item&)> change;
    };
    Item text;
    text.kind = 8;
    text.x = 40, text.y = 30, text.w = 4, text.h = 0;
    text.text = "K12";
    text.pen = Qt::black;
    text.brush = QColor(250, 250, 210);
    Item shape;
    shape.kind = 2;
    shape.x = 40, shape.y = 30, shape.w = 60, shape.h = 40;
    shape.pen = Qt::black;
    shape.brush = QColor(200, 30, 30);
    Item polygon = shape;
    polygon.kind = 4;
    Item fill = shape;
    fill.kind = 3;
    const Case cases[] = {
        {"text: its bytes, the same length", text, [](Item& i) { i.text = "K13"; }},
        {"text: its bytes, one more", text, [](Item& i) { i.text = "K123"; }},
        {"text: one byte", text, [](Item& i) { i.text = "Y"; }},
        {"text: twelve bytes", text, [](Item& i) { i.text = "Cylinder 1A2"; }},
        {"text: twenty bytes", text, [](Item& i) { i.text = "Valve 1V1 (5/2 way)"; }},
        {"text: its font's size", text, [](Item& i) { i.w = 6; }},
        {"text: bold", text, [](Item& i) { i.h = 1; }},
        {"text: its colour", text, [](Item& i) { i.pen = QColor(0, 0, 200); }},
        {"text: its cell's colour", text, [](Item& i) { i.brush = QColor(180, 250, 250); }},
        {"text: a clear cell", text, [](Item& i) { i.brush_style = BrushStyle::clear; }},
        {"text: one pixel lower", text, [](Item& i) { ++i.y; }},
        {"ellipse: its pen's width", shape, [](Item& i) { i.width = 3; }},
        {"ellipse: its pen's style", shape, [](Item& i) { i.style = PenStyle::dot; }},
        {"ellipse: xor", shape, [](Item& i) { i.xor_ = true; }},
        {"ellipse: its brush's style", shape, [](Item& i) { i.brush_style = BrushStyle::cross; }},
        {"ellipse: one pixel wider", shape, [](Item& i) { ++i.w; }},
        {"ellipse into a rectangle", shape, [](Item& i) { i.kind = 1; }},
        {"arc into a pie", [&] { Item a = shape; a.kind = 6; return a; }(), [](Item& i) { i.kind = 7; }},
        {"polygon: its last point", polygon, [](Item& i) { ++i.h; }},
        {"polygon: its brush's colour", polygon, [](Item& i) { i.brush = QColor(30, 200, 30); }},
        {"polygon into a polyline", polygon, [](Item& i) { i.kind = 5; }},
        {"fill: its colour", fill, [](Item& i) { i.brush = QColor(30, 200, 30); }},
        {"fill: its brush's style", fill, [](Item& i) { i.brush_style = BrushStyle::bdiagonal; }},
        {"fill: one pixel lower", fill, [](Item& i) { ++i.y; }},
        {"fill: one pixel taller", fill, [](Item& i) { ++i.h; }},
    };
    for (const Case& k : cases) {
        Scene s;
        s.items = {k.before};
        Pair pair;
        pair.frame(s);
        k.change(s.items[0]);
        pair.frame(s);
        EXPECT_EQ(differing(pair.listed_image, pair.straight_image), 0) << k.what;
        EXPECT_GT(pair.listed.last_rasterise().tiles_differing, 0) << k.what;
    }
}

// Tiles drawn again apart are drawn a rectangle of them at a time. Here a fill moving under a
// dashed outline draws the outline again whole, through the two rectangles it spans, between an
// opaque fill under it and one over it, with texts cut by the rectangles' edges (a few of them,
// drawn on a picture of their own, or several, drawn through the painter's clip): all as straight.
TEST(DisplayList, OperationsOverlappingInRectanglesDrawnApartDrawAsStraight) {
    struct Case {
        const char* what;
        int texts;
    };
    const Case cases[] = {{"a few texts cut", 2}, {"several texts cut", 7}};
    for (const Case& k : cases) {
        Scene s;
        auto fill = [](int x, int y, int w, int h, QColor c) {
            Item it;
            it.kind = 3;
            it.x = x, it.y = y, it.w = w, it.h = h;
            it.brush = c;
            return it;
        };
        s.items.push_back(fill(60, 70, 10, 10, Qt::red)); // the one that moves
        s.items.push_back(fill(50, 60, 100, 50, Qt::darkGreen));
        Item outline;
        outline.kind = 1;
        outline.x = 70, outline.y = 70, outline.w = 80, outline.h = 40;
        outline.style = PenStyle::dash;
        outline.brush_style = BrushStyle::clear;
        s.items.push_back(outline);
        s.items.push_back(fill(100, 90, 60, 30, Qt::blue));
        for (int i = 0; i < k.texts; ++i) {
            Item t;
            t.kind = 8;
            t.x = 26 + i * 17, t.y = 58 + (i % 3) * 14;
            t.w = 8, t.h = i; // 14 points, bold every other one
            t.pen = QColor(20 * i, 0, 120);
            t.brush_style = i % 2 ? BrushStyle::solid : BrushStyle::clear;
            t.text = i % 2 ? "Wfj" : "gÅ";
            s.items.push_back(t);
        }
        Pair pair;
        pair.frame(s);
        for (int f = 0; f < 6; ++f) {
            s.items[0].x = 60 + f * 3;
            const QImage before = pair.listed_image.copy();
            const QRegion region = pair.frame(s);
            ASSERT_EQ(differing(pair.listed_image, pair.straight_image), 0) << k.what << ", frame " << f;
            EXPECT_TRUE(inside(before, pair.listed_image, region)) << k.what << ", frame " << f;
            EXPECT_FALSE(pair.listed.last_rasterise().whole) << k.what;
            EXPECT_EQ(pair.listed.pen_pos(), pair.straight.pen_pos()) << k.what;
            EXPECT_EQ(pair.listed.font, pair.straight.font) << k.what;
        }
    }
}
