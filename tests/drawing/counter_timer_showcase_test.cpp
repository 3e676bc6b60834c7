// Writes a sheet of every counter, comparison, operation and timer (the pneumatic counters and
// timer modules in four orientations, a selected copy) at the six zoom levels, at rest and with
// running values, when QV_SCREENSHOTS names a folder.
#include <QDir>
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "test_support.h"

namespace {

// Size of one figure's cell, in grid steps. The picture below is five cells wide and one cell tall
// per row, all scaled by passo_griglia.
constexpr int cella_x = 26, cella_y = 28;

// Clears the store and fills logici with one row per entry of tipi (17 rows of 5, slots 1 to 85),
// then returns the row count used for the picture height. The columns hold the orientations des,
// sin, sop, sot and a second des that is the selected copy.
int riempi(bool in_corsa) {
    reset_store();
    const std::vector<std::pair<std::string, int>> tipi = {
        {"conta_su", 1},       {"conta_giu", 1},     {"conta_su", 2},        {"conta_giu", 3},
        {"conta_doppio", 3},   {"maggiore_uguale", 4}, {"diverso", 4},       {"addizione", 5},
        {"divisione", 5},      {"ton", 0},           {"rto", 0},             {"impulso", 0},
        {"ritardo_ins", 0},    {"ritardo_dis", 0},   {"ritardo_ins_uno", 0}, {"ritardo_dis_uno", 0},
        {"ritardo_doppio", 0},
    };
    int slot = 1, riga = 0;
    for (const auto& [tipo, famiglia] : tipi) {
        int colonna = 0;
        for (const char* o : {"des", "sin", "sop", "sot", "des"}) {
            logico& l = logici[static_cast<size_t>(slot)];
            l.set_presente(1);
            l.set_tipo(tipo);
            l.set_orientamento(o);
            l.set_famiglia(famiglia);
            // Only the fifth column, the repeated "des", is marked selected.
            l.set_selezionato(colonna == 4 ? 1 : 0);
            // Cell origin plus a margin: column 2, row 3 gives x = 2 × 26 + 10 = 62 and y = 3 × 28
            // + 12 = 96 grid steps.
            l.set_x(colonna * cella_x + 10);
            l.set_y(riga * cella_y + 12);
            l.set_valore_preimpostato(20);
            // Running values sit part way, for example 13 of a preset of 20 and 9 of a set delay
            // of 15. At rest the count is 0 and the delays are full.
            l.set_valore_corrente(in_corsa ? 13 : 0);
            l.set_nome_primo_operando("C1");
            l.set_secondo_operando(7);
            l.set_destinazione("C2");
            l.set_ritardo_impostato(15);
            l.set_ritardo_residuo(in_corsa ? 9 : 15);
            l.set_secondo_ritardo_residuo(in_corsa ? 4 : 6);
            l.set_conteggio_attivo(in_corsa ? 1 : 0);
            ++slot;
            ++colonna;
        }
        ++riga;
    }
    // Global run flag, set to match the values above; the test clears it again at its end.
    simulazione_in_corso = in_corsa ? 1 : 0;
    return riga;
}

} // namespace

TEST(CounterTimerShowcase, WritesEveryFigureAtTheSixZoomLevels) {
    const char* cartella = std::getenv("QV_SCREENSHOTS");
    if (!cartella) GTEST_SKIP() << "set QV_SCREENSHOTS to a folder to write the pictures";
    const QString dir = QString::fromLocal8Bit(cartella);
    QDir().mkpath(dir);
    for (bool in_corsa : {false, true}) {
        const int righe = riempi(in_corsa);
        for (int livello = 1; livello <= 6; ++livello) {
            livello_zoom = livello;
            // Recomputes the grid sizes for the new level, so passo_griglia is current before the
            // picture is sized.
            aggiorna_misure_zoom();
            scostamento_x = scostamento_y = 0;
            // With a grid step of 8 pixels the picture is 5 × 26 × 8 = 1040 pixels wide and 17 ×
            // 28 × 8 = 3808 pixels tall.
            QImage immagine(5 * cella_x * passo_griglia, righe * cella_y * passo_griglia, QImage::Format_RGB32);
            // Cleared first so no field from an earlier pass remains, then given the picture's
            // size.
            stored_window_geometry = {};
            stored_window_geometry.width = immagine.width();
            stored_window_geometry.height = immagine.height();
            {
                Canvas c(&immagine);
                // Detached again before c leaves this scope, so the global canvas pointer never
                // outlives the Canvas. end_paint runs before the picture is saved.
                set_sheet_canvas(&c);
                ridisegna_circuito();
                c.end_paint();
                set_sheet_canvas(nullptr);
            }
            // Gives names such as counters_timers_run_zoom4.png, twelve files in all.
            EXPECT_TRUE(immagine.save(
                QString("%1/counters_timers_%2_zoom%3.png").arg(dir).arg(in_corsa ? "run" : "rest").arg(livello)));
        }
    }
    // Puts the run flag, the store and zoom level 3 back, so tests run after this one start from
    // the usual state.
    simulazione_in_corso = 0;
    reset_store();
    livello_zoom = 3;
    aggiorna_misure_zoom();
}
