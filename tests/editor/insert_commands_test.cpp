// The insert commands that arm a sheet mode or make a source, their snap handling and the
// placement of a new source or pole.
#include <functional>
#include <string>

#include "document/undo.h"
#include "editor/editor_services.h"
#include "editor/insert_commands.h"
#include "editor/picking_records.h"
#include "editor/plc_placement.h"
#include "editor/selection_state.h"
#include "editor/sheet_click.h"
#include "editor/sheet_move.h"
#include "editor/sheet_press.h"
#include "platform/shift_state.h"
#include "editor/valve_placement.h"
#include "editor_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

class InsertCommands : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        undo_pending = 0;
        comando_corrente.clear();
        modo_snap = 0;
        modo_snap_comandi = 0;
        piazzamento_in_attesa = 0;
        nuova_sorgente_in_attesa = 0;
    }
    void TearDown() override {
        piazzamento_in_attesa = 0;
        nuova_sorgente_in_attesa = 0;
        modo_snap = modo_snap_comandi = 0;
        EditorTest::TearDown();
    }
};

TEST_F(InsertCommands, EachCommandLeavesItsTagModeSnapAndView) {
    struct Caso {
        const char* tag;
        std::function<void()> comando;
        bool linea, giunzione, passa_a_2d, sospende;
    };
    const Caso casi[] = {
        {"nuova_linea", comando_nuova_linea, true, false, true, false},
        {"nuova_linea_pneumatica", comando_nuova_linea_pneumatica, true, false, false, true},
        {"nuova_giunzione", comando_nuova_giunzione, false, true, true, false},
        {"nuova_giunzione_pneumatica", comando_nuova_giunzione_pneumatica, false, true, true, true},
    };
    for (const Caso& c : casi)
        for (int scelta : {0, 1}) {
            azzera_stato_puntamento();
            undo_pending = 0;
            editor_services().passa_a_vista_2d();
            modo_snap_comandi = static_cast<u8>(scelta);
            modo_snap = scelta; // the tool button keeps both in step
            editor_services().passa_a_vista_3d(); // saves the 2D snap and forces it on
            // The snap in force where the element is drawn: the 2D view's given back, or the 3D
            // view's when the command stays there.
            const int snap = c.passa_a_2d ? scelta : 1;
            sorgenti[1].set_presente(1);
            sorgenti[1].set_selezionato(1);
            labella& etichetta_lampada = etichette_nome_lampade[1];
            etichetta_lampada.set_presente(1);
            etichetta_lampada.set_selezionato(1);
            selezione_presente = 1;
            c.comando();
            const std::string caso = std::string(c.tag) + " snap " + std::to_string(scelta);
            EXPECT_EQ(comando_corrente, c.tag) << caso;
            EXPECT_EQ(comando_linea_attivo, c.linea ? 1 : 0) << caso;
            EXPECT_EQ(linea_iniziata, 0) << caso;
            EXPECT_EQ(giunzione_da_posare, c.giunzione ? 1 : 0) << caso;
            EXPECT_EQ(vista_3d, c.passa_a_2d ? 0 : 1) << caso;
            EXPECT_EQ(undo_pending, 1) << caso;
            EXPECT_EQ(sorgenti[1].get_selezionato(), 0) << caso << ": the selection is cleared";
            EXPECT_EQ(selezione_presente, 0) << caso;
            EXPECT_EQ(etichetta_lampada.get_selezionato(), 1) << caso << ": lamp labels keep theirs";
            // Pneumatic elements are drawn without snap; the others with the snap the user chose.
            EXPECT_EQ(modo_snap, c.sospende ? 0 : snap) << caso;
            if (c.sospende) {
                termina_sospensioni_snap(); // the mode is still on: snap stays off
                EXPECT_EQ(modo_snap, 0) << caso;
                comando_linea_attivo = 0;
                giunzione_da_posare = 0;
                termina_sospensioni_snap();
                EXPECT_EQ(modo_snap, snap) << caso << ": given back once the element is done";
                EXPECT_FALSE(sospensione_snap_in_attesa()) << caso;
            }
        }
}

TEST_F(InsertCommands, ElectricCommandSwitchesSnapOnWhileAPneumaticSuspensionWaits) {
    modo_snap_comandi = 1;
    modo_snap = 1;
    comando_nuova_linea_pneumatica();
    EXPECT_EQ(modo_snap, 0);
    comando_nuova_giunzione();
    EXPECT_EQ(modo_snap, 1);
}

TEST_F(InsertCommands, SourceIsMadeSelectedAndPlacedWhereTheFrameIs) {
    sorgenti[1].set_presente(1);
    comando_nuova_sorgente("triangolo");
    EXPECT_EQ(comando_corrente, "nuova_sorgente");
    EXPECT_EQ(undo_pending, 1);
    const sorgente& s = sorgenti[2];
    ASSERT_EQ(s.get_presente(), 1);
    EXPECT_EQ(s.get_polarita(), "aria");
    EXPECT_EQ(s.get_orientamento(), "ori_nor");
    EXPECT_EQ(s.get_forma(), "triangolo");
    EXPECT_EQ(s.get_selezionato(), 1);
    EXPECT_EQ(nuova_sorgente_in_attesa, 1);
    const int g = passo_griglia;
    // An air source lands on the grid point nearest the frame's top centre (the pointer), where a
    // line end laid there goes too.
    EXPECT_TRUE(posa_elementi_nuovi(10 * g + 3, 6 * g + 5, 4 * g, 3 * g));
    EXPECT_EQ(s.get_x(), 12);
    EXPECT_EQ(s.get_y(), 7);
    EXPECT_EQ(nuova_sorgente_in_attesa, 0);
    EXPECT_EQ(piazzamento_in_attesa, 0);
    EXPECT_FALSE(posa_elementi_nuovi(0, 0, 0, 0)) << "a second commit finds nothing waiting";
}

