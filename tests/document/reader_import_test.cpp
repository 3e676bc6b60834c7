// Importing merges a file into the open document: free slots, moved vertex lists, selection,
// parking, poles following their blocks, the open document's settings kept, and refusal when the
// imported elements do not fit.
#include <gtest/gtest.h>

#include "../model/message_recorder.h"
#include "sheet/globals.h"
#include "document/import_renumber.h"
#include "document/load_services.h"
#include "document/open.h"
#include "document/save.h"
#include "document/undo.h"
#include "sheet/placement.h"
#include "model/store.h"
#include "reader_fixture.h"

namespace {

const std::string coda_usa =
    "regione\r\nUSA,,\r\nbucato_come\r\n1,,\r\neuropa_come\r\n,,\r\nbordo_etichette\r\nsi,,\r\n"
    "connetto_globale\r\ndin,,\r\nmorsetti_come\r\niec,,\r\ngriglia_come\r\nsi,3,4,\r\n";

TEST(Import, LinesMoveToFreeSlotsAndTheirVerticesFollow) {
    stato_pulito();
    for (int s = 1; s <= 5; ++s)
        linee[s].set_presente(1);
    modo_importa = 1;
    const std::string doc = "linee\r\n1,1,1,5,1,1,1,5,1,solid,0\r\n2,1,3,5,3,1,3,5,3,solid,0\r\n"
                            "9,1,7,5,7,1,7,5,7,solid,0\r\n"
                            "segmenti\r\n1,2,1,1,5,1\r\n2,2,1,3,5,3\r\n9,2,1,7,5,7\r\n" +
                            coda_usa;
    ASSERT_TRUE(carica_pn2(1, file_temporaneo(doc, "pn2")));
    // Lines 1 and 2 of the file go to 6 and 7; line 9 keeps its free slot.
    EXPECT_TRUE(linee[6].get_presente() && linee[7].get_presente() && linee[9].get_presente());
    EXPECT_EQ(tracciati[6].get_numero_vertici(), 2);
    EXPECT_EQ(tracciati[7].get_y(1), 3 - 1000); // parked 1000 up and left
    EXPECT_EQ(tracciati[9].get_y(1), 7 - 1000);
    EXPECT_TRUE(linee[7].get_selezionato());
    EXPECT_FALSE(linee[3].get_selezionato());
    EXPECT_EQ(piazzamento_in_attesa, 1);
    EXPECT_EQ(riquadro_selezione_visibile, 1);
    EXPECT_EQ(modo_importa, 1); // until the user places them
}

TEST(Import, KeepsEverySettingOfTheOpenDocument) {
    stato_pulito();
    modo_importa = 1;
    ASSERT_TRUE(carica_pn2(1, file_temporaneo("giunzioni\r\n1,3,4,1\r\n" + coda_usa, "pn2")));
    EXPECT_EQ(regione, "Europa");
    EXPECT_EQ(etichettatura_contatti, "letterale");
    EXPECT_EQ(etichette_riquadrate, "no");
    EXPECT_EQ(norma_porte, "iso");
    EXPECT_EQ(numerazione_morsetti, "no");
    EXPECT_EQ(simbolo_cilindro_iso, 0);
    EXPECT_EQ(griglia_riferimento, "no");
    EXPECT_TRUE(giunzioni[1].get_presente() && giunzioni[1].get_selezionato());
}

TEST(Import, PolesFollowTheirBlock) {
    stato_pulito();
    programmi[1].set_presente(1);
    programmi[1].set_nome("Main");
    for (int s = 1; s <= 3; ++s)
        sorgenti[s].set_presente(1);
    modo_importa = 1;
    const std::string doc =
        "programmi\r\n1,20,6,0,0,3,1,2,B2,1,0\r\nsorgenti\r\n1,20,10,sotto,piu,num,0,1\r\n"
        "2,41,10,sotto,meno,num,0,1\r\n3,4,40,ori_nor,aria,palla,1,0\r\n" +
        coda_usa;
    ASSERT_TRUE(carica_pn2(1, file_temporaneo(doc, "pn2")));
    const programma& b = programmi[2];
    EXPECT_EQ(b.get_nome(), "B2");
    EXPECT_EQ(sorgenti[b.get_indice_polo_piu()].get_polarita(), "piu");
    EXPECT_EQ(sorgenti[b.get_indice_polo_meno()].get_polarita(), "meno");
    EXPECT_EQ(sorgenti[b.get_indice_polo_piu()].get_programma_plc(), 2);
    EXPECT_EQ(sorgenti[b.get_indice_polo_meno()].get_programma_plc(), 2);
    EXPECT_EQ(indici_programmi_importati[2], 0); // forgotten once the document is read
}

TEST(Import, ThatDoesNotFitIsRefusedAndNothingChanges) {
    stato_pulito();
    for (int s = 1; s < max_simboli; ++s) {
        simboli[s].set_presente(1);
        simboli[s].set_tipo("filtro");
    }
    modo_importa = 1;
    MessageRecorder messaggi;
    EXPECT_FALSE(carica_pn2(1, file_temporaneo("simboli\r\n1,20,44,PN,lubri,sin,\r\n" + coda_usa, "pn2")));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{764});
    EXPECT_EQ(simboli[1].get_tipo(), "filtro");
    EXPECT_FALSE(simboli[1].get_selezionato());
}

