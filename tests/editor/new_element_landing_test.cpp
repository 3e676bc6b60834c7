// Where a new element lands when the frame it waits in is dropped, and where that frame first
// shows.
#include <string>

#include "drawing/drawing_state.h"
#include "editor/cylinder_placement.h"
#include "editor/logic_placement.h"
#include "editor/selection_box.h"
#include "editor_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

class NewElementLanding : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        modo_snap = 0;
        piazzamento_in_attesa = 0;
    }
    void TearDown() override {
        modo_snap = 0;
        piazzamento_in_attesa = 0;
        nuovo_cilindro_in_attesa = 0;
        logico_da_posare = 0;
        imposta_mostra_riquadro(nullptr);
        stored_window_geometry = MainWindowGeometry{};
        EditorTest::TearDown();
    }

    // Slot 1 of `cilindri` waiting in the frame at the parking place, its name label at
    // (dx, dy) from it.
    static cilindro& in_attesa(const char* tipo, const char* orientamento, int soggetto_snap, int dx = 0,
                               int dy = 0) {
        cilindro& c = cilindri[1];
        c.set_nome("K1");
        c.set_tipo(tipo);
        c.set_orientamento(orientamento);
        c.set_soggetto_snap(soggetto_snap);
        c.set_x(-100);
        c.set_y(-100);
        labella& nome = etichette_nome_cilindro[1];
        nome.set_presente(1);
        nome.set_x(-100 + dx);
        nome.set_y(-100 + dy);
        indice_nuovo_cilindro = 1;
        nuovo_cilindro_in_attesa = 1;
        return c;
    }
};

// Frame at (10g + 3, 6g + 5), 7g + 1 by 4g + 1 pixels, scrolled by 2g and g: on the sheet its
// corner lies at 12, 7, its top centre at 15, 7 and the middle of its left edge at 12, 9.
// Cylinders and icons land at the corner and never snap; coils, solenoids, lamps and motor
// contacts land on their terminal, snapped to seven steps when they are subject to snap.
TEST_F(NewElementLanding, ActuatorElementsLandByKindOrientationAndSnap) {
    struct Caso {
        const char* tipo;
        const char* orientamento;
        int snap, soggetto, x, y;
    };
    const Caso casi[] = {
        {"semplice", "ori_des_vie_sopra", 0, 0, 12, 7}, {"doppio", "ver_sop_vie_destra", 1, 1, 12, 7},
        {"icona", "ori_des_vie_sotto", 1, 1, 12, 7},
        // Upright: the top centre.
        {"triplo", "sotto", 0, 1, 15, 7},               {"triplo", "sotto", 1, 1, 14, 7},
        {"quadro", "sotto", 1, 0, 15, 7},               {"lampada", "sotto", 0, 0, 15, 7},
        // Sideways, not snapped: the top centre, three steps left and two down.
        {"triplo", "destra", 0, 1, 12, 9},              {"triplo", "destra", 1, 0, 12, 9},
        {"quadro", "destra", 0, 0, 12, 9},              {"lampada", "destra", 0, 1, 12, 9},
        {"motore", "destra", 1, 0, 12, 9},
        // Sideways and snapped: the left edge half-way down, on the seven-step lattice.
        {"triplo", "destra", 1, 1, 14, 7},              {"motore", "destra", 1, 1, 14, 7},
    };
    for (const Caso& k : casi) {
        const int g = passo_griglia;
        scostamento_x = 2 * g;
        scostamento_y = g;
        modo_snap = static_cast<u8>(k.snap);
        cilindro& c = in_attesa(k.tipo, k.orientamento, k.soggetto);
        posa_cilindro_in_attesa(10 * g + 3, 6 * g + 5, 7 * g + 1, 4 * g + 1);
        const std::string caso = std::string(k.tipo) + " " + k.orientamento + " snap " + std::to_string(k.snap) +
                                 " subject " + std::to_string(k.soggetto);
        EXPECT_EQ(c.get_x(), k.x) << caso;
        EXPECT_EQ(c.get_y(), k.y) << caso;
        EXPECT_EQ(nuovo_cilindro_in_attesa, 0) << caso;
    }
}

// A coil's or solenoid's name keeps its offset, a step lower on a PLC output; a timed relay's
// time label keeps its own; a lamp's or motor contact's name goes beside it by orientation.
TEST_F(NewElementLanding, ActuatorLabelsFollowTheirKindsRules) {
    struct Caso {
        const char* tipo;
        const char* orientamento;
        bool uscita_plc;
        int nome_x, nome_y; // the name label's offset while it waits
        int x, y;           // where the element lands
        int etichetta_x, etichetta_y;
    };
    // Frame at (10g, 6g), 7g + 1 by 4g + 1 pixels, snap off.
    const Caso casi[] = {
        {"triplo", "sotto", false, -6, 2, 13, 6, 7, 8},   {"quadro", "destra", false, 2, -5, 10, 8, 12, 3},
        {"triplo", "destra", true, 2, -5, 10, 8, 12, 4},  {"lampada", "sotto", false, 0, 0, 13, 6, 8, 9},
        {"lampada", "destra", false, 0, 0, 10, 8, 12, 3}, {"motore", "sotto", false, 9, 9, 13, 6, 8, 9},
        {"lampada", "", false, 0, 0, 10, 8, -100, -100},
    };
    for (const Caso& k : casi) {
        const int g = passo_griglia;
        cilindro& c = in_attesa(k.tipo, k.orientamento, 1, k.nome_x, k.nome_y);
        c.set_nome_sensore_1(k.uscita_plc ? "1" : "");
        posa_cilindro_in_attesa(10 * g, 6 * g, 7 * g + 1, 4 * g + 1);
        const std::string caso = std::string(k.tipo) + " " + k.orientamento;
        EXPECT_EQ(c.get_x(), k.x) << caso;
        EXPECT_EQ(c.get_y(), k.y) << caso;
        EXPECT_EQ(etichette_nome_cilindro[1].get_x(), k.etichetta_x) << caso;
        EXPECT_EQ(etichette_nome_cilindro[1].get_y(), k.etichetta_y) << caso;
    }

    // The time label of a timed relay lying sideways, 13 above it, stays 13 above it.
    const int g = passo_griglia;
    in_attesa("triplo", "destra", 1, 2, -5);
    labella& tempo = etichette_primo_finecorsa[1];
    tempo.set_presente(1);
    tempo.set_x(-98);
    tempo.set_y(-113);
    posa_cilindro_in_attesa(10 * g, 6 * g, 7 * g + 1, 4 * g + 1);
    EXPECT_EQ(tempo.get_x(), 12);
    EXPECT_EQ(tempo.get_y(), -5);
}

