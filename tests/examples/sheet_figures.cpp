#include "sheet_figures.h"

#include <algorithm>
#include <functional>
#include <sstream>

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

// The boxes of what `draw` paints: its shapes as one box, and each text apart.
struct Disegnato {
    QRect forme;
    std::vector<QRect> testi;
};

Disegnato disegnato(const std::function<void()>& draw) {
    Canvas c;
    c.set_recording(true);
    c.pen.colour = colore_inattivo;
    c.brush.colour = colore_sfondo;
    {
        const SheetCanvasScope sul_foglio(c);
        draw();
    }
    Disegnato d;
    Canvas misura;
    for (const CanvasOp& op : c.ops()) {
        if (op.points.empty()) continue;
        QRect r;
        switch (op.kind) {
        case CanvasOp::move_to:
        case CanvasOp::fill:
            continue;
        case CanvasOp::text_out: {
            misura.font = op.font;
            if (op.text.find_first_not_of(' ') == std::string::npos) continue;
            // A PLC contact keeps its name in a label at the sheet's origin, under the rulers.
            if (op.points[0] == QPoint(0, 0)) continue;
            d.testi.push_back(QRect(op.points[0], QSize(misura.text_width(op.text), misura.text_height(op.text))));
            continue;
        }
        case CanvasOp::draw_image:
            r = QRect(op.points[0], op.image_size);
            break;
        default:
            for (const QPoint& p : op.points)
                r = r.isNull() ? QRect(p, QSize(1, 1)) : r.united(QRect(p, QSize(1, 1)));
        }
        d.forme = d.forme.isNull() ? r : d.forme.united(r);
    }
    return d;
}

// Every other record of the array left out while `draw` paints record i: its painters walk the
// whole array.
template <typename A, typename Presente, typename Togli, typename Rimetti>
void da_solo(A& array, int limite, int i, Presente presente, Togli togli, Rimetti rimetti,
             const std::function<void()>& draw) {
    std::vector<std::pair<int, typename A::value_type>> tolti;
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

template <typename A> void da_solo_nominato(A& array, int limite, int i, const std::function<void()>& draw) {
    da_solo(
        array, limite, i, [](const auto& r) { return !r.get_nome().empty(); }, [](auto& r) { r.set_nome(""); },
        [](auto& r, const auto& prima) { r.set_nome(prima.get_nome()); }, draw);
}

template <typename A> void da_solo_presente(A& array, int limite, int i, const std::function<void()>& draw) {
    da_solo(
        array, limite, i, [](const auto& r) { return r.get_presente() == 1; }, [](auto& r) { r.set_presente(0); },
        [](auto& r, const auto&) { r.set_presente(1); }, draw);
}

void aggiungi(std::vector<Figura>& f, const std::string& chi, const Disegnato& d, bool testi_a_parte = true,
              bool valvola = false) {
    QRect simbolo = d.forme;
    for (const QRect& t : d.testi) {
        if (testi_a_parte)
            f.push_back({chi, t, false});
        else
            simbolo = simbolo.isNull() ? t : simbolo.united(t);
    }
    if (!simbolo.isNull()) f.push_back({chi, simbolo, true, valvola});
}

std::string nome(const char* tipo, int i, const std::string& n = {}) {
    return std::string(tipo) + " " + std::to_string(i) + (n.empty() ? "" : " (" + n + ")");
}

QPoint pixel(int x, int y) {
    return {x * passo_griglia - scostamento_x, y * passo_griglia - scostamento_y};
}

} // namespace

