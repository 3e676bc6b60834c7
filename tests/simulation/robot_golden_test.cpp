// Robots driven by double-acting cylinders through lever valves, run through the window's tick
// from the start command to the stop, as a student would run them. The positions asserted are what
// the student expects to see: a stroke end where the robot's geometry puts it, everything that
// rides on a moving part following it, and after the stop the cell exactly as it was.
//
// sim_robot_cartesian.pn2: cartesian robot R1 (base along x, 3 modules; column at the start; arm of
// 3 modules with a stroke of 2; a pneumatic wrist turning clockwise) placed with its fixed base's anchor at
// (160, 320), axes X (speed 10), Z (speed 7), Y, W and G (speed 10), each behind its own lever.
// sim_robot_cylindrical.pn2: cylindrical robot R2 at (200, 300) (base 90 degrees clockwise on A,
// upright H, arm pointing +x on B, an electric wrist on P, jaws J) and R3 at (500, 300) (base 180
// degrees anticlockwise on Q at speed 7, arm fixed pointing +y, upright K, jaws L).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../model/message_recorder.h"
#include "cell_fixture.h"
#include "document/containers.h"
#include "document/open.h"
#include "document/writer.h"
#include "engine_fixture.h"
#include "model/store.h"
#include "platform/paths.h"
#include "run_fixture.h"
#include "sheet/globals.h"
#include "simulation/control/run_control.h"
#include "simulation/control/run_tick.h"
#include "test_support.h"

namespace {

constexpr double pi = 3.14159265358979;

// One tick of the window, less its painting.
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

cilindro3D& parte(const std::string& nome) {
    for (int j = 1; j < max_cilindri_3d; ++j)
        if (cilindri_3d[static_cast<size_t>(j)].get_asse() == nome)
            return cilindri_3d[static_cast<size_t>(j)];
    ADD_FAILURE() << "no part " << nome;
    return cilindri_3d[0];
}

piastra& piatto(const std::string& nome) {
    for (int k = 1; k < max_piastre; ++k)
        if (piastre[static_cast<size_t>(k)].get_numero_moduli() == nome)
            return piastre[static_cast<size_t>(k)];
    ADD_FAILURE() << "no plate " << nome;
    return piastre[0];
}

void leva(const std::string& valvola, bool azionata) {
    valvole[static_cast<size_t>(valvola_di(valvola))].set_posizione(azionata ? "SI" : "NO");
}

// Every part and plate of the cell: corners, extents and rod state; outline points and axis.
struct Cella {
    std::map<std::string, angoli_scatola> scatole;
    std::map<std::string, std::vector<double>> misure;
    std::map<std::string, angoli_disco> dischi;
    std::map<std::string, std::array<punto, 2>> assi;
};

Cella cella() {
    Cella c;
    for (int j = 1; j < max_cilindri_3d; ++j) {
        const cilindro3D& p = cilindri_3d[static_cast<size_t>(j)];
        if (p.get_asse().empty()) continue;
        c.scatole[p.get_asse()] = angoli(p);
        c.misure[p.get_asse()] = {p.get_x(), p.get_y(), p.get_z(), p.get_posizione_stelo()};
    }
    for (int k = 1; k < max_piastre; ++k) {
        const piastra& p = piastre[static_cast<size_t>(k)];
        if (p.get_numero_moduli().empty()) continue;
        c.dischi[p.get_numero_moduli()] = angoli(p);
        c.assi[p.get_numero_moduli()] = {p.get_punto_4(), p.get_punto_5()};
    }
    return c;
}

// The cell as `attesa`, within `tolleranza` (0: exactly).
void expect_cella(const Cella& attesa, double tolleranza, const std::string& quando) {
    const Cella vista = cella();
    for (const auto& [nome, angoli] : attesa.scatole)
        expect_punti(vista.scatole.at(nome), angoli, quando + ": " + nome, tolleranza);
    for (const auto& [nome, m] : attesa.misure)
        for (size_t k = 0; k < m.size(); ++k)
            EXPECT_NEAR(vista.misure.at(nome)[k], m[k], tolleranza)
                << quando << ": " << nome << " measure " << k;
    for (const auto& [nome, punti] : attesa.dischi)
        expect_punti(vista.dischi.at(nome), punti, quando + ": " + nome, tolleranza);
    for (const auto& [nome, asse] : attesa.assi)
        expect_punti(vista.assi.at(nome), asse, quando + ": axis of " + nome, tolleranza);
}

class RobotRun : public ::testing::Test {
  protected:
    void SetUp() override {
        motore_pulito();
        simulazione_in_corso = 0;
        modo_passo_passo = 0;
        passo_eseguito = 0;
        azzera_orologio();
        tick(); // the program's first idle tick
    }
    void TearDown() override { simulazione_in_corso = 0; }

