#include "drawing/drawing_state.h"

#include "drawing/sheet_canvas.h"
#include "platform/canvas.h"

FinestraPrincipale finestra_principale;
u8 righelli_visibili = 1;
std::string forma_sorgente_predefinita = "palla";

int larghezza_immagine() {
    const int w = sheet_canvas().width();
    return w > 0 ? w : finestra_principale.larghezza;
}

int altezza_immagine() {
    const int h = sheet_canvas().height();
    return h > 0 ? h : finestra_principale.altezza;
}

Canvas& tela_finestra() {
    static Canvas c; // measures only
    return c;
}