TEST(Import, CellDeviceOnATakenSlotIsRefused) {
    stato_pulito();
    ASSERT_TRUE(carica_pn2(0, fixture("cell.pn2")));
    modo_importa = 1;
    MessageRecorder messaggi;
    EXPECT_FALSE(carica_pn2(1, fixture("cell.pn2")));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{764});
    EXPECT_EQ(alimentatori[1].get_nome(), "F1");
}

TEST(Import, LeavesTheOpenDocumentsRobotsAloneWhileOpeningDropsThem) {
    stato_pulito();
    elenco_robot[1].set_nome("R1");
    modo_importa = 1;
    ASSERT_TRUE(carica_pn2(1, fixture("circuit.pn2")));
    EXPECT_EQ(elenco_robot[1].get_nome(), "R1");
    modo_importa = 0;
    ASSERT_TRUE(carica_pn2(0, fixture("circuit.pn2")));
    EXPECT_EQ(elenco_robot[1].get_nome(), "");
}

// An import ended before its drop with no document kept to give back (the snapshots gone since)
// takes its group out of the arrays: the open document is left as it was.
TEST(Import, EndedWithNoDocumentToGiveBackRemovesItsGroup) {
    stato_pulito();
    ASSERT_TRUE(carica_pn2(0, fixture("sim_single_acting.pn2")));
    const std::string before = document_text().text();
    modo_importa = 1;
    ASSERT_TRUE(carica_pn2(1, fixture("sim_double_acting.pn2")));
    ASSERT_EQ(modo_importa, 1);
    clear_snapshots();
    give_back_state_before_import();
    EXPECT_EQ(modo_importa, 0);
    EXPECT_EQ(piazzamento_in_attesa, 0);
    EXPECT_EQ(document_text().text(), before);
}

TEST(Import, RenumberingTable) {
    stato_pulito();
    valvole[1].set_nome("V1");
    valvole[2].set_nome("V2");
    EXPECT_EQ(slot_per_importazione(1, "valvole"), 3);
    EXPECT_EQ(slot_per_importazione(5, "valvole"), 5);
    EXPECT_EQ(slot_per_importazione(1, "alimenti"), 1); // cell devices keep their slot
    linee[4].set_presente(1);
    EXPECT_EQ(slot_per_importazione(4, "linee"), 1);
    EXPECT_EQ(slot_per_importazione(4, "segmenti"), 1);
    EXPECT_EQ(slot_per_importazione(2, "segmenti"), 2);
}

} // namespace

