#include "drawing/sheet_canvas.h"

#include "platform/canvas.h"

namespace sheet_canvas_detail {
Canvas* current = nullptr;

Canvas& fallback() {
    // Until the main window sets its picture, drawing goes nowhere (and is not recorded).
    static Canvas canvas;
    canvas.set_recording(false);
    current = &canvas;
    return canvas;
}
} // namespace sheet_canvas_detail

using sheet_canvas_detail::current;

void set_sheet_canvas(Canvas* canvas) { current = canvas; }

SheetCanvasScope::SheetCanvasScope(Canvas& canvas) : previous_(current) {
    current = &canvas;
}

SheetCanvasScope::~SheetCanvasScope() {
    current = previous_;
}
