// A work cell with workpieces run through the window's tick from the start command to the stop.
//
// sim_cell_feeder_belt.pn2: double-acting cylinders behind levers; X (speed 10) drives feeder A1,
// pushing right, its body over x 200..256 and y 244..300; Z (speed 7) drives the four-module belt
// T1 laid along x from 256 to 480, running right into unloading station U1 at x 480..536.
//
// sim_cell_robot_pick.pn2: the cartesian robot R1 of sim_robot_cartesian.pn2 (axes X, Z, Y, W, G)
// beside a line on y 376..432: F (speed 10) drives feeder A1 (x 72..128), which makes pieces lying
// along y; B (speed 7) drives the two-module belt T1 (x 128..240), which ends in nothing. The open
// jaws hang over the belt at x 160..216, y 388..420, their feet on the belt's face; station U1
// (x 152..208, y 488..544) lies under them once the arm is out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/message_recorder.h"
#include "document/containers.h"
#include "document/writer.h"
#include "engine_fixture.h"
#include "model/store.h"
#include "run_fixture.h"
#include "sheet/globals.h"
#include "simulation/control/run_control.h"
#include "simulation/control/run_tick.h"

namespace {

void tick(int n = 1) {
    for (int k = 0; k < n; ++k) {
        esegui_passo_tick();
        avanza_orologio();
    }
}

std::string testo_documento() {
    copia.attrezzatura.clear();
    write_all_sections(0);
    return copia.attrezzatura.text();
}

void leva(const std::string& valvola, bool azionata) {
    valvole[static_cast<size_t>(valvola_di(valvola))].set_posizione(azionata ? "SI" : "NO");
}

std::vector<int> pezzi_presenti() {
    std::vector<int> v;
    for (int i = 1; i < max_pezzi; ++i)
        if (!pezzi[static_cast<size_t>(i)].get_nome().empty()) v.push_back(i);
    return v;
}

const cilindro3D& corpo_pezzo(int i) {
    return cilindri_3d[static_cast<size_t>(pezzi[static_cast<size_t>(i)].get_indice_corpo())];
}

double x_pezzo(int i) {
    return corpo_pezzo(i).get_vertice(9).get_x();
}

const cilindro3D& parte(const std::string& nome) {
    for (int j = 1; j < max_cilindri_3d; ++j)
        if (cilindri_3d[static_cast<size_t>(j)].get_asse() == nome)
            return cilindri_3d[static_cast<size_t>(j)];
    ADD_FAILURE() << "no part " << nome;
    return cilindri_3d[0];
}

class CellRunGolden : public ::testing::Test {
  protected:
    void SetUp() override {
        motore_pulito();
        simulazione_in_corso = 0;
        modo_passo_passo = 0;
        passo_eseguito = 0;
        azzera_orologio();
        tick();
    }
    void TearDown() override { simulazione_in_corso = 0; }

    // Opens the fixture, keeps its document as written and starts the run, which says nothing.
    void avvia(const std::string& nome) {
        ASSERT_TRUE(carica_fixture(nome));
        documento = testo_documento();
        MessageRecorder messaggi;
        avvia_arresta_simulazione("continua");
        ASSERT_EQ(simulazione_in_corso, 1);
        EXPECT_EQ(messaggi.numbers, std::vector<int>{});
        tick(2);
        EXPECT_TRUE(pezzi_presenti().empty());
    }
    // Stops the run: the first idle tick leaves no piece and the document as it was.
    void ferma() {
        avvia_arresta_simulazione("continua");
        ASSERT_EQ(simulazione_in_corso, 0);
        tick();
        EXPECT_TRUE(pezzi_presenti().empty()) << "no workpiece survives the run";
        EXPECT_EQ(testo_documento(), documento);
    }

