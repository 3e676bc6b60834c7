#pragma once
// Wall-clock time for the simulated timers. Tests set the clock instead of sleeping.

// Seconds since an arbitrary fixed point (the Unix epoch), with sub-millisecond resolution.
double wall_seconds();

// From now on wall_seconds() returns `seconds` until the next set or clear.
void set_test_clock(double seconds);
void clear_test_clock();
