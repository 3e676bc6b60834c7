// Rebuilding a cartesian robot in place and freeing it: the edit chain as a function of the
// settings over the records, compared part by part with what the creation chain builds, and the
// uninstall that hands the robot's record and nine part slots back.
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

#include "cell/robot_builders.h"
#include "cell/robot_geometry.h"
#include "cell/robot_uninstall.h"
#include "cell/robot_updaters.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

void scrivi_punto(std::ostream& o, const punto& p) {
    o << '(' << p.get_x() << ',' << p.get_y() << ',' << p.get_z() << ')';
}

// Everything a builder writes into a box part, or that a builder of the other form could have
// left behind, as one line per part: a failure shows the fields that differ.
std::string descrivi(const cilindro3D& c) {
    std::ostringstream o;
    o.precision(17);
    o << c.get_asse() << " tipo=" << c.get_tipo() << " v1=" << c.get_valore_1() << " n=" << c.get_numero()
      << " att=" << c.get_faccia_base() << " az=" << c.get_azionamento() << " cmd=" << c.get_comando()
      << " senso=" << c.get_stato_stelo() << " corsa=" << c.get_misura_1() << " pinza=" << c.get_pinza()
      << " AB=" << c.get_coppia_facce_2() << " est=" << c.get_x() << ',' << c.get_y() << ',' << c.get_z()
      << " tag=" << c.get_piano_1() << c.get_piano_2() << c.get_pezzo() << '/' << c.get_piano_3()
      << c.get_piano_4() << c.get_faccia() << " coord=" << c.get_coordinata_1() << ',' << c.get_coordinata_2()
      << ',' << c.get_coordinata_3() << ',' << c.get_coordinata_4() << " figli=" << c.get_tabella_testi_1(0)
      << ',' << c.get_tabella_testi_1(1) << " piastra8=" << c.get_tabella_testi_2(8) << ','
      << c.get_tabella_testi_3(8) << ',' << c.get_tabella_testi_5(8) << " rif=";
    scrivi_punto(o, c.get_punto_riferimento());
    for (int k = 9; k <= 16; ++k)
        scrivi_punto(o, c.get_vertice(k));
    return o.str();
}

std::string descrivi(const piastra& p) {
    std::ostringstream o;
    o.precision(17);
    o << p.get_numero_moduli() << " lato=" << p.get_lato() << " senso=" << p.get_senso()
      << " posto1=" << p.get_posto(1) << " asse=" << p.get_asse() << " C=" << p.get_descrizione_2()
      << " att=" << p.get_descrizione_1() << " rot=" << p.get_rotazione() << " stato=" << p.get_stato()
      << " quota=" << p.get_quota() << ',' << p.get_quota_z() << " dim=" << p.get_dimensione_1() << ','
      << p.get_dimensione_2() << ',' << p.get_dimensione_3() << ',' << p.get_dimensione_4()
      << " coll=" << p.get_collegamento() << " sens=" << p.get_sensore_1() << p.get_sensore_2()
      << " centro=" << p.get_x() << ',' << p.get_y() << ',' << p.get_z() << " asse_rot=";
    scrivi_punto(o, p.get_punto_4());
    scrivi_punto(o, p.get_punto_5());
    for (int k = 0; k < 8; ++k) {
        scrivi_punto(o, p.get_contorno_3(k));
        scrivi_punto(o, p.get_contorno_4(k));
    }
    return o.str();
}

// The nine parts of robot slot r, chain order.
std::vector<std::string> parti(int r) {
    const robot& k = elenco_robot[static_cast<size_t>(r)];
    std::vector<std::string> v;
    for (int s : {k.get_parte_base_f(), k.get_parte_base_p(), k.get_parte_montante(), k.get_parte_braccio(),
                  k.get_parte_polso_p()})
        v.push_back(descrivi(cilindri_3d[static_cast<size_t>(s)]));
    v.push_back(descrivi(piastre[static_cast<size_t>(k.get_parte_polso_r())]));
    for (int s : {k.get_parte_zeppa(), k.get_parte_pinza_1(), k.get_parte_pinza_2()})
        v.push_back(descrivi(cilindri_3d[static_cast<size_t>(s)]));
    return v;
}

