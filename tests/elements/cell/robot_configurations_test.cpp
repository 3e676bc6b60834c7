// Every configuration of both robot kinds, made through the OK and placed at a point: each part
// where it belongs on the part that carries it, with its extents, stroke axis and sense, actuator
// and the names of the parts it carries. The checks state what the robot is (the carriage stands
// at one end of the base and its stroke runs to the other, the arm reaches out from the column,
// the jaws close on each other), so every configuration answers to the same rules.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "cell/robot_geometry.h"
#include "cell/robot_updaters.h"
#include "elements/cell/robot_entries.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "test_support.h"

namespace {

// p is the grid step SetUp gives passo_griglia, and m, seven steps or 56, is the module every size
// below is counted in: an arm entry of "4" is expected to reach 4 * m = 224, and a moving base to
// be 3 * m = 168 long.
constexpr double p = 8, m = 7 * p;
// In the cartesian test X, Y is the base's corner of least x and greatest y; in the cylindrical
// test it is the centre of the round base.
constexpr int X = 400, Y = 240; // where the robot is placed

// Bounding box of a part in cilindri_3d; the slot is cast to size_t, so it must be a valid,
// non-negative index.
scatola box(int slot) {
    return scatola_di(cilindri_3d[static_cast<size_t>(slot)]);
}

// The part itself, read for its attributes (command, stem state, text tables), where box gives
// only its coordinates.
const cilindro3D& parte(int slot) {
    return cilindri_3d[static_cast<size_t>(slot)];
}

// Checks the sizes a part stores along x, y and z, apart from the box its coordinates give, so the
// two must agree.
void expect_extents(int slot, double x, double y, double z) {
    EXPECT_DOUBLE_EQ(parte(slot).get_x(), x);
    EXPECT_DOUBLE_EQ(parte(slot).get_y(), y);
    EXPECT_DOUBLE_EQ(parte(slot).get_z(), z);
}

// Which way a part reaches from the one that carries it: "+x", "-x", "+y", "-y".
void expect_reach(const scatola& da, const scatola& b, const std::string& verso, double lunghezza) {
    // verso[1] picks the axis and verso[0] the sense: b keeps da's span across that axis, has the
    // given length along it, and starts at da's low face for '+' or ends at its high face for '-'.
    // For "+x" and a column with x0 = 400, the arm must run from 400 to 400 + 224 = 624.
    if (verso[1] == 'x') {
        EXPECT_DOUBLE_EQ(b.y0, da.y0);
        EXPECT_DOUBLE_EQ(b.y1, da.y1);
        EXPECT_DOUBLE_EQ(b.x1 - b.x0, lunghezza);
        EXPECT_DOUBLE_EQ(verso[0] == '+' ? b.x0 : b.x1, verso[0] == '+' ? da.x0 : da.x1);
    } else {
        EXPECT_DOUBLE_EQ(b.x0, da.x0);
        EXPECT_DOUBLE_EQ(b.x1, da.x1);
        EXPECT_DOUBLE_EQ(b.y1 - b.y0, lunghezza);
        EXPECT_DOUBLE_EQ(verso[0] == '+' ? b.y0 : b.y1, verso[0] == '+' ? da.y0 : da.y1);
    }
}

// The wrist hangs under the arm's far end; the plate under the wrist, the wedge under the plate,
// the jaws under the wedge at its two ends along their stroke, closing on each other.
void expect_gripper(const robot& r, const std::string& verso_braccio, bool pinze_A,
                    const std::string& nome_zeppa, const std::string& pinza_1, const std::string& pinza_2) {
    // The wrist is one module square and one step thick, touching the arm's underside.
    const scatola braccio = box(r.get_parte_braccio()), polso = box(r.get_parte_polso_p());
    EXPECT_DOUBLE_EQ(polso.z1, braccio.z0);
    EXPECT_DOUBLE_EQ(polso.z0, braccio.z0 - p);
    EXPECT_DOUBLE_EQ(polso.x1 - polso.x0, m);
    EXPECT_DOUBLE_EQ(polso.y1 - polso.y0, m);
    // The wrist's face in the arm's direction must line up with the arm's far face; for "-y" that
    // is polso.y0 against braccio.y0.
    const double estremo_polso = verso_braccio == "+x"   ? polso.x1
                                 : verso_braccio == "-x" ? polso.x0
                                 : verso_braccio == "+y" ? polso.y1
                                                         : polso.y0;
    const double estremo_braccio = verso_braccio == "+x"   ? braccio.x1
                                   : verso_braccio == "-x" ? braccio.x0
                                   : verso_braccio == "+y" ? braccio.y1
                                                           : braccio.y0;
    EXPECT_DOUBLE_EQ(estremo_polso, estremo_braccio);
    expect_extents(r.get_parte_polso_p(), m, m, p);

    // The wrist's rotating part is a plate in piastre, not a box, so it is read by index from that
    // array.
    const piastra& pl = piastre[static_cast<size_t>(r.get_parte_polso_r())];
    const double cx = (polso.x0 + polso.x1) / 2, cy = (polso.y0 + polso.y1) / 2;
    EXPECT_DOUBLE_EQ(pl.get_x(), cx);
    EXPECT_DOUBLE_EQ(pl.get_y(), cy);
    // The plate is centred on the wrist and its reference height is four steps under the wrist,
    // while its third contour meets the wrist's underside.
    EXPECT_DOUBLE_EQ(pl.get_z(), polso.z0 - 4 * p);
    EXPECT_NEAR(pl.get_dimensione_1(), 2 * p, 1e-9);
    EXPECT_DOUBLE_EQ(pl.get_contorno_3(0).get_z(), polso.z0);
    EXPECT_NEAR(pl.get_contorno_4(2).get_x(), cx + 2 * p, 1e-9); // a side faces +x squarely
    EXPECT_EQ(pl.get_senso(), nome_zeppa);
    // Entry 8 of the wrist's second text table holds the same string as the plate's
    // get_numero_moduli, which ties the two parts together.
    EXPECT_EQ(parte(r.get_parte_polso_p()).get_tabella_testi_2(8), pl.get_numero_moduli());

    const scatola zeppa = box(r.get_parte_zeppa());
    EXPECT_DOUBLE_EQ((zeppa.x0 + zeppa.x1) / 2, cx);
    EXPECT_DOUBLE_EQ((zeppa.y0 + zeppa.y1) / 2, cy);
    EXPECT_DOUBLE_EQ(zeppa.z1, polso.z0 - 4 * p);
    // For jaws of kind A the wedge is a module along x and four steps along y, otherwise the other
    // way round; it is two steps tall in both cases.
    expect_extents(r.get_parte_zeppa(), pinze_A ? m : 4 * p, pinze_A ? 4 * p : m, 2 * p);
    // The wedge's first text table names the two jaws it carries, in order.
    EXPECT_EQ(parte(r.get_parte_zeppa()).get_tabella_testi_1(0), pinza_1);
    EXPECT_EQ(parte(r.get_parte_zeppa()).get_tabella_testi_1(1), pinza_2);

    // Each jaw hangs four steps under the wedge's underside.
    for (int slot : {r.get_parte_pinza_1(), r.get_parte_pinza_2()}) {
        const scatola g = box(slot);
        EXPECT_DOUBLE_EQ(g.z1, zeppa.z0);
        EXPECT_DOUBLE_EQ(g.z0, zeppa.z0 - 4 * p);
        // Thin along its stroke, as wide as the wedge across it, at one end of the wedge.
        const double lo = pinze_A ? zeppa.x0 : zeppa.y0, hi = pinze_A ? zeppa.x1 : zeppa.y1;
        const double g0 = pinze_A ? g.x0 : g.y0, g1 = pinze_A ? g.x1 : g.y1;
        EXPECT_DOUBLE_EQ(g1 - g0, p);
        EXPECT_TRUE(g0 == lo || g1 == hi);
        EXPECT_DOUBLE_EQ(pinze_A ? g.y0 : g.x0, pinze_A ? zeppa.y0 : zeppa.x0);
        EXPECT_DOUBLE_EQ(pinze_A ? g.y1 : g.x1, pinze_A ? zeppa.y1 : zeppa.x1);
        const cilindro3D& c = parte(slot);
        EXPECT_EQ(c.get_comando(), pinze_A ? "P1_P4" : "P1_P2");
        EXPECT_EQ(c.get_stato_stelo(), g0 == lo ? "positivo" : "negativo"); // towards the other jaw
        // Both jaws answer to the gripper's G+ and have no drive of their own.
        EXPECT_EQ(c.get_faccia_base(), "G+");
        EXPECT_EQ(c.get_azionamento(), "assente");
    }
    const scatola g1 = box(r.get_parte_pinza_1()), g2 = box(r.get_parte_pinza_2());
    EXPECT_NE(pinze_A ? g1.x0 : g1.y0, pinze_A ? g2.x0 : g2.y0); // at the two ends
    EXPECT_EQ(parte(r.get_parte_pinza_1()).get_tipo(), "pinza_1");
    EXPECT_EQ(parte(r.get_parte_pinza_2()).get_tipo(), "pinza_2");
}

// Distinct positive and negative names for each axis, indexed by the asse_ constants, so no two
// axes share an actuator.
AttuatoriRobot attuatori() {
    AttuatoriRobot a;
    a.pos = {"B+", "M+", "A+", "W+", "G+"};
    a.neg = {"B-", "M-", "A-", "W-", "G-"};
    return a;
}

class RobotConfigurations : public ::testing::Test {
  protected:
    // Every test starts from an empty store, with the grid step that p assumes.
    void SetUp() override {
        reset_store();
        passo_griglia = 8;
        lingua_corrente = "Inglese";
    }
    // Clears the globals that mark a robot waiting to be placed and the frames shown, so no test
    // inherits them.
    void TearDown() override {
        nuovo_robot_cartesiano_da_posare = nuovo_robot_cilindrico_da_posare = 0;
        riquadro_visibile = riquadro_selezione_visibile = 0;
    }
    // Collects the numbers of the messages raised while robots are made.
    MessageRecorder messaggi;
};

TEST_F(RobotConfigurations, EveryCartesianConfigurationPlacedAtAPoint) {
    // Six bits of k pick the options, giving 64 cartesian configurations; bit 5 sets arm and wrist
    // mobility together. For example k = 37 (bits 0, 2 and 5) sets base_X, braccio_ava_sin and a
    // moving arm and wrist on a fixed base.
    for (int k = 0; k < 64; ++k) {
        VociRobotCartesiano v;
        v.base_X = k & 1;
        v.monte_sin_dav = k & 2;
        v.braccio_ava_sin = k & 4;
        v.pinze_A = k & 8;
        v.base_mobile = k & 16;
        v.braccio_mobile = v.polso_mobile = k & 32;
        v.nome = "R" + std::to_string(k);
        v.colore = "Blue";
        v.dim_braccio = "4";
        // A moving arm gets a stroke of two modules, checked below as misura_1 = 2 * m; a fixed
        // one gets 0.
        v.corsa_braccio = v.braccio_mobile ? "2" : "0";
        v.attuatori = attuatori();
        // A fixed axis has no actuator, so both of its names are emptied.
        if (!v.base_mobile) v.attuatori.pos[asse_base] = v.attuatori.neg[asse_base] = "";
        if (!v.braccio_mobile) v.attuatori.pos[asse_braccio] = v.attuatori.neg[asse_braccio] = "";
        if (!v.polso_mobile) v.attuatori.pos[asse_polso] = v.attuatori.neg[asse_polso] = "";
        SCOPED_TRACE(v.nome);
        // The store is emptied for each configuration, so the robot lands in slot 1, which the
        // ASSERT requires.
        reset_store();
        const int i = crea_robot_cartesiano(v);
        ASSERT_EQ(i, 1);
        aggiorna_robot_cartesiano(i, X, Y, 0);
        const robot& r = elenco_robot[1];
        const std::string n = v.nome;

        // A moving base is three modules long and a fixed one a single module; base_X lays the
        // long side along x. A moving base along X spans x 400 to 568 and y 184 to 240, five steps
        // tall.
        const double lungo = v.base_mobile ? 3 * m : m;
        const double a = v.base_X ? lungo : m, b = v.base_X ? m : lungo;
        const scatola base = box(r.get_parte_base_f());
        EXPECT_DOUBLE_EQ(base.x0, X);
        EXPECT_DOUBLE_EQ(base.x1, X + a);
        EXPECT_DOUBLE_EQ(base.y1, Y);
        EXPECT_DOUBLE_EQ(base.y0, Y - b);
        EXPECT_DOUBLE_EQ(base.z1, 5 * p);
        expect_extents(r.get_parte_base_f(), a, b, 5 * p);
        // P1_P4 goes with an axis along x and P1_P2 with one along y, for the base, the arm and
        // the jaws alike.
        EXPECT_EQ(parte(r.get_parte_base_f()).get_comando(), v.base_X ? "P1_P4" : "P1_P2");

        // The carriage stands at the base's start or its far end (+x along X, -y along Y); its
        // stroke runs to the other end.
        const scatola carrello = box(r.get_parte_base_p());
        // The carriage is one step thick and sits on the base's top.
        EXPECT_DOUBLE_EQ(carrello.z0, base.z1);
        EXPECT_DOUBLE_EQ(carrello.z1, base.z1 + p);
        const bool inizio = v.monte_sin_dav;
        EXPECT_DOUBLE_EQ(inizio ? carrello.x0 : carrello.x1, inizio ? base.x0 : base.x1);
        if (inizio || v.base_X)
            EXPECT_DOUBLE_EQ(carrello.y1, base.y1);
        else
            EXPECT_DOUBLE_EQ(carrello.y0, base.y0);
        expect_extents(r.get_parte_base_p(), m, m, p);
        const cilindro3D& cp = parte(r.get_parte_base_p());
        if (v.base_mobile) {
            // A carriage at the low end of the base's axis strokes in the positive sense. Its
            // stroke is the base length less its own module: 168 - 56 = 112 = 2 * m.
            const bool in_basso = v.base_X ? carrello.x0 == base.x0 : carrello.y0 == base.y0;
            EXPECT_EQ(cp.get_stato_stelo(), in_basso ? "positivo" : "negativo");
        }
        EXPECT_DOUBLE_EQ(cp.get_misura_1(), v.base_mobile ? 2 * m : 0);
        EXPECT_EQ(cp.get_faccia_base(), v.base_mobile ? "B+" : "");
        // The carriage's text table names the column it carries, as the arm's names the wrist.
        EXPECT_EQ(cp.get_tabella_testi_1(0), n + "_montante");

        const scatola colonna = box(r.get_parte_montante());
        // The column shares the carriage's corner and rises from its top.
        EXPECT_DOUBLE_EQ(colonna.x0, carrello.x0);
        EXPECT_DOUBLE_EQ(colonna.y0, carrello.y0);
        EXPECT_DOUBLE_EQ(colonna.z0, carrello.z1);
        EXPECT_DOUBLE_EQ(colonna.z1, carrello.z1 + 10 * p);
        expect_extents(r.get_parte_montante(), m, m, 11 * p);
        EXPECT_EQ(parte(r.get_parte_montante()).get_faccia_base(), "M+");
        EXPECT_EQ(parte(r.get_parte_montante()).get_comando(), "P1_P5");

        // The arm reaches across the base's axis from the column's top.
        const std::string verso =
            v.base_X ? (v.braccio_ava_sin ? "+y" : "-y") : (v.braccio_ava_sin ? "-x" : "+x");
        const scatola braccio = box(r.get_parte_braccio());
        EXPECT_DOUBLE_EQ(braccio.z0, colonna.z1);
        EXPECT_DOUBLE_EQ(braccio.z1, colonna.z1 + m);
        expect_reach(colonna, braccio, verso, 4 * m);
        const cilindro3D& cb = parte(r.get_parte_braccio());
        EXPECT_EQ(cb.get_comando(), v.base_X ? "P1_P2" : "P1_P4");
        // The arm's stem sense follows the sign of its direction.
        EXPECT_EQ(cb.get_stato_stelo(), verso[0] == '+' ? "positivo" : "negativo");
        EXPECT_DOUBLE_EQ(cb.get_misura_1(), v.braccio_mobile ? 2 * m : 0);
        EXPECT_EQ(cb.get_faccia_base(), v.braccio_mobile ? "A+" : "");
        EXPECT_EQ(cb.get_tabella_testi_1(0), n + "_polso_p");

        // Cartesian part names put the robot's name first with a suffix; the cylindrical ones put
        // it last after a prefix.
        expect_gripper(r, verso, v.pinze_A, n + "_zepp", n + "_pinza_1", n + "_pinza_2");
        const piastra& pl = piastre[static_cast<size_t>(r.get_parte_polso_r())];
        // The plate names the wrist's actuator only when the wrist moves.
        EXPECT_EQ(pl.get_descrizione_1(), v.polso_mobile ? "W+" : "");
        EXPECT_EQ(pl.get_lato(), n + "_polso_p");
        EXPECT_EQ(pl.get_posto(1), n + "_zepp");
        EXPECT_EQ(parte(r.get_parte_pinza_1()).get_numero(), 1);
    }
}

TEST_F(RobotConfigurations, EveryCylindricalConfigurationPlacedAtAPoint) {
    // Numbering runs across all three loops, so the 16 configurations are named C1 to C16.
    int k = 0;
    for (const char* lato : {"sin", "des", "dav", "die"})
        for (bool pinze_A : {true, false})
            for (bool mobili : {true, false}) {
                VociRobotCilindrico v;
                v.nome = "C" + std::to_string(++k);
                v.colore = "Navy";
                v.lato_braccio = lato;
                v.pinze_A = pinze_A;
                v.braccio_mobile = v.polso_mobile = mobili;
                // The rotation sense and the 90 stroke follow the other two choices, so each of
                // their values is covered without further loops.
                v.rota_oraria = mobili;
                v.corsa_90 = pinze_A;
                v.lun_braccio = "4";
                v.corsa_braccio = "2";
                v.attuatori = attuatori();
                SCOPED_TRACE(v.nome + " " + lato);
                reset_store();
                const int i = crea_robot_cilindrico(v);
                ASSERT_EQ(i, 1);
                aggiorna_robot_cilindrico(i, X, Y);
                const robot& r = elenco_robot[1];
                const std::string n = v.nome;

                // The cylindrical base is a round plate centred on the placing point.
                const piastra& base = piastre[static_cast<size_t>(r.get_parte_base())];
                EXPECT_DOUBLE_EQ(base.get_x(), X);
                EXPECT_DOUBLE_EQ(base.get_y(), Y);
                // 28 is half a module: the contour reaches the pillar's edge at Y + 28, at the
                // base's top height of 5 * p.
                EXPECT_NEAR(base.get_contorno_3(0).get_y(), Y + 28, 1e-9);
                EXPECT_DOUBLE_EQ(base.get_contorno_3(0).get_z(), 5 * p);
                // A 90 stroke, set here with pinze_A, gives a quota of half of pi, the other
                // stroke a quota of pi.
                EXPECT_DOUBLE_EQ(base.get_quota(), 3.14159265358979 * (pinze_A ? 0.5 : 1.0));
                EXPECT_EQ(base.get_rotazione(), mobili ? "orario" : "antiorario");
                EXPECT_EQ(base.get_descrizione_1(), "B+");
                // Base and pillar name each other: the base's senso names the pillar and the
                // pillar's coppia_facce names the base.
                EXPECT_EQ(base.get_senso(), "pilastro_" + n);

                const scatola pilastro = box(r.get_parte_montante());
                // The pillar is a module square centred on the base, rising 11 steps from the
                // base's top to 16 * p.
                EXPECT_DOUBLE_EQ(pilastro.x0, X - 28);
                EXPECT_DOUBLE_EQ(pilastro.y1, Y + 28);
                EXPECT_DOUBLE_EQ(pilastro.z0, 5 * p);
                EXPECT_DOUBLE_EQ(pilastro.z1, 16 * p);
                expect_extents(r.get_parte_montante(), m, m, 11 * p);
                EXPECT_EQ(parte(r.get_parte_montante()).get_coppia_facce(), "base_" + n);
                EXPECT_EQ(parte(r.get_parte_montante()).get_faccia_base(), "M+");

                const std::string l = lato;
                // The arm's side maps to its direction: sin to -x, des to +x, dav to +y, die to
                // -y.
                const std::string verso = l == "sin" ? "-x" : l == "des" ? "+x" : l == "dav" ? "+y" : "-y";
                const scatola braccio = box(r.get_parte_braccio());
                EXPECT_DOUBLE_EQ(braccio.z0, pilastro.z1);
                EXPECT_DOUBLE_EQ(braccio.z1, pilastro.z1 + m);
                expect_reach(pilastro, braccio, verso, 4 * m);
                const cilindro3D& cb = parte(r.get_parte_braccio());
                EXPECT_EQ(cb.get_comando(), verso[1] == 'x' ? "P1_P4" : "P1_P2");
                EXPECT_EQ(cb.get_stato_stelo(), verso[0] == '+' ? "positivo" : "negativo");
                EXPECT_DOUBLE_EQ(cb.get_misura_1(), mobili ? 2 * m : 0);
                EXPECT_EQ(cb.get_faccia_base(), mobili ? "A+" : "");
                EXPECT_EQ(cb.get_coppia_facce(), "pilastro_" + n);
                // The first entry of the arm's number table is the wrist's slot.
                EXPECT_EQ(cb.get_tabella_numeri(0), r.get_parte_polso_p());

                expect_gripper(r, verso, pinze_A, "zeppa_" + n, "pinza_1_" + n, "pinza_2_" + n);
                const piastra& pl = piastre[static_cast<size_t>(r.get_parte_polso_r())];
                EXPECT_EQ(pl.get_descrizione_1(), mobili ? "W+" : "");
                EXPECT_EQ(pl.get_lato(), "polso_p_" + n);
            }
}

} // namespace
