// The face rasteriser against QPainter, pixel for pixel: polygons filled and outlined as the
// canvas asks for them (odd-even rule, solid brush, cosmetic one-pixel pen with square caps, no
// antialiasing) and lines as drawLine draws them, through clip rectangles, on pictures whose edges
// they cross. The shapes are those the 3D view draws (quadrilaterals of every slant, octagon caps,
// rectangles of the axis views, five-point outlines that repeat their first point, degenerate
// faces seen edge-on) and random ones around them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/canvas_pens.h"
#include "platform/face_raster.h"

namespace {

constexpr QRgb background = 0xFF204060, fill_colour = 0xFFC0C0C0, pen_colour = 0xFF000000;

struct Case {
    std::vector<QPoint> points;
    QRect clip;
    bool fill = true, outline = true;
};

std::string describe(const Case& c) {
    std::string s = "points";
    for (QPoint p : c.points)
        s += " (" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
    s += " clip " + std::to_string(c.clip.x()) + "," + std::to_string(c.clip.y()) + " " +
         std::to_string(c.clip.width()) + "x" + std::to_string(c.clip.height());
    return s + (c.fill ? " fill" : "") + (c.outline ? " outline" : "");
}

QImage blank(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

QPen cosmetic_pen() {
    return make_pen(CanvasPen{QColor::fromRgb(pen_colour), 1, PenStyle::solid, PenMode::copy});
}

// The polygon as the canvas draws it through QPainter.
QImage by_painter(const Case& c, QSize size) {
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(c.clip);
    p.setPen(c.outline ? cosmetic_pen() : QPen(Qt::NoPen));
    p.setBrush(c.fill ? QBrush(QColor::fromRgb(fill_colour)) : QBrush(Qt::NoBrush));
    p.drawPolygon(c.points.data(), static_cast<int>(c.points.size()), Qt::OddEvenFill);
    return image;
}

FacePicture picture_of(QImage& image, const QRect& clip) {
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4, image.rect(), &clip, 1};
}

QImage by_face_raster(const Case& c, QSize size) {
    QImage image = blank(size);
    face_raster::polygon(picture_of(image, c.clip), c.points.data(), c.points.size(), c.fill, fill_colour, c.outline,
                         pen_colour);
    return image;
}

// The first pixel that differs, as text, or "" when none does.
std::string first_difference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") painter " +
                       std::to_string(a.pixel(x, y)) + " face raster " + std::to_string(b.pixel(x, y));
    return {};
}

void expect_same(const Case& c, QSize size) {
    ASSERT_TRUE(face_raster::fits(c.points.data(), c.points.size()));
    const std::string d = first_difference(by_painter(c, size), by_face_raster(c, size));
    EXPECT_EQ(d, "") << describe(c);
}

// A box's face as the 3D view projects it: a parallelogram-like quadrilateral.
std::vector<QPoint> quad(QPoint o, QPoint u, QPoint v) {
    return {o, o + u, o + u + v, o + v};
}

// A plate's octagon cap about c, of radius r, squashed by `sy` (the oblique view), its first
// point repeated at the end as the plate painter lists it.
std::vector<QPoint> octagon(QPoint c, double r, double sy, double turn) {
    std::vector<QPoint> p;
    for (int k = 0; k <= 8; ++k) {
        const double a = turn + (k % 8) * 3.14159265358979 / 4;
        p.emplace_back(c.x() + static_cast<int>(r * std::cos(a)), c.y() + static_cast<int>(r * sy * std::sin(a)));
    }
    return p;
}

} // namespace

