// One whole-sheet redraw of a document with every valve, line, source, junction and free-text
// slot in use, at zoom levels 3 and 6. The tick redraws on every tick, so this sets the frame
// rate. The replay benchmark paints the same operations straight with QPainter: the ratio of the
// two is the cost of the canvas layer and the painters.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "sheet/globals.h"
#include "app/startup.h"
#include "app/zoom_geometry.h"
#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "platform/canvas.h"
#include "platform/canvas_fonts.h"
#include "sheet_fixture.h"

namespace {

void prepara(int livello) {
    riempi_foglio_pieno();
    livello_zoom = livello;
    aggiorna_misure_zoom();
    stored_window_geometry = {};
    stored_window_geometry.width = 1600;
    stored_window_geometry.height = 1000;
    righelli_visibili = 1;
    griglia_visibile = 1;
    tipo_griglia = "PUNTI";
}

void BM_Redraw(benchmark::State& state) {
    prepara(static_cast<int>(state.range(0)));
    QImage immagine(1600, 1000, QImage::Format_RGB32);
    Canvas c(&immagine);
    set_sheet_canvas(&c);
    ridisegna_circuito(); // the first pass removes nothing: every line is sound
    for (auto _ : state) {
        ridisegna_circuito();
        benchmark::DoNotOptimize(immagine.constBits());
    }
    c.end_paint();
    set_sheet_canvas(nullptr);
}
BENCHMARK(BM_Redraw)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

QColor colore_penna(const CanvasOp& op) {
    return op.pen.colour;
}

void BM_RedrawReplayOnQPainter(benchmark::State& state) {
    prepara(static_cast<int>(state.range(0)));
    Canvas registro;
    registro.set_recording(true);
    set_sheet_canvas(&registro);
    ridisegna_circuito();
    set_sheet_canvas(nullptr);
    const std::vector<CanvasOp> ops = registro.ops();

    QImage immagine(1600, 1000, QImage::Format_RGB32);
    QPainter p(&immagine);
    QFont font;
    for (auto _ : state) {
        for (const CanvasOp& op : ops) {
            switch (op.kind) {
            case CanvasOp::line_to:
                p.setPen(colore_penna(op));
                p.drawLine(op.points[0], op.points[1]);
                break;
            case CanvasOp::ellipse:
                p.setPen(colore_penna(op));
                p.setBrush(op.brush.colour);
                p.drawEllipse(QRect(op.points[0], op.points[1]));
                break;
            case CanvasOp::polygon:
                p.setPen(colore_penna(op));
                p.setBrush(op.brush.colour);
                p.drawPolygon(op.points.data(), static_cast<int>(op.points.size()));
                break;
            case CanvasOp::fill_rect:
                p.fillRect(QRect(op.points[0], op.points[1]), op.brush.colour);
                break;
            case CanvasOp::text_out:
                font.setFamily(QString::fromStdString(installed_font_family(op.font.name)));
                font.setPointSize(op.font.size);
                p.setFont(font);
                p.setPen(op.font.colour);
                p.drawText(op.points[0], QString::fromStdString(op.text));
                break;
            default:
                break;
            }
        }
        benchmark::DoNotOptimize(immagine.constBits());
    }
    state.counters["operations"] = static_cast<double>(ops.size());
}
BENCHMARK(BM_RedrawReplayOnQPainter)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

} // namespace
