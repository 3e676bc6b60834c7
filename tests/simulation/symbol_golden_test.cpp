// Circuits with pneumatic symbols run tick by tick through the whole engine: what a student
// expects to see when air passes a throttle, a butterfly valve, or comes from a compressor.
#include <gtest/gtest.h>

#include <string>

#include "model/store.h"
#include "run_fixture.h"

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
