#include "ticks.h"

#include <QTimer>

#include "app/main_window.h"
#include "platform/clock.h"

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
