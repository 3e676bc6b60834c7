#pragma once
// A recording sheet canvas and helpers to read back what a painter drew.
#include <QPoint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"

using Segmento = std::pair<QPoint, QPoint>;

struct Testo {
    QPoint pos;
    std::string testo;
    bool operator==(const Testo&) const = default;
};

class DrawingTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Zoom level with its sizes, no scrolling.
    void zoom(int livello);

    std::vector<Segmento> segmenti() const;
    std::vector<Testo> testi_scritti() const;
    std::vector<std::pair<QPoint, QPoint>> ellissi() const;
    std::vector<std::vector<QPoint>> poligoni() const;
    bool ha_segmento(QPoint a, QPoint b) const;
    bool ha_testo(QPoint p, const std::string& t) const;
    bool ha_testo(const std::string& t) const;
    // Draws through `painter` onto a small picture of its own (the sheet canvas meanwhile), once
    // with the canvas leaving out what lies outside the picture and once with everything drawn,
    // and expects the same pixels and the same pen position, pen, brush and font left after both;
    // `dove` names the case in a failure.
    void expect_same_with_and_without_the_cut(const std::function<void()>& painter, const std::string& dove);
    // The same for an element whose corner is the grid point (10, 10), brought by the scroll offsets
    // in half steps from `da` to `a` across the picture, first left to right, then top to bottom.
    void expect_same_with_and_without_the_cut_across_the_edges(const std::function<void()>& painter,
                                                               const std::string& dove, int da = -60, int a = 40);

    Canvas canvas;
};

std::string descrivi(const std::vector<Segmento>& s);

#define EXPECT_SEGMENTS(expected)                                                                            \
    do {                                                                                                     \
        const std::vector<Segmento> got_ = segmenti();                                                       \
        const std::vector<Segmento> exp_ = expected;                                                         \
        EXPECT_EQ(got_, exp_) << "got " << descrivi(got_) << "\nexpected " << descrivi(exp_);                \
    } while (0)
