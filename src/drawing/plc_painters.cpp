// PLC objects on the sheet: program blocks, block calls, the PLC push-buttons, the lamps and
// indicators, and the labels of push-buttons and lamps.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drawing/element_painters.h"
#include "drawing/labels.h"
#include "drawing/logic_figures.h"
#include "drawing/plc_indicator_links.h"
#include "drawing/plc_painters.h"
#include "drawing/sheet_canvas.h"
#include "drawing/stroke_list.h"
#include "drawing/sheet_geometry.h"
#include "drawing/standard_colours.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"

namespace {

struct SavedLook {
    explicit SavedLook(Canvas& c) : c(c), brush(c.brush), font(c.font) {}
    ~SavedLook() {
        c.brush = brush;
        c.font = font;
    }
    SavedLook(const SavedLook&) = delete;
    SavedLook& operator=(const SavedLook&) = delete;
    Canvas& c;
    CanvasBrush brush;
    CanvasFont font;
};

int px(int x) {
    return x * passo_griglia - scostamento_x;
}
int py(int y) {
    return y * passo_griglia - scostamento_y;
}

QColor colore_selezione(u8 selezionato) {
    return selezionato == 1 ? colore_attivo : colore_inattivo;
}

// Over the cell a label's colour may be the background's own (black on the black background):
// it is written then in black or white, whichever stands out from the background.
QColor leggibile_sulla_cella(const QColor& testo) {
    if (vista_3d != 1) return testo;
    const int sfondo = qGray(colore_sfondo_3d.rgb());
    if (std::abs(qGray(testo.rgb()) - sfondo) >= 64) return testo;
    return sfondo < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

// Labels stay on whole grid steps when the scroll offset is not a multiple of the step.
void disegna_etichetta(Canvas& c, const labella& e) {
    const int s = passo_griglia;
    const int x = (e.get_x() - scostamento_x / s) * s;
    const int y = (e.get_y() - scostamento_y / s) * s;
    c.font.colour = leggibile_sulla_cella(colore_selezione(e.get_selezionato()));
    c.text_out(x, y, e.get_testo());
    c.font.colour = colore_inattivo;
}

// Lamp body colours by the Italian colour word, unlit and lit; an unknown word keeps the brush.
bool colori_lampada(const std::string& colore, QColor& spenta, QColor& accesa) {
    // Names as views: a name of another length is passed over by its length alone.
    static const struct {
        std::string_view nome;
        QColor spenta, accesa;
    } tabella[] = {
        {"bianco", QColor(109, 109, 109), QColor(255, 255, 255)}, // unlit: the grey of grey text
        {"giallo", QColor(128, 128, 0), QColor(255, 255, 0)},
        {"rosso", QColor(128, 0, 0), QColor(255, 0, 0)},
        {"verde", QColor(0, 128, 0), QColor(0, 255, 0)},
        {"blu", QColor(0, 84, 227), QColor(0, 255, 255)}, // unlit: the colour of an active caption
    };
    for (const auto& t : tabella)
        if (colore == t.nome) {
            spenta = t.spenta;
            accesa = t.accesa;
            return true;
        }
    return false;
}

bool in_corsa() {
    return simulazione_in_corso == 1;
}

int t(double v) {
    return truncate_toward_zero(v);
}

// The pen of an outline: the selection colour at rest, the plain colour during a run.
QColor penna_contorno(u8 selezionato, const QColor& normale) {
    return !in_corsa() && selezionato == 1 ? colore_attivo : normale;
}

// The body of lamp i in its colour (lit during a run when it is lit); the brush comes back after.
void corpo_lampada(Canvas& c, const lampada& l, int x1, int y1, int x2, int y2) {
    const CanvasBrush prima = c.brush;
    QColor spenta, accesa;
    if (colori_lampada(l.get_colore(), spenta, accesa)) {
        c.brush.colour = in_corsa() && l.get_accesa() == 1 ? accesa : spenta;
        c.brush.style = BrushStyle::solid;
    }
    c.ellipse(x1, y1, x2, y2);
    c.brush = prima;
}

// Whether the box (x1, y1)-(x2, y2) lies wholly outside the picture, the pen's width included.
bool box_fuori(const Canvas& c, int x1, int y1, int x2, int y2) {
    const int m = std::max(c.pen.width, 1) + 2;
    return c.wholly_outside(x1 - m, y1 - m, x2 + m, y2 + m);
}

void disegna_lampada_plc(Canvas& c, const lampada& l, int x0, int y0) {
    const int P = passo_griglia;
    // Off the picture the lamp only leaves its last pen colour: its ellipses keep the pen
    // position, and the body gives the brush back.
    if (box_fuori(c, x0, y0, x0 + 2 * P, y0 + 2 * P)) {
        c.pen.colour = colore_inattivo;
        return;
    }
    c.pen.colour = penna_contorno(l.get_selezionato(), colore_inattivo);
    corpo_lampada(c, l, x0, y0, x0 + 2 * P, y0 + 2 * P);
    c.pen.colour = Qt::white;
    c.ellipse(t(x0 + P / 2.0), t(y0 + P / 2.0), x0 + P, y0 + P);
    c.pen.colour = colore_inattivo;
}

void disegna_lampada_cablata(Canvas& c, const lampada& l, int x0, int y0) {
    const int P = passo_griglia;
    c.pen.colour = penna_contorno(l.get_selezionato(), colore_inattivo);
    corpo_lampada(c, l, x0, y0, x0 + 3 * P, y0 + 3 * P);
    c.pen.colour = colore_inattivo;
    const CanvasBrush prima = c.brush;
    c.brush = {QColor(192, 192, 192), BrushStyle::solid};
    c.rectangle(x0, t(y0 + 1.5 * P), x0 + 3 * P + 1, y0 + 3 * P);
    c.brush = prima;
    const int alto = t(y0 + 1.5 * P + 1), basso = y0 + 3 * P - 1;
    // Two light strokes on the left, two grey ones on the right: one list each.
    c.pen.colour = Qt::white;
    const QPoint chiari[4] = {{x0 + 1, alto}, {x0 + 1, basso}, {x0 + 2, alto}, {x0 + 2, basso}};
    c.segments(chiari, 4);
    c.pen.colour = QColor(128, 128, 128);
    const QPoint scuri[4] = {
        {x0 + 3 * P - 1, alto}, {x0 + 3 * P - 1, basso}, {x0 + 3 * P - 2, alto}, {x0 + 3 * P - 2, basso}};
    c.segments(scuri, 4);
    c.pen.colour = colore_inattivo;
}

// An indicator: a white box with the name and, during a run, the value of its counter or timer.
void disegna_indicatore(Canvas& c, int i, const lampada& l, int x0, int y0) {
    const SavedLook look(c);
    const QColor penna = c.pen.colour;
    c.font.name = "Arial";
    c.font.size = 12;
    c.font.bold = true;
    c.font.colour = Qt::black;
    c.pen.colour = Qt::black;
    std::string A, B;
    bool doppio = false;
    bool in_cilindri = false;
    // The slot kept in the address label is read defensively (plc_indicator_links.h). An empty
    // label links the indicator to nothing: it shows its name with an empty value.
    const bool collegato = !etichette_indirizzo_lampade[static_cast<size_t>(i)].get_testo().empty();
    if (const int e = collegato ? elemento_indicatore(i, in_cilindri) : 0; e != 0) {
        if (tag_is(l.get_tipo(), "contatore")) {
            A = std::to_string(logici[static_cast<size_t>(e)].get_valore_corrente());
        } else if (in_cilindri) {
            A = std::to_string(cilindri[static_cast<size_t>(e)].get_conteggio_timer());
        } else {
            const logico& k = logici[static_cast<size_t>(e)];
            A = tempo_mostrato(k, e); // as the timer shows it
            if (tag_is(k.get_tipo(), "ritardo_doppio")) {
                B = std::to_string(k.get_secondo_ritardo_residuo());
                doppio = true;
            }
        }
    }
    const std::string& N = l.get_nome();
    std::string riga = " " + N + " ";
    if (in_corsa())
        riga = doppio ? " " + N + ": ON = " + A + " ; OFF = " + B + " " : " " + N + " = " + A + " ";
    const int w = c.text_width(riga);
    c.brush = {Qt::white, BrushStyle::solid};
    c.rectangle(x0, y0, x0 + w + 6, y0 + 3 * passo_griglia);
    c.text_out(x0 + 3, y0 + 3, riga);
    c.pen.colour = penna;
}

// The two push-button models: a lever at 45 degrees with its knob, or a square.
std::vector<QPoint> leva(int x0, int y0, bool premuto) {
    const int P = passo_griglia;
    if (premuto)
        return {{x0 + 7 * P, y0 + P}, {x0 + 4 * P, y0 + 4 * P}, {x0 + 3 * P, y0 + 3 * P}, {x0 + 6 * P, y0}};
    return {{x0, y0 + P}, {x0 + 3 * P, y0 + 4 * P}, {x0 + 4 * P, y0 + 3 * P}, {x0 + P, y0}};
}

void pomello(Canvas& c, int x0, int y0, bool premuto) {
    const double P = passo_griglia;
    if (!premuto) {
        c.ellipse(t(x0 - P / 2), t(y0 - P / 2), t(x0 + 1.5 * P), t(y0 + 1.5 * P));
        return;
    }
    const int k = livello_zoom <= 2 ? 2 : 0;
    c.ellipse(t(x0 + 5.5 * P + k), t(y0 - P / 2), t(x0 + 7.5 * P + k), t(y0 + 1.5 * P));
}

bool premuto(const pulsante& b) {
    return in_corsa() && b.get_premuto() == 1;
}

// Separate strokes, handed to the canvas as one list.
void linee(Canvas& c, std::initializer_list<std::pair<QPoint, QPoint>> tratti) {
    StrokeList<16> lista;
    for (const auto& [a, b] : tratti)
        lista.line(a, b);
    lista.draw(c);
}

void disegna_pulsante_plc(Canvas& c, const pulsante& b) {
    const int P = passo_griglia;
    const int x0 = px(b.get_x()), y0 = py(b.get_y());
    const bool giu = premuto(b);
    c.pen.colour = penna_contorno(b.get_selezionato(), colore_inattivo);
    // Off the picture a push-button leaves only what its drawing would: the pen colour of its last
    // stroke and, for the square model, the pen at the end of its last line.
    if (tag_is(b.get_modo(), "bista") &&
        box_fuori(c, x0 - P - 2, y0 - P - 2, x0 + 8 * P + 2, y0 + 4 * P + 2)) {
        if (!in_corsa()) c.pen.colour = Qt::white;
        return;
    }
    if (tag_is(b.get_modo(), "mono") && box_fuori(c, x0, y0, x0 + 3 * P + 1, y0 + 3 * P + 1)) {
        if (giu)
            c.move_to(x0 + 2, y0 + 3 * P - 2);
        else
            c.move_to(x0 + 3 * P - 2, y0 + 3 * P - 1);
        return;
    }
    if (tag_is(b.get_modo(), "bista")) {
        c.polygon(leva(x0, y0, giu));
        pomello(c, x0, y0, giu);
        if (!in_corsa()) {
            c.pen.colour = Qt::white;
            c.ellipse(x0 - 2, y0 + 2, t(x0 + P / 2.0 - 2), t(y0 + P / 2.0 + 2));
        }
    } else if (tag_is(b.get_modo(), "mono")) {
        c.rectangle(x0, y0, x0 + 3 * P + 1, y0 + 3 * P + 1);
        if (giu)
            linee(c, {{{x0 + 2, y0 + 2}, {x0 + 3 * P - 2, y0 + 2}},
                      {{x0 + 2, y0 + 2}, {x0 + 2, y0 + 3 * P - 2}}});
        else
            linee(c, {{{x0 + 2, y0 + 3 * P - 2}, {x0 + 3 * P - 1, y0 + 3 * P - 2}},
                      {{x0 + 3 * P - 2, y0 + 2}, {x0 + 3 * P - 2, y0 + 3 * P - 1}}});
    }
}

void disegna_pulsante_cablato(Canvas& c, pulsante& b) {
    // Kept inside the part of the sheet the 3D view shows; the limit is stored.
    if (b.get_x() > 152) b.set_x(152);
    if (b.get_y() > 108) b.set_y(108);
    const int P = passo_griglia;
    const int x0 = px(b.get_x()), y0 = py(b.get_y());
    const bool giu = premuto(b);
    const QColor contorno = penna_contorno(b.get_selezionato(), Qt::black);
    const QColor luce = Qt::white, ombra(128, 128, 128);
    const CanvasBrush prima = c.brush;
    const CanvasBrush argento{QColor(192, 192, 192), BrushStyle::solid};
    if (tag_is(b.get_modo(), "bista")) {
        c.pen.colour = contorno;
        c.brush = argento;
        c.polygon(leva(x0, y0, giu));
        c.brush = prima;
        c.pen.colour = luce;
        if (giu) {
            linee(c, {{{x0 + 6 * P, y0 + 2}, {x0 + 3 * P + 1, y0 + 3 * P + 1}},
                      {{x0 + 6 * P, y0 + 3}, {x0 + 3 * P + 2, y0 + 3 * P + 1}},
                      {{x0 + 3 * P + 2, y0 + 3 * P}, {x0 + 4 * P, y0 + 4 * P - 2}},
                      {{x0 + 3 * P + 2, y0 + 3 * P + 1}, {x0 + 4 * P, y0 + 4 * P - 1}}});
            c.pen.colour = ombra;
            linee(c, {{{x0 + 7 * P - 1, y0 + P}, {x0 + 4 * P, y0 + 4 * P - 1}},
                      {{x0 + 7 * P - 2, y0 + P}, {x0 + 4 * P, y0 + 4 * P - 2}}});
        } else {
            linee(c, {{{x0, t(y0 + 0.5 * P + 2)}, {x0 + 3 * P, t(y0 + 3.5 * P + 2)}},
                      {{x0, t(y0 + 0.5 * P + 1)}, {x0 + 3 * P, t(y0 + 3.5 * P + 1)}}});
            c.pen.colour = ombra;
            linee(c, {{{x0 + P, y0 + 1}, {x0 + 4 * P, y0 + 3 * P + 1}},
                      {{x0 + P, y0 + 2}, {x0 + 4 * P, y0 + 3 * P + 2}},
                      {{x0 + 4 * P - 1, y0 + 3 * P}, {x0 + 3 * P, y0 + 4 * P - 1}},
                      {{x0 + 4 * P - 2, y0 + 3 * P}, {x0 + 3 * P, y0 + 4 * P - 2}}});
        }
        c.pen.colour = contorno;
        c.brush = argento;
        pomello(c, x0, y0, giu);
        c.brush = prima;
        c.pen.colour = luce;
        if (!giu)
            c.ellipse(x0 - 2, y0 + 2, t(x0 + P / 2.0 - 2), t(y0 + P / 2.0 + 2));
        else if (livello_zoom <= 2)
            c.ellipse(x0 + 6 * P + 1, y0, t(x0 + 6.5 * P + 1), t(y0 + P / 2.0));
        else
            c.ellipse(x0 + 6 * P - 2, y0, t(x0 + 6.5 * P - 2), t(y0 + P / 2.0));
    } else if (tag_is(b.get_modo(), "mono")) {
        c.pen.colour = contorno;
        c.brush = argento;
        c.rectangle(x0, y0, x0 + 3 * P + 1, y0 + 3 * P + 1);
        c.brush = prima;
        // Raised at rest (light top and left), sunk when pressed.
        c.pen.colour = giu ? ombra : luce;
        linee(c, {{{x0 + 1, y0 + 1}, {x0 + 3 * P - 1, y0 + 1}},
                  {{x0 + 1, y0 + 2}, {x0 + 3 * P - 2, y0 + 2}},
                  {{x0 + 1, y0 + 1}, {x0 + 1, y0 + 3 * P - 1}},
                  {{x0 + 2, y0 + 1}, {x0 + 2, y0 + 3 * P - 2}}});
        c.pen.colour = giu ? luce : ombra;
        linee(c, {{{x0 + 1, y0 + 3 * P - 1}, {x0 + 3 * P - 1, y0 + 3 * P - 1}},
                  {{x0 + 2, y0 + 3 * P - 2}, {x0 + 3 * P - 1, y0 + 3 * P - 2}},
                  {{x0 + 3 * P - 2, y0 + 2}, {x0 + 3 * P - 2, y0 + 3 * P - 1}},
                  {{x0 + 3 * P - 1, y0 + 1}, {x0 + 3 * P - 1, y0 + 3 * P}}});
    }
    c.pen.colour = colore_inattivo;
}

} // namespace

QColor colore_lampada_plc(const std::string& colore) {
    using namespace colori;
    if (tag_is(colore, "verde")) return clLime;
    if (tag_is(colore, "giallo")) return clYellow;
    if (tag_is(colore, "rosso")) return clRed;
    if (tag_is(colore, "blu")) return clAqua;
    if (tag_is(colore, "bianco")) return clWhite;
    return clBtnFace;
}

void disegna_programma(int i, const QColor& colore) {
    if (i < 1 || i >= max_programmi) return;
    const programma& p = programmi[static_cast<size_t>(i)];
    Canvas& c = sheet_canvas();
    const int s = passo_griglia;
    const int x0 = px(p.get_x()), y0 = py(p.get_y());
    const int l = 7 * p.get_larghezza() * s;
    // The outline and the box may be left out where they lie wholly outside the picture: the name
    // written after them sets the pen position, and the box gives the brush back.
    const bool corpo = !box_fuori(c, x0 + std::min(l, 0), y0, x0 + std::max(l, 0), y0 + 5 * s);
    if (corpo) {
        const QPoint contorno[8] = {{x0, y0 + 5 * s}, {x0, y0},
                                    {x0, y0},         {x0 + l, y0},
                                    {x0 + l, y0},     {x0 + l, y0 + 5 * s},
                                    {x0, y0 + 4 * s}, {x0 + l, y0 + 4 * s}};
        c.segments(contorno, 8);
    }
    const SavedLook look(c);
    c.brush.colour = colore;
    c.brush.style = BrushStyle::solid;
    if (corpo) c.fill_rect(x0, y0, x0 + l, y0 + 4 * s);
    c.font.colour = Qt::white;
    c.font.bold = livello_zoom > 1;
    if (livello_zoom == 1)
        c.text_out(x0 + s, y0 - s, p.get_nome());
    else
        c.text_out(x0 + s, truncate_toward_zero(y0 + 1.5 * s), p.get_nome());
}

void disegna_chiamata(int i, const QColor& colore) {
    if (i < 1 || i >= max_chiamate) return;
    const chiamata& k = chiamate[static_cast<size_t>(i)];
    Canvas& c = sheet_canvas();
    const int s = passo_griglia;
    const int x0 = px(k.get_x()), y0 = py(k.get_y());
    const SavedLook look(c);
    if (livello_zoom > 1) c.font.bold = true;
    std::string testo = "  " + k.get_nome_blocco() + "  ";
    const size_t lunghezza = testo.size();
    testo += "   ";
    int w = c.text_width(testo);
    testo.resize(lunghezza);
    if (w < 14 * s) w = 14 * s;
    c.brush.colour = colore;
    c.brush.style = BrushStyle::solid;
    // The lead and the box may be left out where they lie wholly outside the picture: the text
    // written after them sets the pen position.
    const int m = std::max(c.pen.width, 1);
    if (!c.wholly_outside(x0 - m, y0 - 2 * s - m, x0 + std::max(w, 3 * s) + m, y0 + 2 * s + m)) {
        c.move_to(x0, y0);
        c.line_to(x0 + 3 * s, y0);
        c.fill_rect(x0 + s, y0 - 2 * s, x0 + w, y0 + 2 * s);
    }
    static const QColor bianco(Qt::white);
    c.font.colour = bianco;
    c.text_out(x0 + s, y0 - s, testo);
}

namespace {

// Whether a block call lies wholly outside the picture with its lead, its box and its name, for
// one pass: the box reaches as far right as the name with three spaces more, or 14 steps, and
// the name is written in the pass's font, bold above level 1.
class ChiamateFuori {
  public:
    explicit ChiamateFuori(const Canvas& c) : mai_(passo_griglia <= 0 || !c.wholly_outside(-2, -2, -1, -1)) {}
    bool operator()(Canvas& c, const chiamata& k) {
        if (mai_) return false;
        if (altezza_ < 0) {
            // Measured at the first call asked about.
            grassetto_ = c.font.bold || livello_zoom > 1;
            const bool prima = c.font.bold;
            c.font.bold = grassetto_;
            altezza_ = c.text_height({});
            c.font.bold = prima;
            larghezze_.fill(-1);
        }
        const size_t byte = k.get_nome_blocco().size() + 7; // the spaces around the name
        if (byte >= larghezze_.size()) return false;        // a long name: drawn as it is
        int& w = larghezze_[byte];
        if (w < 0) {
            const bool prima = c.font.bold;
            c.font.bold = grassetto_;
            w = c.widest_text(byte);
            c.font.bold = prima;
        }
        const int s = passo_griglia, x0 = px(k.get_x()), y0 = py(k.get_y());
        const int e = std::max(c.pen.width, 1) + 2 * altezza_ + s;
        return c.wholly_outside(x0 - e, y0 - 2 * s - e, x0 + std::max(w, 14 * s) + e, y0 + 2 * s + e);
    }