// A robot in slot 1 as the new robot dialog records and builds it, at the origin.
void crea(const scelte_robot_cartesiano& s) {
    robot& r = elenco_robot[1];
    r.set_nome("R");
    r.set_tipo("cartesiano");
    const int m = 7 * passo_griglia;
    r.set_corsa_base(m * s.moduli_base.value_or(1));
    r.set_lunghezza_braccio(m * s.moduli_braccio.value_or(0));
    r.set_corsa_braccio(m * s.moduli_corsa_braccio.value_or(0));
    ASSERT_TRUE(costruisci_robot_cartesiano(1, s));
}

// The settings of configuration i of 64: every base axis, column side, arm side and gripper
// position, with fixed and moving axes, lengths and strokes mixed in.
scelte_robot_cartesiano configurazione(int i) {
    scelte_robot_cartesiano s;
    s.base_X = (i & 1) != 0;
    s.monte_sin_dav = (i & 2) != 0;
    s.braccio_ava_sin = (i & 4) != 0;
    s.pinze_A = (i & 8) != 0;
    s.base_mobile = (i & 16) != 0;
    s.braccio_mobile = (i & 32) != 0;
    s.polso_mobile = i % 3 != 0;
    s.polso_ora = i % 5 != 0;
    s.moduli_base = s.base_mobile ? 2 + i % 5 : 1;
    s.moduli_braccio = 2 + (i / 3) % 5;
    s.moduli_corsa_braccio = s.braccio_mobile ? 1 + i % 6 : 0;
    s.attuatori = {"B" + std::to_string(i), "M" + std::to_string(i), "A" + std::to_string(i),
                   "W" + std::to_string(i), "G" + std::to_string(i)};
    return s;
}

class RobotRebuild : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        passo_griglia = 8;
    }
};

// An edit to the settings a robot was created with gives the parts created and set down, from
// any robot and in every configuration, field for field.
TEST_F(RobotRebuild, EditingToASettingGivesThePartsCreatedWithIt) {
    const double m = 56;
    for (int i = 0; i < 64; ++i) {
        SCOPED_TRACE(i);
        const scelte_robot_cartesiano s = configurazione(i);
        reset_store();
        crea(s);
        aggiorna_robot_cartesiano(1, 0, 0, 0); // set down where it was built
        std::vector<std::string> attese = parti(1);

        reset_store();
        crea(configurazione(63 - i)); // another robot in the same slots
        robot& r = elenco_robot[1];
        r.set_corsa_base(static_cast<int>(m) * *s.moduli_base); // as the apply records the edit
        r.set_lunghezza_braccio(static_cast<int>(m) * *s.moduli_braccio);
        ricostruisci_robot_cartesiano(1, s);
        const std::vector<std::string> viste = parti(1);
        for (size_t k = 0; k < attese.size(); ++k)
            EXPECT_EQ(viste[k], attese[k]) << "part " << k;
    }
}

// Every corner of the robot's boxes and of its plate's outlines, chain order.
std::vector<punto> angoli_robot(int r) {
    const robot& k = elenco_robot[static_cast<size_t>(r)];
    std::vector<punto> v;
    for (int s : {k.get_parte_base_f(), k.get_parte_base_p(), k.get_parte_montante(), k.get_parte_braccio(),
                  k.get_parte_polso_p(), k.get_parte_zeppa(), k.get_parte_pinza_1(), k.get_parte_pinza_2()})
        for (int j = 9; j <= 16; ++j)
            v.push_back(cilindri_3d[static_cast<size_t>(s)].get_vertice(j));
    const piastra& p = piastre[static_cast<size_t>(k.get_parte_polso_r())];
    for (int j = 0; j < 8; ++j) {
        v.push_back(p.get_contorno_3(j));
        v.push_back(p.get_contorno_4(j));
    }
    return v;
}

void expect_spostati(const std::vector<punto>& visti, const std::vector<punto>& prima, double dx, double dy) {
    ASSERT_EQ(visti.size(), prima.size());
    for (size_t k = 0; k < visti.size(); ++k) {
        EXPECT_NEAR(visti[k].get_x(), prima[k].get_x() + dx, 1e-9) << "point " << k;
        EXPECT_NEAR(visti[k].get_y(), prima[k].get_y() + dy, 1e-9) << "point " << k;
        EXPECT_NEAR(visti[k].get_z(), prima[k].get_z(), 1e-9) << "point " << k;
    }
}

