#pragma once
// The canvas of the sheet picture (the main window's off-screen picture). Every 2D painter draws
// on it; the main window points it at its picture, tests point it at a recording canvas.
class Canvas;

Canvas& sheet_canvas();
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
