/*
 * Tests the writers of the cell device sections: feeders, unloaders, and linear and rotary
 * conveyors. Each named device becomes a tagged comma line in `copia.attrezzatura`, or in
 * `copia.attrezzatura_selezione` when the writer is called with 1. A device points by index at a
 * 3D body in `cilindri_3d`, or at a plate in `piastre` for rotary conveyors, and copies that
 * record's coordinates and sizes into its line as integers. Because the grid step is a global, the
 * fixture saves it, sets it to 8 and restores it after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sheet/globals.h"
#include "document/containers.h"
#include "document/writer.h"
#include "model/store.h"
#include "test_support.h"

namespace {

class CellSections : public ::testing::Test {
  protected:
    // Clears the store, the undo and redo flags and both output lists. The writers append, so
    // leftover lines would shift every index checked below.
    void SetUp() override {
        reset_store();
        annulla_disponibile = 0;
        scrivi_ripeti = 0;
        passo_griglia_salvato = passo_griglia;
        passo_griglia = 8;
        copia.attrezzatura.clear();
        copia.attrezzatura_selezione.clear();
    }
    void TearDown() override { passo_griglia = passo_griglia_salvato; }
    static std::vector<std::string> righe(const TextList& l) { return l.lines(); }
    int passo_griglia_salvato = 8;
};

// A box body with fractional values, so every truncation shows.
cilindro3D& corpo(int slot, double x, double y, double z) {
    // The expected lines show how these values are written: 200.9 as 200, -12.9 as -12, -0.5 and
    // 0.99 as 0, -7.9 as -7 and 56.7 as 56. Values are cut toward zero, not rounded. "1234"
    // reappears only in the linear conveyor line.
    cilindro3D& c = cilindri_3d[static_cast<std::size_t>(slot)];
    c.set_asse("corpo");
    c.set_posizione(x, y, z);
    c.set_punto_riferimento(punto(-0.5, 0.99, -7.9));
    c.set_misura_1(56.7);
    c.set_comando("P1_P4");
    c.set_tipo("alimentatore");
    c.set_valore_1(3);
    c.set_faccia_base("1234");
    return c;
}

TEST_F(CellSections, FeedersAndUnloadersAsGiven) {
    corpo(12, 200.9, -12.9, 40.0);
    alimentatore& a = alimentatori[3];
    a.set_nome("F1");
    a.set_indice_corpo(12);
    a.set_orientamento("giu");
    a.set_nome_sensore("S1");
    a.set_indirizzo_sensore("I1.0");
    a.set_nome_attuatore("C1");
    a.set_colore_pezzo("Rosso");
    a.set_orientamento_pezzo("orizzo");
    a.set_x(10);
    a.set_y(-20);
    a.set_energia_sensore("PLC");
    a.set_colore("Grigio");
    a.set_indice_sensore(4);
    a.set_indice_trasportatore_lineare(2); // run time: never written
    alimentatori[5].set_indice_corpo(12);  // no name: skipped

    // The unloader's body has coordinates 1.5, 2.5 and 3.5, which are written as 1,2,3. Its
    // `valore_1` 49 is the unloader's slot and appears again as the second-last field.
    cilindro3D& s = corpo(13, 1.5, 2.5, 3.5);
    s.set_tipo("scarico");
    s.set_valore_1(49);
    scaricatore& u = scaricatori[49];
    u.set_nome("U1");
    u.set_indice_corpo(13);
    u.set_colore("Blu Scuro");
    u.set_x(7);
    u.set_y(8);

    scrivi_alimenti(0);
    scrivi_scarichi(0);
    // The feeder line follows the setters' order, except that field 8 stays empty and a 1 sits
    // after "P1_P4". It ends with the body's type and `valore_1` 3, then sensor index 4.
    EXPECT_EQ(righe(copia.attrezzatura),
              (std::vector<std::string>{
                  "alimenti",
                  "3,F1,12,giu,S1,I1.0,C1,,Rosso,orizzo,10,-20,200,-12,40,0,0,-7,56,P1_P4,1,PLC,"
                  "Grigio,alimentatore,3,4",
                  "scarichi", "49,U1,13,,,Blu Scuro,7,8,1,2,3,0,0,-7,56,1,,scarico,49,0"}));
}

// Field 18 takes the body coordinate along the travel: x for "X", y for any other word. The
// coordinate is cut to an integer, divided by 56 and rounded half to even. The second case shows
// the grid step has no effect on it.
TEST_F(CellSections, LinearConveyorField18RoundsTheBodyCoordinateAlongItsTravel) {
    struct Caso {
        const char* orientamento;
        double x, y;
        int passo;
        const char* campo_18;
    };
    const Caso casi[] = {
        {"X", 200.0, 0.0, 8, "4"},  // 200 / 56 = 3.57
        {"X", 200.0, 0.0, 20, "4"}, // the modules of level 3 whatever the grid step in force
        {"Y", 999.0, 84.9, 8, "2"}, // y written 84: 84 / 56 = 1.5, halfway goes to even
        {"Y", 0.0, 140.0, 8, "2"},  // 140 / 56 = 2.5, halfway goes to even
        {"x", 500.0, 28.0, 8, "0"}, // lower-case "x" is not "X": y 28 / 56 = 0.5 -> 0
        {"X", -84.0, 0.0, 8, "-2"}, // -1.5 -> -2
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.orientamento) + " " + std::to_string(k.x));
        // SetUp runs once for the whole test, so each case resets the store and the output list
        // itself.
        reset_store();
        copia.attrezzatura.clear();
        passo_griglia = k.passo;
        cilindro3D& c = corpo(5, k.x, k.y, 40.0);
        c.set_tipo("trasportatore");
        traspo& t = trasportatori_lineari[1];
        t.set_nome("T1");
        t.set_orientamento(k.orientamento);
        t.set_indice_corpo(5);
        scrivi_tra_lin(0);
        ASSERT_EQ(copia.attrezzatura.count(), 2);
        const std::string riga = copia.attrezzatura[1];
        std::vector<std::string> campi;
        std::size_t inizio = 0;
        // Splits on commas while keeping empty fields. The push after the loop adds the field
        // after the last comma, so 25 commas give the 26 fields.
        for (std::size_t p; (p = riga.find(',', inizio)) != std::string::npos; inizio = p + 1)
            campi.push_back(riga.substr(inizio, p - inizio));
        campi.push_back(riga.substr(inizio));
        ASSERT_EQ(campi.size(), 26u);
        EXPECT_EQ(campi[17], k.campo_18);
    }
}

TEST_F(CellSections, LinearConveyorWholeLine) {
    corpo(7, 200.0, 100.7, 40.2).set_tipo("trasportatore");
    traspo& t = trasportatori_lineari[49];
    t.set_nome("T9");
    t.set_tipo("lineare");
    t.set_indice_corpo(7);
    t.set_orientamento("X");
    t.set_nome_sensore("B1");
    t.set_colore("Verde");
    t.set_attuatore_pos("M1");
    t.set_verso("des_giu");
    t.set_x(3);
    t.set_y(4);
    t.set_tipo_sensore("EL");
    t.set_posizione_sensore(10);
    t.set_moduli(12);
    scrivi_tra_lin(0);
    // y 100.7 becomes 100 and z 40.2 becomes 40, and 200/56 rounds to 4 in field 18. The
    // conveyor's own type "lineare" does not appear; the 25th field is the body's type
    // "trasportatore".
    EXPECT_EQ(righe(copia.attrezzatura),
              (std::vector<std::string>{"tra_lin", "49,T9,7,X,B1,Verde,M1,,des_giu,3,4,200,100,"
                                                   "40,0,0,-7,4,1,EL,,10,12,1234,trasportatore,3"}));
}

TEST_F(CellSections, RotaryConveyorAsGiven) {
    piastra& p = piastre[9];
    p.set_numero_moduli("tavola");
    p.set_lato("due");
    p.set_senso("B");
    p.set_rotazione("orario");
    p.set_dimensione_1(56.9);
    p.set_dimensione_2(-40.1);
    p.set_punto_4(punto(10.5, -0.5, 7.99));
    p.set_descrizione_3("d3");
    p.set_descrizione_2("d2");
    p.set_stato("dentro");
    p.set_quota_z(12.9);
    p.set_nome("trasportatore");
    p.set_valore_2(1);
    p.set_valore_3(0);
    p.set_valore_1(2);
    p.set_descrizione_1("d1");
    traspo& t = trasportatori_rotativi[2];
    t.set_nome("R1");
    t.set_tipo("angolare");
    t.set_indice_piastra(9);
    t.set_colore("Giallo");
    t.set_attuatore_pos("M2");
    t.set_attuatore_neg("M3");
    t.set_moduli(2);
    t.set_orientamento("C");
    t.set_verso("antiorario");
    scrivi_tra_rot(0);
    // The plate's values are cut the same way: 56.9 becomes 56, -40.1 becomes -40, the point 10.5,
    // -0.5, 7.99 becomes 10,0,7, and `quota_z` 12.9 becomes 12. The plate's "orario" and the
    // conveyor's "antiorario" both appear in the line.
    EXPECT_EQ(righe(copia.attrezzatura),
              (std::vector<std::string>{"tra_rot", "2,R1,9,due,B,Giallo,M2,M3,orario,56,-40,10,"
                                                   "0,7,1,2,C,antiorario,angolare,d3,d2,dentro,"
                                                   "12,trasportatore,1,0,2,0,d1"}));
}

TEST_F(CellSections, BodySlotsOutsideTheArraysReadAsEmptyBodies) {
    // A slot number from a document must not reach past the 3D arrays: the device is still
    // written, with an empty body.
    for (int slot : {-1, 0, max_cilindri_3d, 100000}) {
        SCOPED_TRACE(slot);
        reset_store();
        copia.attrezzatura.clear();
        alimentatori[1].set_nome("F");
        alimentatori[1].set_indice_corpo(slot);
        scaricatori[1].set_nome("U");
        scaricatori[1].set_indice_corpo(slot);
        trasportatori_lineari[1].set_nome("T");
        trasportatori_lineari[1].set_indice_corpo(slot);
        trasportatori_rotativi[1].set_nome("R");
        trasportatori_rotativi[1].set_indice_piastra(slot);
        scrivi_alimenti(0);
        scrivi_scarichi(0);
        scrivi_tra_lin(0);
        scrivi_tra_rot(0);
        const std::string s = std::to_string(slot);
        // In each section the stored slot number is written back unchanged. Every body- or
        // plate-derived number comes out as 0 and every text is empty.
        EXPECT_EQ(
            righe(copia.attrezzatura),
            (std::vector<std::string>{"alimenti", "1,F," + s + ",,,,,,,,0,0,0,0,0,0,0,0,0,,1,,,,0,0",
                                      "scarichi", "1,U," + s + ",,,,0,0,0,0,0,0,0,0,0,1,,,0,0", "tra_lin",
                                      "1,T," + s + ",,,,,,,0,0,0,0,0,0,0,0,0,1,,,0,0,,,0", "tra_rot",
                                      "1,R," + s + ",,,,,,,0,0,0,0,0,1,0,,,,,,,0,,0,0,0,0,"}));
    }
}

TEST_F(CellSections, SelectionWritesOnlySelectedDevicesButKeepsTheTag) {
    alimentatori[1].set_nome("F");
    trasportatori_lineari[2].set_nome("T");
    trasportatori_lineari[2].set_selezionato(1);
    scrivi_alimenti(1);
    scrivi_scarichi(1);
    scrivi_tra_lin(1);
    const auto& l = copia.attrezzatura_selezione;
    // The unselected feeder still leaves the "alimenti" tag, but no unloader is named, so
    // "scarichi" writes not even its tag. Selection output leaves `copia.attrezzatura` empty.
    ASSERT_EQ(l.count(), 3);
    EXPECT_EQ(l[0], "alimenti");
    EXPECT_EQ(l[1], "tra_lin");
    EXPECT_EQ(l[2].rfind("2,T,", 0), 0u);
    EXPECT_TRUE(copia.attrezzatura.empty());
}

} // namespace

namespace {

TEST(CellSectionsCapacity, ConveyorsLiveInSlots1To49OfEachKind) {
    reset_store();
    copia.attrezzatura.clear();
    for (int slot : {49, 50, 99}) {
        trasportatori_lineari[static_cast<std::size_t>(slot)].set_nome("L" + std::to_string(slot));
        trasportatori_rotativi[static_cast<std::size_t>(slot)].set_nome("R" + std::to_string(slot));
    }
    scrivi_tra_lin(0);
    scrivi_tra_rot(0);
    // Slots 50 and 99 are named but skipped, which leaves two tags and one line each for slot 49.
    ASSERT_EQ(copia.attrezzatura.count(), 4);
    EXPECT_EQ(copia.attrezzatura[1].rfind("49,L49,", 0), 0u);
    EXPECT_EQ(copia.attrezzatura[3].rfind("49,R49,", 0), 0u);

    // Past the bound only: nothing is written, not even the tag.
    reset_store();
    copia.attrezzatura.clear();
    // With the only named conveyor out of range, the section counts as empty and even its tag is
    // left out.
    trasportatori_lineari[50].set_nome("L50");
    scrivi_tra_lin(0);
    EXPECT_TRUE(copia.attrezzatura.empty());
}

} // namespace
