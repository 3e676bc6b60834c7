#include <gtest/gtest.h>

#include "simulation/engine/cell_links.h"
#include "simulation/engine/cell_sensors.h"
#include "cell/robot_names.h"
#include "cell/robot_uninstall.h"
#include "model/store.h"
#include "test_support.h"

namespace {

TEST(RobotNames, SetApartOnlyFromAnUninstalledRobotOfTheOtherKind) {
    reset_store();
    elenco_robot[4].set_nome_disinstallato("R1");
    elenco_robot[4].set_tipo_disinstallato("carte");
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
    for (const Caso& k : casi)
        EXPECT_EQ(adatta_nome_robot(k.nome, k.tipo), k.atteso) << k.nome;
    EXPECT_EQ(distingui_da_cartesiano_disinstallato("R1"), " R1 ");
    EXPECT_EQ(distingui_da_cilindrico_disinstallato("R2"), " R2 ");
}

TEST(RobotUninstall, EmptiesTheRecordAndKeepsTheNoteOnlyFromTheEditDialog) {
    reset_store();
    robot& r = elenco_robot[3];
    r.set_nome("ROB");
    r.set_tipo("cartesiano");
    r.set_attuatore_base_pos("C1");
    r.set_corsa_base(3);
    r.set_parte_braccio(17);
    disinstalla_robot_cartesiano(3, true);
    EXPECT_EQ(r.get_nome(), "");
    EXPECT_EQ(r.get_attuatore_base_pos(), "");
    EXPECT_EQ(r.get_corsa_base(), 0);
    EXPECT_EQ(r.get_parte_braccio(), 0);
    EXPECT_EQ(r.get_nome_disinstallato(), "ROB");
    EXPECT_EQ(r.get_tipo_disinstallato(), "carte");

    // Uninstalled from elsewhere (a delete, a clear): the earlier note stays.
    r.set_nome("ROB2");
    disinstalla_robot_cilindrico(3, false);
    EXPECT_EQ(r.get_nome(), "");
    EXPECT_EQ(r.get_nome_disinstallato(), "ROB");
    EXPECT_EQ(r.get_tipo_disinstallato(), "carte");
    r.set_nome("ROB3");
    disinstalla_robot_cilindrico(3, true);
    EXPECT_EQ(r.get_tipo_disinstallato(), "cili");

    for (int slot : {0, -1, max_robot})
        disinstalla_robot_cartesiano(slot, true); // no effect
}

TEST(ConveyorSensors, BindsEachLinearConveyorToItsSensorElement) {
    reset_store();
    struct Elemento {
        int slot;
        const char* nome;
        int vie;
        int posizioni;
    };
    const Elemento elementi[] = {
        {2, "PN1", 3, 2},   {3, "PN2", 5, 3}, {4, "EL1", 10, 0},
        {5, "PLC1", 10, 1}, {6, "ODD", 4, 1}, // neither a valve of two or three positions nor a contact
    };
    for (const Elemento& e : elementi) {
        valvola& v = valvole[static_cast<std::size_t>(e.slot)];
        v.set_nome(e.nome);
        v.set_numero_vie(e.vie);
        v.set_numero_posizioni(e.posizioni);
    }
    struct Caso {
        int slot;
        const char* sensore;
        int indice;
        const char* tipo;
    };
    const Caso casi[] = {
        {1, "PN1", 2, "PN"}, {2, "PN2", 3, "PN"}, {3, "EL1", 4, "EL"}, {4, "PLC1", 5, "PLC"},
        {5, "ODD", 0, ""},   {6, "NONE", 0, ""},  {49, "EL1", 0, ""}}; // a name binds the first conveyor only
    for (const Caso& k : casi) {
        traspo& t = trasportatori_lineari[static_cast<std::size_t>(k.slot)];
        t.set_nome("T" + std::to_string(k.slot));
        t.set_nome_sensore(k.sensore);
        t.set_indice_sensore(99); // stale values from an earlier run are cleared
        t.set_tipo_sensore_collegato("X");
        t.set_tipo_sensore("EL"); // the user's choice, which a run must not change
    }
    trasportatori_lineari[50].set_nome("past the bound");
    trasportatori_lineari[50].set_nome_sensore("PN1");
    collega_sensori_trasportatori_lineari();
    for (const Caso& k : casi) {
        const traspo& t = trasportatori_lineari[static_cast<std::size_t>(k.slot)];
        EXPECT_EQ(t.get_indice_sensore(), k.indice) << k.slot;
        EXPECT_EQ(t.get_tipo_sensore_collegato(), k.tipo) << k.slot;
        EXPECT_EQ(t.get_tipo_sensore(), "EL") << k.slot;
    }
    EXPECT_EQ(trasportatori_lineari[50].get_indice_sensore(), 0);
}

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

TEST(CellLinks, DeliveredPieceTakesTheFirstFreeSlotAndNamesItsBody) {
    reset_store();
    alimentatori[2].set_nome("F");
    alimentatori[2].set_colore_pezzo("Rosso");
    alimentatori[2].set_orientamento_pezzo("vertigo");
    for (int i = 1; i < 12; ++i)
        pezzi[static_cast<std::size_t>(i)].set_nome("x");
    cilindri_3d[1].set_asse("taken");
    pezzi[12].set_passo(5);

    EXPECT_EQ(consegna_pezzo(2), 12);
    const pezzo& p = pezzi[12];
    EXPECT_EQ(p.get_nome(), "12_albero");
    EXPECT_EQ(p.get_colore(), "Rosso");
    EXPECT_EQ(p.get_orientamento(), "vertigo");
    EXPECT_EQ(p.get_passo(), 0);
    EXPECT_EQ(p.get_indice_corpo(), 2);
    EXPECT_EQ(cilindri_3d[2].get_asse(), "12_albero");

    EXPECT_EQ(consegna_pezzo(1), 0); // not a feeder in use
    EXPECT_EQ(consegna_pezzo(max_alimentatori), 0);
    for (int i = 1; i < max_pezzi; ++i)
        pezzi[static_cast<std::size_t>(i)].set_nome("x");
    EXPECT_EQ(consegna_pezzo(2), 0); // every piece slot in use
}

TEST(Records, TablesIgnoreIndexesOutsideThem) {
    piastra p;
    p.set_contorno_3(punto(1, 2, 3), 31);
    p.set_contorno_3(punto(9, 9, 9), 32);
    p.set_posto("occupato", 9);
    p.set_posto("x", 10);
    EXPECT_EQ(p.get_contorno_3(31).get_y(), 2.0);
    EXPECT_EQ(p.get_contorno_3(32).get_x(), 0.0);
    EXPECT_EQ(p.get_posto(9), "occupato");
    EXPECT_EQ(p.get_posto(-1), "");

    cilindro3D c;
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
