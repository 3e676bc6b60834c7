#pragma once
// The main window's size as the drawing code counts it: its outer width and height, title bar,
// menu bar and borders included. The 3D view zooms about the centre of this size and the sheet
// sizes its picture by it. The window tells its size through a source it installs; without one
// (painter tests, tools) the stored size is used.
#include <QSize>
#include <functional>

QSize main_window_size();
// The source of the live size (empty: the stored size).
void set_main_window_size_source(std::function<QSize()> source);
// The size used while no window is installed; 1000 by 700 at start.
void set_stored_main_window_size(QSize size);

// The sheet's layout reckons with the window's outer height, which counts the title bar, the menu
// bar and the borders: a fixed height stands for them above the client area's height, so that the
// sheet is laid out alike whatever decorations the desktop draws.
constexpr int window_chrome_height = 52;
