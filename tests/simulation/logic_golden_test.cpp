// Golden circuits of the logic side, run tick by tick on a fake clock that advances 0.1 s per
// tick: a step sequencer driving A+ B+ A- B-, a pneumatic timer delaying a return stroke, a PLC
// program that counts strokes and stops the cycle, and a block call enabling a block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "model/store.h"
#include "platform/clock.h"
#include "run_fixture.h"

namespace {

cilindro& C(const std::string& nome) {
    return cilindri[static_cast<size_t>(cilindro_di(nome))];
}
valvola& V(const std::string& nome) {
    return valvole[static_cast<size_t>(valvola_di(nome))];
}
logico& L(const std::string& nome) {
    for (logico& l : logici)
        if (l.get_presente() == 1 && l.get_nome() == nome) return l;
    return logici[0];
}

class LogicGolden : public ::testing::Test {
  protected:
    void TearDown() override { clear_test_clock(); }
    bool avvia(const std::string& nome) {
        const bool ok = avvia_circuito(nome);
        decimi = 10000;
        set_test_clock(decimi / 10.0);
        return ok;
    }
    // One tick a tenth of a second after the last.
    void tick(int n = 1) {
        for (int k = 0; k < n; ++k) {
            ++decimi;
            set_test_clock(decimi / 10.0);
            esegui_tick();
        }
    }
    double secondi() const { return decimi / 10.0; }
    long decimi = 0;
};

} // namespace

TEST_F(LogicGolden, StepSequencerDrivesTwoCylindersThroughTheirSequence) {
    ASSERT_TRUE(avvia("sim_sequencer_ab.pn2"));
    // Each step input is wired to its limit switch; each step output drives one cylinder port.
    const modulo_seq& m = tabelle_seq[1];
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(m.get_elemento_ingresso(k), "linea") << k;

    // The stroke ends in the order they are reached; the cycle repeats while the starter is on.
    std::vector<std::string> eventi;
    std::string a = C("A").get_stato_stelo(), b = C("B").get_stato_stelo();
    for (int k = 0; k < 600 && eventi.size() < 6; ++k) {
        tick();
        const std::string na = C("A").get_stato_stelo(), nb = C("B").get_stato_stelo();
        if (na != a && na != "intermedio") eventi.push_back(na == "fuori" ? "A+" : "A-");
        if (nb != b && nb != "intermedio") eventi.push_back(nb == "fuori" ? "B+" : "B-");
        if (na != "intermedio") a = na;
        if (nb != "intermedio") b = nb;
        // Only one step is active at a time.
        int attivi = 0;
        for (int s = 1; s <= 4; ++s)
            attivi += m.get_stato_ingresso(s);
        EXPECT_LE(attivi, 1) << "tick " << k;
    }
    EXPECT_EQ(eventi, (std::vector<std::string>{"A+", "B+", "A-", "B-", "A+", "B+"}));
}

TEST_F(LogicGolden, PneumaticTimerDelaysTheCylindersReturn) {
    ASSERT_TRUE(avvia("sim_timer_return.pn2"));
    tick(3);
    V("S").set_posizione("SI");
    tick(2);
    V("S").set_posizione("NO");
    double fuori = 0, rientro = 0;
    for (int k = 0; k < 200 && rientro == 0; ++k) {
        tick();
        const int p = C("A").get_avanzamento_stelo();
        if (p == 7 && fuori == 0) fuori = secondi();
        if (fuori != 0 && p < 7) rientro = secondi();
        if (fuori != 0 && rientro == 0 && secondi() - fuori > 1.0 && secondi() - fuori < 1.5) {
            EXPECT_EQ(L("T1").get_uscita(), 0);
            EXPECT_EQ(L("T1").get_ritardo_residuo(), 1);
        }
    }
    ASSERT_GT(fuori, 0);
    ASSERT_GT(rientro, 0);
    // The roller sees the rod a pass later; the 2 s delay then holds the rod out.
    EXPECT_GE(rientro - fuori, 2.0);
    EXPECT_LE(rientro - fuori, 2.5);
    tick(60);
    EXPECT_EQ(C("A").get_avanzamento_stelo(), 0);
    EXPECT_EQ(L("T1").get_uscita(), 0);
}

TEST_F(LogicGolden, PlcProgramCountsFiveStrokesAndStopsTheCycle) {
    ASSERT_TRUE(avvia("sim_plc_counter.pn2"));
    logico& cmp = logici[3];
    ASSERT_EQ(cmp.get_tipo(), "maggiore_uguale");
    EXPECT_EQ(cmp.get_indice_primo_operando(), 2); // the counter C1
    int corse = 0;
    bool era_fuori = false;
    double arrivo = 0;
    std::vector<double> soste;
    for (int k = 0; k < 1500; ++k) {
        tick();
        const bool fuori = C("A").get_stato_stelo() == "fuori";
        if (fuori && !era_fuori) {
            ++corse;
            arrivo = secondi();
        }
        if (!fuori && era_fuori) soste.push_back(secondi() - arrivo);
        era_fuori = fuori;
    }
    EXPECT_EQ(corse, 5);
    EXPECT_EQ(L("C1").get_valore_corrente(), 5);
    EXPECT_EQ(cmp.get_uscita(), 1);
    EXPECT_EQ(C("STOP").get_stato_pressione(), "carico");
    EXPECT_EQ(C("Y1").get_stato_pressione(), "scarico");
    EXPECT_EQ(C("A").get_stato_stelo(), "dentro");
    // Every stroke dwells at its end until the ton's second has run out: the wall clock counts
    // whole seconds, so the dwell ends at the next whole second, within one second of arriving.
    ASSERT_EQ(soste.size(), 5u);
    for (double s : soste) {
        EXPECT_GT(s, 0.1);
        EXPECT_LE(s, 1.5);
    }
}

TEST_F(LogicGolden, BlockCallEnablesItsBlock) {
    ASSERT_TRUE(avvia("sim_block_call.pn2"));
    EXPECT_EQ(chiamate[1].get_tipo_ingresso(), "linea");
    EXPECT_EQ(programmi[2].get_indice_chiamata(), 1);
    tick(3);
    EXPECT_EQ(programmi[2].get_attivo(), 0);
    EXPECT_EQ(C("K2").get_stato_pressione(), "scarico");
    V("S1").set_posizione("SI");
    tick(3);
    EXPECT_EQ(chiamate[1].get_attiva(), 1);
    EXPECT_EQ(programmi[2].get_attivo(), 1);
    EXPECT_EQ(C("K2").get_stato_pressione(), "carico");
    V("S1").set_posizione("NO");
    tick(3);
    EXPECT_EQ(programmi[2].get_attivo(), 0);
    EXPECT_EQ(C("K2").get_stato_pressione(), "scarico");
}
