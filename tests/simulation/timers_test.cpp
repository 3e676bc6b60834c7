// Timer evaluators on a fake clock: PLC timers, pneumatic delay units and timer relays. Inputs
// are lines 1 (input), 3 (supply) and 4 (reset), switched by the tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "model/store.h"
#include "platform/clock.h"
#include "simulation/engine/delays.h"
#include "simulation/engine/logic_evaluators.h"
#include "simulation/control/run_tick.h"

namespace {

void filo(int l, bool attiva) {
    linee[static_cast<size_t>(l)].set_presente(1);
    linee[static_cast<size_t>(l)].set_attiva(attiva ? 1 : 0);
}

logico& timer(const std::string& tipo, int preset, int secondo = 0) {
    logico& l = logici[1];
    l.set_presente(1), l.set_tipo(tipo), l.set_famiglia(3), l.set_numero(7);
    l.set_ritardo_impostato(preset), l.set_secondo_ritardo_impostato(secondo);
    l.set_elemento_primo_ingresso("linea"), l.set_indice_primo_ingresso(1);
    l.set_elemento_alimentazione("linea"), l.set_indice_alimentazione(3);
    l.set_elemento_reset("linea"), l.set_indice_reset(4);
    for (int k = 1; k <= 4; ++k)
        filo(k, false);
    return l;
}

class Timers : public ::testing::Test {
  protected:
    void SetUp() override {
        motore_pulito();
        azzera_ritardi();
    }
    void TearDown() override { clear_test_clock(); }

    // At second t with input a (and reset r), one evaluation; returns the output.
    int passo(double t, bool a, bool r = false) {
        set_test_clock(t);
        filo(1, a);
        filo(4, r);
        const std::string& tipo = logici[1].get_tipo();
        if (tipo == "ton" || tipo == "tof" || tipo == "rto")
            valuta_timer_plc(1);
        else
            valuta_temporizzatore(1);
        return logici[1].get_uscita();
    }
    int mostrato() const { return logici[1].get_ritardo_residuo(); }
};

} // namespace

