/*
 * Turns the click and the editing release on the sheet into changes of the shared records: it lays
 * a pending junction or the next vertex of a line, and it settles a drag or rubber band that the
 * press started and the moves carried. Positions arrive as paint-box pixels and are stored in grid
 * steps, after the scroll offset and the vertical offset are applied. A junction or a moved
 * selection is preceded by one undo snapshot. The click and the release read globals the press set
 * (elemento_trovato, selezione_a_riquadro, the band's corner), so the press must come first.
 */
#include "editor/sheet_click.h"

#include "cell/scene_order.h"
#include "document/import_renumber.h"
#include "document/load_services.h"
#include "document/save.h"
#include "drawing/lines.h"
#include "drawing/redraw.h"
#include "drawing/sources.h"
#include "editor/band_select.h"
#include "editor/edit_commands.h"
#include "editor/editor_services.h"
#include "editor/mouse_points.h"
#include "editor/picking_records.h"
#include "editor/plan_drop.h"
#include "editor/selection_move.h"
#include "editor/selection_state.h"
#include "editor/sheet_move.h"
#include "editor/sheet_press.h"
#include "editor/sheet_snap.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/shift_state.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

constexpr int V = scarto_verticale;

// Rounds to a multiple of the coarse snap step, downwards.
int giu_al_modulo(int v) {
    // The coarse step is seven grid steps, and the division truncates: with passo_griglia 10, a
    // value of 155 becomes 140. A step of zero or less leaves v as it is.
    const int m = 7 * passo_griglia;
    return m > 0 ? v / m * m : v;
}

void posa_vertice() {
    const int g = passo_griglia;
    const int l = linea_in_costruzione;
    // Nothing is laid without a positive step and a reserved slot, and slot 0 is never a line.
    if (g <= 0 || l < 1 || l >= max_linee) return;
    tracciato& t = tracciati[static_cast<size_t>(l)];
    if (linea_iniziata == 1 && vertici_linea_corrente >= max_vertici) {
        // The vertex list is full: the line ends at the vertex it has.
        segnala_messaggio(messaggio_vertici_esauriti);
        return;
    }
    ancora_linea_x = punto_linea_x;
    ancora_linea_y = punto_linea_y;
    // A free end never computed (no move since the press, or the first vertex, whose axis lock
    // against the empty anchor leaves one coordinate at 0) falls back on the pointer, taken to
    // the nearest grid step as every other vertex is: truncated, a click a pixel above a port
    // laid the line's end a whole step off it.
    if (ancora_linea_x == 0) ancora_linea_x = aggancia_alla_griglia(puntatore_foglio_x);
    if (ancora_linea_y == 0) ancora_linea_y = aggancia_alla_griglia(puntatore_foglio_y);
    if (modo_snap == 1) {
        ancora_linea_x = giu_al_modulo(ancora_linea_x);
        ancora_linea_y = giu_al_modulo(ancora_linea_y);
    }
    // The first vertex marks the line's record in use, and each later click adds one to the count.
    if (linea_iniziata == 0) {
        vertici_linea_corrente = 1;
        linea_iniziata = 1;
        linee[static_cast<size_t>(l)].set_presente(1);
    } else {
        ++vertici_linea_corrente;
    }
    // Vertices are kept in grid steps: an anchor at 140 sheet pixels with a step of 10 is stored
    // as 14.
    t.set_x(vertici_linea_corrente, ancora_linea_x / g);
    t.set_y(vertici_linea_corrente, ancora_linea_y / g);
    t.set_numero_vertici(vertici_linea_corrente);
}

} // namespace