// The chain starts from where the robot was placed: the base's anchor corner, in whole pixels.
TEST_F(RobotRebuild, TheRobotIsRebuiltWhereItStands) {
    struct Caso {
        bool base_X;
        scatola attesa;
    };
    const Caso casi[] = {{true, {400, 568, 244, 300, 0, 40}}, {false, {400, 456, 132, 300, 0, 40}}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.base_X);
        reset_store();
        scelte_robot_cartesiano s;
        s.base_X = k.base_X;
        s.moduli_base = 3;
        crea(s);
        aggiorna_robot_cartesiano(1, 0, 0, 0);
        const std::vector<punto> all_origine = angoli_robot(1);
        cilindro3D& base = cilindri_3d[static_cast<size_t>(elenco_robot[1].get_parte_base_f())];
        base.set_punto_riferimento(punto(400.7, 300.2, 9));
        ricostruisci_robot_cartesiano(1, s);
        const scatola b = scatola_di(base);
        EXPECT_DOUBLE_EQ(b.x0, k.attesa.x0);
        EXPECT_DOUBLE_EQ(b.x1, k.attesa.x1);
        EXPECT_DOUBLE_EQ(b.y0, k.attesa.y0);
        EXPECT_DOUBLE_EQ(b.y1, k.attesa.y1);
        EXPECT_DOUBLE_EQ(b.z0, 0); // on the floor whatever the point's height
        EXPECT_DOUBLE_EQ(b.z1, 40);
        EXPECT_DOUBLE_EQ(base.get_misura_1(), 168); // the base's length
        EXPECT_EQ(base.get_comando(), k.base_X ? "P1_P4" : "P1_P2");
        EXPECT_DOUBLE_EQ(base.get_punto_riferimento().get_x(), 400); // set down in whole pixels
        // Every other part follows the base.
        expect_spostati(angoli_robot(1), all_origine, 400, 300);
    }

    // A robot the placement moved stays where it is, corner for corner.
    reset_store();
    crea(configurazione(45));
    aggiorna_robot_cartesiano(1, 400, 300, 0);
    const std::vector<punto> posato = angoli_robot(1);
    ricostruisci_robot_cartesiano(1, configurazione(45));
    expect_spostati(angoli_robot(1), posato, 0, 0);
}

// What an edit leaves empty keeps what the robot has: lengths as the record stores them (pixels,
// whatever the grid step is now), strokes and actuators as the parts hold them.
TEST_F(RobotRebuild, WhatTheEditLeavesOutStaysAsItIs) {
    crea(configurazione(49)); // base along X, every axis moving
    const robot& r = elenco_robot[1];
    const cilindro3D& base = cilindri_3d[static_cast<size_t>(r.get_parte_base_f())];
    const cilindro3D& carrello = cilindri_3d[static_cast<size_t>(r.get_parte_base_p())];
    const cilindro3D& braccio = cilindri_3d[static_cast<size_t>(r.get_parte_braccio())];
    const cilindro3D& pinza = cilindri_3d[static_cast<size_t>(r.get_parte_pinza_2())];
    const piastra& polso = piastre[static_cast<size_t>(r.get_parte_polso_r())];
    const double corsa_base = base.get_misura_1(), corsa_carrello = carrello.get_misura_1(),
                 corsa_braccio = braccio.get_misura_1();

    passo_griglia = 10; // the sizes follow the step, the stored lengths do not
    scelte_robot_cartesiano s = configurazione(49);
    s.moduli_base = s.moduli_braccio = s.moduli_corsa_braccio = std::nullopt;
    s.attuatori = {};
    ricostruisci_robot_cartesiano(1, s);
    EXPECT_DOUBLE_EQ(base.get_x(), r.get_corsa_base());
    EXPECT_DOUBLE_EQ(base.get_y(), 70);
    EXPECT_DOUBLE_EQ(braccio.get_y(), r.get_lunghezza_braccio());
    EXPECT_DOUBLE_EQ(base.get_misura_1(), corsa_base);
    EXPECT_DOUBLE_EQ(carrello.get_misura_1(), corsa_carrello);
    EXPECT_DOUBLE_EQ(braccio.get_misura_1(), corsa_braccio);
    EXPECT_EQ(carrello.get_faccia_base(), "B49");
    EXPECT_EQ(braccio.get_faccia_base(), "A49");
    EXPECT_EQ(polso.get_descrizione_1(), "W49");
    EXPECT_EQ(pinza.get_faccia_base(), "G49");

    // A fixed axis drops its actuator even when a name is typed for it.
    s = configurazione(0); // base, arm and wrist fixed
    ricostruisci_robot_cartesiano(1, s);
    EXPECT_EQ(carrello.get_faccia_base(), "");
    EXPECT_EQ(braccio.get_faccia_base(), "");
    EXPECT_EQ(polso.get_descrizione_1(), "");
    EXPECT_EQ(polso.get_rotazione(), "");
    EXPECT_DOUBLE_EQ(base.get_misura_1(), 70); // one module at step 10
    EXPECT_DOUBLE_EQ(carrello.get_misura_1(), 0);
    EXPECT_DOUBLE_EQ(braccio.get_misura_1(), 0);
    EXPECT_EQ(pinza.get_faccia_base(), "G0");
}

