/*
 * Builds, for the document in the global element arrays, a box for each element's symbol, texts
 * and labels as its painters draw them, and then checks those boxes and the wire lines for
 * clashes. `figure_del_foglio` runs each painter through `disegnato`, which records the canvas
 * operations and sorts them into shape boxes, strokes and texts. `in_ogni_stato` repeats that for
 * each state of a valve or cylinder, and `da_solo` blanks every other record while one is drawn.
 * `aggiungi` and `aggiungi_etichette` turn each recording into `Figura` entries. Both public
 * functions change the global zoom for their scope and set the global scroll offsets to zero, and
 * the arrays are changed while painting and put back afterwards.
 */
#include "sheet_figures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <tuple>

#include <QImage>

#include "drawing/actuator_labels.h"
#include "drawing/cylinder_symbols.h"
#include "drawing/element_painters.h"
#include "drawing/labels.h"
#include "drawing/preview_extent.h"
#include "drawing/sheet_canvas.h"
#include "drawing/sources.h"
#include "drawing/symbol_frame.h"
#include "drawing/valve_labels.h"
#include "drawing/valve_symbol.h"
#include "drawing/valve_three_position.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"

namespace {

// A text's box, and within it the pixels its letters cover.
struct Testo {
    // `riquadro` is the text's measured width and height placed at the point it was written;
    // `inchiostro` is the text's ink box, shifted to that same point.
    QRect riquadro, inchiostro;
};

// What `draw` paints: its shapes as one box and each stroke apart, and each text apart.
struct Disegnato {
    // The union of every non-text operation's box; texts never add to it.
    QRect forme;
    std::vector<Segno> segni;
    std::vector<Testo> testi;
};

// The box that holds both corner pixels, whatever their order: a=(5,2), b=(1,4) gives (1,2) 5x3.
QRect riquadro_di(QPoint a, QPoint b) {
    return QRect(a, QSize(1, 1)).united(QRect(b, QSize(1, 1)));
}

// The pixels a text written at (0, 0) covers, found by writing it: its box holds the room round
// its letters as well.
QRect inchiostro(const CanvasFont& font, const std::string& text, QSize box) {
    // Keyed on the font's name, size, bold and italic and on the text, so each text in a given
    // font is rasterised once per process.
    static std::map<std::tuple<std::string, int, bool, bool, std::string>, QRect> misurati;
    const auto chiave = std::make_tuple(font.name, font.size, font.bold, font.italic, text);
    if (const auto trovato = misurati.find(chiave); trovato != misurati.end()) return trovato->second;
    // The image is the measured box plus 8 pixels on each side, so ink that strays up to 8 pixels
    // outside the box still lands on it and is counted.
    const int margine = 8;
    QImage foglio(box.width() + 2 * margine, box.height() + 2 * margine, QImage::Format_RGB32);
    foglio.fill(Qt::white);
    {
        Canvas c(&foglio);
        c.font = font;
        c.font.colour = Qt::black;
        // Only pixels that are not white count as ink, so the text's background must be white as
        // well.
        c.brush.colour = Qt::white;
        c.text_out(margine, margine, text);
        c.end_paint();
    }
    // Scans every pixel. r stays null until the first inked pixel, so a text that leaves no ink
    // gives a null box.
    QRect r;
    for (int y = 0; y < foglio.height(); ++y)
        for (int x = 0; x < foglio.width(); ++x)
            if (foglio.pixel(x, y) != QColor(Qt::white).rgb())
                r = r.isNull() ? QRect(x, y, 1, 1) : r.united(QRect(x, y, 1, 1));
    // Makes the box relative to the writing point: a pixel found at (9,11) becomes (1,3).
    r.translate(-margine, -margine);
    misurati[chiave] = r;
    return r;
}

// Records what draw paints, with the pen and brush preset, then walks the operations: texts become
// `Testo`, lines, polylines and rectangle edges become thin strokes, images and other shapes
// become area strokes, and every non-text box is merged into `forme`.
Disegnato disegnato(const std::function<void()>& draw) {
    Canvas c;
    c.set_recording(true);
    c.pen.colour = colore_inattivo;
    c.brush.colour = colore_sfondo;
    {
        // draw runs while this scope is alive and the scope ends before the recording is read.
        const SheetCanvasScope sul_foglio(c);
        draw();
    }
    Disegnato d;
    // A second canvas, used only to take a text's width and height in the recorded font.
    Canvas misura;
    for (const CanvasOp& op : c.ops()) {
        if (op.points.empty()) continue;
        QRect r;
        switch (op.kind) {
        // A move or a fill adds neither a box nor a stroke.
        case CanvasOp::move_to:
        case CanvasOp::fill:
            continue;
        case CanvasOp::text_out: {
            misura.font = op.font;
            // An empty text or one made only of spaces is skipped, since it has no letters.
            if (op.text.find_first_not_of(' ') == std::string::npos) continue;
            // A PLC contact keeps its name in a label at the sheet's origin, under the rulers.
            if (op.points[0] == QPoint(0, 0)) continue;
            const QSize box(misura.text_width(op.text), misura.text_height(op.text));
            d.testi.push_back(
                {QRect(op.points[0], box), inchiostro(op.font, op.text, box).translated(op.points[0])});
            continue;
        }
        case CanvasOp::draw_image:
            // An image counts as an area the size of the image, placed at its point.
            r = QRect(op.points[0], op.image_size);
            d.segni.push_back({r.topLeft(), r.bottomRight(), true});
            break;
        default:
            // Each consecutive pair of points is one stroke: (0,0),(10,0),(10,5) gives two
            // strokes.
            for (const QPoint& p : op.points)
                r = r.isNull() ? QRect(p, QSize(1, 1)) : r.united(QRect(p, QSize(1, 1)));
            if (op.kind == CanvasOp::line_to || op.kind == CanvasOp::polyline)
                for (size_t k = 1; k < op.points.size(); ++k)
                    d.segni.push_back({op.points[k - 1], op.points[k], false});
            else if (op.kind == CanvasOp::rectangle)
                // A frame: what it holds stands in it.
                for (const auto& [a, b] : {std::pair{r.topLeft(), r.topRight()},
                                           {r.topRight(), r.bottomRight()},
                                           {r.bottomRight(), r.bottomLeft()},
                                           {r.bottomLeft(), r.topLeft()}})
                    d.segni.push_back({a, b, false});
            else
                d.segni.push_back({r.topLeft(), r.bottomRight(), true});
        }
        // Reached only by shapes and images, because every text case ends in `continue`.
        d.forme = d.forme.isNull() ? r : d.forme.united(r);
    }
    return d;
}

// Every other record of the array left out while `draw` paints record i: its painters walk the
// whole array.
template <typename A, typename Presente, typename Togli, typename Rimetti>
void da_solo(A& array, int limite, int i, Presente presente, Togli togli, Rimetti rimetti,
             const std::function<void()>& draw) {
    // Each hidden record's index and a copy of it, taken before togli changes it, so that rimetti
    // can put back what it had.
    std::vector<std::pair<int, typename A::value_type>> tolti;
    // Starts at 1, as do the loops in `figure_del_foglio`; slot 0 is never touched.
    for (int j = 1; j < limite; ++j) {
        auto& r = array[static_cast<size_t>(j)];
        if (j == i || !presente(r)) continue;
        tolti.emplace_back(j, r);
        togli(r);
    }
    draw();
    for (auto& [j, r] : tolti)
        rimetti(array[static_cast<size_t>(j)], r);
}

// Hides the other records by clearing their names and restores each name from its saved copy.
template <typename A> void da_solo_nominato(A& array, int limite, int i, const std::function<void()>& draw) {
    da_solo(
        array, limite, i, [](const auto& r) { return !r.get_nome().empty(); }, [](auto& r) { r.set_nome(""); },
        [](auto& r, const auto& prima) { r.set_nome(prima.get_nome()); }, draw);
}

// Hides the other records by setting their present flag from 1 to 0, and sets it back to 1
// afterwards.
template <typename A> void da_solo_presente(A& array, int limite, int i, const std::function<void()>& draw) {
    da_solo(
        array, limite, i, [](const auto& r) { return r.get_presente() == 1; }, [](auto& r) { r.set_presente(0); },
        [](auto& r, const auto&) { r.set_presente(1); }, draw);
}

// With testi_a_parte each text becomes its own figure that is neither a symbol nor a label.
// Otherwise the text boxes widen the symbol box, though its strokes stay shapes only. No symbol
// figure is added when the box is null.
void aggiungi(std::vector<Figura>& f, const std::string& chi, const Disegnato& d, bool testi_a_parte = true,
              bool valvola = false) {
    QRect simbolo = d.forme;
    for (const Testo& t : d.testi) {
        if (testi_a_parte)
            f.push_back({chi, t.riquadro, false, false, false, {}, {}});
        else
            simbolo = simbolo.isNull() ? t.riquadro : simbolo.united(t.riquadro);
    }
    if (!simbolo.isNull()) f.push_back({chi, simbolo, true, valvola, false, d.segni, {}});
}

// What an element's label painter draws: each text a label, and a frame round them as one.
void aggiungi_etichette(std::vector<Figura>& f, const std::string& chi, const Disegnato& d) {
    // Each text becomes a label with its own ink box; the shapes together form one more label,
    // whose ink is its whole box, so the frame's edges count as letters.
    for (const Testo& t : d.testi)
        f.push_back({chi, t.riquadro, false, false, true, {}, t.inchiostro});
    if (!d.forme.isNull()) f.push_back({chi, d.forme, false, false, true, {}, d.forme});
}

// What `draw` paints in each state that `metti` gives the element in turn, put together: the room
// it takes over a cycle. The element's state is given back by `metti(-1)`.
Disegnato in_ogni_stato(int stati, const std::function<void(int)>& metti, const std::function<void()>& draw) {
    // Boxes are united and strokes and texts concatenated, so a text drawn in every state appears
    // once per state.
    Disegnato tutto;
    for (int s = 0; s < stati; ++s) {
        metti(s);
        Disegnato d = disegnato(draw);
        if (!d.forme.isNull()) tutto.forme = tutto.forme.isNull() ? d.forme : tutto.forme.united(d.forme);
        tutto.segni.insert(tutto.segni.end(), d.segni.begin(), d.segni.end());
        tutto.testi.insert(tutto.testi.end(), d.testi.begin(), d.testi.end());
    }
    // Called even when stati is 0, so the element always ends in its saved state.
    metti(-1);
    return tutto;
}

// nome("valve", 3, "A1") gives "valve 3 (A1)"; with an empty name it gives "valve 3".
std::string nome(const char* tipo, int i, const std::string& n = {}) {
    return std::string(tipo) + " " + std::to_string(i) + (n.empty() ? "" : " (" + n + ")");
}

QPoint pixel(int x, int y) {
    // Grid coordinates to pixels: with passo_griglia 10 and no scroll, (4,2) becomes (40,20).
    return {x * passo_griglia - scostamento_x, y * passo_griglia - scostamento_y};
}

} // namespace

