#include "drawing/redraw.h"

#include <cstdlib>
#include <string>

#include "sheet/globals.h"
#include "drawing/drawing_services.h"
#include "drawing/cell/scene_painter.h"
#include "document/writer.h"
#include "document/load_services.h"
#include "drawing/actuator_labels.h"
#include "drawing/cylinder_symbols.h"
#include "drawing/drawing_state.h"
#include "drawing/grid.h"
#include "drawing/labels.h"
#include "drawing/lines.h"
#include "drawing/pick_measures.h"
#include "drawing/grid_cut.h"
#include "drawing/sheet_canvas.h"
#include "drawing/sources.h"
#include "drawing/symbol_frame.h"
#include "drawing/valve_labels.h"
#include "drawing/valve_symbol.h"
#include "drawing/valve_three_position.h"
#include "drawing/element_painters.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "drawing/marked_points.h"
#include "drawing/tag.h"

namespace {

struct SavedFont {
    std::string name;
    int size;
};

// Saves the font name and size and sets the font of the zoom level.
SavedFont set_level_font(Canvas& c) {
    const SavedFont saved{c.font.name, c.font.size};
    apply_level_font(c.font);
    return saved;
}

void restore_font(Canvas& c, const SavedFont& s) {
    c.font.name = s.name;
    c.font.size = s.size;
}

const QColor& colour_by_selection(u8 selezionato) {
    return selezionato == 1 ? colore_attivo : colore_inattivo;
}

// The grid step and scroll offsets of this pass: through the scroll bars of the main window, or
// straight from the stored positions when there is no window.
void update_scrolling() {
    const auto& bars = drawing_services().update_scroll_bars;
    if (bars && bars()) return;
    calcola_prima_colonna();
    calcola_prima_riga();
}

// Whether an actuator lies wholly outside the picture: body, ports, sensors, marks and electric
// symbols stay within eight modules of the origin (`around`), a rod within its stroke beyond.
bool cylinder_outside(const GridCut& around, const cilindro& a) {
    return around.outside(a.get_x(), a.get_y(),
                          std::llabs(static_cast<long long>(a.get_avanzamento_stelo())));
}

void draw_valves(Canvas& c) {
    // A valve or contact lies wholly outside the picture when its origin does by six modules: no
    // symbol reaches farther, in any orientation.
    const GridCut cut(c, passo_griglia, scostamento_x, scostamento_y, 6LL * modulo_griglia);
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (v.get_nome().empty()) continue;
        c.pen.colour = colour_by_selection(v.get_selezionato());
        if (cut.outside(v.get_x(), v.get_y())) continue;
        if (v.get_numero_vie() == 10) {
            // A PLC contact shows its supply during a run.
            if (v.get_numero_posizioni() == 1 && simulazione_in_corso == 1)
                c.pen.colour = v.get_alimentata() == 1 ? colore_attivo : colore_inattivo;
            disegna_valvola(i);
        } else if (v.get_numero_posizioni() == 3) {
            disegna_valvola_tre_posizioni(i);
        } else {
            disegna_valvola(i);
        }
    }
}

void draw_actuators(Canvas& c) {
    const GridCut cut(c, passo_griglia, scostamento_x, scostamento_y, 8LL * modulo_griglia);
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& a = cilindri[static_cast<size_t>(i)];
        if (a.get_nome().empty()) continue;
        if (simulazione_in_corso == 1) {
            // During a run energised electric actuators show, the selection does not.
            const std::string& tipo = a.get_tipo();
            const bool eccitato = tag_is(a.get_stato_pressione(), "carico") && !tag_is(tipo, "semplice") &&
                                  !tag_is(tipo, "doppio") && !tag_is(tipo, "icona");
            c.pen.colour = eccitato ? colore_attivo : colore_inattivo;
        } else {
            c.pen.colour = colour_by_selection(a.get_selezionato());
        }
        if (cylinder_outside(cut, a)) continue;
        disegna_cilindro(c, i);
    }
}

void draw_simple_families(Canvas& c) {
    for (int i = 1; i < max_programmi; ++i) {
        const programma& p = programmi[static_cast<size_t>(i)];
        if (p.get_presente() != 1) continue;
        c.pen.colour = colour_by_selection(p.get_selezionato());
        disegna_programma(i, c.pen.colour);
    }
    disegna_chiamate(c);
    for (int i = 1; i < max_simboli; ++i) {
        const simbolo& s = simboli[static_cast<size_t>(i)];
        if (s.get_presente() != 1) continue;
        c.pen.colour = colour_by_selection(s.get_selezionato());
        disegna_simbolo(i, s.get_x(), s.get_y());
    }
    const BlockPoles poli;
    for (int i = 1; i < max_sorgenti; ++i) {
        const sorgente& s = sorgenti[static_cast<size_t>(i)];
        if (s.get_presente() != 1) continue;
        c.pen.colour = colour_by_selection(s.get_selezionato());
        disegna_sorgente(i, s.get_x(), s.get_y(), s.get_orientamento(), poli);
    }
    // Dots wholly outside the picture are left out, but for the last one: drawn, it leaves the pen
    // where a full pass leaves it (the canvas then paints nothing of it).
    const giunzione* ultima_fuori = nullptr;
    const GridCut dots(c, passo_griglia, scostamento_x, scostamento_y, modulo_griglia);
    for (int i = 1; i < max_giunzioni; ++i) {
        const giunzione& g = giunzioni[static_cast<size_t>(i)];
        if (g.get_presente() != 1) continue;
        c.pen.colour = colour_by_selection(g.get_selezionato());
        if (dots.outside(g.get_x(), g.get_y())) {
            ultima_fuori = &g;
            continue;
        }
        ultima_fuori = nullptr;
        disegna_giunzione(g.get_x(), g.get_y());
    }
    if (ultima_fuori) disegna_giunzione(ultima_fuori->get_x(), ultima_fuori->get_y());
}

