#pragma once
// State of the main window that the sheet painters read: its size, the tool bar above the sheet
// and the positions of the two scroll bars. Read from the main window when it exists; otherwise
// (painter tests, tools) from `stored_window_geometry`.
#include <string>

#include "model/record.h"

struct MainWindowGeometry {
    int width = 1000;            // outer width of the main window, pixels
    int height = 700;               // outer height
    int tool_bar_height = 0; // height of the tool bar CoolBar1
    bool tool_bar_visible = false;
    int horizontal_bar_position = 0; // ScrollBar_or, 0..100
    int vertical_bar_position = 0; // ScrollBar_ve, 0..100
};
extern MainWindowGeometry stored_window_geometry;
MainWindowGeometry main_window_geometry();

class Canvas;
// The main window's own canvas, on which the label painters measure names.
Canvas& window_canvas();

// Size of the sheet picture: the canvas's device, or the window's size for a recording canvas.
int picture_width();
int picture_height();
