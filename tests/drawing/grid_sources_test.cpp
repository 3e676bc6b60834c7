/*
 * Tests how the sheet's first column and row and its pixel offsets are worked out from the stored
 * scroll positions and zoom. It also covers how rulers and grid are drawn, including the 3D
 * background colours the grid rewrites, and how air sources and poles are drawn for each shape,
 * polarity, orientation and zoom. Further tests cover inserting a source into the next free slot,
 * refusing with a message when none is free, and junction dots by size. Most tests set globals
 * directly, call one draw routine and inspect the segments, ellipses and texts recorded on the
 * fixture's canvas.
 */
#include "sheet/globals.h"
#include "app/settings_files.h"
#include "app/startup.h"
#include "drawing/drawing_state.h"
#include "drawing/grid.h"
#include "drawing/sources.h"
#include "drawing/standard_colours.h"
#include "drawing_fixture.h"
#include "sheet/placement.h"
#include "model/notify.h"
#include "model/store.h"

using GS = DrawingTest;

TEST_F(GS, FirstColumnFollowsZoomAndScrollBar) {
    stored_window_geometry = {};
    stored_window_geometry.width = 1000;
    stored_window_geometry.horizontal_bar_position = 30;
    livello_zoom = 3;
    // The offset is the first column times the step: 104 × 8 = 832. At zoom 1 the same rule gives
    // 1 × 3 = 3 for both axes.
    EXPECT_EQ(calcola_prima_colonna(), 104);
    EXPECT_EQ(scostamento_x, 832);
    livello_zoom = 1;
    stored_window_geometry.vertical_bar_position = 50;
    EXPECT_EQ(calcola_prima_colonna(), 1);
    EXPECT_EQ(calcola_prima_riga(), 1);
    EXPECT_EQ(scostamento_x, 3);
    EXPECT_EQ(scostamento_y, 3);
    // A zoom level of 0 is corrected to 3, with step 8, as a side effect of computing the first
    // column.
    livello_zoom = 0;
    calcola_prima_colonna();
    EXPECT_EQ(livello_zoom, 3);
    EXPECT_EQ(passo_griglia, 8);
}

TEST_F(GS, RulersNumberEveryTenthColumnButNeverTheFirstTick) {
    righelli_visibili = 1;
    stored_window_geometry = {};
    stored_window_geometry.width = 400;
    stored_window_geometry.height = 300;
    livello_zoom = 3;
    // First column 20: 20 = (position × (133 - 50)) / 60 needs position 15 (15 × 83 / 60 = 20).
    stored_window_geometry.horizontal_bar_position = 15;
    disegna_righelli();
    // The first visible tick is at screen x 1. It is short and has no number, even though column
    // 20 is a multiple of ten.
    EXPECT_TRUE(ha_segmento({1, 1}, {1, 3})); // short, unnumbered tick at column 20
    std::vector<std::string> in_alto;
    for (const Testo& t : testi_scritti())
        if (t.pos.y() == 7) in_alto.push_back(t.testo);
    ASSERT_FALSE(in_alto.empty());
    // Top-ruler numbers are written at y 7. The first one is "30", which confirms that the first
    // tick was skipped.
    EXPECT_EQ(in_alto.front(), "30");
    // Column 30 lies ten steps in: 1 + 10 × 8 = 81, with a long tick reaching y 7.
    EXPECT_TRUE(ha_segmento({81, 1}, {81, 7})); // column 30, ten steps in

    righelli_visibili = 0;
    canvas.clear_ops();
    // A sentinel value shows that the hidden-ruler path returns before recomputing the offsets.
    scostamento_x = 77;
    disegna_righelli();
    EXPECT_TRUE(canvas.ops().empty());
    EXPECT_EQ(scostamento_x, 77); // the offsets are not recomputed
}

