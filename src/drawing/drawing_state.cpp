#include "drawing/drawing_state.h"

#include <QFrame>
#include <QScrollBar>

#include "app/main_window.h"
#include "app/zoom_geometry.h"
#include "drawing/sheet_canvas.h"
#include "platform/canvas.h"

FinestraPrincipale finestra_principale;

FinestraPrincipale geometria_finestra() {
    if (!Form1) return finestra_principale;
    FinestraPrincipale g;
    g.larghezza = Form1->Width();
    g.altezza = Form1->Height();
    g.barra_strumenti_visibile = Form1->CoolBar1 && Form1->CoolBar1->isVisible();
    g.altezza_barra_strumenti = Form1->CoolBar1 ? Form1->CoolBar1->height() : 0;
    g.posizione_barra_or = posizione_scorrimento_or; // the sheet's own positions, not the bars'
    g.posizione_barra_ve = posizione_scorrimento_ve;
    return g;
}

int larghezza_immagine() {
    const int w = sheet_canvas().width();
    return w > 0 ? w : geometria_finestra().larghezza;
}

int altezza_immagine() {
    const int h = sheet_canvas().height();
    return h > 0 ? h : geometria_finestra().altezza;
}

Canvas& tela_finestra() {
    static Canvas c; // measures only
    return c;
}
