// The robot part builders and updaters on the records: whole robots laid out at the origin with
// the numbers worked by hand, the free-slot rules, and the updaters' translation, truncation and
// rebuilding.
#include <cmath>
#include <gtest/gtest.h>

#include "cell/robot_builders.h"
#include "cell/robot_geometry.h"
#include "cell/robot_updaters.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

// Expected bounds of one box part, lowest and highest value on each axis, in the field order the
// tests' brace lists use.
struct Box {
    double x0, x1, y0, y1, z0, z1;
};

// Checks the bounds that scatola_di derives from the part in the given slot, then reads two
// corners directly, so a box whose bounds match but whose corners are ordered differently still
// fails.
void expect_box(int slot, const Box& b, const char* what) {
    // The label shows which part failed, since one test calls this helper once per part.
    SCOPED_TRACE(what);
    const scatola s = scatola_di(cilindri_3d[static_cast<size_t>(slot)]);
    EXPECT_DOUBLE_EQ(s.x0, b.x0);
    EXPECT_DOUBLE_EQ(s.x1, b.x1);
    EXPECT_DOUBLE_EQ(s.y0, b.y0);
    EXPECT_DOUBLE_EQ(s.y1, b.y1);
    EXPECT_DOUBLE_EQ(s.z0, b.z0);
    EXPECT_DOUBLE_EQ(s.z1, b.z1);
    // Corner 1 is (x0, y1, top) and corner 7 (x1, y0, bottom): the layout the tags count on.
    const cilindro3D& c = cilindri_3d[static_cast<size_t>(slot)];
    // get_vertice takes indices 9 to 16 for corners 1 to 8, so 9 is corner 1 and 15 is corner 7.
    EXPECT_DOUBLE_EQ(c.get_vertice(9).get_y(), b.y1);
    EXPECT_DOUBLE_EQ(c.get_vertice(15).get_x(), b.x1);
    EXPECT_DOUBLE_EQ(c.get_vertice(15).get_z(), b.z0);
}

class RobotParts : public ::testing::Test {
  protected:
    // passo_griglia is a global grid step. Step 10 makes one module 70 (seven steps), and the
    // hand-worked numbers below use that.
    void SetUp() override {
        reset_store();
        passo_griglia = 10;
    }
    // Step 8 is put back because the global outlives this fixture and later tests build at that
    // step.
    void TearDown() override { passo_griglia = 8; }
};

