#pragma once
// The canvas of the sheet picture (the main window's off-screen picture). Every 2D painter draws
// on it; the main window points it at its picture, tests point it at a recording canvas.
class Canvas;

Canvas& sheet_canvas();
void set_sheet_canvas(Canvas* canvas);
