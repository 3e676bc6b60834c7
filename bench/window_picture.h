#pragma once
// The sheet picture as the main window keeps it: a 32-bit picture and a canvas on it that keeps
// its frame as a display list and does not record. Benchmarks draw on this, not on a canvas of
// their own making; a screen shows it as the window does.
#include <QImage>
#include <QRegion>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/canvas.h"

class PaintBoxWidget;

struct WindowPicture {
    QImage image;
    Canvas canvas;
    WindowPicture(int width, int height) : image(width, height, QImage::Format_RGB32) {
        canvas.set_image(&image);
        canvas.set_display_list(true);
    }
    ~WindowPicture() { canvas.end_paint(); }
};

// The window's paint box showing a picture, on a window of its own: show() repaints what changed,
// as the tick asks the window to, and returns when it is painted.
class Screen {
  public:
    explicit Screen(const QImage& picture);
    ~Screen();
    void show(const QRegion& changed);
    int paints() const { return paints_; }

  private:
    std::unique_ptr<PaintBoxWidget> box_;
    int paints_ = 0;
};

// The median time of about `rounds` runs of each of two jobs run by turns (so that the load of
// the machine weighs on both alike), in milliseconds.
struct PairedTimes {
    double first_ms, second_ms;
};
PairedTimes paired_median_ms(const std::function<void()>& first, const std::function<void()>& second, int rounds = 15);

// F, the yardstick: a copy of the sheet picture (1600 x 1034, 32 bits a pixel).
void copy_sheet_picture();

// A job measured against F: in every round F, the job and F again, the job's time divided by the
// mean of the two; the median of these ratios (and their 90th percentile), and the medians of the
// times. `prepare` runs before each job, outside the measure.
struct RatioToF {
    double ratio, job_ms, f_ms, p90 = 0;
};
RatioToF ratio_to_f(const std::function<void()>& job, int rounds = 41, const std::function<void()>& prepare = {});