// An edit gives jaw 1 the travel, kind, drive and robot number its creation gives it, whatever a
// document left in them.
TEST_F(RobotRebuild, AnEditRewritesTheJawsTravelKindDriveAndNumber) {
    crea(configurazione(49));
    cilindro3D& pinza = cilindri_3d[static_cast<size_t>(elenco_robot[1].get_parte_pinza_1())];
    pinza.set_misura_1(40);
    pinza.set_tipo("pinza_2");
    pinza.set_pinza("pneumatico");
    pinza.set_numero(7);
    ricostruisci_robot_cartesiano(1, configurazione(49));
    EXPECT_DOUBLE_EQ(pinza.get_misura_1(), 16);
    EXPECT_EQ(pinza.get_tipo(), "pinza_1");
    EXPECT_EQ(pinza.get_pinza(), "elettrico");
    EXPECT_EQ(pinza.get_numero(), 1);
}

// Part slots come from a document: one outside its array, or 0, is passed over.
TEST_F(RobotRebuild, SlotsOutsideThePartArraysAreLeftAlone) {
    crea(configurazione(7));
    ricostruisci_robot_cartesiano(1, configurazione(7));
    const std::vector<std::string> prima = parti(1);
    robot& r = elenco_robot[1];
    const robot intatto = r;
    r.set_parte_base_f(0);
    r.set_parte_montante(max_cilindri_3d);
    r.set_parte_polso_r(-4);
    r.set_parte_pinza_1(100000);
    ricostruisci_robot_cartesiano(1, configurazione(7));
    r = intatto;
    const std::vector<std::string> dopo = parti(1);
    // The carriage has no base to stand on and the arm no column; the rest is rebuilt as it was.
    for (size_t k = 0; k < prima.size(); ++k)
        EXPECT_EQ(dopo[k], prima[k]) << "part " << k;
}