// At step 10 the base is 3 modules long (210) and 70 deep, and stands 5 steps high. The carriage
// is 1 step, the column 10 steps and the arm 7 steps high. The arm reaches from y -70 to 140,
// which is 210, three modules.
TEST_F(RobotParts, CartesianRobotAlongXBuildsFromTheFloorUp) {
    elenco_robot[1].set_nome("R");
    scelte_robot_cartesiano s;
    s.moduli_base = 3;
    s.moduli_braccio = 3;
    s.moduli_corsa_braccio = 2;
    s.attuatori = {"B+", "M+", "A+", "W+", "G+"};
    ASSERT_TRUE(costruisci_robot_cartesiano(1, s));
    const robot& r = elenco_robot[1];
    // On an empty store the eight boxes take slots 1 to 8 in chain order, so the wedge is slot 6.
    // The wrist plate lives in its own array and takes plate slot 1.
    EXPECT_EQ(r.get_parte_base_f(), 1);
    EXPECT_EQ(r.get_parte_pinza_2(), 8);
    EXPECT_EQ(r.get_parte_polso_r(), 1); // a plate
    expect_box(r.get_parte_base_f(), {0, 210, -70, 0, 0, 50}, "base");
    expect_box(r.get_parte_base_p(), {0, 70, -70, 0, 50, 60}, "carriage");
    expect_box(r.get_parte_montante(), {0, 70, -70, 0, 60, 160}, "column");
    expect_box(r.get_parte_braccio(), {0, 70, -70, 140, 160, 230}, "arm");
    expect_box(r.get_parte_polso_p(), {0, 70, 70, 140, 150, 160}, "wrist");
    expect_box(r.get_parte_zeppa(), {0, 70, 85, 125, 90, 110}, "wedge");
    expect_box(r.get_parte_pinza_1(), {0, 10, 85, 125, 50, 90}, "jaw 1");
    expect_box(r.get_parte_pinza_2(), {60, 70, 85, 125, 50, 90}, "jaw 2");

    const cilindro3D& base = cilindri_3d[1];
    EXPECT_EQ(base.get_asse(), "R_base_f");
    EXPECT_EQ(base.get_tipo(), "cartesiano");
    // valore_1 holds the robot slot passed to the builder. The cylindrical test builds in slot 2
    // and reads 2.
    EXPECT_EQ(base.get_valore_1(), 1);
    // The base's travel is its full length, 3 * 70.
    EXPECT_DOUBLE_EQ(base.get_misura_1(), 210);
    EXPECT_EQ(base.get_comando(), "P1_P4");
    const cilindro3D& carrello = cilindri_3d[2];
    // Child links are names built from the robot name "R" plus a suffix, not slot numbers.
    EXPECT_EQ(carrello.get_tabella_testi_1(0), "R_montante");
    EXPECT_EQ(carrello.get_faccia_base(), "B+");
    // The carriage travels the base length less its own width: 210 - 70 = 140.
    EXPECT_DOUBLE_EQ(carrello.get_misura_1(), 140);
    EXPECT_EQ(carrello.get_stato_stelo(), "positivo");
    const cilindro3D& braccio = cilindri_3d[4];
    EXPECT_EQ(braccio.get_comando(), "P1_P2");
    // The arm's travel is its 2 stroke modules, 2 * 70.
    EXPECT_DOUBLE_EQ(braccio.get_misura_1(), 140);
    EXPECT_EQ(braccio.get_faccia(), "P2");
    EXPECT_EQ(braccio.get_pezzo(), "P6");
    // Slot 5 is the wrist. Table entry 8 names the wrist plate and the four corners it hangs from.
    EXPECT_EQ(cilindri_3d[5].get_tabella_testi_2(8), "R_polso_r");
    EXPECT_EQ(cilindri_3d[5].get_tabella_testi_3(8), "P5-P6-P7-P8");

    const piastra& polso = piastre[1];
    EXPECT_EQ(polso.get_numero_moduli(), "R_polso_r");
    EXPECT_EQ(polso.get_lato(), "R_polso_p");
    EXPECT_EQ(polso.get_senso(), "R_zepp");
    EXPECT_EQ(polso.get_posto(1), "R_zepp");
    EXPECT_EQ(polso.get_descrizione_1(), "W+");
    // The plate centre is the middle of the wrist's lower face: x (0+70)/2 = 35, y (70+140)/2 =
    // 105, z 150.
    EXPECT_DOUBLE_EQ(polso.get_x(), 35);
    EXPECT_DOUBLE_EQ(polso.get_y(), 105);
    EXPECT_DOUBLE_EQ(polso.get_z(), 150);
    // The first outline point lies at (C.x + 2p tan 22.5, C.y + 2p), upper at C.z, lower 4p below.
    EXPECT_NEAR(polso.get_contorno_3(0).get_x(), 35 + 20 * std::tan(M_PI / 8), 1e-9);
    // 105 + 2p = 125. The lower outline at 150 - 40 = 110 is the wedge's top.
    EXPECT_NEAR(polso.get_contorno_3(0).get_y(), 125, 1e-9);
    EXPECT_DOUBLE_EQ(polso.get_contorno_4(0).get_z(), 110);
    EXPECT_NEAR(polso.get_dimensione_1(), 20, 1e-12);

    const cilindro3D& pinza_1 = cilindri_3d[7];
    const cilindro3D& pinza_2 = cilindri_3d[8];
    EXPECT_EQ(pinza_1.get_tipo(), "pinza_1");
    // The two jaws share their actuator and are told apart by numero (1 or 0) and by the sense of
    // their stroke.
    EXPECT_EQ(pinza_1.get_numero(), 1);
    EXPECT_EQ(pinza_2.get_numero(), 0);
    EXPECT_EQ(pinza_1.get_faccia_base(), "G+");
    EXPECT_EQ(pinza_2.get_faccia_base(), "G+");
    EXPECT_EQ(pinza_1.get_stato_stelo(), "positivo");
    EXPECT_EQ(pinza_2.get_stato_stelo(), "negativo");
    EXPECT_EQ(pinza_1.get_comando(), "P1_P4");
    EXPECT_DOUBLE_EQ(pinza_1.get_misura_1(), 20);
    EXPECT_DOUBLE_EQ(pinza_1.get_coordinata_4(), 99999.0);
}

