// Wall-clock delays driven by a fake clock, through whole cycles.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "model/store.h"
#include "platform/clock.h"
#include "simulation/engine/delays.h"

namespace {
// Logic timer `tipo` in slot i with number n and preset p.
void timer(int i, const std::string& tipo, int n, int p, int secondo = 0) {
    logico& l = logici[static_cast<size_t>(i)];
    l.set_presente(1);
    l.set_tipo(tipo);
    l.set_numero(n);
    l.set_ritardo_impostato(p);
    l.set_secondo_ritardo_impostato(secondo);
}
const stato_ritardo& stato(int n) {
    return stati_ritardo[static_cast<size_t>(n)];
}
} // namespace

class Delays : public ::testing::Test {
  protected:
    void SetUp() override {
        motore_pulito();
        azzera_ritardi();
    }
    void TearDown() override { clear_test_clock(); }
};

TEST_F(Delays, OnDelayArmsOnALowInputTimesAndResets) {
    timer(1, "ton", 5, 3);
    set_test_clock(100);
    ritardo_eccitazione(1, 1, "SE", "porta"); // high from the first step: not armed yet
    EXPECT_EQ(stato(5).in_conteggio, 0);
    ritardo_eccitazione(1, 0, "SE", "porta"); // low once: armed
    EXPECT_EQ(stato(5).armato, 1);
    ritardo_eccitazione(1, 1, "SE", "porta"); // rising: timing starts
    EXPECT_EQ(stato(5).in_conteggio, 1);
    EXPECT_FLOAT_EQ(stato(5).residuo_conteggio, 3.0f);
    // Seconds and tenths come from the clock, however many steps run between them.
    for (int k = 0; k < 20; ++k)
        ritardo_eccitazione(1, 1, "SE", "porta");
    EXPECT_FLOAT_EQ(stato(5).residuo_conteggio, 3.0f);
    set_test_clock(100.37);
    ritardo_eccitazione(1, 1, "SE", "porta");
    EXPECT_NEAR(stato(5).residuo_conteggio, 2.7f, 1e-4);
    set_test_clock(101);
    ritardo_eccitazione(1, 1, "SE", "porta");
    EXPECT_EQ(stato(5).secondi, 1);
    EXPECT_NEAR(stato(5).residuo_conteggio, 2.0f, 1e-4);
    EXPECT_FLOAT_EQ(stato(5).residuo, 0.0f);
    set_test_clock(103);
    ritardo_eccitazione(1, 1, "SE", "porta");
    EXPECT_FLOAT_EQ(stato(5).residuo, 1.0f);
    set_test_clock(110);
    ritardo_eccitazione(1, 1, "SE", "porta");
    EXPECT_FLOAT_EQ(stato(5).residuo, 1.0f); // stays elapsed while the input stays high
    EXPECT_EQ(stato(5).sigla, "SE");
    ritardo_eccitazione(1, 0, "SE", "porta"); // a low input clears "SE"
    EXPECT_FLOAT_EQ(stato(5).residuo, 0.0f);
    EXPECT_EQ(stato(5).in_conteggio, 0);
    ritardo_eccitazione(1, 1, "SE", "porta"); // armed: the next rise times again
    EXPECT_EQ(stato(5).in_conteggio, 1);
}

TEST_F(Delays, RetentiveOnDelayOnlyStopsOnReset) {
    timer(1, "rto", 4, 2);
    set_test_clock(50);
    ritardo_eccitazione(1, 0, "SS", "porta");
    ritardo_eccitazione(1, 1, "SS", "porta");
    set_test_clock(51);
    ritardo_eccitazione(1, 0, "SS", "porta"); // the low input does not stop it
    EXPECT_EQ(stato(4).in_conteggio, 1);
    set_test_clock(52);
    ritardo_eccitazione(1, 0, "SS", "porta");
    EXPECT_FLOAT_EQ(stato(4).residuo, 1.0f);
    azzera_ritardo(1, "SS");
    EXPECT_FLOAT_EQ(stato(4).residuo, 0.0f);
    EXPECT_EQ(stato(4).in_conteggio, 0);
    EXPECT_EQ(stato(4).azzerato, 1);
}