// The uninstall hands the record and every part slot back; the next robot reuses them.
TEST_F(RobotRebuild, UninstallFreesTheRobotAndItsNineParts) {
    crea(configurazione(49));
    const std::vector<std::string> altro = parti(1);
    robot& r = elenco_robot[2];
    r.set_nome("Q");
    r.set_tipo("cartesiano");
    ASSERT_TRUE(costruisci_robot_cartesiano(2, configurazione(7)));
    r.set_rotazione_base("oraria");
    r.set_parte_base(5);
    r.set_x(-100);
    r.set_y(34);
    r.set_selezionato(1);
    const int polso = r.get_parte_polso_p(), zeppa = r.get_parte_zeppa(),
              piastra_polso = r.get_parte_polso_r();
    cilindri_3d[static_cast<size_t>(zeppa)].set_tabella_numeri(9, 2);
    cilindri_3d[static_cast<size_t>(polso)].set_vertici_salvati(punto(1, 2, 3), punto(), punto(), punto(),
                                                                punto(), punto(), punto(), punto());
    const std::vector<int> scatole{r.get_parte_base_f(),
                                   r.get_parte_base_p(),
                                   r.get_parte_montante(),
                                   r.get_parte_braccio(),
                                   polso,
                                   zeppa,
                                   r.get_parte_pinza_1(),
                                   r.get_parte_pinza_2()};

    disinstalla_robot_cartesiano(2);
    EXPECT_EQ(r.get_nome(), "");
    EXPECT_EQ(r.get_tipo(), "");
    EXPECT_EQ(r.get_attuatore_pinze_pos(), "");
    EXPECT_EQ(r.get_corsa_base(), 0);
    EXPECT_EQ(r.get_parte_pinza_2(), 0);
    EXPECT_EQ(r.get_parte_polso_r(), 0);
    EXPECT_EQ(r.get_nome_disinstallato(), ""); // not from the edit dialog
    // What the callers keep for themselves.
    EXPECT_EQ(r.get_rotazione_base(), "oraria");
    EXPECT_EQ(r.get_parte_base(), 5);
    EXPECT_EQ(r.get_x(), -100);
    EXPECT_EQ(r.get_selezionato(), 1);
    cilindro3D libero;
    for (int j : scatole) {
        const cilindro3D& c = cilindri_3d[static_cast<size_t>(j)];
        // The wrist still names its old plate in entry 8, which the reset does not empty.
        libero.set_tabella_testi_2(c.get_tabella_testi_2(8), 8);
        libero.set_tabella_testi_3(c.get_tabella_testi_3(8), 8);
        libero.set_tabella_testi_5(c.get_tabella_testi_5(8), 8);
        EXPECT_EQ(descrivi(c), descrivi(libero)) << j;
        EXPECT_EQ(c.get_tabella_numeri(0), 0);
    }
    const piastra& pl = piastre[static_cast<size_t>(piastra_polso)];
    EXPECT_EQ(pl.get_numero_moduli(), "");
    EXPECT_EQ(pl.get_colore(), 0xFFFFFF);
    EXPECT_DOUBLE_EQ(pl.get_contorno_4(0).get_x(), 0);
    // Left as they were: the run's copy of the corners and the tables the reset does not name.
    EXPECT_DOUBLE_EQ(cilindri_3d[static_cast<size_t>(polso)].get_vertice(1).get_z(), 3);
    EXPECT_EQ(cilindri_3d[static_cast<size_t>(polso)].get_tabella_testi_2(8), "Q_polso_r");
    EXPECT_EQ(cilindri_3d[static_cast<size_t>(zeppa)].get_tabella_numeri(2), 9);
    EXPECT_EQ(parti(1), altro);

    // A free slot, or one out of range, changes nothing in use.
    for (int slot : {2, 50, 0, max_robot})
        disinstalla_robot_cartesiano(slot);
    EXPECT_EQ(parti(1), altro);

    // The next robot takes the freed slots, lowest first.
    elenco_robot[3].set_nome("N");
    ASSERT_TRUE(costruisci_robot_cartesiano(3, configurazione(7)));
    EXPECT_EQ(elenco_robot[3].get_parte_base_f(), scatole.front());
    EXPECT_EQ(elenco_robot[3].get_parte_polso_r(), piastra_polso);
}

// The document's clearing calls this uninstall on a cylindrical robot's slot too: the parts the
// two kinds keep in the same fields go, the cylindrical base plate stays for its own uninstall.
TEST_F(RobotRebuild, ACylindricalRobotsSlotLosesTheSharedParts) {
    elenco_robot[1].set_nome("C");
    elenco_robot[1].set_tipo("cilindrico");
    ASSERT_TRUE(costruisci_robot_cilindrico(1, scelte_robot_cilindrico{}));
    const robot& r = elenco_robot[1];
    const int base = r.get_parte_base(), braccio = r.get_parte_braccio(), pinza = r.get_parte_pinza_2();
    disinstalla_robot_cartesiano(1);
    EXPECT_EQ(cilindri_3d[static_cast<size_t>(braccio)].get_asse(), "");
    EXPECT_EQ(cilindri_3d[static_cast<size_t>(pinza)].get_asse(), "");
    EXPECT_EQ(piastre[static_cast<size_t>(base)].get_numero_moduli(), "base_C");
    EXPECT_EQ(r.get_parte_base(), base);
}

