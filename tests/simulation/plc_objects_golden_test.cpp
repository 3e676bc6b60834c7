// Golden circuits of the PLC objects made through the PLC dialog: a block call made in the dialog
// enables its block, a PLC push-button starts a cylinder, and a counter indicator shows the
// counter's value during a run.
#include <gtest/gtest.h>

#include "drawing/element_painters.h"
#include "drawing/sheet_canvas.h"
#include "editor/plc_placement.h"
#include "elements/plc/plc_apply.h"
#include "engine_fixture.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "run_fixture.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "simulation/engine/run_steps.h"
#include "simulation/engine/step_counters.h"

namespace {

class PlcGolden : public ::testing::Test {
  protected:
    void TearDown() override {
        clear_test_clock();
        simulazione_in_corso = 0;
        piazzamento_in_attesa = 0;
    }
    bool carica(const std::string& nome) {
        motore_pulito();
        piazzamento_in_attesa = 0;
        return carica_fixture(nome);
    }
    static void avvia() {
        avvia_contatori_passi();
        prepara_esecuzione();
    }
    // Drops what waits in the selection frame at grid point (x, y).
    static void posa(int x, int y) { posa_oggetti_plc(x * passo_griglia, y * passo_griglia); }
    void tick(int n = 1) {
        for (int k = 0; k < n; ++k) {
            ++decimi;
            set_test_clock(decimi / 10.0);
            esegui_tick();
        }
    }
    long decimi = 10000;
};

cilindro& C(const std::string& nome) {
    return cilindri[static_cast<size_t>(cilindro_di(nome))];
}

TEST_F(PlcGolden, CallMadeInTheDialogEnablesItsBlock) {
    ASSERT_TRUE(carica("sim_block_call.pn2"));
    {
        MessageRecorder m;
        EXPECT_FALSE(ok_nuovo_blocco({"Main2", "3", true, true}));
        EXPECT_EQ(m.numbers, std::vector<int>{860}); // the fixture has its main program
    }
    ASSERT_TRUE(ok_modifica_chiamata(1, "", true, true));
    ASSERT_TRUE(ok_nuova_chiamata("B1", true));
    posa(10, 28); // lands at 10, 30
    avvia();
    tick(3);
    EXPECT_EQ(C("K2").get_stato_pressione(), "scarico");
    valvole[static_cast<size_t>(valvola_di("S1"))].set_posizione("SI");
    tick(3);
    EXPECT_EQ(programmi[2].get_attivo(), 1);
    EXPECT_EQ(C("K2").get_stato_pressione(), "carico");
}

TEST_F(PlcGolden, PlcPushButtonStartsTheCylinder) {
    ASSERT_TRUE(carica("sim_plc_button.pn2"));
    SceltaPulsante s;
    s.nome = "SB1";
    s.indirizzo = "I0.0";
    s.mono = true;
    s.bista = false;
    ASSERT_TRUE(ok_nuovo_pulsante(s));
    posa(2, 16);
    avvia();
    tick(5);
    EXPECT_EQ(C("A").get_stato_stelo(), "dentro");
    pulsanti[1].set_premuto(1); // the press of the mouse during the run
    tick(40);
    EXPECT_EQ(C("Y1").get_stato_pressione(), "carico");
    EXPECT_EQ(C("A").get_stato_stelo(), "fuori");
    pulsanti[1].set_premuto(0);
    tick(40);
    EXPECT_EQ(C("A").get_stato_stelo(), "dentro");
}

TEST_F(PlcGolden, CounterIndicatorShowsTheCountDuringTheRun) {
    ASSERT_TRUE(carica("sim_plc_counter.pn2"));
    ASSERT_TRUE(ok_nuovo_indicatore_contatore({"C1", true, true, false}));
    posa(60, 5);
    avvia();
    simulazione_in_corso = 1;
    tick(1500);
    Canvas canvas;
    canvas.set_recording(true);
    set_sheet_canvas(&canvas);
    vista_3d = 1; // indicators show over the 3D cell only
    disegna_lampade();
    vista_3d = 0;
    set_sheet_canvas(nullptr);
    bool scritto = false;
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::text_out && op.text == " C1 = 5 ") scritto = true;
    EXPECT_TRUE(scritto);
}

} // namespace
