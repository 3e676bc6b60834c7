// Coils, solenoids, lamps and motors: box widths from the name, both looks, lamp colours and the
// pens and brushes the figures leave behind.
#include "actuator_fixture.h"
#include "sheet/globals.h"
#include "drawing/actuator_widths.h"
#include "drawing/cylinder_symbols.h"
#include "drawing/sheet_canvas.h"

namespace {

using Elec = ActuatorTest;

// A name the main window's font measures at exactly `w` pixels.
std::string nome_largo(int w) {
    // Tries names made of n 'W's followed by m 'i's (n below 20, m below 60), n first, and returns
    // the first one whose measured width is exactly w. If none matches it returns an empty string,
    // which every caller checks with ASSERT_FALSE before using it.
    for (int n = 0; n < 20; ++n)
        for (int m = 0; m < 60; ++m) {
            const std::string s =
                std::string(static_cast<size_t>(n), 'W') + std::string(static_cast<size_t>(m), 'i');
            if (larghezza_testo_finestra(s) == w) return s;
        }
    return {};
}

// Linear scan that returns the first recorded op of kind k, or nullptr when there is none. Several
// callers dereference the result directly, so those tests rely on the shape having been drawn.
const CanvasOp* primo(const std::vector<CanvasOp>& ops, CanvasOp::Kind k) {
    for (const CanvasOp& op : ops)
        if (op.kind == k) return &op;
    return nullptr;
}

} // namespace

// The name's measured width stays 102 at every zoom, while the half width grows by 8 per zoom step
// (35, 43, 51). The box extent W stays 3 pixels beyond that half width at each of the three zooms.
TEST_F(Elec, CoilBoxHalfWidthFollowsTheName) {
    const std::string nome = nome_largo(102);
    ASSERT_FALSE(nome.empty());
    attuatore(1, "triplo", "sotto", 10, 10, nome);
    // Each row holds the zoom level, the expected half width of the name and the expected box
    // extent W.
    struct {
        int zoom, meta, W;
    } casi[] = {{1, 35, 38}, {2, 43, 46}, {3, 51, 54}};
    for (const auto& k : casi) {
        zoom(k.zoom);
        EXPECT_EQ(larghezza_nome_cilindro(1), 102);
        EXPECT_EQ(meta_larghezza_nome_cilindro(1), k.meta) << k.zoom;
        EXPECT_EQ(ingombro_simbolo_elettrico(1), k.W) << k.zoom;
    }
    // A short name: W is exactly 3 P.
    attuatore(2, "triplo", "sotto", 10, 10, "K");
    // A one-letter name gives a half width of 0 at every zoom from 1 to 6, so the extent falls
    // back to three grid steps. For example, 24 at zoom 3, where the step is 8.
    for (int z = 1; z <= 6; ++z) {
        zoom(z);
        EXPECT_EQ(meta_larghezza_nome_cilindro(2), 0);
        EXPECT_EQ(ingombro_simbolo_elettrico(2), 3 * passo_griglia);
    }
}

// At zoom 3 the step is 8, so the narrow name gives 3 × 8 = 24. The wide name gives its half width
// of 51 plus 2.5 × 8 = 20, which is 71.
TEST_F(Elec, SolenoidBoxWidthByLabellingStyle) {
    zoom(3);
    const std::string largo = nome_largo(102);
    ASSERT_FALSE(largo.empty());
    attuatore(1, "quadro", "sotto", 10, 10, "i"); // narrower than P
    attuatore(2, "quadro", "sotto", 20, 10, largo);
    EXPECT_EQ(ingombro_simbolo_elettrico(1), 24);
    EXPECT_EQ(ingombro_simbolo_elettrico(2), 51 + 20); // half the width plus 2.5 P
    // The box drawn: "letterale" takes that width, "iec" 3 P whatever the name, another value 0.
    struct {
        const char* lettere;
        int W;
    } casi[] = {{"letterale", 71}, {"iec", 24}, {"", 0}};
    for (const auto& k : casi) {
        etichettatura_contatti = k.lettere;
        canvas.clear_ops();
        disegna_cilindro(canvas, 2);
        // Actuator 2 sits at column 20, row 10, so at step 8 its origin is (160, 80).
        const int x0 = 160, y0 = 80;
        // With W 0 the left edge collapses onto x0, so this check also pins down that no box width
        // is applied for an unknown labelling word.
        EXPECT_TRUE(ha_segmento({x0 - k.W, y0 + 16}, {x0 - k.W, y0 + 40})) << k.lettere;
        // The diagonal inside the box is placed from the right edge: 16 and 32 pixels in from x0 +
        // W.
        EXPECT_TRUE(ha_segmento({x0 + k.W - 16, y0 + 16}, {x0 + k.W - 32, y0 + 40})) << k.lettere;
    }
}

