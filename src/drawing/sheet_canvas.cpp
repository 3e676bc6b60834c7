#include "drawing/sheet_canvas.h"

#include "platform/canvas.h"

namespace {
Canvas* current = nullptr;
}

Canvas& sheet_canvas() {
    if (!current) {
        static Canvas fallback; // records only, until the main window sets its picture
        current = &fallback;
    }
    return *current;
}

void set_sheet_canvas(Canvas* canvas) { current = canvas; }
