// The pneumatic symbol figures: what each kind draws where, checked on the recording canvas.
#include <QRect>
#include <algorithm>
#include <map>
#include <string>

#include "sheet/globals.h"
#include "drawing/symbol_frame.h"
#include "drawing_fixture.h"
#include "model/store.h"

namespace {

// Checks the pneumatic symbol figures by filling one record in the symbol store, drawing it with
// disegna_simbolo on the fixture's recording canvas and inspecting the recorded operations. metti
// writes the record, disegna draws it at its own stored position, and estensione reduces the
// recorded points to a bounding box, which the first test compares with the estensioni table of
// extents in grid steps. Other tests trace exact pixels: half-step truncation, arc start and end
// points, fill colours and the brush left behind, and pictures shared by mirrored orientations.
// Recorded operations accumulate, so each case clears them before drawing, and zoom and slot 1
// carry over from one case to the next within a test.
class SymbolFigures : public DrawingTest {
  protected:
    // Writes presence, family "PN", kind, orientation and position into the slot and returns it so
    // a case can set more. Fields it leaves alone, such as selection or actuation, keep whatever
    // an earlier case stored, which is why the tests that depend on them set them on the returned
    // record.
    simbolo& metti(const std::string& tipo, const std::string& ori, int x = 10, int y = 10, int slot = 1) {
        simbolo& s = simboli[static_cast<size_t>(slot)];
        s.set_presente(1);
        s.set_famiglia("PN");
        s.set_tipo(tipo);
        s.set_orientamento(ori);
        s.set_x(x);
        s.set_y(y);
        return s;
    }
    // Draws at the record's stored position, which is in grid steps: the extent test expects a
    // record at 10, 10 to be anchored at pixel 10 * u.
    void disegna(int slot = 1) {
        const simbolo& s = simboli[static_cast<size_t>(slot)];
        disegna_simbolo(canvas, slot, s.get_x(), s.get_y());
    }
    // Every point the recorded operations name.
    QRect estensione() const {
        QRect r;
        // A default QRect is empty, so the first qualifying point seeds the box and each later one
        // widens it; with no qualifying point the result stays empty.
        bool primo = true;
        for (const CanvasOp& op : canvas.ops()) {
            // Pen moves and text anchors are skipped, so only the points of drawn operations widen
            // the box.
            if (op.kind == CanvasOp::move_to || op.kind == CanvasOp::text_out) continue;
            for (const QPoint& p : op.points) {
                if (primo) r = QRect(p, p);
                r = r.united(QRect(p, p));
                primo = false;
            }
        }
        return r;
    }
};

// Expected bounds as left, right, top and bottom offsets; the halves cover parts placed at half
// grid steps.
struct Estensione {
    double x1, x2, y1, y2; // grid steps from the anchor
};

// What each figure covers at zoom 3, springs and adjusters included.
const std::map<std::string, std::map<std::string, Estensione>> estensioni = {
    {"pressost",
     {{"des", {0, 7, -3, 8.5}},
      {"sin", {-3, 4, -3, 8.5}},
      {"su", {-3, 8.5, -3, 4}},
      {"giu", {-3, 8.5, 0, 7}}}},
    {"serbat",
     {{"des", {-2, 12, -1, 5}}, {"sin", {-2, 12, -1, 5}}, {"su", {-1, 5, -2, 12}}, {"giu", {-1, 5, -2, 12}}}},
    {"compress",
     {{"des", {-1, 6, -1, 5}}, {"sin", {-1, 6, -1, 5}}, {"su", {0, 6, -1, 6}}, {"giu", {0, 6, -1, 6}}}},
    {"motor",
     {{"des", {-2, 4, 0.5, 4.5}},
      {"sin", {-2, 4, 0.5, 4.5}},
      {"su", {-0.5, 3.5, 0, 6}},
      {"giu", {-0.5, 3.5, 0, 6}}}},
    {"manom",
     {{"des", {-1, 4, 0.5, 3.5}},
      {"sin", {1, 6, 0.5, 3.5}},
      {"su", {0.5, 3.5, 0, 5}},
      {"giu", {0.5, 3.5, -2, 3}}}},
    {"valv_sic",
     {{"des", {-3, 4.5, -2, 6.5}},
      {"sin", {-0.5, 7, -2, 6.5}},
      {"su", {-2, 6.5, -0.5, 7}},
      {"giu", {-2, 6.5, -3, 4.5}}}},
    {"valv_seq_1",
     {{"des", {-3, 7, -2, 6.5}},
      {"sin", {-3, 7, -2, 6.5}},
      {"su", {-2, 6.5, -3, 7}},
      {"giu", {-2, 6.5, -3, 7}}}},
    {"valv_seq_2",
     {{"des", {-3, 7, -2, 6.5}},
      {"sin", {-3, 7, -2, 6.5}},
      {"su", {-2, 6.5, -3, 7}},
      {"giu", {-2, 6.5, -3, 7}}}},
    {"valv_reg",
     {{"des", {-3, 7, -2, 6.5}},
      {"sin", {-3, 7, -2, 6.5}},
      {"su", {-2, 6.5, -3, 7}},
      {"giu", {-2, 6.5, -3, 7}}}},
    {"non_rit",
     {{"su", {-1, 1, 0, 8}}, {"giu", {-1, 1, 0, 8}}, {"des", {0, 8, 0, 2}}, {"sin", {0, 8, 0, 2}}}},
    {"ape_pil",
     {{"su", {0, 4, -2, 6}}, {"giu", {0, 4, -2, 6}}, {"des", {-2, 6, 0, 4}}, {"sin", {-2, 6, 0, 4}}}},
    {"chiu_pil",
     {{"su", {0, 4, -2, 6}}, {"giu", {0, 4, -2, 6}}, {"des", {-2, 6, 0, 4}}, {"sin", {-2, 6, 0, 4}}}},
    {"stro_bid_no",
     {{"su", {-2.5, 4.5, 0, 8}},
      {"giu", {-2.5, 4.5, 0, 8}},
      {"des", {0, 8, -2.5, 4.5}},
      {"sin", {0, 8, -2.5, 4.5}}}},
    {"stro_bid_reg",
     {{"su", {-2.5, 4.5, 0, 8}},
      {"giu", {-2.5, 4.5, 0, 8}},
      {"des", {0, 8, -2.5, 4.5}},
      {"sin", {0, 8, -2.5, 4.5}}}},
    {"stro_uni_no",
     {{"su", {-2.5, 5, 0, 8}}, {"giu", {-2.5, 5, 0, 8}}, {"des", {0, 8, -2.5, 5}}, {"sin", {0, 8, -2.5, 5}}}},
    {"stro_uni_reg",
     {{"su", {-2.5, 5, 0, 8}}, {"giu", {-2.5, 5, 0, 8}}, {"des", {0, 8, -2.5, 5}}, {"sin", {0, 8, -2.5, 5}}}},
    {"sca_rap",
     {{"su", {-2, 9, -2, 4}}, {"giu", {-2, 9, 0, 6}}, {"des", {0, 6, -2, 9}}, {"sin", {-2, 4, -2, 9}}}},
    {"far_na", {{"su", {0, 2, 0, 8}}, {"giu", {0, 2, 0, 8}}, {"des", {0, 8, 0, 2}}, {"sin", {0, 8, 0, 2}}}},
    {"far_nc", {{"su", {0, 2, 0, 8}}, {"giu", {0, 2, 0, 8}}, {"des", {0, 8, 0, 2}}, {"sin", {0, 8, 0, 2}}}},
    {"frml", {{"des", {-1, 9, 0, 4}}, {"sin", {-1, 9, 0, 4}}, {"su", {0, 4, -1, 9}}, {"giu", {0, 4, -1, 9}}}},
    {"silenzio", {{"su", {0, 2, 0, 7}}, {"giu", {0, 2, 0, 7}}, {"des", {0, 7, 0, 2}}, {"sin", {0, 7, 0, 2}}}},
    {"con_man",
     {{"su", {0, 4, 0, 6}}, {"giu", {0, 4, -2, 4}}, {"des", {-2, 4, 0, 4}}, {"sin", {0, 6, 0, 4}}}},
    {"con_aut",
     {{"su", {0, 4, 0, 6}}, {"giu", {0, 4, -2, 4}}, {"des", {-2, 4, 0, 4}}, {"sin", {0, 6, 0, 4}}}},
};

} // namespace