TEST_F(Elec, VerticalCoilMarksByCommand) {
    // Everything below is built from x0 = y0 = 80 (row and column 10 at step 8) and W = 24, the
    // 3-step box of a short name.
    zoom(3); // P 8, a 4, b 3, c 1, d 0
    const int x0 = 80, y0 = 80, W = 24;
    // Expected base drawing: a lead into the top at y0 + 16, a lead out of the bottom at y0 + 40
    // down to y0 + 57, and the four box edges from x0 - W to x0 + W.
    const std::vector<Segmento> scatola = {{{x0, y0}, {x0, y0 + 16}},
                                           {{x0, y0 + 40}, {x0, y0 + 57}},
                                           {{x0 - W, y0 + 16}, {x0 - W, y0 + 40}},
                                           {{x0 - W, y0 + 40}, {x0 + W, y0 + 40}},
                                           {{x0 + W, y0 + 40}, {x0 + W, y0 + 16}},
                                           {{x0 + W, y0 + 16}, {x0 - W, y0 + 16}}};
    // Outline of the delay box: a 12-pixel-wide rectangle added against the left edge of the coil
    // box. It is expected only for the two timed commands.
    const std::vector<Segmento> ritardo = {{{x0 - W, y0 + 16}, {x0 - W - 12, y0 + 16}},
                                           {{x0 - W - 12, y0 + 16}, {x0 - W - 12, y0 + 40}},
                                           {{x0 - W - 12, y0 + 40}, {x0 - W, y0 + 40}}};
    struct Caso {
        const char* comando;
        std::vector<Segmento> segno;
    };
    // With b 3, c 1 and d 0, the pulse formula below gives x offsets of -2, -4, -8 and -11 from x0
    // - W and a rise of 3 pixels to y0 + 25. An unrecognised word such as "qualcosa" is expected
    // to draw only the plain box, like "mono".
    const std::vector<Caso> casi = {
        {"mono", {}},
        {"bista", {{{x0 - 20, y0 + 16}, {x0 - 20, y0 + 40}}, {{x0 + 20, y0 + 16}, {x0 + 20, y0 + 40}}}},
        {"set", {{{x0 + 5, y0 + 16}, {x0 - 5, y0 + 40}}, {{x0 - 3, y0 + 16}, {x0 - 13, y0 + 40}}}},
        {"reset", {{{x0 + 5, y0 + 16}, {x0 - 5, y0 + 40}}, {{x0 + 13, y0 + 16}, {x0 + 3, y0 + 40}}}},
        {"timer_on",
         {{{x0 - W, y0 + 16}, {x0 - W - 12, y0 + 40}}, {{x0 - W, y0 + 40}, {x0 - W - 12, y0 + 16}}}},
        // Pulse at Y = y0 + 28: from -b + c to -2b + 2c - d, up b, to -3b + c, down, to -4b + c.
        {"timer_impulso",
         {{{x0 - W - 2, y0 + 28}, {x0 - W - 4, y0 + 28}},
          {{x0 - W - 4, y0 + 28}, {x0 - W - 4, y0 + 25}},
          {{x0 - W - 4, y0 + 25}, {x0 - W - 8, y0 + 25}},
          {{x0 - W - 8, y0 + 25}, {x0 - W - 8, y0 + 28}},
          {{x0 - W - 8, y0 + 28}, {x0 - W - 11, y0 + 28}}}},
        {"qualcosa", {}},
    };
    // Each case clears the recording and makes actuator 1 afresh with the case's command word. The
    // expected list is built in drawing order: box, then the delay outline for timed commands,
    // then the command's own marks.
    for (const Caso& k : casi) {
        canvas.clear_ops();
        attuatore(1, "triplo", "sotto", 10, 10, "K1").set_primo_finecorsa(k.comando);
        disegna_cilindro(canvas, 1);
        std::vector<Segmento> atteso = scatola;
        const std::string c = k.comando;
        if (c == "timer_on" || c == "timer_impulso")
            atteso.insert(atteso.end(), ritardo.begin(), ritardo.end());
        atteso.insert(atteso.end(), k.segno.begin(), k.segno.end());
        SCOPED_TRACE(c);
        EXPECT_SEGMENTS(atteso);
    }
}

