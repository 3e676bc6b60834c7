// The cell's devices in the 3D view on recorded canvas operations: the arrowheads of rotary
// table modules, the rotary tables with their drive, linear conveyors with their belt, feeders and
// unloading stations.
#include <cmath>
#include <string>
#include <vector>

#include "cell/point_rotations.h"
#include "cell/projection.h"
#include "drawing/cell/device_painters.h"
#include "drawing/cell/feeder_station_painters.h"
#include "drawing/cell/linear_conveyor_painter.h"
#include "drawing/cell/module_arrows.h"
#include "drawing/cell/part_painters.h"
#include "drawing/cell/rotary_table_painters.h"
#include "drawing/sheet_canvas.h"
#include "drawing/standard_colours.h"
#include "drawing_fixture.h"
#include "model/cilindro.h"
#include "model/store.h"
#include "platform/colours.h"
#include "platform/window_size.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

// Fixture for the 3D cell drawings: every test starts looking from the "3d" direction at zoom
// factor 1, with the initial view origin, a 1000 by 700 main window, grid step 8, all step
// thresholds at zero and a fresh cell painter state. Most expected coordinates below are multiples
// of that step of 8, e.g. 56 is seven steps and 28 three and a half.
class CellDevices : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        vista_3d = 1;
        guarda_da("3d");
        fattore_zoom_3d = 1.0;
        origine_vista_3d_x = origine_vista_3d_x_iniziale;
        origine_vista_3d_y = origine_vista_3d_y_iniziale;
        set_stored_main_window_size({1000, 700});
        // Many expected coordinates are multiples of this step: 56 is seven steps, 28 is three and
        // a half, and a chevron moves 8 per phase.
        passo_griglia = 8;
        // Zero thresholds for every slot; tests that need a drive set their slot's threshold
        // through attuatore.
        soglia_passi.fill(0);
        painter_cella() = {};
    }
    // The placement flags and thresholds are globals that outlive the test, so they are cleared
    // here to keep a device "waiting to be placed" from hiding drawings in later tests.
    void TearDown() override {
        guarda_da("3d");
        vista_3d = 0;
        nuovo_trasportatore_lineare_da_posare = nuovo_trasportatore_rotativo_da_posare = 0;
        nuovo_alimentatore_da_posare = nuovo_scaricatore_da_posare = 0;
        soglia_passi.fill(0);
        DrawingTest::TearDown();
    }
    // Each arrowhead or chevron: the move and the two lines that follow it.
    std::vector<std::vector<QPoint>> tratti() const {
        // Each move_to opens a new stroke and each following line_to appends its end point, so a
        // move and two lines give three points, e.g. (100,190), (115,200), (130,190). A line_to
        // with no move before it is dropped, and outlines show up as longer strokes.
        std::vector<std::vector<QPoint>> r;
        for (const CanvasOp& op : canvas.ops()) {
            if (op.kind == CanvasOp::move_to) r.push_back({op.points[0]});
            if (op.kind == CanvasOp::line_to && !r.empty()) r.back().push_back(op.points[1]);
        }
        return r;
    }
    // Pointers to the recorded operations of one kind, in recording order.
    std::vector<const CanvasOp*> di_tipo(CanvasOp::Kind k) const {
        std::vector<const CanvasOp*> r;
        for (const CanvasOp& op : canvas.ops())
            if (op.kind == k) r.push_back(&op);
        return r;
    }
};

using Tratto = std::vector<QPoint>;

// Names the actuator in a slot, sets how far its rod has advanced and its step threshold; the
// device routines find their drive by matching this name.
void attuatore(int slot, const std::string& nome, int corsa, int soglia) {
    cilindri[static_cast<size_t>(slot)].set_nome(nome);
    cilindri[static_cast<size_t>(slot)].set_avanzamento_stelo(corsa);
    soglia_passi[static_cast<size_t>(slot)] = soglia;
}

