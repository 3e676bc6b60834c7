#include "drawing/drawing_state.h"

#include "drawing/drawing_services.h"
#include "drawing/sheet_canvas.h"
#include "platform/canvas.h"

FinestraPrincipale finestra_principale;

DrawingServices& drawing_services() {
    static DrawingServices services;
    return services;
}

FinestraPrincipale geometria_finestra() {
    FinestraPrincipale g;
    const auto& from_window = drawing_services().window_geometry;
    if (from_window && from_window(g)) return g;
    return finestra_principale;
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