TEST_F(Timers, OnDelayComesOnAfterItsPresetAndOffWithItsInput) {
    logico& t = timer("ton", 3);
    EXPECT_EQ(passo(100, false), 0);
    EXPECT_EQ(passo(100, true), 0);
    std::vector<int> uscite, tempi;
    for (double s : {101.0, 102.0, 103.0}) {
        uscite.push_back(passo(s, true));
        tempi.push_back(mostrato());
    }
    EXPECT_EQ(uscite, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(tempi, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(passo(104, false), 0); // off at once
    EXPECT_EQ(t.get_stato_impulso(), 1);

    // After a reset with the input held on, it waits for a new rising input.
    passo(110, true);
    passo(113, true);
    EXPECT_EQ(t.get_uscita(), 1);
    EXPECT_EQ(passo(114, true, true), 0);
    EXPECT_EQ(passo(115, true), 0);
    EXPECT_EQ(passo(120, true), 0);
    passo(121, false);
    passo(121, true);
    EXPECT_EQ(passo(124, true), 1);
}

TEST_F(Timers, PresetZeroAndRetentiveAndOffDelay) {
    timer("ton", 0);
    passo(10, false);
    EXPECT_EQ(passo(10, true), 1); // in the evaluation of the rise

    // "rto": the timing goes on when the input falls; only the reset clears it.
    motore_pulito();
    azzera_ritardi();
    logico& r = timer("rto", 3);
    passo(200, false);
    passo(200, true);
    EXPECT_EQ(passo(201, false), 0);
    EXPECT_EQ(passo(202, false), 0);
    EXPECT_EQ(mostrato(), 2);
    EXPECT_EQ(passo(203, false), 1);
    EXPECT_EQ(passo(209, false), 1);
    EXPECT_EQ(passo(210, false, true), 0);
    EXPECT_EQ(r.get_ritardo_residuo(), 0);

    // "tof": on with the input, off preset seconds after it falls; the reset holds it off.
    motore_pulito();
    azzera_ritardi();
    logico& f = timer("tof", 2);
    EXPECT_EQ(passo(300, true), 1);
    EXPECT_EQ(passo(300, false), 1);
    EXPECT_EQ(passo(301, false), 1);
    EXPECT_EQ(f.get_stato_impulso(), 0);
    EXPECT_EQ(passo(302, false), 0);
    EXPECT_EQ(f.get_stato_impulso(), 1);
    EXPECT_EQ(passo(303, true, true), 0);
    EXPECT_EQ(passo(304, true, true), 0);
    EXPECT_EQ(passo(305, true), 1); // reset over with the input on: on at once

    motore_pulito();
    azzera_ritardi();
    timer("tof", 0);
    EXPECT_EQ(passo(10, true), 0);
}

TEST_F(Timers, PneumaticDelayUnits) {
    // Pulse of 2 s with supply: on at the rise, off when it has run out though the input stays on.
    timer("impulso", 2);
    filo(3, true);
    linee[3].set_attiva(1);
    auto con_alimentazione = [&](double t, bool a, bool s) {
        set_test_clock(t);
        filo(1, a), filo(3, s);
        valuta_temporizzatore(1);
        return static_cast<int>(logici[1].get_uscita());
    };
    EXPECT_EQ(con_alimentazione(10, true, true), 1);
    EXPECT_EQ(con_alimentazione(11, true, true), 1);
    EXPECT_EQ(con_alimentazione(12, true, true), 0);
    EXPECT_EQ(con_alimentazione(15, true, true), 0);
    EXPECT_EQ(con_alimentazione(16, false, true), 0);
    EXPECT_EQ(con_alimentazione(16, true, false), 0); // no supply: off, not stepped

    // On-delay without supply stays off; the one without a supply input times.
    motore_pulito();
    azzera_ritardi();
    timer("ritardo_ins", 1);
    EXPECT_EQ(con_alimentazione(20, false, false), 0);
    EXPECT_EQ(con_alimentazione(20, true, false), 0);
    EXPECT_EQ(con_alimentazione(25, true, false), 0);
    motore_pulito();
    azzera_ritardi();
    timer("ritardo_ins_uno", 1);
    EXPECT_EQ(con_alimentazione(20, false, false), 0);
    EXPECT_EQ(con_alimentazione(20, true, false), 0);
    EXPECT_EQ(con_alimentazione(21, true, false), 1);

    // On-delay 2 s then off-delay 3 s; a new rise during the off-delay turns it off at once and
    // on again 2 s later.
    motore_pulito();
    azzera_ritardi();
    timer("ritardo_doppio", 2, 3);
    std::vector<int> uscite;
    const std::vector<std::pair<double, bool>> passi = {
        {30, false}, {30, true}, {31, true},  {32, true}, {33, false}, {34, false}, {35, false},
        {36, false}, {40, true}, {41, false}, {42, true}, {43, true},  {44, true}};
    for (const auto& [t, a] : passi)
        uscite.push_back(passo(t, a));
    EXPECT_EQ(uscite, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1}));
}

TEST_F(Timers, RetriggeredOffDelayRestartsItsCount) {
    timer("ritardo_doppio", 2, 3);
    passo(30, false);
    passo(30, true);
    EXPECT_EQ(passo(32, true), 1);
    EXPECT_EQ(passo(33, false), 1);
    EXPECT_EQ(passo(34, true), 0); // rising again during the off-delay
    EXPECT_EQ(passo(35, true), 0);
    EXPECT_EQ(passo(36, true), 1);
    EXPECT_EQ(logici[1].get_secondo_ritardo_residuo(), 0);
}

TEST_F(Timers, TimerRelaysFollowTheirCoil) {
    cilindro& k = cilindri[3];
    k.set_nome("KT"), k.set_tipo("triplo"), k.set_numero_timer(9), k.set_tempo_timer(2);
    auto relè = [&](const char* modo, double t, bool eccitata) {
        set_test_clock(t);
        k.set_primo_finecorsa(modo);
        k.set_stato_pressione(eccitata ? "carico" : "scarico");
        valuta_rele_temporizzato(3);
        return k.get_stato_pressione();
    };
    EXPECT_EQ(relè("timer_on", 50, false), "scarico");
    EXPECT_EQ(relè("timer_on", 50, true), "scarico");
    EXPECT_EQ(relè("timer_on", 51, true), "scarico");
    EXPECT_EQ(k.get_conteggio_timer(), 1);
    EXPECT_EQ(relè("timer_on", 52, true), "carico");
    EXPECT_EQ(relè("timer_on", 53, false), "scarico");

    azzera_ritardi();
    k.set_stato_impulso(0);
    std::vector<int> impulsi;
    for (double t : {60.0, 61.0, 62.0}) {
        relè("timer_impulso", t, true);
        impulsi.push_back(k.get_stato_impulso());
    }
    EXPECT_EQ(impulsi, (std::vector<int>{0, 0, 1})); // raised when the pulse drops the relay
    k.set_stato_impulso(0);
    relè("timer_impulso", 64, false); // a relay already off raises nothing
    EXPECT_EQ(k.get_stato_impulso(), 0);
}

