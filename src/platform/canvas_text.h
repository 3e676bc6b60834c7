#pragma once
// The canvas's own (see README.md here): texts measured in the order a frame asks for them. A
// redraw asks for the same texts in the same order as the redraw before, so the i-th text of a
// frame is looked for first as the i-th of the frame before (its font, its bytes, its measure),
// and only when that differs in the font's cache (canvas_fonts.h). What was listed from each entry
// is kept with it, for the text listed again as it was (see Canvas::text_out). The look-ups of
// fonts and the measures asked for by painters are in canvas_text.cpp.
#include <QRect>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/canvas_fonts.h"
#include "platform/display_list.h"

// A text measured in the frame before, at its place in the order of the frame's texts.
struct Canvas::MeasuredText {
    const CanvasFontEntry* font = nullptr;
    std::uint64_t drops = 0; // of the font's cache, when found
    std::string text;
    const CanvasText* measured = nullptr;
    // When the text was listed from here: the operation as listed (its corner, width and colours)
    // with its hash and box, and what else they and the tests against the picture depended on.
    // A text listed again with all of them alike is listed as it was, without working anything out.
    bool listed = false;
    bool on_picture = false;
    bool cut_outside = false;
    BrushStyle brush_style = BrushStyle::solid;
    std::uint64_t view = 0;                                  // the view's right and bottom edges
    std::uint64_t font_colour[2] = {}, brush_colour[2] = {}; // the QColors' bytes
    std::uint64_t hash = 0;
    QRect box;
    DrawOp op;
    QSize tiles_for; // the size of the list whose tiles op holds, if any
};

// In line where the text is the one of the frame before.
[[gnu::always_inline]] inline const CanvasText& Canvas::measure(const CanvasFontEntry& e, std::string_view text) const {
    if (!in_frame_) return e.measure(text);
    const size_t at = measured_at_++;
    if (at < measured_.size()) {
        const MeasuredText& m = measured_[at];
        if (m.font == &e && m.drops == e.texts.drops() && same_bytes(m.text, text)) return *m.measured;
    }
    return measure_again(e, text, at);
}