    // Opens the fixture, keeps the cell and the document as they are, and starts the run.
    void avvia(const std::string& nome) { avvia_file(std::string(QUORVANE_FIXTURES) + "/" + nome); }
    void avvia_file(const std::string& percorso) {
        ASSERT_TRUE(carica_pn2(0, percorso));
        riposo = cella();
        documento = testo_documento();
        MessageRecorder messaggi;
        avvia_arresta_simulazione("continua");
        EXPECT_EQ(messaggi.numbers, std::vector<int>{});
        ASSERT_EQ(simulazione_in_corso, 1);
        tick(2);
        expect_cella(riposo, 0, "the first ticks, every valve at rest");
    }
    // Stops the run: the first idle tick puts back the cell, and the document is as it was.
    void ferma() {
        avvia_arresta_simulazione("continua");
        ASSERT_EQ(simulazione_in_corso, 0);
        tick();
        expect_cella(riposo, 0, "after the stop");
        for (int j = 1; j < max_cilindri_3d; ++j)
            EXPECT_EQ(cilindri_3d[static_cast<size_t>(j)].get_posizione_stelo(), 0.0);
        EXPECT_EQ(testo_documento(), documento);
    }

    Cella riposo;
    std::string documento;
};

// The boxes and plates of `nomi` in `c` moved by d.
void sposta(Cella& c, const std::vector<std::string>& nomi, punto d) {
    for (const std::string& n : nomi) {
        if (c.scatole.count(n)) c.scatole[n] = spostati(c.scatole[n], d);
        if (c.dischi.count(n)) c.dischi[n] = spostati(c.dischi[n], d);
        if (c.assi.count(n)) c.assi[n] = spostati(c.assi[n], d);
    }
}

// The boxes and plates of `nomi` in `c` turned about the vertical line through o.
void gira(Cella& c, const std::vector<std::string>& nomi, punto o, double angolo) {
    const punto su(0, 0, 1);
    for (const std::string& n : nomi) {
        if (c.scatole.count(n)) c.scatole[n] = girati(c.scatole[n], o, su, angolo);
        if (c.dischi.count(n)) c.dischi[n] = girati(c.dischi[n], o, su, angolo);
        if (c.assi.count(n)) c.assi[n] = girati(c.assi[n], o, su, angolo);
    }
}

} // namespace

