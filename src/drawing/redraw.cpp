#include "drawing/redraw.h"

#include "app/globals.h"
#include "drawing/sheet_canvas.h"
#include "platform/canvas.h"

void ridisegna_circuito() {
    Canvas& c = sheet_canvas();
    c.fill(colore_sfondo);
}
