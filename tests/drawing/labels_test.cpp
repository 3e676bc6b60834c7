#include "sheet/globals.h"
#include "app/zoom_geometry.h"
#include "drawing/actuator_labels.h"
#include "drawing/labels.h"
#include "drawing/sheet_canvas.h"
#include "drawing/text_size.h"
#include "drawing/valve_labels.h"
#include "drawing_fixture.h"
#include "full_document.h"
#include "model/store.h"
#include "test_support.h"

namespace {
labella& testo_libero(int i, const std::string& t, const std::string& vis) {
    labella& l = testi[static_cast<size_t>(i)];
    l.set_presente(1);
    l.set_testo(t);
    l.set_x(10);
    l.set_y(5);
    l.set_carattere("Arial");
    l.set_dimensione(12);
    l.set_dimensione_originale(12);
    l.set_zoom_originale(3);
    l.set_colore("Navy");
    l.set_stile("Normal");
    l.set_visibilita(vis);
    return l;
}

void etichetta(labella& l, int x, int y) {
    l.set_presente(1);
    l.set_x(x);
    l.set_y(y);
}
} // namespace

using LB = DrawingTest;

TEST_F(LB, BoxedTextWidthIsEstimatedFromTheFontSize) {
    struct Caso {
        int size;
        std::string testo;
        int l, r, b;
    };
    for (const Caso& c : {Caso{8, "ab", -4, 18, 12}, Caso{8, "abc", -4, 24, 12}, Caso{12, "abc", -3, 36, 18},
                          Caso{10, "x", -2, 10, 15}, Caso{14, "x", -3, 14, 21}, Caso{5, "x", -1, 5, 7},
                          Caso{8, "\u00e0\u00e9", -4, 18, 12}}) { // characters, not bytes
        canvas.clear_ops();
        canvas.font.size = c.size;
        scrivi_testo_riquadrato(c.testo, 0, 0, Qt::blue);
        EXPECT_EQ(testi_scritti().at(0), (Testo{{0, 0}, c.testo}));
        EXPECT_EQ(segmenti(), (std::vector<Segmento>{{{c.l, 0}, {c.r, 0}},
                                                     {{c.r, 0}, {c.r, c.b}},
                                                     {{c.r, c.b}, {c.l, c.b}},
                                                     {{c.l, c.b}, {c.l, 0}}}))
            << c.size << " " << c.testo;
        EXPECT_EQ(canvas.pen.colour, QColor(Qt::blue));
    }
}

TEST_F(LB, FreeTextVisibilityColourAndBox) {
    testo_libero(1, "due", "due");
    testo_libero(2, "tre", "tre");
    testo_libero(3, "cinque", "cinque").set_selezionato(1);
    testo_libero(4, "riquadro", "tre").set_bordato(1);
    disegna_testi();
    EXPECT_TRUE(ha_testo({80, 40}, "due"));
    EXPECT_FALSE(ha_testo("tre"));
    EXPECT_TRUE(ha_testo("riquadro")); // the box writes it in either view
    for (const CanvasOp& op : canvas.ops()) {
        if (op.kind != CanvasOp::text_out) continue;
        EXPECT_EQ(op.font.name, "Arial");
        EXPECT_EQ(op.font.size, 12);
        EXPECT_EQ(op.font.colour, op.text == "cinque" ? colore_attivo : QColor::fromRgb(0x000080)) << op.text;
    }
    EXPECT_EQ(canvas.font.colour, colore_inattivo);
}

// What a pass of free texts leaves: the picture and the canvas's state for what follows.
struct AfterTexts {
    QImage picture;
    QPoint pen_pos;
    CanvasPen pen;
    CanvasFont font;
};

AfterTexts labels_drawn(void (*painter)(), bool cut, int width = 240, int height = 120) {
    AfterTexts a{QImage(width, height, QImage::Format_RGB32), {}, {}, {}};
    a.picture.fill(Qt::white);
    Canvas c(&a.picture);
    c.set_cut_outside(cut);
    const SheetCanvasScope scope(c);
    c.move_to(7, 7);
    c.pen.width = 3;
    c.font.colour = Qt::darkCyan;
    painter();
    c.end_paint();
    a.pen_pos = c.pen_pos();
    a.pen = c.pen;
    a.font = c.font;
    return a;
}