// At the fixture's zoom u is 8 (the adjuster test below reads 4u as 32), so a "serbat" in "des"
// anchored at 80, 80 must span about 64 to 176 across and 72 to 120 down, each bound within 5 px.
TEST_F(SymbolFigures, EveryKindAndOrientationStaysWithinItsExtentAtZoomThree) {
    std::map<std::string, std::map<std::string, Estensione>> tutte = estensioni;
    // The filter-type accessories share one extent and are added to a copy, so the shared table,
    // which the zoom sweep below iterates, stays as written.
    for (const char* t : {"lubri", "essic", "raff", "risc", "filtro", "fil_con_man", "fil_con_aut"})
        tutte[t] = {
            {"des", {-2, 6, 0, 4}}, {"sin", {-2, 6, 0, 4}}, {"su", {0, 4, -2, 6}}, {"giu", {0, 4, -2, 6}}};
    const int u = passo_griglia;
    const int x0 = 10 * u, y0 = 10 * u;
    for (const auto& [tipo, forme] : tutte) {
        for (const auto& [ori, e] : forme) {
            canvas.clear_ops();
            metti(tipo, ori);
            disegna();
            SCOPED_TRACE(tipo + " " + ori);
            // An empty recording would leave estensione's box empty and the bounds meaningless, so
            // this case stops here.
            ASSERT_FALSE(canvas.ops().empty());
            const QRect r = estensione();
            // Overhangs of a few pixels (line ends, arrow heads, the spring's length) are allowed.
            EXPECT_NEAR(r.left(), x0 + e.x1 * u, 5);
            EXPECT_NEAR(r.right(), x0 + e.x2 * u, 5);
            EXPECT_NEAR(r.top(), y0 + e.y1 * u, 5);
            EXPECT_NEAR(r.bottom(), y0 + e.y2 * u, 5);
        }
    }
}

