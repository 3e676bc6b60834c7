#include <QRect>
#include <algorithm>

#include "sheet/globals.h"
#include "drawing/valve_symbol.h"
#include "drawing_fixture.h"
#include "model/store.h"

namespace {

valvola& valvola_52(int i, const std::string& ori = "ori_nor", const std::string& pos = "NO") {
    valvola& v = valvole[static_cast<size_t>(i)];
    v.set_nome("V1");
    v.set_x(10);
    v.set_y(10);
    v.set_numero_vie(5);
    v.set_numero_posizioni(2);
    v.set_tipo("A");
    v.set_posizione(pos);
    v.set_orientamento(ori);
    v.set_comando_sinistro("ELETTRICO");
    v.set_comando_destro("MOLLA");
    return v;
}

} // namespace

using VS = DrawingTest;

TEST_F(VS, FiveTwoValveAtRestWithIsoPortNames) {
    norma_porte = "iso";
    valvola_52(1);
    disegna_valvola(1);
    // Body and divider.
    EXPECT_TRUE(ha_segmento({80, 80}, {144, 80}));
    EXPECT_TRUE(ha_segmento({144, 112}, {80, 112}));
    EXPECT_TRUE(ha_segmento({112, 80}, {112, 112}));
    for (const Segmento& s : std::vector<Segmento>{{{88, 80}, {96, 112}},
                                                   {{104, 80}, {104, 112}},
                                                   {{120, 80}, {120, 112}},
                                                   {{136, 80}, {128, 112}}})
        EXPECT_TRUE(ha_segmento(s.first, s.second)) << descrivi({s});
    EXPECT_TRUE(ha_segmento({120, 80}, {120, 71}));
    EXPECT_TRUE(ha_segmento({136, 80}, {136, 71}));
    EXPECT_TRUE(ha_segmento({128, 112}, {128, 121}));
    // Exhaust marks: their stems start at the ports.
    EXPECT_TRUE(ha_segmento({120, 112}, {120, 120}));
    EXPECT_TRUE(ha_segmento({136, 112}, {136, 120}));
    EXPECT_TRUE(ha_testo({112, 64}, "4"));
    EXPECT_TRUE(ha_testo({141, 64}, "2"));
    EXPECT_TRUE(ha_testo({108, 116}, "5"));
    EXPECT_TRUE(ha_testo({144, 116}, "3"));
    EXPECT_TRUE(ha_testo({138, 128}, "1"));
    // Pilot numbers: "14" on the solenoid, "12" on the spring.
    EXPECT_TRUE(ha_testo({80 - 24, 80 - 16}, "14"));
    EXPECT_TRUE(ha_testo({144 + 20, 80 - 16}, "12"));
    EXPECT_EQ(poligoni().size(), 4u); // four arrow heads
}

TEST_F(VS, SwitchedBodySlidesOneSquareWhileThePortsStay) {
    norma_porte = "iso";
    valvola_52(1, "ori_nor", "SI");
    disegna_valvola(1);
    EXPECT_TRUE(ha_segmento({112, 80}, {176, 80}));
    EXPECT_TRUE(ha_segmento({120, 80}, {128, 112}));  // flow path moved with the body
    EXPECT_TRUE(ha_segmento({120, 80}, {120, 71}));   // stub where it was
    EXPECT_TRUE(ha_segmento({120, 112}, {120, 120})); // exhaust where it was
    EXPECT_TRUE(ha_testo({112, 64}, "4"));
    EXPECT_TRUE(ha_testo({138, 128}, "1"));
    EXPECT_TRUE(ha_testo({112 - 24, 80 - 16}, "14")); // the solenoid's number moved
    EXPECT_TRUE(ha_segmento({112, 88}, {88, 88}));    // and so did the solenoid
    EXPECT_TRUE(ha_testo({176 + 4, 80 - 16}, "12"));  // right upper place two steps nearer
    // The spring is drawn compressed at the moved second end.
    EXPECT_TRUE(ha_segmento({176, 104}, {178, 88}));
}

