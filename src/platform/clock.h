#pragma once
// Wall-clock time for the simulated timers. Tests set the clock instead of sleeping.
#include <cstdint>

// Seconds since an arbitrary fixed point (the Unix epoch), with sub-millisecond resolution.
double wall_seconds();

// Milliseconds of a monotonic clock, 1000 at the first call: never 0, never going back, and not
// moved by changes of the system time. Under a test clock: the test clock's value in whole
// milliseconds.
std::int64_t monotonic_milliseconds();

// From now on wall_seconds() and monotonic_milliseconds() follow `seconds` until the next set or
// clear.
void set_test_clock(double seconds);
void clear_test_clock();