// Logic elements land a step right of the frame's corner; timers and counters of the first three
// families take their name label along. With snap on, electric counters and PLC boxes (timers,
// and families 3 to 5, sequencers of as many modules among them) sit a step higher, snapped when
// subject to it.
TEST_F(NewElementLanding, LogicElementsLandByKindFamilyAndSnap) {
    struct Caso {
        const char* tipo;
        int famiglia, snap, soggetto, x, y, etichetta_x, etichetta_y;
    };
    // Frame corner at (10g + 3, 6g + 5), scrolled by 2g and g: 12, 7 on the sheet.
    constexpr int fermo = -100; // a label no rule moves
    const Caso casi[] = {
        {"and", 0, 0, 1, 13, 7, fermo, fermo},        {"and", 0, 1, 1, 13, 7, fermo, fermo},
        {"ritardo_ins", 0, 1, 1, 13, 7, 14, 5},       {"ton", 0, 0, 1, 13, 7, 14, 5},
        {"ton", 0, 1, 1, 15, 6, 16, 3},               {"tof", 0, 1, 0, 13, 6, 14, 3},
        {"conta_su", 1, 1, 1, 13, 7, 14, 5},          {"conta_giu", 2, 1, 1, 15, 6, 14, 5},
        {"conta_su", 3, 1, 0, 13, 6, 14, 3},          {"maggiore", 4, 1, 1, 15, 6, fermo, fermo},
        {"sequenziatore", 2, 1, 1, 13, 7, 14, 5},     {"sequenziatore", 3, 1, 1, 15, 6, 16, 3},
        {"sequenziatore", 5, 1, 1, 15, 6, fermo, fermo}, {"sequenziatore", 4, 0, 1, 13, 7, fermo, fermo},
    };
    for (const Caso& k : casi) {
        const int g = passo_griglia;
        scostamento_x = 2 * g;
        scostamento_y = g;
        modo_snap = static_cast<u8>(k.snap);
        logico& l = logici[1];
        l.set_presente(1);
        l.set_tipo(k.tipo);
        l.set_famiglia(k.famiglia);
        l.set_soggetto_snap(k.soggetto);
        etichette_logici[1].set_x(fermo);
        etichette_logici[1].set_y(fermo);
        indice_logico_da_posare = 1;
        logico_da_posare = 1;
        EXPECT_TRUE(posa_logico_in_attesa(10 * g + 3, 6 * g + 5));
        const std::string caso = std::string(k.tipo) + " family " + std::to_string(k.famiglia) + " snap " +
                                 std::to_string(k.snap) + " subject " + std::to_string(k.soggetto);
        EXPECT_EQ(l.get_x(), k.x) << caso;
        EXPECT_EQ(l.get_y(), k.y) << caso;
        EXPECT_EQ(etichette_logici[1].get_x(), k.etichetta_x) << caso;
        EXPECT_EQ(etichette_logici[1].get_y(), k.etichetta_y) << caso;
    }
}

// The frame of a new element shows centred on the window, its corner then taken down to the grid.
TEST_F(NewElementLanding, TheFrameOpensCentredOnTheWindowOnTheGrid) {
    imposta_mostra_riquadro(calcola_e_mostra_riquadro);
    stored_window_geometry.width = 1010;
    stored_window_geometry.height = 700;
    // A relay coil lying sideways at 20, 20 spans 20, 18 to 27, 22: 57 by 33 pixels at step 8.
    cilindro& c = cilindri[1];
    c.set_nome("K1");
    c.set_tipo("triplo");
    c.set_orientamento("destra");
    c.set_x(20);
    c.set_y(20);
    consegna_cilindro_al_riquadro(1);
    ASSERT_EQ(passo_griglia, 8);
    EXPECT_EQ(riquadro_selezione_larghezza, 57);
    EXPECT_EQ(riquadro_selezione_altezza, 33);
    EXPECT_EQ(riquadro_selezione_x, (1010 / 2 - 57 / 2) / 8 * 8);
    EXPECT_EQ(riquadro_selezione_y, (700 / 2 - 33 / 2) / 8 * 8);
    EXPECT_EQ(c.get_x(), -100);
}

} // namespace
