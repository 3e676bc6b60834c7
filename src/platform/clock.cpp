#include "platform/clock.h"

#include <chrono>
#include <optional>

namespace {
std::optional<double> test_clock;
}

double wall_seconds() {
    if (test_clock)
        return *test_clock;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void set_test_clock(double seconds) { test_clock = seconds; }
void clear_test_clock() { test_clock.reset(); }