// The quarter module of the upper left, both senses, from worked figures: g = 10.
TEST_F(CellDevices, UpperLeftModuleArrowheadsStepWithThePhase) {
    // Grid step 10 for these worked figures instead of the fixture's 8.
    passo_griglia = 10;
    struct Caso {
        const char* vista;
        bool antiorario;
        int fase;
        Tratto atteso;
    };
    // Member 7 is drawn counter-clockwise with its middle point below the base, member 8 clockwise
    // with it above; only the view and phase change between cases. Phases 0 and 1 give the same
    // arrowhead in both senses here.
    const Caso casi[] = {
        {"z_men", true, 7, {{100, 190}, {115, 200}, {130, 190}}},
        {"z_men", true, 6, {{104, 179}, {115, 192}, {131, 191}}},
        {"z_men", true, 1, {{150, 150}, {139, 166}, {150, 180}}},
        {"z_men", true, 0, {{150, 150}, {139, 166}, {150, 180}}},
        {"z_men", false, 0, {{100, 200}, {115, 190}, {130, 200}}},
        {"z_men", false, 1, {{100, 200}, {115, 190}, {130, 200}}},
        {"z_men", false, 2, {{101, 189}, {118, 185}, {130, 195}}},
        {"z_men", false, 7, {{134, 152}, {146, 165}, {143, 180}}},
        {"z_piu", true, 7, {{520, 400}, {535, 382}, {550, 400}}},
        {"z_piu", true, 6, {{509, 441}, {520, 428}, {536, 429}}},
        {"z_piu", false, 0, {{520, 400}, {535, 410}, {550, 400}}},
        {"z_piu", false, 2, {{521, 410}, {538, 414}, {550, 404}}},
    };
    for (const Caso& c : casi) {
        // Cleared per case so only this call's strokes are compared.
        canvas.clear_ops();
        guarda_da(c.vista);
        if (c.antiorario)
            disegna_frecce_modulo(7, punto(100, 190, 0), punto(130, 190, 0), punto(115, 200, 0), 400, 500, "",
                                  c.fase, false, 0);
        else
            disegna_frecce_modulo(8, punto(100, 200, 0), punto(130, 200, 0), punto(115, 190, 0), 400, 500, "",
                                  c.fase, false, 0);
        // Exactly one stroke: a single arrowhead per call in this display.
        EXPECT_EQ(tratti(), std::vector<Tratto>{c.atteso}) << c.vista << " " << c.antiorario << " " << c.fase;
    }
}

TEST_F(CellDevices, EveryModuleRoutineSelectsItsArrowheadsByDisplay) {
    guarda_da("z_men");
    const punto a(100, 200, 0), b(124, 200, 0), c(112, 200, 0);
    struct Caso {
        bool senza_attesa;
        int fase, posizione;
        size_t frecce;
    };
    // The three-arrow display takes every other step by position; the one-arrow display one
    // arrowhead by phase; values off the tables draw nothing.
    const Caso casi[] = {{true, 3, 0, 3},  {true, 3, 7, 3},  {true, 0, 3, 0},  {false, 0, 3, 1},
                         {false, 7, 0, 1}, {false, 8, 0, 0}, {false, -1, 0, 0}};
    // Every member from 1 to 8 must follow the same selection rule for each case.
    for (int membro = 1; membro <= 8; ++membro)
        for (const Caso& k : casi) {
            canvas.clear_ops();
            // The three-arrow display draws three arrowheads at positions 0 and 7 and none at
            // position 3; the one-arrow display draws one for phases 0 and 7, none for 8 or -1.
            disegna_frecce_modulo(membro, a, b, c, 0, 0, "uno", k.fase, k.senza_attesa, k.posizione);
            EXPECT_EQ(tratti().size(), k.frecce) << membro << " " << k.fase << " " << k.posizione;
        }
    // Position 0 and 7 give the two halves of the same six steps, in increasing order.
    canvas.clear_ops();
    // Both positions record into the same list, so fisse holds six strokes: position 0's three,
    // then position 7's.
    disegna_frecce_modulo(1, a, b, c, 0, 0, "", 0, true, 0);
    disegna_frecce_modulo(1, a, b, c, 0, 0, "", 0, true, 7);
    const std::vector<Tratto> fisse = tratti();
    std::vector<Tratto> singole;
    // Position 0 matches phases 6, 4 and 2 and position 7 phases 5, 3 and 1, so drawing those
    // phases one at a time in this order rebuilds the same six strokes.
    for (int fase : {6, 4, 2, 5, 3, 1}) {
        canvas.clear_ops();
        disegna_frecce_modulo(1, a, b, c, 0, 0, "", fase, false, 0);
        // The only stroke of a one-arrow drawing.
        singole.push_back(tratti().front());
    }
    EXPECT_EQ(fisse, singole);
    // Member 1's last arrowhead has both arms on the vertical through the centre.
    EXPECT_EQ(singole.back()[0].x(), 112 - 28);
    EXPECT_EQ(singole.back()[2].x(), 112 - 28);
}

