#include "drawing/pick_measures.h"

#include "sheet/globals.h"
#include "drawing/drawing_state.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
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
    default:
        break;
    }
}

CanvasFont label_font(LabelFamily family) {
    CanvasFont f = sheet_canvas().font;
    apply_level_font(f);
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

namespace {

// Half the name's width on the main window's own font, scaled down at levels 1 and 2; 0 when it
// does not reach past three grid steps.
int half_name_width(const cilindro& c) {
    int meta = window_canvas().text_width(c.get_nome()) / 2;
    if (livello_zoom == 2) meta = static_cast<int>(meta * 0.85);
    if (livello_zoom == 1) meta = static_cast<int>(meta * 0.7);
    return meta - 3 * passo_griglia > 0 ? meta : 0;
}

} // namespace

int coil_box_half_width(int i) {
    if (i < 1 || i >= max_cilindri) return 0;
    const cilindro& c = cilindri[static_cast<size_t>(i)];
    const int p = passo_griglia;
    if (c.get_orientamento() == "sotto" && c.get_tipo() == "quadro") {
        if (etichettatura_contatti == "iec") return 3 * p;
        if (etichettatura_contatti != "letterale") return 0;
        const int w = window_canvas().text_width(c.get_nome());
        return w < p ? 3 * p : static_cast<int>(w / 2 + 2.5 * p);
    }
    const int m = half_name_width(c);
    return m == 0 ? 3 * p : m + 3;
}

int indicator_name_width(const std::string& nome) {
    CanvasFont f;
    f.name = "Arial";
    f.size = 12;
    f.bold = true;
    return measure_text(f, " " + nome + " ").width;
}
