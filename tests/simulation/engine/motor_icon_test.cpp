// A motor's icon travels out and back while the motor is fed and stands still while it is not,
// wherever its travel stopped.
#include <gtest/gtest.h>

#include "model/store.h"
#include "simulation/engine/cylinder_evaluator.h"
#include "simulation/engine/step_counters.h"
#include "test_support.h"

namespace {

constexpr int motore = 1, icona = 2;

int passo(const char* stato_motore) {
    cilindri[motore].set_stato_pressione(stato_motore);
    passo_dovuto[icona] = 1;
    muovi_icona(icona, motore);
    return cilindri[icona].get_avanzamento_stelo();
}

TEST(MotorIcon, StoppedMidwayItRunsAgainWhenTheMotorIsFedAgain) {
    reset_store();
    cilindri[motore].set_nome("KM1");
    cilindri[motore].set_tipo("motore");
    cilindri[icona].set_nome("M1");
    cilindri[icona].set_tipo("icona");
    cilindri[icona].set_velocita(10);
    cilindri[icona].set_stato_pressione("carico_des");
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(passo("carico"), p);
    EXPECT_EQ(passo("scarico"), 3) << "stops where it is";
    EXPECT_EQ(cilindri[icona].get_stato_pressione(), "");
    EXPECT_EQ(passo("scarico"), 3);
    for (int p = 4; p <= 7; ++p)
        EXPECT_EQ(passo("carico"), p) << "runs on from where it stopped";
    EXPECT_EQ(passo("carico"), 6) << "and turns back at the end of its travel";
    passo_dovuto.fill(0);
}

} // namespace
