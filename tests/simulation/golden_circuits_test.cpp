// Small circuits run tick by tick as a student would run them: the states asserted are what the
// student expects to see on the sheet.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "model/store.h"
#include "run_fixture.h"
#include "simulation/engine/run_steps.h"
#include "simulation/engine/step_counters.h"

namespace {

valvola& V(const std::string& nome, int dopo = 0) {
    return valvole[static_cast<size_t>(valvola_di(nome, dopo))];
}
cilindro& C(const std::string& nome, int dopo = 0) {
    return cilindri[static_cast<size_t>(cilindro_di(nome, dopo))];
}
int corsa(const std::string& nome) {
    return C(nome).get_avanzamento_stelo();
}
// Rod travel after each of n ticks.
std::vector<int> corse(const std::string& nome, int n) {
    std::vector<int> r;
    for (int k = 0; k < n; ++k) {
        esegui_tick();
        r.push_back(corsa(nome));
    }
    return r;
}

} // namespace

TEST(GoldenCircuits, SingleActingCylinderFollowsThePushButtonOneStepPerTick) {
    ASSERT_TRUE(avvia_circuito("sim_single_acting.pn2"));
    esegui_tick(3);
    EXPECT_EQ(corsa("A"), 0);
    EXPECT_EQ(C("A").get_stato_pressione(), "carico_des");
    EXPECT_EQ(linee[2].get_attiva(), 0);

    V("V1").set_posizione("SI"); // the push-button is pressed
    EXPECT_EQ(corse("A", 8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 7}));
    EXPECT_EQ(C("A").get_stato_stelo(), "fuori");
    EXPECT_EQ(C("A").get_stato_pressione(), "carico_sin");
    EXPECT_EQ(V("V1").get_alimentata(), 1);
    EXPECT_EQ(linee[2].get_attiva(), 1);

    V("V1").set_posizione("NO"); // released: the spring returns the rod
    EXPECT_EQ(corse("A", 3), (std::vector<int>{6, 5, 4}));
    EXPECT_EQ(C("A").get_stato_stelo(), "intermedio");
    esegui_tick(4);
    EXPECT_EQ(C("A").get_stato_stelo(), "dentro");
    EXPECT_EQ(linee[2].get_attiva(), 0);
}

TEST(GoldenCircuits, DoubleActingCylinderFollowsTheLeverAtItsSpeed) {
    ASSERT_TRUE(avvia_circuito("sim_double_acting.pn2"));
    esegui_tick(2);
    EXPECT_EQ(C("B").get_stato_pressione(), "carico_des");
    EXPECT_EQ(linee[3].get_attiva(), 1); // the second chamber's line
    EXPECT_EQ(linee[2].get_attiva(), 0);

    // Speed 7: divider 3, one step every fourth tick.
    V("V2").set_posizione("SI");
    EXPECT_EQ(corse("B", 28), (std::vector<int>{0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3,
                                                4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7}));
    EXPECT_EQ(C("B").get_stato_pressione(), "carico_sin");
    EXPECT_EQ(linee[2].get_attiva(), 1);
    EXPECT_EQ(linee[3].get_attiva(), 0);

    V("V2").set_posizione("NO");
    esegui_tick(28);
    EXPECT_EQ(corsa("B"), 0);
}

TEST(GoldenCircuits, SemiAutomaticCycleRunsOnceForEachPressOfTheStartButton) {
    ASSERT_TRUE(avvia_circuito("sim_semi_automatic.pn2"));
    esegui_tick(3);
    EXPECT_EQ(V("a0").get_posizione(), "SI"); // the rod rests on roller a0
    EXPECT_EQ(V("a1").get_posizione(), "NO");
    EXPECT_EQ(V("V1").get_posizione(), "NO");
    EXPECT_EQ(corsa("A"), 0);

    V("S").set_posizione("SI");
    esegui_tick(2);
    EXPECT_EQ(V("V1").get_posizione(), "SI"); // A+
    V("S").set_posizione("NO");
    int massimo = 0;
    bool tornato = false;
    for (int k = 0; k < 80 && !tornato; ++k) {
        esegui_tick();
        massimo = std::max(massimo, corsa("A"));
        if (massimo == 7 && corsa("A") == 0) tornato = true;
    }
    EXPECT_EQ(massimo, 7);
    EXPECT_TRUE(tornato); // a1 reversed the valve: A-
    EXPECT_EQ(V("V1").get_posizione(), "NO");
    esegui_tick(); // the roller sees the rod in the pass after it arrived
    EXPECT_EQ(V("a0").get_posizione(), "SI");

    // Without a new press the cylinder stays in.
    esegui_tick(40);
    EXPECT_EQ(corsa("A"), 0);
    EXPECT_EQ(V("V1").get_posizione(), "NO");
}