TEST_F(VS, OtherOrientationsAreImagesOfTheNormalOneAndWriteNoNumbers) {
    norma_porte = "iso";
    struct Caso {
        const char* ori;
        Segmento flusso; // image of (1,0)-(2,4)
        Segmento corpo;  // one outline edge
    };
    const Caso casi[] = {
        {"ori_cap", {{136, 112}, {128, 80}}, {{80, 80}, {144, 80}}},
        {"ver_sin", {{80, 136}, {112, 128}}, {{80, 80}, {112, 80}}},
        {"ver_des", {{112, 88}, {80, 96}}, {{112, 80}, {112, 144}}},
    };
    for (const Caso& c : casi) {
        canvas.clear_ops();
        valvola_52(1, c.ori);
        disegna_valvola(1);
        EXPECT_TRUE(ha_segmento(c.flusso.first, c.flusso.second)) << c.ori << " " << descrivi(segmenti());
        EXPECT_TRUE(ha_segmento(c.corpo.first, c.corpo.second)) << c.ori;
        EXPECT_TRUE(testi_scritti().empty()) << c.ori;
    }
}

TEST_F(VS, PortStandardDecidesTheTexts) {
    valvola_52(1);
    disegna_valvola(1);
    EXPECT_TRUE(testi_scritti().empty());
    EXPECT_TRUE(ha_segmento({120, 80}, {120, 71}));

    norma_porte = "din";
    canvas.clear_ops();
    disegna_valvola(1);
    for (const char* t : {"A", "B", "R", "S", "P"})
        EXPECT_TRUE(ha_testo(t)) << t;
    EXPECT_FALSE(ha_testo("14"));
    EXPECT_TRUE(ha_testo({138, 130}, "P"));
}

// At zoom 4 the upper right name of a switched 4/2 valve stands four pixels further right, in
// both standards; the other names keep their places.
TEST_F(VS, SwitchedFourTwoValveMovesOnlyItsUpperRightName) {
    zoom(4);
    valvola& v = valvola_52(1);
    v.set_numero_vie(4);
    struct Caso {
        const char* norma;
        const char* posizione;
        const char* alto_destra;
        int x;
        const char* alto_sinistra;
    };
    const Caso casi[] = {
        {"iso", "NO", "2", 176, "4"},
        {"iso", "SI", "2", 180, "4"},
        {"din", "NO", "B", 176, "A"},
        {"din", "SI", "B", 180, "A"},
    };
    for (const Caso& c : casi) {
        norma_porte = c.norma;
        v.set_posizione(c.posizione);
        canvas.clear_ops();
        disegna_valvola(1);
        EXPECT_TRUE(ha_testo({c.x, 80}, c.alto_destra)) << c.norma << " " << c.posizione;
        EXPECT_TRUE(ha_testo({140, 80}, c.alto_sinistra)) << c.norma << " " << c.posizione;
    }
}

TEST_F(VS, RollerGetsItsPilotNumberOnlyOnThreeWayValves) {
    norma_porte = "iso";
    valvola& v = valvola_52(1);
    v.set_comando_sinistro("ROTELLA");
    disegna_valvola(1);
    EXPECT_FALSE(ha_testo("14"));
    v.set_numero_vie(3);
    canvas.clear_ops();
    disegna_valvola(1);
    EXPECT_TRUE(ha_testo({80 - 24, 80 - 16}, "12"));
}

TEST_F(VS, UnknownPositionsAndCountsDrawLess) {
    valvola& v = valvola_52(1);
    v.set_numero_posizioni(4);
    disegna_valvola(1);
    EXPECT_FALSE(ha_segmento({88, 80}, {96, 112}));  // no flow path
    EXPECT_FALSE(ha_segmento({120, 80}, {120, 71})); // no port
    EXPECT_TRUE(ha_segmento({80, 88}, {56, 88}));    // actuator drawn

    v.set_numero_posizioni(2);
    v.set_posizione("DE");
    canvas.clear_ops();
    disegna_valvola(1);
    EXPECT_TRUE(ha_segmento({88, 80}, {96, 112})); // flow path, unshifted
    EXPECT_FALSE(ha_segmento({120, 80}, {120, 71}));
    EXPECT_FALSE(ha_segmento({80, 88}, {56, 88}));
}