TEST_F(GS, TheVerticalRulerMarksTheRowsWhereElementsAreDrawn) {
    // Row r lies at r x step - scostamento_y with or without the tool bar; the bar only hides
    // the rows under it.
    righelli_visibili = 1;
    livello_zoom = 3; // step 8
    for (const bool barra : {false, true}) {
        stored_window_geometry = {};
        stored_window_geometry.width = 400;
        stored_window_geometry.height = 300;
        stored_window_geometry.tool_bar_height = 28;
        stored_window_geometry.tool_bar_visible = barra;
        canvas.clear_ops();
        disegna_righelli();
        // With scroll positions at zero, row r sits at r × 8: row 10 at 80, row 20 at 160. Rows
        // that are multiples of ten get a tick out to x 7, and row 15 a shorter one out to x 5.
        EXPECT_TRUE(ha_segmento({1, 80}, {7, 80})) << barra;   // row 10
        EXPECT_TRUE(ha_segmento({1, 160}, {7, 160})) << barra; // row 20
        EXPECT_TRUE(ha_segmento({1, 120}, {5, 120})) << barra; // row 15
        bool numero_10 = false;
        for (const Testo& t : testi_scritti()) {
            if (t.testo != "10" || t.pos.x() != 7) continue;
            numero_10 = true;
            EXPECT_NEAR(t.pos.y(), 80 - 8, 6) << barra; // centred on its tick
        }
        EXPECT_TRUE(numero_10) << barra;
        if (barra) {
            // The 28-pixel tool bar covers y 24, so row 3's tick must not be drawn when the bar is
            // shown.
            EXPECT_FALSE(ha_segmento({1, 24}, {3, 24})); // row 3 lies under the bar
        }
    }
}

TEST_F(GS, GridPensAndTheThreeDBackgroundGuard) {
    griglia_visibile = 0;
    canvas.pen.colour = Qt::red;
    disegna_griglia();
    EXPECT_TRUE(canvas.ops().empty());
    // Even with the grid hidden, the pen is left in the text colour rather than the red set
    // before.
    EXPECT_EQ(canvas.pen.colour, colore_testo);

    griglia_visibile = 1;
    tipo_griglia = "PUNTI";
    colore_sfondo = colori::clBlue;
    disegna_griglia();
    ASSERT_FALSE(canvas.ops().empty());
    EXPECT_EQ(canvas.ops().back().pen.colour, colori::clSilver);
    // The point grid marks each point with a small cross. The one at 7 steps is at 7 × 8 = 56.
    EXPECT_TRUE(ha_segmento({55, 56}, {58, 56})); // cross at 7 steps

    vista_3d = 1;
    colore_sfondo_3d = QColor(1, 2, 3);
    disegna_griglia();
    // In the 3D view the stored 3D background is overwritten with the sheet background, and the
    // contrast colour is set to sky blue.
    EXPECT_EQ(colore_sfondo_3d, colori::clBlue);
    EXPECT_EQ(colore_contrasto_3d, colori::clSkyBlue);
    // Restores the background colour that the test changed.
    colore_sfondo = colori::clBtnFace;
}

TEST_F(GS, AirSourcesByShapeOrientationAndZoom) {
    sorgente& s = sorgenti[1];
    s.set_presente(1);
    s.set_polarita("aria");
    s.set_forma("palla");
    zoom(6);
    disegna_sorgente(1, 10, 10, "ori_cap");
    // At zoom 6 the source's origin is (200, 200), and in this orientation the lead rises 20
    // pixels to the ball.
    EXPECT_TRUE(ha_segmento({200, 200}, {200, 180}));
    EXPECT_EQ(ellissi(),
              (std::vector<std::pair<QPoint, QPoint>>{{{186, 151}, {216, 181}}, {{198, 163}, {204, 168}}}));

    // A source without a shape shows the default; the painter writes nothing.
    zoom(3);
    s.set_forma("");
    forma_sorgente_predefinita = "triangolo";
    canvas.clear_ops();
    disegna_sorgente(1, 10, 10, "ori_nor");
    // The default shape is used only for drawing. The source's own empty shape is left as it was.
    EXPECT_EQ(s.get_forma(), "");
    EXPECT_EQ(segmenti(),
              (std::vector<Segmento>{
                  {{80, 80}, {80, 88}}, {{80, 88}, {76, 96}}, {{76, 96}, {85, 96}}, {{85, 96}, {80, 88}}}));
    // With "quadrato" as the default, two ellipses are expected to be recorded.
    forma_sorgente_predefinita = "quadrato";
    canvas.clear_ops();
    disegna_sorgente(1, 10, 10, "ori_nor");
    EXPECT_EQ(ellissi().size(), 2u);
    forma_sorgente_predefinita.clear();
}