// Texts outside the picture are left out of the pass; the pass leaves the same picture, pen
// position, pen and font as one that writes them all.
TEST_F(LB, FreeTextsOutsideThePictureLeaveWhatWritingThemLeaves) {
    struct Caso {
        const char* name;
        std::vector<std::pair<QPoint, bool>> texts; // grid places, boxed
    };
    const std::vector<Caso> casi{
        {"the last one outside", {{{5, 5}, false}, {{60, 30}, false}}},
        {"the last one outside and boxed", {{{5, 5}, false}, {{10, 40}, true}}},
        {"a box outside, then a text inside", {{{40, 2}, true}, {{5, 5}, false}}},
        {"a text before the left edge that reaches in", {{{-8, 3}, false}}},
        {"a box just below the bottom edge", {{{5, 15}, true}, {{70, 70}, false}}},
    };
    for (const Caso& caso : casi) {
        reset_store();
        int i = 1;
        for (const auto& [place, boxed] : caso.texts) {
            labella& t = testo_libero(i, "a free text number " + std::to_string(i), "due");
            t.set_x(place.x());
            t.set_y(place.y());
            t.set_bordato(boxed);
            t.set_colore(i % 2 ? "Red" : "Green");
            ++i;
        }
        scostamento_x = 8 * 10; // the sheet scrolled ten steps: the texts at -8 begin off the picture
        for (labella& t : testi)
            if (t.get_presente() == 1) t.set_x(t.get_x() + 10);
        const AfterTexts cut = labels_drawn(disegna_testi, true), whole = labels_drawn(disegna_testi, false);
        EXPECT_TRUE(cut.picture == whole.picture) << caso.name;
        EXPECT_EQ(cut.pen_pos, whole.pen_pos) << caso.name;
        EXPECT_EQ(cut.pen, whole.pen) << caso.name;
        EXPECT_EQ(cut.font, whole.font) << caso.name;
    }
}

// A free text in each style, boxed or not, swept across each edge of a small picture between
// two small ones of the same font far off to the right: it is left out only where it would draw
// nothing, in its own font and size, and the pass leaves the state writing every text leaves.
TEST_F(LB, FreeTextsSweptAcrossThePictureEdges) {
    for (const char* stile : {"Normal", "Bold", "Underline"}) {
        for (const bool boxed : {false, true}) {
            for (const int i : {1, 2, 3}) {
                labella& t = testo_libero(i, i == 2 ? "WWW free text" : "far text WWW", "cinque");
                t.set_x(i == 2 ? 10 : 400);
                t.set_y(10);
                t.set_stile(stile);
                t.set_dimensione(i == 2 ? 28 : 8);
                t.set_bordato(boxed);
                t.set_colore(i == 2 ? "Red" : "Green");
            }
            expect_same_with_and_without_the_cut_across_the_edges(
                disegna_testi, std::string(stile) + (boxed ? " boxed" : ""), -120, 40);
        }
    }
}

// The element label painters leave out the labels of elements outside the picture; each pass
// leaves the same picture and canvas state as one that writes them all, wherever the sheet is
// scrolled to.
TEST_F(LB, ElementLabelsOutsideThePictureLeaveWhatWritingThemLeaves) {
    fill_full_document();
    const std::pair<const char*, void (*)()> painters[] = {
        {"actuators", disegna_etichette_cilindri},
        {"valves", disegna_etichette_valvole},
        {"logic elements", disegna_etichette_logici},
    };
    const int positions[][2] = {{0, 0}, {40, 60}, {100, 100}};
    for (const auto& [name, painter] : painters) {
        for (const auto& [h, v] : positions) {
            show_sheet(3, 500, 300, h, v);
            const AfterTexts cut = labels_drawn(painter, true, 500, 300);
            const AfterTexts whole = labels_drawn(painter, false, 500, 300);
            const std::string where =
                std::string(name) + " at " + std::to_string(h) + ", " + std::to_string(v);
            EXPECT_TRUE(cut.picture == whole.picture) << where;
            EXPECT_EQ(cut.pen_pos, whole.pen_pos) << where;
            EXPECT_EQ(cut.pen, whole.pen) << where;
            EXPECT_EQ(cut.font, whole.font) << where;
        }
    }
    set_sheet_canvas(&canvas);
}

