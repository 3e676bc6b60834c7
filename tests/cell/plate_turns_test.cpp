#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "cell/carried_turns.h"
#include "cell/plate_drive.h"
#include "cell/point_rotations.h"
#include "cell_fixture.h"
#include "test_support.h"

namespace {

constexpr double quarto = 90 * pi_greco / 180;
// A quarter turn as a document's 15 digits give it back: seven sevenths of it fall short by
// rounding.
constexpr double quarto_letto = 1.5707963267949;

// A wrist in small: a plate turning about a line parallel to `asse` through `centro`, with a
// block mounted on it that holds two jaws.
struct Polso {
    int piastra = 10, zeppa = 11, dito_1 = 12, dito_2 = 13;
    punto centro, direzione;
};

Polso costruisci_polso(char asse, const std::string& azionamento, const std::string& rotazione,
                       double quota) {
    reset_store();
    Polso w;
    w.centro = punto(40, 60, 50);
    w.direzione = asse == 'x' ? punto(1, 0, 0) : (asse == 'y' ? punto(0, 1, 0) : punto(0, 0, 1));
    piastra& p = disco(w.piastra, "polso_r", w.centro, asse, 6, 2);
    p.set_sensore_2(azionamento);
    p.set_rotazione(rotazione);
    p.set_quota(quota);
    p.set_descrizione_2("C1");
    // The builders name the mounted part in the first place as well as in senso.
    p.set_senso(azionamento == "pneumatico" ? "" : "zeppa");
    p.set_posto("zeppa", 1);
    scatola(w.zeppa, "zeppa", punto(36, 64, 44), 8, 8, 4).set_tabella_testi_1("dito_1", 0);
    cilindri_3d[w.zeppa].set_tabella_testi_1("dito_2", 1);
    scatola(w.dito_1, "dito_1", punto(36, 64, 40), 2, 8, 4);
    scatola(w.dito_2, "dito_2", punto(42, 64, 40), 2, 8, 4);
    return w;
}

struct Stato {
    angoli_disco piastra;
    angoli_scatola zeppa, dito_1, dito_2;
};

Stato stato_di(const Polso& w) {
    return {angoli(piastre[w.piastra]), angoli(cilindri_3d[w.zeppa]), angoli(cilindri_3d[w.dito_1]),
            angoli(cilindri_3d[w.dito_2])};
}

void expect_girato(const Polso& w, const Stato& prima, double angolo, const std::string& cosa) {
    expect_punti(angoli(piastre[w.piastra]), girati(prima.piastra, w.centro, w.direzione, angolo),
                 cosa + " plate");
    expect_punti(angoli(cilindri_3d[w.zeppa]), girati(prima.zeppa, w.centro, w.direzione, angolo),
                 cosa + " block");
    expect_punti(angoli(cilindri_3d[w.dito_1]), girati(prima.dito_1, w.centro, w.direzione, angolo),
                 cosa + " jaw 1");
    expect_punti(angoli(cilindri_3d[w.dito_2]), girati(prima.dito_2, w.centro, w.direzione, angolo),
                 cosa + " jaw 2");
}

void passo(int piastra, bool avanti, int velocita) {
    if (avanti)
        ruota_piastra_carico_sin(piastra, velocita);
    else
        ruota_piastra_carico_des(piastra, velocita);
}

TEST(PlateDrive, AnElectricPlateTurnsWithItsPartsInBothSensesAndBothDirections) {
    struct Caso {
        char asse;
        const char* rotazione;
        bool avanti;
        int velocita;
        double quota;
        double segno; // of the turn about the axis's positive direction
    };
    const Caso casi[] = {
        {'x', "orario", true, 5, quarto, 1},           {'x', "antiorario", true, 5, quarto, -1},
        {'x', "orario", false, 5, quarto, -1},         {'x', "antiorario", false, 2, quarto, 1},
        {'y', "orario", true, 0, quarto, 1},           {'z', "orario", true, 8, 2 * quarto, 1},
        {'z', "antiorario", true, 10, 2 * quarto, -1}, {'z', "orario", false, 9, quarto, -1},
    };
    for (const Caso& k : casi) {
        const Polso w = costruisci_polso(k.asse, "elettrico", k.rotazione, k.quota);
        const Stato prima = stato_di(w);
        const std::string cosa = std::string(1, k.asse) + " " + k.rotazione +
                                 (k.avanti ? " forward" : " back") + " speed " + std::to_string(k.velocita);
        const bool intera = k.velocita >= 9;
        const double passo_atteso = intera ? k.quota : k.quota / 7;
        for (int n = 1; n <= (intera ? 1 : 7); ++n) {
            passo(w.piastra, k.avanti, k.velocita);
            expect_girato(w, prima, k.segno * n * passo_atteso, cosa + " step " + std::to_string(n));
        }
        const piastra& p = piastre[w.piastra];
        if (k.avanti) {
            // A whole stroke ends "fuori" and the count starts again.
            EXPECT_EQ(p.get_stato(), "fuori") << cosa;
            EXPECT_EQ(p.get_quota_z(), 0.0) << cosa;
        } else {
            // Back from the start the count falls below 0.
            EXPECT_EQ(p.get_stato(), "intermedio") << cosa;
            EXPECT_NEAR(p.get_quota_z(), -k.quota, 1e-12) << cosa;
        }
        // The axis lies on the turning line and the reference point on the axis: they stay.
        expect_punto(p.get_punto_4(), w.centro, cosa + " axis");
        const punto d = w.direzione;
        expect_punto(p.get_punto_riferimento(),
                     punto(40 + 2 * d.get_x(), 60 + 2 * d.get_y(), 50 + 2 * d.get_z()), cosa + " reference");
    }
}

TEST(PlateDrive, AnElectricStrokeEndsOnItsSeventhStepStartsAgainAndComesBackToExactlyZero) {
    const Polso w = costruisci_polso('z', "elettrico", "orario", quarto_letto);
    piastra& p = piastre[w.piastra];
    for (int n = 1; n <= 6; ++n) {
        passo(w.piastra, true, 5);
        EXPECT_EQ(p.get_stato(), "intermedio") << n;
    }
    passo(w.piastra, true, 5);
    EXPECT_EQ(p.get_stato(), "fuori");
    passo(w.piastra, true, 5); // the next stroke turns on in the same sense
    EXPECT_EQ(p.get_stato(), "intermedio");
    EXPECT_NEAR(p.get_quota_z(), quarto_letto / 7, 1e-15);
    for (int n = 0; n < 4; ++n)
        passo(w.piastra, false, 5);
    for (int n = 0; n < 3; ++n)
        passo(w.piastra, true, 5);
    // Three sevenths down and back up land on 0, not a rounding error beside it.
    EXPECT_EQ(p.get_quota_z(), 0.0);
    EXPECT_EQ(p.get_stato(), "fuori");
}

TEST(PlateDrive, APneumaticPlateTurnsItselfAndItsPlacesBetweenItsEnds) {
    for (const auto& [velocita, corsa] :
         {std::pair{5, quarto}, std::pair{10, quarto}, std::pair{5, quarto_letto}}) {
        const Polso w = costruisci_polso('x', "pneumatico", "orario", corsa);
        const Stato prima = stato_di(w);
        const piastra& p = piastre[w.piastra];
        const int passi = velocita == 10 ? 1 : 7;
        for (int n = 1; n <= passi; ++n) {
            passo(w.piastra, true, velocita);
            expect_girato(w, prima, corsa * n / passi, "forward " + std::to_string(n));
            EXPECT_EQ(p.get_stato(), n == passi ? "fuori" : "intermedio");
        }
        EXPECT_EQ(p.get_quota_z(), corsa); // the count stays at the end
        passo(w.piastra, true, velocita);  // out: no further
        expect_girato(w, prima, corsa, "held out");
        for (int n = 1; n <= passi; ++n) {
            passo(w.piastra, false, velocita);
            expect_girato(w, prima, corsa * (passi - n) / passi, "back " + std::to_string(n));
        }
        EXPECT_EQ(p.get_stato(), "dentro");
        EXPECT_EQ(p.get_quota_z(), 0.0);
        passo(w.piastra, false, velocita); // in: no further
        expect_girato(w, prima, 0, "held in");
    }
}

TEST(PlateDrive, ANeutralPlateOrAStrokeOfZeroTurnsNothing) {
    struct Caso {
        const char* azionamento;
        double quota;
    };
    for (const Caso& k :
         {Caso{"elettrico", 0}, Caso{"pneumatico", 0}, Caso{"neutro", quarto}, Caso{"", quarto}})
        for (bool avanti : {true, false}) {
            const Polso w = costruisci_polso('z', k.azionamento, "orario", k.quota);
            const Stato prima = stato_di(w);
            passo(w.piastra, avanti, 5);
            expect_girato(w, prima, 0, std::string(k.azionamento) + " " + std::to_string(k.quota));
            EXPECT_EQ(piastre[w.piastra].get_stato(), "dentro");
            EXPECT_EQ(piastre[w.piastra].get_quota_z(), 0.0);
        }
}

TEST(CarriedTurns, APartTurnsItsFirstTwoPartsAndEveryPlateAndThePlatesRememberIt) {
    reset_store();
    cilindro3D& braccio = scatola(1, "braccio", punto(0, 10, 0), 10, 4, 4);
    braccio.set_tabella_testi_1("primo", 0);
    braccio.set_tabella_testi_1("terzo", 2); // only the first two entries are followed
    braccio.set_tabella_testi_2("polso_r", 3);
    scatola(2, "primo", punto(10, 10, 0), 2, 2, 2);
    scatola(3, "terzo", punto(20, 10, 0), 2, 2, 2);
    disco(4, "polso_r", punto(12, 8, 2), 'x', 2, 1).set_senso("zeppa");
    scatola(5, "zeppa", punto(13, 9, 1), 2, 2, 2);
    const angoli_scatola b0 = angoli(braccio), p0 = angoli(cilindri_3d[2]), t0 = angoli(cilindri_3d[3]),
                         z0 = angoli(cilindri_3d[5]);
    const angoli_disco d0 = angoli(piastre[4]);
    // The line's first point lies within 0.0001 of the second's x and y: snapped, parallel to z.
    const punto a(0.00004, 10, 0), b(0, 10, 5), o(0, 10, 0), u(0, 0, 1);
    ruota_cilindro_3d(1, 0.8, a, b);
    expect_punti(angoli(braccio), girati(b0, o, u, 0.8), "arm");
    expect_punti(angoli(cilindri_3d[2]), girati(p0, o, u, 0.8), "entry 0");
    expect_punti(angoli(cilindri_3d[3]), t0, "entry 2");
    expect_punti(angoli(piastre[4]), girati(d0, o, u, 0.8), "plate");
    expect_punti(angoli(cilindri_3d[5]), girati(z0, o, u, 0.8), "part on the plate");
    expect_punto(piastre[4].get_punto_4(), girato(punto(12, 8, 2), o, u, 0.8), "the plate's axis");
    EXPECT_TRUE(piastra_trascinata[4]);
    expect_punto(punti_1[4], o, "memory", 0);
    expect_punto(punti_2[4], b, "memory", 0);
    EXPECT_FALSE(piastra_trascinata[3]);

    azzera_memoria_trascinamento();
    EXPECT_FALSE(piastra_trascinata[4]);
    expect_punto(punti_1[4], punto(), "cleared", 0);
}

TEST(CarriedTurns, AWristTurnedOnceByItsArmTurnsItsOwnWayByWhatItRemembers) {
    // A plate in a plane x = const, carried once: the memory decides the sense of its own drive.
    auto gira = [](bool ricordata) {
        reset_store();
        piastra& p = disco(1, "w", punto(0, 0, 0), 'z', 2, 1);
        // Its axis tilted into the plane x = 0.
        p.set_punto_5(punto(0, 1, 1));
        p.set_descrizione_2("C2");
        p.set_contorno_3(punto(0, -1, -1), 0); // quadrant II against contorno_4's first point
        p.set_contorno_4(punto(0, 1, 1), 0);
        if (ricordata) {
            piastra_trascinata[1] = true;
            punti_1[1] = punto(0, 2, 2);
        }
        ruota_piastra_asse(1, 0.2, p.get_punto_4(), p.get_punto_5(), false);
        return p.get_contorno_4(3);
    };
    const punto senza = gira(false), con = gira(true);
    EXPECT_GT(std::fabs(senza.get_x() - con.get_x()) + std::fabs(senza.get_y() - con.get_y()), 1e-3);
}

} // namespace