TEST_F(GS, PolesWithVoltageOrSign) {
    sorgente& s = sorgenti[1];
    s.set_presente(1);
    s.set_polarita("meno");
    s.set_forma("num");
    zoom(1);
    canvas.font.name = "Arial";
    canvas.font.size = 9;
    disegna_sorgente(1, 10, 10, "destra");
    ASSERT_EQ(testi_scritti().size(), 1u);
    // Text is drawn 21 pixels left of column 10 at zoom 1, in the "Small Fonts" face. The canvas
    // font is then restored to the caller's Arial 9.
    EXPECT_EQ(testi_scritti()[0], (Testo{{30 - 21, 27}, "0V"}));
    EXPECT_EQ(canvas.ops().back().font.name, "Small Fonts");
    EXPECT_EQ(canvas.font.name, "Arial");
    EXPECT_EQ(canvas.font.size, 9);

    zoom(3);
    s.set_polarita("piu");
    s.set_forma("let");
    canvas.clear_ops();
    disegna_sorgente(1, 10, 10, "sotto");
    // A plus sign at zoom 3: a 9-pixel horizontal stroke and a 9-pixel vertical stroke centred
    // near (80, 64).
    EXPECT_TRUE(ha_segmento({76, 64}, {85, 64}));
    EXPECT_TRUE(ha_segmento({80, 60}, {80, 69}));
    s.set_polarita("x");
    canvas.clear_ops();
    disegna_sorgente(1, 10, 10, "sotto");
    EXPECT_FALSE(ha_segmento({80, 60}, {80, 69})); // any other polarity is the minus sign

    // A PLC block's pole belongs to the block.
    programmi[1].set_presente(1);
    programmi[1].set_indice_polo_meno(1);
    canvas.clear_ops();
    disegna_sorgente(1, 10, 10, "sotto");
    EXPECT_TRUE(canvas.ops().empty());
}

// A source or pole off the picture draws no stroke and no circle: swept across each edge of a
// small picture, each shape paints the same pixels and leaves the same canvas as when drawn whole.
TEST_F(GS, SourcesLeftOutOnlyWhereTheyWouldDrawNothing) {
    struct Caso {
        const char* polarita;
        const char* forma;
        const char* orientamento;
    };
    const Caso casi[] = {{"aria", "triangolo", "ver_sin"}, {"aria", "palla", "ver_des"},
                         {"aria", "palla", "ori_cap"},     {"piu", "num", "destra"},
                         {"meno", "num", "sotto"},         {"piu", "let", "destra"},
                         {"piu", "let", "sotto"},          {"meno", "let", "sotto"}};
    // Each case sets only the polarity and shape of source 1 and is swept at zoom 1, 3 and 6.
    sorgente& s = sorgenti[1];
    s.set_presente(1);
    for (int livello : {1, 3, 6}) {
        zoom(livello);
        for (const Caso& k : casi) {
            s.set_polarita(k.polarita);
            s.set_forma(k.forma);
            const std::string o = k.orientamento;
            expect_same_with_and_without_the_cut_across_the_edges(
                [&] { disegna_sorgente(1, 10, 10, o); },
                std::string(k.forma) + " " + o + " zoom " + std::to_string(livello), -50, 80);
        }
    }
}

