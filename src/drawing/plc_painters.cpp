// PLC objects on the sheet: program blocks, block calls, the PLC push-buttons, the lamps and
// indicators, and the labels of push-buttons and lamps.
#include <string>

#include "drawing/element_painters.h"
#include "drawing/logic_figures.h"
#include "drawing/plc_indicator_links.h"
#include "drawing/plc_painters.h"
#include "drawing/sheet_canvas.h"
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

// Labels stay on whole grid steps when the scroll offset is not a multiple of the step.
void disegna_etichetta(Canvas& c, const labella& e) {
    const int s = passo_griglia;
    const int x = (e.get_x() - scostamento_x / s) * s;
    const int y = (e.get_y() - scostamento_y / s) * s;
    c.font.colour = colore_selezione(e.get_selezionato());
    c.text_out(x, y, e.get_testo());
    c.font.colour = colore_inattivo;
}

// A lamp: a circle with the cross of the lamp symbol, filled with its colour while it is lit;
// two steps across for a PLC lamp, three for a related lamp (the sizes the picking knows).
void disegna_lampada_simbolo(Canvas& c, const lampada& l) {
    const int s = passo_griglia;
    const int d = (l.get_tipo() == "cablato" ? 3 : 2) * s;
    const int x0 = px(l.get_x()), y0 = py(l.get_y());
    c.pen.colour = colore_selezione(l.get_selezionato());
    const SavedLook look(c);
    c.brush.style = l.get_accesa() == 1 ? BrushStyle::solid : BrushStyle::clear;
    c.brush.colour = colore_lampada_plc(l.get_colore());
    c.ellipse(x0, y0, x0 + d + 1, y0 + d + 1);
    const int k = d * 3 / 20; // the cross ends on the circle
    c.move_to(x0 + k, y0 + k);
    c.line_to(x0 + d - k + 1, y0 + d - k + 1);
    c.move_to(x0 + k, y0 + d - k);
    c.line_to(x0 + d - k + 1, y0 + k - 1);
}

// An indicator: its name (and during a run its element's value) in a frame.
void disegna_indicatore(Canvas& c, int i, const lampada& l) {
    std::string testo = l.get_nome();
    if (simulazione_in_corso == 1) {
        bool in_cilindri = false;
        const int e = elemento_indicatore(i, in_cilindri);
        if (e != 0) {
            std::string valore;
            if (l.get_tipo() == "contatore")
                valore = std::to_string(logici[static_cast<size_t>(e)].get_valore_corrente());
            else if (in_cilindri)
                valore = std::to_string(cilindri[static_cast<size_t>(e)].get_conteggio_timer());
            else // the same running time as the timer's own figure shows
                valore = filtra_tempo_mostrato(std::to_string(logici[static_cast<size_t>(e)].get_ritardo_residuo()), e);
            testo += " = " + valore;
        }
    }
    const int s = passo_griglia;
    const int x0 = px(l.get_x()), y0 = py(l.get_y());
    const QColor colore = colore_selezione(l.get_selezionato());
    const SavedLook look(c);
    c.brush.style = BrushStyle::clear;
    c.font.name = "Arial";
    c.font.size = 12;
    c.font.bold = true;
    c.font.colour = colore;
    const std::string riga = " " + testo + " ";
    c.text_out(x0, y0 + s / 2, riga);
    c.pen.colour = colore;
    c.rectangle(x0, y0, x0 + c.text_width(riga) + s + 1, y0 + 3 * s + 1);
}

// A PLC push-button: the button head in a square housing, three steps across for a monostable
// one and four for a bistable one (the sizes the picking knows); a pressed button is filled.
void disegna_pulsante_simbolo(Canvas& c, const pulsante& b) {
    const int s = passo_griglia;
    const int x0 = px(b.get_x()), y0 = py(b.get_y());
    const bool bista = b.get_modo() == "bista";
    const int w = (bista ? 4 : 3) * s;
    c.pen.colour = colore_selezione(b.get_selezionato());
    const SavedLook look(c);
    c.brush.style = BrushStyle::clear;
    c.rectangle(x0, y0, x0 + w + 1, y0 + w + 1);
    c.brush.style = b.get_premuto() == 1 ? BrushStyle::solid : BrushStyle::clear;
    c.brush.colour = c.pen.colour;
    if (bista)
        c.rectangle(x0 + s, y0 + s, x0 + 3 * s + 1, y0 + 3 * s + 1); // a latching head
    else
        c.ellipse(x0 + s / 2, y0 + s / 2, x0 + w - s / 2 + 1, y0 + w - s / 2 + 1);
    // The contact kind beside the head: a bar across for NC.
    if (b.get_contatto() == "NC") {
        c.move_to(x0, y0 + w);
        c.line_to(x0 + w + 1, y0 - 1);
    }
}

} // namespace