// The eight parts of cylindrical robot slot r, chain order.
std::vector<std::string> parti_cilindrico(int r) {
    const robot& k = elenco_robot[static_cast<size_t>(r)];
    std::vector<std::string> v{descrivi(piastre[static_cast<size_t>(k.get_parte_base())])};
    for (int s : {k.get_parte_montante(), k.get_parte_braccio(), k.get_parte_polso_p()})
        v.push_back(descrivi(cilindri_3d[static_cast<size_t>(s)]));
    v.push_back(descrivi(piastre[static_cast<size_t>(k.get_parte_polso_r())]));
    for (int s : {k.get_parte_zeppa(), k.get_parte_pinza_1(), k.get_parte_pinza_2()})
        v.push_back(descrivi(cilindri_3d[static_cast<size_t>(s)]));
    return v;
}

// A cylindrical robot in slot 1 as the new robot dialog records and builds it, placed at (x, y).
void crea_cilindrico(const scelte_robot_cilindrico& s, int x = 400, int y = 300) {
    robot& r = elenco_robot[1];
    r.set_nome("R");
    r.set_tipo("cilindrico");
    r.set_lunghezza_braccio(56 * s.moduli_braccio.value_or(0));
    ASSERT_TRUE(costruisci_robot_cilindrico(1, s));
    aggiorna_robot_cilindrico(1, x, y);
}

// Configuration i of 32: every arm side and gripper position, fixed and moving arm and wrist,
// with the base's turn, the lengths and the strokes mixed in.
scelte_robot_cilindrico configurazione_cilindrico(int i) {
    static const char* const lati[] = {"sin", "des", "dav", "die"};
    scelte_robot_cilindrico s;
    s.lato_braccio = lati[i % 4];
    s.pinze_A = (i & 4) != 0;
    s.braccio_mobile = (i & 8) != 0;
    s.polso_mobile = (i & 16) != 0;
    s.polso_ora = i % 3 != 0;
    s.rota_oraria = i % 5 != 0;
    s.corsa_90 = i % 2 != 0;
    s.moduli_braccio = 2 + i % 5;
    s.moduli_corsa_braccio = s.braccio_mobile ? 1 + i % 6 : 0;
    s.attuatori = {"B" + std::to_string(i), "M" + std::to_string(i), "A" + std::to_string(i),
                   "W" + std::to_string(i), "G" + std::to_string(i)};
    return s;
}

// An edit to the settings a robot was created with gives the parts created and set down, from any
// robot and in every configuration, field for field.
TEST_F(RobotRebuild, EditingACylindricalRobotToASettingGivesThePartsCreatedWithIt) {
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        const scelte_robot_cilindrico s = configurazione_cilindrico(i);
        reset_store();
        crea_cilindrico(s);
        const std::vector<std::string> attese = parti_cilindrico(1);

        reset_store();
        crea_cilindrico(configurazione_cilindrico(31 - i)); // another robot in the same slots
        robot& r = elenco_robot[1];
        r.set_lunghezza_braccio(56 * *s.moduli_braccio); // as the apply records the edit
        ricostruisci_robot_cilindrico(1, s);
        const std::vector<std::string> viste = parti_cilindrico(1);
        for (size_t k = 0; k < attese.size(); ++k)
            EXPECT_EQ(viste[k], attese[k]) << "part " << k;
    }
}

