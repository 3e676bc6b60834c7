#include "app/edit_frame.h"

#include <QGuiApplication>
#include <QWidget>

#include "app/main_window.h"
#include "app/tick.h"
#include "editor/edit_commands.h"
#include "editor/selection_box.h"
#include "editor/sheet_move.h"
#include "platform/forms/mouse_events.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

// A pointer over the frame, in the sheet's paint-box pixels.
QPoint sul_foglio(QWidget* w, int x, int y) {
    if (!Form1 || !Form1->PaintBox1) return {x, y};
    return Form1->PaintBox1->mapFrom(Form1, w->mapTo(Form1, QPoint(x, y)));
}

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
    const QRect r(riquadro_selezione_x, riquadro_selezione_y, w, h);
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
    // A move over the frame that is not a drag of the frame is a move over the sheet.
    auto muovi_sul_foglio = [](QWidget* w, std::uint8_t s, int x, int y) {
        const QPoint p = sul_foglio(w, x, y);
        muovi_foglio(s, p.x(), p.y());
    };
    connect_mouse(interno, {[](std::uint8_t, int x, int y) {
                                premi_riquadro_interno(x, y);
                                dopo_evento();
                            },
                            [] {
                                clic_riquadro_interno();
                                dopo_evento();
                            },
                            [](std::uint8_t, int, int) {
                                rilascia_riquadro_interno();
                                dopo_evento();
                            },
                            [interno, muovi_sul_foglio](std::uint8_t s, int x, int y) {
                                if (holds(s, ss_left))
                                    muovi_riquadro_interno(x, y);
                                else
                                    muovi_sul_foglio(interno, s, x, y);
                                dopo_evento();
                            }});
    connect_mouse(bordo, {{},
                          [] {
                              clic_bordo_riquadro();
                              dopo_evento();
                          },
                          [](std::uint8_t, int, int) {
                              rilascia_bordo_riquadro();
                              dopo_evento();
                          },
                          [bordo, muovi_sul_foglio](std::uint8_t s, int x, int y) {
                              muovi_sul_foglio(bordo, s, x, y);
                              dopo_evento();
                          }});
    bordo->setMouseTracking(true);
    interno->setMouseTracking(true);
    foglio->setMouseTracking(true);
}
