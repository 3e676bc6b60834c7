/*
 * Repaints the whole 3D picture in a fixed order, each layer covering the ones before it:
 * background, optional grid, devices in the scene's depth order, workpieces, robots, then texts,
 * buttons, lamps and their labels. Device and robot painters come from painter_cella() and are
 * called only when they are set. colore_parte_3d is shared with the part painters: the device loop
 * leaves it at the colour of the last robot base it drew, while the workpiece pass restores what
 * it found.
 */
#include "drawing/cell/scene_painter.h"

#include "cell/scene_order.h"
#include "drawing/cell/device_painters.h"
#include "drawing/cell/part_painters.h"
#include "drawing/drawing_services.h"
#include "drawing/drawing_state.h"
#include "drawing/element_painters.h"
#include "drawing/grid.h"
#include "drawing/labels.h"
#include "drawing/pick_measures.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "sheet/globals.h"

namespace {

// A painter left unset is skipped.
void chiama(PainterDispositivo painter, int slot) {
    if (painter) painter(slot);
}

void colore_del_robot(int r) {
    imposta_colore_parte_3d(elenco_robot[static_cast<size_t>(r)].get_colore());
}

void dispositivi(Canvas& c) {
    const PainterCella& p = painter_cella();
    // Scene entries are walked from 1 in drawing order. An empty entry is skipped, and the first
    // fine entry ends the walk, so no entry after it is drawn.
    for (int i = 1; i < max_ordine_disegno_3d; ++i) {
        const VoceScena v = voce_scena(i);
        switch (v.tipo) {
        case DispositivoScena::nessuno:
            break;
        case DispositivoScena::fine:
            return;
        case DispositivoScena::trasportatore_lineare:
            chiama(p.trasportatore_lineare, v.proprietario);
            break;
        case DispositivoScena::trasportatore_rotativo:
            chiama(p.trasportatore_rotativo, v.proprietario);
            break;
        case DispositivoScena::alimentatore:
            chiama(p.alimentatore, v.proprietario);
            break;
        case DispositivoScena::scaricatore:
            chiama(p.scaricatore, v.proprietario);
            break;
        // A robot's base is drawn here among the devices, at its depth, while its moving parts
        // wait for the robot pass. A cylindrical base is a plate, drawn only when its module count
        // is not empty.
        case DispositivoScena::robot_cilindrico: {
            colore_del_robot(v.proprietario);
            const piastra& base = piastre[static_cast<size_t>(v.parte)];
            if (!base.get_numero_moduli().empty()) disegna_piastra(base, "disegna");
            break;
        }
        case DispositivoScena::robot_cartesiano:
            // The pen is set black before the cartesian base box is drawn.
            c.pen.colour = Qt::black;
            colore_del_robot(v.proprietario);
            disegna_cilindro_3d(cilindri_3d[static_cast<size_t>(v.parte)], "disegna");
            break;
        }
    }
}

// Drawn after every device, whatever their depth, and under the robots.
void pezzi_da_lavorare() {
    const QColor colore = colore_parte_3d;
    // Each named workpiece is drawn in its own colour from its body slot; a body index outside
    // cilindri_3d skips that workpiece.
    for (int i = 1; i < max_pezzi; ++i) {
        const pezzo& k = pezzi[static_cast<size_t>(i)];
        if (k.get_nome().empty()) continue;
        imposta_colore_parte_3d(k.get_colore());
        const int corpo = k.get_indice_corpo();
        if (corpo >= 1 && corpo < max_cilindri_3d)
            disegna_cilindro_3d(cilindri_3d[static_cast<size_t>(corpo)], "disegna");
    }
    colore_parte_3d = colore;
}

void colora_pannello_viste() {
    if (const auto& colora = drawing_services().paint_view_panel) colora(colore_sfondo_3d);
}

} // namespace

void disegna_scena_3d() {
    Canvas& c = sheet_canvas();
    c.brush.colour = colore_sfondo_3d;
    c.brush.style = BrushStyle::solid;
    // The fill covers the whole picture, so nothing from the previous redraw is left.
    c.fill_rect(0, 0, picture_width(), picture_height());
    c.brush.colour = colore_sfondo_3d;

    // The grid is drawn only when griglia_3d_visibile is exactly 1.
    if (griglia_3d_visibile == 1) disegna_griglia();
    dispositivi(c);
    pezzi_da_lavorare();
    // robot_scena(j) gives the robot slot to draw at position j, or 0 for none.
    for (int j = 1; j < max_robot; ++j)
        if (const int r = robot_scena(j)) chiama(painter_cella().robot, r);

    disegna_testi();
    disegna_pulsanti_cablati();
    disegna_pulsanti_plc();
    disegna_lampade();
    // The view panel over the picture takes the background's colour.
    colora_pannello_viste();
    // The font is saved, switched to the level font in colore_inattivo for the button and lamp
    // labels, then put back.
    const CanvasFont carattere = c.font;
    apply_level_font(c.font);
    c.font.colour = colore_inattivo;
    disegna_testi_pulsanti();
    disegna_testi_lampade();
    c.font = carattere;
}
