// The cell's run steps: actuator links, the geometry snapshot around a run, and the cell pass
// moving the parts and plates of small robots built by hand.
#include <gtest/gtest.h>

#include <string>

#include "cell/point_rotations.h"
#include "cell_fixture.h"
#include "model/store.h"
#include "simulation/control/run_tick.h"
#include "simulation/engine/cell_coupling.h"
#include "simulation/engine/cell_links.h"
#include "simulation/engine/cell_snapshot.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

// Names and types the actuator slot and returns it, so a caller can chain further setters such as
// speed or first end-of-stroke.
cilindro& attuatore(int slot, const std::string& nome, const std::string& tipo) {
    cilindro& c = cilindri[static_cast<std::size_t>(slot)];
    c.set_nome(nome);
    c.set_tipo(tipo);
    return c;
}

// Holds the eight link fields that collega_attuatori fills on a cilindro, gathered so that one
// case can compare them all.
struct Collegamenti {
    int parte_3d, seconda_parte_3d, piastra_3d, parte_alimentatore, motore, icona_motore, bobina, icona;
};

Collegamenti collegamenti(int i) {
    const cilindro& c = cilindri[static_cast<std::size_t>(i)];
    return {c.get_parte_3d(),           c.get_seconda_parte_3d(), c.get_piastra_3d(),
            c.get_parte_alimentatore(), c.get_motore_collegato(), c.get_icona_motore(),
            c.get_bobina_collegata(),   c.get_icona_collegata()};
}