  private:
    bool mai_;
    bool grassetto_ = false;
    int altezza_ = -1;                // not measured yet
    std::array<int, 72> larghezze_{}; // by bytes written, -1 until asked
};

} // namespace

void disegna_chiamate(Canvas& c) {
    int ultima = 0;
    for (int i = max_chiamate - 1; i >= 1 && ultima == 0; --i)
        if (chiamate[static_cast<size_t>(i)].get_presente() == 1) ultima = i;
    ChiamateFuori fuori(c);
    // A call wholly outside the picture is left out, but for the last one: each call's name
    // sets the pen position whatever it was, and the call gives the brush and font back.
    for (int i = 1; i <= ultima; ++i) {
        const chiamata& k = chiamate[static_cast<size_t>(i)];
        if (k.get_presente() != 1) continue;
        c.pen.colour = colore_selezione(k.get_selezionato());
        if (i != ultima && fuori(c, k)) continue;
        disegna_chiamata(i, c.pen.colour);
    }
}

namespace {

// Whether a label written as disegna_etichetta writes it lies wholly outside the picture, in the
// font of the pass.
class EtichetteFuori {
  public:
    explicit EtichetteFuori(const Canvas& c) : mai_(!c.wholly_outside(-2, -2, -1, -1)) {
        if (!mai_) carattere_ = FontExtent(c);
    }
    bool operator()(const Canvas& c, const labella& e) {
        if (mai_) return false;
        const size_t byte = e.get_testo().size();
        if (byte > 1 << 16) return false; // no label is this long: drawn as it is
        const QPoint p = griglia_(e.get_x(), e.get_y());
        const QRect r = carattere_.reach(c, p.x(), p.y(), byte);
        return c.wholly_outside(r.left(), r.top(), r.right(), r.bottom());
    }

