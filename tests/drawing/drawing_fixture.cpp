/*
 * Sets up the DrawingTest fixture: a cleared store and drawing globals, with a recording Canvas
 * installed as the sheet canvas. The readers filter the recorded operations by kind into segments,
 * texts, ellipses and polygons, and the ha_ helpers search those lists. The cut comparisons draw a
 * painter twice onto their own 48×40 picture, then reinstall the recording canvas.
 */
#include "drawing_fixture.h"

#include <QImage>

#include <algorithm>
#include <sstream>

#include "sheet/globals.h"
#include "app/zoom_geometry.h"
#include "drawing/drawing_state.h"
#include "drawing/sheet_canvas.h"
#include "test_support.h"

void DrawingTest::SetUp() {
    reset_store();
    canvas.set_recording(true);
    set_sheet_canvas(&canvas);
    norma_porte.clear();
    numerazione_morsetti.clear();
    etichettatura_contatti.clear();
    etichette_riquadrate.clear();
    simulazione_in_corso = 0;
    vista_3d = 0;
    // Zoom 3 is the default level; zoom() also zeroes the scroll offsets.
    zoom(3);
}

void DrawingTest::TearDown() {
    set_sheet_canvas(nullptr);
}

void DrawingTest::zoom(int livello) {
    livello_zoom = livello;
    aggiorna_misure_zoom();
    scostamento_x = 0;
    scostamento_y = 0;
}

std::vector<Segmento> DrawingTest::segmenti() const {
    std::vector<Segmento> out;
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::line_to) out.push_back({op.points[0], op.points[1]});
    return out;
}

std::vector<Testo> DrawingTest::testi_scritti() const {
    std::vector<Testo> out;
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::text_out) out.push_back({op.points[0], op.text});
    return out;
}

std::vector<std::pair<QPoint, QPoint>> DrawingTest::ellissi() const {
    std::vector<std::pair<QPoint, QPoint>> out;
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::ellipse) out.push_back({op.points[0], op.points[1]});
    return out;
}

std::vector<std::vector<QPoint>> DrawingTest::poligoni() const {
    std::vector<std::vector<QPoint>> out;
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::polygon) out.push_back(op.points);
    return out;
}

bool DrawingTest::ha_segmento(QPoint a, QPoint b) const {
    const auto s = segmenti();
    // Exact match with direction: {a, b} does not match a stroke drawn from b to a.
    return std::find(s.begin(), s.end(), Segmento{a, b}) != s.end();
}

bool DrawingTest::ha_testo(QPoint p, const std::string& t) const {
    const auto s = testi_scritti();
    return std::find(s.begin(), s.end(), Testo{p, t}) != s.end();
}

bool DrawingTest::ha_testo(const std::string& t) const {
    const auto s = testi_scritti();
    // Matches the text at any position.
    return std::any_of(s.begin(), s.end(), [&](const Testo& x) { return x.testo == t; });
}

std::string descrivi(const std::vector<Segmento>& s) {
    std::ostringstream o;
    for (const auto& [a, b] : s)
        o << "(" << a.x() << "," << a.y() << ")-(" << b.x() << "," << b.y() << ") ";
    return o.str();
}

void DrawingTest::expect_same_with_and_without_the_cut(const std::function<void()>& painter,
                                                      const std::string& dove) {
    struct Disegno {
        QImage immagine;
        QPoint posizione;
        CanvasPen penna;
        CanvasBrush pennello;
        CanvasFont carattere;
    };
    // Each pass starts on a fresh white picture, with the same font name and pen width. The pen
    // position, pen, brush and font left afterwards are thus compared from a common start.
    auto disegna = [&](bool taglio) {
        Disegno d{QImage(48, 40, QImage::Format_RGB32), {}, {}, {}, {}};
        d.immagine.fill(Qt::white);
        Canvas c(&d.immagine);
        c.set_cut_outside(taglio);
        c.font.name = "Courier New";
        c.pen.width = 2;
        set_sheet_canvas(&c);
        painter();
        c.end_paint();
        // The recording canvas is put back before c is destroyed, so the sheet canvas never points
        // at a dead Canvas.
        set_sheet_canvas(&canvas);
        d.posizione = c.pen_pos();
        d.penna = c.pen;
        d.pennello = c.brush;
        d.carattere = c.font;
        return d;
    };
    const Disegno tagliato = disegna(true), intero = disegna(false);
    EXPECT_TRUE(tagliato.immagine == intero.immagine) << dove;
    EXPECT_EQ(tagliato.posizione, intero.posizione) << dove;
    EXPECT_EQ(tagliato.penna, intero.penna) << dove;
    EXPECT_EQ(tagliato.pennello, intero.pennello) << dove;
    EXPECT_EQ(tagliato.carattere, intero.carattere) << dove;
}

void DrawingTest::expect_same_with_and_without_the_cut_across_the_edges(const std::function<void()>& painter,
                                                                        const std::string& dove, int da, int a) {
    const int p = passo_griglia;
    for (const bool orizzontale : {true, false}) {
        for (int mezzi = da; mezzi <= a; ++mezzi) {
            // Integer division truncates toward zero: with p = 3, mezzi = -5 gives o = -15 / 2 =
            // -7. The defaults -60 to 40 give 101 positions per direction.
            const int o = mezzi * p / 2;
            // With the pixel position equal to grid × p minus the offset, the corner at grid (10,
            // 10) lands at pixel (o, 6) in the horizontal sweep and (4, o) in the vertical one.
            scostamento_x = 10 * p - (orizzontale ? o : 4);
            scostamento_y = 10 * p - (orizzontale ? 6 : o);
            expect_same_with_and_without_the_cut(painter, dove + (orizzontale ? " at x " : " at y ") +
                                                              std::to_string(o));
        }
    }
}