namespace {

TEST(Import, VertexListsFollowTheirLinesWhateverTheOrderOfTheSections) {
    stato_pulito();
    linee[1].set_presente(1);
    tracciati[1].set_numero_vertici(2);
    tracciati[1].set_x(1, 50);
    tracciati[1].set_x(2, 60);
    modo_importa = 1;
    // "segmenti" before "linee": line 1 of the file goes to slot 2, and so must its vertices.
    const std::string doc = "segmenti\r\n1,2,1,1,5,1\r\nlinee\r\n1,1,1,5,1,1,1,5,1,solid,0\r\n" + coda_usa;
    ASSERT_TRUE(carica_pn2(1, file_temporaneo(doc, "pn2")));
    EXPECT_EQ(tracciati[1].get_numero_vertici(), 2);
    EXPECT_EQ(tracciati[1].get_x(1), 50); // the open document's line 1 is untouched
    EXPECT_EQ(tracciati[1].get_x(2), 60);
    ASSERT_TRUE(linee[2].get_presente());
    EXPECT_EQ(tracciati[2].get_numero_vertici(), 2);
    EXPECT_EQ(tracciati[2].get_x(2), 5 - 1000); // parked
}

TEST(Import, TheOpenDocumentsCylindersKeepTheirSpeeds) {
    stato_pulito();
    ASSERT_TRUE(carica_pn2(0, fixture("circuit.pn2")));
    ASSERT_EQ(cilindri[1].get_velocita(), 10);
    const std::string before = testo_scritto();
    modo_importa = 1;
    ASSERT_TRUE(carica_pn2(1, file_temporaneo("giunzioni\r\n1,3,4,1\r\n" + coda_usa, "pn2")));
    EXPECT_EQ(cilindri[1].get_velocita(), 10);
    EXPECT_EQ(cilindri[4].get_velocita(), 8);
    const std::string after = testo_scritto();
    EXPECT_EQ(after.substr(0, after.find("valvole")), before.substr(0, before.find("valvole")));
}

// A PLC input keeps its name in a label held for its text alone: imported into a scrolled sheet and
// parked with its contact, the label keeps the numbers it was written with, those a new one is made
// with or those an older program left after moving it; parked by the window's move or, where no
// window has installed one, by the document's own.
struct EtichettaScritta {
    const char* nome;
    int x, y;
    bool senza_finestra = false;
};

class ImportedTextOnlyLabel : public ::testing::TestWithParam<EtichettaScritta> {};

TEST_P(ImportedTextOnlyLabel, KeepsItsNumbersWhileItsContactIsParked) {
    const EtichettaScritta& e = GetParam();
    stato_pulito();
    if (e.senza_finestra) document_services() = default_document_services();
    scostamento_x = 3 * passo_griglia;
    scostamento_y = 2 * passo_griglia;
    modo_importa = 1;
    const std::string doc =
        "valvole\r\n1,SB1,42,17,A,NO,destra,CONTATTO,I0.0,10,1,,,,nome,nome,zavorra,44,13,"
        "secondo,SB1," +
        std::to_string(e.x) + "," + std::to_string(e.y) + "\r\n" + coda_usa;
    const bool letto = carica_pn2(1, file_temporaneo(doc, "pn2"));
    scostamento_x = scostamento_y = 0;
    reset_document_services();
    ASSERT_TRUE(letto);
    EXPECT_EQ(valvole[1].get_x(), 42 + 3 - 1000); // brought into view, then parked
    EXPECT_EQ(etichette_nome_valvola[1].get_x() - valvole[1].get_x(), 44 - 42); // its name label with it
    EXPECT_EQ(etichette_nome_valvola[1].get_y() - valvole[1].get_y(), 13 - 17);
    const labella& l = etichette_secondo_solenoide[1];
    EXPECT_EQ(l.get_testo(), "SB1");
    EXPECT_EQ(l.get_presente(), 1);
    EXPECT_EQ(l.get_x(), e.x);
    EXPECT_EQ(l.get_y(), e.y);
}

INSTANTIATE_TEST_SUITE_P(AsWritten, ImportedTextOnlyLabel,
                         ::testing::Values(EtichettaScritta{"as_made", 0, 0},
                                           EtichettaScritta{"moved_by_an_older_program", 12, 30},
                                           EtichettaScritta{"parked_without_a_window", 0, 0, true}),
                         [](const ::testing::TestParamInfo<EtichettaScritta>& i) {
                             return std::string(i.param.nome);
                         });

} // namespace
