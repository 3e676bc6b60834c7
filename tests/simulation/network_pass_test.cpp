// The pass as a whole: what it ages, counts and refreshes, the step gate of the run, the rod
// pacing of the tick, and indexes from a document that point outside their arrays.
#include <gtest/gtest.h>

#include <vector>

#include "sheet/globals.h"
#include "engine_fixture.h"
#include "model/store.h"
#include "run_fixture.h"
#include "simulation/control/advance.h"
#include "simulation/engine/network_pass.h"
#include "simulation/engine/relay_bindings.h"
#include "simulation/engine/run_state_reset.h"
#include "simulation/engine/step_counters.h"
#include "simulation/control/run_control.h"

TEST(NetworkPass, AgesTimerPulsesCountsActuationAndReleasesUnloaderSensors) {
    motore_pulito();
    logico& t = logici[1];
    t.set_presente(1), t.set_tipo("ton"), t.set_stato_impulso(1);
    valvola& v = valvole[1];
    v.set_nome("B1"), v.set_numero_vie(10), v.set_comando_sinistro("SENSORE"), v.set_posizione("SI");
    valvola& w = valvole[2];
    w.set_nome("V2"), w.set_numero_vie(3), w.set_comando_sinistro("LEVA"), w.set_posizione("SI");
    scaricatori[1].set_indice_sensore(1);
    v.set_azionato_da_cella("SI");

    std::vector<int> impulsi, durate;
    for (int k = 0; k < 4; ++k) {
        valuta_circuito();
        impulsi.push_back(t.get_stato_impulso());
        durate.push_back(v.get_durata_azionamento());
    }
    EXPECT_EQ(impulsi, (std::vector<int>{2, 0, 0, 0}));
    // The unloader's sensor is let go once it has been operated for four passes.
    EXPECT_EQ(durate, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(v.get_posizione(), "NO");
    EXPECT_EQ(v.get_azionato_da_cella(), "NO");
    for (int k = 0; k < 120; ++k)
        valuta_circuito();
    EXPECT_EQ(w.get_durata_azionamento(), 100);
}

// The pass finds its logic units and their kinds once: a unit placed or a kind changed between
// two passes counts in the second. A PLC timer's pulse ages, an unsupplied memory forgets.
TEST(NetworkPass, LogicUnitsAreWalkedAsWhatTheyAreInEachPass) {
    motore_pulito();
    azzera_stato_simulazione();
    logico& gate = logici[1];
    gate.set_presente(1), gate.set_tipo("and"), gate.set_stato_impulso(1), gate.set_memoria_sinistra(1);
    logico& absent = logici[2];
    absent.set_tipo("ton"), absent.set_stato_impulso(1);
    valuta_circuito();
    EXPECT_EQ(gate.get_stato_impulso(), 1);
    EXPECT_EQ(gate.get_memoria_sinistra(), 1);
    EXPECT_EQ(absent.get_stato_impulso(), 1);

    gate.set_tipo("ton");
    absent.set_presente(1);
    valuta_circuito();
    EXPECT_EQ(gate.get_stato_impulso(), 2);
    EXPECT_EQ(absent.get_stato_impulso(), 2);

    gate.set_tipo("mem_1");
    valuta_circuito();
    EXPECT_EQ(gate.get_memoria_sinistra(), 0);
}

// The pass finds its actuators' kinds once: a kind changed between two passes counts in the
// second. A relay output drives its PLC lamp, any other actuator leaves the lamp alone.
TEST(NetworkPass, ActuatorsAreWalkedAsWhatTheyAreInEachPass) {
    motore_pulito();
    azzera_stato_simulazione();
    cilindro& k = cilindri[1];
    k.set_nome("K1"), k.set_tipo("doppio"), k.set_primo_finecorsa("mono"), k.set_lampada_comandata(1);
    lampada& l = lampade[1];
    l.set_indice_uscita_plc(1), l.set_accesa(1);
    valuta_circuito();
    EXPECT_EQ(l.get_accesa(), 1);

    k.set_tipo("triplo"); // an unfed relay: its lamp goes out
    valuta_circuito();
    EXPECT_EQ(k.get_stato_pressione(), "scarico");
    EXPECT_EQ(l.get_accesa(), 0);

    k.set_tipo("doppio");
    l.set_accesa(1);
    valuta_circuito();
    EXPECT_EQ(l.get_accesa(), 1);
}

TEST(NetworkPass, BlocksFollowTheirCallsAndTwoOutputMemoriesStartLeftOnce) {
    motore_pulito();
    azzera_stato_simulazione();
    programmi[1].set_presente(1), programmi[1].set_principale(1);
    programmi[2].set_presente(1), programmi[2].set_indice_chiamata(1);
    programmi[3].set_presente(1);
    chiamate[1].set_presente(1), chiamate[1].set_tipo_ingresso("porta"), chiamate[1].set_indice_ingresso(5);
    logici[5].set_presente(1), logici[5].set_tipo("and"), logici[5].set_uscita(1);
    logici[6].set_presente(1), logici[6].set_tipo("mem_2");
    logici[7].set_presente(1), logici[7].set_tipo("mem_2"), logici[7].set_memoria_destra(1);
    for (int m : {6, 7}) // supplied: a memory without supply forgets its state in the same pass
        logici[static_cast<size_t>(m)].set_elemento_alimentazione("sorgente");
    valuta_circuito();
    EXPECT_EQ(programmi[1].get_attivo(), 1);
    EXPECT_EQ(programmi[2].get_attivo(), 1);
    EXPECT_EQ(programmi[2].get_selezionato(), 1);
    EXPECT_EQ(programmi[3].get_attivo(), 0);
    EXPECT_EQ(logici[6].get_memoria_sinistra(), 1);
    EXPECT_EQ(logici[7].get_memoria_sinistra(), 0);
    logici[5].set_uscita(0);
    logici[6].set_memoria_sinistra(0);
    valuta_circuito();
    EXPECT_EQ(programmi[2].get_attivo(), 0);
    EXPECT_EQ(logici[6].get_memoria_sinistra(), 0); // only after a reset
}

TEST(NetworkPass, StepModeRunsOnePassPerStep) {
    motore_pulito();
    valvole[1].set_nome("V1"), valvole[1].set_numero_vie(3), valvole[1].set_posizione("SI");
    modo_passo_passo = 1;
    passo_eseguito = 0;
    avanza_simulazione();
    avanza_simulazione();
    EXPECT_EQ(valvole[1].get_durata_azionamento(), 1);
    EXPECT_EQ(passo_eseguito, 1);
    passo_eseguito = 0; // the next step
    avanza_simulazione();
    EXPECT_EQ(valvole[1].get_durata_azionamento(), 2);
    modo_passo_passo = 0;
    avanza_simulazione();
    avanza_simulazione();
    EXPECT_EQ(valvole[1].get_durata_azionamento(), 4);
    passo_eseguito = 0;
}

TEST(StepCounters, DividersPaceTheRods) {
    struct Caso {
        const char* tipo;
        float divisore;
        std::vector<u8> dovuti;
    };
    const std::vector<Caso> casi = {
        {"doppio", 2.0F, {1, 0, 0, 1, 0, 0, 1}},
        {"semplice", 2.0F, {1, 0, 0, 1, 0, 0, 1}},
        {"doppio", 1.0F, {1, 1, 1, 1, 1, 1, 1}},
        {"doppio", 5.0F, {1, 0, 0, 0, 0, 0, 1}},
    };
    for (const Caso& k : casi) {
        motore_pulito();
        cilindri[1].set_nome("A"), cilindri[1].set_tipo(k.tipo);
        avvia_contatori_passi();
        contatore_passi[1] = 99; // the first running tick steps at once
        velocita_cilindri[1] = k.divisore;
        std::vector<u8> dovuti;
        for (size_t n = 0; n < k.dovuti.size(); ++n) {
            avanza_contatori_passi();
            dovuti.push_back(passo_dovuto[1]);
        }
        EXPECT_EQ(dovuti, k.dovuti) << k.tipo << " " << k.divisore;
    }
}

TEST(BadInput, IndexesAndSpeedsOutsideTheirRangeAreHarmless) {
    ASSERT_TRUE(avvia_circuito("sim_double_acting.pn2"));
    const int b = cilindro_di("B");
    scaricatori[1].set_indice_sensore(5000);
    scaricatori[2].set_indice_sensore(-3);
    chiamate[1].set_presente(1), chiamate[1].set_tipo_ingresso("linea"),
        chiamate[1].set_indice_ingresso(99999);
    programmi[1].set_presente(1), programmi[1].set_indice_chiamata(-4),
        programmi[1].set_indice_polo_meno(100000);
    programmi[2].set_presente(1), programmi[2].set_indice_polo_meno(-1);
    cilindri[static_cast<size_t>(b)].set_velocita(-5);
    cilindri[static_cast<size_t>(b)].set_avanzamento_stelo(40);
    cilindri[static_cast<size_t>(b)].set_lampada_collegata(70000);
    cilindri[static_cast<size_t>(b)].set_icona_motore(-2);
    valvole[1].set_attuatore_sinistro(123456);
    valvole[1].set_elemento_pilota_sin("linea"), valvole[1].set_indice_pilota_sin(-9);
    assegna_programmi_plc();
    esegui_tick(3);
    EXPECT_EQ(velocita_cilindri[static_cast<size_t>(b)], 10.0F);            // clamped to speed 0
    EXPECT_EQ(cilindri[static_cast<size_t>(b)].get_avanzamento_stelo(), 6); // back within the stroke
    cilindri[static_cast<size_t>(b)].set_velocita(250);
    esegui_tick();
    EXPECT_EQ(velocita_cilindri[static_cast<size_t>(b)], 0.0F);
    velocita_cilindri[static_cast<size_t>(b)] = -1e9F;
    avanza_contatori_passi();
    EXPECT_EQ(soglia_passi[static_cast<size_t>(b)], 0);
}