// An area stroke touches r when its box meets r. A thin stroke is walked in max(|dx|,|dy|) rounded
// steps: a=(0,0), b=(4,2) visits (0,0),(1,1),(2,1),(3,2),(4,2). When a equals b, only a is tested.
bool Segno::tocca(const QRect& r) const {
    if (area) return riquadro_di(a, b).intersects(r);
    const QPoint d = b - a;
    const int passi = std::max(std::abs(d.x()), std::abs(d.y()));
    for (int k = 0; k <= passi; ++k) {
        const double t = passi == 0 ? 0.0 : double(k) / passi;
        if (r.contains(QPoint(a.x() + int(std::lround(t * d.x())), a.y() + int(std::lround(t * d.y())))))
            return true;
    }
    return false;
}

std::vector<Figura> figure_del_foglio(int livello) {
    // The painters and `pixel` read the global zoom and offsets, so both are set before anything
    // is drawn.
    const LivelloZoomProvvisorio zoom(livello);
    scostamento_x = scostamento_y = 0;
    std::vector<Figura> f;
    for (int i = 1; i < max_valvole; ++i) {
        valvola& v = valvole[static_cast<size_t>(i)];
        // A valve with an empty name is not measured, and its name is what `da_solo_nominato`
        // clears.
        if (v.get_nome().empty()) continue;
        // Three states only for a three-position valve whose way count is not 10; the same test on
        // the way count marks the figure as a pneumatic valve.
        const bool tre = v.get_numero_vie() != 10 && v.get_numero_posizioni() == 3;
        // At rest, operated, and a three-position valve's other side.
        const std::string riposo = v.get_posizione();
        // States 0, 1 and 2 set the positions "NO", "SI" and "DE"; -1 puts back the position saved
        // before.
        const auto metti = [&v, riposo](int s) {
            static const char* const posizioni[] = {"NO", "SI", "DE"};
            v.set_posizione(s < 0 ? riposo : posizioni[s]);
        };
        const std::string chi = nome("valve", i, v.get_nome());
        aggiungi(f, chi,
                 in_ogni_stato(tre ? 3 : 2, metti,
                               [i, tre] { tre ? disegna_valvola_tre_posizioni(i) : disegna_valvola(i); }),
                 true, v.get_numero_vie() != 10);
        // The label painter draws every valve's labels, so every other named valve is blanked
        // while it runs.
        aggiungi_etichette(f, chi, disegnato([i] {
                               da_solo_nominato(valvole, max_valvole, i, [] { disegna_etichette_valvole(); });
                           }));
    }
    for (int i = 1; i < max_cilindri; ++i) {
        cilindro& a = cilindri[static_cast<size_t>(i)];
        if (a.get_nome().empty()) continue;
        // A cylinder's rod in and out; the other actuators have one look.
        const bool stelo = a.get_tipo() == "semplice" || a.get_tipo() == "doppio";
        const int riposo = a.get_avanzamento_stelo();
        // State 0 gives rod advance 0 and state 1 gives 7. An actuator without a rod gets one
        // state, so it is drawn with advance 0, and -1 restores its own advance.
        const auto metti = [&a, riposo](int s) { a.set_avanzamento_stelo(s < 0 ? riposo : 7 * s); };
        const std::string chi = nome("actuator", i, a.get_nome());
        aggiungi(f, chi, in_ogni_stato(stelo ? 2 : 1, metti, [i] { disegna_cilindro(sheet_canvas(), i); }));
        aggiungi_etichette(f, chi, disegnato([i] {
                               da_solo_nominato(cilindri, max_cilindri, i,
                                                [] { disegna_etichette_cilindri(); });
                           }));
    }
    for (int i = 1; i < max_logici; ++i) {
        // The symbol and its labels come from two painters that walk the whole array, so each runs
        // with only element i present.
        if (logici[static_cast<size_t>(i)].get_presente() != 1) continue;
        // A logic element's figure holds the texts written in it (a counter's value, a timer's
        // time); its name label stands apart.
        aggiungi(f, nome("logic element", i, logici[static_cast<size_t>(i)].get_nome()),
                 disegnato([i] { da_solo_presente(logici, max_logici, i, [] { disegna_famiglie_logiche(); }); }),
                 false);
        aggiungi_etichette(
            f, nome("logic element", i, logici[static_cast<size_t>(i)].get_nome()),
            disegnato([i] { da_solo_presente(logici, max_logici, i, [] { disegna_etichette_logici(); }); }));
    }
    for (int i = 1; i < max_simboli; ++i) {
        const simbolo& s = simboli[static_cast<size_t>(i)];
        if (s.get_presente() != 1) continue;
        // The symbol painter takes the index and position, so nothing else needs hiding.
        aggiungi(f, nome("symbol", i, s.get_tipo()), disegnato([&s, i] { disegna_simbolo(i, s.get_x(), s.get_y()); }));
    }
    // One `BlockPoles` value is built and passed to every source painter.
    const BlockPoles poli;
    for (int i = 1; i < max_sorgenti; ++i) {
        const sorgente& s = sorgenti[static_cast<size_t>(i)];
        if (s.get_presente() != 1) continue;
        aggiungi(f, nome("source", i),
                 disegnato([&] { disegna_sorgente(i, s.get_x(), s.get_y(), s.get_orientamento(), poli); }));
    }
    // Blocks and calls are drawn by index in the inactive colour, and their texts are folded into
    // the symbol box.
    for (int i = 1; i < max_programmi; ++i)
        if (programmi[static_cast<size_t>(i)].get_presente() == 1)
            aggiungi(f, nome("block", i, programmi[static_cast<size_t>(i)].get_nome()),
                     disegnato([i] { disegna_programma(i, colore_inattivo); }), false);
    for (int i = 1; i < max_chiamate; ++i)
        if (chiamate[static_cast<size_t>(i)].get_presente() == 1)
            aggiungi(f, nome("block call", i), disegnato([i] { disegna_chiamata(i, colore_inattivo); }), false);
    for (int i = 1; i < max_pulsanti; ++i)
        if (pulsanti[static_cast<size_t>(i)].get_presente() == 1)
            aggiungi(f, nome("PLC button", i, pulsanti[static_cast<size_t>(i)].get_nome()), disegnato([i] {
                         // The button painter and its text painter both run with only button i
                         // present, so the figure holds both outputs.
                         da_solo_presente(pulsanti, max_pulsanti, i, [] {
                             disegna_pulsanti_plc();
                             disegna_testi_pulsanti();
                         });
                     }));
    for (int i = 1; i < max_lampade; ++i)
        if (lampade[static_cast<size_t>(i)].get_presente() == 1)
            aggiungi(f, nome("PLC lamp", i, lampade[static_cast<size_t>(i)].get_nome()), disegnato([i] {
                         da_solo_presente(lampade, max_lampade, i, [] {
                             disegna_lampade();
                             disegna_testi_lampade();
                         });
                     }));
    for (int i = 1; i < max_testi; ++i)
        if (testi[static_cast<size_t>(i)].get_presente() == 1)
            aggiungi(f, nome("text", i),
                     disegnato([i] { da_solo_presente(testi, max_testi, i, [] { disegna_testi(); }); }));
    return f;
}