// Lettered and numbered poles are corrected by zoom level when snap is off.
TEST_F(InsertCommands, PolesLandBesideTheFrameByTheirFormAndZoom) {
    struct Caso {
        const char* forma;
        const char* orientamento;
        int zoom, snap, x, y;
    };
    // Frame at grid (10, 6), 4 x 2 steps.
    const Caso casi[] = {
        {"num", "destra", 2, 0, 10 + 9, 7},      {"num", "sotto", 2, 0, 12, 6 + 8},
        {"num", "destra", 6, 0, 10 + 4, 7},      {"let", "sotto", 1, 0, 12, 6 + 3},
        {"let", "sotto", 4, 0, 12, 6 + 4},       {"let", "destra", 3, 0, 12 + 2, 6 + 1},
        {"num", "sotto", 3, 1, 12, 8},            {"num", "destra", 3, 1, 14, 7},
        {"pallino", "destra", 3, 0, 12, 6},
    };
    for (const Caso& c : casi) {
        zoom(c.zoom);
        modo_snap = c.snap;
        const int g = passo_griglia;
        sorgente& s = sorgenti[1];
        s.set_presente(1);
        s.set_forma(c.forma);
        s.set_orientamento(c.orientamento);
        s.set_snap(0);
        indice_nuova_sorgente = 1;
        nuova_sorgente_in_attesa = 1;
        posa_elementi_nuovi(10 * g, 6 * g, 4 * g, 2 * g);
        EXPECT_EQ(s.get_x(), c.x) << c.forma << " " << c.orientamento << " zoom " << c.zoom;
        EXPECT_EQ(s.get_y(), c.y) << c.forma << " " << c.orientamento << " zoom " << c.zoom;
    }
}

// A block call lands two steps below the frame's top, where its frame shows it; a contact
// subject to snap is snapped as every snap rounds, and a negative coordinate, left of or above the
// sheet's origin, is not rounded.
TEST_F(InsertCommands, ACallAndAContactLandByTheirKindsRules) {
    const int g = passo_griglia;
    chiamata& k = chiamate[1];
    k.set_presente(1);
    indice_nuova_chiamata = 1;
    nuova_chiamata_da_piazzare = 1;
    EXPECT_TRUE(posa_elementi_nuovi(10 * g + 3, 6 * g + 5, 15 * g, 5 * g));
    EXPECT_EQ(k.get_x(), 10);
    EXPECT_EQ(k.get_y(), 8);

    valvola& v = valvole[1];
    v.set_nome("S1"), v.set_numero_vie(10), v.set_numero_posizioni(2), v.set_orientamento("destra");
    v.set_soggetto_snap(1);
    modo_snap = 1;
    indice_valvola_da_posare = 1;
    nuova_valvola_da_posare = 1;
    EXPECT_TRUE(posa_elementi_nuovi(-5 * g, -3 * g, 7 * g + 1, 2 * g + 1));
    EXPECT_EQ(v.get_x(), -5);
    EXPECT_EQ(v.get_y(), -2);
}

} // namespace

namespace {

// The line drawn before leaves its last vertex as the anchor; a new line's first vertex goes
// where the pointer is, not onto that line's axis.
TEST_F(InsertCommands, ANewLineStartsAtThePointerNotOnTheAxisOfTheLineBefore) {
    const int g = passo_griglia;
    ancora_linea_x = 10 * g; // left by the line before, its end at (10, 40)
    ancora_linea_y = 40 * g;
    // A click a few pixels off the grid point lays the vertex on the nearest step, in both
    // coordinates (one of them falls back on the pointer for a first vertex).
    for (const int d : {0, -1, 1, -3, 3}) {
        azzera_stato_puntamento();
        comando_nuova_linea_pneumatica();
        const int X = 14 * g + d, Y = 20 * g + d + scarto_verticale;
        muovi_foglio(0, X, Y);
        premi_foglio(ss_left, X, Y);
        clic_foglio(false);
        const int l = linea_in_costruzione;
        ASSERT_GT(l, 0);
        ASSERT_EQ(tracciati[static_cast<size_t>(l)].get_numero_vertici(), 1);
        EXPECT_EQ(tracciati[static_cast<size_t>(l)].get_x(1), 14) << d;
        EXPECT_EQ(tracciati[static_cast<size_t>(l)].get_y(1), 20) << d;
        linee[static_cast<size_t>(l)].set_presente(0);
        tracciati[static_cast<size_t>(l)].set_numero_vertici(0);
    }
}

} // namespace
