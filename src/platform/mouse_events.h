#pragma once
// Mouse events of a drawing surface, delivered as the sheet's handlers expect them:
//  - a press, then, for a left press released over the same widget, a click, then the release;
//    a right or middle press, and a left press released outside the widget, give no click;
//  - the second press of a double click gives no click;
//  - each event carries the shift state: the Shift, Alt and Ctrl keys and the mouse buttons held
//    at that moment (the pressed button is in the state of its press, the released one is no
//    longer in the state of its release);
//  - positions are the widget's own pixels. The sheet's paint box lies scarto_verticale pixels
//    above the picture, so its handlers take those pixels off y themselves where they need a
//    picture row, and add the scroll offsets where they need a sheet pixel.
#include <cstdint>
#include <functional>

class QWidget;

enum StatoTasti : std::uint8_t {
    ss_shift = 1,
    ss_alt = 2,
    ss_ctrl = 4,
    ss_left = 8,
    ss_right = 16,
    ss_middle = 32,
};

inline bool contiene(std::uint8_t stato, StatoTasti flag) {
    return (stato & flag) != 0;
}

struct GestoriMouse {
    std::function<void(std::uint8_t stato, int x, int y)> premuto;
    std::function<void()> clic;
    std::function<void(std::uint8_t stato, int x, int y)> rilasciato;
    std::function<void(std::uint8_t stato, int x, int y)> mosso;
};

// Delivers the mouse events of the widget to the handlers from now on (an earlier set of handlers
// of the same widget is replaced).
void collega_mouse(QWidget* widget, GestoriMouse gestori);