void posa_giunzione() {
    const int s = passo_griglia;
    if (s <= 0) return;
    int i = 0;
    // Slot 0 is never used, and the first free slot from 1 is taken.
    for (int k = 1; k < max_giunzioni && i == 0; ++k)
        if (giunzioni[static_cast<size_t>(k)].get_presente() == 0) i = k;
    if (i == 0) {
        segnala_messaggio(messaggio_giunzioni_esaurite);
        return;
    }
    giunzione& g = nuova_giunzione_in(i);
    int px = puntatore_giunzione_x, py = puntatore_giunzione_y;
    // In snap mode the press kept the pointer without the vertical offset, so V and the scroll
    // come off here before snapping, and the snapped pixels are written back.
    if (modo_snap == 1) {
        px = aggancia_alla_griglia(px + scostamento_x);
        py = aggancia_alla_griglia(py - V + scostamento_y);
        puntatore_giunzione_x = px;
        puntatore_giunzione_y = py;
        g.set_x(px / s);
        g.set_y(py / s);
        g.set_snap(1);
    } else {
        // Here the press already took V off, and the pointer is rounded to the nearest step. With
        // a step of 10, 27 leaves 7, and twice that is 14, at least 10, so it goes to 30, which is
        // step 3 plus the scroll in steps.
        const int gx = px / s, gy = py / s;
        if (2 * (px - gx * s) >= s) px = gx * s + s;
        if (2 * (py - gy * s) >= s) py = gy * s + s;
        g.set_x(px / s + scostamento_x / s);
        g.set_y(py / s + scostamento_y / s);
        g.set_snap(0);
    }
    g.set_presente(1);
    g.set_selezionato(0);
    // The press of this click may have started a rubber band on empty sheet, and this drops it so
    // the release selects nothing.
    selezione_a_riquadro = 0;
    disegna_giunzione(g.get_x(), g.get_y());
    editor_services().set_cursor("freccia");
    document_services().focus_sheet();
}

void clic_foglio(bool shift) {
    // A press that went to the frame is clicked there: that click drops what waits in it.
    if (pressione_del_riquadro()) {
        clic_bordo_riquadro();
        return;
    }
    if (simulazione_in_corso != 0) return;
    if (giunzione_da_posare == 1) {
        // The selection is cleared and the snapshot taken before the junction exists, so an undo
        // returns to the sheet without it.
        annulla_selezione();
        salva_attrezzatura("uso_undo");
        posa_giunzione();
        giunzione_da_posare = 0;
    }
    if (comando_linea_attivo == 1) {
        if (tasto_linea == "sinistro") posa_vertice();
    } else {
        // Outside the line command, lines with one vertex or none are marked free, except the slot
        // still reserved for drawing.
        for (int l = 1; l < max_linee; ++l)
            if (tracciati[static_cast<size_t>(l)].get_numero_vertici() <= 1 && l != linea_in_costruzione)
                linee[static_cast<size_t>(l)].set_presente(0);
        elimina_linee_difettose();
    }
    if (!trascinamento_in_corso()) {
        if (!shift) deseleziona_tutto();
        ridisegna_circuito();
    }
    if (comando_linea_attivo == 1) editor_services().set_cursor("mano");
}

void rilascia_modifica(std::uint8_t stato, int X, int Y) {
    const int g = passo_griglia;
    if (g <= 0) return;
    // End of a drag.
    if ((trascinamento_in_corso() || modo_importa == 1) && rilascio_sposta(X, Y)) {
        const auto [dx, dy] = passi_registrati();
        if (modo_copia == 0) {
            salva_attrezzatura("uso_undo");
            sposta_selezione(dx, dy);
            if (vista_3d == 1) rilascia_dispositivi_trascinati();
            ordina_parti_3d();
            ridisegna_circuito();
        } else if (vista_3d == 0) {
            conferma_copia(); // takes its own snapshot
        }
    }
    riquadro_visibile = 0;
    riquadro_selezione_visibile = 0;
    if (comando_linea_attivo != 1) editor_services().set_cursor("freccia");
    azzera_trascinamenti();
    if (vista_3d != 0) return;
    if (selezione_a_riquadro == 1) {
        // The band's corners are paint-box grid steps, and a band with no width or no height
        // selects nothing. With step 10, a corner at (3,5) and a release at (12,80) give x from 1
        // to 3 and y from 5 to 8 before the offsets make them sheet steps.
        const int xs = X / g, ys = Y / g;
        if (xs != angolo_riquadro_x && ys != angolo_riquadro_y) {
            int x_min = std::min(xs, angolo_riquadro_x), x_max = std::max(xs, angolo_riquadro_x);
            int y_min = std::min(ys, angolo_riquadro_y), y_max = std::max(ys, angolo_riquadro_y);
            y_min -= V / g;
            y_max -= V / g;
            x_min += scostamento_x / g;
            x_max += scostamento_x / g;
            y_min += scostamento_y / g;
            y_max += scostamento_y / g;
            seleziona_nel_riquadro(x_min, y_min, x_max, y_max);
            ridisegna_circuito();
        }
        selezione_a_riquadro = 0;
        // This is set after any band release, even one that selected nothing.
        selezione_presente = 1;
    } else {
        // elemento_trovato comes from the press. A release after a press on empty sheet without
        // Shift clears the selection.
        if (elemento_trovato == 0 && !holds(stato, ss_shift)) deseleziona_tutto();
        ridisegna_circuito();
    }
}