// The figures are built first; the zoom and offsets are then set again because `pixel` and `passo`
// need them for this level.
std::vector<std::string> difetti_del_disegno(int livello) {
    const std::vector<Figura> figure = figure_del_foglio(livello);
    std::vector<std::string> difetti;
    auto riquadro = [](const QRect& r) {
        std::ostringstream o;
        o << '(' << r.left() << ',' << r.top() << ' ' << r.width() << 'x' << r.height() << ')';
        return o.str();
    };
    const LivelloZoomProvvisorio zoom(livello);
    scostamento_x = scostamento_y = 0;
    const int passo = passo_griglia;

    // Figures of different elements do not overlap (touching, a pixel or two deep, is not
    // overlapping); a pneumatic valve keeps more than half a grid step from any other symbol.
    auto distanza = [](const QRect& a, const QRect& b) {
        // The count of free pixels between two boxes, 0 when they touch or overlap: a right edge
        // at 10 and a left edge at 15 give 4.
        const int dx = std::max({0, a.left() - b.right() - 1, b.left() - a.right() - 1});
        const int dy = std::max({0, a.top() - b.bottom() - 1, b.top() - a.bottom() - 1});
        return std::max(dx, dy);
    };
    for (size_t a = 0; a < figure.size(); ++a)
        for (size_t b = a + 1; b < figure.size(); ++b) {
            const Figura &fa = figure[a], &fb = figure[b];
            // Two figures of one element are compared only as label and symbol; the label's ink is
            // grown by a pixel on each side, so a stroke one pixel off the letters counts as
            // touching.
            if (fa.elemento == fb.elemento) {
                // An element's own label stands among its symbol's strokes, and touches none of
                // them with its letters.
                const Figura* etichetta = fa.etichetta && fb.simbolo   ? &fa
                                          : fb.etichetta && fa.simbolo ? &fb
                                                                       : nullptr;
                if (!etichetta) continue;
                const Figura& simbolo = etichetta == &fa ? fb : fa;
                const QRect e = etichetta->inchiostro.adjusted(-1, -1, 1, 1);
                for (const Segno& t : simbolo.segni)
                    if (t.tocca(e)) {
                        difetti.push_back(etichetta->elemento + riquadro(etichetta->riquadro) +
                                          " touches its symbol" + riquadro(riquadro_di(t.a, t.b)));
                        break;
                    }
                continue;
            }
            // Both boxes shrink by 2 for a pair of symbols and by 1 otherwise. Symbols side by
            // side may then overlap by up to 4 columns unreported; 5 columns are reported.
            const int tolleranza = fa.simbolo && fb.simbolo ? 2 : 1;
            if (fa.riquadro.adjusted(tolleranza, tolleranza, -tolleranza, -tolleranza)
                    .intersects(fb.riquadro.adjusted(tolleranza, tolleranza, -tolleranza, -tolleranza)))
                difetti.push_back(fa.elemento + riquadro(fa.riquadro) + " overlaps " + fb.elemento +
                                  riquadro(fb.riquadro));
            else if (fa.simbolo && fb.simbolo && (fa.valvola || fb.valvola) &&
                     distanza(fa.riquadro, fb.riquadro) <= passo / 2)
                difetti.push_back(fa.elemento + riquadro(fa.riquadro) + " crowds " + fb.elemento +
                                  riquadro(fb.riquadro));
        }

    // One segment between two consecutive vertices, with the index of its line.
    struct Tratto {
        int linea;
        QPoint p, q;
    };
    std::vector<Tratto> tratti;
    for (int l = 1; l < max_linee; ++l) {
        if (linee[static_cast<size_t>(l)].get_presente() != 1) continue;
        const tracciato& t = tracciati[static_cast<size_t>(l)];
        const int n = t.get_numero_vertici();
        // A line with fewer than two vertices has no segment to check.
        if (n < 2) continue;
        // The line's first and last vertices, the only points where it may end on a symbol.
        const QPoint estremi[2] = {pixel(t.get_x(1), t.get_y(1)), pixel(t.get_x(n), t.get_y(n))};
        // The same segment against the same figure gives the same message, which is kept only once
        // per line.
        std::vector<std::string> difetti_linea;
        for (int v = 2; v <= n; ++v) {
            const QPoint p = pixel(t.get_x(v - 1), t.get_y(v - 1)), q = pixel(t.get_x(v), t.get_y(v));
            tratti.push_back({l, p, q});
            // Covers both end pixels, so a horizontal segment is one pixel high.
            const QRect tratto = QRect(p, q).normalized();
            for (const Figura& f : figure) {
                // Running along a figure's edge, a pixel or two off, is not across it; a line does
                // not touch a label's letters.
                const QRect dentro =
                    (f.etichetta ? f.inchiostro.adjusted(-1, -1, 1, 1) : f.riquadro.adjusted(2, 2, -2, -2)) &
                    tratto;
                if (dentro.isEmpty()) continue;
                // A line reaches into the symbol it ends on only for its last grid steps, to the port.
                bool al_capo = false;
                // Only a symbol that one of the line's ends lies on, within 2 pixels of its box,
                // is exempt. Even then, the part of the segment inside the figure must lie within
                // two grid steps of that end.
                if (f.simbolo)
                    for (const QPoint& e : estremi)
                        if (f.riquadro.adjusted(-2, -2, 2, 2).contains(e)) {
                            const QRect vicino(e - QPoint(2 * passo, 2 * passo), e + QPoint(2 * passo, 2 * passo));
                            al_capo = al_capo || vicino.contains(dentro);
                        }
                if (al_capo) continue;
                const std::string d = "line " + std::to_string(l) + riquadro(tratto) + " runs across " + f.elemento +
                                      riquadro(f.riquadro);
                if (std::find(difetti_linea.begin(), difetti_linea.end(), d) == difetti_linea.end())
                    difetti_linea.push_back(d);
            }
        }
        difetti.insert(difetti.end(), difetti_linea.begin(), difetti_linea.end());
    }
    // Two lines never run along each other: where they meet, one ends at a junction on the other.
    for (size_t a = 0; a < tratti.size(); ++a)
        for (size_t b = a + 1; b < tratti.size(); ++b) {
            const Tratto &ta = tratti[a], &tb = tratti[b];
            if (ta.linea == tb.linea) continue;
            const QRect ra = QRect(ta.p, ta.q).normalized(), rb = QRect(tb.p, tb.q).normalized();
            const QRect comune = ra & rb;
            // A one-pixel segment is both horizontal and vertical, so it is checked against either
            // kind.
            const bool orizzontali = ra.height() == 1 && rb.height() == 1, verticali = ra.width() == 1 && rb.width() == 1;
            if (comune.isEmpty() || !(orizzontali || verticali) || comune.width() * comune.height() < 2) continue;
            difetti.push_back("line " + std::to_string(ta.linea) + " runs along line " + std::to_string(tb.linea) +
                              riquadro(comune));
        }
    // Figure clashes come first, then each line's crossings in line order, then the pairs of lines
    // that run along each other.
    return difetti;
}
