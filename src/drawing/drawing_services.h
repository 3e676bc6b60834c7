#pragma once
// What the painters ask of the main window: its geometry, and the scroll bars brought up to the
// zoom level at each redraw. The frame installs them; without a window the painters use the
// stored geometry (`stored_window_geometry`) and the stored scroll positions.
#include <functional>

struct MainWindowGeometry;
class QColor;

struct DrawingServices {
    // Fills the window's geometry; false when there is no main window.
    std::function<bool(MainWindowGeometry&)> window_geometry;
    // Brings both scroll bars to the zoom level and computes the scroll offsets; false when there
    // is no main window (the redraw then computes the offsets alone).
    std::function<bool()> update_scroll_bars;
    // Gives the view panel ("Screen View") this colour.
    std::function<void(const QColor&)> paint_view_panel;
};

DrawingServices& drawing_services();
