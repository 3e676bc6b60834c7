/*
 * Moves, turns and hides the four floating component panels by the handle strips above them, and
 * switches the view options of the menus. An event filter installed by collega_maniglie passes
 * presses, moves and releases on the handle pictures to TForm1 handlers. Those handlers call
 * press, drag and release with the Handle of their panel. The file-level flags
 * (trascinamento_attivo, tasto_premuto, richiesta_chiusura, richiesta_orientamento) carry state
 * from a press to its release, so each release acts on what the press before it asked for. Handle
 * positions are kept inside the window by dentro_la_finestra, both while dragging and when
 * tieni_pannelli_in_vista puts the panels back in view.
 */
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>

#include "app/component_panels.h"
#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "drawing/redraw.h"
#include "editor/picking_records.h"
#include "model/store.h"
#include "app/run_panels.h"
#include "simulation/control/run_control.h"

namespace {

// One panel with its handle strip and two routines: disponi is called with an orientation word,
// and segui is called after every move of the handle.
struct Handle {
    QFrame* panel;
    QFrame* handle;
    void (*disponi)(const std::string&);
    void (*segui)();
};

// The builders read the widgets from Form1 each time they are called, so they need the window to
// exist.
Handle pneumatic() {
    return {Form1->Panel_pneu, Form1->manico, disponi_pannello_pneumatico, segui_maniglia_pneumatico};
}
Handle electric() {
    return {Form1->Panel_elett, Form1->manico_e, disponi_pannello_elettrico, segui_maniglia_elettrico};
}
Handle plc() { return {Form1->Panel_plc, Form1->manico_plc, disponi_pannello_plc, segui_maniglia_plc}; }
Handle cell() { return {Form1->Panel_3d, Form1->manico_3d, disponi_pannello_3d, segui_maniglia_3d}; }

// The grab point is taken only when no drag is active, so a drag that is already under way keeps
// its first offset.
void start_drag(int x, int y) {
    if (trascinamento_attivo == 0) {
        presa_x = x;
        presa_y = y;
    }
    trascinamento_attivo = 1;
    tasto_premuto = 1;
    maniglia_spostata = 0;
}

// Splits the top 12 pixels of the strip into two boxes: from x 25 on is the close box, x 13 to 23
// is the layout box, and anything else starts a drag. For example, a press at (30, 5) only asks to
// close, and x 24 starts a drag.
void press(int x, int y) {
    richiesta_orientamento = 0;
    if (y <= 12 && x >= 25) {
        richiesta_chiusura = 1;
    } else if (y <= 12 && x >= 13 && x <= 23) {
        richiesta_orientamento = 1;
    } else {
        start_drag(x, y);
    }
}

// Where a panel's handle may stand: inside the window, below the tool bar, above the status bar.
QPoint dentro_la_finestra(const Handle& h, int left, int top) {
    // The lower bounds are applied before the upper ones, so a panel wider than the window ends up
    // past the left edge: window 800 and panel 900 give left 800 - 900 - 5 = -105.
    TForm1* f = Form1;
    if (left < 3) left = 3;
    if (left > f->Width() - h.panel->width() - 5) left = f->Width() - h.panel->width() - 5;
    if (top < f->CoolBar1->height() + 2) top = f->CoolBar1->height() + 2;
    if (top > f->StatusBar1->y() - h.panel->height()) top = f->StatusBar1->y() - h.panel->height();
    return {left, top};
}

// Moves are ignored during a run or when no button is held. The handle moves by the pointer's
// offset from the grab point, and segui then follows it.
void drag(const Handle& h, int x, int y) {
    if (simulazione_in_corso != 0 || tasto_premuto != 1) return;
    h.handle->move(dentro_la_finestra(h, h.handle->x() + x - presa_x, h.handle->y() + y - presa_y));
    h.segui();
    maniglia_spostata = 1;
}

// A close happens only if the release is still over the close area (x from 23, y up to 14), so
// sliding off the box cancels it. A turn makes a panel wider than 100 pixels vertical and any
// other horizontal.
void release(const Handle& h, int x, int y) {
    if (richiesta_chiusura == 1) {
        if (x >= 23 && y <= 14) {
            h.panel->hide();
            h.handle->hide();
        }
        richiesta_chiusura = 0;
    } else if (richiesta_orientamento == 1) {
        h.disponi(h.panel->width() > 100 ? "verticale" : "orizzontale");
    } else {
        trascinamento_attivo = 0;
    }
    richiesta_orientamento = 0;
    tasto_premuto = 0;
}

// Turns the mouse events of the handles into their handlers.
class HandleMouse : public QObject {
public:
    using QObject::QObject;

protected:
    // Presses and releases count only for the left button, while moves pass whatever buttons are
    // held, because drag checks tasto_premuto itself. An event is consumed only when the watched
    // object is in the table; any other object gets the event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease) return false;
        auto* m = static_cast<QMouseEvent*>(event);
        if (t != QEvent::MouseMove && m->button() != Qt::LeftButton) return false;
        const int x = static_cast<int>(m->position().x()), y = static_cast<int>(m->position().y());
        TForm1* f = Form1;
        using Fn = void (TForm1::*)(int, int);
        struct Target {
            QObject* object;
            Fn down, moved, up;
        };
        const Target targets[] = {
            {f->immagine_manico, &TForm1::immagine_manicoMouseDown, &TForm1::immagine_manicoMouseMove, &TForm1::immagine_manicoMouseUp},
            {f->immagine_manico_e, &TForm1::immagine_manico_eMouseDown, &TForm1::immagine_manico_eMouseMove,
             &TForm1::immagine_manico_eMouseUp},
            {f->immagine_manico_plc, &TForm1::immagine_manico_plcMouseDown, &TForm1::immagine_manico_plcMouseMove,
             &TForm1::immagine_manico_plcMouseUp},
            {f->immagine_manico_3d, &TForm1::immagine_manico_3dMouseDown, &TForm1::immagine_manico_3dMouseMove,
             &TForm1::immagine_manico_3dMouseUp},
            {f->manico, &TForm1::manicoMouseDown, &TForm1::manicoMouseMove, &TForm1::manicoMouseUp},
            {f->figura_mirino, &TForm1::figura_mirinoMouseDown, &TForm1::figura_mirinoMouseMove,
             &TForm1::figura_mirinoMouseUp},
        };
        for (const Target& target : targets) {
            if (watched != target.object) continue;
            (f->*(t == QEvent::MouseButtonPress ? target.down : t == QEvent::MouseMove ? target.moved : target.up))(x,
                                                                                                                   y);
            return true;
        }
        return false;
    }
};

