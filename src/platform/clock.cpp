/*
 * Wall and monotonic time, both replaced by the test value in seconds while one is set.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace {
std::optional<double> test_clock;
}

double wall_seconds() {
    if (test_clock) return *test_clock;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::int64_t monotonic_milliseconds() {
    if (test_clock) return std::llround(*test_clock * 1000.0);
    using namespace std::chrono;
    static const steady_clock::time_point inizio = steady_clock::now();
    // The start is taken at the first call that reaches here, and adding 1000 keeps every result
    // above 0.
    return duration_cast<milliseconds>(steady_clock::now() - inizio).count() + 1000;
}

void set_test_clock(double seconds) {
    test_clock = seconds;
}
void clear_test_clock() {
    test_clock.reset();
}