// The labels of an actuator or a valve swept across each edge of a small picture, at three zoom
// levels, with a second element of the same kind far off to the right written after it: each
// kind's texts, signs and terminal numbers, including a long address, are left out only where
// they would draw nothing, and the pass leaves the state writing them all leaves.
TEST_F(LB, ElementLabelsSweptAcrossThePictureEdges) {
    numerazione_morsetti = "iec";
    struct Caso {
        const char* tipo; // of an actuator, or "valve"
        const char* orientamento_o_comando;
        const char* etichettatura;
    };
    const Caso casi[] = {{"triplo", "sotto", "letterale"}, {"triplo", "sotto", "iec"},  {"quadro", "sotto", "letterale"},
                         {"lampada", "", "iec"},           {"doppio", "", "iec"},        {"valve", "CONTATTO", "iec"},
                         {"valve", "PULSANTE", "iec"},     {"valve", "FINECORSA", "iec"}};
    for (const int livello : {1, 3, 6}) {
        zoom(livello);
        for (const Caso& k : casi) {
            etichettatura_contatti = k.etichettatura;
            const bool valvola_ = std::string(k.tipo) == "valve";
            for (const size_t i : {size_t{1}, size_t{2}}) {
                const int x = i == 1 ? 10 : 400;
                if (valvola_) {
                    valvola& v = valvole[i];
                    v.set_nome("S1");
                    v.set_numero_vie(10);
                    v.set_numero_posizioni(2);
                    v.set_comando_sinistro(k.orientamento_o_comando);
                    v.set_colore_iec("GN");
                    v.set_morsetto_1("13");
                    v.set_morsetto_2("14");
                    v.set_etichetta_sinistra("indirizzo");
                    v.set_indirizzo_sinistro("INDIRIZZO_LUNGO_%I124.7");
                    v.set_x(x);
                    v.set_y(10);
                    etichetta(etichette_nome_valvola[i], x + 2, 10);
                    etichetta(etichette_primo_solenoide[i], x - 4, 14);
                } else {
                    cilindro& c = cilindri[i];
                    c.set_nome("K1+");
                    c.set_tipo(k.tipo);
                    c.set_orientamento(k.orientamento_o_comando);
                    c.set_primo_finecorsa(std::string(k.tipo) == "lampada" ? "red" : "piu");
                    c.set_secondo_finecorsa("a1");
                    c.set_indirizzo_secondo_finecorsa("INDIRIZZO_LUNGO_%I124.7");
                    c.set_x(x);
                    c.set_y(10);
                    etichetta(etichette_nome_cilindro[i], x + 5, 10);
                    etichetta(etichette_secondo_finecorsa[i], x - 3, 16);
                    etichette_secondo_finecorsa[i].set_contenuto("indirizzo");
                }
            }
            expect_same_with_and_without_the_cut_across_the_edges(
                valvola_ ? disegna_etichette_valvole : disegna_etichette_cilindri,
                std::string(k.tipo) + " " + k.orientamento_o_comando + " " + k.etichettatura + " zoom " +
                    std::to_string(livello));
        }
    }
}