// Captions change only for the two known languages; if the item is not found, nothing changes.
void toggle_caption(const char* item, bool shown) {
    QAction* a = Form1->item(item);
    if (!a) return;
    if (lingua_corrente == "Inglese")
        a->setText(shown ? "&Hide" : "&Show");
    else if (lingua_corrente == "Italiano")
        a->setText(shown ? "&Nascondi" : "&Mostra");
}

// Flips a view flag and captions its item by the new state.
void flip(u8& flag, const char* item) {
    // Any value other than 1 becomes 1, so a flag holding 2 is switched on.
    flag = flag == 1 ? 0 : 1;
    toggle_caption(item, flag == 1);
}

} // namespace

void disponi_pannello_vista() {
    QFrame* d = Form1 ? Form1->disposizioni : nullptr;
    if (!d) return;
    d->move(Form1->Width() - d->width() - 40, 50);
}

// Handles already inside the window are skipped, so segui runs only for the panels that actually
// move.
void tieni_pannelli_in_vista() {
    if (!Form1 || !Form1->disposizioni || !Form1->manico_3d) return; // the window is still being built
    for (const Handle& h : {pneumatic(), electric(), plc(), cell()}) {
        const QPoint dentro = dentro_la_finestra(h, h.handle->x(), h.handle->y());
        if (dentro == h.handle->pos()) continue;
        h.handle->move(dentro);
        h.segui();
    }
    disponi_pannello_vista();
}