TEST_F(CellDevices, TheTableCodeMovesOnlyTheRightHandModulesFromAbove) {
    const punto a(100, 200, 0), b(124, 200, 0), c(112, 192, 0);
    // Start point of the first arrowhead a member draws at phase 0 for a given table code.
    auto primo = [&](int membro, const std::string& codice) {
        canvas.clear_ops();
        disegna_frecce_modulo(membro, a, b, c, 0, 0, codice, 0, false, 0);
        return tratti().front().front();
    };
    guarda_da("z_men");
    // Member 4 moves up 56 with "due_B" but stays put with "due_C".
    EXPECT_EQ(primo(4, "due_B"), QPoint(100, 200 - 56));
    EXPECT_EQ(primo(4, "due_C"), primo(4, "uno"));
    // Member 5 moves up 56 with "due_D" and down 24 with "due_B".
    EXPECT_EQ(primo(5, "due_D"), QPoint(100, 200 - 56));
    EXPECT_EQ(primo(5, "due_B"), QPoint(100, 200 + 24));
    guarda_da("3d");
    // In the "3d" view the table code has no effect on member 5.
    EXPECT_EQ(primo(5, "due_B"), primo(5, "uno"));
}

// A table of apothem 7 steps and height 5 about (cx, cy), as the conveyor geometry lays it.
piastra tavola(double cx, double cy, const std::string& lato, const std::string& senso) {
    // Octagon: r = 56 / cos(pi/8) is the circumradius, so the apothem is 56 (seven steps of 8).
    // Angles start at pi/8 and go round in quarter turns, measured from +y towards +x, which makes
    // every side parallel to an axis: vertex 0 sits at (cx + about 23.2, cy + 56). contorno_3
    // holds the top ring at z 40, contorno_4 the bottom ring at z 0.
    piastra p;
    p.set_numero_moduli("tavola");
    p.set_nome("trasportatore");
    p.set_lato(lato);
    p.set_senso(senso);
    p.set_dimensione_1(56);
    p.set_dimensione_2(40);
    const double r = 56 / std::cos(pi_greco / 8);
    for (int k = 0; k < 8; ++k) {
        const double a = pi_greco / 8 + k * pi_greco / 4;
        p.set_contorno_3(punto(cx + r * std::sin(a), cy + r * std::cos(a), 40), k);
        p.set_contorno_4(punto(cx + r * std::sin(a), cy + r * std::cos(a), 0), k);
    }
    return p;
}

TEST_F(CellDevices, TablesDrawTheirModulesInEveryPositionViewAndSense) {
    // 7 views by 2 table kinds by 4 senses by 2 turning directions, 112 drawings in all.
    for (const char* vista : {"3d", "z_men", "z_piu", "y_men", "y_piu", "x_men", "x_piu"})
        for (const char* lato : {"uno", "due"})
            for (const char* senso : {"A", "B", "C", "D"})
                for (const char* verso : {"orario", "antiorario"}) {
                    canvas.clear_ops();
                    guarda_da(vista);
                    // Set each time because the table's faces are filled with this colour.
                    colore_parte_3d = colori::clYellow;
                    const piastra t = tavola(100, 100, lato, senso);
                    if (std::string(lato) == "uno")
                        disegna_trasportatore_rotativo_uno(t, "disegna", verso, 3, false, 3, 2);
                    else
                        disegna_tavola_due_moduli(t, "disegna", verso, 3, false, 3, 2);
                    const auto poligoni = di_tipo(CanvasOp::polygon);
                    const bool dall_alto = std::string(vista) == "z_men";
                    ASSERT_FALSE(poligoni.empty());
                    // The first polygon, the top, is outlined in silver.
                    EXPECT_EQ(poligoni[0]->pen.colour, colori::clSilver);
                    for (const CanvasOp* p : poligoni)
                        EXPECT_EQ(p->brush.colour, colori::clYellow);
                    // From above only the top; otherwise the side faces too.
                    EXPECT_EQ(poligoni.size() == 1, dall_alto) << vista << lato << senso;
                    // One arrowhead per module, whatever the sense.
                    size_t frecce = 0;
                    // Only three-point strokes are arrowheads; the outline strokes are longer.
                    for (const Tratto& t : tratti())
                        if (t.size() == 3) ++frecce;
                    EXPECT_EQ(frecce, std::string(lato) == "uno" ? 1u : 2u)
                        << vista << lato << senso << verso;
                }
    // A position letter outside the four draws nothing.
    canvas.clear_ops();
    // The calls pass a sense letter "E", and neither draws anything, not even the outline.
    disegna_trasportatore_rotativo_uno(tavola(0, 0, "uno", "E"), "disegna", "orario", 3, false, 3, 3);
    disegna_tavola_due_moduli(tavola(0, 0, "due", "E"), "disegna", "orario", 3, false, 3, 3);
    EXPECT_TRUE(canvas.ops().empty());
}