TEST_F(GS, InsertingASourceStartsItsPlacement) {
    stored_window_geometry = {};
    piazzamento_in_attesa = 0;
    // A new air source has its shape fixed when it is made: the default of that moment.
    forma_sorgente_predefinita = "triangolo";
    // The orientation passed in is not kept: the new air source is expected with "ori_nor". It is
    // placed at x -100 and selected, with its shape frozen as the default at that moment.
    inserisci_sorgente("aria", "ver_sin", "");
    forma_sorgente_predefinita = "palla";
    EXPECT_EQ(sorgenti[1].get_forma(), "triangolo");
    EXPECT_EQ(sorgenti[1].get_orientamento(), "ori_nor");
    EXPECT_EQ(sorgenti[1].get_x(), -100);
    EXPECT_EQ(sorgenti[1].get_selezionato(), 1);
    EXPECT_EQ(indice_nuova_sorgente, 1);
    // The placement origin is the window width rounded down to a whole number of steps: 1000 / 8 ×
    // 8 = 1000.
    EXPECT_EQ(origine_piazzamento_x, 1000 / 8 * 8);

    sorgenti[2].set_x(5); // what a former source left in the slot
    sorgenti[2].set_programma_plc(3);
    // The first insertion left a placement pending, so this source keeps x 0 instead of being sent
    // off the sheet. Leftover fields such as the PLC program are reset.
    inserisci_sorgente("piu", "destra", "num");
    EXPECT_EQ(sorgenti[2].get_orientamento(), "destra");
    // A placement was waiting: the new source is not moved off the sheet, and starts afresh.
    EXPECT_EQ(sorgenti[2].get_x(), 0);
    EXPECT_EQ(sorgenti[2].get_programma_plc(), 0);
    // Clears the pending placement so that later tests start without one.
    piazzamento_in_attesa = 0;
}

TEST_F(GS, AFullSourceArrayIsRefusedWithAMessage) {
    std::vector<int> messaggi;
    // Messages are captured through a temporary sink. The previous sink is put back before the
    // assertions run.
    const MessageSink prima = set_message_sink([&](int n) { messaggi.push_back(n); });
    // Slots 1 to max_sorgenti - 1 are all marked present, so no slot is free.
    for (int i = 1; i < max_sorgenti; ++i)
        sorgenti[static_cast<size_t>(i)].set_presente(1);
    sorgenti[99].set_polarita("meno");
    inserisci_sorgente("aria", "", "palla");
    set_message_sink(prima);
    EXPECT_EQ(messaggi, std::vector<int>{message_no_free_source});
    // The refused insert must report message_no_free_source exactly once, leave slot 99's polarity
    // unchanged and draw nothing.
    EXPECT_EQ(sorgenti[99].get_polarita(), "meno");
    EXPECT_TRUE(canvas.ops().empty());
}

TEST_F(GS, JunctionDotsBySizeClass) {
    struct Caso {
        int livello;
        size_t colonne;
        int altezza_centrale; // rows of the middle column
    };
    // Each case gives the zoom level, the number of columns in the dot and the height of its
    // middle column. Zoom 1 gives 3 columns, zooms 2 and 4 give 5, and zooms 5 and 6 give 7.
    for (const Caso& c : {Caso{1, 3, 3}, Caso{2, 5, 5}, Caso{4, 5, 5}, Caso{5, 7, 7}, Caso{6, 7, 7}}) {
        zoom(c.livello);
        canvas.clear_ops();
        canvas.pen.width = 3;
        disegna_giunzione(10, 10);
        // The dot is at column and row 10, so its centre is (cx, cx).
        const int cx = 10 * passo_griglia;
        EXPECT_EQ(segmenti().size(), c.colonne);
        EXPECT_TRUE(ha_segmento({cx, cx - c.altezza_centrale / 2}, {cx, cx + c.altezza_centrale / 2 + 1}))
            << c.livello;
        // The pen width set to 3 beforehand must come back as 1 after drawing.
        EXPECT_EQ(canvas.pen.width, 1);
    }
}
