#pragma once
// The shift state a mouse event carries: the Shift, Alt and Ctrl keys and the mouse buttons held
// at that moment. Plain flags, so code without widgets can read them.
#include <cstdint>

enum ShiftState : std::uint8_t {
    ss_shift = 1,
    ss_alt = 2,
    ss_ctrl = 4,
    ss_left = 8,
    ss_right = 16,
    ss_middle = 32,
};

inline bool holds(std::uint8_t stato, ShiftState flag) {
    return (stato & flag) != 0;
}