TEST_F(LB, FreeTextsFollowTheZoomOneStepAtATime) {
    testo_libero(1, "t", "due");
    zoom(4);
    verso_zoom = "piu";
    passo_testi_zoom();
    EXPECT_EQ(testi[1].get_dimensione(), 14);
    disegna_testi();
    disegna_testi();
    EXPECT_EQ(canvas.ops().back().font.size, 14); // the painter only reads it
    EXPECT_EQ(testi[1].get_dimensione(), 14);

    zoom(3);
    verso_zoom = "meno";
    passo_testi_zoom();
    EXPECT_EQ(testi[1].get_dimensione(), 12);
    passo_testi_zoom();
    EXPECT_EQ(testi[1].get_dimensione(), 12); // at its entered size, not below the entry level

    // Zoom Window leaves them; after it has ended, zoom steps step the texts again.
    zoom(4);
    verso_zoom = "piu";
    esegui_zoom_finestra([] { passo_testi_zoom(); });
    EXPECT_EQ(testi[1].get_dimensione(), 12);
    EXPECT_EQ(zoom_finestra_in_corso, 0);
    passo_testi_zoom();
    EXPECT_EQ(testi[1].get_dimensione(), 14);
}

// Outside the counter families only the nine timer kinds show their name label; kinds of the same
// length do not.
TEST_F(LB, LogicNameLabelsOfTheTimerKindsOnly) {
    const std::pair<const char*, bool> kinds[] = {
        {"ton", true},           {"tof", true},           {"rto", true},          {"impulso", true},
        {"ritardo_ins", true},   {"ritardo_dis", true},   {"ritardo_doppio", true}, {"ritardo_ins_uno", true},
        {"ritardo_dis_uno", true}, {"and", false},        {"not", false},         {"mem_1_dp", false},
        {"sequenziatore", false}, {"ritardo_xxx", false}, {"", false}};
    for (const auto& [kind, shown] : kinds) {
        logico& l = logici[1];
        l.set_presente(1);
        l.set_famiglia(0);
        l.set_tipo(kind);
        l.set_nome("T1");
        etichetta(etichette_logici[1], 5, 2);
        canvas.clear_ops();
        disegna_etichette_logici();
        EXPECT_EQ(ha_testo("T1"), shown) << kind;
    }
}

TEST_F(LB, EveryLogicSlotShowsItsNameLabel) {
    for (int i : {3, 49, 50, 399}) {
        logico& l = logici[static_cast<size_t>(i)];
        l.set_presente(1);
        l.set_famiglia(i == 3 ? 4 : 1);
        l.set_tipo(i == 3 ? "confronto" : "conta_su");
        l.set_nome("C" + std::to_string(i));
        etichetta(etichette_logici[static_cast<size_t>(i)], i % 100, 2);
    }
    logici[50].set_famiglia(5);
    logici[50].set_tipo("ton"); // a timer of any family
    disegna_etichette_logici();
    EXPECT_FALSE(ha_testo("C3"));
    EXPECT_TRUE(ha_testo({49 * 8, 16}, "C49"));
    EXPECT_TRUE(ha_testo({50 * 8, 16}, "C50"));
    EXPECT_TRUE(ha_testo({99 * 8, 16}, "C399"));
}

TEST_F(LB, CoilTerminalMarksAndTimerRemainder) {
    numerazione_morsetti = "iec";
    cilindro& c = cilindri[1];
    c.set_nome("K1");
    c.set_tipo("triplo");
    c.set_orientamento("sotto");
    c.set_x(20);
    c.set_y(10);
    c.set_primo_finecorsa("reset");
    etichetta(etichette_nome_cilindro[1], 25, 10);
    zoom(4);
    disegna_etichette_cilindri();
    EXPECT_TRUE(ha_testo({180, 100}, "B1"));
    EXPECT_TRUE(ha_testo({180, 155}, "B2"));

    zoom(2);
    c.set_primo_finecorsa("mono");
    canvas.clear_ops();
    disegna_etichette_cilindri();
    EXPECT_TRUE(ha_testo({87, 49}, "A1"));
    EXPECT_TRUE(ha_testo({87, 76}, "A2"));

    numerazione_morsetti = "no";
    c.set_primo_finecorsa("timer_on");
    c.set_tempo_timer(10);
    c.set_conteggio_timer(12);
    etichette_primo_finecorsa[1].set_x(30);
    etichette_primo_finecorsa[1].set_y(3);
    etichette_primo_finecorsa[1].set_presente(1);
    canvas.clear_ops();
    disegna_etichette_cilindri();
    EXPECT_FALSE(ha_testo("A1"));
    EXPECT_TRUE(ha_testo({150, 15}, "-2")); // at the coil's time label

    // A time label not in use has no place: the time is not written (it used to land at the
    // sheet's origin, over the rulers).
    etichette_primo_finecorsa[1].set_presente(0);
    canvas.clear_ops();
    disegna_etichette_cilindri();
    EXPECT_FALSE(ha_testo("-2"));
}