TEST(CellLinks, EachActuatorFindsItsPartsItsPlateAndWhatItFollows) {
    reset_store();
    attuatore(1, "C1", "doppio");
    attuatore(2, "C2", "semplice");
    // An icon whose first end-of-stroke names a motor follows that motor, and the motor records
    // the icon.
    attuatore(3, "I1", "icona").set_primo_finecorsa("M1");
    cilindri[3].set_velocita(7);
    attuatore(4, "M1", "motore").set_velocita(3);
    attuatore(5, "I2", "icona").set_primo_finecorsa("K1");
    cilindri[5].set_secondo_finecorsa("Q0.1"); // an address: it follows a relay coil
    attuatore(6, "K1", "triplo").set_nome_sensore_1("1");
    attuatore(7, "I3", "icona").set_primo_finecorsa("K2");
    cilindri[7].set_secondo_finecorsa("Q0.2");
    attuatore(8, "K2", "triplo").set_nome_sensore_1("2");   // coil 2 is never followed
    attuatore(9, "I4", "icona").set_primo_finecorsa("C1");  // a cylinder is no motor
    attuatore(10, "C3", "doppio").set_parte_3d(99);         // an old link goes
    cilindri[20].set_piastra_3d(5);                         // so does a freed slot's
    attuatore(11, "I5", "icona").set_primo_finecorsa("M1"); // a second icon on the motor
    cilindri[11].set_velocita(9);
    for (int j : {5, 6, 7})
        cilindri_3d[static_cast<std::size_t>(j)].set_faccia_base("C1"); // the third is not linked
    cilindri_3d[8].set_faccia_base("C2");
    // Part 8 faces C2 but is typed "alimentatore", so it is expected as C2's feeder part rather
    // than as its first part.
    cilindri_3d[8].set_tipo("alimentatore");
    cilindri_3d[9].set_faccia_base("C2");
    cilindri_3d[10].set_faccia_base("I1");
    piastre[3].set_descrizione_1("C1");
    piastre[4].set_descrizione_1("C1");
    piastre[6].set_descrizione_1("I1");

    collega_attuatori();
    struct Caso {
        int slot;
        Collegamenti atteso;
    };
    // Read case by case: C1 takes parts 5 and 6 and the first of plates 3 and 4; C2 gets feeder
    // part 8 and second part 9; I1 gets part 10, plate 6 and motor 4; the motor records icon 11,
    // the last one naming it; I2 follows coil K1 through sensor name "1" and K1 records I2; I3,
    // I4, the stale links on slot 10 and the freed slot 20 all end empty.
    const Caso casi[] = {
        {1, {5, 6, 3, 0, 0, 0, 0, 0}},  {2, {0, 9, 0, 8, 0, 0, 0, 0}},  {3, {10, 0, 6, 0, 4, 0, 0, 0}},
        {4, {0, 0, 0, 0, 0, 11, 0, 0}}, {5, {0, 0, 0, 0, 0, 0, 6, 0}},  {6, {0, 0, 0, 0, 0, 0, 0, 5}},
        {7, {0, 0, 0, 0, 0, 0, 0, 0}},  {8, {0, 0, 0, 0, 0, 0, 0, 0}},  {9, {0, 0, 0, 0, 0, 0, 0, 0}},
        {10, {0, 0, 0, 0, 0, 0, 0, 0}}, {11, {0, 0, 0, 0, 4, 0, 0, 0}}, {20, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Caso& k : casi) {
        const Collegamenti c = collegamenti(k.slot);
        const Collegamenti& a = k.atteso;
        EXPECT_EQ(c.parte_3d, a.parte_3d) << k.slot;
        EXPECT_EQ(c.seconda_parte_3d, a.seconda_parte_3d) << k.slot;
        EXPECT_EQ(c.piastra_3d, a.piastra_3d) << k.slot;
        EXPECT_EQ(c.parte_alimentatore, a.parte_alimentatore) << k.slot;
        EXPECT_EQ(c.motore, a.motore) << k.slot;
        EXPECT_EQ(c.icona_motore, a.icona_motore) << k.slot;
        EXPECT_EQ(c.bobina, a.bobina) << k.slot;
        EXPECT_EQ(c.icona, a.icona) << k.slot;
    }
    // The motor runs at its (last) icon's speed, and gets its own back after the run.
    EXPECT_EQ(cilindri[4].get_velocita(), 9);
    collega_attuatori(); // a second run's links keep the motor's own speed
    restituisci_velocita_motori();
    EXPECT_EQ(cilindri[4].get_velocita(), 3);
    EXPECT_EQ(cilindri[3].get_velocita(), 7);

    // A load clears every link and speed; what it reads is not overwritten by an old speed.
    collega_attuatori();
    azzera_collegamenti_attuatori();
    EXPECT_EQ(cilindri[4].get_velocita(), 0);
    EXPECT_EQ(cilindri[1].get_parte_3d(), 0);
    cilindri[4].set_velocita(5);
    restituisci_velocita_motori();
    EXPECT_EQ(cilindri[4].get_velocita(), 5);
}

TEST(CellSnapshot, TheRunStartGeometryComesBackWithExtentsAndRodState) {
    reset_store();
    cilindro3D& c = scatola(7, "colonna", punto(1, 2, 3), 4, 5, 6);
    c.set_occupazione("dentro");
    piastra& p = disco(9, "base", punto(10, 10, 0), 'z', 5, 2);
    p.set_contorno_3(punto(8, 8, 8), 12);
    cilindro3D& libero = cilindri_3d[200]; // a free slot is saved and restored too
    libero.set_vertici(punto(1, 1, 1), punto(), punto(), punto(), punto(), punto(), punto(), punto());
    // Corners, disc angles and a full copy of the plate are taken before saving, to compare
    // against after the restore.
    const angoli_scatola c0 = angoli(c);
    const angoli_disco p0 = angoli(p);
    const piastra prima = p;
    // Both snapshots must be taken before the changes below, since the restore brings back only
    // what these calls saved.
    salva_posizioni_cilindri_3d();
    salva_posizioni_piastre();

    // What a run does to them.
    c.set_vertici(punto(9, 9, 9), punto(), punto(), punto(), punto(), punto(), punto(), punto());
    c.set_posizione(1, 1, 1);
    c.set_occupazione("fuori");
    c.set_posizione_stelo(6);
    c.set_valore_2(4);
    libero.set_asse("3_albero");
    libero.set_vertici(punto(), punto(), punto(), punto(), punto(), punto(), punto(), punto());
    for (int k = 0; k < 8; ++k)
        p.set_contorno_4(punto(k, k, k), k);
    p.set_x(0);
    p.set_y(0);
    p.set_z(7);
    p.set_punto_4(punto(3, 3, 3));
    p.set_punto_5(punto(3, 3, 4));
    p.set_punto_riferimento(punto(5, 5, 5));
    p.set_quota_z(1.2);
    p.set_valore_3(5);
    p.set_contorno_3(punto(0, 0, 0), 12);

    ripristina_posizioni_cilindri_3d();
    ripristina_posizioni_piastre();
    expect_punti(angoli(c), c0, "part", 0);
    // The extents come back as the 4, 5 and 6 passed to scatola, not the 1, 1, 1 set during the
    // run.
    EXPECT_EQ(c.get_x(), 4.0);
    EXPECT_EQ(c.get_y(), 5.0);
    EXPECT_EQ(c.get_z(), 6.0);
    EXPECT_EQ(c.get_occupazione(), "dentro");
    // Rod position and valore_2 come back as 0, not the 6 and 4 set during the run.
    EXPECT_EQ(c.get_posizione_stelo(), 0.0);
    EXPECT_EQ(c.get_valore_2(), 0);
    expect_punto(libero.get_vertice_9(), punto(1, 1, 1), "free slot", 0);
    expect_punti(angoli(p), p0, "plate", 0);
    EXPECT_EQ(p.get_z(), prima.get_z());
    EXPECT_EQ(p.get_x(), prima.get_x());
    expect_punto(p.get_punto_4(), prima.get_punto_4(), "axis", 0);
    expect_punto(p.get_punto_5(), prima.get_punto_5(), "axis", 0);
    expect_punto(p.get_punto_riferimento(), prima.get_punto_riferimento(), "reference", 0);
    // quota_z and valore_3 come back as 0 and valore_2 as 1, whatever the run wrote to them.
    EXPECT_EQ(p.get_quota_z(), 0.0);
    EXPECT_EQ(p.get_valore_3(), 0);
    EXPECT_EQ(p.get_valore_2(), 1);
    expect_punto(p.get_contorno_3(12), punto(0, 0, 0), "points past the corners are not kept", 0);
}

// A robot driven by icons, which the pass leaves as they are set: a carriage and a second part on
// the icon "I1", a wrist plate on "I2", a jaw on "I3".
void costruisci_cella() {
    reset_store();
    attuatore(1, "I1", "icona").set_velocita(5);
    attuatore(2, "I2", "icona").set_velocita(10);
    attuatore(3, "I3", "icona").set_velocita(10);
    // With rods going 0 to 7 here, the carriage moves 10 along x per rod step, a seventh of the 70
    // passed to asse, and the slide moves 2 along y, a seventh of 14.
    asse(scatola(1, "carrello", punto(0, 50, 0), 20, 20, 10), "P1_P4", "positivo", "assente", 70)
        .set_faccia_base("I1");
    asse(scatola(2, "slitta", punto(0, 0, 0), 5, 5, 5), "P1_P2", "positivo", "assente", 14)
        .set_faccia_base("I1");
    piastra& w = disco(3, "polso_r", punto(10, 40, 10), 'z', 4, 1);
    w.set_descrizione_1("I2");
    w.set_sensore_2("elettrico");
    w.set_rotazione("orario");
    // A quarter turn in radians, which the wrist makes in full once icon I2 reaches 7 at speed 10.
    w.set_quota(90 * pi_greco / 180);
    // The jaw moves 1 along x per rod step, a seventh of its 7; typed "pinza_1", it carries the
    // piece that its first text slot names.
    cilindro3D& g = asse(scatola(4, "dito", punto(0, 0, 20), 2, 2, 2), "P1_P4", "positivo", "assente", 7);
    g.set_tipo("pinza_1");
    g.set_faccia_base("I3");
}

// Sets the rod's advance and pressure state, then runs one cell pass; parts move by the change
// since avanzamento_precedente, so repeating a value moves nothing.
void muovi_icona(int slot, int avanzamento, const char* stato) {
    cilindri[static_cast<std::size_t>(slot)].set_avanzamento_stelo(avanzamento);
    cilindri[static_cast<std::size_t>(slot)].set_stato_pressione(stato);
    aggiorna_cella();
}

TEST(CellCoupling, PartsAndPlatesFollowEachChangeOfTheirActuatorsRod) {
    costruisci_cella();
    collega_attuatori();
    const angoli_scatola carrello = angoli(cilindri_3d[1]), slitta = angoli(cilindri_3d[2]);
    const angoli_disco polso = angoli(piastre[3]);

    muovi_icona(1, 1, "carico_sin");
    expect_punti(angoli(cilindri_3d[1]), spostati(carrello, punto(10, 0, 0)), "carriage, one step");
    expect_punti(angoli(cilindri_3d[2]), spostati(slitta, punto(0, 2, 0)), "second part, one step");
    EXPECT_EQ(cilindri[1].get_avanzamento_precedente(), 1);
    muovi_icona(1, 1, "carico_sin"); // the rod stood still: so do the parts
    expect_punti(angoli(cilindri_3d[1]), spostati(carrello, punto(10, 0, 0)), "carriage, rod still");
    muovi_icona(1, 0, "carico_des");
    expect_punti(angoli(cilindri_3d[1]), carrello, "carriage, back");
    expect_punti(angoli(cilindri_3d[2]), slitta, "second part, back");

    muovi_icona(2, 7, "carico_sin"); // speed 10: the whole quarter turn
    expect_punti(angoli(piastre[3]), girati(polso, punto(10, 40, 10), punto(0, 0, 1), 90 * pi_greco / 180),
                 "wrist");
    EXPECT_EQ(cilindri[2].get_avanzamento_precedente(), 7);

    // An opening jaw leaves its piece behind.
    cilindri_3d[4].set_tabella_testi_1("5_albero", 0);
    scatola(5, "5_albero", punto(0, 0, 22), 1, 1, 1);
    const angoli_scatola pezzo = angoli(cilindri_3d[5]);
    muovi_icona(3, 7, "carico_sin");
    expect_punti(angoli(cilindri_3d[5]), spostati(pezzo, punto(7, 0, 0)), "piece held");
    // Retracting clears the slot and leaves the piece where the jaw last carried it, 7 along x.
    muovi_icona(3, 0, "carico_des");
    EXPECT_EQ(cilindri_3d[4].get_tabella_testi_1(0), "");
    expect_punti(angoli(cilindri_3d[5]), spostati(pezzo, punto(7, 0, 0)), "piece left behind");
    EXPECT_EQ(cilindri_3d[4].get_occupazione(), "dentro");
}

TEST(CellCoupling, AClosingGripperTakesThePieceAndAnOpeningOneLaysItUnderIt) {
    reset_store();
    attuatore(1, "I3", "icona").set_velocita(10);
    elenco_robot[1].set_nome("R1");
    // Jaws 4 and 6 are laid out as in the gripper tests, with the piece centred between them and a
    // station at (100, 220) under the centre.
    elenco_robot[1].set_parte_pinza_1(4);
    elenco_robot[1].set_parte_pinza_2(6);
    cilindro3D& g =
        asse(scatola(4, "dito", punto(100, 200, 40), 40, 4, 20), "P1_P2", "positivo", "assente", 7);
    g.set_tipo("pinza_1");
    g.set_faccia_base("I3");
    g.set_numero(1);
    scatola(6, "dito_2", punto(100, 184, 40), 40, 4, 20).set_numero(1);
    pezzi[1].set_nome("1_albero");
    pezzi[1].set_indice_corpo(20);
    scatola(20, "1_albero", punto(100, 194, 21), 40, 8, 8);
    // The station's sensor is valve slot 6, named U1 with ten ways, and it is expected to close
    // when the station takes the piece.
    scaricatore_a(1, 30, 100, 220).set_indice_sensore(6);
    valvole[6].set_nome("U1");
    valvole[6].set_numero_vie(10);
    collega_attuatori();

    // Closing takes the piece into jaw 4's text slot; opening then releases it onto whatever lies
    // under the gripper, here the station.
    muovi_icona(1, 7, "carico_sin");
    ASSERT_EQ(cilindri_3d[4].get_tabella_testi_1(0), "1_albero");
    muovi_icona(1, 0, "carico_des");
    EXPECT_EQ(cilindri_3d[4].get_tabella_testi_1(0), "");
    EXPECT_EQ(pezzi[1].get_nome(), "") << "the station under the gripper took the piece";
    EXPECT_EQ(valvole[6].get_posizione(), "SI");
}

TEST(CellCoupling, AFeederWithoutABeltFeedsItsTable) {
    reset_store();
    attuatore(1, "F", "icona");
    // The feeder has no belt but names rotary table 1, so a full stroke of F puts the new piece in
    // the table's first cell.
    alimentatore& a = alimentatore_a(1, 1, "y_piu", 100, 200);
    a.set_orientamento_pezzo("orizzo");
    a.set_indice_trasportatore_rotativo(1);
    cilindri_3d[1].set_faccia_base("F");
    rotativo_a(1, 7, "A", "orario", 300, 300);
    collega_attuatori();
    muovi_icona(1, 7, "carico_sin");
    EXPECT_EQ(celle_trasportatori_rotativi[1][1], 1);
    EXPECT_EQ(pezzi[1].get_nome(), "1_albero");
}

TEST(CellCoupling, ConveyorBodiesAndTablesAreLeftToTheirOwnSteps) {
    reset_store();
    attuatore(1, "T1", "icona");
    asse(scatola(1, "nastro", punto(0, 0, 0), 50, 10, 5), "P1_P4", "positivo", "assente", 70)
        .set_faccia_base("T1");
    // Typed "trasportatore", the body is left alone by the cell pass, as is the plate named
    // "trasportatore"; the rod's history still updates to 3.
    cilindri_3d[1].set_tipo("trasportatore");
    piastra& tavola = disco(2, "tavola", punto(0, 0, 0), 'z', 5, 1);
    tavola.set_descrizione_1("T1");
    tavola.set_nome("trasportatore");
    tavola.set_sensore_2("elettrico");
    tavola.set_quota(1);
    collega_attuatori();
    const angoli_scatola nastro = angoli(cilindri_3d[1]);
    const angoli_disco tavola0 = angoli(tavola);
    muovi_icona(1, 3, "carico_sin");
    expect_punti(angoli(cilindri_3d[1]), nastro, "body", 0);
    expect_punti(angoli(tavola), tavola0, "table", 0);
    EXPECT_EQ(cilindri[1].get_avanzamento_precedente(), 3);
}

TEST(CellRun, AStoppedRunLeavesTheCellAsItFoundItAndTheMotorsTheirSpeed) {
    costruisci_cella();
    // Motor M1 runs at 2 on its own and at 9 through icon I6; the run must switch it to 9 and give
    // the 2 back afterwards.
    attuatore(6, "M1", "motore").set_velocita(2);
    attuatore(7, "I6", "icona").set_primo_finecorsa("M1");
    cilindri[7].set_velocita(9);
    // A stretching column: its extents and rod state change in the run.
    cilindro3D& colonna =
        asse(scatola(6, "colonna", punto(30, 30, 0), 4, 4, 20), "P1_P5", "positivo", "presente", 14);
    colonna.set_faccia_base("I1");
    cilindri_3d[2].set_faccia_base(""); // the column is the icon's second part
    // A plate riding on the carriage: its reference point moves with it.
    cilindri_3d[1].set_tabella_testi_2("piatto", 0);
    disco(5, "piatto", punto(10, 40, 10), 'z', 3, 1);
    const angoli_scatola carrello = angoli(cilindri_3d[1]), colonna0 = angoli(colonna);
    const angoli_disco polso = angoli(piastre[3]), piatto = angoli(piastre[5]);
    const punto riferimento = piastre[5].get_punto_riferimento();

    // Before any run an idle tick puts nothing back.
    ripristina_dopo_esecuzione();
    expect_punti(angoli(cilindri_3d[1]), carrello, "before any run", 0);

    // Links the actuators for the run, which is when the motor takes its icon's speed and icon I1
    // gets its two parts.
    prepara_primo_tick();
    EXPECT_EQ(cilindri[6].get_velocita(), 9);
    EXPECT_EQ(cilindri[1].get_parte_3d(), 1);
    EXPECT_EQ(cilindri[1].get_seconda_parte_3d(), 6);
    // Seven rod steps carry the carriage 70 along x, and the plate named in its second text slot
    // goes the same 70 along with its reference point.
    for (int n = 1; n <= 7; ++n)
        muovi_icona(1, n, "carico_sin");
    muovi_icona(2, 7, "carico_sin");
    EXPECT_EQ(colonna.get_occupazione(), "fuori");
    EXPECT_NEAR(colonna.get_z(), 34, 1e-9);
    expect_punto(piastre[5].get_punto_riferimento(),
                 spostati(std::array<punto, 1>{riferimento}, punto(70, 0, 0))[0],
                 "carried plate's reference");

    // After a run, the idle restore brings back every saved part and plate, the column's extents
    // and rod state, and the motor's own speed.
    ripristina_dopo_esecuzione();
    expect_punti(angoli(cilindri_3d[1]), carrello, "carriage", 0);
    expect_punti(angoli(colonna), colonna0, "column", 0);
    EXPECT_EQ(colonna.get_z(), 20.0);
    EXPECT_EQ(colonna.get_occupazione(), "dentro");
    EXPECT_EQ(colonna.get_posizione_stelo(), 0.0);
    expect_punti(angoli(piastre[3]), polso, "wrist", 0);
    expect_punti(angoli(piastre[5]), piatto, "carried plate", 0);
    expect_punto(piastre[5].get_punto_riferimento(), riferimento, "carried plate's reference", 0);
    EXPECT_EQ(piastre[3].get_stato(), "dentro");
    EXPECT_EQ(cilindri[6].get_velocita(), 2);
}

// A feeder, a belt with a sensor and a station, driven by two icons through the cell pass: a piece
// is made at the pusher's end of stroke, carried a step per change of the belt's drive, lights the
// sensor while over it and is taken by the station; the idle tick leaves no piece behind, and a
// run that ended with the pusher out makes no piece at the start of the next.
TEST(CellRun, AFeederABeltWithASensorAndAStationWorkThroughTheCellPass) {
    reset_store();
    attuatore(1, "F", "icona");
    attuatore(2, "B", "icona");
    alimentatore_a(1, 1, "x_piu", 0, 56).set_colore_pezzo("rosso");
    alimentatori[1].set_orientamento_pezzo("orizzo");
    cilindri_3d[1].set_faccia_base("F");
    traspo& t = lineare_a(1, 2, true, "des_giu", 56, 56, 112);
    t.set_nome_sensore("S1");
    t.set_tipo_sensore("EL");
    t.set_posizione_sensore(1); // at x 84
    cilindri_3d[2].set_faccia_base("B");
    scaricatore_a(1, 3, 168, 56);
    valvola& sensore = valvole[5];
    sensore.set_nome("S1");
    sensore.set_numero_vie(10);
    sensore.set_comando_sinistro("SENSORE");
    sensore.set_posizione("NO");

    simulazione_in_corso = 1;
    ripristino_eseguito = 0; // as the running ticks leave it
    prepara_primo_tick();
    // The first tick links feeder 1 to belt 1, gives the belt the station as its destination
    // "sca", and finds sensor S1 in valve slot 5.
    ASSERT_EQ(alimentatori[1].get_indice_trasportatore_lineare(), 1);
    ASSERT_EQ(t.get_tipo_destinazione(), "sca");
    ASSERT_EQ(t.get_indice_sensore(), 5);

    muovi_icona(1, 7, "carico_sin");
    ASSERT_EQ(pezzi[1].get_nome(), "1_albero");
    const int corpo = pezzi[1].get_indice_corpo();
    std::string sensore_visto;
    int passi = 0;
    // Seven forward and then seven backward changes of the belt's rod, the first seven under
    // "carico_sin", each moving the piece 8 along x: after step passi its vertex 9 sits at 56 + 8
    // × passi, so steps 1 to 3 give 64, 72 and 80 and the 40-long piece covers the sensor at 84,
    // while step 4 gives 88 and it no longer does.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0}) {
        muovi_icona(2, n, n > 0 && passi < 7 ? "carico_sin" : "carico_des");
        ++passi;
        if (!pezzi[1].get_nome().empty()) {
            EXPECT_EQ(cilindri_3d[static_cast<std::size_t>(corpo)].get_vertice(9).get_x(), 56 + 8 * passi);
            sensore_visto += sensore.get_posizione() == "SI" ? '+' : '-';
        }
    }
    EXPECT_EQ(sensore_visto, "+++----------") << "over the sensor for three steps";
    EXPECT_EQ(pezzi[1].get_nome(), "") << "taken by the station at the fourteenth step";
    EXPECT_EQ(sensore.get_posizione(), "NO");

    // Retracting and pushing again makes a new piece in slot 1, freed by the station, and no piece
    // 2 appears.
    muovi_icona(1, 0, "carico_des");
    muovi_icona(1, 7, "carico_sin");
    EXPECT_EQ(pezzi[2].get_nome(), "") << "the second piece blocks the mouth";
    EXPECT_EQ(pezzi[1].get_nome(), "1_albero");

    // With the simulation stopped, the tick restores the cell and clears every piece and the
    // belt's cell.
    simulazione_in_corso = 0;
    esegui_passo_tick();
    for (const pezzo& p : pezzi)
        EXPECT_EQ(p.get_nome(), "");
    EXPECT_EQ(celle_trasportatori_lineari[1][1], 0);

    // A new run starts with the pusher still out from the last one, and retracting it must not
    // make a piece.
    simulazione_in_corso = 1;
    ripristino_eseguito = 0;
    prepara_primo_tick();
    muovi_icona(1, 0, "carico_des");
    EXPECT_EQ(pezzi[1].get_nome(), "") << "no piece from the last run's pusher";
    simulazione_in_corso = 0;
    esegui_passo_tick();
}

} // namespace
