#pragma once
// Sizes the painters give to texts, measured the way they draw them, so that what the mouse can
// hit is what the sheet shows. The boxes of coils and solenoids are in drawing/actuator_widths.h.
#include <string>

struct CanvasFont;

// The font of the zoom level: "Small Fonts" 5 and 7 at levels 1 and 2, size 12 and 14 at levels
// 5 and 6; levels 3 and 4 keep the font as it is.
void apply_level_font(CanvasFont& font);

// The font the sheet writes element labels with. The name and limit-switch labels of cylinders
// and the labels of valves and contacts are one size smaller at level 2.
enum class LabelFamily { cylinders_valves, others };
CanvasFont label_font(LabelFamily family);

// Width and height in pixels of a text written in the font on the sheet picture.
struct TextExtent {
    int width = 0;
    int height = 0;
};
TextExtent measure_text(const CanvasFont& font, const std::string& text);

// Width in pixels of a counter or timer indicator's name, padded with one blank on each side, in
// the indicator's own font (Arial 12 bold).
int indicator_name_width(const std::string& nome);