TEST_F(Elec, OffDelayBoxIsFilledInTheSelectionColour) {
    zoom(3);
    // A single actuator is reused for both passes, so only its selection flag changes between
    // them.
    cilindro& c = attuatore(1, "triplo", "sotto", 10, 10, "K1");
    c.set_primo_finecorsa("timer_off");
    for (u8 selezionato : {0, 1}) {
        canvas.clear_ops();
        c.set_selezionato(selezionato);
        disegna_cilindro(canvas, 1);
        // The off-delay box is the first filled rectangle. It spans the delay box's area, from x0
        // - W - 12 = 44 to x0 - W = 56 and from y0 + 16 = 96 to y0 + 40 = 120.
        const CanvasOp* f = primo(canvas.ops(), CanvasOp::fill_rect);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->brush.colour, selezionato ? colore_attivo : colore_inattivo);
        EXPECT_EQ(f->points[0], QPoint(80 - 24 - 12, 96));
        EXPECT_EQ(f->points[1], QPoint(80 - 24, 120));
        // After the fill, the canvas brush must be back in the background colour, whichever colour
        // the fill used.
        EXPECT_EQ(canvas.brush.colour, colore_sfondo);
    }
}

TEST_F(Elec, PlcOutputCoilShowsArcsInItsPenAndLettersInTheInactiveColour) {
    zoom(4); // P 10: circle (120, 85)-(150, 115), g 5 at (132, 94)
    cilindro& c = attuatore(1, "triplo", "destra", 10, 10, "K1");
    c.set_nome_sensore_1("1");
    c.set_primo_finecorsa("timer_on");
    c.set_selezionato(1);
    // The pen is set before drawing so the test can tell that the circle keeps the caller's pen
    // colour rather than picking its own.
    canvas.pen.colour = colore_attivo;
    disegna_cilindro(canvas, 1);
    const auto& ops = canvas.ops();
    const CanvasOp* cerchio = primo(ops, CanvasOp::ellipse);
    ASSERT_TRUE(cerchio);
    EXPECT_EQ(cerchio->pen.colour, colore_attivo);
    EXPECT_EQ(cerchio->points[0], QPoint(120, 85));
    EXPECT_EQ(cerchio->points[1], QPoint(150, 115));
    // Every rectangle must be drawn in the background pen. Exactly two are expected: bands 5
    // pixels high across the top and bottom of the circle's bounding box (85 to 90 and 110 to
    // 115).
    std::vector<std::pair<QPoint, QPoint>> tappi;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::rectangle) {
            EXPECT_EQ(op.pen.colour, colore_sfondo);
            tappi.push_back({op.points[0], op.points[1]});
        }
    EXPECT_EQ(tappi,
              (std::vector<std::pair<QPoint, QPoint>>{{{120, 85}, {150, 90}}, {{120, 110}, {150, 115}}}));
    // S then A, each g = 5 high steps, from (132, 94).
    const std::vector<Segmento> lettere = {
        {{132, 94}, {127, 94}},  {{127, 94}, {127, 99}},   {{127, 99}, {132, 99}},
        {{132, 99}, {132, 104}}, {{132, 104}, {126, 104}}, {{137, 104}, {137, 94}},
        {{137, 94}, {142, 94}},  {{142, 94}, {142, 105}},  {{137, 99}, {142, 99}}};
    // The letters are the last nine segments drawn, so they are compared against the tail of the
    // recording.
    const auto s = segmenti();
    ASSERT_GE(s.size(), lettere.size());
    EXPECT_EQ(std::vector<Segmento>(s.end() - static_cast<long>(lettere.size()), s.end()), lettere);
    // Any line stroke starting inside the letter area (y below 106, x between 125 and 145) must
    // use the inactive colour, even though the actuator is selected and the pen was active.
    for (const CanvasOp& op : ops) {
        if (op.kind == CanvasOp::line_to && op.points[0].y() < 106 && op.points[0].x() > 125 &&
            op.points[0].x() < 145) {
            EXPECT_EQ(op.pen.colour, colore_inattivo);
        }
    }
}