TEST_F(LB, LampColourCodesAndSolenoidSigns) {
    numerazione_morsetti = "iec";
    cilindro& l = cilindri[1];
    l.set_nome("H1");
    l.set_tipo("lampada");
    l.set_primo_finecorsa("red");
    etichetta(etichette_nome_cilindro[1], 10, 10);
    disegna_etichette_cilindri();
    EXPECT_TRUE(ha_testo({80, 72}, "H1"));
    EXPECT_TRUE(ha_testo({80, 84}, "RD"));
    l.set_primo_finecorsa("Red");
    canvas.clear_ops();
    disegna_etichette_cilindri();
    EXPECT_FALSE(ha_testo("RD"));

    etichettatura_contatti = "letterale";
    cilindro& y = cilindri[1];
    y.set_nome("Y1-");
    y.set_tipo("quadro");
    y.set_orientamento("sotto");
    y.set_primo_finecorsa("meno");
    canvas.clear_ops();
    disegna_etichette_cilindri();
    EXPECT_TRUE(ha_testo("Y1"));
    EXPECT_FALSE(ha_testo("Y1-"));
    EXPECT_EQ(segmenti().size(), 1u); // the minus stroke
    etichettatura_contatti = "iec";
    canvas.clear_ops();
    disegna_etichette_cilindri();
    EXPECT_TRUE(ha_testo("Y1-"));
    EXPECT_TRUE(segmenti().empty());
}

TEST_F(LB, ContactTerminalNumbersAndNames) {
    numerazione_morsetti = "iec";
    valvola& v = valvole[1];
    v.set_nome("S1");
    v.set_numero_vie(10);
    v.set_numero_posizioni(2);
    v.set_comando_sinistro("CONTATTO");
    v.set_x(30);
    v.set_y(12);
    v.set_morsetto_1("13");
    v.set_morsetto_2("4");
    etichetta(etichette_nome_valvola[1], 32, 12);
    zoom(4);
    disegna_etichette_valvole();
    EXPECT_TRUE(ha_testo({285, 122}, "13"));
    EXPECT_TRUE(ha_testo({285, 175}, "4"));

    zoom(2);
    v.set_morsetto_1("1");
    canvas.clear_ops();
    disegna_etichette_valvole();
    EXPECT_TRUE(ha_testo({142, 61}, "1"));
    EXPECT_TRUE(ha_testo({142, 87}, "4"));

    zoom(1);
    v.set_comando_sinistro("PULSANTE");
    v.set_colore_iec("GN");
    canvas.clear_ops();
    disegna_etichette_valvole();
    EXPECT_TRUE(ha_testo({96 - 9, 36 - 3}, "S1"));
    EXPECT_TRUE(ha_testo({96 - 9, 36 + 4}, "GN"));

    numerazione_morsetti = "no";
    v.set_comando_sinistro("FINECORSA");
    canvas.clear_ops();
    disegna_etichette_valvole();
    EXPECT_EQ(testi_scritti(), (std::vector<Testo>{{{96, 39}, "S1"}}));

    // A PLC contact shows the name of its second actuator label, unless it is internal.
    v.set_numero_posizioni(1);
    etichette_secondo_solenoide[1].set_testo("123_321x");
    canvas.clear_ops();
    disegna_etichette_valvole();
    EXPECT_EQ(testi_scritti(), (std::vector<Testo>{{{96, 39}, ""}}));
}