TEST_F(CellDevices, TwoModuleEdgesAreBlackUnlessErasedAndHalfAIsOutlinedInColours) {
    guarda_da("z_men");
    struct Caso {
        const char* modo;
        bool proprietario;
        QColor bordo;
    };
    // The background colour that "cancella" uses as the edge colour.
    colore_sfondo_3d = colori::clBlue;
    const Caso casi[] = {{"disegna", true, Qt::black},
                         {"disegna", false, Qt::black},
                         {"altro", true, Qt::black},
                         {"cancella", true, colori::clBlue}};
    for (const Caso& c : casi) {
        canvas.clear_ops();
        // The pen is preset to red so the check proves the routine sets its own edge colour.
        canvas.pen.colour = colori::clRed;
        piastra t = tavola(100, 100, "due", "B");
        // An empty numero_moduli still gets black edges.
        if (!c.proprietario) t.set_numero_moduli("");
        disegna_tavola_due_moduli(t, c.modo, "orario", 3, false, 3, 3);
        for (const CanvasOp* op : di_tipo(CanvasOp::line_to))
            EXPECT_EQ(op->pen.colour, c.bordo) << c.modo << c.proprietario;
    }
    canvas.clear_ops();
    // With sense "A" the first six edge lines take these colour values in this order, while the
    // last line, an arrowhead's, stays black.
    disegna_tavola_due_moduli(tavola(100, 100, "due", "A"), "disegna", "orario", 3, false, 3, 3);
    const auto linee = di_tipo(CanvasOp::line_to);
    const std::uint32_t attesi[] = {0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFFFFF, 0x000080};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(linee[i]->pen.colour, colour_from_tcolor(attesi[i])) << i;
    EXPECT_EQ(linee.back()->pen.colour, QColor(Qt::black)); // the arrowheads in the edge colour
}

// Rotary conveyor 3, green and clockwise, on a one-module table in slot 7 of sense "A"; the
// table's descrizione_1 names its drive, the actuator "ruota" in slot 5 with threshold 2.
class RotaryDrive : public CellDevices {
  protected:
    void SetUp() override {
        CellDevices::SetUp();
        traspo& r = trasportatori_rotativi[3];
        r.set_nome("giostra");
        r.set_colore("Verde");
        r.set_verso("orario");
        r.set_indice_piastra(7);
        piastre[7] = tavola(100, 100, "uno", "A");
        piastre[7].set_descrizione_1("ruota");
        attuatore(5, "ruota", 0, 2);
    }
    piastra& tav() { return piastre[7]; }
    // The arrowhead drawn, as the routine draws it for a phase.
    Tratto freccia_per(int fase) {
        canvas.clear_ops();
        const piastra t = tav();
        disegna_trasportatore_rotativo_uno(t, "disegna", "orario", fase, false, 0, 0);
        return tratti().at(1);
    }
};

TEST_F(RotaryDrive, ThePhaseCountsTheStepsIntoTheTurnAndStandsWithTheDrive) {
    // One step at a time out and back, then a redraw without movement.
    const int passi[] = {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0, 0};
    const int fasi[] = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 7};
    for (size_t i = 0; i < std::size(passi); ++i) {
        // The expected arrowhead is drawn first because freccia_per clears the recording itself.
        const Tratto atteso = freccia_per(fasi[i]);
        canvas.clear_ops();
        // valore_3 carries the drive's steps in; after drawing, valore_5 holds those steps and
        // valore_6 the phase. Going out 1 to 7 the phase equals the steps; coming back 6 to 0 it
        // goes on 1 to 7, and a repeated 0 keeps it at 7.
        tav().set_valore_3(passi[i]);
        disegna_trasportatore_rotativo_3d(3);
        EXPECT_EQ(tratti().at(1), atteso) << i;
        EXPECT_EQ(tav().get_valore_5(), passi[i]);
        EXPECT_EQ(tav().get_valore_6(), fasi[i]);
    }
    // Two steps at once restart the phase.
    tav().set_valore_3(2);
    disegna_trasportatore_rotativo_3d(3);
    EXPECT_EQ(tav().get_valore_6(), 0);
}