    std::string documento;
};

// The belt's cylinder at speed 7 changes its travel every fourth tick: one belt step each time.
TEST_F(CellRunGolden, AFeederPushesAPieceThatTheBeltCarriesIntoTheStation) {
    avvia("sim_cell_feeder_belt.pn2");
    if (HasFatalFailure()) return;

    leva("VX", true);
    tick();
    ASSERT_EQ(pezzi_presenti(), std::vector<int>{1}) << "made as the pusher reaches its end";
    EXPECT_EQ(x_pezzo(1), 256);
    tick(10);
    EXPECT_EQ(pezzi_presenti(), std::vector<int>{1}) << "one piece per end of stroke";

    // Four strokes of the belt, out and back: 28 steps of 8 carry the piece off the belt.
    std::vector<double> passi;
    for (int corsa = 0; corsa < 4; ++corsa) {
        leva("VZ", corsa % 2 == 0);
        for (int k = 0; k < 32 && !pezzi[1].get_nome().empty(); ++k) {
            tick();
            if (!pezzi[1].get_nome().empty() && (passi.empty() || passi.back() != x_pezzo(1)))
                passi.push_back(x_pezzo(1));
        }
    }
    ASSERT_FALSE(passi.empty());
    for (size_t k = 1; k < passi.size(); ++k)
        EXPECT_EQ(passi[k] - passi[k - 1], 8) << k;
    EXPECT_EQ(passi.back(), 472);
    EXPECT_EQ(pezzi[1].get_nome(), "") << "taken by the station";

    leva("VX", false);
    tick(2);
    EXPECT_EQ(pezzi_presenti(), std::vector<int>{1}) << "the mouth is free again";

    ferma();
}

// Feeder, belt stroke, jaws closing on the halted piece, column up, arm out, jaws open.
TEST_F(CellRunGolden, ARobotTakesThePieceTheBeltHaltedAndLaysItIntoTheStation) {
    avvia("sim_cell_robot_pick.pn2");
    if (HasFatalFailure()) return;

    // The pusher stays out, so its way back makes no second piece.
    leva("VF", true);
    tick();
    ASSERT_EQ(pezzi_presenti(), std::vector<int>{1});
    EXPECT_EQ(x_pezzo(1), 128);
    EXPECT_EQ(pezzi[1].get_indice_trasportatore_lineare(), 1);

    // One belt stroke: seven steps of 8 halt the piece midway between the open jaws.
    leva("VB", true);
    tick(32);
    ASSERT_EQ(pezzi_presenti(), std::vector<int>{1});
    EXPECT_EQ(x_pezzo(1), 184);
    EXPECT_EQ(corpo_pezzo(1).get_vertice(13).get_z(), 40) << "on the belt's face";

    // The jaws close on it: it is held, off the belt's row, and clamped between the jaws' faces.
    leva("VG", true);
    tick();
    const cilindro3D& pinza_1 = parte("R1_pinza_1");
    EXPECT_EQ(pinza_1.get_occupazione(), "fuori");
    EXPECT_EQ(pinza_1.get_tabella_testi_1(0), corpo_pezzo(1).get_asse());
    EXPECT_EQ(pezzi[1].get_indice_trasportatore_lineare(), 0);
    EXPECT_EQ(pezzi[1].get_cella_lineare(), 0);
    EXPECT_EQ(pinza_1.get_vertice(11).get_x(), x_pezzo(1));
    EXPECT_EQ(parte("R1_pinza_2").get_vertice(9).get_x(), corpo_pezzo(1).get_vertice(11).get_x());

    // The column lifts it a module, the arm takes it two modules out, over the station.
    leva("VZ", true);
    tick(32);
    EXPECT_EQ(corpo_pezzo(1).get_vertice(13).get_z(), 40 + 56);
    EXPECT_EQ(corpo_pezzo(1).get_vertice(9).get_y(), 424);
    leva("VY", true);
    tick();
    EXPECT_EQ(corpo_pezzo(1).get_vertice(9).get_y(), 424 + 112);
    EXPECT_EQ(x_pezzo(1), 184);
    EXPECT_EQ(corpo_pezzo(1).get_vertice(13).get_z(), 40 + 56);
    EXPECT_EQ(pinza_1.get_tabella_testi_1(0), corpo_pezzo(1).get_asse());

    // The jaws open over the station, which takes the piece away; the belt's next stroke has none.
    leva("VG", false);
    tick();
    EXPECT_EQ(pinza_1.get_tabella_testi_1(0), "");
    EXPECT_TRUE(pezzi_presenti().empty()) << "taken by the station";
    leva("VB", false);
    tick(32);
    EXPECT_TRUE(pezzi_presenti().empty());

    ferma();
}

} // namespace
