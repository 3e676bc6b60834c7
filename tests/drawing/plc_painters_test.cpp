// Program blocks, block calls, push-button and lamp labels, and the indicators' values.
#include "drawing/element_painters.h"

#include <QColor>
#include <algorithm>
#include <vector>
#include "drawing/sheet_canvas.h"
#include "drawing_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

using PlcPainters = DrawingTest;

TEST_F(PlcPainters, BlockFrameTitleBarAndNameByZoom) {
    zoom(3);
    const int s = passo_griglia;
    programma& p = programmi[1];
    p.set_presente(1);
    p.set_nome("MAIN");
    p.set_larghezza(3);
    p.set_x(2);
    p.set_y(4);
    disegna_programma(1, Qt::blue);
    const int x0 = 2 * s, y0 = 4 * s, l = 21 * s;
    EXPECT_TRUE(ha_segmento({x0, y0 + 5 * s}, {x0, y0}));
    EXPECT_TRUE(ha_segmento({x0 + l, y0}, {x0 + l, y0 + 5 * s}));
    EXPECT_TRUE(ha_segmento({x0, y0 + 4 * s}, {x0 + l, y0 + 4 * s}));
    EXPECT_TRUE(ha_testo({x0 + s, static_cast<int>(y0 + 1.5 * s)}, "MAIN"));
    canvas.clear_ops();
    zoom(1);
    disegna_programma(1, Qt::blue);
    EXPECT_TRUE(ha_testo({2 * passo_griglia + passo_griglia, 3 * passo_griglia}, "MAIN"));
}

TEST_F(PlcPainters, CallBarIsAtLeastThirteenStepsLong) {
    zoom(3);
    const int s = passo_griglia;
    chiamata& k = chiamate[1];
    k.set_presente(1);
    k.set_nome_blocco("FB");
    k.set_x(1);
    k.set_y(3);
    disegna_chiamata(1, Qt::blue);
    EXPECT_TRUE(ha_segmento({s, 3 * s}, {4 * s, 3 * s}));
    EXPECT_TRUE(ha_testo({2 * s, 2 * s}, "  FB  "));
    bool barra = false;
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::fill_rect && op.points[0] == QPoint(2 * s, s) && op.points[1] == QPoint(15 * s, 5 * s))
            barra = true;
    EXPECT_TRUE(barra);
}

// A call or a program whose outlines and box lie outside the picture is written without them:
// swept across each edge of a small picture, it paints the same pixels and leaves the same canvas
// as when drawn whole.
TEST_F(PlcPainters, CallAndProgramBoxesLeftOutOnlyWhereTheyWouldDrawNothing) {
    chiamata& k = chiamate[1];
    k.set_presente(1);
    k.set_nome_blocco("FB1");
    k.set_x(10);
    k.set_y(10);
    programma& p = programmi[1];
    p.set_presente(1);
    p.set_nome("OB1");
    p.set_larghezza(3);
    p.set_x(10);
    p.set_y(10);
    for (int livello : {1, 3, 6}) {
        zoom(livello);
        expect_same_with_and_without_the_cut_across_the_edges(
            [] { disegna_chiamata(1, Qt::blue); }, "call zoom " + std::to_string(livello), -40, 40);
        expect_same_with_and_without_the_cut_across_the_edges(
            [] { disegna_programma(1, Qt::blue); }, "program zoom " + std::to_string(livello), -50, 40);
    }
}

// Lamps and push-buttons off the picture are left out: swept across each edge of a small picture,
// each model, at rest and pressed during a run, paints the same pixels and leaves the same canvas
// as when drawn whole.
TEST_F(PlcPainters, LampsAndPushButtonsLeftOutOnlyWhereTheyWouldDrawNothing) {
    lampada& l = lampade[1];
    l.set_presente(1);
    l.set_tipo("plc");
    l.set_colore("rosso");
    l.set_x(10);
    l.set_y(10);
    pulsante& b = pulsanti[1];
    b.set_presente(1);
    b.set_tipo("plc");
    b.set_x(10);
    b.set_y(10);
    b.set_premuto(1);
    for (const char* modo : {"bista", "mono"}) {
        for (const u8 corsa : {0, 1}) {
            b.set_modo(modo);
            simulazione_in_corso = corsa;
            for (int livello : {1, 3, 6}) {
                zoom(livello);
                const std::string dove =
                    std::string(modo) + (corsa ? " running" : "") + " zoom " + std::to_string(livello);
                expect_same_with_and_without_the_cut_across_the_edges(disegna_lampade, "lamp " + dove, -40, 40);
                expect_same_with_and_without_the_cut_across_the_edges(disegna_pulsanti_plc, "push-button " + dove,
                                                                      -40, 40);
            }
        }
    }
    simulazione_in_corso = 0;
}

