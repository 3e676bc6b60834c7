#include "ticks.h"

#include <QTimer>

#include "app/main_window.h"
#include "platform/clock.h"
#include "app/tick.h"

namespace {
double clock_seconds = 1000.0;
} // namespace

void tick(int n) {
    for (int k = 0; k < n; ++k) {
        clock_seconds += 0.016;
        set_test_clock(clock_seconds);
        Form1->Timer1Timer();
        Form1->Timer1->stop(); // only these ticks run
    }
}

bool tick_until(const std::function<bool()>& condition, int limit) {
    for (int k = 0; k < limit; ++k) {
        if (condition()) return true;
        tick();
    }
    return condition();
}

void window_size(int width, int height) {
    Form1->resize(width, height);
    larghezza_finestra = 0;
    tick();
    // The Screen View box where the start-up puts it for a window of this size.
    QWidget* box = Form1->disposizioni;
    box->move(width - box->width() - 40, 50);
}
