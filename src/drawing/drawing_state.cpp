/*
 * Answers the painters' questions about the main window. Geometry comes from the installed service
 * when it fills it; otherwise it comes from `stored_window_geometry`. Picture size prefers the
 * sheet canvas's own size.
 */
#include "drawing/drawing_state.h"

#include "drawing/drawing_services.h"
#include "drawing/sheet_canvas.h"
#include "platform/canvas.h"

MainWindowGeometry stored_window_geometry;

DrawingServices& drawing_services() {
    static DrawingServices services;
    return services;
}

MainWindowGeometry main_window_geometry() {
    MainWindowGeometry g;
    const auto& from_window = drawing_services().window_geometry;
    if (from_window && from_window(g)) return g;
    return stored_window_geometry;
}

int picture_width() {
    const int w = sheet_canvas().width();
    // A width of zero or less, as on a recording canvas, falls back to the window's width.
    return w > 0 ? w : main_window_geometry().width;
}

int picture_height() {
    const int h = sheet_canvas().height();
    return h > 0 ? h : main_window_geometry().height;
}

Canvas& window_canvas() {
    static Canvas c; // measures only
    return c;
}