TEST_F(Elec, HorizontalLettersAndPulseByZoom) {
    // R at zoom 3 in the circle's middle; the pulse at zoom 2 and none at zoom 1.
    zoom(3);
    // Horizontal look at zoom 3. The R strokes are the last five segments and lie between x 104
    // and 112 around y 72 to 88.
    attuatore(1, "triplo", "destra", 10, 10, "K1").set_primo_finecorsa("reset");
    disegna_cilindro(canvas, 1);
    const std::vector<Segmento> erre = {{{104, 87}, {104, 72}},
                                        {{104, 72}, {112, 72}},
                                        {{112, 72}, {112, 80}},
                                        {{112, 80}, {104, 80}},
                                        {{104, 80}, {112, 88}}};
    auto s = segmenti();
    EXPECT_EQ(std::vector<Segmento>(s.end() - 5, s.end()), erre);

    // Changes slot 1's command word, so the same placement is drawn again with the pulse timer.
    cilindri[1].set_primo_finecorsa("timer_impulso");
    zoom(2); // P 5: from x0 + 14 to 16 (3.5 P - 1 truncated), up to y0 - 3, to 18, down, to x0 + 21
    canvas.clear_ops();
    disegna_cilindro(canvas, 1);
    s = segmenti();
    // At zoom 2 the origin is 10 × 5 = 50. The pulse runs from 64 = 50 + 14 to 71 = 50 + 21 and
    // rises 3 pixels to 47.
    const std::vector<Segmento> impulso = {{{64, 50}, {66, 50}},
                                           {{66, 50}, {66, 47}},
                                           {{66, 47}, {68, 47}},
                                           {{68, 47}, {68, 50}},
                                           {{68, 50}, {71, 50}}};
    EXPECT_EQ(std::vector<Segmento>(s.end() - 5, s.end()), impulso);
    zoom(1);
    canvas.clear_ops();
    disegna_cilindro(canvas, 1);
    // At zoom 1 neither the pulse nor any letter is drawn, which leaves only the two leads.
    EXPECT_EQ(segmenti().size(), 2u); // the leads only
}

TEST_F(Elec, LampColourByWordAndState) {
    zoom(3);
    // Each row gives the command word and the fill expected with the lamp off and on. An unknown
    // word ("pink") fills with the background colour in both states.
    struct {
        const char* parola;
        QColor spenta, accesa;
    } colori[] = {{"white", {192, 192, 192}, {255, 255, 255}}, {"red", {128, 0, 0}, {255, 0, 0}},
                  {"yellow", {128, 128, 0}, {255, 255, 0}},    {"green", {0, 128, 0}, {0, 255, 0}},
                  {"blue", {0, 0, 255}, {0, 255, 255}},        {"pink", colore_sfondo, colore_sfondo}};
    // Set here because the next test shows that outside a run a lamp is always drawn in its off
    // colour.
    simulazione_in_corso = 1;
    for (const auto& k : colori) {
        for (const char* stato : {"scarico", "carico"}) {
            canvas.clear_ops();
            // The lamp is made again in each pass before its colour word and state are set.
            cilindro& c = attuatore(1, "lampada", "sotto", 10, 10, "H1");
            c.set_primo_finecorsa(k.parola);
            c.set_stato_pressione(stato);
            disegna_cilindro(canvas, 1);
            const CanvasOp* e = primo(canvas.ops(), CanvasOp::ellipse);
            ASSERT_TRUE(e);
            // "scarico" must give the off colour and "carico" the lit one.
            EXPECT_EQ(e->brush.colour, std::string(stato) == "scarico" ? k.spenta : k.accesa)
                << k.parola << stato;
            // The brush used for the lamp must not be left on the canvas.
            EXPECT_EQ(canvas.brush.colour, colore_sfondo);
        }
    }
}