TEST_F(Delays, OffDelayCountsDownFromTheFallingEdge) {
    timer(1, "tof", 6, 2);
    set_test_clock(200);
    ritardo_diseccitazione(1, 1, "porta");
    EXPECT_FLOAT_EQ(stato(6).residuo, 2.0f);
    ritardo_diseccitazione(1, 0, "porta");
    EXPECT_FLOAT_EQ(stato(6).residuo, 2.0f);
    set_test_clock(201);
    ritardo_diseccitazione(1, 0, "porta");
    EXPECT_FLOAT_EQ(stato(6).residuo, 1.0f);
    // A new rise during the count reloads the preset and stops the count.
    ritardo_diseccitazione(1, 1, "porta");
    EXPECT_FLOAT_EQ(stato(6).residuo, 2.0f);
    EXPECT_EQ(stato(6).ora_inizio, 0);
    ritardo_diseccitazione(1, 0, "porta");
    set_test_clock(203);
    ritardo_diseccitazione(1, 0, "porta");
    EXPECT_FLOAT_EQ(stato(6).residuo, 0.0f);
    EXPECT_EQ(stato(6).ora_inizio, 0);
    EXPECT_EQ(stato(6).sigla, "SA");
}

TEST_F(Delays, PulseEndsAfterItsPresetAndNeedsANewRise) {
    timer(1, "impulso", 7, 3);
    set_test_clock(300);
    ritardo_impulso(1, 1, "porta");
    EXPECT_FLOAT_EQ(stato(7).residuo, 3.0f);
    set_test_clock(302);
    ritardo_impulso(1, 1, "porta");
    EXPECT_FLOAT_EQ(stato(7).residuo, 1.0f);
    set_test_clock(303);
    ritardo_impulso(1, 1, "porta");
    EXPECT_EQ(stato(7).scaduto, 1);
    EXPECT_FLOAT_EQ(stato(7).residuo, 0.0f);
    set_test_clock(305);
    ritardo_impulso(1, 1, "porta");
    EXPECT_FLOAT_EQ(stato(7).residuo, 0.0f);
    ritardo_impulso(1, 0, "porta");
    EXPECT_EQ(stato(7).scaduto, 1); // a low input keeps the flag
    ritardo_impulso(1, 1, "porta");
    EXPECT_FLOAT_EQ(stato(7).residuo, 3.0f);
}

TEST_F(Delays, TwoDelayTimerUsesTheNextNumberOnlyWithinTheTable) {
    timer(1, "ritardo_doppio", 5, 1, 4);
    set_test_clock(10);
    ritardo_diseccitazione(1, 1, "porta");
    EXPECT_EQ(stato(6).sigla, "SA");
    EXPECT_FLOAT_EQ(stato(6).residuo, 4.0f);
    EXPECT_EQ(stato(5).sigla, "");
    timer(2, "ritardo_doppio", 99, 1, 4); // number + 1 would be past the table: skipped
    ritardo_diseccitazione(2, 1, "porta");
    EXPECT_EQ(stato(99).sigla, "");
    // Numbers from a document outside 1..99, and elements outside their arrays, are skipped.
    timer(3, "ton", 250, 1);
    ritardo_eccitazione(3, 1, "SE", "porta");
    ritardo_impulso(-4, 1, "porta");
    ritardo_impulso(5000, 1, "cil");
}

TEST_F(Delays, TimerCoilsTakeTheirNumberAndPreset) {
    cilindro& c = cilindri[2];
    c.set_nome("K1");
    c.set_numero_timer(8);
    c.set_tempo_timer(2);
    set_test_clock(40);
    ritardo_eccitazione(2, 0, "SE", "cil");
    ritardo_eccitazione(2, 1, "SE", "cil");
    set_test_clock(42);
    ritardo_eccitazione(2, 1, "SE", "cil");
    EXPECT_FLOAT_EQ(stato(8).residuo, 1.0f);
}

TEST_F(Delays, TheFullResetLetsEveryDelayBeArmedAgain) {
    timer(1, "ton", 3, 1);
    set_test_clock(20);
    azzera_ritardo(1, "SE"); // reset before it was ever armed
    ritardo_eccitazione(1, 0, "SE", "porta");
    EXPECT_EQ(stato(3).armato, 0);
    azzera_ritardi();
    EXPECT_EQ(stato(3).azzerato, 0);
    ritardo_eccitazione(1, 0, "SE", "porta");
    EXPECT_EQ(stato(3).armato, 1);
    ritardo_eccitazione(1, 1, "SE", "porta");
    EXPECT_EQ(stato(3).in_conteggio, 1);
}
