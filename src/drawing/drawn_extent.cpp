#include "drawing/drawn_extent.h"

#include <QImage>
#include <algorithm>
#include <utility>

#include "drawing/cylinder_symbols.h"
#include "drawing/element_painters.h"
#include "drawing/labels.h"
#include "drawing/pick_measures.h"
#include "drawing/sheet_canvas.h"
#include "drawing/sources.h"
#include "drawing/symbol_frame.h"
#include "drawing/valve_symbol.h"
#include "drawing/valve_three_position.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/pixel_rows.h"
#include "sheet/globals.h"

namespace {

template <typename A> const auto* record(const A& array, int slot) {
    return slot >= 1 && slot < static_cast<int>(array.size()) ? &array[static_cast<size_t>(slot)] : nullptr;
}

// The grid place of the element, if its slot holds one.
std::optional<std::pair<int, int>> posto(Dipinto tipo, int slot) {
    auto di = [slot](const auto& array) -> std::optional<std::pair<int, int>> {
        if (const auto* r = record(array, slot)) return std::pair(r->get_x(), r->get_y());
        return std::nullopt;
    };
    switch (tipo) {
    case Dipinto::valvola:
        return di(valvole);
    case Dipinto::cilindro:
        return di(cilindri);
    case Dipinto::simbolo:
        return di(simboli);
    case Dipinto::sorgente:
        return di(sorgenti);
    case Dipinto::giunzione:
        return di(giunzioni);
    case Dipinto::logico:
        return di(logici);
    case Dipinto::lampada:
        return di(lampade);
    case Dipinto::pulsante:
        return di(pulsanti);
    case Dipinto::chiamata:
        return di(chiamate);
    case Dipinto::programma:
        return di(programmi);
    case Dipinto::testo:
        return di(testi);
    }
    return std::nullopt;
}

const QColor& colore_di(u8 selezionato) {
    return selezionato == 1 ? colore_attivo : colore_inattivo;
}

// Draws the element as the redraw does; the 3D view shows only texts, lamps and push-buttons.
void dipingi(Dipinto tipo, int slot, Canvas& c) {
    const bool vista_circuito = vista_3d == 0;
    switch (tipo) {
    case Dipinto::valvola: {
        const valvola& v = valvole[static_cast<size_t>(slot)];
        if (!vista_circuito || v.get_nome().empty()) return;
        c.pen.colour = colore_di(v.get_selezionato());
        apply_level_font(c.font);
        if (v.get_numero_vie() != 10 && v.get_numero_posizioni() == 3)
            disegna_valvola_tre_posizioni(slot);
        else
            disegna_valvola(slot);
        return;
    }
    case Dipinto::cilindro: {
        const cilindro& k = cilindri[static_cast<size_t>(slot)];
        if (!vista_circuito || k.get_nome().empty()) return;
        c.pen.colour = colore_di(k.get_selezionato());
        disegna_cilindro(c, slot);
        return;
    }
    case Dipinto::simbolo: {
        const simbolo& s = simboli[static_cast<size_t>(slot)];
        if (!vista_circuito || s.get_presente() != 1) return;
        c.pen.colour = colore_di(s.get_selezionato());
        disegna_simbolo(slot, s.get_x(), s.get_y());
        return;
    }
    case Dipinto::sorgente: {
        const sorgente& s = sorgenti[static_cast<size_t>(slot)];
        if (!vista_circuito || s.get_presente() != 1) return;
        c.pen.colour = colore_di(s.get_selezionato());
        disegna_sorgente(slot, s.get_x(), s.get_y(), s.get_orientamento(), BlockPoles());
        return;
    }
    case Dipinto::giunzione: {
        const giunzione& g = giunzioni[static_cast<size_t>(slot)];
        if (!vista_circuito || g.get_presente() != 1) return;
        c.pen.colour = colore_di(g.get_selezionato());
        disegna_giunzione(g.get_x(), g.get_y());
        return;
    }
    case Dipinto::logico:
        if (vista_circuito) disegna_logico(slot);
        return;
    case Dipinto::lampada:
        disegna_lampada_di(slot);
        return;
    case Dipinto::pulsante:
        disegna_pulsante_di(slot);
        return;
    case Dipinto::chiamata: {
        const chiamata& k = chiamate[static_cast<size_t>(slot)];
        if (!vista_circuito || k.get_presente() != 1) return;
        c.pen.colour = colore_di(k.get_selezionato());
        disegna_chiamata(slot, c.pen.colour);
        return;
    }
    case Dipinto::programma: {
        const programma& p = programmi[static_cast<size_t>(slot)];
        if (!vista_circuito || p.get_presente() != 1) return;
        c.pen.colour = colore_di(p.get_selezionato());
        disegna_programma(slot, c.pen.colour);
        return;
    }
    case Dipinto::testo:
        disegna_testo_libero(slot);
        return;
    }
}

// Draws the element on `c` with its place at the pixel `o`, the canvas in the pen, brush and font
// the redraw leaves to a family's painter.
void dipingi_a(Dipinto tipo, int slot, std::pair<int, int> dove, Canvas& c, QPoint o, const QColor& sfondo) {
    const int g = passo_griglia, sx = scostamento_x, sy = scostamento_y;
    scostamento_x = dove.first * g - o.x();
    scostamento_y = dove.second * g - o.y();
    c.pen = CanvasPen{};
    c.brush = CanvasBrush{sfondo, BrushStyle::solid};
    c.font = sheet_canvas().font;
    {
        const SheetCanvasScope scope(c);
        dipingi(tipo, slot, c);
    }
    scostamento_x = sx;
    scostamento_y = sy;
}

// Whether the operation paints a shape all in the background colour, over what was drawn.
bool copre(const CanvasOp& op, const QColor& sfondo) {
    const bool forma = op.kind == CanvasOp::rectangle || op.kind == CanvasOp::ellipse ||
                       op.kind == CanvasOp::polygon || op.kind == CanvasOp::pie ||
                       op.kind == CanvasOp::fill_rect;
    const bool bordo =
        op.kind == CanvasOp::fill_rect || op.pen.style == PenStyle::clear || op.pen.colour == sfondo;
    return forma && bordo && op.brush.style == BrushStyle::solid && op.brush.colour == sfondo;
}

} // namespace