TEST_F(RobotRun, CartesianAxesReachTheirStrokeEndsCarryingWhatRidesOnThemAndComeBack) {
    avvia("sim_robot_cartesian.pn2");
    Cella attesa = riposo;
    const std::vector<std::string> sopra_colonna = {"R1_braccio", "R1_polso_p", "R1_polso_r",
                                                    "R1_zepp",    "R1_pinza_1", "R1_pinza_2"};
    std::vector<std::string> sul_carrello = sopra_colonna;
    sul_carrello.push_back("R1_montante");

    // The carriage at speed 10: its whole stroke of two modules in one step, the robot with it.
    leva("VX", true);
    tick();
    EXPECT_EQ(parte("R1_base_p").get_occupazione(), "fuori");
    sposta(attesa, {"R1_base_p"}, punto(112, 0, 0));
    sposta(attesa, sul_carrello, punto(112, 0, 0));
    attesa.misure["R1_base_p"][3] = 112;
    expect_cella(attesa, 1e-9, "carriage out");

    // The column at speed 7 stretches a module in seven equal steps of 8, one every fourth
    // tick, and lands exactly on its end.
    leva("VZ", true);
    std::vector<double> estensioni;
    for (int k = 0; k < 32; ++k) {
        tick();
        const double e = parte("R1_montante").get_posizione_stelo();
        if (estensioni.empty() || estensioni.back() != e) estensioni.push_back(e);
    }
    EXPECT_EQ(estensioni, (std::vector<double>{0, 8, 16, 24, 32, 40, 48, 56}));
    EXPECT_EQ(parte("R1_montante").get_occupazione(), "fuori");
    // Its extents are measured from its box now (the placement stores 11 steps for a box 10 high).
    EXPECT_EQ(parte("R1_montante").get_z(), 80.0 + 56);
    // Its lower face stays on the carriage; its upper face and all it carries rise.
    for (int k = 0; k < 4; ++k)
        attesa.scatole["R1_montante"][static_cast<size_t>(k)] = spostati(
            std::array<punto, 1>{attesa.scatole["R1_montante"][static_cast<size_t>(k)]}, punto(0, 0, 56))[0];
    attesa.misure["R1_montante"] = {56, 56, 136, 56};
    sposta(attesa, sopra_colonna, punto(0, 0, 56));
    expect_cella(attesa, 1e-9, "column out");

    // The arm stretches two modules towards +y from its face on the column; the wrist and the
    // jaws go with its free end.
    leva("VY", true);
    tick();
    cilindro3D& braccio = parte("R1_braccio");
    EXPECT_EQ(braccio.get_occupazione(), "fuori");
    EXPECT_EQ(braccio.get_y(), 168.0 + 112);
    for (size_t k : {0u, 3u, 4u, 7u}) // P9, P12, P13, P16: the free face
        attesa.scatole["R1_braccio"][k] =
            spostati(std::array<punto, 1>{attesa.scatole["R1_braccio"][k]}, punto(0, 112, 0))[0];
    attesa.misure["R1_braccio"] = {56, 280, 56, 112};
    sposta(attesa, {"R1_polso_p", "R1_polso_r", "R1_zepp", "R1_pinza_1", "R1_pinza_2"}, punto(0, 112, 0));
    expect_cella(attesa, 1e-9, "arm out");

    // The pneumatic wrist turns its quarter clockwise on the plan (y grows downwards) in one step
    // and stays at that end, the wedge and the jaws turning with it about its own axis; the wrist
    // box does not turn.
    leva("VW", true);
    tick(3);
    const piastra& polso = piatto("R1_polso_r");
    EXPECT_EQ(polso.get_stato(), "fuori");
    EXPECT_NEAR(polso.get_quota_z(), pi / 2, 1e-9);
    const punto centro = attesa.assi["R1_polso_r"][0];
    gira(attesa, {"R1_polso_r", "R1_zepp", "R1_pinza_1", "R1_pinza_2"}, centro, pi / 2);
    expect_cella(attesa, 1e-9, "wrist turned");
    // The jaws that stood apart along x now stand apart along y.
    EXPECT_NEAR(parte("R1_pinza_2").get_vertice_9().get_y() - parte("R1_pinza_1").get_vertice_9().get_y(), 48,
                1e-9);

    // The jaws close along their turned axis, two steps of 16 towards each other.
    leva("VG", true);
    tick();
    EXPECT_EQ(parte("R1_pinza_1").get_occupazione(), "fuori");
    sposta(attesa, {"R1_pinza_1"}, punto(0, 16, 0));
    sposta(attesa, {"R1_pinza_2"}, punto(0, -16, 0));
    attesa.misure["R1_pinza_1"][3] = attesa.misure["R1_pinza_2"][3] = 16;
    expect_cella(attesa, 1e-9, "jaws closed");

    // Every lever back, from the jaws to the carriage: the robot is where it started.
    for (const char* v : {"VG", "VW", "VY", "VZ", "VX"}) {
        leva(v, false);
        tick(32);
    }
    EXPECT_EQ(parte("R1_montante").get_occupazione(), "dentro");
    EXPECT_EQ(parte("R1_base_p").get_occupazione(), "dentro");
    EXPECT_EQ(polso.get_stato(), "dentro");
    EXPECT_EQ(polso.get_quota_z(), 0.0);
    Cella tornata = riposo;
    tornata.misure["R1_montante"][2] = 80;
    expect_cella(tornata, 1e-9, "every lever back");

    ferma();
}

