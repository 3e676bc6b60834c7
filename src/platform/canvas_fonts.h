#pragma once
// Fonts of the canvas: a font as painters give it (name, points, style) becomes one QFont of an
// installed family, measured once and kept for the program's life, so that text measuring and
// drawing in every frame costs a look-up.
#include <QFont>
#include <QFontMetrics>
#include <string>
#include <unordered_map>

#include "platform/canvas.h"

struct CanvasFontEntry {
    QFont font;
    QFontMetrics metrics;
    int ascent = 0;
    int height = 0; // the text cell: ascent + descent
    // Width of texts already measured; cleared when it grows too big (texts that change every frame).
    mutable std::unordered_map<std::string, int> widths;

    explicit CanvasFontEntry(const QFont& f);
    int width_of(const std::string& text) const;
};

// The sheet is measured at 96 dpi wherever it is shown; printers give their own resolution.
constexpr int screen_dpi = 96;
int font_pixel_size(int points, int dpi);

const CanvasFontEntry& canvas_font_entry(const CanvasFont& font, int dpi);