// At step 8 one module is 56 and the half width is 3.5 steps = 28. The base plate is 5 steps (40)
// high, the pillar 11 steps (40 to 128), and the arm three modules long from -28 to 140.
TEST_F(RobotParts, CylindricalRobotAtTheDefaultStep) {
    passo_griglia = 8;
    elenco_robot[2].set_nome("C");
    scelte_robot_cilindrico s;
    s.lato_braccio = "des";
    s.moduli_braccio = 3;
    s.moduli_corsa_braccio = 2;
    s.corsa_90 = false;
    s.attuatori = {"B+", "M+", "A+", "W+", "G+"};
    ASSERT_TRUE(costruisci_robot_cilindrico(2, s));
    const robot& r = elenco_robot[2];
    const piastra& base = piastre[static_cast<size_t>(r.get_parte_base())];
    EXPECT_EQ(base.get_numero_moduli(), "base_C");
    EXPECT_EQ(base.get_nome(), "cilindrico");
    EXPECT_EQ(base.get_valore_1(), 2);
    EXPECT_DOUBLE_EQ(base.get_dimensione_2(), 40);
    EXPECT_NEAR(base.get_dimensione_1(), 28, 1e-12);
    EXPECT_NEAR(base.get_contorno_3(0).get_x(), 28 * std::tan(M_PI / 8), 1e-9); // 11.598
    // The builder stores this literal rather than M_PI. Its gap from M_PI is wider than the
    // four-ulp tolerance of EXPECT_DOUBLE_EQ, so M_PI would not match.
    EXPECT_DOUBLE_EQ(base.get_quota(), 3.14159265358979);
    EXPECT_EQ(base.get_descrizione_1(), "B+");
    EXPECT_EQ(base.get_posto(1), "pilastro_C");
    expect_box(r.get_parte_montante(), {-28, 28, -28, 28, 40, 128}, "pillar");
    expect_box(r.get_parte_braccio(), {-28, 140, -28, 28, 128, 184}, "arm");
    expect_box(r.get_parte_polso_p(), {84, 140, -28, 28, 120, 128}, "wrist");
    expect_box(r.get_parte_zeppa(), {84, 140, -16, 16, 72, 88}, "wedge");
    const cilindro3D& pilastro = cilindri_3d[static_cast<size_t>(r.get_parte_montante())];
    EXPECT_EQ(pilastro.get_coppia_facce(), "base_C");
    EXPECT_DOUBLE_EQ(pilastro.get_misura_1(), 50);
    // coordinata_1 holds the pillar's half width, 28.
    EXPECT_DOUBLE_EQ(pilastro.get_coordinata_1(), 28);
    const cilindro3D& braccio = cilindri_3d[static_cast<size_t>(r.get_parte_braccio())];
    // The arm's first numeric entry is the wrist's slot, a slot link and not a name.
    EXPECT_EQ(braccio.get_tabella_numeri(0), r.get_parte_polso_p());
    EXPECT_EQ(braccio.get_stato_stelo(), "positivo");
    const piastra& polso = piastre[static_cast<size_t>(r.get_parte_polso_r())];
    EXPECT_DOUBLE_EQ(polso.get_z(), 120);
    EXPECT_EQ(polso.get_posto(1), ""); // the cylindrical wrist lists no place
    // Position A, side des: jaw 1 hangs from the wedge's P13, jaw 2 from its P16.
    expect_box(r.get_parte_pinza_1(), {84, 92, -16, 16, 40, 72}, "jaw 1");
    // Each jaw is one step wide and 4 steps high, from z 40 to 72, under the wedge's bottom at 72.
    expect_box(r.get_parte_pinza_2(), {132, 140, -16, 16, 40, 72}, "jaw 2");
    EXPECT_EQ(cilindri_3d[static_cast<size_t>(r.get_parte_pinza_1())].get_pezzo(), "P1");
}

// A slot that held a former part is taken afresh: nothing of that part rides along.
TEST_F(RobotParts, ASlotTakenForAPartStartsFromTheDefaults) {
    // Stale fields planted in slot 1 of each array must be cleared by the builder when it takes
    // the slot.
    cilindro3D vecchio;
    vecchio.set_tabella_testi_1("ALTRO", 3);
    vecchio.set_tabella_numeri(7, 2);
    vecchio.set_numero(9);
    vecchio.set_faccia_base("X9");
    cilindri_3d[1] = vecchio; // its name is empty: the slot is free
    piastra vecchia;
    vecchia.set_posto("ALTRO", 5);
    vecchia.set_descrizione_1("Y9");
    piastre[1] = vecchia;
    elenco_robot[1].set_nome("R");
    scelte_robot_cartesiano s;
    s.base_mobile = false;
    s.polso_mobile = false;
    // Empty actuator names go with the fixed base and wrist chosen above.
    s.attuatori = {"", "M+", "A+", "", "G+"};
    ASSERT_TRUE(costruisci_robot_cartesiano(1, s));
    EXPECT_EQ(cilindri_3d[1].get_tabella_testi_1(3), "");
    EXPECT_EQ(cilindri_3d[1].get_tabella_numeri(2), 0);
    EXPECT_EQ(cilindri_3d[1].get_numero(), 0);
    EXPECT_EQ(cilindri_3d[1].get_faccia_base(), "");
    EXPECT_EQ(piastre[1].get_posto(5), "");
    EXPECT_EQ(piastre[1].get_descrizione_1(), "");
}