// The filter is parented to the window, which owns it. One instance serves all six widgets, and
// eventFilter tells them apart by the watched object.
void collega_maniglie() {
    TForm1* f = Form1;
    auto* filter = new HandleMouse(f);
    for (QWidget* w : std::initializer_list<QWidget*> {f->immagine_manico, f->immagine_manico_e,
                                                       f->immagine_manico_plc, f->immagine_manico_3d, f->manico,
                                                       f->figura_mirino})
        w->installEventFilter(filter);
}

void TForm1::immagine_manicoMouseDown(int x, int y) { press(x, y); }
void TForm1::immagine_manicoMouseMove(int x, int y) { drag(pneumatic(), x, y); }
void TForm1::immagine_manicoMouseUp(int x, int y) { release(pneumatic(), x, y); }
void TForm1::immagine_manico_eMouseDown(int x, int y) { press(x, y); }
void TForm1::immagine_manico_eMouseMove(int x, int y) { drag(electric(), x, y); }
void TForm1::immagine_manico_eMouseUp(int x, int y) { release(electric(), x, y); }
void TForm1::immagine_manico_plcMouseDown(int x, int y) { press(x, y); }
void TForm1::immagine_manico_plcMouseMove(int x, int y) { drag(plc(), x, y); }
void TForm1::immagine_manico_plcMouseUp(int x, int y) { release(plc(), x, y); }
void TForm1::immagine_manico_3dMouseDown(int x, int y) { press(x, y); }
void TForm1::immagine_manico_3dMouseMove(int x, int y) { drag(cell(), x, y); }
void TForm1::immagine_manico_3dMouseUp(int x, int y) { release(cell(), x, y); }

// The pneumatic handle panel itself only drags.
void TForm1::manicoMouseDown(int x, int y) { start_drag(x, y); }
void TForm1::manicoMouseMove(int x, int y) { drag(pneumatic(), x, y); }
// The press on this widget never sets the close or layout requests, so the release only ends the
// drag.
void TForm1::manicoMouseUp(int, int) {
    trascinamento_attivo = 0;
    tasto_premuto = 0;
}

// Visibility is read before the toggle, so the caption matches the new state. The scroll range is
// adjusted and the sheet redrawn afterwards.
void TForm1::Show_button_barClick() {
    const bool visible = !CoolBar1->isHidden();
    toggle_caption("Show_button_bar", !visible);
    CoolBar1->setVisible(!visible);
    adatta_scroll_verticale();
    ridisegna_circuito();
}

void TForm1::Show1Click() {
    flip(righelli_visibili, "Show1");
    ridisegna_circuito();
    prendi_fuoco->setFocus();
}

void TForm1::show_cursorClick() {
    flip(mostra_linee_cursore, "show_cursor");
    if (mostra_linee_cursore == 0) ridisegna_circuito(); // takes the last cross-hair off the sheet
    prendi_fuoco->setFocus();
}

void TForm1::show_selectionClick() {
    flip(mostra_linee_trascinamento, "show_selection");
    prendi_fuoco->setFocus();
}

void TForm1::show_lineClick() {
    flip(mostra_linee_nuova_linea, "show_line");
    prendi_fuoco->setFocus();
}

// Uses its own words instead of toggle_caption, and raises the panel when it is shown so that it
// is not left behind the other panels.
void TForm1::screen_2Click() {
    const bool visible = !disposizioni->isHidden();
    disposizioni->setVisible(!visible);
    if (!visible) disposizioni->raise();
    QAction* a = item("screen_2");
    if (!a) return;
    if (lingua_corrente == "Inglese")
        a->setText(visible ? "Show" : "Hide");
    else if (lingua_corrente == "Italiano")
        a->setText(visible ? "Visualizza" : "Nascondi");
}

// A click here clears passo_eseguito only in step-by-step mode; otherwise it does nothing.
void TForm1::prendi_fuocoClick() {
    if (modo_passo_passo == 1) passo_eseguito = 0;
}