TEST_F(VS, SelectedValveWritesInTheActiveColourAndRestoresTheFont) {
    norma_porte = "iso";
    valvola& v = valvola_52(1);
    v.set_selezionato(1);
    canvas.font.colour = Qt::green;
    disegna_valvola(1);
    for (const CanvasOp& op : canvas.ops()) {
        if (op.kind == CanvasOp::text_out) {
            EXPECT_EQ(op.font.colour, colore_attivo);
        }
        if (op.kind == CanvasOp::polygon) {
            EXPECT_EQ(op.brush.colour, colore_attivo);
        }
    }
    EXPECT_EQ(canvas.font.colour, QColor(Qt::green));
}

// Every pattern, orientation and zoom level: the body is where the origin says (one square further
// when switched) and the port stubs and exhaust marks do not move when the valve switches.
TEST_F(VS, EveryPatternKeepsItsPortsWhenSwitchedAtEveryZoomLevel) {
    const char* orientamenti[] = {"ori_nor", "ori_cap", "ver_sin", "ver_des"};
    for (int livello = 1; livello <= 6; ++livello) {
        for (int vie = 2; vie <= 5; ++vie) {
            for (const char* tipo : {"A", "B"}) {
                for (const char* ori : orientamenti) {
                    zoom(livello);
                    valvola& v = valvola_52(1, ori, "NO");
                    v.set_numero_vie(vie);
                    v.set_tipo(tipo);
                    v.set_comando_sinistro("NIENTE");
                    v.set_comando_destro("NIENTE");
                    const std::string o = ori;
                    const int g = passo_griglia;
                    const QRect corpo(QPoint(10 * g, 10 * g),
                                      QSize((o == "ori_nor" || o == "ori_cap") ? 8 * g + 1 : 4 * g + 1,
                                            (o == "ori_nor" || o == "ori_cap") ? 4 * g + 1 : 8 * g + 1));
                    auto porte = [&] {
                        // Segments from the rest body's edge outwards, g + 1 long.
                        std::vector<Segmento> out;
                        for (const Segmento& s : segmenti()) {
                            const QPoint a = s.first, b = s.second;
                            const bool sul_bordo =
                                corpo.contains(a) && (a.x() == corpo.left() || a.x() == corpo.right() ||
                                                      a.y() == corpo.top() || a.y() == corpo.bottom());
                            if (sul_bordo && !corpo.contains(b) && (b - a).manhattanLength() == g + 1)
                                out.push_back(s);
                        }
                        return out;
                    };
                    canvas.clear_ops();
                    disegna_valvola(1);
                    const auto riposo = porte();
                    const auto primo = segmenti().front();
                    v.set_posizione("SI");
                    canvas.clear_ops();
                    disegna_valvola(1);
                    const int m = modulo_griglia;
                    const QPoint spostamento = o == "ori_nor"   ? QPoint(m, 0)
                                               : o == "ori_cap" ? QPoint(-m, 0)
                                               : o == "ver_sin" ? QPoint(0, -m)
                                                                : QPoint(0, m);
                    const std::string caso =
                        std::to_string(livello) + " " + std::to_string(vie) + tipo + " " + o;
                    EXPECT_EQ(primo.first, QPoint(10 * passo_griglia, 10 * passo_griglia)) << caso;
                    EXPECT_EQ(segmenti().front().first, primo.first + spostamento) << caso;
                    const auto commutata = segmenti();
                    for (const Segmento& s : riposo)
                        EXPECT_NE(std::find(commutata.begin(), commutata.end(), s), commutata.end())
                            << caso << " " << descrivi({s});
                    EXPECT_GE(riposo.size(), 2u) << caso;
                }
            }
        }
    }
}

