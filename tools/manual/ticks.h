#pragma once
// The running circuit as the walks and the manuals' pictures play it: the main window's tick run
// by hand on one clock that advances 16 ms before each, so that the clock never goes back from
// one walk or picture to the next.
#include <functional>

// Resizes the main window and lays the sheet out for the new size, as the window's tick does.
void window_size(int width, int height);

void tick(int n = 1);
// Ticks until the condition holds or `limit` ticks have passed; false when it never held.
bool tick_until(const std::function<bool()>& condition, int limit = 3000);