TEST_F(RotaryDrive, AFullSpeedDriveShowsTheFixedArrowsByPosition) {
    // Threshold 0 for the drive: full speed.
    soglia_passi[5] = 0;
    tav().set_valore_3(7);
    disegna_trasportatore_rotativo_3d(3);
    EXPECT_EQ(tav().get_valore_6(), 0);  // a jump
    // At 7 steps the outline plus the three fixed arrowheads of position 7; at 3 steps the outline
    // alone, as position 3 draws none.
    EXPECT_EQ(tratti().size(), 1u + 3u); // outline and three arrowheads
    canvas.clear_ops();
    tav().set_valore_3(3);
    disegna_trasportatore_rotativo_3d(3);
    EXPECT_EQ(tratti().size(), 1u);
}

TEST_F(RotaryDrive, WhatIsNotDrawnAndTheColourPutBack) {
    colore_parte_3d = colori::clRed;
    disegna_trasportatore_rotativo_3d(3);
    ASSERT_FALSE(canvas.ops().empty());
    // The conveyor's colour name "Verde" fills the table, and the routine puts the caller's part
    // colour back afterwards.
    EXPECT_EQ(di_tipo(CanvasOp::polygon)[0]->brush.colour, colour_from_tcolor(0x00FF00));
    EXPECT_EQ(colore_parte_3d, colori::clRed);

    // A "quattro" table draws nothing while its phase follows the drive.
    canvas.clear_ops();
    // "quattro" draws nothing, yet the step 0 to 1 still moves valore_5 and the phase to 1.
    tav().set_lato("quattro");
    tav().set_valore_3(1);
    disegna_trasportatore_rotativo_3d(3);
    EXPECT_TRUE(canvas.ops().empty());
    EXPECT_EQ(tav().get_valore_5(), 1);
    EXPECT_EQ(tav().get_valore_6(), 1);

    // Waiting in the frame, a table slot out of range, a free slot: nothing, and no phase moves.
    tav().set_lato("uno");
    // Each of the following calls would be a two-step jump if it updated the phase; valore_5 still
    // reading 1 at the end shows none of them did.
    tav().set_valore_3(2);
    nuovo_trasportatore_rotativo_da_posare = 1;
    indice_trasportatore_rotativo_da_posare = 3;
    disegna_trasportatore_rotativo_3d(3);
    nuovo_trasportatore_rotativo_da_posare = 0;
    trasportatori_rotativi[3].set_indice_piastra(max_piastre);
    disegna_trasportatore_rotativo_3d(3);
    trasportatori_rotativi[3].set_indice_piastra(7);
    // Slot 0 and the slot one past the end both draw nothing.
    disegna_trasportatore_rotativo_3d(0);
    disegna_trasportatore_rotativo_3d(max_trasportatori_rotativi);
    EXPECT_TRUE(canvas.ops().empty());
    EXPECT_EQ(tav().get_valore_5(), 1);
    // Placing another conveyor leaves this one in the scene.
    nuovo_trasportatore_rotativo_da_posare = 1;
    indice_trasportatore_rotativo_da_posare = 4;
    disegna_trasportatore_rotativo_3d(3);
    EXPECT_FALSE(canvas.ops().empty());
}

TEST_F(RotaryDrive, NoArrowheadsOnAOneModuleTableAtAnotherZoom) {
    // At a zoom factor other than 1 the arrowheads are left out.
    fattore_zoom_3d = 0.5;
    disegna_trasportatore_rotativo_3d(3);
    EXPECT_EQ(tratti().size(), 1u); // the outline alone
}