// Every actuator, at rest and switched, in the four orientations at the six zoom levels: what it
// adds to the symbol lies at its own end of the body (the one the orientation names), outside it,
// and it follows the body when the valve switches.
TEST_F(VS, EveryActuatorSitsOutsideItsOwnEndInEveryOrientationAndZoom) {
    struct Attuatore {
        const char* comando;
        bool primo; // at the first end (comando_sinistro)
    };
    const Attuatore attuatori[] = {{"ELETTRICO", true}, {"PN", true},    {"BOTTONE", true},
                                   {"ROTELLA", true},   {"LEVA", true},  {"ELETTRICO", false},
                                   {"PN", false},       {"MOLLA", false}};
    for (int livello = 1; livello <= 6; ++livello) {
        for (const char* ori : {"ori_nor", "ori_cap", "ver_sin", "ver_des"}) {
            for (const char* pos : {"NO", "SI"}) {
                for (const Attuatore& a : attuatori) {
                    zoom(livello);
                    valvola& v = valvola_52(1, ori, pos);
                    v.set_numero_vie(3);
                    v.set_comando_sinistro("NIENTE");
                    v.set_comando_destro("NIENTE");
                    canvas.clear_ops();
                    disegna_valvola(1);
                    const auto senza = segmenti();
                    (a.primo ? v.set_comando_sinistro(a.comando) : v.set_comando_destro(a.comando));
                    canvas.clear_ops();
                    disegna_valvola(1);
                    std::vector<Segmento> aggiunti;
                    for (const Segmento& s : segmenti())
                        if (std::find(senza.begin(), senza.end(), s) == senza.end()) aggiunti.push_back(s);

                    const std::string o = ori;
                    const int m = modulo_griglia;
                    const bool commutata = std::string(pos) == "SI";
                    // Body origin, one square on towards the second end when switched.
                    QPoint b(10 * passo_griglia, 10 * passo_griglia);
                    if (commutata)
                        b += o == "ori_nor"   ? QPoint(m, 0)
                             : o == "ori_cap" ? QPoint(-m, 0)
                             : o == "ver_sin" ? QPoint(0, -m)
                                              : QPoint(0, m);
                    // Distance out from the actuator's end edge.
                    const bool sinistra_alto = (o == "ori_nor" || o == "ver_des") == a.primo;
                    auto fuori = [&](QPoint p) {
                        if (o == "ori_nor" || o == "ori_cap")
                            return sinistra_alto ? b.x() - p.x() : p.x() - (b.x() + 2 * m);
                        return sinistra_alto ? b.y() - p.y() : p.y() - (b.y() + 2 * m);
                    };
                    const std::string caso = std::to_string(livello) + " " + o + " " + pos + " " + a.comando +
                                             (a.primo ? " first" : " second");
                    EXPECT_FALSE(aggiunti.empty()) << caso;
                    for (const Segmento& s : aggiunti) {
                        EXPECT_GE(fuori(s.first), 0) << caso << " " << descrivi({s});
                        EXPECT_GE(fuori(s.second), 0) << caso << " " << descrivi({s});
                    }
                }
            }
        }
    }
}

// A valve off the picture is left out only where it would draw nothing: swept across each edge of
// a small picture, each pattern paints the same pixels and leaves the same pen position, pen, brush
// and font as when drawn whole, with port names and pilot numbers written, at rest and switched.
TEST_F(VS, ValvesLeftOutOnlyWhereTheyWouldDrawNothing) {
    struct Caso {
        int vie;
        const char* tipo;
        const char* sinistro;
        const char* destro;
    };
    const Caso casi[] = {{5, "A", "ELETTRICO", "MOLLA"}, {4, "B", "PN", "PN"},
                         {3, "A", "ROTELLA", "NIENTE"},  {2, "B", "LEVA", "ELETTRICO"},
                         {3, "B", "BOTTONE", "MOLLA"},   {5, "B", "NIENTE", "PN"},
                         {4, "A", "NIENTE", "NIENTE"},   {2, "A", "ELETTRICO", "NIENTE"},
                         {6, "A", "PN", "MOLLA"}};
    norma_porte = "iso";
    // A background colour of its own shows whether the brush is given it back.
    const QColor sfondo = colore_sfondo;
    colore_sfondo = QColor(10, 20, 30);
    for (int livello : {1, 2, 6}) {
        zoom(livello);
        for (const char* ori : {"ori_nor", "ori_cap", "ver_sin", "ver_des"}) {
            for (const char* pos : {"NO", "SI"}) {
                for (const Caso& k : casi) {
                    valvola& v = valvola_52(1, ori, pos);
                    v.set_numero_vie(k.vie);
                    v.set_tipo(k.tipo);
                    v.set_comando_sinistro(k.sinistro);
                    v.set_comando_destro(k.destro);
                    expect_same_with_and_without_the_cut_across_the_edges(
                        [] { disegna_valvola(1); },
                        std::to_string(k.vie) + k.tipo + " " + k.sinistro + "/" + k.destro + " " + ori + " " +
                            pos + " zoom " + std::to_string(livello),
                        -70, 90);
                }
            }
        }
    }
    colore_sfondo = sfondo;
}
