#pragma once
// Mouse events of a drawing surface, delivered as the sheet's handlers expect them:
//  - a press, then, for a left press released over the same widget, a click, then the release;
//    a right or middle press, and a left press released outside the widget, give no click;
//  - the second press of a double click gives no click;
//  - each event carries the shift state of that moment (platform/shift_state.h): the pressed
//    button is in the state of its press, the released one is no longer in the state of its
//    release;
//  - positions are the widget's own pixels. The sheet's paint box lies scarto_verticale pixels
//    above the picture, so its handlers take those pixels off y themselves where they need a
//    picture row, and add the scroll offsets where they need a sheet pixel.
#include <cstdint>
#include <functional>

#include "platform/shift_state.h"

class QWidget;

struct MouseHandlers {
    std::function<void(std::uint8_t stato, int x, int y)> press;
    std::function<void()> click;
    std::function<void(std::uint8_t stato, int x, int y)> release;
    std::function<void(std::uint8_t stato, int x, int y)> move;
};

// Delivers the mouse events of the widget to the handlers from now on (an earlier set of handlers
// of the same widget is replaced).
void connect_mouse(QWidget* widget, MouseHandlers gestori);
// From now on the mouse events of the widget go to `to`, at the same point of the screen, as if
// the widget were not there: `to`'s handlers take them and judge the click over `to`. For a rim
// laid over another widget (it replaces the widget's handlers, as they replace it).
void pass_mouse_to(QWidget* widget, QWidget* to);