class LinearConveyor : public CellDevices {
  protected:
    // A conveyor of 4 modules along x, P9 at (0, 0), top at height 16; drive "nastro" in slot 9.
    void SetUp() override {
        CellDevices::SetUp();
        guarda_da("z_men");
        // Linear conveyor 2 laid "des_giu", 224 long (four modules of 56), with its body in 3D
        // slot 11: a box 224 by 56 by 16.
        traspo& t = trasportatori_lineari[2];
        t.set_nome("linea");
        t.set_colore("Grigio");
        t.set_verso("des_giu");
        t.set_moduli(224);
        t.set_indice_corpo(11);
        cilindro3D& c = cilindri_3d[11];
        c.set_vertici({0, 0, 16}, {0, -56, 16}, {224, -56, 16}, {224, 0, 16}, {0, 0, 0}, {0, -56, 0},
                      {224, -56, 0}, {224, 0, 0});
        c.set_comando("P1_P4");
        // faccia_base names the drive actuator, set up in slot 9 with threshold 2.
        c.set_faccia_base("nastro");
        attuatore(9, "nastro", 0, 2);
    }
    cilindro3D& corpo() { return cilindri_3d[11]; }
    // The chevrons drawn on the belt, without the body's edges.
    std::vector<Tratto> gallone() const {
        std::vector<Tratto> r;
        for (const Tratto& t : tratti())
            if (t.size() == 3) r.push_back(t);
        return r;
    }
};

TEST_F(LinearConveyor, OneChevronPerModuleAtItsPhaseTipClampedToTheBelt) {
    // From above P9 lands at (250, 300) and the belt's far edge at y 244; each chevron's back runs
    // from y+16 to y+40 with its tip at y+28, the middle of the belt.
    const int x = 250, y = 300 - 56;
    struct Caso {
        int fase;
        std::vector<int> dietro, punte;
    };
    // Phase 7 shifts every chevron 56 (7 steps of 8); the last tip, which would reach 252, is
    // clamped to the belt's end at 224.
    const Caso casi[] = {{0, {0, 56, 112, 168}, {28, 84, 140, 196}},
                         {7, {56, 112, 168, 224}, {84, 140, 196, 224}}};
    for (const Caso& c : casi) {
        canvas.clear_ops();
        corpo().set_valore_7(c.fase);
        disegna_trasportatore_lineare_3d(2);
        const std::vector<Tratto> g = gallone();
        ASSERT_EQ(g.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(g[i][0], QPoint(x + c.dietro[i], y + 16));
            EXPECT_EQ(g[i][1], QPoint(x + c.punte[i], y + 28));
            EXPECT_EQ(g[i][2], QPoint(x + c.dietro[i], y + 40));
        }
    }
    // Laid the other way the chevrons start from the far end and point back.
    canvas.clear_ops();
    corpo().set_valore_7(0);
    trasportatori_lineari[2].set_verso("sin_su");
    disegna_trasportatore_lineare_3d(2);
    // Laid "sin_su", the first chevron's tip is 28 back from the far end: 250 + 196.
    EXPECT_EQ(gallone().front()[1].x(), x + 224 - 28);
    // Shorter than a module: no chevrons.
    canvas.clear_ops();
    // 50 is less than one 56 module, so no chevron fits.
    trasportatori_lineari[2].set_moduli(50);
    disegna_trasportatore_lineare_3d(2);
    EXPECT_TRUE(gallone().empty());
}

TEST_F(LinearConveyor, TheChevronsTravelWithTheDriveAndStopWithIt) {
    struct Caso {
        int soglia;
        std::vector<int> passi, fasi;
    };
    // With threshold 2 the phase follows the same rule as the rotary table. With threshold 0 the
    // full-speed drive gives phase 1 at 7 steps and 4 at 0 steps, and a repeat keeps it.
    const Caso casi[] = {
        {2, {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 7}},
        {0, {7, 7, 0, 0}, {1, 1, 4, 4}},
    };
    for (const Caso& c : casi) {
        soglia_passi[9] = c.soglia;
        corpo().set_valore_6(0);
        corpo().set_valore_7(0);
        for (size_t i = 0; i < c.passi.size(); ++i) {
            canvas.clear_ops();
            corpo().set_valore_2(c.passi[i]);
            disegna_trasportatore_lineare_3d(2);
            EXPECT_EQ(corpo().get_valore_7(), c.fasi[i]) << c.soglia << " " << i;
            // The first chevron's back moves one grid step of 8 per phase.
            EXPECT_EQ(gallone().front()[0].x(), 250 + 8 * c.fasi[i]);
        }
    }
    // At another zoom there are no marks and the phase stands still.
    soglia_passi[9] = 2;
    // At zoom 0.5 no chevrons are drawn, and valore_6 stays at the 0 set above.
    fattore_zoom_3d = 0.5;
    canvas.clear_ops();
    corpo().set_valore_2(1);
    disegna_trasportatore_lineare_3d(2);
    EXPECT_TRUE(gallone().empty());
    EXPECT_EQ(corpo().get_valore_6(), 0);
}