// Where each part lands, at grid step 8, for a robot standing at (300, 400) with an arm of three
// modules: the plate's octagon, the pillar on it, the arm on the pillar and the wrist under the
// arm's free end, by the side the arm points to.
TEST_F(RobotRebuild, ACylindricalRobotIsRebuiltWhereItStands) {
    struct Caso {
        const char* lato;
        scatola braccio, polso;
        const char *comando, *senso, *faccia, *vertice;
    };
    const Caso casi[] = {
        {"des",
         {272, 440, 372, 428, 128, 184},
         {384, 440, 372, 428, 120, 128},
         "P1_P4",
         "positivo",
         "P1",
         "P5"},
        {"sin",
         {160, 328, 372, 428, 128, 184},
         {160, 216, 372, 428, 120, 128},
         "P1_P4",
         "negativo",
         "P4",
         "P8"},
        {"dav",
         {272, 328, 372, 540, 128, 184},
         {272, 328, 484, 540, 120, 128},
         "P1_P2",
         "positivo",
         "P2",
         "P6"},
        {"die",
         {272, 328, 260, 428, 128, 184},
         {272, 328, 260, 316, 120, 128},
         "P1_P2",
         "negativo",
         "P1",
         "P5"},
    };
    auto expect_scatola = [](const cilindro3D& c, const scatola& a) {
        const scatola b = scatola_di(c);
        EXPECT_DOUBLE_EQ(b.x0, a.x0);
        EXPECT_DOUBLE_EQ(b.x1, a.x1);
        EXPECT_DOUBLE_EQ(b.y0, a.y0);
        EXPECT_DOUBLE_EQ(b.y1, a.y1);
        EXPECT_DOUBLE_EQ(b.z0, a.z0);
        EXPECT_DOUBLE_EQ(b.z1, a.z1);
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.lato);
        reset_store();
        scelte_robot_cilindrico s = configurazione_cilindrico(31);
        s.lato_braccio = "sin";
        s.moduli_braccio = 5;
        crea_cilindrico(s, 300, 400);
        s.lato_braccio = k.lato;
        s.moduli_braccio = 3;
        ricostruisci_robot_cilindrico(1, s);
        const robot& r = elenco_robot[1];
        const piastra& base = piastre[static_cast<size_t>(r.get_parte_base())];
        EXPECT_NEAR(base.get_contorno_3(0).get_x(), 311.598, 1e-3);
        EXPECT_NEAR(base.get_contorno_3(0).get_y(), 428, 1e-9);
        EXPECT_NEAR(base.get_contorno_3(0).get_z(), 40, 1e-9);
        EXPECT_NEAR(base.get_contorno_3(2).get_x(), 328, 1e-9);
        EXPECT_NEAR(base.get_contorno_3(2).get_y(), 388.402, 1e-3);
        EXPECT_NEAR(base.get_contorno_4(2).get_z(), 0, 1e-9);
        EXPECT_TRUE(asse_z(base.get_asse()));
        expect_scatola(cilindri_3d[static_cast<size_t>(r.get_parte_montante())],
                       {272, 328, 372, 428, 40, 128});
        const cilindro3D& braccio = cilindri_3d[static_cast<size_t>(r.get_parte_braccio())];
        expect_scatola(braccio, k.braccio);
        EXPECT_EQ(braccio.get_comando(), k.comando);
        EXPECT_EQ(braccio.get_stato_stelo(), k.senso);
        EXPECT_EQ(braccio.get_faccia(), k.faccia);
        EXPECT_EQ(braccio.get_pezzo(), k.vertice);
        expect_scatola(cilindri_3d[static_cast<size_t>(r.get_parte_polso_p())], k.polso);
        EXPECT_EQ(braccio.get_tabella_numeri(0), r.get_parte_polso_p());
        // The wrist plate hangs centred under the wrist, the wedge under the plate.
        const scatola w = scatola_di(cilindri_3d[static_cast<size_t>(r.get_parte_polso_p())]);
        const piastra& polso = piastre[static_cast<size_t>(r.get_parte_polso_r())];
        EXPECT_DOUBLE_EQ(polso.get_x(), (w.x0 + w.x1) / 2);
        EXPECT_DOUBLE_EQ(polso.get_y(), (w.y0 + w.y1) / 2);
        EXPECT_DOUBLE_EQ(scatola_di(cilindri_3d[static_cast<size_t>(r.get_parte_zeppa())]).z1, w.z0 - 32);
    }
}

