// One whole-sheet redraw of a document with every valve, line, source, junction and free-text
// slot in use, of one with every actuator slot in use, and of a sheet full of three-position
// valves, at zoom levels 3 and 6. The tick redraws on every tick, so this sets the frame rate. The
// replay benchmark paints the same operations straight with QPainter: the ratio of the two is the
// cost of the canvas layer and the painters.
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
#include "actuator_sheet.h"
#include "sheet_fixture.h"

namespace {

void prepara(int livello, void (*riempi)() = riempi_foglio_pieno) {
    riempi();
    livello_zoom = livello;
    aggiorna_misure_zoom();
    stored_window_geometry = {};
    stored_window_geometry.width = 1600;
    stored_window_geometry.height = 1000;
    righelli_visibili = 1;
    griglia_visibile = 1;
    tipo_griglia = "PUNTI";
}

void ridisegna_di_continuo(benchmark::State& state, void (*riempi)()) {
    prepara(static_cast<int>(state.range(0)), riempi);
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

void BM_Redraw(benchmark::State& state) {
    ridisegna_di_continuo(state, riempi_foglio_pieno);
}
BENCHMARK(BM_Redraw)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

// Every actuator slot in use: cylinders in every orientation and rod position with sensors and
// labels, coils, solenoids, lamps, motors and icons.
void BM_RedrawActuators(benchmark::State& state) {
    ridisegna_di_continuo(state, riempi_foglio_attuatori_pieno);
}
BENCHMARK(BM_RedrawActuators)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

// Every valve slot a three-position valve: box, paths, centre patterns, ports, labels and
// actuators of every kind.
void BM_RedrawThreePositionValves(benchmark::State& state) {
    ridisegna_di_continuo(state, riempi_foglio_pieno_tre_posizioni);
}
BENCHMARK(BM_RedrawThreePositionValves)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

QColor colore_penna(const CanvasOp& op) {
    return op.pen.colour;
}

void riproduci(benchmark::State& state, void (*riempi)()) {
    prepara(static_cast<int>(state.range(0)), riempi);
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
            case CanvasOp::rectangle:
                p.setPen(colore_penna(op));
                p.setBrush(op.brush.colour);
                p.drawRect(QRect(op.points[0], op.points[1] - QPoint(2, 2)));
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

void BM_RedrawReplayOnQPainter(benchmark::State& state) {
    riproduci(state, riempi_foglio_pieno);
}
BENCHMARK(BM_RedrawReplayOnQPainter)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_RedrawActuatorsReplayOnQPainter(benchmark::State& state) {
    riproduci(state, riempi_foglio_attuatori_pieno);
}
BENCHMARK(BM_RedrawActuatorsReplayOnQPainter)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

} // namespace
