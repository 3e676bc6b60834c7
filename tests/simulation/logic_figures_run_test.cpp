// The counter, comparison and timer figures while a golden circuit runs: the sheet shows the
// running count, the comparison's operand values instead of its names, and the timer's running
// time; at rest it shows the names again. With QV_SCREENSHOTS set the sheets are also written as
// pictures at the six zoom levels, at rest and running.
#include <QDir>
#include <algorithm>
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "drawing/drawing_state.h"
#include "drawing/redraw.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "run_fixture.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"

namespace {

class LogicFiguresRun : public ::testing::Test {
  protected:
    void TearDown() override {
        simulazione_in_corso = 0;
        clear_test_clock();
        livello_zoom = 3;
        aggiorna_misure_zoom();
    }
    void tick(int n = 1) {
        for (int k = 0; k < n; ++k) {
            ++decimi;
            set_test_clock(decimi / 10.0);
            esegui_tick();
        }
    }
    // The texts the whole-sheet redraw writes at zoom level 3.
    std::vector<std::string> testi() {
        livello_zoom = 3;
        aggiorna_misure_zoom();
        scostamento_x = scostamento_y = 0;
        Canvas c;
        c.set_recording(true);
        set_sheet_canvas(&c);
        ridisegna_circuito();
        set_sheet_canvas(nullptr);
        std::vector<std::string> t;
        for (const CanvasOp& op : c.ops())
            if (op.kind == CanvasOp::text_out) t.push_back(op.text);
        return t;
    }
    static bool ha(const std::vector<std::string>& t, const std::string& s) {
        return std::find(t.begin(), t.end(), s) != t.end();
    }
    void fotografa(const std::string& nome) {
        const char* cartella = std::getenv("QV_SCREENSHOTS");
        if (!cartella) return;
        const QString dir = QString::fromLocal8Bit(cartella);
        QDir().mkpath(dir);
        for (int livello = 1; livello <= 6; ++livello) {
            livello_zoom = livello;
            aggiorna_misure_zoom();
            scostamento_x = scostamento_y = 0;
            QImage immagine(100 * passo_griglia, 60 * passo_griglia, QImage::Format_RGB32);
            stored_window_geometry = {};
            stored_window_geometry.width = immagine.width();
            stored_window_geometry.height = immagine.height();
            Canvas c(&immagine);
            set_sheet_canvas(&c);
            ridisegna_circuito();
            c.end_paint();
            set_sheet_canvas(nullptr);
            immagine.save(QString("%1/%2_zoom%3.png").arg(dir).arg(QString::fromStdString(nome)).arg(livello));
        }
    }
    long decimi = 10000;
};

} // namespace

TEST_F(LogicFiguresRun, PlcCounterAndComparisonShowTheirValuesWhileRunning) {
    ASSERT_TRUE(avvia_circuito("sim_plc_counter.pn2"));
    set_test_clock(decimi / 10.0);
    fotografa("plc_counter_rest");
    auto t = testi();
    EXPECT_TRUE(ha(t, "CTU"));
    EXPECT_TRUE(ha(t, ">="));
    EXPECT_TRUE(ha(t, "C1")); // the comparison's first term by name
    EXPECT_TRUE(ha(t, "TON"));
    simulazione_in_corso = 1;
    tick(1500);
    ASSERT_EQ(logici[2].get_valore_corrente(), 5);
    t = testi();
    EXPECT_FALSE(ha(t, "C1")); // the names give way to the values
    EXPECT_GE(std::count(t.begin(), t.end(), "5"), 3); // the count, the term's value, the second term
    fotografa("plc_counter_run");
}

TEST_F(LogicFiguresRun, TimerShowsItsRunningTime) {
    ASSERT_TRUE(avvia_circuito("sim_timer_return.pn2"));
    set_test_clock(decimi / 10.0);
    simulazione_in_corso = 1;
    fotografa("timer_rest");
    tick(3);
    valvole[static_cast<size_t>(valvola_di("S"))].set_posizione("SI");
    tick(2);
    valvole[static_cast<size_t>(valvola_di("S"))].set_posizione("NO");
    bool visto = false;
    for (int k = 0; k < 200 && !visto; ++k) {
        tick();
        const logico& l = logici[1];
        if (l.get_conteggio_attivo() == 1 && l.get_ritardo_residuo() == 1) {
            visto = ha(testi(), "1");
            fotografa("timer_run");
        }
    }
    EXPECT_TRUE(visto);
}
