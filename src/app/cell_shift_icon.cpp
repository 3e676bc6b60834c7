// The scroll icon of the 3D view: dragged with the mouse, dropped on the grid, it moves the whole
// work cell by its own displacement.
#include <QLabel>
#include <QStatusBar>

#include "app/main_window.h"
#include "app/startup.h"
#include "app/view_switch.h"
#include "cell/cell_shift.h"
#include "cell/scene_order.h"
#include "document/save.h"
#include "drawing/redraw.h"
#include "editor/picking_records.h"
#include "editor/sheet_snap.h"
#include "sheet/globals.h"

namespace {

int mirino_x_iniziale = 0;
int mirino_y_iniziale = 0;
bool mirino_spostato = false; // the pointer moved the icon since the press

// The icon's centre taken to the nearest grid line of the placement grid.
int centrata(int lato, int meta) {
    const int m = 7 * passo_griglia;
    if (m <= 0) return lato;
    const int c = lato + meta;
    const int giu = c / m * m;
    return (c - giu < m / 2 ? giu : giu + m) - meta;
}

// Where a drop at (left, top) leaves the icon.
QPoint sulla_griglia(const QLabel* m, int left, int top) {
    return {centrata(aggancia_alla_griglia(left), m->width() / 2),
            centrata(aggancia_alla_griglia(top), m->height() / 2)};
}

} // namespace

void allinea_icona_scroll() {
    if (QLabel* m = Form1 ? Form1->mirino : nullptr) m->move(sulla_griglia(m, m->x(), m->y()));
}

void TForm1::figura_mirinoMouseDown(int x, int y) {
    mirino_x_iniziale = mirino->x();
    mirino_y_iniziale = mirino->y();
    if (tasto_premuto == 0) {
        presa_x = x;
        presa_y = y;
    }
    tasto_premuto = 1;
    mirino_spostato = false;
    if (simulazione_in_corso == 0) trascinamento_attivo = 1;
}

void TForm1::figura_mirinoMouseMove(int x, int y) {
    if (simulazione_in_corso != 0 || trascinamento_attivo == 0) return;
    int left = mirino->x() + x - presa_x;
    int top = mirino->y() + y - presa_y;
    if (left < 0) left = 0;
    if (top > StatusBar1->y() - mirino->height()) top = StatusBar1->y() - mirino->height();
    if (top < CoolBar1->height()) top = CoolBar1->height();
    if (left != mirino->x() || top != mirino->y()) mirino_spostato = true;
    mirino->move(left, top);
}

void TForm1::figura_mirinoMouseUp(int, int) {
    tasto_premuto = 0;
    // A press and release without a move leaves the icon and the cell where they are: snapping
    // an icon that stood off the grid shifted the whole cell.
    if (trascinamento_attivo == 1 && mirino_spostato) {
        mirino->hide();
        mirino->show();
        const QPoint posto = sulla_griglia(mirino, mirino->x(), mirino->y());
        mirino->move(posto);
        const int dx = posto.x() - mirino_x_iniziale, dy = posto.y() - mirino_y_iniziale;
        if (dx != 0 || dy != 0) {
            // One undo step puts the cell back where it stood.
            salva_attrezzatura("uso_undo");
            trasla_cella(dx, dy);
            ordina_parti_3d();
            ridisegna_circuito();
        }
    }
    trascinamento_attivo = 0;
    mirino_spostato = false;
}