std::optional<QRect> pixel_dipinti(Dipinto tipo, int slot) {
    const int g = passo_griglia;
    const std::optional<std::pair<int, int>> dove = posto(tipo, slot);
    if (g <= 0 || !dove) return std::nullopt;
    const QColor sfondo = vista_3d == 1 ? colore_sfondo_3d : colore_sfondo;
    // Drawn with its place far inside the positive pixels, where the painters' fractions come out
    // as anywhere on the picture, and on a whole step of scroll, where labels and texts stand on the
    // grid as everything else: the measure is the same wherever the element stands.
    const int origine = g << 16;
    static Canvas c;
    c.set_recording(true);
    c.clear_ops();
    dipingi_a(tipo, slot, *dove, c, {origine, origine}, sfondo);
    QRect r;
    bool coperto = false;
    for (const CanvasOp& op : c.ops()) {
        r |= c.painted_box(op, sfondo);
        coperto = coperto || copre(op, sfondo);
    }
    c.clear_ops();
    if (r.isEmpty()) return std::nullopt;
    r.translate(-origine, -origine);
    if (!coperto) return r;
    // Part of it is painted over in the background colour (a PLC output coil blanks the caps of its
    // circle): what is left shows on a picture of it.
    const QPoint o((std::max(-r.left(), 0) / g + 1) * g, (std::max(-r.top(), 0) / g + 1) * g);
    QImage immagine(o.x() + std::max(r.right(), 0) + 2, o.y() + std::max(r.bottom(), 0) + 2,
                    QImage::Format_RGB32);
    immagine.fill(sfondo);
    {
        Canvas p(&immagine);
        dipingi_a(tipo, slot, *dove, p, o, sfondo);
        p.end_paint();
    }
    const QRect dipinti = pixels_unlike(immagine, sfondo.rgb());
    if (dipinti.isEmpty()) return std::nullopt;
    return dipinti.translated(-o);
}