QColor colore_lampada_plc(const std::string& colore) {
    using namespace colori;
    if (colore == "verde") return clLime;
    if (colore == "giallo") return clYellow;
    if (colore == "rosso") return clRed;
    if (colore == "blu") return clAqua;
    if (colore == "bianco") return clWhite;
    return clBtnFace;
}

void disegna_programma(int i, const QColor& colore) {
    if (i < 1 || i >= max_programmi) return;
    const programma& p = programmi[static_cast<size_t>(i)];
    Canvas& c = sheet_canvas();
    const int s = passo_griglia;
    const int x0 = px(p.get_x()), y0 = py(p.get_y());
    const int l = 7 * p.get_larghezza() * s;
    c.move_to(x0, y0 + 5 * s);
    c.line_to(x0, y0);
    c.line_to(x0 + l, y0);
    c.line_to(x0 + l, y0 + 5 * s);
    c.move_to(x0, y0 + 4 * s);
    c.line_to(x0 + l, y0 + 4 * s);
    const SavedLook look(c);
    c.brush.colour = colore;
    c.brush.style = BrushStyle::solid;
    c.fill_rect(x0, y0, x0 + l, y0 + 4 * s);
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
    c.move_to(x0, y0);
    c.line_to(x0 + 3 * s, y0);
    const SavedLook look(c);
    if (livello_zoom > 1) c.font.bold = true;
    int w = c.text_width("  " + k.get_nome_blocco() + "  " + "   ");
    if (w < 14 * s) w = 14 * s;
    c.brush.colour = colore;
    c.brush.style = BrushStyle::solid;
    c.fill_rect(x0 + s, y0 - 2 * s, x0 + w, y0 + 2 * s);
    c.font.colour = Qt::white;
    c.text_out(x0 + s, y0 - s, "  " + k.get_nome_blocco() + "  ");
}

void disegna_testi_lampade() {
    if (passo_griglia <= 0) return;
    Canvas& c = sheet_canvas();
    for (int i = 1; i < max_lampade; ++i) {
        const lampada& l = lampade[static_cast<size_t>(i)];
        if (l.get_presente() != 1 || l.get_nome().empty()) continue;
        const labella& nome = etichette_nome_lampade[static_cast<size_t>(i)];
        const bool nome_visibile = l.get_tipo() == "plc" || (l.get_tipo() == "cablato" && vista_3d == 1);
        if (nome.get_presente() == 1 && nome_visibile) disegna_etichetta(c, nome);
        const labella& indirizzo = etichette_indirizzo_lampade[static_cast<size_t>(i)];
        if (indirizzo.get_presente() == 1) disegna_etichetta(c, indirizzo);
    }
}

void disegna_testi_pulsanti() {
    if (passo_griglia <= 0) return;
    Canvas& c = sheet_canvas();
    const CanvasBrush prima = c.brush;
    c.brush.colour = colore_sfondo;
    for (int i = 1; i < max_pulsanti; ++i) {
        const pulsante& b = pulsanti[static_cast<size_t>(i)];
        if (b.get_presente() != 1 || b.get_nome().empty()) continue;
        if (vista_3d != 1 && b.get_tipo() == "cablato") continue; // labelled in the 3D view only
        const labella& nome = etichette_nome_pulsanti[static_cast<size_t>(i)];
        if (nome.get_presente() == 1) disegna_etichetta(c, nome);
        const labella& indirizzo = etichette_indirizzo_pulsanti[static_cast<size_t>(i)];
        if (indirizzo.get_presente() == 1) disegna_etichetta(c, indirizzo);
    }
    c.brush = prima;
    c.brush.colour = colore_sfondo;
}

void disegna_lampade() {
    if (passo_griglia <= 0) return;
    Canvas& c = sheet_canvas();
    const QColor penna = c.pen.colour;
    for (int i = 1; i < max_lampade; ++i) {
        const lampada& l = lampade[static_cast<size_t>(i)];
        if (l.get_presente() != 1 || l.get_nome().empty()) continue;
        if (l.get_tipo() == "contatore" || l.get_tipo() == "temporizzatore")
            disegna_indicatore(c, i, l);
        else
            disegna_lampada_simbolo(c, l);
    }
    for (int i = 1; i < max_pulsanti; ++i) {
        const pulsante& b = pulsanti[static_cast<size_t>(i)];
        if (b.get_presente() != 1 || b.get_nome().empty() || b.get_tipo() == "cablato") continue;
        disegna_pulsante_simbolo(c, b);
    }
    c.pen.colour = penna;
}
