#include "drawing/grid.h"

#include <array>
#include <string>

#include "sheet/globals.h"
#include "drawing/cell/grid_3d.h"
#include "sheet/background_3d.h"
#include "drawing/drawing_state.h"
#include "drawing/sheet_canvas.h"
#include "drawing/standard_colours.h"
#include "drawing/tag.h"
#include "platform/canvas.h"

namespace {

struct GridLevel {
    int passo;
    int divisore; // turns a scroll position into a first column or row
};
constexpr std::array<GridLevel, 6> livelli{{{3, 1}, {5, 40}, {8, 60}, {10, 70}, {15, 80}, {20, 90}}};

// Levels outside 1..6 are never produced by the zoom commands; they read as the nearest level.
const GridLevel& current_level() {
    if (livello_zoom == 0) livello_zoom = 3;
    const int z = livello_zoom < 1 ? 1 : livello_zoom > 6 ? 6 : livello_zoom;
    return livelli[static_cast<size_t>(z - 1)];
}

int tool_bar_offset() {
    return main_window_geometry().tool_bar_visible ? main_window_geometry().tool_bar_height : 0;
}

void tratto(Canvas& c, int x1, int y1, int x2, int y2) {
    c.move_to(x1, y1);
    c.line_to(x2, y2);
}

// A ruler's ticks as they come, handed to the canvas a few dozen at a time: before each number,
// whatever the buffer holds, and at the end.
class Ticks {
  public:
    explicit Ticks(Canvas& c) : c_(c) {}
    void add(int x1, int y1, int x2, int y2) {
        if (n_ == points_.size()) flush();
        points_[n_++] = QPoint(x1, y1);
        points_[n_++] = QPoint(x2, y2);
    }
    void flush() {
        c_.segments(points_.data(), n_);
        n_ = 0;
    }

  private:
    Canvas& c_;
    std::array<QPoint, 64> points_;
    size_t n_ = 0;
};

} // namespace

int calcola_prima_colonna() {
    const GridLevel& l = current_level();
    passo_griglia = l.passo;
    const int w = main_window_geometry().width;
    if (livello_zoom == 1) {
        scostamento_x = passo_griglia;
        scostamento_y = passo_griglia;
        return 1;
    }
    const int corsa = w / 3 - w / passo_griglia;
    const int colonna = main_window_geometry().horizontal_bar_position * corsa / l.divisore;
    scostamento_x = colonna * passo_griglia;
    return colonna;
}

int calcola_prima_riga() {
    const GridLevel& l = current_level();
    passo_griglia = l.passo;
    if (livello_zoom == 1) return 1;
    const int h = main_window_geometry().height;
    const int corsa = h / 3 - h / passo_griglia;
    const int riga = main_window_geometry().vertical_bar_position * corsa / l.divisore;
    scostamento_y = riga * passo_griglia;
    return riga;
}

void disegna_righelli() {
    if (righelli_visibili != 1) return;
    Canvas& c = sheet_canvas();
    const int t = tool_bar_offset();
    const int w = main_window_geometry().width;
    const int h = main_window_geometry().height;
    tratto(c, 1, t + 1, w, t + 1);
    tratto(c, 1, t + 1, 1, h);

    // The counters start at the index's remainder and only 10 gives a numbered tick, so the
    // first tick of a ruler is never numbered.
    Ticks ticks(c);
    int colonna = calcola_prima_colonna();
    int k = colonna % 10;
    int n = 0;
    for (int x = 1; x <= w; x += passo_griglia, ++k, ++n, ++colonna) {
        if (k == 10) {
            ticks.add(x, t + 1, x, t + 7);
            ticks.flush();
            const std::string testo = std::to_string(colonna);
            c.text_out(n * passo_griglia - c.text_width(testo) / 2, t + 7, testo);
            k = 0;
        } else if (k == 5) {
            ticks.add(x, t + 1, x, t + 5);
        } else {
            ticks.add(x, t + 1, x, t + 3);
        }
    }
    ticks.flush();

    // The ticks sit on the rows of the sheet (row r at r x step - scostamento_y, where the
    // elements and the grid are drawn); the rows the tool bar covers get none.
    int riga = calcola_prima_riga() + 1;
    n = 1;
    for (; n * passo_griglia <= t + 1; ++n)
        ++riga;
    k = riga % 10;
    for (int y = n * passo_griglia; y <= h; y += passo_griglia, ++k, ++n, ++riga) {
        if (k == 10) {
            ticks.add(1, y, 7, y);
            ticks.flush();
            const std::string testo = std::to_string(riga);
            c.text_out(7, y - c.text_height(testo) / 2, testo);
            k = 0;
        } else if (k == 5) {
            ticks.add(1, y, 5, y);
        } else {
            ticks.add(1, y, 3, y);
        }
    }
    ticks.flush();
}

void disegna_griglia_2d(const QColor&, const QColor& sfondo, const std::string& stile) {
    using namespace colori;
    Canvas& c = sheet_canvas();
    // The pen by background and style: dots, then lines ("unchanged" keeps the caller's pen).
    struct Penna {
        QColor sfondo, punti, linee;
    };
    const Penna tabella[] = {
        {clBtnFace, clGreen, clWhite}, {clSilver, clGreen, clBtnFace}, {clWhite, clGreen, clBtnFace},
        {clBlack, clGreen, clGray},    {clBlue, clSilver, clGray},     {clNavy, clGreen, clGray},
        {clSkyBlue, clGray, clGray},
    };
    const bool punti = tag_is(stile, "PUNTI");
    const Penna* scelta = nullptr;
    for (const Penna& r : tabella)
        if (r.sfondo.rgb() == sfondo.rgb()) {
            scelta = &r;
            break;
        }
    if (scelta)
        c.pen.colour = punti ? scelta->punti : scelta->linee;
    else if (punti)
        c.pen.colour = clGreen;
    if (!punti && !tag_is(stile, "LINEE")) return;

    const int passo = 7 * passo_griglia;
    if (passo <= 0) return;
    const int w = picture_width();
    const int h = picture_height();
    const int x0 = passo - scostamento_x;
    const int y0 = passo - scostamento_y;
    if (punti) {
        // Column by column, each from the top.
        if (y0 > h) return;
        for (int x = x0; x <= w; x += passo) {
            int y = y0;
            do {
                tratto(c, x - 1, y, x + 2, y);
                tratto(c, x, y - 1, x, y + 2);
                y += passo;
            } while (y < h);
        }
        return;
    }
    for (int y = y0; y <= h; y += passo)
        tratto(c, 0, y, w, y);
    for (int x = x0; x <= w; x += passo)
        tratto(c, x, 0, x, h);
}

void disegna_griglia() {
    Canvas& c = sheet_canvas();
    if (vista_3d == 1) {
        // A background outside the twelve of the 3D view becomes blue with its contrast colour.
        if (sfondo_3d_corrente() == nullptr) imposta_sfondo_3d("blu");
        c.pen.colour = colore_contrasto_3d;
        if (griglia_3d_visibile == 1) disegna_griglia_3d(colore_contrasto_3d, colore_sfondo_3d, tipo_griglia);
        return;
    }
    if (vista_3d != 0) return;
    c.pen.colour = colore_testo;
    if (griglia_visibile == 1) disegna_griglia_2d(colore_testo, colore_sfondo, tipo_griglia);
}
