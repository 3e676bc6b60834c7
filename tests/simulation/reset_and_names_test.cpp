// The run-state reset as a table of cleared run fields and kept design fields, and the name links.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "model/store.h"
#include "simulation/engine/delays.h"
#include "simulation/engine/name_links.h"
#include "simulation/engine/run_state_reset.h"

// Each run field is written and must be back at its reset value afterwards, which is not always
// zero or empty: a position returns to "NO", a pressure state to "carico_des", a line name to "0",
// and a down counter to its preset.
TEST(RunStateResetTable, ClearsRunFieldsAndKeepsDesignFields) {
    motore_pulito();
    struct Campo {
        std::string nome;
        std::function<void()> scrivi;
        std::function<bool()> dopo; // true when the field holds what it must after the reset
    };
    const std::vector<Campo> azzerati = {
        {"valvola::posizione", [] { valvole[2].set_posizione("SI"); },
         [] { return valvole[2].get_posizione() == "NO"; }},
        {"valvola::nodo_uscita_1", [] { valvole[2].set_nodo_uscita_1(4); },
         [] { return valvole[2].get_nodo_uscita_1() == 0; }},
        {"valvola::stato_bistabile", [] { valvole[2].set_stato_bistabile(1); },
         [] { return valvole[2].get_stato_bistabile() == 0; }},
        {"valvola::x_pilota_sin", [] { valvole[2].set_x_pilota_sin(40); },
         [] { return valvole[2].get_x_pilota_sin() == 0; }},
        {"cilindro::stato_pressione", [] { cilindri[3].set_stato_pressione("carico_sin"); },
         [] { return cilindri[3].get_stato_pressione() == "carico_des"; }},
        {"cilindro::elemento_porta_1", [] { cilindri[3].set_elemento_porta_1("linea"); },
         [] { return cilindri[3].get_elemento_porta_1().empty(); }},
        {"cilindro::via_valvola_pos", [] { cilindri[3].set_via_valvola_pos("val_pos"); },
         [] { return cilindri[3].get_via_valvola_pos().empty(); }},
        {"logico::valore_corrente (conta_giu)",
         [] {
             // A down counter restarts from its preset, so 2 becomes 9, while the up counter below
             // drops to 0.
             logici[4].set_tipo("conta_giu"), logici[4].set_valore_preimpostato(9),
                 logici[4].set_valore_corrente(2);
         },
         [] { return logici[4].get_valore_corrente() == 9; }},
        {"logico::valore_corrente (conta_su)",
         [] { logici[5].set_tipo("conta_su"), logici[5].set_valore_corrente(2); },
         [] { return logici[5].get_valore_corrente() == 0; }},
        // Last run's symbol links go, so an edited circuit is bound afresh.
        {"linea::stato_34", [] { linee[6].set_stato_34(2); }, [] { return linee[6].get_stato_34() == 0; }},
        {"simbolo::collegamento_tipo_4", [] { simboli[8].set_collegamento_tipo_4("start"); },
         [] { return simboli[8].get_collegamento_tipo_4().empty(); }},
        {"logico::elemento_simbolo_1", [] { logici[4].set_elemento_simbolo_1("simbolo"); },
         [] { return logici[4].get_elemento_simbolo_1().empty(); }},
        {"logico::fonte_starter", [] { logici[4].set_fonte_starter(3); },
         [] { return logici[4].get_fonte_starter() == 0; }},
        {"linea::nome", [] { linee[6].set_nome("12"); }, [] { return linee[6].get_nome() == "0"; }},
        {"linea::stato_47", [] { linee[6].set_stato_47(2); }, [] { return linee[6].get_stato_47() == 0; }},
        {"linea::stato_15", [] { linee[6].set_stato_15(2); }, [] { return linee[6].get_stato_15() == 0; }},
        {"linea::stato_plc_3", [] { linee[6].set_stato_plc_3(2); },
         [] { return linee[6].get_stato_plc_3() == 0; }},
        {"linea::logico_uscita", [] { linee[6].set_logico_uscita(2); },
         [] { return linee[6].get_logico_uscita() == 0; }},
        {"linea::elementi_collegati", [] { linee[6].set_elemento_collegato(3, 9); },
         [] { return linee[6].get_elemento_collegato(3) == 0; }},
        {"giunzione::collegamento_tipo_1", [] { giunzioni[7].set_collegamento_tipo_1("linea"); },
         [] { return giunzioni[7].get_collegamento_tipo_1().empty(); }},
        {"giunzione::programma_plc", [] { giunzioni[7].set_programma_plc(2); },
         [] { return giunzioni[7].get_programma_plc() == 0; }},
        {"simbolo::collegamento_numero_9", [] { simboli[8].set_collegamento_numero_9(3); },
         [] { return simboli[8].get_collegamento_numero_9() == 0; }},
        {"lampada::indice_lampada_cablata", [] { lampade[2].set_indice_lampada_cablata(5); },
         [] { return lampade[2].get_indice_lampada_cablata() == 0; }},
        {"chiamata::tipo_ingresso", [] { chiamate[2].set_tipo_ingresso("linea"); },
         [] { return chiamate[2].get_tipo_ingresso().empty(); }},
        {"traspo lineare::indice_sensore", [] { trasportatori_lineari[1].set_indice_sensore(4); },
         [] { return trasportatori_lineari[1].get_indice_sensore() == 0; }},
        {"traspo lineare::tipo_sensore_collegato", [] { trasportatori_lineari[1].set_tipo_sensore_collegato("EL"); },
         [] { return trasportatori_lineari[1].get_tipo_sensore_collegato().empty(); }},
        {"stati_ritardo", [] { stati_ritardo[5].residuo = 2, stati_ritardo[5].armato = 1; },
         [] { return stati_ritardo[5].residuo == 0 && stati_ritardo[5].armato == 0; }},
        {"passi del sequenziatore",
         [] {
             // For a family 3 sequencer the reset clears the step table and marks the start of a
             // cycle in inizio_ciclo_sequenziatore.
             logici[9].set_tipo("sequenziatore"), logici[9].set_famiglia(3),
                 tabelle_seq[9].set_indice_ingresso(3, 4), tabelle_seq[9].set_stato_ingresso(2, 1);
         },
         [] {
             return tabelle_seq[9].get_indice_ingresso(3) == 0 && tabelle_seq[9].get_stato_ingresso(2) == 0 &&
                    inizio_ciclo_sequenziatore[9] == 1;
         }},
    };
    // Design fields that the reset must leave as written; several share a record with cleared
    // fields, such as linee[6], valvole[2] and logici[4], so a reset that wiped whole records
    // fails here.
    const std::vector<Campo> mantenuti = {
        {"linea::snap", [] { linee[6].set_snap(1); }, [] { return linee[6].get_snap() == 1; }},
        {"giunzione::snap", [] { giunzioni[7].set_snap(1); }, [] { return giunzioni[7].get_snap() == 1; }},
        {"linea::tratto", [] { linee[6].set_tratto("dash"); },
         [] { return linee[6].get_tratto() == "dash"; }},
        {"valvola::comando_sinistro", [] { valvole[2].set_comando_sinistro("LEVA"); },
         [] { return valvole[2].get_comando_sinistro() == "LEVA"; }},
        {"valvola::pulsante_plc", [] { valvole[2].set_pulsante_plc(3); },
         [] { return valvole[2].get_pulsante_plc() == 3; }},
        {"logico::ritardo_impostato", [] { logici[4].set_ritardo_impostato(5); },
         [] { return logici[4].get_ritardo_impostato() == 5; }},
        {"cilindro::velocita", [] { cilindri[3].set_velocita(7); },
         [] { return cilindri[3].get_velocita() == 7; }},
        {"traspo rotativo::indice_sensore", [] { trasportatori_rotativi[1].set_indice_sensore(4); },
         [] { return trasportatori_rotativi[1].get_indice_sensore() == 4; }},
        {"traspo lineare::tipo_sensore (saved)", [] { trasportatori_lineari[1].set_tipo_sensore("PLC"); },
         [] { return trasportatori_lineari[1].get_tipo_sensore() == "PLC"; }},
    };
    // Every value is written before the reset, so a single reset has to sort each field into
    // cleared or kept within the same record.
    for (const Campo& c : azzerati)
        c.scrivi();
    for (const Campo& c : mantenuti)
        c.scrivi();
    azzera_stato_simulazione();
    azzera_stato_simulazione(); // a second call changes nothing further
    for (const Campo& c : azzerati)
        EXPECT_TRUE(c.dopo()) << c.nome;
    for (const Campo& c : mantenuti)
        EXPECT_TRUE(c.dopo()) << c.nome;
    // The reset leaves appena_azzerato at 1.
    EXPECT_EQ(appena_azzerato, 1);
}