// Slot 0 is skipped in each array, so the loops mark every usable slot as taken.
TEST_F(RobotParts, FreeSlotsFollowEachKindsRule) {
    for (int k = 1; k < max_cilindri_3d; ++k)
        cilindri_3d[static_cast<size_t>(k)].set_asse("usato");
    for (int k = 1; k < max_piastre; ++k)
        piastre[static_cast<size_t>(k)].set_numero_moduli("usata");
    EXPECT_FALSE(posto_per_robot_cartesiano());
    EXPECT_FALSE(posto_per_robot_cilindrico());
    // This frees the eight boxes 10 to 17, enough for the cartesian chain. A single plate is
    // enough for it too.
    for (int k = 10; k < 18; ++k)
        cilindri_3d[static_cast<size_t>(k)].set_asse("");
    piastre[20].set_numero_moduli("");
    EXPECT_TRUE(posto_per_robot_cartesiano());
    // A cylindrical robot needs two plates, base and wrist, so one free plate is short.
    EXPECT_FALSE(posto_per_robot_cilindrico()); // two plates
    piastre[21].set_numero_moduli("");
    EXPECT_TRUE(posto_per_robot_cilindrico());
    // A nameless box that keeps a kind is not free for a cylindrical robot.
    for (int k = 10; k < 13; ++k)
        cilindri_3d[static_cast<size_t>(k)].set_tipo("pinza_1");
    EXPECT_TRUE(posto_per_robot_cartesiano());
    EXPECT_FALSE(posto_per_robot_cilindrico());
    // A chain that runs out anyway stops without writing past the arrays.
    elenco_robot[1].set_nome("R");
    // With slot 17 taken back only seven boxes are free, one short of the eight in a cartesian
    // chain, so the builder fails.
    cilindri_3d[17].set_asse("usato");
    EXPECT_FALSE(costruisci_robot_cartesiano(1, scelte_robot_cartesiano{}));
}

TEST_F(RobotParts, TranslationTruncatesEveryCoordinateTowardZero) {
    // set_vertici fills vertices 9 to 16 in argument order.
    cilindro3D& c = cilindri_3d[5];
    c.set_vertici(punto(10.6, -3.5, 7.9), punto(), punto(), punto(), punto(), punto(), punto(),
                  punto(-0.4, 2.2, -1.7));
    // A zero offset isolates the truncation: 10.6 becomes 10, -3.5 becomes -3, -0.4 becomes 0 and
    // -1.7 becomes -1.
    traslazione_robot_x = 0;
    traslazione_robot_y = 0;
    trasla_vertici_parte(5);
    EXPECT_DOUBLE_EQ(c.get_vertice(9).get_x(), 10);
    EXPECT_DOUBLE_EQ(c.get_vertice(9).get_y(), -3);
    EXPECT_DOUBLE_EQ(c.get_vertice(9).get_z(), 7);
    EXPECT_DOUBLE_EQ(c.get_vertice(16).get_x(), 0);
    EXPECT_DOUBLE_EQ(c.get_vertice(16).get_z(), -1);
    traslazione_robot_x = 15;
    traslazione_robot_y = -30;
    trasla_vertici_parte(5);
    // The offset is added to the already truncated values: 10 + 15 = 25 and -3 - 30 = -33.
    EXPECT_DOUBLE_EQ(c.get_vertice(9).get_x(), 25);
    EXPECT_DOUBLE_EQ(c.get_vertice(9).get_y(), -33);
    EXPECT_DOUBLE_EQ(c.get_vertice(9).get_z(), 7); // z never moves
    // A part index from a damaged document changes nothing.
    trasla_vertici_parte(0);
    trasla_vertici_parte(max_cilindri_3d);
}