// The base plate's turn and the pillar's lift are rebuilt at rest; a fixed arm and wrist lose
// their actuators and the wrist its sense of turn; what the edit leaves out stays.
TEST_F(RobotRebuild, ACylindricalRobotsAxesFollowTheEdit) {
    scelte_robot_cilindrico s = configurazione_cilindrico(31); // arm and wrist moving
    crea_cilindrico(s);
    const robot& r = elenco_robot[1];
    piastra& base = piastre[static_cast<size_t>(r.get_parte_base())];
    cilindro3D& pilastro = cilindri_3d[static_cast<size_t>(r.get_parte_montante())];
    const cilindro3D& braccio = cilindri_3d[static_cast<size_t>(r.get_parte_braccio())];
    const piastra& polso = piastre[static_cast<size_t>(r.get_parte_polso_r())];
    base.set_stato("fuori");
    base.set_quota_z(1.2);
    base.set_posto("pezzo", 3);
    base.set_posto("zero", 0);
    pilastro.set_occupazione("fuori");
    const double corsa = braccio.get_misura_1();

    s.corsa_90 = false;
    s.rota_oraria = false;
    s.moduli_corsa_braccio = std::nullopt; // not typed: the arm keeps its stroke
    ricostruisci_robot_cilindrico(1, s);
    EXPECT_NEAR(base.get_quota(), M_PI, 1e-9);
    EXPECT_EQ(base.get_rotazione(), "antiorario");
    EXPECT_EQ(base.get_stato(), "dentro");
    EXPECT_DOUBLE_EQ(base.get_quota_z(), 0);
    EXPECT_EQ(base.get_posto(1), "pilastro_R");
    EXPECT_EQ(base.get_posto(3), "");
    EXPECT_EQ(base.get_posto(0), "zero");
    EXPECT_EQ(pilastro.get_occupazione(), "dentro");
    EXPECT_DOUBLE_EQ(pilastro.get_misura_1(), 50);
    EXPECT_EQ(pilastro.get_coppia_facce(), "base_R");
    EXPECT_DOUBLE_EQ(braccio.get_misura_1(), corsa);
    EXPECT_EQ(braccio.get_faccia_base(), "A31");
    EXPECT_EQ(polso.get_descrizione_1(), "W31");

    s.braccio_mobile = s.polso_mobile = false;
    ricostruisci_robot_cilindrico(1, s);
    EXPECT_EQ(braccio.get_faccia_base(), "");
    EXPECT_EQ(polso.get_descrizione_1(), "");
    EXPECT_EQ(polso.get_rotazione(), "");
    EXPECT_EQ(base.get_descrizione_1(), "B31");
    EXPECT_EQ(pilastro.get_faccia_base(), "M31");
}

// The uninstall hands the record and the eight part slots back. Of the wrist's table of carried
// plates only its plate's entry goes, whatever the wrist's own slot.
TEST_F(RobotRebuild, UninstallFreesTheCylindricalRobotAndItsEightParts) {
    crea_cilindrico(configurazione_cilindrico(31));
    robot& r = elenco_robot[1];
    const int polso = r.get_parte_polso_p();
    ASSERT_LT(polso, cilindro3D::voci_tabella);
    cilindri_3d[static_cast<size_t>(polso)].set_tabella_testi_2("altra", polso);
    const std::vector<int> scatole{r.get_parte_montante(), r.get_parte_braccio(), polso,
                                   r.get_parte_zeppa(),    r.get_parte_pinza_1(), r.get_parte_pinza_2()};
    const std::vector<int> piastre_robot{r.get_parte_base(), r.get_parte_polso_r()};
    disinstalla_robot_cilindrico(1, true);
    EXPECT_EQ(r.get_nome(), "");
    EXPECT_EQ(r.get_rotazione_base(), "");
    EXPECT_EQ(r.get_nome_disinstallato(), "R");
    EXPECT_EQ(r.get_tipo_disinstallato(), "cili");
    for (int j : scatole) {
        const cilindro3D& c = cilindri_3d[static_cast<size_t>(j)];
        EXPECT_EQ(c.get_asse(), "") << j;
        EXPECT_EQ(c.get_azionamento(), "assente") << j;
        EXPECT_EQ(c.get_tabella_numeri(0), 0) << j;
    }
    for (int j : piastre_robot)
        EXPECT_EQ(piastre[static_cast<size_t>(j)].get_numero_moduli(), "") << j;
    EXPECT_EQ(cilindri_3d[static_cast<size_t>(polso)].get_tabella_testi_2(8), "");
    EXPECT_EQ(cilindri_3d[static_cast<size_t>(polso)].get_tabella_testi_2(polso), "altra");
    EXPECT_EQ(r.get_parte_base(), 0);
    EXPECT_EQ(r.get_parte_pinza_2(), 0);

    // The next robot takes the freed slots again, lowest first.
    elenco_robot[2].set_nome("N");
    ASSERT_TRUE(costruisci_robot_cilindrico(2, configurazione_cilindrico(3)));
    EXPECT_EQ(elenco_robot[2].get_parte_base(), piastre_robot[0]);
    EXPECT_EQ(elenco_robot[2].get_parte_polso_p(), polso);
}

} // namespace