TEST_F(PlcPainters, LabelsByKindAndView) {
    zoom(3);
    const int s = passo_griglia;
    const auto lampada_di = [](int i, const char* tipo) {
        lampade[static_cast<size_t>(i)].set_presente(1);
        lampade[static_cast<size_t>(i)].set_nome(std::string("L") + tipo);
        lampade[static_cast<size_t>(i)].set_tipo(tipo);
        for (labella* e : {&etichette_nome_lampade[static_cast<size_t>(i)], &etichette_indirizzo_lampade[static_cast<size_t>(i)]}) {
            e->set_presente(1);
            e->set_x(i);
            e->set_y(i);
        }
        etichette_nome_lampade[static_cast<size_t>(i)].set_testo(std::string("N") + tipo);
        etichette_indirizzo_lampade[static_cast<size_t>(i)].set_testo(std::string("A") + tipo);
    };
    lampada_di(1, "plc");
    lampada_di(2, "cablato");
    lampada_di(3, "contatore");
    lampade[4].set_presente(1); // no name: no labels
    etichette_nome_lampade[4].set_presente(1);
    etichette_nome_lampade[4].set_testo("hidden");
    disegna_testi_lampade();
    EXPECT_TRUE(ha_testo({s, s}, "Nplc"));
    EXPECT_TRUE(ha_testo({s, s}, "Aplc"));
    EXPECT_FALSE(ha_testo("Ncablato"));
    EXPECT_TRUE(ha_testo("Acablato"));
    EXPECT_FALSE(ha_testo("Ncontatore"));
    EXPECT_FALSE(ha_testo("hidden"));

    pulsanti[1].set_presente(1);
    pulsanti[1].set_nome("SB");
    pulsanti[1].set_tipo("cablato");
    etichette_nome_pulsanti[1].set_presente(1);
    etichette_nome_pulsanti[1].set_testo("SB");
    canvas.clear_ops();
    disegna_testi_pulsanti();
    EXPECT_FALSE(ha_testo("SB")); // wired push-buttons are labelled in the 3D view only
    pulsanti[1].set_tipo("plc");
    disegna_testi_pulsanti();
    EXPECT_TRUE(ha_testo("SB"));
}

// Over the cell the labels of lamps and push-buttons stand out from the 3D background: written in
// the inactive (or, selected, the active) colour unless that is the background's own brightness,
// then in white on a dark background and black on a light one. The sheet keeps its colours.
TEST_F(PlcPainters, LabelsOverTheCellStandOutFromTheBackground) {
    zoom(3);
    pulsanti[1].set_presente(1);
    pulsanti[1].set_nome("SB");
    pulsanti[1].set_tipo("cablato");
    etichette_nome_pulsanti[1].set_presente(1);
    etichette_nome_pulsanti[1].set_testo("SB");
    const struct {
        int vista;
        QColor sfondo;
        u8 selezionata;
        QColor scritta;
    } casi[] = {
        {1, Qt::black, 0, Qt::white},         {1, Qt::white, 0, Qt::black},
        {1, QColor(0, 0, 128), 0, Qt::white}, {1, QColor(128, 128, 128), 0, Qt::black},
        {1, Qt::black, 1, Qt::red},           {1, Qt::red, 1, Qt::white},
        {0, Qt::black, 0, Qt::black},
    };
    colore_inattivo = Qt::black;
    colore_attivo = Qt::red;
    for (const auto& k : casi) {
        SCOPED_TRACE(testing::Message() << "view " << k.vista << " on " << k.sfondo.name().toStdString()
                                        << (k.selezionata ? ", selected" : ""));
        vista_3d = k.vista;
        colore_sfondo_3d = k.sfondo;
        etichette_nome_pulsanti[1].set_selezionato(k.selezionata);
        canvas.clear_ops();
        disegna_testi_pulsanti();
        const auto scritte = std::count_if(canvas.ops().begin(), canvas.ops().end(), [&](const CanvasOp& o) {
            return o.kind == CanvasOp::text_out && o.text == "SB" && o.font.colour == k.scritta;
        });
        EXPECT_EQ(scritte, k.vista == 1 ? 1 : 0); // in the 2D view a wired push-button has no label
    }
    vista_3d = 0;
}