// Only the tabled kinds go through the six zoom levels; the filter-type kinds added in the
// previous test are not part of this sweep. The second loop runs at zoom 6, where the first left
// it.
TEST_F(SymbolFigures, EveryKindDrawsAtEveryZoomAndOnlyPneumaticRecordsOfKnownKindsDraw) {
    for (int livello = 1; livello <= 6; ++livello) {
        zoom(livello);
        for (const auto& [tipo, forme] : estensioni)
            for (const auto& [ori, e] : forme) {
                canvas.clear_ops();
                metti(tipo, ori);
                disegna();
                EXPECT_FALSE(canvas.ops().empty()) << tipo << " " << ori << " zoom " << livello;
            }
    }
    for (const auto& [famiglia, tipo] : std::vector<std::pair<std::string, std::string>>{
             {"PN", ""}, {"PN", "valvola"}, {"EL", "compress"}, {"", "non_rit"}}) {
        canvas.clear_ops();
        // metti always writes family "PN", so the family under test is set afterwards; an empty
        // kind, an unknown kind, another family and an empty family must each draw nothing.
        metti(tipo, "des").set_famiglia(famiglia);
        disegna();
        EXPECT_TRUE(canvas.ops().empty()) << famiglia << "/" << tipo;
    }
}

// An orientation outside the four tags splits this list in half: six kinds draw nothing and six
// fall back to a form of their own, which the rest of the test pins down.
TEST_F(SymbolFigures, OrientationsOutsideTheFourTags) {
    struct Caso {
        const char* tipo;
        bool disegna;
    };
    for (const Caso& c :
         {Caso{"serbat", false}, Caso{"valv_sic", false}, Caso{"sca_rap", false}, Caso{"far_na", false},
          Caso{"frml", false}, Caso{"silenzio", false}, Caso{"non_rit", false}, Caso{"pressost", true},
          Caso{"compress", true}, Caso{"con_man", true}, Caso{"lubri", true}, Caso{"stro_uni_no", true}}) {
        canvas.clear_ops();
        metti(c.tipo, "obliquo");
        disegna();
        EXPECT_EQ(!canvas.ops().empty(), c.disegna) << c.tipo;
    }
    // A compressor without one of the four tags has no flow triangle: four stubs and shaft
    // strokes and the circle, nothing more.
    canvas.clear_ops();
    metti("compress", "obliquo");
    disegna();
    EXPECT_EQ(segmenti().size(), 4u);
    // A drain draws the bare diamond; a throttle its vertical form without bypass.
    canvas.clear_ops();
    metti("con_aut", "x");
    disegna();
    EXPECT_EQ(segmenti().size(), 4u);
    canvas.clear_ops();
    // "x" is no tag either, so the throttle takes its fallback form, which records no ellipse.
    metti("stro_uni_no", "x");
    disegna();
    EXPECT_TRUE(ellissi().empty());
}

