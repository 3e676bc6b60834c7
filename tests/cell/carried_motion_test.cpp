/*
 * Checks that driving an actuator moves the right corners of its box and, through the name tables,
 * every part and plate it carries, each exactly once. A small robot is rebuilt for each case, so
 * every stroke starts from the same corners. Each test then extends or retracts at some speed and
 * compares the corners with copies taken before the move: speeds of 9 and above make the whole
 * stroke in one call, and lower speeds make a seventh per call. Further tests cover steps cut to
 * the travel left, a stroke along a slanted edge, names that come back or name nothing, and which
 * points of a carried plate shift.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "cell/carried_parts.h"
#include "cell/carried_translation.h"
#include "cell/carried_turns.h"
#include "cell/rod_motion.h"
#include "cell_fixture.h"
#include "test_support.h"

namespace {

// A cartesian robot in small: a carriage sliding along x carries a column that stretches up,
// which carries an arm stretching toward -y with a jaw at its end; a plate on the column's foot
// (its fixed face) and one on its head, which carries the wrist part.
enum Slot { carrello = 2, colonna = 3, piede = 4, braccio = 5, testa = 6, pinza = 7, polso = 8 };

// Refills the store so every iteration starts from identical geometry. Table 1 names carried parts
// and table 2 carried plates: the carriage names the column; the column names the arm, the foot
// and the head; the arm names the jaw; and the head plate names the wrist, so the wrist rides the
// column's head but not the arm.
void costruisci_robot() {
    reset_store();
    cilindro3D& c =
        asse(scatola(carrello, "carrello", punto(0, 100, 0), 40, 40, 10), "P1_P4", "positivo", "assente", 70);
    c.set_tabella_testi_1("colonna", 0);
    cilindro3D& k =
        asse(scatola(colonna, "colonna", punto(10, 90, 10), 20, 20, 50), "P1_P5", "positivo", "presente", 35);
    k.set_tabella_testi_1("braccio", 0);
    k.set_tabella_testi_2("piede", 0);
    k.set_tabella_testi_2("testa", 1);
    disco(piede, "piede", punto(20, 80, 10), 'z', 12, 1).set_sensore_1("D");
    disco(testa, "testa", punto(20, 80, 60), 'z', 4, 1).set_sensore_1("A");
    piastre[testa].set_senso("polso");
    cilindro3D& b =
        asse(scatola(braccio, "braccio", punto(15, 85, 60), 10, 10, 10), "P1_P2", "negativo", "presente", 21);
    b.set_tabella_testi_1("pinza", 0);
    asse(scatola(pinza, "pinza", punto(17, 77, 62), 2, 2, 2), "P1_P4", "positivo", "assente", 7)
        .set_tipo("pinza_1");
    scatola(polso, "polso", punto(19, 81, 61), 2, 2, 2);
}

// Which corners of a part move: all, a face, none.
const std::set<int> tutti = {9, 10, 11, 12, 13, 14, 15, 16};
// Corners 9 to 12 are the top face at z + dz in scatola, the face the column's stretch lifts.
const std::set<int> faccia_a = {9, 10, 11, 12};
// Corners 10, 11, 14 and 15 all sit at y - dy, the face the arm's stretch pushes toward -y.
const std::set<int> faccia_f = {10, 11, 14, 15};

// One driven stroke and what it should carry: each part in parti moves only the listed corners,
// each plate in piastre_mosse moves whole, and everything else must stay put.
struct Movimento {
    const char* cosa;
    int spinta;                         // the part the actuator drives
    punto d;                            // its whole stroke
    std::map<int, std::set<int>> parti; // part slot -> corners that move
    std::set<int> piastre_mosse;
    char estensione; // the extent that grows with the stroke, or 0
};

// Any letter other than 'x' or 'y' reads the z extent.
double estensione(const cilindro3D& c, char e) {
    return e == 'x' ? c.get_x() : (e == 'y' ? c.get_y() : c.get_z());
}

TEST(RodMotion, EveryCornerOfTheRobotFollowsTheStrokeOutAndBackAtEverySpeed) {
    const Movimento movimenti[] = {
        {"the carriage slides",
         carrello,
         punto(70, 0, 0),
         {{carrello, tutti}, {colonna, tutti}, {braccio, tutti}, {pinza, tutti}, {polso, tutti}},
         {piede, testa},
         0},
        {"the column stretches",
         colonna,
         punto(0, 0, 35),
         {{colonna, faccia_a}, {braccio, tutti}, {pinza, tutti}, {polso, tutti}},
         {testa},
         'z'},
        {"the arm stretches", braccio, punto(0, -21, 0), {{braccio, faccia_f}, {pinza, tutti}}, {}, 'y'},
    };
    // The carriage, actuated "assente", carries all its corners and both plates. The column and
    // the arm, actuated "presente", move only one face, so the foot plate on the column's fixed
    // face stays still while the column stretches.
    for (const Movimento& m : movimenti)
        for (int velocita : {0, 5, 8, 9, 10}) {
            costruisci_robot();
            std::map<int, angoli_scatola> parti;
            // Slot 1 is snapshotted too, although costruisci_robot puts nothing there, so any
            // stray move shows.
            for (int s = 1; s <= polso; ++s)
                parti[s] = angoli(cilindri_3d[s]);
            const angoli_disco piede0 = angoli(piastre[piede]), testa0 = angoli(piastre[testa]);
            const punto riferimento_testa = piastre[testa].get_punto_riferimento();
            const double corsa = cilindri_3d[m.spinta].get_misura_1();
            // Only stretches check an extent: the column's z extent should go from 50 to 50 + 35 *
            // fraction, and the arm's y extent from 10 to 10 + 21 * fraction.
            const double lunghezza = m.estensione ? estensione(cilindri_3d[m.spinta], m.estensione) : 0;
            const std::string caso = std::string(m.cosa) + " at speed " + std::to_string(velocita);

            // Expected state after a fraction of the stroke: d is the whole stroke scaled by it,
            // each corner listed for its part shifts by d and the rest keep their snapshot, and
            // plates shift whole or not at all. For the arm at 3/7, d is (0, -9, 0).
            auto verifica = [&](double frazione, const std::string& quando) {
                const punto d(m.d.get_x() * frazione, m.d.get_y() * frazione, m.d.get_z() * frazione);
                for (const auto& [s, iniziali] : parti) {
                    angoli_scatola attesi = iniziali;
                    const auto mossi = m.parti.find(s);
                    for (int k = 0; k < 8; ++k)
                        if (mossi != m.parti.end() && mossi->second.count(9 + k))
                            attesi[static_cast<std::size_t>(k)] =
                                spostati(std::array<punto, 1>{attesi[k]}, d)[0];
                    expect_punti(angoli(cilindri_3d[s]), attesi,
                                 caso + quando + " part " + std::to_string(s));
                }
                expect_punti(angoli(piastre[piede]),
                             m.piastre_mosse.count(piede) ? spostati(piede0, d) : piede0,
                             caso + quando + " foot");
                expect_punti(angoli(piastre[testa]),
                             m.piastre_mosse.count(testa) ? spostati(testa0, d) : testa0,
                             caso + quando + " head");
                if (m.piastre_mosse.count(testa))
                    expect_punto(piastre[testa].get_punto_riferimento(),
                                 spostati(std::array<punto, 1>{riferimento_testa}, d)[0], caso + quando);
                if (m.estensione) {
                    EXPECT_NEAR(estensione(cilindri_3d[m.spinta], m.estensione), lunghezza + corsa * frazione,
                                1e-9)
                        << caso << quando;
                }
            };

            // Speeds 9 and 10 finish on the first call, so the six calls after it must leave
            // everything at the end; speeds 0, 5 and 8 advance a seventh per call.
            const bool intera = velocita >= 9;
            for (int n = 1; n <= 7; ++n) {
                estendi_cilindro_3d(m.spinta, velocita);
                // n / 7.0 is exactly 1.0 at n = 7, which the exact comparison of the state relies
                // on.
                const double frazione = intera ? 1.0 : n / 7.0;
                verifica(frazione, " out " + std::to_string(n));
                EXPECT_EQ(cilindri_3d[m.spinta].get_occupazione(), frazione == 1.0 ? "fuori" : "intermedio")
                    << caso << " out " << n;
            }
            // Exact equality: the seventh step must land on the stroke itself, not on a floating
            // sum near it.
            EXPECT_EQ(cilindri_3d[m.spinta].get_posizione_stelo(), corsa) << caso;
            for (int n = 1; n <= 7; ++n) {
                ritrai_stelo_3d(m.spinta, velocita);
                // 1 - 7 / 7.0 is exactly 0.0, so the last retract must report "dentro".
                const double frazione = intera ? 0.0 : 1.0 - n / 7.0;
                verifica(frazione, " back " + std::to_string(n));
                EXPECT_EQ(cilindri_3d[m.spinta].get_occupazione(), frazione == 0.0 ? "dentro" : "intermedio")
                    << caso << " back " << n;
            }
            EXPECT_EQ(cilindri_3d[m.spinta].get_posizione_stelo(), 0.0) << caso;
        }
}

TEST(RodMotion, TheLastStepLandsExactlyOnTheEnd) {
    // A seventh of 16 added seven times is 15.999999999999996.
    for (double corsa : {16.0, 0.1, 93.3}) {
        reset_store();
        asse(scatola(1, "r", punto(0, 0, 0), 5, 5, 5), "P1_P4", "positivo", "presente", corsa);
        // Speed 3 also steps by a seventh, so seven calls must reach each stroke exactly and seven
        // more must return to exactly 0.
        for (int n = 0; n < 7; ++n)
            estendi_cilindro_3d(1, 3);
        EXPECT_EQ(cilindri_3d[1].get_posizione_stelo(), corsa);
        EXPECT_EQ(cilindri_3d[1].get_occupazione(), "fuori");
        for (int n = 0; n < 7; ++n)
            ritrai_stelo_3d(1, 3);
        EXPECT_EQ(cilindri_3d[1].get_posizione_stelo(), 0.0);
        EXPECT_EQ(cilindri_3d[1].get_occupazione(), "dentro");
    }
}

TEST(RodMotion, StepsAreCutToTheTravelLeftAndSomePartsDoNotMove) {
    // One drive of a single box: command, actuation, stroke, starting rod position, direction
    // (fuori true extends) and speed, then the expected rod position, state and x shift shared by
    // the box and its child.
    struct Caso {
        const char* cosa;
        const char* comando;
        const char* azionamento;
        double corsa, posizione;
        bool fuori;
        int velocita;
        double posizione_attesa;
        const char* stato;
        double passo_x; // how far the box moves along x
    };
    // Case 2: a stroke of 70 at speed 5 retracts a seventh, 10, so 70 becomes 60 and the box moves
    // -10 along x. Case 3: speed 9 asks for the whole 70 but only 4 are left, so the step is 4.
    // The last four cases move nothing, yet the unknown command and the empty actuation still
    // leave the rod at 70 and "fuori", and a stroke of 0 reports "fuori" even when retracting.
    const Caso casi[] = {
        {"whole stroke at speed 10", "P1_P4", "assente", 70, 0, true, 10, 70, "fuori", 70},
        {"a seventh at speed 5", "P1_P4", "assente", 70, 70, false, 5, 60, "intermedio", -10},
        {"a step cut to the 4 left", "P1_P4", "assente", 70, 4, false, 9, 0, "dentro", -4},
        {"already out", "P1_P4", "assente", 70, 70, true, 5, 70, "fuori", 0},
        {"already in", "P1_P4", "assente", 70, 0, false, 5, 0, "dentro", 0},
        {"a stroke of 0 out", "P1_P4", "assente", 0, 0, true, 5, 0, "fuori", 0},
        {"a stroke of 0 in", "P1_P4", "assente", 0, 0, false, 10, 0, "fuori", 0},
        {"an unknown command", "P2_P7", "assente", 70, 0, true, 10, 70, "fuori", 0},
        {"an unknown actuation", "P1_P4", "", 70, 0, true, 10, 70, "fuori", 0},
    };
    for (const Caso& k : casi) {
        reset_store();
        cilindro3D& c =
            asse(scatola(1, "r", punto(0, 0, 0), 5, 5, 5), k.comando, "positivo", k.azionamento, k.corsa);
        // Set after asse, which zeroes the rod and marks it "dentro", so even the case already out
        // starts in state "dentro".
        c.set_posizione_stelo(k.posizione);
        // Table 1 names the child box, so whatever shift the rod makes, the child must make too.
        c.set_tabella_testi_1("figlio", 0);
        scatola(2, "figlio", punto(0, 0, 5), 1, 1, 1);
        const angoli_scatola prima = angoli(c), figlio = angoli(cilindri_3d[2]);
        if (k.fuori)
            estendi_cilindro_3d(1, k.velocita);
        else
            ritrai_stelo_3d(1, k.velocita);
        EXPECT_EQ(c.get_posizione_stelo(), k.posizione_attesa) << k.cosa;
        EXPECT_EQ(c.get_occupazione(), k.stato) << k.cosa;
        expect_punti(angoli(c), spostati(prima, punto(k.passo_x, 0, 0)), k.cosa);
        expect_punti(angoli(cilindri_3d[2]), spostati(figlio, punto(k.passo_x, 0, 0)), k.cosa);
        // The extents follow the box, whatever moved.
        EXPECT_EQ(c.get_x(), 5.0) << k.cosa;
    }
}

TEST(RodMotion, AnEdgeAskewToTheAxesSplitsTheStepOverItsComponents) {
    reset_store();
    cilindro3D& c = asse(scatola(1, "r", punto(0, 0, 0), 5, 5, 5), "P1_P4", "negativo", "assente", 10);
    // P12 three across and four up from P9: the step runs from P12 toward P9 when out.
    c.set_vertici(punto(0, 0, 0), punto(0, -1, 0), punto(3, -1, 4), punto(3, 0, 4), punto(0, 0, -1),
                  punto(0, -1, -1), punto(3, -1, 3), punto(3, 0, 3));
    const angoli_scatola prima = angoli(c);
    // The unit vector from P12 (3, 0, 4) to P9 (0, 0, 0) is (-0.6, 0, -0.8); a whole stroke of 10
    // gives (-6, 0, -8) on every corner, since the actuation is "assente".
    estendi_cilindro_3d(1, 10);
    expect_punti(angoli(c), spostati(prima, punto(-6, 0, -8)), "askew");
}

TEST(CarriedParts, NamesThatNameNothingOrComeBackAreMovedOnce) {
    reset_store();
    // A names B twice and a name no part bears; B names A back and a plate, whose part is B
    // again; A names the plate too.
    cilindro3D& a = asse(scatola(1, "A", punto(0, 0, 0), 5, 5, 5), "P1_P4", "positivo", "assente", 7);
    a.set_tabella_testi_1("nessuno", 0);
    a.set_tabella_testi_1("B", 1);
    a.set_tabella_testi_1("B", 3);
    a.set_tabella_testi_2("P", 4);
    cilindro3D& b = scatola(2, "B", punto(0, 0, 5), 1, 1, 1);
    b.set_tabella_testi_1("A", 0);
    b.set_tabella_testi_2("P", 0);
    disco(3, "P", punto(1, 1, 6), 'z', 1, 1).set_senso("B");
    scatola(4, "b", punto(9, 9, 9), 1, 1, 1); // names differ in letter case
    const angoli_scatola a0 = angoli(a), b0 = angoli(b), c0 = angoli(cilindri_3d[4]);
    const angoli_disco p0 = angoli(piastre[3]);

    // One whole stroke of 7 along +x. Despite the duplicate B, the cycle A to B to A and the plate
    // named by both, A, B and the plate each shift by 7 once, and the lower-case b not at all.
    estendi_cilindro_3d(1, 10);
    const punto d(7, 0, 0);
    expect_punti(angoli(a), spostati(a0, d), "A");
    expect_punti(angoli(b), spostati(b0, d), "B");
    expect_punti(angoli(piastre[3]), spostati(p0, d), "plate");
    expect_punti(angoli(cilindri_3d[4]), c0, "b");

    // The carrying operations keep the same rule: a part moved, a plate moved, a part's copy.
    record_mossi da_b;
    // Seeded with B, the record lets trasla_parte_in move B and what B names, A and the plate,
    // each once: all three shift 1 along y.
    da_b.prendi_parte(2);
    trasla_parte_in(2, punto(0, 1, 0), da_b);
    expect_punti(angoli(a), spostati(a0, punto(7, 1, 0)), "A carried by B");
    expect_punti(angoli(b), spostati(b0, punto(7, 1, 0)), "B");
    expect_punti(angoli(piastre[3]), spostati(p0, punto(7, 1, 0)), "the plate B names");
    record_mossi dalla_piastra;
    dalla_piastra.prendi_piastra(3);
    // The plate names B, so B rises 2 in z with it; A is not checked here, but the copy below
    // shows that it rose too.
    trasla_piastra_in(3, punto(0, 0, 2), dalla_piastra);
    expect_punti(angoli(piastre[3]), spostati(p0, punto(7, 1, 2)), "plate");
    expect_punti(angoli(b), spostati(b0, punto(7, 1, 2)), "B on the plate");
    // A copy of A shifted by -2 in z has A's corners at (7, 1, 0), so A stood at (7, 1, 2); the
    // check on B shows that making the copy also moved B in the store back down by 2.
    const cilindro3D spostato = copia_traslata_cilindro_3d(cilindri_3d[1], 0, 0, -2);
    expect_punti(angoli(spostato), spostati(a0, punto(7, 1, 0)), "A copy");
    expect_punti(angoli(b), spostati(b0, punto(7, 1, 0)), "B under A's copy");

    // A ring turns once too.
    const angoli_scatola a1 = angoli(a), b1 = angoli(b);
    // Half a radian about the z axis through the origin; A and B name each other, yet each turns
    // only once.
    ruota_cilindro_3d(1, 0.5, punto(0, 0, 0), punto(0, 0, 1));
    expect_punti(angoli(a), girati(a1, punto(), punto(0, 0, 1), 0.5), "A turned");
    expect_punti(angoli(b), girati(b1, punto(), punto(0, 0, 1), 0.5), "B turned");
}

TEST(CarriedParts, ACarriedPlateMovesItsPointsAndPositionOnly) {
    reset_store();
    piastra& p = disco(1, "P", punto(1, 2, 3), 'z', 2, 1);
    // Index 8 lies past the outline points 0 to 7 that angoli reads; this point and punto_1 must
    // stay where they are.
    p.set_contorno_3(punto(50, 50, 50), 8);
    p.set_punto_1(punto(7, 7, 7));
    const piastra prima = p;
    record_mossi mossi;
    mossi.prendi_piastra(1);
    // The centre moves from (1, 2, 3) to (2, 4, 6). With a thickness of 1, punto_5 and the
    // reference both sit one unit up the z axis, so both land on (2, 4, 7), and z goes from 3 to
    // 6.
    trasla_piastra_in(1, punto(1, 2, 3), mossi);
    const piastra& mossa = piastre[1];
    expect_punti(angoli(mossa), spostati(angoli(prima), punto(1, 2, 3)), "outline");
    expect_punto(mossa.get_punto_4(), punto(2, 4, 6), "axis");
    expect_punto(mossa.get_punto_5(), punto(2, 4, 7), "axis");
    expect_punto(mossa.get_punto_riferimento(), punto(2, 4, 7), "reference");
    EXPECT_EQ(mossa.get_z(), 6.0);
    expect_punto(mossa.get_contorno_3(8), punto(50, 50, 50), "point 8");
    expect_punto(mossa.get_punto_1(), punto(7, 7, 7), "other points");
}

} // namespace