TEST(GoldenCircuits, SelfHoldingRelayKeepsTheSolenoidOnUntilTheStopButton) {
    ASSERT_TRUE(avvia_circuito("sim_relay_self_hold.pn2"));
    esegui_tick(2);
    EXPECT_EQ(C("K1").get_stato_pressione(), "scarico");
    EXPECT_EQ(C("Y1").get_stato_pressione(), "scarico");

    V("S1").set_posizione("SI");
    esegui_tick(2);
    EXPECT_EQ(C("K1").get_stato_pressione(), "carico");
    EXPECT_EQ(V("K1").get_posizione(), "SI");
    EXPECT_EQ(V("K1", valvola_di("K1")).get_posizione(), "SI");
    EXPECT_EQ(C("Y1").get_stato_pressione(), "carico");
    EXPECT_EQ(V("V1").get_posizione(), "SI");

    V("S1").set_posizione("NO"); // released: the holding contact keeps K1
    esegui_tick(30);
    EXPECT_EQ(C("K1").get_stato_pressione(), "carico");
    EXPECT_EQ(corsa("A"), 7);

    V("S0").set_posizione("SI"); // stop: the normally closed button opens
    esegui_tick(2);
    EXPECT_EQ(C("K1").get_stato_pressione(), "scarico");
    EXPECT_EQ(V("V1").get_posizione(), "NO");
    V("S0").set_posizione("NO");
    esegui_tick(30);
    EXPECT_EQ(C("K1").get_stato_pressione(), "scarico"); // the hold was broken
    EXPECT_EQ(corsa("A"), 0);
}

TEST(GoldenCircuits, LimitSwitchInTheOtherCaseEndsTheStrokeAndTheSensorLightsTheLamp) {
    ASSERT_TRUE(avvia_circuito("sim_relay_limit_switch.pn2"));
    // Contact A1 and sensor S2 found the cylinder's a1 and s2 through the case swap.
    EXPECT_EQ(V("A1").get_attuatore_sinistro(), cilindro_di("A"));
    EXPECT_EQ(V("S2").get_rotella_collegata(), cilindro_di("A"));
    esegui_tick(2);
    V("S1").set_posizione("SI");
    esegui_tick(2);
    V("S1").set_posizione("NO");
    bool lampada = false;
    int massimo = 0;
    for (int k = 0; k < 80; ++k) {
        // The sensor reads the rod as the previous pass left it.
        const int prima = corsa("A");
        esegui_tick();
        massimo = std::max(massimo, corsa("A"));
        if (C("H1").get_stato_pressione() == "carico") {
            lampada = true;
            EXPECT_EQ(prima, 4);
        }
    }
    EXPECT_TRUE(lampada);
    EXPECT_EQ(massimo, 7);
    // At the end of the stroke A1 opened, K1 dropped and the cylinder came back.
    EXPECT_EQ(C("K1").get_stato_pressione(), "scarico");
    EXPECT_EQ(corsa("A"), 0);
    EXPECT_EQ(C("H1").get_stato_pressione(), "scarico");
}

TEST(GoldenCircuits, WiredLatchKeepsItsStateAndTheCoilThatActedLastWinsWhenBothAreOn) {
    ASSERT_TRUE(avvia_circuito("sim_latch_wired.pn2"));
    const int set = cilindro_di("K1"), reset = cilindro_di("K1", set);
    auto stato = [&] {
        return std::make_pair(cilindri[static_cast<size_t>(set)].get_stato_pressione(),
                              cilindri[static_cast<size_t>(reset)].get_stato_pressione());
    };
    const auto acceso = std::make_pair(std::string("carico"), std::string("carico"));
    const auto spento = std::make_pair(std::string("scarico"), std::string("scarico"));
    esegui_tick(2);
    EXPECT_EQ(stato(), spento);

    V("S1").set_posizione("SI");
    esegui_tick(2);
    EXPECT_EQ(stato(), acceso);
    EXPECT_EQ(V("K1").get_posizione(), "SI");
    EXPECT_EQ(C("H1").get_stato_pressione(), "carico");
    V("S1").set_posizione("NO");
    esegui_tick(3);
    EXPECT_EQ(stato(), acceso); // held by the memory

    V("S2").set_posizione("SI"); // reset
    esegui_tick(2);
    EXPECT_EQ(stato(), spento);
    V("S1").set_posizione("SI"); // set as well: the reset acted last and keeps the latch
    esegui_tick(3);
    EXPECT_EQ(stato(), spento);
    V("S2").set_posizione("NO");
    esegui_tick(2);
    EXPECT_EQ(stato(), acceso);
    V("S2").set_posizione("SI"); // now the set coil acted last: both on keeps it set
    esegui_tick(3);
    EXPECT_EQ(stato(), acceso);
    EXPECT_EQ(C("H1").get_stato_pressione(), "carico");
}