// The lamp cylinder takes the last wired lamp named H1 (7 over 3), lamp 3 still points back to
// cylinder 5, and the plc lamp of the same name is left unbound.
TEST(NameLinks, LampsAndPushButtonsPairByExactName) {
    motore_pulito();
    cilindri[5].set_nome("H1"), cilindri[5].set_tipo("lampada");
    lampade[3].set_nome("H1"), lampade[3].set_tipo("cablato");
    lampade[7].set_nome("H1"), lampade[7].set_tipo("cablato");
    lampade[8].set_nome("H1"), lampade[8].set_tipo("plc");
    collega_lampade_cablate();
    EXPECT_EQ(cilindri[5].get_lampada_collegata(), 7);
    EXPECT_EQ(lampade[3].get_indice_lampada_cablata(), 5);
    EXPECT_EQ(lampade[8].get_indice_lampada_cablata(), 0);

    struct Caso {
        int vie;
        std::string sinistro, nome_pulsante;
        bool accoppiati;
    };
    // A five-way LEVA valve and a three-way BOTTONE valve pair with the button, as does a ten-way
    // PULSANTE contact; PN, a five-way PULSANTE and a ten-way BOTTONE do not, nor a name differing
    // in case.
    const std::vector<Caso> casi = {
        {5, "LEVA", "S1", true},      {3, "BOTTONE", "S1", true},   {5, "PN", "S1", false},
        {10, "PULSANTE", "S1", true}, {5, "PULSANTE", "S1", false}, {10, "BOTTONE", "S1", false},
        {10, "LEVA", "s1", false},
    };
    for (const Caso& c : casi) {
        // Cleared for each row, so a pairing from the row before cannot satisfy the checks.
        motore_pulito();
        valvole[2].set_nome("S1"), valvole[2].set_numero_vie(c.vie),
            valvole[2].set_comando_sinistro(c.sinistro);
        pulsanti[4].set_nome(c.nome_pulsante);
        collega_pulsanti_valvole();
        EXPECT_EQ(valvole[2].get_pulsante_plc(), c.accoppiati ? 4 : 0)
            << c.vie << c.sinistro << c.nome_pulsante;
        EXPECT_EQ(pulsanti[4].get_indice_valvola(), c.accoppiati ? 2 : 0)
            << c.vie << c.sinistro << c.nome_pulsante;
    }
    // After a rename nothing stale is left on either side.
    motore_pulito();
    valvole[2].set_nome("S1"), valvole[2].set_numero_vie(5), valvole[2].set_comando_sinistro("LEVA");
    pulsanti[4].set_nome("S1");
    collega_pulsanti_valvole();
    // The second link pass finds no button named S9 and clears both the valve's button index and
    // the button's valve index.
    valvole[2].set_nome("S9");
    collega_pulsanti_valvole();
    EXPECT_EQ(valvole[2].get_pulsante_plc(), 0);
    EXPECT_EQ(pulsanti[4].get_indice_valvola(), 0);
}