TEST_F(Elec, OutsideARunLampsShowDarkAndThePainterWritesNothing) {
    cilindro& l = attuatore(1, "lampada", "sotto", 10, 10, "H1");
    l.set_primo_finecorsa("red");
    l.set_stato_pressione("carico");
    cilindro& m = attuatore(2, "motore", "sotto", 20, 10, "M1");
    m.set_stato_pressione("carico");
    // The lamp is drawn first, so the first ellipse recorded is the lamp's.
    for (int i = 1; i <= 2; ++i)
        disegna_cilindro(canvas, i);
    // Outside a run, a lamp marked "carico" still shows its off red (128, 0, 0). The two checks
    // that follow confirm that drawing left both states as they were.
    EXPECT_EQ(primo(canvas.ops(), CanvasOp::ellipse)->brush.colour, QColor(128, 0, 0));
    EXPECT_EQ(l.get_stato_pressione(), "carico");
    EXPECT_EQ(m.get_stato_pressione(), "carico");
    simulazione_in_corso = 1;
    canvas.clear_ops();
    disegna_cilindro(canvas, 1);
    // The run flag is cleared straight after the draw, so only that single draw happens inside a
    // run.
    simulazione_in_corso = 0;
    EXPECT_EQ(primo(canvas.ops(), CanvasOp::ellipse)->brush.colour, QColor(255, 0, 0));
}

TEST_F(Elec, PrintedIecLampsAreWhite) {
    cilindro& l = attuatore(1, "lampada", "sotto", 10, 10, "H1");
    l.set_primo_finecorsa("green");
    for (const char* numerazione : {"iec", "no"}) {
        numerazione_morsetti = numerazione;
        for (u8 stampa : {0, 1}) {
            stampa_in_corso = stampa;
            canvas.clear_ops();
            disegna_cilindro(canvas, 1);
            // White is expected only for the one combination of printing and IEC terminal
            // numbering. The other three combinations keep the off green (0, 128, 0), since no run
            // is in progress.
            const bool bianca = stampa == 1 && std::string(numerazione) == "iec";
            EXPECT_EQ(primo(canvas.ops(), CanvasOp::ellipse)->brush.colour,
                      bianca ? QColor(255, 255, 255) : QColor(0, 128, 0));
        }
    }
}

TEST_F(Elec, LampsAndMotorsTakeTheLookFromTheSymbolSet) {
    zoom(3);
    // Every type and requested orientation is tried. The expected look depends only on regione:
    // "Europa" must draw vertically and "USA" horizontally, whatever the orientation passed.
    for (const char* tipo : {"lampada", "motore"}) {
        for (const char* ori : {"sotto", "destra"}) {
            attuatore(1, tipo, ori, 10, 10, "X1");
            for (const char* insieme : {"Europa", "USA"}) {
                regione = insieme;
                canvas.clear_ops();
                disegna_cilindro(canvas, 1);
                const CanvasOp* e = primo(canvas.ops(), CanvasOp::ellipse);
                ASSERT_TRUE(e);
                const bool verticale = std::string(insieme) == "Europa";
                // At zoom 3 with origin (80, 80), the vertical look puts the circle's corner at
                // (68, 96), below a 16-pixel lead. The horizontal look mirrors this to (96, 68),
                // with the lead running right.
                EXPECT_EQ(e->points[0], verticale ? QPoint(68, 96) : QPoint(96, 68))
                    << tipo << ori << insieme;
                EXPECT_EQ(segmenti()[0],
                          verticale ? Segmento({80, 80}, {80, 96}) : Segmento({80, 80}, {96, 80}));
            }
        }
    }
}