TEST_F(SymbolFigures, HalfStepsTruncateTowardZeroAlsoOffTheSheet) {
    // At zoom 5 (u = 15) the gauge box of the service unit starts at x0 + 2.5u: 30 + 37.5 -> 67.
    zoom(5);
    metti("frml", "des", 2, 2);
    disegna();
    ASSERT_FALSE(ellissi().empty());
    // Vertically the box starts 7 px below the anchor row at 2u = 30.
    EXPECT_EQ(ellissi()[0].first, QPoint(67, 30 + 7));
    // At zoom 2 (u = 5) with the anchor at x0 = -10 the filter's half step lands on -7, not -8.
    canvas.clear_ops();
    zoom(2);
    // This offset is not reset before the zoom-1 case below.
    scostamento_x = 10;
    metti("filtro", "su", 0, 4);
    disegna();
    // The anchor is at -10 and -10 + 2.5u = -7.5; truncation toward zero gives -7 where rounding
    // down would give -8.
    EXPECT_TRUE(ha_segmento({-10, 30}, {-7, 30}));
    // At zoom 1 the filter's half-step strokes are 1 px long.
    canvas.clear_ops();
    zoom(1);
    metti("filtro", "su", 4, 4);
    disegna();
    // With u = 3 the half step is 1.5, cut to 1, so the stroke runs from 12 to 13.
    EXPECT_TRUE(ha_segmento({12, 18}, {13, 18}));
}

// An arc's last two recorded points are its start and end, as the vertical case shows: (21, 8) to
// (44, 8) in "des" becomes (8, 44) to (8, 21) in "su".
TEST_F(SymbolFigures, ThrottleArcsBulgeTowardTheLine) {
    metti("stro_bid_no", "des", 0, 0);
    disegna();
    std::vector<CanvasOp> archi;
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::arc) archi.push_back(op);
    // The first arc recorded lies over the line (y from -22 to 6), the second under it (y from 11
    // to 39).
    ASSERT_EQ(archi.size(), 2u);
    EXPECT_EQ(archi[0].points, (std::vector<QPoint>{{18, 6}, {46, -22}, {21, 8}, {44, 8}}));
    EXPECT_EQ(archi[1].points, (std::vector<QPoint>{{18, 11}, {46, 39}, {44, 9}, {21, 9}}));
    // At zoom 1 the arc above moves 1 px up and the one below 2 px further down.
    canvas.clear_ops();
    zoom(1);
    disegna();
    archi.clear();
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::arc) archi.push_back(op);
    ASSERT_EQ(archi.size(), 2u);
    EXPECT_EQ(archi[0].points[2], QPoint(8, 3 - 1));
    EXPECT_EQ(archi[1].points[2], QPoint(16, 3 + 3));
    // The vertical form is the same pair transposed with start and end exchanged: the same sides.
    canvas.clear_ops();
    zoom(3);
    metti("stro_bid_no", "su", 0, 0);
    disegna();
    archi.clear();
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::arc) archi.push_back(op);
    ASSERT_EQ(archi.size(), 2u);
    EXPECT_EQ(archi[0].points, (std::vector<QPoint>{{-22, 46}, {6, 18}, {8, 44}, {8, 21}}));
}

