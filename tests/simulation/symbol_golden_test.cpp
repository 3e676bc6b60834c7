// Circuits with pneumatic symbols run tick by tick through the whole engine: what a student
// expects to see when air passes a throttle, a butterfly valve, or comes from a compressor.
#include <gtest/gtest.h>

#include <string>

#include "model/store.h"
#include "engine_fixture.h"
#include "run_fixture.h"
#include "simulation/engine/run_steps.h"
#include "simulation/engine/step_counters.h"

namespace {
valvola& V(const std::string& nome) {
    return valvole[static_cast<size_t>(valvola_di(nome))];
}
cilindro& C(const std::string& nome) {
    return cilindri[static_cast<size_t>(cilindro_di(nome))];
}
const simbolo& S(int i) {
    return simboli[static_cast<size_t>(i)];
}
std::string stato(int i) {
    return elenco_stringhe_100_b[static_cast<size_t>(i)];
}
} // namespace

TEST(SymbolGolden, CylinderExtendsThroughAThrottleAndReturnsWhenReleased) {
    ASSERT_TRUE(avvia_circuito("sim_throttle.pn2"));
    EXPECT_EQ(S(1).get_collegamento_tipo_2(), "end");   // line 2 from the valve ends on port 2
    EXPECT_EQ(S(1).get_collegamento_tipo_1(), "start"); // line 3 to the cylinder starts at port 1
    esegui_tick(2);
    EXPECT_EQ(stato(1), "null");
    EXPECT_EQ(C("A").get_avanzamento_stelo(), 0);

    V("V1").set_posizione("SI");
    esegui_tick(1);
    EXPECT_EQ(stato(1), "output");
    EXPECT_EQ(S(1).get_pressione_1(), 1);
    EXPECT_EQ(linee[3].get_attiva(), 1);
    esegui_tick(8);
    EXPECT_EQ(C("A").get_stato_stelo(), "fuori");

    V("V1").set_posizione("NO");
    esegui_tick(1);
    EXPECT_EQ(stato(1), "null");
    EXPECT_EQ(S(1).get_pressione_1(), 0);
    esegui_tick(8);
    EXPECT_EQ(C("A").get_stato_stelo(), "dentro");
}

TEST(SymbolGolden, ClosedButterflyValveHoldsBackTheSupplyUntilOperated) {
    ASSERT_TRUE(avvia_circuito("sim_butterfly.pn2"));
    V("V1").set_posizione("SI");
    esegui_tick(3);
    EXPECT_EQ(stato(1), "null"); // "far_nc" at rest is closed
    EXPECT_EQ(V("V1").get_alimentata(), 0);
    EXPECT_EQ(C("A").get_avanzamento_stelo(), 0);

    simboli[1].set_azionato(1); // the student clicks it open
    esegui_tick(1);
    EXPECT_EQ(stato(1), "output"); // fed by the source at its port 2
    EXPECT_EQ(V("V1").get_alimentata(), 1);
    esegui_tick(8);
    EXPECT_EQ(C("A").get_stato_stelo(), "fuori");
}

TEST(SymbolGolden, CompressorAndTankFeedTheValve) {
    ASSERT_TRUE(avvia_circuito("sim_compressor_tank.pn2"));
    esegui_tick(1);
    EXPECT_EQ(S(1).get_pressione_2(), 1); // the compressor always delivers
    EXPECT_EQ(stato(2), "input");         // the tank is fed at port 1 and delivers at port 2
    EXPECT_EQ(S(2).get_pressione_2(), 1);
    EXPECT_EQ(linee[1].get_attiva(), 1);
    V("V1").set_posizione("SI");
    esegui_tick(9);
    EXPECT_EQ(V("V1").get_alimentata(), 1);
    EXPECT_EQ(C("A").get_stato_stelo(), "fuori");
}

namespace {
// Loads a fixture, lets `prima` edit it, then starts the run as the tick does.
template <typename F> bool avvia_modificato(const std::string& nome, F prima) {
    motore_pulito();
    if (!carica_fixture(nome)) return false;
    prima();
    avvia_contatori_passi();
    prepara_esecuzione();
    return true;
}
} // namespace

TEST(SymbolGolden, PilotedCheckValvePassesToTheCylinderOnlyWhilePiloted) {
    // The pilot source sits on port 3; the valve feeds port 1, the cylinder hangs on port 2.
    ASSERT_TRUE(avvia_circuito("sim_piloted_check.pn2"));
    EXPECT_EQ(S(1).get_porta_tipo_3(), "sorgente");
    V("V1").set_posizione("SI");
    esegui_tick(1);
    EXPECT_EQ(stato(1), "input");
    EXPECT_EQ(S(1).get_pressione_2(), 1);
    esegui_tick(8);
    EXPECT_EQ(C("A").get_stato_stelo(), "fuori");

    // The same circuit with the pilot source deleted: nothing passes.
    ASSERT_TRUE(avvia_modificato("sim_piloted_check.pn2", [] { sorgenti[2].set_presente(0); }));
    EXPECT_EQ(S(1).get_porta_tipo_3(), "");
    V("V1").set_posizione("SI");
    esegui_tick(9);
    EXPECT_EQ(stato(1), "null");
    EXPECT_EQ(linee[3].get_attiva(), 0);
    EXPECT_EQ(C("A").get_avanzamento_stelo(), 0);
}

TEST(SymbolGolden, QuickExhaustPassesForwardAndVentsWhenItsInletDies) {
    ASSERT_TRUE(avvia_circuito("sim_quick_exhaust.pn2"));
    V("V1").set_posizione("SI");
    esegui_tick(1);
    EXPECT_EQ(stato(1), "input");
    EXPECT_EQ(linee[3].get_attiva(), 1);
    esegui_tick(8);
    EXPECT_EQ(C("A").get_stato_stelo(), "fuori");
    V("V1").set_posizione("NO");
    esegui_tick(1);
    EXPECT_EQ(stato(1), "null");
    EXPECT_EQ(S(1).get_pressione_2(), 0);
    esegui_tick(8);
    EXPECT_EQ(C("A").get_stato_stelo(), "dentro");
}