void paint_pass(Canvas& c);

int aperti = 0;         // batches open
bool in_attesa = false; // a redraw was asked for while one was open
std::uint64_t passate = 0;

// The defective lines go as a redraw of the sheet is asked for, not in its pass: the pass only
// reads, so that a second pass paints the same picture. The 3D view's redraw leaves them.
void togli_linee_difettose() {
    if (vista_3d == 0 && simulazione_in_corso != 1 && annulla_disponibile == 0 && ripristino_in_corso == 0)
        elimina_linee_difettose();
}

} // namespace

void ridisegna_circuito() {
    togli_linee_difettose();
    if (aperti > 0) {
        in_attesa = true;
        return;
    }
    redraw_onto(sheet_canvas());
}

void ridisegna_dopo_azione() {
    if (simulazione_in_corso == 1 && modo_passo_passo == 0) {
        togli_linee_difettose();
        return;
    }
    ridisegna_circuito();
}

RedrawBatch::RedrawBatch() {
    ++aperti;
}

RedrawBatch::~RedrawBatch() {
    if (--aperti > 0 || !in_attesa) return;
    in_attesa = false;
    redraw_onto(sheet_canvas());
}

void vista_cambiata() {
    // The picture of the view left is kept with its list, and that of the view shown comes back:
    // its next pass draws again only what changed since it was last shown.
    static Canvas::KeptPicture altra_vista;
    static const Canvas* di = nullptr;
    Canvas& c = sheet_canvas();
    if (di != &c) altra_vista = {}; // another window's picture is no use here
    di = &c;
    c.swap_picture(altra_vista);
}

std::uint64_t painter_passes() {
    return passate;
}

void redraw_onto(Canvas& c) {
    const SheetCanvasScope scope(c);
    ++passate;
    // The texts a pass measures on the window's measuring canvas (names whose width places a
    // symbol) come in the same order every pass, as those it draws do: within a frame of that
    // canvas too, each is found by its place instead of by a look-up in the font's cache.
    Canvas& measures = window_canvas();
    measures.begin_frame();
    c.begin_frame();
    paint_pass(c);
    c.end_frame();
    measures.end_frame();
}

namespace {

void paint_pass(Canvas& c) {
    if (vista_3d == 1) disegna_scena_3d();
    if (vista_3d != 0) return;
    // The scene paints the view panel in its own background; the circuit view paints it in the
    // sheet's, whichever way the 3D view was left (an example, an element dialog).
    if (const auto& colora = drawing_services().paint_view_panel) colora(colore_sfondo);

    c.pen.colour = colore_inattivo;
    c.pen.style = PenStyle::solid;
    c.brush.colour = colore_sfondo;
    c.brush.style = BrushStyle::solid;
    c.fill_rect(0, 0, picture_width(), picture_height());

    // The scroll bars and offsets are brought up to the zoom level before the grid, so that the
    // grid too is drawn with this pass's offsets: the picture depends on the sheet alone, not on
    // what the pass before computed. During a run the sheet has no grid.
    update_scrolling();
    if (simulazione_in_corso != 1) disegna_griglia();

    c.font.colour = colore_testo;
    c.pen.colour = colore_inattivo;
    disegna_righelli();
    disegna_testi();

    for (int i = 1; i < max_motori; ++i) {
        const motore& m = motori[static_cast<size_t>(i)];
        if (m.get_presente() != 1) continue;
        c.pen.colour = colour_by_selection(m.get_selezionato());
        disegna_motore(i);
    }

    SavedFont saved = set_level_font(c);
    if (tag_is(griglia_riferimento, "si")) disegna_griglia_riferimento();
    draw_valves(c);
    restore_font(c, saved);

    draw_actuators(c);
    draw_simple_families(c);

    c.pen.colour = colore_inattivo;
    // Lines are painted over the element symbols.
    disegna_linee();
    disegna_linea_in_costruzione();

    saved = set_level_font(c);
    c.pen.colour = colore_inattivo;
    disegna_etichette_cilindri();
    disegna_etichette_valvole();
    disegna_etichette_logici();
    disegna_testi_lampade();
    disegna_testi_pulsanti();
    restore_font(c, saved);

    disegna_famiglie_logiche();
    disegna_rele_bobine();
    disegna_pulsanti_plc();
    disegna_lampade();

    c.pen.colour = colore_inattivo;
    if (nascondi_punti_marcati == 0) {
        c.pen.colour = colore_attivo;
        disegna_punti_marcati();
        c.pen.colour = colore_inattivo;
    }
}

} // namespace