// Calls and the labels of lamps and push-buttons wholly off the picture are left out, but for the
// last ones written: swept across each edge of a small picture, before or after another of their
// kind far off to the right (selected, so its colours differ), they paint the same pixels and
// leave the same canvas as when everything is drawn. A long block name widens its call's bar.
TEST_F(PlcPainters, CallsAndLabelsOffThePictureLeftOutButTheLast) {
    for (const int spostato : {1, 2}) {
        for (const size_t i : {size_t{1}, size_t{2}}) {
            const int x = static_cast<int>(i) == spostato ? 10 : 400;
            chiamata& k = chiamate[i];
            k.set_presente(1);
            k.set_nome_blocco(i == 1 ? "BLOCCO_CON_UN_NOME_LUNGO" : "FB2");
            k.set_selezionato(i == 2 ? 1 : 0);
            k.set_x(x);
            k.set_y(10);
            lampade[i].set_presente(1);
            lampade[i].set_nome("H");
            lampade[i].set_tipo("plc");
            pulsanti[i].set_presente(1);
            pulsanti[i].set_nome("S");
            pulsanti[i].set_tipo("plc");
            for (labella* e : {&etichette_nome_lampade[i], &etichette_indirizzo_lampade[i], &etichette_nome_pulsanti[i],
                               &etichette_indirizzo_pulsanti[i]}) {
                e->set_presente(1);
                e->set_testo(e == &etichette_nome_lampade[i] ? "LAMPADA_H1" : "%Q0.1");
                e->set_selezionato(i == 2 ? 1 : 0);
                e->set_x(x);
                e->set_y(e == &etichette_indirizzo_lampade[i] || e == &etichette_indirizzo_pulsanti[i] ? 12 : 10);
            }
        }
        for (int livello : {1, 3, 6}) {
            zoom(livello);
            const std::string dove = " " + std::to_string(spostato) + " swept, zoom " + std::to_string(livello);
            expect_same_with_and_without_the_cut_across_the_edges([] { disegna_chiamate(sheet_canvas()); },
                                                                  "calls" + dove);
            expect_same_with_and_without_the_cut_across_the_edges(disegna_testi_lampade, "lamp labels" + dove);
            expect_same_with_and_without_the_cut_across_the_edges(disegna_testi_pulsanti, "push-button labels" + dove);
        }
    }
}

TEST_F(PlcPainters, CounterIndicatorShowsItsValueDuringARun) {
    zoom(3);
    vista_3d = 1; // indicators show over the 3D cell only
    logici[7].set_presente(1);
    logici[7].set_nome("C1");
    logici[7].set_famiglia(2);
    logici[7].set_tipo("conta_su");
    logici[7].set_valore_corrente(4);
    lampade[1].set_presente(1);
    lampade[1].set_tipo("contatore");
    lampade[1].set_nome("C1");
    lampade[1].set_x(2);
    lampade[1].set_y(3);
    etichette_indirizzo_lampade[1].set_testo("7");
    disegna_lampade();
    EXPECT_TRUE(ha_testo({19, 27}, " C1 "));
    canvas.clear_ops();
    simulazione_in_corso = 1;
    etichette_indirizzo_lampade[1].set_testo("junk"); // found again by its name
    disegna_lampade();
    EXPECT_TRUE(ha_testo(" C1 = 4 "));
    // An empty label links the indicator to nothing, though a counter bears its name.
    canvas.clear_ops();
    etichette_indirizzo_lampade[1].set_testo("");
    disegna_lampade();
    EXPECT_TRUE(ha_testo(" C1 =  "));
    // A counter gone and a text that is no slot: the name with an empty value.
    canvas.clear_ops();
    logici[7].set_presente(0);
    etichette_indirizzo_lampade[1].set_testo("99999999999999");
    disegna_lampade();
    EXPECT_TRUE(ha_testo(" C1 =  "));
    simulazione_in_corso = 0;
    vista_3d = 0;
    canvas.clear_ops();
    disegna_lampade();
    EXPECT_TRUE(testi_scritti().empty());
}