TEST(FaceRaster, TheFacesOfTheViewsMatchThePainter) {
    const QSize size(96, 72);
    const QRect whole(QPoint(0, 0), size);
    std::vector<Case> cases;
    // Box faces: rectangles of the axis views, slanted faces of the oblique view, faces seen
    // edge-on, each whole, cut by a tile's clip and across the picture's edges.
    const std::vector<std::vector<QPoint>> faces = {
        quad({10, 10}, {30, 0}, {0, 20}),        // a rectangle (axis view)
        {{10, 10}, {40, 10}, {40, 30}, {10, 30}, {10, 10}}, // the same, closed
        quad({40, 10}, {-30, 0}, {0, 20}),       // a rectangle listed from another corner
        quad({10, 40}, {30, -15}, {0, 20}),      // oblique side face
        quad({20, 30}, {25, 12}, {-18, 9}),      // oblique top face
        quad({5, 5}, {60, 1}, {1, 50}),          // nearly a rectangle
        quad({30, 10}, {0, 40}, {0, 0}),         // seen edge-on: a line
        quad({30, 10}, {20, 10}, {40, 20}),      // seen edge-on: a slanted line
        quad({50, 50}, {1, 0}, {0, 1}),          // a pixel
        quad({-20, -10}, {60, 20}, {-10, 40}),   // over the top-left edges
        quad({70, 50}, {40, 10}, {5, 30}),       // over the bottom-right edges
        {{10, 60}, {50, 5}, {90, 60}},           // a triangle
        {{48, 2}, {94, 36}, {48, 70}, {2, 36}},  // a diamond
    };
    const QRect tiles[] = {whole, QRect(32, 0, 32, 32), QRect(0, 32, 64, 40), QRect(40, 20, 7, 9)};
    for (const auto& f : faces)
        for (const QRect& clip : tiles)
            for (int paint = 1; paint <= 3; ++paint)
                cases.push_back({f, clip, (paint & 1) != 0, (paint & 2) != 0});
    // Plate caps in every turn and squash, and their side faces.
    for (double sy : {1.0, 0.5, 0.35})
        for (double turn : {0.0, 0.2, 0.3927, 0.7})
            for (const QRect& clip : {whole, QRect(40, 30, 32, 32)}) {
                const std::vector<QPoint> cap = octagon({48, 36}, 30, sy, turn);
                cases.push_back({cap, clip});
                for (int k = 0; k < 8; ++k)
                    cases.push_back({{cap[k], cap[k + 1], cap[k + 1] + QPoint(0, 14), cap[k] + QPoint(0, 14), cap[k]}, clip});
            }
    for (const Case& c : cases)
        expect_same(c, size);
}

TEST(FaceRaster, RandomPolygonsMatchThePainter) {
    const QSize size(64, 48);
    std::mt19937 random(66);
    std::uniform_int_distribution<int> x(-20, 84), y(-20, 68), count(2, 9), tile(0, 3), coin(0, 3);
    for (int i = 0; i < 6000; ++i) {
        Case c;
        const int n = count(random);
        for (int k = 0; k < n; ++k)
            c.points.emplace_back(x(random), y(random));
        if (coin(random) == 0) c.points.push_back(c.points.front());
        const int t = tile(random);
        c.clip = t == 0 ? QRect(QPoint(0, 0), size) : QRect((t - 1) * 16, t * 8, 32, 24);
        c.fill = coin(random) != 1;
        c.outline = coin(random) != 2;
        expect_same(c, size);
        if (HasFailure()) return;
    }
}

// Lines as a run of the canvas hands them to drawLine (the end left out by the canvas is already
// off the line here), and single points.
TEST(FaceRaster, LinesMatchThePainter) {
    const QSize size(64, 48);
    std::mt19937 random(660);
    std::uniform_int_distribution<int> x(-30, 94), y(-30, 78), near(-3, 3), tile(0, 2);
    for (int i = 0; i < 8000; ++i) {
        const QPoint a(x(random), y(random));
        const QPoint b = i % 4 == 0 ? a + QPoint(near(random), near(random)) : QPoint(x(random), y(random));
        const int t = tile(random);
        const QRect clip = t == 0 ? QRect(QPoint(0, 0), size) : QRect(t * 16, 8, 32, 32);
        QImage painted = blank(size);
        {
            QPainter p(&painted);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setClipRect(clip);
            p.setPen(cosmetic_pen());
            if (a == b)
                p.drawPoint(a);
            else
                p.drawLine(a, b);
        }
        QImage drawn = blank(size);
        face_raster::line(picture_of(drawn, clip), a, b, pen_colour);
        const std::string d = first_difference(painted, drawn);
        ASSERT_EQ(d, "") << "line (" << a.x() << "," << a.y() << ") to (" << b.x() << "," << b.y() << ") clip "
                         << clip.x() << "," << clip.y();
    }
}

