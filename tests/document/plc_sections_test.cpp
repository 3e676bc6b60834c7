/*
 * Checks the rows the PLC writers produce for blocks, calls, push buttons and lamps. Each writer
 * appends a tag line and then one comma-separated row per slot in use. With an argument of 0 the
 * rows go to copia.attrezzatura, and with 1 they go to copia.attrezzatura_selezione. When
 * annulla_disponibile or scrivi_ripeti is set, the rows go to Azavorra's undo or redo list
 * instead. The fixture empties these lists and clears both flags, so no rows or mode carry over
 * from one test to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "document/containers.h"
#include "document/writer.h"
#include "model/store.h"
#include "test_support.h"

namespace {

class PlcSections : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        annulla_disponibile = 0;
        scrivi_ripeti = 0;
        copia.attrezzatura.clear();
        copia.attrezzatura_selezione.clear();
        Azavorra.attrezzatura.clear();
        Azavorra.redo.clear();
    }
    void TearDown() override {
        annulla_disponibile = 0;
        scrivi_ripeti = 0;
    }
    // Turns the list into a vector so that EXPECT_EQ compares the whole output line by line.
    static std::vector<std::string> righe(const TextList& l) { return l.lines(); }
};

// The label text defaults to empty, which is what the lamp name labels below get.
void etichetta(labella& e, int x, int y, u8 presente, const std::string& testo = "") {
    e.set_x(x);
    e.set_y(y);
    e.set_presente(presente);
    e.set_testo(testo);
}

TEST_F(PlcSections, BlocksAndCallsAsGiven) {
    programma& p = programmi[1];
    p.set_presente(1);
    p.set_nome("Main");
    p.set_x(4);
    p.set_y(6);
    p.set_larghezza(3);
    p.set_indice_polo_piu(7);
    p.set_indice_polo_meno(8);
    p.set_snap(1);
    p.set_principale(1);
    p.set_attivo(1);              // run time: never written
    programma& q = programmi[49]; // the last slot below the bound is still written
    q.set_presente(1);
    q.set_nome("B1");
    q.set_x_riserva(-3);
    q.set_y_riserva(12);
    q.set_larghezza(10);

    chiamata& c = chiamate[2];
    c.set_presente(1);
    c.set_nome_blocco("B1");
    c.set_x(-100);
    c.set_y(-100);
    chiamate[5].set_nome_blocco("Ghost"); // not in use

    // Row "1,4,6,0,0,3,7,8,Main,1,1" is the slot, x, y, the two reserve coordinates, the width,
    // the plus and minus pole indices, the name and two flags; block 49 shows its reserve values
    // -3 and 12 in the fourth and fifth fields.
    write_plc_programs(0);
    write_plc_calls(0);
    EXPECT_EQ(righe(copia.attrezzatura),
              (std::vector<std::string>{"programmi", "1,4,6,0,0,3,7,8,Main,1,1", "49,0,0,-3,12,10,0,0,B1,0,0",
                                        "chiamate", "2,-100,-100,B1,0"}));
}

TEST_F(PlcSections, PushButtonsWriteLabelPositionsOnlyWhenInUse) {
    pulsante& p = pulsanti[3];
    p.set_presente(1);
    p.set_nome("S1");
    p.set_x(10);
    p.set_y(20);
    p.set_snap(1);
    p.set_modo("mono");
    p.set_indirizzo("I0.1");
    p.set_contatto("NA");
    p.set_tipo("plc");
    p.set_indice_valvola(9);
    etichetta(etichette_nome_pulsanti[3], 11, 18, 1, "S1");
    etichetta(etichette_indirizzo_pulsanti[3], 11, 23, 0, "I0.1"); // hidden: written as 0,0

    // Slot 199 sets no address and no contact, so those fields are written empty, and its labels,
    // never marked present, are written as 0,0.
    pulsante& w = pulsanti[199];
    w.set_presente(1);
    w.set_nome("V2");
    w.set_modo("bista");
    w.set_tipo("cablato");

    write_plc_buttons(0);
    EXPECT_EQ(righe(copia.attrezzatura),
              (std::vector<std::string>{"pulsanti", "3,10,20,S1,1,mono,I0.1,11,18,0,0,NA,plc",
                                        "199,0,0,V2,0,bista,,0,0,0,0,,cablato"}));
}

TEST_F(PlcSections, LampsWriteTheAddressLabelTextEvenWhenHidden) {
    struct Caso {
        int slot;
        const char* tipo;
        const char* colore;
        const char* indirizzo;
        const char* testo_etichetta;
        u8 indirizzo_visibile;
        const char* attesa;
    };
    // In the expected rows the address label's position becomes 0,0 when the label is hidden, but
    // its text is still written as the last field: "17" for the counter and "3" for the timer.
    const Caso casi[] = {
        {1, "plc", "rosso", "Q0.1", "Q0.1", 1, "1,5,6,H1,1,rosso,Q0.1,6,4,6,8,plc,Q0.1"},
        {2, "cablato", "", "", "", 0, "2,5,6,H2,1,,,6,4,0,0,cablato,"},
        {4, "contatore", "", "", "17", 0, "4,5,6,H4,1,,,6,4,0,0,contatore,17"},
        {7, "temporizzatore", "", "", "3", 0, "7,5,6,H7,1,,,6,4,0,0,temporizzatore,3"},
    };
    for (const Caso& k : casi) {
        // The slot is an int in the table, so it is cast to index the arrays.
        lampada& l = lampade[static_cast<std::size_t>(k.slot)];
        l.set_presente(1);
        l.set_nome("H" + std::to_string(k.slot));
        l.set_x(5);
        l.set_y(6);
        l.set_snap(1);
        l.set_tipo(k.tipo);
        l.set_colore(k.colore);
        l.set_indirizzo(k.indirizzo);
        l.set_accesa(1);
        etichetta(etichette_nome_lampade[static_cast<std::size_t>(k.slot)], 6, 4, 1);
        etichetta(etichette_indirizzo_lampade[static_cast<std::size_t>(k.slot)], 6, 8, k.indirizzo_visibile,
                  k.testo_etichetta);
    }
    write_plc_lamps(0);
    std::vector<std::string> attese{"lampade"};
    for (const Caso& k : casi)
        attese.push_back(k.attesa);
    EXPECT_EQ(righe(copia.attrezzatura), attese);
}

TEST_F(PlcSections, TargetListAndSelection) {
    programmi[2].set_presente(1);
    programmi[2].set_nome("A");
    programmi[3].set_presente(1);
    programmi[3].set_nome("B");
    programmi[3].set_selezionato(1);
    chiamate[1].set_presente(1); // in use, not selected

    // Selection: a kind with elements in use but none selected still gets its tag.
    write_plc_programs(1);
    write_plc_calls(1);
    write_plc_buttons(1); // nothing in use: nothing at all
    EXPECT_EQ(righe(copia.attrezzatura_selezione),
              (std::vector<std::string>{"programmi", "3,0,0,0,0,0,0,0,B,0,0", "chiamate"}));
    // Writing for the selection puts nothing in the main list.
    EXPECT_TRUE(copia.attrezzatura.empty());

    // Undo wins over the selection argument and writes every element.
    annulla_disponibile = 1;
    write_plc_programs(1);
    // A count of 3 is the tag plus rows for slots 2 and 3. The unselected slot 2 is there too, so
    // the argument of 1 is ignored.
    EXPECT_EQ(Azavorra.attrezzatura.count(), 3);
    annulla_disponibile = 0;
    scrivi_ripeti = 1;
    // Undo is cleared first so that the redo flag alone decides where the rows go.
    write_plc_programs(1);
    EXPECT_EQ(Azavorra.redo.count(), 3);
}

} // namespace
