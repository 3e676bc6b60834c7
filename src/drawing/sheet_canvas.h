#pragma once
// The canvas of the sheet picture (the main window's off-screen picture). Every 2D painter draws
// on it; the main window points it at its picture, tests point it at a recording canvas.
class Canvas;

namespace sheet_canvas_detail {
extern Canvas* current; // null until the main window or a test sets it
Canvas& fallback();     // the canvas that draws nowhere, made current
} // namespace sheet_canvas_detail

// In line: painters ask for it around every call to the canvas, a couple of million times a
// second at zoom 1.
inline Canvas& sheet_canvas() {
    if (Canvas* c = sheet_canvas_detail::current) return *c;
    return sheet_canvas_detail::fallback();
}
void set_sheet_canvas(Canvas* canvas);

// Points the painters at another canvas while it lives (a printer's page, a picture of another
// size), and back at the previous one when it ends.
class SheetCanvasScope {
  public:
    explicit SheetCanvasScope(Canvas& canvas);
    ~SheetCanvasScope();
    SheetCanvasScope(const SheetCanvasScope&) = delete;
    SheetCanvasScope& operator=(const SheetCanvasScope&) = delete;

  private:
    Canvas* previous_;
};