  private:
    bool mai_;
    FontExtent carattere_;
    LabelGrid griglia_;
};

using DueEtichette = EtichetteScritte;

[[gnu::always_inline]] inline DueEtichette etichette_lampada(int i) {
    const lampada& l = lampade[static_cast<size_t>(i)];
    if (l.get_presente() != 1 || l.get_nome().empty()) return {};
    const labella& nome = etichette_nome_lampade[static_cast<size_t>(i)];
    const bool nome_visibile =
        tag_is(l.get_tipo(), "plc") || (tag_is(l.get_tipo(), "cablato") && vista_3d == 1);
    const labella& indirizzo = etichette_indirizzo_lampade[static_cast<size_t>(i)];
    return {nome.get_presente() == 1 && nome_visibile ? &nome : nullptr,
            indirizzo.get_presente() == 1 ? &indirizzo : nullptr};
}

[[gnu::always_inline]] inline DueEtichette etichette_pulsante(int i) {
    const pulsante& b = pulsanti[static_cast<size_t>(i)];
    if (b.get_presente() != 1 || b.get_nome().empty()) return {};
    if (vista_3d != 1 && tag_is(b.get_tipo(), "cablato")) return {}; // labelled in the 3D view only
    const labella& nome = etichette_nome_pulsanti[static_cast<size_t>(i)];
    const labella& indirizzo = etichette_indirizzo_pulsanti[static_cast<size_t>(i)];
    return {nome.get_presente() == 1 ? &nome : nullptr, indirizzo.get_presente() == 1 ? &indirizzo : nullptr};
}

// Writes the labels of elements 1 to count - 1. An element whose labels lie wholly outside the
// picture is left out unless no element after it writes one: each label written sets the pen
// position and leaves the inactive font colour, whatever they were.
template <typename Etichette> void scrivi_etichette(Canvas& c, int count, Etichette etichette) {
    std::optional<EtichetteFuori> fuori; // measured at the first element with labels
    int always = 0;                      // looked for at the first element left out
    for (int i = 1; i < count; ++i) {
        const DueEtichette e = etichette(i);
        if (!e.nome && !e.indirizzo) continue;
        if (!fuori) fuori.emplace(c);
        if ((!e.nome || (*fuori)(c, *e.nome)) && (!e.indirizzo || (*fuori)(c, *e.indirizzo))) {
            if (always == 0)
                always = first_written_always(count, [etichette](int k) {
                    const DueEtichette d = etichette(k);
                    return d.nome || d.indirizzo;
                });
            if (i < always) continue;
        }
        if (e.nome) disegna_etichetta(c, *e.nome);
        if (e.indirizzo) disegna_etichetta(c, *e.indirizzo);
    }
}

} // namespace

EtichetteScritte etichette_scritte_lampada(int i) {
    return i >= 1 && i < max_lampade ? etichette_lampada(i) : EtichetteScritte{};
}

EtichetteScritte etichette_scritte_pulsante(int i) {
    return i >= 1 && i < max_pulsanti ? etichette_pulsante(i) : EtichetteScritte{};
}

void disegna_testi_lampade() {
    if (passo_griglia <= 0) return;
    scrivi_etichette(sheet_canvas(), max_lampade, [](int i) { return etichette_lampada(i); });
}

void disegna_testi_pulsanti() {
    if (passo_griglia <= 0) return;
    Canvas& c = sheet_canvas();
    const CanvasBrush prima = c.brush;
    const QColor sfondo = vista_3d == 1 ? colore_sfondo_3d : colore_sfondo;
    c.brush.colour = sfondo;
    scrivi_etichette(c, max_pulsanti, [](int i) { return etichette_pulsante(i); });
    c.brush = prima;
    c.brush.colour = sfondo;
}

namespace {

void disegna_lampada(Canvas& c, int i) {
    const lampada& l = lampade[static_cast<size_t>(i)];
    if (l.get_presente() != 1) return;
    const int x0 = px(l.get_x()), y0 = py(l.get_y());
    const std::string& tipo = l.get_tipo();
    if (tag_is(tipo, "plc"))
        disegna_lampada_plc(c, l, x0, y0);
    else if (vista_3d == 1 && tag_is(tipo, "cablato"))
        disegna_lampada_cablata(c, l, x0, y0);
    else if (vista_3d == 1 && (tag_is(tipo, "contatore") || tag_is(tipo, "temporizzatore")))
        disegna_indicatore(c, i, l, x0, y0);
}

} // namespace

void disegna_lampade() {
    if (passo_griglia <= 0) return;
    Canvas& c = sheet_canvas();
    for (int i = 1; i < max_lampade; ++i)
        disegna_lampada(c, i);
}

void disegna_lampada_di(int i) {
    if (passo_griglia > 0 && i >= 1 && i < max_lampade) disegna_lampada(sheet_canvas(), i);
}

void disegna_pulsante_di(int i) {
    if (passo_griglia <= 0 || i < 1 || i >= max_pulsanti) return;
    Canvas& c = sheet_canvas();
    pulsante& b = pulsanti[static_cast<size_t>(i)];
    if (b.get_presente() != 1) return;
    if (tag_is(b.get_tipo(), "plc"))
        disegna_pulsante_plc(c, b);
    else if (vista_3d == 1 && tag_is(b.get_tipo(), "cablato"))
        disegna_pulsante_cablato(c, b);
}

void disegna_pulsanti_plc() {
    if (passo_griglia <= 0) return;
    Canvas& c = sheet_canvas();
    if (vista_3d == 1) c.brush.colour = colore_sfondo;
    for (int i = 1; i < max_pulsanti; ++i) {
        const pulsante& b = pulsanti[static_cast<size_t>(i)];
        if (tag_is(b.get_tipo(), "plc") && b.get_presente() == 1) disegna_pulsante_plc(c, b);
    }
    if (vista_3d == 1) c.brush.colour = colore_sfondo_3d;
}

void disegna_pulsanti_cablati() {
    if (passo_griglia <= 0 || vista_3d != 1) return;
    Canvas& c = sheet_canvas();
    for (int i = 1; i < max_pulsanti; ++i) {
        pulsante& b = pulsanti[static_cast<size_t>(i)];
        if (tag_is(b.get_tipo(), "cablato") && b.get_presente() == 1) disegna_pulsante_cablato(c, b);
    }
}
