#pragma once
// Strokes the logic figures share: a segment, a chain of segments, and the index of the zoom level
// into the figures' per-level tables.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "drawing/sheet_canvas.h"
#include "drawing/stroke_list.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"

inline void seg(Canvas& c, int a, int b, int x, int y) {
    c.move_to(a, b);
    c.line_to(x, y);
}

// A move_to the first point and a line_to each of the others, moved by (dx, dy): handed to the
// canvas as one list of segments.
inline void chain(Canvas& c, std::initializer_list<std::array<int, 2>> punti, int dx = 0, int dy = 0) {
    const std::array<int, 2>* p = punti.begin();
    const size_t n = punti.size();
    if (n < 2 || n > 16) {
        for (size_t i = 0; i < n; ++i) {
            if (i == 0)
                c.move_to(dx + p[i][0], dy + p[i][1]);
            else
                c.line_to(dx + p[i][0], dy + p[i][1]);
        }
        return;
    }
    StrokeList<30> tratti;
    for (size_t i = 1; i < n; ++i)
        tratti.line({dx + p[i - 1][0], dy + p[i - 1][1]}, {dx + p[i][0], dy + p[i][1]});
    tratti.draw(c);
}

// The same strokes added to a list that is drawn later in one call.
template <size_t N> void seg(StrokeList<N>& t, int a, int b, int x, int y) {
    t.line({a, b}, {x, y});
}
template <size_t N> void chain(StrokeList<N>& t, std::initializer_list<std::array<int, 2>> punti) {
    const std::array<int, 2>* p = punti.begin();
    for (size_t i = 1; i < punti.size(); ++i)
        t.line({p[i - 1][0], p[i - 1][1]}, {p[i][0], p[i][1]});
}
// A figure's outlines: strokes of the element's pen.
using Contorni = StrokeList<32>;

// Index 0..5 of the zoom level, or -1 outside 1..6.
inline int zoom_index() {
    return livello_zoom >= 1 && livello_zoom <= 6 ? livello_zoom - 1 : -1;
}

// Whether a figure's outlines, kept within `sinistra` pixels left of its corner (x0, y0), `sopra`
// above, `destra` right and `sotto` below, lie wholly outside the picture, the pen's width included.
// A figure that writes a text after its outlines may then leave them out: the text sets the pen
// position, and outlines change nothing else of the canvas.
inline bool contorni_fuori(const Canvas& c, int x0, int y0, int sinistra, int sopra, int destra, int sotto) {
    const int margine = std::max(c.pen.width, 1) + 4;
    return c.wholly_outside(x0 - sinistra - margine, y0 - sopra - margine, x0 + destra + margine,
                            y0 + sotto + margine);
}

// The element's font for its texts, restored whole when the texts are written.
class TestiElemento {
  public:
    TestiElemento(Canvas& c, bool selezionato) : c_(c), salvato_(c.font) {
        c.font.colour = selezionato ? colore_attivo : colore_inattivo;
    }
    ~TestiElemento() { c_.font = salvato_; }
    TestiElemento(const TestiElemento&) = delete;
    TestiElemento& operator=(const TestiElemento&) = delete;

  private:
    Canvas& c_;
    CanvasFont salvato_;
};

// Walks `logici` and hands every element in use to the figure with its top-left pixel and its
// slot, in the pen colour of its selection.
template <typename Figura> void disegna_logici(Figura figura) {
    Canvas& c = sheet_canvas();
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        if (l.get_presente() != 1) continue;
        c.pen.colour = l.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
        figura(c, l, l.get_x() * passo_griglia - scostamento_x, l.get_y() * passo_griglia - scostamento_y, i);
    }
}
