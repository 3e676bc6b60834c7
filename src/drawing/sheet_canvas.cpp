#include "drawing/sheet_canvas.h"

#include "platform/canvas.h"

namespace {
Canvas* current = nullptr;
}

Canvas& sheet_canvas() {
    if (!current) {
        // Until the main window sets its picture, drawing goes nowhere (and is not recorded).
        static Canvas fallback;
        fallback.set_recording(false);
        current = &fallback;
    }
    return *current;
}

void set_sheet_canvas(Canvas* canvas) { current = canvas; }

SheetCanvasScope::SheetCanvasScope(Canvas& canvas) : previous_(current) {
    current = &canvas;
}

SheetCanvasScope::~SheetCanvasScope() {
    current = previous_;
}