TEST_F(Elec, LampCrossAndMotorLetterWithTheirPixelTerms) {
    // Zoom 1: vertical box one pixel further right, cross inset a + 1.
    zoom(1); // P 3, a 1: L = 25 + 1, T = 36, R = 34 + 1, B = 45
    attuatore(1, "lampada", "sotto", 10, 10, "H1").set_primo_finecorsa("red");
    disegna_cilindro(canvas, 1);
    // The circle is (26, 36)-(35, 45). The cross is inset by a + 1 = 2: from 28 to 33 across and
    // from 38 to 43 down.
    EXPECT_EQ(ellissi(), (std::vector<std::pair<QPoint, QPoint>>{{{26, 36}, {35, 45}}}));
    auto s = segmenti();
    EXPECT_EQ(std::vector<Segmento>(s.end() - 2, s.end()),
              (std::vector<Segmento>{{{28, 38}, {33, 43}}, {{28, 43}, {33, 38}}}));
    // Zoom 2: the second stroke starts one pixel in.
    zoom(2); // P 5, a 2: L = 42 + 1, T = 60, R = 57 + 1, B = 75
    canvas.clear_ops();
    disegna_cilindro(canvas, 1);
    s = segmenti();
    // At zoom 2 the inset is a = 2: 43 + 2 = 45, 58 - 2 = 56, 60 + 2 = 62 and 75 - 2 = 73. The
    // second stroke then starts at (46, 72) instead of (45, 73).
    EXPECT_EQ(std::vector<Segmento>(s.end() - 2, s.end()),
              (std::vector<Segmento>{{{45, 62}, {56, 73}}, {{46, 72}, {56, 62}}}));
    // The motor's M at zoom 3, horizontal: L 96, T 68.
    zoom(3);
    // Selects the horizontal look for the motor. This test does not restore regione.
    regione = "USA";
    attuatore(2, "motore", "destra", 10, 10, "M1");
    canvas.clear_ops();
    disegna_cilindro(canvas, 2);
    s = segmenti();
    // The M occupies x 104 to 112, that is L + 8 to L + 16, with its middle point at (108, 80).
    EXPECT_EQ(
        std::vector<Segmento>(s.end() - 4, s.end()),
        (std::vector<Segmento>{
            {{104, 84}, {104, 76}}, {{104, 76}, {108, 80}}, {{108, 80}, {112, 76}}, {{112, 76}, {112, 85}}}));
}