TEST(GoldenCircuits, PlcLatchWithBothCoilsOnFollowsTheLowerCoil) {
    ASSERT_TRUE(avvia_circuito("sim_latch_plc.pn2"));
    const int set = cilindro_di("K1"), reset = cilindro_di("K1", set);
    ASSERT_GT(cilindri[static_cast<size_t>(reset)].get_y(), cilindri[static_cast<size_t>(set)].get_y());
    // The PLC contact is bound to both coils, the higher slot first.
    EXPECT_EQ(V("K1").get_primo_rele(), reset);
    EXPECT_EQ(V("K1").get_secondo_rele(), set);
    V("S1").set_posizione("SI");
    esegui_tick(2);
    EXPECT_EQ(cilindri[static_cast<size_t>(set)].get_stato_pressione(), "carico");
    EXPECT_EQ(V("K1").get_posizione(), "SI");
    V("S2").set_posizione("SI"); // both on: the reset coil lies lower and wins
    esegui_tick(2);
    EXPECT_EQ(cilindri[static_cast<size_t>(set)].get_stato_pressione(), "scarico");
    EXPECT_EQ(cilindri[static_cast<size_t>(reset)].get_stato_pressione(), "scarico");
    EXPECT_EQ(V("K1").get_posizione(), "NO");
    EXPECT_EQ(C("H1").get_stato_pressione(), "scarico");
    V("S2").set_posizione("NO"); // the set coil alone sets it again
    esegui_tick(2);
    EXPECT_EQ(V("K1").get_posizione(), "SI");
}

TEST(GoldenCircuits, ThreePositionSolenoidValveKeepsItsSideWithBothSolenoidsOn) {
    ASSERT_TRUE(avvia_circuito("sim_three_position.pn2"));
    // Both on before the valve ever reached a side: it keeps its centre position.
    V("S1").set_posizione("SI");
    V("S2").set_posizione("SI");
    esegui_tick(3);
    EXPECT_EQ(V("V1").get_posizione(), "NO");
    V("S2").set_posizione("NO");
    esegui_tick(2);
    EXPECT_EQ(V("V1").get_posizione(), "SI");
    V("S2").set_posizione("SI");
    esegui_tick(2);
    EXPECT_EQ(V("V1").get_posizione(), "SI");
    esegui_tick(30);
    EXPECT_EQ(corsa("A"), 7);
    V("S1").set_posizione("NO");
    esegui_tick(2);
    EXPECT_EQ(V("V1").get_posizione(), "DE");
    V("S2").set_posizione("NO");
    esegui_tick(2);
    EXPECT_EQ(V("V1").get_posizione(), "NO");
    // Closed centre: the last side ("DE") keeps the second chamber under pressure.
    esegui_tick(30);
    EXPECT_EQ(corsa("A"), 0);
    EXPECT_EQ(C("A").get_stato_pressione(), "carico_des");
}

// The semi-automatic cycle with its two conditions in an AND gate: start button and roller a0.
TEST(GoldenCircuits, AndGateStartsTheCycleOnlyWithBothInputs) {
    ASSERT_TRUE(avvia_circuito("sim_and_gate.pn2"));
    esegui_tick(3);
    EXPECT_EQ(V("a0").get_posizione(), "SI");
    EXPECT_EQ(logici[1].get_uscita(), 0);
    EXPECT_EQ(V("V1").get_posizione(), "NO");
    V("S").set_posizione("SI");
    esegui_tick(2);
    EXPECT_EQ(logici[1].get_uscita(), 1);
    EXPECT_EQ(V("V1").get_posizione(), "SI"); // A+
    V("S").set_posizione("NO");
    esegui_tick(3);
    EXPECT_EQ(logici[1].get_uscita(), 0); // a0 left as the rod went out
    esegui_tick(80);
    EXPECT_EQ(corsa("A"), 0);
    EXPECT_EQ(V("V1").get_posizione(), "NO");
}

// Undo and the end of a run leave a removed source's slot with its place: it must feed nothing.
TEST(GoldenCircuits, SourcesRemovedFromTheGateInputsFeedNothing) {
    for (const u8 presente : {1, 0}) {
        SCOPED_TRACE(presente ? "sources on both inputs" : "the sources removed");
        motore_pulito();
        ASSERT_TRUE(carica_fixture("sim_and_gate.pn2"));
        for (int l : {5, 6}) { // the lines to the gate's inputs go
            linee[static_cast<size_t>(l)] = linea{};
            tracciati[static_cast<size_t>(l)] = tracciato{};
        }
        for (auto [s, y] : {std::pair{5, 31}, std::pair{6, 33}}) {
            sorgente& k = sorgenti[static_cast<size_t>(s)];
            k.set_x(26), k.set_y(y), k.set_polarita("aria"), k.set_presente(presente);
        }
        avvia_contatori_passi();
        prepara_esecuzione();
        esegui_tick(3);
        EXPECT_EQ(logici[1].get_uscita(), presente);
        EXPECT_EQ(V("V1").get_posizione(), presente ? "SI" : "NO");
    }
}
