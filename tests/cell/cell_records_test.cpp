/*
 * Tests the record rules of the cell model against the shared global store: how a robot name is
 * padded to tell it apart from an uninstalled robot of the other kind, what uninstalling empties
 * and which note it keeps, how parts are renamed with suffixes, how linear conveyors bind to
 * sensor elements, and what clearing links or removing a device frees. The functions under test
 * read and write global arrays (elenco_robot, cilindri_3d, piastre, valvole and others). So each
 * test that touches them starts from reset_store(), fills a few slots the way the builders or
 * dialogs would, calls one operation, and checks both the fields it must change and those it must
 * leave alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "simulation/engine/cell_links.h"
#include "simulation/engine/cell_sensors.h"
#include "cell/device_removal.h"
#include "cell/robot_names.h"
#include "cell/robot_uninstall.h"
#include "model/store.h"
#include "test_support.h"

namespace {

TEST(RobotNames, SetApartOnlyFromAnUninstalledRobotOfTheOtherKind) {
    reset_store();
    // The kind note is stored in short form ("carte", "cili"), as the uninstall functions write it
    // below, and the match compares against that form.
    elenco_robot[4].set_nome_disinstallato("R1");
    elenco_robot[4].set_tipo_disinstallato("carte");
    // With two notes under the same name, a cylindrical "R1" must still come out as " R1 ", with
    // one blank on each side and not two.
    elenco_robot[6].set_nome_disinstallato("R1"); // a second match pads once only
    elenco_robot[6].set_tipo_disinstallato("carte");
    elenco_robot[8].set_nome_disinstallato("R2");
    elenco_robot[8].set_tipo_disinstallato("cili");
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* atteso;
    };
    const Caso casi[] = {
        {"R1", "cilindrico", " R1 "}, // a cylindrical robot under an uninstalled cartesian name
        {"R1", "cartesiano", "R1"},   // same kind: unchanged
        {"r1", "cilindrico", "r1"},   // case matters
        {" R1", "cilindrico", " R1"}, // blanks matter
        {"R2", "cartesiano", " R2 "}, {"R2", "cilindrico", "R2"},
    };
    // Traced: adatta_nome_robot("R1", "cilindrico") finds the cartesian note under R1 and pads to
    // " R1 ". For "R2" it is the cartesian kind that gets padded, because the note in slot 8 is
    // cylindrical. Names are compared exactly, so "r1" and " R1" match nothing.
    for (const Caso& k : casi)
        EXPECT_EQ(adatta_nome_robot(k.nome, k.tipo), k.atteso) << k.nome;
    // These two helpers take only the name: each pads when an uninstalled robot of the kind it
    // names carries that name (slot 4 for R1, slot 8 for R2).
    EXPECT_EQ(distingui_da_cartesiano_disinstallato("R1"), " R1 ");
    EXPECT_EQ(distingui_da_cilindrico_disinstallato("R2"), " R2 ");
}

// The flag says whether the call comes from the edit dialog. With true, the name, base actuator,
// stroke and part indices are emptied and the old name and short kind are noted; with false, the
// record is emptied but an earlier note survives.
TEST(RobotUninstall, EmptiesTheRecordAndKeepsTheNoteOnlyFromTheEditDialog) {
    reset_store();
    robot& r = elenco_robot[3];
    r.set_nome("ROB");
    r.set_tipo("cartesiano");
    r.set_attuatore_base_pos("C1");
    r.set_corsa_base(3);
    r.set_parte_braccio(17);
    // true: the name "ROB" and kind "carte" are written to the uninstalled notes.
    disinstalla_robot_cartesiano(3, true);
    EXPECT_EQ(r.get_nome(), "");
    EXPECT_EQ(r.get_attuatore_base_pos(), "");
    EXPECT_EQ(r.get_corsa_base(), 0);
    EXPECT_EQ(r.get_parte_braccio(), 0);
    EXPECT_EQ(r.get_nome_disinstallato(), "ROB");
    EXPECT_EQ(r.get_tipo_disinstallato(), "carte");

    // Uninstalled from elsewhere (a delete, a clear): the earlier note stays.
    r.set_nome("ROB2");
    // false: the name is emptied, but the note from the earlier call still reads "ROB" and
    // "carte".
    disinstalla_robot_cilindrico(3, false);
    EXPECT_EQ(r.get_nome(), "");
    EXPECT_EQ(r.get_nome_disinstallato(), "ROB");
    EXPECT_EQ(r.get_tipo_disinstallato(), "carte");
    r.set_nome("ROB3");
    // A later dialog uninstall of the other kind overwrites the kind note with "cili".
    disinstalla_robot_cilindrico(3, true);
    EXPECT_EQ(r.get_tipo_disinstallato(), "cili");

    // Slot 0 stands for no robot, and -1 and max_robot lie outside the array; these calls must
    // change nothing and must not fault.
    for (int slot : {0, -1, max_robot})
        disinstalla_robot_cartesiano(slot, true); // no effect
}

// A cylindrical robot as its builders leave it, with prefix names (slots: base plate 2, pillar 9,
// arm 10, wrist 11, wrist plate 3, wedge 12, jaws 13 and 14).
void cylindrical_robot(int slot, const std::string& n) {
    robot& r = elenco_robot[static_cast<std::size_t>(slot)];
    r.set_nome(n);
    r.set_tipo("cilindrico");
    r.set_parte_base(2);
    r.set_parte_montante(9);
    r.set_parte_braccio(10);
    r.set_parte_polso_p(11);
    r.set_parte_polso_r(3);
    r.set_parte_zeppa(12);
    r.set_parte_pinza_1(13);
    r.set_parte_pinza_2(14);
    // The parts carry prefix names ("base_R2", "pilastro_R2") so that the renaming, which turns
    // them into suffix names, can be checked.
    piastre[2].set_numero_moduli("base_" + n);
    piastre[3].set_numero_moduli("polso_r_" + n);
    const char* nomi[] = {"pilastro_", "braccio_", "polso_p_", "zeppa_", "pinza_1_", "pinza_2_"};
    for (int k = 0; k < 6; ++k)
        cilindri_3d[static_cast<std::size_t>(9 + k)].set_asse(nomi[k] + n);
    // The wrist box (slot 11) notes its wrist plate in text entry 8 under the old prefix name.
    // Entry 2 holds an unrelated name, which shows that renaming touches only the matching entry.
    cilindri_3d[11].set_tabella_testi_2("polso_r_" + n, 8);
    cilindri_3d[11].set_tabella_testi_2("altra", 2);
}

// Renaming with the padded name " R2 " gives every part a suffix name (" R2 _base") and rewrites
// the neighbour links: the pillar points to the base, the arm's first text and number entries
// point to the wrist in slot 11, and the wrist plate points both ways. Running it twice must give
// the same result, so a second naming neither doubles the suffix nor adds entries.
TEST(CylindricalNames, SuffixNamesWithTheirLinksStableOnASecondNaming) {
    reset_store();
    cylindrical_robot(4, "R2");
    for (int volta = 0; volta < 2; ++volta) {
        nomina_parti_cilindrico(4, " R2 ");
        EXPECT_EQ(piastre[2].get_numero_moduli(), " R2 _base");
        EXPECT_EQ(piastre[2].get_senso(), " R2 _pilastro");
        EXPECT_EQ(cilindri_3d[9].get_coppia_facce(), " R2 _base");
        EXPECT_EQ(cilindri_3d[10].get_tabella_testi_1(0), " R2 _polso_p");
        EXPECT_EQ(cilindri_3d[10].get_tabella_numeri(0), 11);
        EXPECT_EQ(piastre[3].get_lato(), " R2 _polso_p");
        EXPECT_EQ(piastre[3].get_senso(), " R2 _zepp");
        EXPECT_EQ(cilindri_3d[12].get_tabella_testi_1(1), " R2 _pinza_2");
        EXPECT_EQ(cilindri_3d[14].get_asse(), " R2 _pinza_2");
        // The wrist lists its plate once, in the entry that held the old name.
        EXPECT_EQ(cilindri_3d[11].get_tabella_testi_2(8), " R2 _polso_r");
        EXPECT_EQ(cilindri_3d[11].get_tabella_testi_2(2), "altra");
        // No other wrist text entry receives the new name, so the plate is listed once.
        for (int k : {0, 1, 3, 4, 5, 6, 7, 9})
            EXPECT_EQ(cilindri_3d[11].get_tabella_testi_2(k), "") << k;
    }
}

// Called with only the slot, uninstall frees every slot the record names. Its boxes lose their
// name and return to "assente", the arm's link number and the wrist's plate note are cleared, the
// wrist plate's colour becomes 0xFFFFFF and its valori_piastre entry 0, and the record's part
// indices are zeroed. Slot 20 is not named by the robot and keeps its name.
TEST(RobotUninstall, FreesThePartsTheRobotNames) {
    reset_store();
    cylindrical_robot(4, "R2");
    cilindri_3d[10].set_tabella_numeri(11, 0);
    piastre[3].set_colore(255);
    valori_piastre[3] = 7.0f;
    cilindri_3d[20].set_asse("other"); // not the robot's
    disinstalla_robot_cilindrico(4);
    for (int s = 9; s <= 14; ++s) {
        EXPECT_EQ(cilindri_3d[static_cast<std::size_t>(s)].get_asse(), "") << s;
        EXPECT_EQ(cilindri_3d[static_cast<std::size_t>(s)].get_azionamento(), "assente") << s;
    }
    EXPECT_EQ(cilindri_3d[10].get_tabella_numeri(0), 0);
    EXPECT_EQ(cilindri_3d[11].get_tabella_testi_2(8), ""); // the wrist's note of its plate
    EXPECT_EQ(cilindri_3d[11].get_tabella_testi_2(2), "altra");
    EXPECT_EQ(piastre[2].get_numero_moduli(), "");
    EXPECT_EQ(piastre[3].get_colore(), 0xFFFFFF);
    EXPECT_EQ(valori_piastre[3], 0.0f);
    EXPECT_EQ(elenco_robot[4].get_parte_pinza_2(), 0);
    EXPECT_EQ(cilindri_3d[20].get_asse(), "other");

    // A cartesian robot's boxes end with no piece state; its fixed base and carriage are freed too.
    elenco_robot[5].set_nome("R1");
    elenco_robot[5].set_tipo("cartesiano");
    elenco_robot[5].set_parte_base_f(21);
    elenco_robot[5].set_parte_base_p(22);
    cilindri_3d[21].set_asse("R1_base_f");
    cilindri_3d[22].set_asse("R1_base_p");
    cilindri_3d[22].set_azionamento("assente");
    disinstalla_robot_cartesiano(5);
    EXPECT_EQ(cilindri_3d[21].get_asse(), "");
    EXPECT_EQ(cilindri_3d[22].get_azionamento(), "");
}

// Binding goes by name and by the kind the user chose. Traced: conveyor 1 wants PN "PN1" and gets
// valve 2, a three-way, two-position roller valve. Conveyor 3 wants EL "EL1": slots 4 and 8 both
// qualify, and it gets 4. Conveyor 5 wants PLC under the same name and gets slot 7, the
// one-position contact. Conveyor 49 repeats conveyor 3's request and is left unbound.
TEST(ConveyorSensors, BindsEachLinearConveyorToItsSensorElement) {
    reset_store();
    struct Elemento {
        int slot;
        const char* nome;
        int vie;
        int posizioni;
    };
    const Elemento elementi[] = {
        {2, "PN1", 3, 2},   {3, "PN2", 5, 3},  {4, "EL1", 10, 0},
        {5, "PLC1", 10, 1}, {6, "ODD", 4, 1},  // neither a valve of two or three positions nor a contact
        {7, "EL1", 10, 1},  {8, "EL1", 10, 0}, // a PLC contact and a second sensor bearing the same name
    };
    for (const Elemento& e : elementi) {
        valvola& v = valvole[static_cast<std::size_t>(e.slot)];
        v.set_nome(e.nome);
        v.set_numero_vie(e.vie);
        v.set_numero_posizioni(e.posizioni);
        // Three-way valves get the roller command and ten-way elements the contact command. With
        // the way and position counts, these marks set each element's kind in the cases below.
        v.set_comando_sinistro(e.vie == 3 ? "ROTELLA" : e.vie == 10 ? "CONTATTO" : "");
    }
    struct Caso {
        int slot;
        const char* sensore;
        const char* scelto; // the kind the user chose
        int indice;
        const char* tipo;
    };
    const Caso casi[] = {
        {1, "PN1", "PN", 2, "PN"},
        {2, "PN2", "PN", 0, ""},   // a five-way valve is no roller sensor
        {3, "EL1", "EL", 4, "EL"}, // the lowest of the declared kind
        {4, "PLC1", "PLC", 5, "PLC"},
        {5, "EL1", "PLC", 7, "PLC"}, // the PLC contact of that name, for a PLC sensor
        {6, "PN1", "EL", 0, ""},     // an element of another kind is never bound
        {7, "NONE", "EL", 0, ""},
        {49, "EL1", "EL", 0, ""}, // a name binds the first conveyor only
    };
    for (const Caso& k : casi) {
        // Each conveyor gets a distinct name, so the duplicate on conveyor 49 differs from
        // conveyor 3 only in slot number.
        traspo& t = trasportatori_lineari[static_cast<std::size_t>(k.slot)];
        t.set_nome("T" + std::to_string(k.slot));
        t.set_nome_sensore(k.sensore);
        t.set_indice_sensore(99); // stale values from an earlier run are cleared
        t.set_tipo_sensore_collegato("X");
        t.set_tipo_sensore(k.scelto); // the user's choice, which a run must not change
    }
    // Slot 50 lies past the range the binding scans, so even a name that would match leaves its
    // index at 0.
    trasportatori_lineari[50].set_nome("past the bound");
    trasportatori_lineari[50].set_nome_sensore("PN1");
    // One pass rewrites the index and bound kind of every listed conveyor, with 0 and "" where
    // nothing matches, so the stale 99 and "X" never survive.
    collega_sensori_trasportatori_lineari();
    for (const Caso& k : casi) {
        const traspo& t = trasportatori_lineari[static_cast<std::size_t>(k.slot)];
        EXPECT_EQ(t.get_indice_sensore(), k.indice) << k.slot;
        EXPECT_EQ(t.get_tipo_sensore_collegato(), k.tipo) << k.slot;
        EXPECT_EQ(t.get_tipo_sensore(), k.scelto) << k.slot;
    }
    EXPECT_EQ(trasportatori_lineari[50].get_indice_sensore(), 0);
}

// Clearing the links zeroes the 3D part, plate, icon, motor and speed of each actuator record,
// including slot 999, and keeps the name.
TEST(CellLinks, ClearsTheActuatorLinks) {
    reset_store();
    cilindro& c = cilindri[999];
    c.set_nome("C");
    c.set_parte_3d(4);
    c.set_piastra_3d(5);
    c.set_icona_collegata(6);
    c.set_motore_collegato(8);
    c.set_velocita(7);
    azzera_collegamenti_attuatori();
    EXPECT_EQ(c.get_parte_3d(), 0);
    EXPECT_EQ(c.get_piastra_3d(), 0);
    EXPECT_EQ(c.get_icona_collegata(), 0);
    EXPECT_EQ(c.get_motore_collegato(), 0);
    EXPECT_EQ(c.get_velocita(), 0);
    EXPECT_EQ(c.get_nome(), "C");
}

// Setters and getters that take an index ignore an index outside their table and read back a zero
// point, "" or 0 instead. The record itself is unchanged.
TEST(Records, TablesIgnoreIndexesOutsideThem) {
    piastra p;
    p.set_contorno_3(punto(1, 2, 3), 31);
    // Index 31 of contorno_3 is stored; index 32 is past the table, so reading it gives x 0.
    p.set_contorno_3(punto(9, 9, 9), 32);
    p.set_posto("occupato", 9);
    p.set_posto("x", 10);
    EXPECT_EQ(p.get_contorno_3(31).get_y(), 2.0);
    EXPECT_EQ(p.get_contorno_3(32).get_x(), 0.0);
    EXPECT_EQ(p.get_posto(9), "occupato");
    EXPECT_EQ(p.get_posto(-1), "");

    cilindro3D c;
    // set_vertici fills P9..P16 and set_vertici_salvati fills P1..P8; get_vertice(k) reads both
    // ranges with k from 1 to 16, and 17 gives a zero point.
    c.set_vertici(punto(9, 0, 0), punto(10, 0, 0), punto(11, 0, 0), punto(12, 0, 0), punto(13, 0, 0),
                  punto(14, 0, 0), punto(15, 0, 0), punto(16, 0, 0));
    c.set_vertici_salvati(punto(1, 0, 0), punto(2, 0, 0), punto(3, 0, 0), punto(4, 0, 0), punto(5, 0, 0),
                          punto(6, 0, 0), punto(7, 0, 0), punto(8, 0, 0));
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(c.get_vertice(k).get_x(), k);
    EXPECT_EQ(c.get_vertice_9().get_x(), 9.0);
    EXPECT_EQ(c.get_vertice(17).get_x(), 0.0);
    c.set_tabella_numeri(5, 10); // past the table: nothing
    EXPECT_EQ(c.get_tabella_numeri(10), 0);
}

} // namespace

namespace {

// Removing a device of the cell frees its record and the part that stands for it, and keeps what
// the part's next user rewrites anyway.
class DeviceRemoval : public ::testing::Test {
  protected:
    void SetUp() override { reset_store(); }
    // Fills box slot i with a name, extents 56×56×40, a reference point, vertices 1..16 at (k, k,
    // k) and the fields a device kind sets (comando, faccia_base, valore_1, coppia_facce,
    // riferimento). Each removal can then be checked for which of these it clears.
    static cilindro3D& corpo_pieno(int i, const char* nome) {
        cilindro3D& c = cilindri_3d[static_cast<size_t>(i)];
        c.set_asse(nome);
        c.set_posizione(56, 56, 40);
        c.set_punto_riferimento(punto(10, 20, 0));
        for (int k = 1; k <= 16; ++k)
            c.set_vertice(punto(k, k, k), k);
        c.set_comando("P1_P4");
        c.set_faccia_base("A1");
        c.set_valore_1(3);
        c.set_coppia_facce("x");
        c.set_riferimento("y");
        return c;
    }
};

// All three removals free body slot 7: they empty its name and zero its extents and live corners
// P9..P16, but keep the snapshot P1..P8. The linear conveyor also empties comando, valore_1 and
// coppia_facce; the feeder empties comando and valore_1 but keeps coppia_facce; the unloader keeps
// all three.
TEST_F(DeviceRemoval, BodiesLoseWhatTheirKindSets) {
    const struct {
        void (*cancella)(int);
        bool comando, coppia; // whether the removal empties them
    } casi[] = {
        {cancella_trasportatore_lineare, true, true},
        {cancella_alimentatore, true, false},
        {cancella_scaricatore, false, false},
    };
    for (const auto& k : casi) {
        // The store is reset on each pass because each removal has already emptied slot 7.
        reset_store();
        corpo_pieno(7, "T1");
        // The three device records in slot 2 all name body 7, so each removal function meets the
        // same setup.
        trasportatori_lineari[2].set_nome("T1");
        trasportatori_lineari[2].set_indice_corpo(7);
        trasportatori_lineari[2].set_selezionato(1);
        alimentatori[2].set_nome("T1");
        alimentatori[2].set_indice_corpo(7);
        scaricatori[2].set_nome("T1");
        scaricatori[2].set_indice_corpo(7);
        k.cancella(2);
        const cilindro3D& c = cilindri_3d[7];
        EXPECT_TRUE(c.get_asse().empty()); // the slot is free again
        EXPECT_EQ(c.get_x(), 0);
        EXPECT_EQ(c.get_vertice(9).get_x(), 0);
        EXPECT_EQ(c.get_vertice(16).get_z(), 0);
        EXPECT_EQ(c.get_vertice(8).get_x(), 8); // the run snapshot stays
        EXPECT_EQ(c.get_comando().empty(), k.comando);
        EXPECT_EQ(c.get_valore_1() == 0, k.comando);
        EXPECT_EQ(c.get_coppia_facce().empty(), k.coppia);
    }
    reset_store();
    corpo_pieno(7, "T1");
    trasportatori_lineari[2].set_nome("T1");
    trasportatori_lineari[2].set_indice_corpo(7);
    trasportatori_lineari[2].set_selezionato(1);
    cancella_trasportatore_lineare(2);
    EXPECT_TRUE(trasportatori_lineari[2].get_nome().empty());
    EXPECT_EQ(trasportatori_lineari[2].get_indice_corpo(), 0);
    EXPECT_EQ(trasportatori_lineari[2].get_selezionato(), 1); // the callers clear it
    // A second removal empties part slot 0 only.
    corpo_pieno(8, "T2");
    // The first removal left the body index at 0, so this call empties part slot 0 and slot 8
    // keeps its name.
    cancella_trasportatore_lineare(2);
    EXPECT_EQ(cilindri_3d[8].get_asse(), "T2");
}

// Removing a rotary conveyor empties its table plate's name, lato and x, and zeroes contorno_3
// entries 0..7, the octagon, while entry 8 keeps its value. The conveyor's name, plate index and
// module count return to 0.
TEST_F(DeviceRemoval, RotaryConveyorFreesItsTableOctagonOnly) {
    piastra& p = piastre[5];
    p.set_numero_moduli("R1");
    p.set_lato("uno");
    p.set_x(300);
    p.set_dimensione_1(56);
    for (int k = 0; k < 10; ++k)
        p.set_contorno_3(punto(k + 1, 1, 1), k);
    trasportatori_rotativi[1].set_nome("R1");
    trasportatori_rotativi[1].set_indice_piastra(5);
    trasportatori_rotativi[1].set_moduli(1);
    cancella_trasportatore_rotativo(1);
    EXPECT_TRUE(p.get_numero_moduli().empty());
    EXPECT_TRUE(p.get_lato().empty());
    EXPECT_EQ(p.get_x(), 0);
    EXPECT_EQ(p.get_contorno_3(7).get_x(), 0);
    EXPECT_EQ(p.get_contorno_3(8).get_x(), 9);
    EXPECT_TRUE(trasportatori_rotativi[1].get_nome().empty());
    EXPECT_EQ(trasportatori_rotativi[1].get_indice_piastra(), 0);
    EXPECT_EQ(trasportatori_rotativi[1].get_moduli(), 0);
}

} // namespace
