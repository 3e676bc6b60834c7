#pragma once
// The sheet picture as the main window keeps it: a 32-bit picture and a canvas on it that does
// not record. Benchmarks draw on this, not on a canvas of their own making.
#include <QImage>
#include <chrono>
#include <functional>

#include "platform/canvas.h"

struct WindowPicture {
    QImage image;
    Canvas canvas;
    WindowPicture(int width, int height) : image(width, height, QImage::Format_RGB32) {
        canvas.set_image(&image);
    }
    ~WindowPicture() { canvas.end_paint(); }
};

// The median time of about `rounds` runs of each of two jobs run by turns (so that the load of
// the machine weighs on both alike), in milliseconds.
struct PairedTimes {
    double first_ms, second_ms;
};
PairedTimes paired_median_ms(const std::function<void()>& first, const std::function<void()>& second, int rounds = 15);
