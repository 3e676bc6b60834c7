// Emptying slots: linked push-buttons, poles and indicator lamps go too; timer numbers come back.
#include <gtest/gtest.h>

#include "document/clear.h"
#include "document/containers.h"
#include "document/open.h"
#include "model/logico.h"
#include "model/store.h"
#include "reader_fixture.h"

namespace {

TEST(Clear, TimerCoilGivesItsNumberBack) {
    stato_pulito();
    ASSERT_TRUE(carica_pn2(0, fixture("circuit.pn2")));
    // In the circuit fixture, cylinder 2 is a timer coil holding timer number 1; clearing it
    // returns that number to `numeri_timer_occupati`.
    ASSERT_EQ(cilindri[2].get_numero_timer(), 1);
    cancella_cilindro(2);
    EXPECT_FALSE(numeri_timer_occupati[1]);
    cancella_logico(11); // "ritardo_doppio": 4 and 5
    EXPECT_FALSE(numeri_timer_occupati[4]);
    EXPECT_FALSE(numeri_timer_occupati[5]);
    // Number 2 stays taken, so clearing frees only the numbers the cleared elements held.
    EXPECT_TRUE(numeri_timer_occupati[2]);
}

TEST(Clear, LogicElementTakesEveryIndicatorLampOfItsName) {
    stato_pulito();
    logici[3].set_presente(1);
    logici[3].set_nome("C1");
    logici[3].set_tipo("sequenziatore");
    tabelle_seq[3].set_indice_ingresso(30, 7);
    for (int k : {1, 2, 3}) {
        lampade[k].set_presente(1);
        lampade[k].set_nome("C1");
    }
    lampade[1].set_tipo("contatore");
    lampade[2].set_tipo("plc");
    lampade[3].set_tipo("contatore");
    // The two "contatore" lamps named "C1" go with the sequencer, but the "plc" lamp of the same
    // name stays. The sequencer's table entry 30 is also reset to 0.
    cancella_logico(3);
    EXPECT_FALSE(lampade[1].get_presente());
    EXPECT_TRUE(lampade[2].get_presente());
    EXPECT_FALSE(lampade[3].get_presente());
    EXPECT_EQ(tabelle_seq[3].get_indice_ingresso(30), 0);
}

TEST(Clear, ValveTakesItsPushButtonAndBlockItsPoles) {
    stato_pulito();
    valvole[4].set_nome("S1");
    valvole[4].set_pulsante_plc(2);
    pulsanti[2].set_presente(1);
    pulsanti[2].set_indice_valvola(4);
    etichette_nome_pulsanti[2].set_presente(1);
    // Push-button 2 points back to valve 4 through `indice_valvola`. Clearing the valve removes
    // that button and its name label along with the valve's own name.
    cancella_valvola(4);
    EXPECT_FALSE(pulsanti[2].get_presente());
    EXPECT_FALSE(etichette_nome_pulsanti[2].get_presente());
    EXPECT_EQ(valvole[4].get_nome(), "");

    ASSERT_TRUE(carica_pn2(0, fixture("plc.pn2")));
    cancella_programma(1);
    EXPECT_FALSE(sorgenti[7].get_presente());
    EXPECT_FALSE(sorgenti[8].get_presente());
}

TEST(Clear, ATextAndAPushButtonLeaveNothingForTheNextUserOfTheSlot) {
    stato_pulito();
    labella& t = testi[2];
    t.set_presente(1);
    t.set_dimensione(12);
    t.set_dimensione_originale(12);
    t.set_zoom_originale(5);
    // Clearing also zeroes the original size and zoom, and the push-button's PLC input and pressed
    // state. A later occupant of the slot would otherwise inherit them.
    cancella_testo(2);
    EXPECT_EQ(t.get_dimensione_originale(), 0);
    EXPECT_EQ(t.get_zoom_originale(), 0);

    pulsante& p = pulsanti[3];
    p.set_presente(1);
    p.set_indice_ingresso_plc(7);
    p.set_premuto(1);
    cancella_pulsante(3);
    EXPECT_EQ(p.get_indice_ingresso_plc(), 0);
    EXPECT_EQ(p.get_premuto(), 0);
}

TEST(Clear, IndexesFromRecordsNeverReachPastAnArray) {
    stato_pulito();
    pulsanti[1].set_indice_valvola(5000);
    programmi[1].set_indice_polo_piu(-4);
    valvole[1].set_pulsante_plc(900);
    logici[1].set_numero(150);
    // Every index here is negative or past its array; the test passes if clearing completes.
    // `max_testi` is used as a slot number.
    cancella_pulsante(1);
    cancella_programma(1);
    cancella_valvola(1);
    cancella_logico(1);
    cancella_testo(max_testi);
    SUCCEED();
}

TEST(Clear, DocumentAndPreparation) {
    stato_pulito();
    ASSERT_TRUE(carica_pn2(0, fixture("cell.pn2")));
    copia.nome_attrezzatura = "x.pn2";
    etichette_nome_cilindro[1].set_testo("left");
    linee[1].set_x_minimo(38);
    // `prepara_caricamento` empties the device slots, labels and lines but keeps the file name.
    // `cancella_documento` below clears the name and the taken timer numbers too.
    prepara_caricamento();
    EXPECT_EQ(alimentatori[1].get_nome(), "");
    EXPECT_EQ(copia.nome_attrezzatura, "x.pn2"); // the file name stays
    // Nothing the slots held stays for the document read next.
    EXPECT_EQ(etichette_nome_cilindro[1].get_testo(), "");
    EXPECT_EQ(linee[1].get_x_minimo(), 0);
    ASSERT_TRUE(carica_pn2(0, fixture("circuit.pn2")));
    cancella_documento();
    EXPECT_EQ(copia.nome_attrezzatura, "");
    EXPECT_EQ(cilindri[1].get_nome(), "");
    EXPECT_FALSE(numeri_timer_occupati[1]);
}

} // namespace
