// Where a new element lands when the frame it waits in is dropped, and where that frame first
// shows.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/drawing_state.h"
#include "editor/cylinder_placement.h"
#include "editor/logic_placement.h"
#include "drawing/element_painters.h"
#include "drawing/sources.h"
#include "editor/selection_box.h"
#include "editor/sheet_move.h"
#include "editor/symbol_placement.h"
#include "editor/text_placement.h"
#include "editor/valve_placement.h"
#include "editor/waiting_elements.h"
#include "editor_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"
#include "test_support.h"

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

namespace {

// A kind handed to the frame to be placed, and where a click of the pointer at (403, 285), at zoom
// 3 on a sheet scrolled by (16, 8), puts its record.
struct Posa {
    const char* nome;
    std::function<void()> consegna;
    std::pair<int, int> (*dove)(); // where its record stands
    bool snap;
    int x, y;
};

template <auto& array> std::pair<int, int> in_1() {
    return {array[1].get_x(), array[1].get_y()};
}

const std::vector<Posa>& posate() {
    auto valvola_in = [](int vie, const char* orientamento, const char* sinistro, const char* destro) {
        valvola& v = valvole[1];
        v.set_nome("V1"), v.set_numero_vie(vie), v.set_numero_posizioni(2), v.set_orientamento(orientamento);
        v.set_comando_sinistro(sinistro), v.set_comando_destro(destro), v.set_tipo("A"),
            v.set_posizione("NO");
        v.set_soggetto_snap(1);
        consegna_valvola_al_riquadro(1);
    };
    auto cilindro_in = [](const char* tipo, const char* orientamento) {
        cilindro& c = cilindri[1];
        c.set_nome("A"), c.set_tipo(tipo), c.set_orientamento(orientamento), c.set_soggetto_snap(1);
        consegna_cilindro_al_riquadro(1);
    };
    static const std::vector<Posa> p = {
        {"valve with pilots", [=] { valvola_in(5, "ori_nor", "PN", "PN"); }, in_1<valvole>, false, 48, 33},
        {"contact upright", [=] { valvola_in(10, "sotto", "PULSANTE", ""); }, in_1<valvole>, false, 52, 33},
        {"contact sideways snapped", [=] { valvola_in(10, "destra", "CONTATTO", ""); }, in_1<valvole>, true,
         49, 35},
        {"cylinder", [=] { cilindro_in("doppio", "ori_des_vie_sotto"); }, in_1<cilindri>, false, 46, 33},
        {"relay coil sideways snapped", [=] { cilindro_in("triplo", "destra"); }, in_1<cilindri>, true, 49,
         35},
        {"check valve upright",
         [] {
             simbolo& s = simboli[1];
             s.set_presente(1), s.set_famiglia("PN"), s.set_tipo("non_rit"), s.set_orientamento("su");
             consegna_simbolo_al_riquadro(1);
         },
         in_1<simboli>, false, 52, 33},
        {"gate",
         [] {
             logico& l = logici[1];
             l.set_presente(1), l.set_tipo("and"), l.set_orientamento("des");
             posa_nuovo_logico(1);
         },
         in_1<logici>, false, 51, 33},
        {"numbered pole pointing right", [] { inserisci_sorgente("piu", "destra", "num"); }, in_1<sorgenti>,
         false, 56, 35},
        {"numbered pole pointing right snapped", [] { inserisci_sorgente("piu", "destra", "num"); },
         in_1<sorgenti>, true, 56, 35},
        {"free text",
         [] {
             labella& t = testi[1];
             t.set_presente(1), t.set_testo("Pressure"), t.set_dimensione(12), t.set_carattere("Arial");
             t.set_visibilita("due");
             consegna_testo_al_riquadro(1);
         },
         in_1<testi>, false, 48, 33},
    };
    return p;
}

class PointerLanding : public NewElementLanding, public ::testing::WithParamInterface<size_t> {
  protected:
    void TearDown() override {
        snap_box_checked = false;
        for (u8* in_attesa : attese_nuovi_elementi())
            *in_attesa = 0;
        NewElementLanding::TearDown();
    }
};

// A new element lands where the pointer puts it, as it did when its frame was no larger than its
// body: the frame, now laid round all that the element draws (a valve's pilots, a contact's
// blade, a cylinder's marks), is no reason for it to land elsewhere.
TEST_P(PointerLanding, ANewElementLandsWhereThePointerPutsIt) {
    const Posa& k = posate()[GetParam()];
    imposta_mostra_riquadro(calcola_e_mostra_riquadro);
    stored_window_geometry.width = 1010;
    stored_window_geometry.height = 700;
    modo_snap = k.snap ? 1 : 0;
    snap_box_checked = k.snap;
    k.consegna();
    ASSERT_TRUE(nuovo_elemento_in_attesa());
    scostamento_x = 2 * passo_griglia;
    scostamento_y = passo_griglia;
    muovi_foglio(0, 403, 285);
    click_where_the_frame_hangs();
    ASSERT_FALSE(nuovo_elemento_in_attesa());
    EXPECT_EQ(k.dove(), std::pair(k.x, k.y));
}

INSTANTIATE_TEST_SUITE_P(EachKind, PointerLanding, ::testing::Range<size_t>(0, posate().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             return nome_di_test(posate()[i.param].nome);
                         });

} // namespace
