// A typical sheet frame (short lines and short texts on a full-HD picture) through the canvas and
// the same primitives straight on QPainter: the ratio of the two is the canvas layer's cost.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_fonts.h"

namespace {

struct Line {
    QPoint from, to;
    QColor colour;
};
struct Text {
    QPoint at;
    std::string text;
    bool opaque;
};

struct Frame {
    std::vector<Line> lines;
    std::vector<Text> texts;
};

// Elements are drawn one after another, each in its own colour: the pen changes every few lines.
const Frame& typical_frame() {
    // Built once, on the first call, so both frame benchmarks draw exactly the same elements.
    static const Frame frame = [] {
        Frame f;
        unsigned seed = 12345;
        // A fixed-seed linear congruential step, so the frame is the same on every run; it returns
        // the upper bits of the seed reduced to the range 0 to n-1.
        auto next = [&seed](int n) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
        };
        const QColor colours[] = {Qt::black, Qt::red, Qt::blue};
        for (int i = 0; i < 2000; ++i) {
            QPoint a(next(1900), next(1060));
            // Gives lengths from 5 to 39.
            int len = 5 + next(35);
            // Odd elements run horizontally and even ones vertically. Every seventh (i = 0, 7, 14,
            // …) is slanted instead, so len 20 ends at (+20, +10).
            QPoint b = (i % 2) ? a + QPoint(len, 0) : a + QPoint(0, len);
            if (i % 7 == 0)
                b = a + QPoint(len, len / 2);
            f.lines.push_back({a, b, colours[(i / 10) % 3]});
        }
        const char* labels[] = {"1A", "Y1", "S12", "1.0", "P", "KM3", "+24V", "a0"};
        for (int i = 0; i < 200; ++i)
            f.texts.push_back({QPoint(next(1880), next(1060)), labels[i % 8], i % 4 == 0});
        return f;
    }();
    return frame;
}

void BM_FrameThroughCanvas(benchmark::State& state) {
    const Frame& f = typical_frame();
    QImage image(1920, 1080, QImage::Format_RGB32);
    Canvas c(&image);
    c.font.name = "Arial";
    c.font.size = 8;
    for (auto _ : state) {
        c.fill(QColor(0xF0F0F0));
        // This is the background colour the QPainter version fills under opaque texts, so both
        // versions paint the same boxes.
        c.brush.colour = QColor(0xF0F0F0);
        for (const Line& l : f.lines) {
            c.pen.colour = l.colour;
            c.move_to(l.from.x(), l.from.y());
            c.line_to(l.to.x(), l.to.y());
        }
        for (const Text& t : f.texts) {
            c.brush.style = t.opaque ? BrushStyle::solid : BrushStyle::clear;
            c.text_out(t.at.x(), t.at.y(), t.text);
        }
        // Keeps the drawing from being treated as unused work.
        benchmark::DoNotOptimize(image.constBits());
    }
    // Each iteration counts 2000 lines plus 200 texts, 2200 items.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.lines.size() + f.texts.size()));
}
BENCHMARK(BM_FrameThroughCanvas)->Unit(benchmark::kMicrosecond);

void BM_FrameStraightOnQPainter(benchmark::State& state) {
    const Frame& f = typical_frame();
    QImage image(1920, 1080, QImage::Format_RGB32);
    CanvasFont cf;
    cf.name = "Arial";
    cf.size = 8;
    // The font entry is resolved once, outside the timed loop.
    const CanvasFontEntry& font = canvas_font_entry(cf, screen_dpi);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), QColor(0xF0F0F0));
        // This starts as an invalid colour, so it never equals the first line's colour and the pen
        // is always set before the first draw.
        QColor current;
        for (const Line& l : f.lines) {
            if (l.colour != current) {
                p.setPen(QPen(l.colour, 0));
                current = l.colour;
            }
            p.drawLine(l.from, l.to);
        }
        p.setFont(font.font);
        p.setPen(Qt::black);
        for (const Text& t : f.texts) {
            QString s = QString::fromUtf8(t.text.data(), static_cast<qsizetype>(t.text.size()));
            // The fill covers the text's advance width and the font height, starting at the text's
            // point.
            if (t.opaque)
                p.fillRect(QRect(t.at, QSize(font.metrics.horizontalAdvance(s), font.height)), QColor(0xF0F0F0));
            // Adding the ascent puts the baseline there, so `at` is the top-left of the text, as
            // for the canvas.
            p.drawText(t.at + QPoint(0, font.ascent), s);
        }
        // The painter is ended before the image bits are read.
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.lines.size() + f.texts.size()));
}
BENCHMARK(BM_FrameStraightOnQPainter)->Unit(benchmark::kMicrosecond);

void BM_TextWidthCached(benchmark::State& state) {
    Canvas c;
    c.set_recording(false);
    const char* labels[] = {"1A", "Y1", "S12", "1.0", "P", "KM3", "+24V", "a0"};
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(c.text_width(labels[i++ & 7]));
}
BENCHMARK(BM_TextWidthCached);

} // namespace