TEST_F(LinearConveyor, TheSensorLineLiesAtItsModuleInItsColour) {
    traspo& t = trasportatori_lineari[2];
    t.set_nome_sensore("fine");
    struct Caso {
        const char* colore;
        int modulo;
        bool linea;
        QColor penna;
    };
    // The sensor line's pen depends on the conveyor's colour name. Module 5 is past the four
    // modules and module 0 is before the first, so neither draws a line.
    const Caso casi[] = {{"Grigio", 1, true, colour_from_tcolor(0x0000FF)},
                         {"Rosso", 4, true, colour_from_tcolor(0x00FFFF)},
                         {"Grigio", 5, false, {}},
                         {"Grigio", 0, false, {}}};
    for (const Caso& c : casi) {
        canvas.clear_ops();
        t.set_colore(c.colore);
        t.set_posizione_sensore(c.modulo);
        disegna_trasportatore_lineare_3d(2);
        std::vector<const CanvasOp*> sensore;
        for (const CanvasOp* op : di_tipo(CanvasOp::line_to))
            if (op->pen.colour != QColor(Qt::black)) sensore.push_back(op);
        ASSERT_EQ(sensore.size(), c.linea ? 1u : 0u) << c.modulo;
        if (!c.linea) continue;
        // Across the belt at the module, from P9's side.
        EXPECT_EQ(sensore[0]->points[0], QPoint(250 + 56 * (c.modulo - 1) + 27, 300));
        EXPECT_EQ(sensore[0]->points[1], QPoint(250 + 56 * (c.modulo - 1) + 27, 244));
        EXPECT_EQ(sensore[0]->pen.colour, c.penna);
        // The routine puts the canvas pen back to black after the sensor line.
        EXPECT_EQ(canvas.pen.colour, QColor(Qt::black));
    }
}

TEST_F(LinearConveyor, NotDrawnWhileWaitingInTheFrameOrWithoutABody) {
    // A conveyor waiting to be placed and a body index equal to max_cilindri_3d both draw nothing,
    // and trasportatore_in_disegno ends at 0.
    nuovo_trasportatore_lineare_da_posare = 1;
    indice_trasportatore_lineare_da_posare = 2;
    disegna_trasportatore_lineare_3d(2);
    nuovo_trasportatore_lineare_da_posare = 0;
    trasportatori_lineari[2].set_indice_corpo(max_cilindri_3d);
    disegna_trasportatore_lineare_3d(2);
    EXPECT_TRUE(canvas.ops().empty());
    EXPECT_EQ(trasportatore_in_disegno, 0);
}

class FeederStation : public CellDevices {
  protected:
    void SetUp() override {
        CellDevices::SetUp();
        guarda_da("z_men");
        // A body 40 wide along x and 40 deep, P10 at -y from P9.
        cilindri_3d[20].set_vertici({0, 0, 16}, {0, -40, 16}, {40, -40, 16}, {40, 0, 16}, {0, 0, 0},
                                    {0, -40, 0}, {40, -40, 0}, {40, 0, 0});
        // Feeder 1 and station 1 share body 20; the feeder's drive is named "spintore" and its
        // piece colour differs from its own.
        alimentatore& a = alimentatori[1];
        a.set_nome("caricatore");
        a.set_colore("Blu");
        a.set_colore_pezzo("Giallo");
        a.set_orientamento("destra");
        a.set_nome_attuatore("spintore");
        a.set_indice_corpo(20);
        scaricatori[1].set_colore("Verde");
        scaricatori[1].set_indice_corpo(20);
    }
    // The arrow is the last polygon, counted only when at least the body's polygon comes before
    // it.
    const CanvasOp* freccia() const {
        const auto p = di_tipo(CanvasOp::polygon);
        return p.size() >= 2 ? p.back() : nullptr;
    }
};

