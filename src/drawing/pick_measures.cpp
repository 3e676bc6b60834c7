/*
 * Adapts the sheet font to the current zoom level for labels and measures texts with the sheet
 * canvas, swapping the font in and restoring it afterwards so the canvas draws as before.
 */
#include "drawing/pick_measures.h"

#include "sheet/globals.h"
#include "drawing/sheet_canvas.h"
#include "platform/canvas.h"

void apply_level_font(CanvasFont& font) {
    switch (livello_zoom) {
    case 1:
        font.name = "Small Fonts";
        font.size = 5;
        break;
    case 2:
        font.name = "Small Fonts";
        font.size = 7;
        break;
    case 5:
        font.size = 12;
        break;
    case 6:
        font.size = 14;
        break;
    // Levels 3 and 4 keep the sheet font; 5 and 6 change only its size.
    default:
        break;
    }
}

CanvasFont label_font(LabelFamily family) {
    CanvasFont f = sheet_canvas().font;
    apply_level_font(f);
    // At level 2 cylinder and valve labels get 5 rather than 7.
    if (family == LabelFamily::cylinders_valves && livello_zoom == 2) f.size = 5;
    return f;
}

TextExtent measure_text(const CanvasFont& font, const std::string& text) {
    Canvas& c = sheet_canvas();
    const CanvasFont saved = c.font;
    c.font = font;
    const TextExtent m{c.text_width(text), c.text_height(text)};
    c.font = saved;
    return m;
}

int indicator_name_width(const std::string& nome) {
    CanvasFont f;
    f.name = "Arial";
    f.size = 12;
    f.bold = true;
    return measure_text(f, " " + nome + " ").width;
}