// At the window's 16 ms tick every timer switches on the first tick at or after its preset, and
// its shown time steps once a whole second, as a wall clock does.
TEST_F(Timers, EveryTimerRunsItsPresetOnTheWallClockAtTheWindowsTick) {
    struct Caso {
        const char* tipo;           // a logic element's kind, or a timer coil's mode
        bool bobina;                // a timer coil
        bool prima, dopo;           // the input before and from the event tick
        int uscita_fino, uscita_da; // the output before the preset, and from it
        bool conta_su;              // the shown time counts up (elapsed) rather than down (left)
    };
    const std::vector<Caso> casi = {
        {"ton", false, false, true, 0, 1, true},           // PLC on-delay
        {"rto", false, false, true, 0, 1, true},           // PLC retentive on-delay
        {"ritardo_ins", false, false, true, 0, 1, true},   // pneumatic on-delay
        {"tof", false, true, false, 1, 0, true},           // PLC off-delay
        {"impulso", false, false, true, 1, 0, true},       // pneumatic pulse
        {"timer_on", true, false, true, 0, 1, false},      // on-delay relay
        {"timer_off", true, true, false, 1, 0, false},     // off-delay relay
        {"timer_impulso", true, false, true, 1, 0, false}, // pulse relay
    };
    cilindro& k = cilindri[3];
    std::int64_t ms = 1'000'000;
    // One tick of the window: the clock moves 16 ms, the tick keeps its clock, the timer steps.
    // Returns the output and the time shown on the sheet.
    auto tick = [&](const Caso& c, bool ingresso) {
        ms += 16;
        set_test_clock(static_cast<double>(ms) / 1000.0);
        avanza_orologio();
        if (c.bobina) {
            k.set_stato_pressione(ingresso ? "carico" : "scarico");
            valuta_rele_temporizzato(3);
            return std::pair{k.get_stato_pressione() == "carico" ? 1 : 0,
                             k.get_tempo_timer() - k.get_conteggio_timer()};
        }
        filo(1, ingresso);
        if (c.tipo == std::string("ritardo_ins") || c.tipo == std::string("impulso"))
            valuta_temporizzatore(1);
        else
            valuta_timer_plc(1);
        return std::pair{static_cast<int>(logici[1].get_uscita()), logici[1].get_ritardo_residuo()};
    };
    for (const Caso& c : casi)
        for (const int preset : {1, 3, 99}) {
            SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(preset));
            motore_pulito();
            azzera_ritardi();
            if (c.bobina) {
                k.set_nome("KT"), k.set_tipo("triplo"), k.set_numero_timer(9), k.set_tempo_timer(preset);
                k.set_primo_finecorsa(c.tipo);
            } else {
                timer(c.tipo, preset);
                filo(3, true); // the supply of the pneumatic units
            }
            for (int n = 0; n < 3; ++n)
                tick(c, c.prima);
            const std::int64_t evento = ms + 16;
            // The first tick at or after the preset, and the ticks at which whole seconds pass.
            const int soglia = (preset * 1000 + 15) / 16;
            std::vector<int> errate;
            for (int n = 0; n <= soglia + 10; ++n) {
                const auto [uscita, mostrato] = tick(c, c.dopo);
                const int secondi = static_cast<int>((ms - evento) / 1000);
                const bool scaduto = n >= soglia;
                const int atteso =
                    scaduto ? (c.conta_su ? 0 : preset) : (c.conta_su ? secondi : preset - secondi);
                if (uscita != (scaduto ? c.uscita_da : c.uscita_fino) || mostrato != atteso)
                    errate.push_back(n);
            }
            EXPECT_TRUE(errate.empty()) << "first tick out of step: " << errate.front() << " of " << soglia;
        }
}

// A "tof" reset while it counts stops the count and shows 0 in that evaluation.
TEST_F(Timers, AnOffDelayResetWhileCountingShowsNoTimeLeft) {
    logico& f = timer("tof", 5);
    passo(100, true);
    passo(100, false);
    passo(102.5, false);
    EXPECT_EQ(f.get_ritardo_residuo(), 2);
    EXPECT_EQ(passo(102.6, false, true), 0);
    EXPECT_EQ(f.get_ritardo_residuo(), 0);
}