TEST_F(Elec, IecSolenoidLinkToTheValve) {
    zoom(3);
    etichettatura_contatti = "iec";
    // Y = 108 lies midway between the box's top (y0 + 16) and bottom (y0 + 40).
    const int x0 = 80, y0 = 80, W = 24, Y = 108;
    // Builds the expected link for direction v (1 to the right, -1 to the left), starting from the
    // box edge e = x0 + v × W. It adds four 4-pixel dashes every 8 pixels, beginning 4 pixels out,
    // then four strokes between offsets 24 and 40 that cross diagonally. For example, with v = -1,
    // e is 56 and the first dash runs from 52 to 48.
    auto trattini = [&](int v) {
        std::vector<Segmento> t;
        const int e = x0 + v * W;
        for (int k = 0; k < 4; ++k)
            t.push_back({{e + v * (4 + 8 * k), Y}, {e + v * (8 + 8 * k), Y}});
        t.push_back({{e + v * 24, y0 + 16}, {e + v * 40, y0 + 16}});
        t.push_back({{e + v * 40, y0 + 16}, {e + v * 24, y0 + 40}});
        t.push_back({{e + v * 24, y0 + 40}, {e + v * 40, y0 + 40}});
        t.push_back({{e + v * 40, y0 + 40}, {e + v * 24, y0 + 16}});
        return t;
    };
    struct {
        u8 mono;
        const char* lato;
        int verso;
        bool molla;
    } casi[] = {
        {0, "sinistro", 1, false}, {0, "destro", -1, false}, {1, "", 1, true}, {1, "destro", 1, true}};
    for (const auto& k : casi) {
        canvas.clear_ops();
        cilindro& c = attuatore(1, "quadro", "sotto", 10, 10, "Y1");
        c.set_monostabile(k.mono);
        c.set_lato(k.lato);
        disegna_cilindro(canvas, 1);
        std::vector<Segmento> atteso = trattini(k.verso);
        if (k.molla) {
            const int e = x0 + W;
            // The spring continues the last dash: a flat stroke from e + 32 to e + 40, then a
            // zigzag between y 100 and 116 ending at e + 72 on Y.
            const std::vector<Segmento> molla = {
                {{e + 32, Y}, {e + 40, Y}},     {{e + 40, Y}, {e + 44, 116}},
                {{e + 44, 116}, {e + 52, 100}}, {{e + 52, 100}, {e + 60, 116}},
                {{e + 60, 116}, {e + 68, 100}}, {{e + 68, 100}, {e + 72, Y}}};
            atteso.insert(atteso.end(), molla.begin(), molla.end());
        }
        const auto s = segmenti();
        ASSERT_GE(s.size(), atteso.size());
        // The link is compared against the tail of the recording, after the box strokes.
        EXPECT_EQ(std::vector<Segmento>(s.end() - static_cast<long>(atteso.size()), s.end()), atteso)
            << int(k.mono) << k.lato;
    }
}

TEST_F(Elec, HorizontalSolenoidIsOneZigzag) {
    zoom(3);
    attuatore(1, "quadro", "destra", 10, 10, "Y1");
    disegna_cilindro(canvas, 1);
    // Horizontally at zoom 3 the solenoid is a single zigzag with no box: a 16-pixel lead, three
    // diagonals reaching 12 pixels above and below y 80, and a 17-pixel lead out to 137.
    EXPECT_SEGMENTS((std::vector<Segmento>{{{80, 80}, {96, 80}},
                                           {{96, 80}, {104, 92}},
                                           {{104, 92}, {112, 68}},
                                           {{112, 68}, {120, 80}},
                                           {{120, 80}, {137, 80}}}));
}

// A lamp or a motor off the picture draws only its last strokes: swept across each edge of a small
// picture, in both looks and lit or not, it paints the same pixels and leaves the same pen, brush
// and font as when drawn whole.
TEST_F(Elec, LampsAndMotorsLeftOutOnlyWhereTheyWouldDrawNothing) {
    // The symbol set, the run flag and the background colour are saved here and written back once
    // the sweep ends.
    const std::string insieme = regione;
    const u8 in_corso = simulazione_in_corso;
    // A background colour of its own shows whether the brush is given it back.
    const QColor sfondo = colore_sfondo;
    colore_sfondo = QColor(10, 20, 30);
    // Zoom levels 1, 2 and 6 cover the smallest, a middle and the largest step.
    for (int livello : {1, 2, 6}) {
        zoom(livello);
        for (const char* tipo : {"lampada", "motore"}) {
            for (const char* r : {"Europa", "USA"}) {
                for (const u8 corsa : {u8{0}, u8{1}}) {
                    regione = r;
                    simulazione_in_corso = corsa;
                    attuatore(1, tipo, "sotto", 10, 10, "X1").set_primo_finecorsa("red");
                    // The draw goes through sheet_canvas() rather than the fixture's canvas, so it
                    // lands wherever the sheet canvas points when the helper runs it.
                    expect_same_with_and_without_the_cut_across_the_edges(
                        [] { disegna_cilindro(sheet_canvas(), 1); },
                        std::string(tipo) + " " + r + (corsa ? " running" : "") + " zoom " +
                            std::to_string(livello),
                        -60, 60);
                }
            }
        }
    }
    colore_sfondo = sfondo;
    simulazione_in_corso = in_corso;
    regione = insieme;
}