std::vector<Figura> figure_del_foglio(int livello) {
    const PreviewZoom zoom(livello);
    scostamento_x = scostamento_y = 0;
    std::vector<Figura> f;
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (v.get_nome().empty()) continue;
        const bool tre = v.get_numero_vie() != 10 && v.get_numero_posizioni() == 3;
        aggiungi(f, nome("valve", i, v.get_nome()), disegnato([i, tre] {
                     da_solo_nominato(valvole, max_valvole, i, [i, tre] {
                         tre ? disegna_valvola_tre_posizioni(i) : disegna_valvola(i);
                         disegna_etichette_valvole();
                     });
                 }),
                 true, v.get_numero_vie() != 10);
    }
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& a = cilindri[static_cast<size_t>(i)];
        if (a.get_nome().empty()) continue;
        aggiungi(f, nome("actuator", i, a.get_nome()), disegnato([i] {
                     da_solo_nominato(cilindri, max_cilindri, i, [i] {
                         disegna_cilindro(sheet_canvas(), i);
                         disegna_etichette_cilindri();
                     });
                 }));
    }
    for (int i = 1; i < max_logici; ++i) {
        if (logici[static_cast<size_t>(i)].get_presente() != 1) continue;
        // A logic element's figure holds the texts written in it (a counter's value, a timer's
        // time); its name label stands apart.
        aggiungi(f, nome("logic element", i, logici[static_cast<size_t>(i)].get_nome()),
                 disegnato([i] { da_solo_presente(logici, max_logici, i, [] { disegna_famiglie_logiche(); }); }),
                 false);
        aggiungi(f, nome("logic element", i, logici[static_cast<size_t>(i)].get_nome()),
                 disegnato([i] { da_solo_presente(logici, max_logici, i, [] { disegna_etichette_logici(); }); }));
    }
    for (int i = 1; i < max_simboli; ++i) {
        const simbolo& s = simboli[static_cast<size_t>(i)];
        if (s.get_presente() != 1) continue;
        aggiungi(f, nome("symbol", i, s.get_tipo()), disegnato([&s, i] { disegna_simbolo(i, s.get_x(), s.get_y()); }));
    }
    const BlockPoles poli;
    for (int i = 1; i < max_sorgenti; ++i) {
        const sorgente& s = sorgenti[static_cast<size_t>(i)];
        if (s.get_presente() != 1) continue;
        aggiungi(f, nome("source", i),
                 disegnato([&] { disegna_sorgente(i, s.get_x(), s.get_y(), s.get_orientamento(), poli); }));
    }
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

std::vector<std::string> difetti_del_disegno(int livello) {
    const std::vector<Figura> figure = figure_del_foglio(livello);
    std::vector<std::string> difetti;
    auto riquadro = [](const QRect& r) {
        std::ostringstream o;
        o << '(' << r.left() << ',' << r.top() << ' ' << r.width() << 'x' << r.height() << ')';
        return o.str();
    };
    const PreviewZoom zoom(livello);
    scostamento_x = scostamento_y = 0;
    const int passo = passo_griglia;

    // Figures of different elements do not overlap (touching, a pixel or two deep, is not
    // overlapping); a pneumatic valve keeps more than half a grid step from any other symbol.
    auto distanza = [](const QRect& a, const QRect& b) {
        const int dx = std::max({0, a.left() - b.right() - 1, b.left() - a.right() - 1});
        const int dy = std::max({0, a.top() - b.bottom() - 1, b.top() - a.bottom() - 1});
        return std::max(dx, dy);
    };
    for (size_t a = 0; a < figure.size(); ++a)
        for (size_t b = a + 1; b < figure.size(); ++b) {
            const Figura &fa = figure[a], &fb = figure[b];
            if (fa.elemento == fb.elemento) continue;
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

    struct Tratto {
        int linea;
        QPoint p, q;
    };
    std::vector<Tratto> tratti;
    for (int l = 1; l < max_linee; ++l) {
        if (linee[static_cast<size_t>(l)].get_presente() != 1) continue;
        const tracciato& t = tracciati[static_cast<size_t>(l)];
        const int n = t.get_numero_vertici();
        if (n < 2) continue;
        const QPoint estremi[2] = {pixel(t.get_x(1), t.get_y(1)), pixel(t.get_x(n), t.get_y(n))};
        std::vector<std::string> difetti_linea;
        for (int v = 2; v <= n; ++v) {
            const QPoint p = pixel(t.get_x(v - 1), t.get_y(v - 1)), q = pixel(t.get_x(v), t.get_y(v));
            tratti.push_back({l, p, q});
            const QRect tratto = QRect(p, q).normalized();
            for (const Figura& f : figure) {
                // Running along a figure's edge, a pixel or two off, is not across it.
                const QRect dentro = f.riquadro.adjusted(2, 2, -2, -2) & tratto;
                if (dentro.isEmpty()) continue;
                // A line reaches into the symbol it ends on only for its last grid steps, to the port.
                bool al_capo = false;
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
            const bool orizzontali = ra.height() == 1 && rb.height() == 1, verticali = ra.width() == 1 && rb.width() == 1;
            if (comune.isEmpty() || !(orizzontali || verticali) || comune.width() * comune.height() < 2) continue;
            difetti.push_back("line " + std::to_string(ta.linea) + " runs along line " + std::to_string(tb.linea) +
                              riquadro(comune));
        }
    return difetti;
}