TEST_F(SymbolFigures, CheckValveBallAndLowerLine) {
    metti("non_rit", "su", 0, 0);
    disegna();
    // The ball's box is 13 px wide around x = 0 and spans 28 to 41 down; the line starts at 37,
    // inside it.
    EXPECT_EQ(ellissi(), (std::vector<std::pair<QPoint, QPoint>>{{{-6, 28}, {7, 41}}}));
    EXPECT_TRUE(ha_segmento({0, 37}, {0, 65}));
    // The ball is drawn last, so it covers the line inside it.
    EXPECT_EQ(canvas.ops().back().kind, CanvasOp::ellipse);
}

TEST_F(SymbolFigures, ButterflyValveFillsItsTrianglesWhileOpen) {
    struct Caso {
        const char* tipo;
        u8 azionato;
        bool aperta;
    };
    // A far_na is open at rest and a far_nc is open when actuated; each case runs both unselected
    // and selected.
    for (const Caso& c : {Caso{"far_na", 0, true}, Caso{"far_nc", 1, true}, Caso{"far_na", 1, false},
                          Caso{"far_nc", 0, false}}) {
        for (u8 sel : {0, 1}) {
            canvas.clear_ops();
            canvas.brush.colour = Qt::blue; // what the painter found
            simbolo& s = metti(c.tipo, "des", 0, 0);
            s.set_azionato(c.azionato);
            s.set_selezionato(sel);
            disegna();
            const auto p = poligoni();
            SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.azionato));
            // A closed valve records no polygon and must not touch the brush, which still holds
            // the blue set before drawing.
            if (!c.aperta) {
                EXPECT_TRUE(p.empty());
                EXPECT_EQ(canvas.brush.colour, QColor(Qt::blue));
                continue;
            }
            ASSERT_EQ(p.size(), 2u);
            EXPECT_EQ(p[0], (std::vector<QPoint>{{16, 0}, {16, 16}, {32, 8}}));
            for (const CanvasOp& op : canvas.ops()) {
                if (op.kind == CanvasOp::polygon) {
                    // The fill follows selection alone; afterwards the canvas brush is back at the
                    // background colour, not the blue found before drawing.
                    EXPECT_EQ(op.brush.colour, sel ? colore_attivo : colore_inattivo);
                }
            }
            EXPECT_EQ(canvas.brush.colour, colore_sfondo);
        }
    }
    // The hand bar at zoom 1 and 3.
    for (auto [livello, da, a] : {std::tuple{1, 11, 14}, std::tuple{3, 29, 36}}) {
        canvas.clear_ops();
        zoom(livello);
        metti("far_nc", "sin", 0, 0);
        disegna();
        EXPECT_TRUE(ha_segmento({da, 0}, {a, 0})) << livello;
    }
}

TEST_F(SymbolFigures, QuickExhaustOutletStubs) {
    metti("sca_rap", "des", 0, 0);
    disegna();
    // At u = 8 the "des" stub runs from 2u to 6u at height 4u; the "giu" stub below ends at 49,
    // one pixel past the transposed 48.
    EXPECT_TRUE(ha_segmento({16, 32}, {48, 32}));
    canvas.clear_ops();
    metti("sca_rap", "giu", 0, 0);
    disegna();
    EXPECT_TRUE(ha_segmento({32, 16}, {32, 49}));
}

TEST_F(SymbolFigures, AdjustersRiseWithTheZoomLift) {
    // The tip of the first arrow head drawn: the adjuster's.
    auto punta = [&] {
        for (const CanvasOp& op : canvas.ops())
            if (op.kind == CanvasOp::polygon) return op.points[0];
        return QPoint(-1, -1);
    };
    metti("valv_reg", "des", 0, 0);
    disegna();
    EXPECT_EQ(punta(), QPoint(32, 44)); // (4u, 5.5u); the flow heads follow
    canvas.clear_ops();
    zoom(6);
    disegna();
    // At zoom 6, u = 20: 4u = 80 and 5.5u = 110, raised by 10 px.
    EXPECT_EQ(punta(), QPoint(80, 110 - 10));
    // The vertical form moves only the start of its adjuster line.
    canvas.clear_ops();
    metti("valv_reg", "su", 0, 0);
    disegna();
    EXPECT_TRUE(ha_segmento({100, -10}, {120, 70}));
    // The pressure switch at zoom 3 sits at 7.5u exactly.
    canvas.clear_ops();
    zoom(3);
    metti("pressost", "des", 0, 0);
    disegna();
    // At u = 8 the stroke runs from (4u, 7.5u) to (0.5u, 8.5u).
    EXPECT_TRUE(ha_segmento({32, 60}, {4, 68}));
}

