/*
 * Tests the PLC object store functions in isolation. Each test calls reset_store first and then
 * fills the global arrays by hand. Free-slot finders scan slot 1 up to a per-kind limit and give 0
 * when everything is taken. The crea_ functions return an esito_plc whose messaggio is 0 on
 * success, with slot naming the record written, or a message number on refusal. A new block also
 * takes two free sources as its poles, and each pole records the block that owns it.
 */
#include <gtest/gtest.h>

#include "elements/plc_objects.h"
#include "model/store.h"
#include "test_support.h"

namespace {

// For each kind, an empty store yields 1. With 1 to ultimo-1 taken it yields ultimo, and with
// ultimo taken as well it yields 0. For blocks: with 1 to 47 taken it yields 48, and with 48 taken
// it yields 0.
TEST(PlcObjects, CapacitiesOfEachKind) {
    struct Caso {
        const char* tipo;
        // Captureless lambdas convert to plain function pointers, so one table can hold a finder
        // and a slot filler for each kind.
        int (*libero)();
        void (*occupa)(int);
        int ultimo;
    };
    const Caso casi[] = {
        {"blocks", primo_programma_libero,
         [](int i) { programmi[static_cast<std::size_t>(i)].set_presente(1); }, 48},
        {"calls", prima_chiamata_libera, [](int i) { chiamate[static_cast<std::size_t>(i)].set_presente(1); },
         198},
        {"push-buttons", primo_pulsante_libero,
         [](int i) { pulsanti[static_cast<std::size_t>(i)].set_presente(1); }, 199},
        {"lamps", prima_lampada_libera, [](int i) { lampade[static_cast<std::size_t>(i)].set_presente(1); },
         199},
    };
    for (const Caso& k : casi) {
        reset_store();
        EXPECT_EQ(k.libero(), 1) << k.tipo;
        for (int i = 1; i < k.ultimo; ++i)
            k.occupa(i);
        EXPECT_EQ(k.libero(), k.ultimo) << k.tipo;
        k.occupa(k.ultimo);
        EXPECT_EQ(k.libero(), 0) << k.tipo; // the slots past the range stay free, yet unused
    }
}

// Every kind is filled up to its limit. Each creation must then refuse with its own number, and
// programmi[49] and chiamate[199], just past the limits, must stay unused.
TEST(PlcObjects, FullArraysRefuseWithTheirMessages) {
    reset_store();
    for (int i = 1; i <= 48; ++i)
        programmi[static_cast<std::size_t>(i)].set_presente(1);
    for (int i = 1; i <= 198; ++i)
        chiamate[static_cast<std::size_t>(i)].set_presente(1);
    for (int i = 1; i <= 199; ++i)
        pulsanti[static_cast<std::size_t>(i)].set_presente(1);
    for (int i = 1; i <= 199; ++i)
        lampade[static_cast<std::size_t>(i)].set_presente(1);
    // A named valve in slot 1 and a present logic element in slot 1 give the wired push-button and
    // the indicator something to refer to, so each call reaches the full-array check.
    valvole[1].set_nome("V");
    logici[1].set_presente(1);
    EXPECT_EQ(crea_programma("P", 3, 1, 0).messaggio, 587);
    EXPECT_EQ(crea_chiamata("P", 1).messaggio, 590);
    EXPECT_EQ(crea_pulsante_plc("S", "I0.0", "mono", "NA").messaggio, 728);
    EXPECT_EQ(crea_pulsante_cablato(1).messaggio, 728);
    EXPECT_EQ(crea_lampada_plc("H", "Q0.0", "rosso").messaggio, 728);
    EXPECT_EQ(crea_lampada_cablata("H", "red").messaggio, 728);
    EXPECT_EQ(crea_indicatore_di("contatore", "C1", 1, 1).messaggio, 728);
    EXPECT_EQ(programmi[49].get_presente(), 0);
    EXPECT_EQ(chiamate[199].get_presente(), 0);
}

// Slot 1 is taken in both arrays, so the block goes to slot 2 and its poles to sources 2 and 3.
// The block records the pole indices, and each pole points back to block 2 through programma_plc.
TEST(PlcObjects, NewBlockWithItsPoles) {
    reset_store();
    sorgenti[1].set_presente(1); // a source of the sheet keeps its slot
    programmi[1].set_presente(1);
    programmi[1].set_nome("Main");
    const esito_plc e = crea_programma("B1", 5, 1, 0);
    ASSERT_EQ(e.messaggio, 0);
    ASSERT_EQ(e.slot, 2);
    const programma& p = programmi[2];
    EXPECT_EQ(p.get_presente(), 1);
    EXPECT_EQ(p.get_selezionato(), 1);
    EXPECT_EQ(p.get_nome(), "B1");
    EXPECT_EQ(p.get_larghezza(), 5);
    EXPECT_EQ(p.get_x(), -100);
    EXPECT_EQ(p.get_indice_polo_piu(), 2);
    EXPECT_EQ(p.get_indice_polo_meno(), 3);
    const sorgente& piu = sorgenti[2];
    const sorgente& meno = sorgenti[3];
    EXPECT_EQ(piu.get_polarita(), "piu");
    EXPECT_EQ(meno.get_polarita(), "meno");
    for (const sorgente* s : {&piu, &meno}) {
        EXPECT_EQ(s->get_presente(), 1);
        EXPECT_EQ(s->get_forma(), "num");
        EXPECT_EQ(s->get_orientamento(), "sotto");
        EXPECT_EQ(s->get_programma_plc(), 2);
    }
    EXPECT_EQ(meno.get_x(), -100);
    EXPECT_EQ(meno.get_y(), -100);
}

TEST(PlcObjects, NewBlockRefusals) {
    struct Caso {
        const char* nome;
        int larghezza;
        int atteso;
    };
    // Refusals: an empty name gives 487, a comma 41, width 2 gives 588 and width 11 gives 589, and
    // a copy of slot 7's name gives 752. "main" passes, so the name comparison is case-sensitive,
    // and width 10 passes.
    const Caso casi[] = {{"", 3, 487},     {"a,b", 3, 41}, {"B", 2, 588}, {"B", 11, 589},
                         {"Main", 3, 752}, {"main", 3, 0}, {"B", 10, 0}};
    for (const Caso& k : casi) {
        reset_store();
        programmi[7].set_presente(1);
        programmi[7].set_nome("Main");
        EXPECT_EQ(crea_programma(k.nome, k.larghezza, 1, 0).messaggio, k.atteso) << k.nome;
    }
    // No room for the poles: refused, and no source in use is overwritten.
    reset_store();
    // All but one source slot below max_sorgenti are taken, which is too few for the two poles.
    // The refusal must come before the block slot is taken.
    for (int i = 1; i < max_sorgenti - 1; ++i)
        sorgenti[static_cast<std::size_t>(i)].set_presente(1);
    EXPECT_EQ(crea_programma("B", 3, 1, 0).messaggio, 790); // not "no room for a block"
    EXPECT_EQ(programmi[1].get_presente(), 0);
    EXPECT_EQ(sorgenti[99].get_presente(), 0);
}

// An empty address gives 580, and an address a lamp already uses gives 591, for push-buttons and
// lamps alike. A push-button whose address label is switched off keeps the text in that label but
// marks it absent.
TEST(PlcObjects, PushButtonsAndLamps) {
    reset_store();
    lampade[1].set_presente(1);
    lampade[1].set_indirizzo("Q0.0");
    EXPECT_EQ(crea_pulsante_plc("S1", "", "mono", "NA").messaggio, 580);
    EXPECT_EQ(crea_pulsante_plc("S1", "Q0.0", "mono", "NA").messaggio, 591);
    EXPECT_EQ(crea_lampada_plc("H2", "Q0.0", "verde").messaggio, 591);

    opzioni_etichette o;
    o.mostra_indirizzo = 0;
    const esito_plc p = crea_pulsante_plc("S1", "I0.0", "bista", "NC", o);
    ASSERT_EQ(p.slot, 1);
    EXPECT_EQ(pulsanti[1].get_tipo(), "plc");
    EXPECT_EQ(pulsanti[1].get_contatto(), "NC");
    EXPECT_EQ(etichette_nome_pulsanti[1].get_testo(), "S1");
    EXPECT_EQ(etichette_nome_pulsanti[1].get_presente(), 1);
    EXPECT_EQ(etichette_indirizzo_pulsanti[1].get_testo(), "I0.0"); // kept while hidden
    EXPECT_EQ(etichette_indirizzo_pulsanti[1].get_presente(), 0);

    valvole[4].set_nome("V4");
    valvole[4].set_comando_sinistro("LEVA");
    valvole[5].set_nome("P5");
    valvole[5].set_comando_sinistro("PULSANTE");
    // The wired push-button copies its valve's name. A LEVA command gives mode "bista" and a
    // PULSANTE command gives "mono". Slot 0, an unnamed valve, max_valvole and -1 are each refused
    // with 487.
    EXPECT_EQ(crea_pulsante_cablato(4).slot, 2);
    EXPECT_EQ(pulsanti[2].get_modo(), "bista");
    EXPECT_EQ(pulsanti[2].get_nome(), "V4");
    EXPECT_EQ(pulsanti[2].get_indice_valvola(), 4);
    EXPECT_EQ(pulsanti[2].get_tipo(), "cablato");
    EXPECT_EQ(crea_pulsante_cablato(5).slot, 3);
    EXPECT_EQ(pulsanti[3].get_modo(), "mono");
    for (int slot : {0, 6, max_valvole, -1})
        EXPECT_EQ(crea_pulsante_cablato(slot).messaggio, 487);

    EXPECT_EQ(crea_lampada_cablata("H3", "yellow").slot, 2);
    EXPECT_EQ(lampade[2].get_colore(), "giallo");
    EXPECT_EQ(lampade[2].get_tipo(), "cablato");
    // Colour names map from English to Italian. "Blue" with a capital gives an empty result, so
    // the mapping is case-sensitive.
    EXPECT_EQ(colore_lampada_italiano("white"), "bianco");
    EXPECT_EQ(colore_lampada_italiano("blue"), "blu");
    EXPECT_EQ(colore_lampada_italiano("Blue"), "");
}

// The followed logic slot, 17, is kept as text in the indicator's hidden address label. The name
// label is shown.
TEST(PlcObjects, IndicatorsKeepTheFollowedSlotInTheirHiddenAddressLabel) {
    reset_store();
    const esito_plc e = crea_indicatore_di("contatore", "C1", 17, 1);
    ASSERT_EQ(e.slot, 1);
    EXPECT_EQ(lampade[1].get_nome(), "C1");
    EXPECT_EQ(lampade[1].get_tipo(), "contatore");
    EXPECT_EQ(etichette_indirizzo_lampade[1].get_testo(), "17");
    EXPECT_EQ(etichette_indirizzo_lampade[1].get_presente(), 0);
    EXPECT_EQ(etichette_nome_lampade[1].get_presente(), 1);
}

} // namespace
