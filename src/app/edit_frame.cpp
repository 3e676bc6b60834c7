#include "app/edit_frame.h"

#include <QGuiApplication>
#include <QWidget>

#include "app/main_window.h"
#include "app/tick.h"
#include "editor/new_element_landing.h"
#include "editor/selection_box.h"
#include "editor/sheet_move.h"
#include "platform/forms/mouse_events.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

void dopo_evento() {
    sincronizza_riquadro();
    wake_tick();
}

} // namespace

void sincronizza_riquadro() {
    TForm1* f = Form1;
    if (!f || !f->Panel2 || !f->Panel3) return;
    if (f->Panel3->parentWidget() != f->Panel2) {
        f->Panel3->setParent(f->Panel2);
        f->Panel3->show();
    }
    const int w = std::max(riquadro_selezione_larghezza, 3), h = std::max(riquadro_selezione_altezza, 3);
    const AngoloRiquadro angolo = angolo_riquadro_mostrato();
    const QRect r(angolo.x, angolo.y, w, h);
    if (f->Panel2->geometry() != r) f->Panel2->setGeometry(r);
    const QRect dentro(1, 1, w - 2, h - 2);
    if (f->Panel3->geometry() != dentro) f->Panel3->setGeometry(dentro);
    const bool visibile = riquadro_selezione_visibile == 1;
    if (f->Panel2->isVisible() != visibile) {
        f->Panel2->setVisible(visibile);
        if (visibile) f->Panel2->raise();
    }
}

void colora_riquadro() {
    TForm1* f = Form1;
    if (!f || !f->Panel2) return;
    QPalette pal = f->Panel2->palette();
    pal.setColor(QPalette::Window, colore_attivo);
    f->Panel2->setPalette(pal);
}

void collega_riquadro() {
    imposta_mostra_riquadro(calcola_e_mostra_riquadro);
    TForm1* f = Form1;
    if (!f) return;
    QWidget* foglio = f->PaintBox1;
    QWidget* interno = f->Panel3;
    QWidget* bordo = f->Panel2;
    connect_mouse(foglio, {[f](std::uint8_t s, int x, int y) {
                               f->PaintBox1MouseDown(s, x, y);
                               dopo_evento();
                           },
                           [f] {
                               f->PaintBox1Click();
                               dopo_evento();
                           },
                           [f](std::uint8_t s, int x, int y) {
                               f->PaintBox1MouseUp(s, x, y);
                               dopo_evento();
                           },
                           [](std::uint8_t s, int x, int y) {
                               muovi_foglio(s, x, y);
                               dopo_evento();
                           }});
    // What waits in the frame hangs under the pointer, and the sheet shows through the frame: the
    // mouse over it is the mouse over the sheet. A press on the frame with no move before it (a
    // touch screen, a pointer that jumps) is then the sheet's press there, which brings the frame to
    // it first, so it drops what waits where a move there and a press would.
    pass_mouse_to(interno, foglio);
    pass_mouse_to(bordo, foglio);
    bordo->setMouseTracking(true);
    interno->setMouseTracking(true);
    foglio->setMouseTracking(true);
}