TEST_F(PlcPainters, LampColoursByRunAndKindByView) {
    zoom(3);
    const int P = passo_griglia;
    for (int i : {1, 2}) {
        lampade[static_cast<size_t>(i)].set_presente(1);
        lampade[static_cast<size_t>(i)].set_colore("rosso");
        lampade[static_cast<size_t>(i)].set_accesa(1);
        lampade[static_cast<size_t>(i)].set_x(2 * i);
        lampade[static_cast<size_t>(i)].set_y(2);
    }
    lampade[1].set_tipo("plc");
    lampade[2].set_tipo("cablato");
    const auto corpi = [this] {
        std::vector<QColor> colori;
        for (const CanvasOp& op : canvas.ops())
            if (op.kind == CanvasOp::ellipse && op.brush.style == BrushStyle::solid) colori.push_back(op.brush.colour);
        return colori;
    };
    disegna_lampade();
    // At rest a lit lamp is unlit; the wired lamp is not drawn in the 2D view.
    EXPECT_EQ(ellissi().size(), 2u); // body and highlight of the PLC lamp
    EXPECT_EQ(ellissi()[0], std::make_pair(QPoint(2 * P, 2 * P), QPoint(4 * P, 4 * P)));
    EXPECT_EQ(ellissi()[1], std::make_pair(QPoint(2 * P + 4, 2 * P + 4), QPoint(3 * P, 3 * P)));
    EXPECT_EQ(corpi().front(), QColor(128, 0, 0));
    canvas.clear_ops();
    simulazione_in_corso = 1;
    vista_3d = 1;
    disegna_lampade();
    simulazione_in_corso = 0;
    vista_3d = 0;
    EXPECT_EQ(corpi().front(), QColor(255, 0, 0));
    EXPECT_EQ(ellissi().size(), 3u); // and the wired lamp's bulb
}

TEST_F(PlcPainters, PushButtonsPressedAndReleasedAndWiredOnesKeptOnTheCell) {
    zoom(2);
    const int P = passo_griglia;
    pulsante& b = pulsanti[1];
    b.set_presente(1);
    b.set_tipo("plc");
    b.set_modo("bista");
    b.set_premuto(1);
    disegna_pulsanti_plc(); // at rest: released, with the highlight
    ASSERT_EQ(poligoni().size(), 1u);
    EXPECT_EQ(poligoni()[0][0], QPoint(0, P));
    EXPECT_EQ(ellissi().size(), 2u);
    canvas.clear_ops();
    simulazione_in_corso = 1;
    disegna_pulsanti_plc();
    EXPECT_EQ(poligoni()[0][0], QPoint(7 * P, P));
    ASSERT_EQ(ellissi().size(), 1u);
    EXPECT_EQ(ellissi()[0].first.x(), static_cast<int>(5.5 * P + 2));
    simulazione_in_corso = 0;

    pulsante& w = pulsanti[2];
    w.set_presente(1);
    w.set_tipo("cablato");
    w.set_modo("mono");
    w.set_x(200);
    w.set_y(150);
    disegna_pulsanti_cablati();
    EXPECT_EQ(w.get_x(), 200); // the 2D view leaves it alone
    vista_3d = 1;
    disegna_pulsanti_cablati();
    vista_3d = 0;
    EXPECT_EQ(w.get_x(), 152);
    EXPECT_EQ(w.get_y(), 108);
}

} // namespace
