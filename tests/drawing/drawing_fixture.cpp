#include "drawing_fixture.h"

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
    return std::find(s.begin(), s.end(), Segmento{a, b}) != s.end();
}

bool DrawingTest::ha_testo(QPoint p, const std::string& t) const {
    const auto s = testi_scritti();
    return std::find(s.begin(), s.end(), Testo{p, t}) != s.end();
}

bool DrawingTest::ha_testo(const std::string& t) const {
    const auto s = testi_scritti();
    return std::any_of(s.begin(), s.end(), [&](const Testo& x) { return x.testo == t; });
}

std::string descrivi(const std::vector<Segmento>& s) {
    std::ostringstream o;
    for (const auto& [a, b] : s)
        o << "(" << a.x() << "," << a.y() << ")-(" << b.x() << "," << b.y() << ") ";
    return o.str();
}