// Each kind is drawn unselected and then selected through slot 1 directly, since metti fills slot
// 1; segment and polygon points must match between the two drawings.
TEST_F(SymbolFigures, SelectionChangesOnlyTheArrowFill) {
    for (const char* tipo : {"raff", "valv_sic", "pressost"}) {
        metti(tipo, "des", 0, 0).set_selezionato(0);
        canvas.clear_ops();
        disegna();
        const auto a = segmenti();
        const auto pa = poligoni();
        simboli[1].set_selezionato(1);
        canvas.clear_ops();
        disegna();
        EXPECT_EQ(segmenti(), a) << tipo;
        EXPECT_EQ(poligoni(), pa) << tipo;
        for (const CanvasOp& op : canvas.ops()) {
            if (op.kind == CanvasOp::polygon) {
                EXPECT_EQ(op.brush.colour, colore_attivo) << tipo;
            }
        }
        EXPECT_EQ(canvas.brush.colour, colore_sfondo);
    }
}

TEST_F(SymbolFigures, VerticalAndHorizontalPairsDrawTheSamePictures) {
    // Keeps only the points of each operation, in order, so pictures compare by geometry and
    // sequence, not by operation kind or colour.
    auto figura = [&](const char* tipo, const char* ori) {
        canvas.clear_ops();
        metti(tipo, ori, 0, 0);
        disegna();
        std::vector<std::vector<QPoint>> out;
        for (const CanvasOp& op : canvas.ops())
            out.push_back(op.points);
        return out;
    };
    for (const char* tipo : {"frml", "lubri", "essic", "raff", "filtro", "fil_con_aut", "stro_bid_reg"}) {
        EXPECT_EQ(figura(tipo, "su"), figura(tipo, "giu")) << tipo;
        EXPECT_EQ(figura(tipo, "des"), figura(tipo, "sin")) << tipo;
    }
    for (const char* tipo : {"silenzio", "con_man"}) {
        EXPECT_NE(figura(tipo, "su"), figura(tipo, "giu")) << tipo;
        EXPECT_NE(figura(tipo, "des"), figura(tipo, "sin")) << tipo;
    }
    // The piloted check valves differ only in the pilot line.
    const auto apre = figura("ape_pil", "des"), chiude = figura("chiu_pil", "des");
    // Same number of operations, different points.
    EXPECT_EQ(apre.size(), chiude.size());
    EXPECT_NE(apre, chiude);
}

// An accessory wholly off the picture is only walked: swept across each edge of a small picture,
// every kind in every orientation paints the same pixels and leaves the pen where its last stroke
// ends and the brush as its arrow heads leave it, as drawing it does.
TEST_F(SymbolFigures, AccessoriesOffThePictureLeftOut) {
    for (const char* tipo : {"frml", "silenzio", "con_man", "con_aut", "lubri", "essic", "raff", "risc", "filtro",
                             "fil_con_man", "fil_con_aut"})
        for (const char* ori : {"des", "sin", "su", "giu"}) {
            // metti runs once per kind and orientation; only the zoom changes inside, and the
            // lambda draws slot 1 at 10, 10, the position metti stores by default.
            metti(tipo, ori);
            for (int livello : {1, 3, 6}) {
                zoom(livello);
                expect_same_with_and_without_the_cut_across_the_edges(
                    [] { disegna_simbolo(1, 10, 10); },
                    std::string(tipo) + " " + ori + " zoom " + std::to_string(livello), -80, 40);
            }
        }
}