TEST_F(RobotRun, CylindricalBasesTurnTheirRobotsAQuarterAndAHalfCarryingArmAndWrist) {
    avvia("sim_robot_cylindrical.pn2");
    Cella attesa = riposo;
    auto di = [](const std::string& robot) {
        std::vector<std::string> nomi;
        for (const char* p :
             {"_base", "_pilastro", "_braccio", "_polso_p", "_polso_r", "_zepp", "_pinza_1", "_pinza_2"})
            nomi.push_back(" " + robot + " " + p); // the form a load gives a cylindrical robot's names
        return nomi;
    };
    const std::vector<std::string> r2 = di("R2"), r3 = di("R3");
    const std::string braccio_r2 = r2[2], polso_r2 = r2[4];

    // R2's base at speed 10: a quarter turn clockwise in one step, the whole robot with it.
    leva("VA", true);
    tick();
    EXPECT_EQ(piatto(r2[0]).get_stato(), "fuori");
    gira(attesa, r2, punto(200, 300, 0), pi / 2);
    expect_cella(attesa, 1e-9, "R2 turned");
    // The arm that pointed along +x now points along +y.
    EXPECT_NEAR(parte(braccio_r2).get_vertice_11().get_y() - parte(braccio_r2).get_vertice_10().get_y(), 168,
                1e-9);

    // R3's base at speed 7: a half turn anticlockwise in seven steps of a seventh, the first
    // step already showing the sense, the last landing on the half turn.
    leva("VQ", true);
    tick(4);
    Cella un_passo = attesa;
    gira(un_passo, r3, punto(500, 300, 0), -pi / 7);
    expect_cella(un_passo, 1e-9, "R3 after one step");
    tick(28);
    gira(attesa, r3, punto(500, 300, 0), -pi);
    expect_cella(attesa, 1e-9, "R3 half turned");
    EXPECT_EQ(piatto(r3[0]).get_stato(), "fuori");

    // R2's arm, turned by its base, stretches along +y now.
    leva("VB", true);
    tick();
    EXPECT_EQ(parte(braccio_r2).get_occupazione(), "fuori");
    for (size_t k : {2u, 3u, 6u, 7u}) // P11, P12, P15, P16: the free face
        attesa.scatole[braccio_r2][k] =
            spostati(std::array<punto, 1>{attesa.scatole[braccio_r2][k]}, punto(0, 112, 0))[0];
    attesa.misure[braccio_r2] = {168 + 112, 56, 56, 112}; // extents along its own edges
    sposta(attesa, {r2[3], r2[4], r2[5], r2[6], r2[7]}, punto(0, 112, 0));
    expect_cella(attesa, 1e-9, "R2 arm out");
    const Cella braccio_fuori = cella();

    // The electric wrist turns a quarter clockwise, the wedge and the jaws with it; the lever
    // back turns it a quarter the other way.
    leva("VP", true);
    tick(3);
    Cella polso_girato = braccio_fuori;
    gira(polso_girato, {r2[4], r2[5], r2[6], r2[7]}, braccio_fuori.assi.at(polso_r2)[0], pi / 2);
    expect_cella(polso_girato, 1e-9, "electric wrist turned");
    leva("VP", false);
    tick(3);
    expect_cella(braccio_fuori, 1e-9, "electric wrist back");

    // Back: arm in, bases turned back; each robot is where it started.
    for (const char* v : {"VB", "VA", "VQ"}) {
        leva(v, false);
        tick(32);
    }
    expect_cella(riposo, 1e-9, "every lever back");

    ferma();
}

// A first jaw holds a piece only while a run lasts: no save writes one holding it, and a run's Stop
// lets the piece go. A document that names one there anyway opens with the jaw empty, as the
// program writes it, so that a run and its Stop leave the document as it was.
TEST_F(RobotRun, AJawReadHoldingAPieceOpensEmptyAndARunLeavesTheDocument) {
    ASSERT_TRUE(carica_fixture("sim_robot_cartesian.pn2"));
    const std::string scritto = testo_documento();
    std::string testo = read_file(std::string(QUORVANE_FIXTURES) + "/sim_robot_cartesian.pn2");
    const size_t pinza = testo.find("risorse;7;elettrico;pinza_1;");
    ASSERT_NE(pinza, std::string::npos);
    const size_t pezzo = testo.find("\r\narray;", pinza) + std::string("\r\narray;").size();
    ASSERT_EQ(testo.substr(pezzo, 2), ";;");
    testo.insert(pezzo, "W1");
    const std::string percorso = join_path(make_temp_folder(), "jaw.pn2");
    write_file(percorso, testo);

    avvia_file(percorso);
    EXPECT_EQ(documento, scritto);
    ferma();
}
