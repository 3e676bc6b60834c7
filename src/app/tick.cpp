#include "app/tick.h"

#include <cstdint>

#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

#include "sheet/globals.h"
#include "app/edit_frame.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/zoom_geometry.h"
#include "drawing/redraw.h"
#include "editor/insert_commands.h"
#include "editor/manual_devices.h"
#include "simulation/control/run_tick.h"

int larghezza_finestra = 0;
int altezza_finestra = 0;

namespace {

void riadatta_finestra(TForm1* f) {
    larghezza_finestra = f->Width();
    altezza_finestra = f->Height();
    // The picture is resized first so that the redraw below lands on the new picture.
    f->Panel1->setGeometry(f->Width(), -scarto_verticale, f->Width(), f->Height());
    f->resize_image(f->Width(), f->Height());
    adatta_area_disegno();
    aggiorna_barre_scorrimento();
    mostra_zoom_2d();
    f->PaintBox1->setGeometry(0, -scarto_verticale, f->Width(), f->Height());
    adatta_scroll_verticale();
    f->ScrollBar_or->setGeometry(0, f->StatusBar1->y() - f->ScrollBar_or->height(), f->Width() - 5,
                                 f->ScrollBar_or->height());
    f->ScrollBar_ve->move(f->Width() - f->ScrollBar_ve->width() - 5, f->ScrollBar_ve->y());
    // The 3D view has no scroll bars.
    f->ScrollBar_or->setVisible(vista_3d == 0);
    f->ScrollBar_ve->setVisible(vista_3d == 0);
}

} // namespace

void ciclo_simulazione() {
    TForm1* f = Form1;
    if (!f) return;
    // Any change of size: after a change of height alone the horizontal bar must come down to the
    // status bar again.
    if (f->Width() != larghezza_finestra || f->Height() != altezza_finestra) riadatta_finestra(f);
    esegui_passo_tick();
    rilascia_dispositivi_in_attesa();
    sincronizza_riquadro();
    termina_sospensioni_snap();
    // The picture is brought up to what was drawn since the last tick, and only what changed is
    // shown again (the window system repaints an uncovered window by itself).
    f->image_canvas.changes_seen(); // the next drawing wakes the tick again
    f->PaintBox1->show_changes(f->image_canvas.rasterise());
    f->set_status(5, avanza_orologio());
}

void wake_tick() {
    QTimer* t = Form1 ? Form1->Timer1 : nullptr;
    if (!t || (t->isActive() && t->interval() == periodo_tick_ms)) return;
    t->setInterval(periodo_tick_ms);
    t->start();
}

void riposa_tick() {
    QTimer* t = Form1 ? Form1->Timer1 : nullptr;
    if (!t) return;
    // A few milliseconds past the turn of the second, so the clock shows the new one.
    t->setInterval(millisecondi_al_prossimo_secondo() + 5);
    t->start();
}

bool tick_at_rest() {
    const TForm1* f = Form1;
    return !f || (simulazione_in_corso != 1 && !sospensione_snap_in_attesa() && f->Width() == larghezza_finestra && f->Height() == altezza_finestra);
}