// A shape is worked out once for all the rectangles the canvas redraws it in: through several
// clips at once it paints what the painter paints through each in turn. Clips as the canvas
// makes them (runs of tiles, a column of them) and thin ones (a row, a column, a pixel, where a
// line's steps within the clip are found by division), with shapes reaching far beyond the
// picture (the steepest and flattest edges).
TEST(FaceRaster, ShapesThroughSeveralClipsAtOnceMatchThePainterThroughEach) {
    const QSize size(64, 48);
    const std::vector<std::vector<QRect>> clip_sets = {
        {QRect(0, 0, 32, 16), QRect(32, 16, 32, 16), QRect(0, 32, 64, 16)},
        {QRect(16, 0, 16, 48)},
        {QRect(0, 20, 64, 1), QRect(30, 0, 1, 20), QRect(40, 30, 1, 1), QRect(0, 40, 64, 8)},
        {QRect(-8, -8, 20, 20), QRect(50, 30, 30, 30)}, // over the picture's edges
        {QRect(0, 0, 8, 8), QRect(8, 8, 8, 8), QRect(16, 16, 8, 8), QRect(24, 24, 8, 8), QRect(32, 32, 8, 8),
         QRect(40, 40, 8, 8), QRect(48, 0, 8, 8), QRect(56, 8, 8, 8), QRect(0, 40, 8, 8), QRect(56, 40, 8, 8)},
    };
    std::mt19937 random(6668);
    std::uniform_int_distribution<int> x(-20, 84), y(-20, 68), far(-16000, 16000), count(1, 9), coin(0, 3);
    for (int i = 0; i < 6000; ++i) {
        const std::vector<QRect>& clips = clip_sets[static_cast<size_t>(i) % clip_sets.size()];
        std::vector<QPoint> points;
        const int n = count(random);
        for (int k = 0; k < n; ++k)
            points.emplace_back(coin(random) == 0 ? far(random) : x(random), coin(random) == 0 ? far(random) : y(random));
        const bool fill = coin(random) != 1, outline = n <= 2 || coin(random) != 2;
        QImage painted = blank(size);
        {
            QPainter p(&painted);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(outline ? cosmetic_pen() : QPen(Qt::NoPen));
            p.setBrush(fill ? QBrush(QColor::fromRgb(fill_colour)) : QBrush(Qt::NoBrush));
            for (const QRect& clip : clips) {
                p.setClipRect(clip);
                if (n == 1)
                    p.drawPoint(points[0]);
                else if (n == 2)
                    p.drawLine(points[0], points[1]);
                else
                    p.drawPolygon(points.data(), n, Qt::OddEvenFill);
            }
        }
        QImage drawn = blank(size);
        const FacePicture picture{reinterpret_cast<std::uint32_t*>(drawn.bits()), drawn.bytesPerLine() / 4, drawn.rect(),
                                  clips.data(), clips.size()};
        if (n <= 2)
            face_raster::line(picture, points[0], points[n - 1], pen_colour);
        else
            face_raster::polygon(picture, points.data(), points.size(), fill, fill_colour, outline, pen_colour);
        Case c{points, clips[0], fill, outline};
        ASSERT_EQ(first_difference(painted, drawn), "") << describe(c) << " and the other clips of set "
                                                          << i % clip_sets.size();
    }
}

TEST(FaceRaster, WhatLiesFarOffThePictureIsLeftToThePainter) {
    const QPoint near[] = {{0, 0}, {100, 0}, {100, 100}};
    const QPoint far[] = {{0, 0}, {40000, 0}, {100, 100}};
    EXPECT_TRUE(face_raster::fits(near, 3));
    EXPECT_FALSE(face_raster::fits(far, 3));
    std::vector<QPoint> many(face_raster::most_points + 1, QPoint(1, 1));
    EXPECT_FALSE(face_raster::fits(many.data(), many.size()));
    EXPECT_FALSE(face_raster::fits(near, 0));
}