// Base along X with 3 modules, along Y with 3 and with 1: the y offset stays -30 in each case.
TEST_F(RobotParts, CartesianBaseDisplacementCountsTheDepthOfItsAxis) {
    struct Caso {
        const char* asse;
        int moduli;
        int attesa_y; // displacement in y for a relative move of (15, -30)
    };
    const Caso casi[] = {{"X", 3, -30}, {"Y", 3, -30}, {"Y", 1, -30}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.asse);
        reset_store();
        elenco_robot[1].set_nome("R");
        elenco_robot[1].set_allineamento_base(k.asse);
        elenco_robot[1].set_allineamento_braccio("braccio_die_des");
        // At step 10 each module is 70.
        elenco_robot[1].set_corsa_base(k.moduli * 70);
        scelte_robot_cartesiano s;
        s.base_X = std::string(k.asse) == "X";
        s.moduli_base = k.moduli;
        ASSERT_TRUE(costruisci_robot_cartesiano(1, s));
        // Slot 4 is the arm.
        const scatola prima = scatola_di(cilindri_3d[4]);
        aggiorna_robot_cartesiano(1, 15, -30, 1);
        EXPECT_EQ(traslazione_robot_x, 15);
        EXPECT_EQ(traslazione_robot_y, k.attesa_y);
        const scatola dopo = scatola_di(cilindri_3d[4]);
        EXPECT_DOUBLE_EQ(dopo.x0 - prima.x0, 15);
        EXPECT_DOUBLE_EQ(dopo.y0 - prima.y0, -30);
        EXPECT_DOUBLE_EQ(cilindri_3d[1].get_punto_riferimento().get_x(), 15);
        EXPECT_DOUBLE_EQ(cilindri_3d[1].get_punto_riferimento().get_y(), -30);
        // The column's stored height becomes 11 steps; its vertices stay 10 steps apart.
        EXPECT_DOUBLE_EQ(cilindri_3d[3].get_z(), 110);
        // The arm's bottom stays at 160, as built.
        EXPECT_DOUBLE_EQ(dopo.z0, 160);
    }
}

TEST_F(RobotParts, CylindricalBaseIsRebuiltAtTheCurrentStepAndTheWristPlateFollows) {
    // Step 3 gives a half width of 3.5 * 3 = 10.5 and a module of 21.
    passo_griglia = 3;
    elenco_robot[1].set_nome("C");
    ASSERT_TRUE(costruisci_robot_cilindrico(1, scelte_robot_cilindrico{}));
    const robot& r = elenco_robot[1];
    // The pillar's half width 10.5 is kept by the builder and truncated by the first update.
    EXPECT_DOUBLE_EQ(scatola_di(cilindri_3d[static_cast<size_t>(r.get_parte_montante())]).x1, 10.5);
    aggiorna_robot_cilindrico(1, -300, -300);
    EXPECT_EQ(traslazione_robot_x, -300);
    EXPECT_EQ(traslazione_robot_y, -300);
    // The half width is truncated before the offset is added: 10.5 becomes 10, and -300 + 10 =
    // -290. Truncating after the offset would give -289.
    EXPECT_DOUBLE_EQ(scatola_di(cilindri_3d[static_cast<size_t>(r.get_parte_montante())]).x1, -290);
    passo_griglia = 8;
    aggiorna_robot_cilindrico(1, 100, 50);
    const piastra& base = piastre[static_cast<size_t>(r.get_parte_base())];
    // The base plate is rebuilt at the new step: 3.5 * 8 = 28 and 5 * 8 = 40.
    EXPECT_DOUBLE_EQ(base.get_dimensione_1(), 28);
    EXPECT_DOUBLE_EQ(base.get_dimensione_2(), 40);
    EXPECT_DOUBLE_EQ(base.get_punto_riferimento().get_x(), 0); // stays the origin
    EXPECT_DOUBLE_EQ(base.get_punto_5().get_z(), 1);
    // The wrist plate hangs centred under the wrist's lower face, which kept its size.
    const scatola polso = scatola_di(cilindri_3d[static_cast<size_t>(r.get_parte_polso_p())]);
    const piastra& p = piastre[static_cast<size_t>(r.get_parte_polso_r())];
    EXPECT_DOUBLE_EQ(p.get_x(), (polso.x0 + polso.x1) / 2);
    EXPECT_DOUBLE_EQ(p.get_y(), (polso.y0 + polso.y1) / 2);
    EXPECT_DOUBLE_EQ(p.get_z(), polso.z0 - p.get_dimensione_2());
    EXPECT_EQ(p.get_descrizione_2(), "C2");
    EXPECT_DOUBLE_EQ(p.get_contorno_3(3).get_z(), polso.z0);
    // 21 is seven steps of 3, so the wrist was not resized to step 8 when the base was.
    EXPECT_DOUBLE_EQ(polso.x1 - polso.x0, 21); // built at step 3
}

} // namespace
