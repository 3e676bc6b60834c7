// Single lines of the current format, read on their own as the undo command reads them.
#include <gtest/gtest.h>

#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "document/cell_lines.h"
#include "document/containers.h"
#include "document/import_renumber.h"
#include "document/load_services.h"
#include "document/reader.h"
#include "document/writer.h"
#include "drawing/text_size.h"
#include "model/logico.h"
#include "model/store.h"
#include "reader_fixture.h"

namespace {

// Field 5 is written "fuori" and the test expects "dentro" back. After "zavorra", the "primo,8,24"
// group shows the first end-switch label, and "secondo" with an empty x leaves the second label as
// it was.
TEST(LineReader, CylinderGroupsAndSnap) {
    stato_pulito();
    // Setting x to 77 first shows that a line with no "nome" group leaves the name label as it
    // was.
    etichette_nome_cilindro[1].set_x(77);
    read_line("1,A,10,20,doppio,fuori,o,a0,a1,10,,,,zavorra,primo,8,24,secondo,,25,snap,1", "cilindri", DocumentFormat::pn2);
    EXPECT_EQ(cilindri[1].get_stato_stelo(), "dentro");
    EXPECT_EQ(etichette_nome_cilindro[1].get_x(), 77); // no "nome" group: untouched
    EXPECT_TRUE(etichette_primo_finecorsa[1].get_presente());
    EXPECT_FALSE(etichette_secondo_finecorsa[1].get_presente()); // empty x: untouched
    EXPECT_EQ(cilindri[1].get_soggetto_snap(), 0);               // "doppio" reads no snap
    // This "triplo" line reads a snap of 1 after its label groups. Its name field also says
    // "snap", which must not be taken for the keyword.
    read_line("2,snap,10,20,triplo,dentro,sotto,mono,,0,,,,zavorra,snap,1", "cilindri", DocumentFormat::pn2);
    EXPECT_EQ(cilindri[2].get_soggetto_snap(), 1); // a name "snap" is not the keyword
}

TEST(LineReader, TimerNumbersSkipATakenPartner) {
    stato_pulito();
    // Numbers 1, 2 and 4 are taken. Starting from 3, a double timer finds 3 free but its partner 4
    // taken, so it lands on 5 and marks 6 as taken.
    for (int k : {1, 2, 4})
        numeri_timer_occupati[k] = 1;
    read_line("1,K,1,1,triplo,dentro,sotto,timer_doppio,,3", "cilindri", DocumentFormat::pn2);
    EXPECT_EQ(cilindri[1].get_numero_timer(), 5);
    EXPECT_TRUE(numeri_timer_occupati[6]);
}

TEST(LineReader, ContactWithoutExtrasKeepsItsTerminals) {
    stato_pulito();
    // A terminal and a snap are set first. Reading a contact line with no extras keeps terminal
    // "13" but still brings snap back to 0.
    valvole[2].set_morsetto_1("13");
    valvole[2].set_soggetto_snap(1);
    read_line("2,S1,40,12,A,NO,sotto,PULSANTE,,10,0,,,nome,nome,nome,zavorra,44,12", "valvole", DocumentFormat::pn2);
    EXPECT_EQ(valvole[2].get_morsetto_1(), "13");
    EXPECT_EQ(valvole[2].get_soggetto_snap(), 0);
}

TEST(LineReader, LogicElements) {
    stato_pulito();
    // The name is set before reading so that a gate line can be seen leaving it alone.
    logici[1].set_nome("old");
    read_line("1,30,40,and,des,a,a,a,a,1,X,1,3,4", "porte", DocumentFormat::pn2);
    EXPECT_EQ(logici[1].get_nome(), "old"); // a gate reads no name
    EXPECT_EQ(logici[1].get_valore_corrente(), 0);
    // For a "conta_giu" counter, the 5 in field 6 becomes the current value.
    read_line("2,30,40,conta_giu,des,1,5,a,a,0,C2,0,0,0", "porte", DocumentFormat::pn2);
    EXPECT_EQ(logici[2].get_valore_corrente(), 5);
    // The operand 9 is set first because the "add" line leaves its first operand field empty. The
    // name MW1 and destination MW3 come from the line.
    logici[3].set_primo_operando(9);
    read_line("3,30,40,add,des,5,a,a,a,0,MW1,,MW2,,MW3", "porte", DocumentFormat::pn2);
    EXPECT_EQ(logici[3].get_primo_operando(), 9); // empty: kept
    EXPECT_EQ(logici[3].get_nome(), "MW1");
    EXPECT_EQ(logici[3].get_destinazione(), "MW3");
    // A "sequenziatore" is expected with number 0 and an empty name, though its line carries "S"
    // and several numbers.
    read_line("4,30,40,sequenziatore,des,6,a,a,a,1,S,1,3,4", "porte", DocumentFormat::pn2);
    EXPECT_EQ(logici[4].get_numero(), 0);
    EXPECT_EQ(logici[4].get_nome(), "");
}

TEST(LineReader, TextsAtAnotherZoom) {
    stato_pulito();
    // The text was written at zoom 3 and is read at zoom 5, so size 12 goes two steps up to 18.
    // Both the size and the original size take 18, and the original zoom becomes 5.
    imposta_livello_zoom(5);
    read_line("1,T,12,Black,Arial,Normal,5,5,3,,", "commenti", DocumentFormat::pn2);
    EXPECT_EQ(testi[1].get_dimensione(), 18); // two steps up
    EXPECT_EQ(testi[1].get_dimensione_originale(), 18);
    EXPECT_EQ(testi[1].get_zoom_originale(), 5);
    EXPECT_EQ(testi[1].get_visibilita(), "due");
    EXPECT_EQ(testi[1].get_bordato(), 0);
    // The zoom level is global, so it goes back to 3 for the tests that follow.
    imposta_livello_zoom(3);
}

TEST(LineReader, ATextReadAtTheCurrentZoomZoomsOutAndBackToItsSize) {
    stato_pulito();
    // What a text of a document read before left in the slot.
    testi[1].set_dimensione_originale(8);
    testi[1].set_zoom_originale(3);
    read_line("1,T,12,Black,Arial,Normal,5,5,3,,", "commenti", DocumentFormat::pn2);
    EXPECT_EQ(testi[1].get_dimensione_originale(), 12);
    EXPECT_EQ(testi[1].get_zoom_originale(), 3);
    std::vector<int> dimensioni;
    for (int livello : {2, 1, 2, 3}) {
        // The direction is taken before imposta_livello_zoom changes livello_zoom. Going 3→2→1→2→3
        // gives 10, 8, 10, 12, so the size returns exactly to what was read.
        const bool su = livello > livello_zoom;
        imposta_livello_zoom(livello);
        su ? ingrandisci_testo(1) : riduci_testo(1);
        dimensioni.push_back(testi[1].get_dimensione());
    }
    EXPECT_EQ(dimensioni, (std::vector<int>{10, 8, 10, 12}));
    imposta_livello_zoom(3);
}

TEST(LineReader, PlcLabelsAndSnap) {
    stato_pulito();
    // Snap 1 is set first so the test can see that the "x" field keeps it. The Q0.1 line is then
    // expected as a "plc" lamp whose name label shows at y 4 and whose address label does not.
    lampade[1].set_snap(1);
    read_line("1,4,5,H1,x,red,Q0.1,0,4,0,0,,", "lampade", DocumentFormat::pn2);
    EXPECT_EQ(lampade[1].get_snap(), 1); // neither "0" nor "1": kept
    EXPECT_EQ(lampade[1].get_tipo(), "plc");
    EXPECT_TRUE(etichette_nome_lampade[1].get_presente());
    EXPECT_EQ(etichette_nome_lampade[1].get_y(), 4);
    EXPECT_FALSE(etichette_indirizzo_lampade[1].get_presente());
    // The text is preset so the test can see that a button line with "NA" leaves its name label's
    // text alone.
    etichette_nome_pulsanti[2].set_testo("kept");
    read_line("2,4,5,P2,0,mono,I0.1,0,0,0,0,NA,", "pulsanti", DocumentFormat::pn2);
    EXPECT_EQ(etichette_nome_pulsanti[2].get_testo(), "kept");
    EXPECT_EQ(pulsanti[2].get_tipo(), "plc");
}

TEST(LineReader, PolesOfOneFreeSlotAndEuropeanLabelling) {
    stato_pulito();
    // In import mode, a program with both poles written as 7 comes out with plus 7 and minus 8.
    modo_importa = 1;
    read_line("1,4,6,0,0,3,7,7,B,1,0", "programmi", DocumentFormat::pn2);
    EXPECT_EQ(programmi[1].get_indice_polo_piu(), 7);
    EXPECT_EQ(programmi[1].get_indice_polo_meno(), 8);
    modo_importa = 0;
    // With region USA, the "letterale" field is expected back as an empty labelling.
    regione = "USA";
    etichettatura_contatti = "iec";
    read_line("letterale,,", "europa_come", DocumentFormat::pn2);
    EXPECT_EQ(etichettatura_contatti, "");
    // A "no" grid keeps rows at 0 even though 7 and 9 follow.
    read_line("no,7,9,", "griglia_come", DocumentFormat::pn2);
    EXPECT_EQ(righe_griglia_riferimento, 0);
}

TEST(CellLines, AppendedOnlyFromTwoLinesToTheListBeingWritten) {
    stato_pulito();
    copia.attrezzatura_selezione.clear();
    // archivio2 is not reset by stato_pulito, so it is cleared here and again at the end.
    archivio2.lineare.clear();
    archivio2.lineare.add("robot");
    // A list holding only the "robot" header appends nothing.
    accoda_righe_cella(0);
    EXPECT_TRUE(copia.attrezzatura.empty());
    archivio2.lineare.add("1;R1;");
    annulla_disponibile = 1;
    accoda_righe_cella(1); // the undo snapshot wins over the selection
    annulla_disponibile = 0;
    // The header and the data line, 2 in all, go to the undo snapshot list Azavorra and not to the
    // selection list.
    EXPECT_EQ(Azavorra.attrezzatura.count(), 2);
    EXPECT_TRUE(copia.attrezzatura_selezione.empty());
    archivio2.lineare.clear();
}

} // namespace