TEST_F(FeederStation, TheFeederArrowFollowsThePusher) {
    const QColor proprio = colour_from_tcolor(0xFF0000), pezzo = colour_from_tcolor(0x00FFFF);
    struct Caso {
        const char* nome; // the actuator in slot 4
        int corsa, soglia;
        QColor atteso;
    };
    // With threshold 2 the arrow takes the piece colour at strokes 1 and 7 and its own colour at 0
    // and 2; with threshold 0 it is its own colour at 1 and the piece colour at 7.
    const Caso casi[] = {
        {"spintore", 0, 2, proprio}, {"spintore", 1, 2, pezzo},   {"spintore", 2, 2, proprio},
        {"spintore", 7, 2, pezzo},   {"spintore", 1, 0, proprio}, {"spintore", 7, 0, pezzo},
        {"altro", 7, 2, proprio}, // no actuator of that name: at rest
    };
    for (const Caso& c : casi) {
        canvas.clear_ops();
        attuatore(4, c.nome, c.corsa, c.soglia);
        attuatore(max_cilindri - 1, "", 7, 2); // the last slot is never taken for it
        disegna_alimentatore_3d(1);
        ASSERT_NE(freccia(), nullptr);
        EXPECT_EQ(freccia()->brush.colour, c.atteso) << c.nome << " " << c.corsa << " " << c.soglia;
    }
    // An empty actuator name is not matched to a free slot's empty name.
    alimentatori[1].set_nome_attuatore("");
    attuatore(4, "", 7, 2);
    canvas.clear_ops();
    disegna_alimentatore_3d(1);
    EXPECT_EQ(freccia()->brush.colour, proprio);
}

TEST_F(FeederStation, TheFeederArrowPointsItsWay) {
    // The tip of each orientation on the 40 by 40 top face drawn from above at (250, 300).
    struct Caso {
        const char* orientamento;
        QPoint punta;
    };
    // Each tip lies 10 from the face centre (270, 280) in its direction; "su" is towards smaller
    // y.
    const Caso casi[] = {
        {"su", {270, 270}}, {"giu", {270, 290}}, {"destra", {280, 280}}, {"sinistra", {260, 280}}};
    for (const Caso& c : casi) {
        canvas.clear_ops();
        alimentatori[1].set_orientamento(c.orientamento);
        disegna_alimentatore_3d(1);
        ASSERT_NE(freccia(), nullptr) << c.orientamento;
        EXPECT_EQ(freccia()->points[1], c.punta) << c.orientamento;
        // The arrow polygon is closed: its first point is repeated at the end.
        EXPECT_EQ(freccia()->points.front(), freccia()->points.back());
    }
    canvas.clear_ops();
    // An unknown orientation draws no arrow, leaving only the body's four-point faces.
    alimentatori[1].set_orientamento("avanti");
    disegna_alimentatore_3d(1);
    for (const CanvasOp* op : di_tipo(CanvasOp::polygon)) // the body alone
        EXPECT_EQ(op->points.size(), 4u);
}

TEST_F(FeederStation, TheStationShowsAGreyPanelAndWaitingDevicesAreLeftOut) {
    colore_parte_3d = colori::clRed;
    disegna_scaricatore_3d(1);
    const auto p = di_tipo(CanvasOp::polygon);
    ASSERT_GE(p.size(), 3u);
    // The station's body is filled with its green colour name.
    EXPECT_EQ(p[0]->brush.colour, colour_from_tcolor(0x00FF00));
    // The last two polygons form the grey panel, inset 5 from each side of the 250 to 290, 260 to
    // 300 top face.
    for (size_t i = p.size() - 2; i < p.size(); ++i) {
        EXPECT_EQ(p[i]->brush.colour, colour_from_tcolor(0x808080));
        for (const QPoint& q : p[i]->points) {
            EXPECT_TRUE(q.x() >= 255 && q.x() <= 285) << q.x();
            EXPECT_TRUE(q.y() >= 265 && q.y() <= 295) << q.y();
        }
    }
    EXPECT_EQ(colore_parte_3d, colori::clRed);

    canvas.clear_ops();
    // Both devices waiting to be placed, then a station with body index 0 and a feeder with body
    // index max_cilindri_3d: none of the four calls draws.
    nuovo_scaricatore_da_posare = 1;
    indice_scaricatore_da_posare = 1;
    nuovo_alimentatore_da_posare = 1;
    indice_alimentatore_da_posare = 1;
    disegna_scaricatore_3d(1);
    disegna_alimentatore_3d(1);
    nuovo_scaricatore_da_posare = nuovo_alimentatore_da_posare = 0;
    scaricatori[1].set_indice_corpo(0);
    alimentatori[1].set_indice_corpo(max_cilindri_3d);
    disegna_scaricatore_3d(1);
    disegna_alimentatore_3d(1);
    EXPECT_TRUE(canvas.ops().empty());
}

} // namespace
