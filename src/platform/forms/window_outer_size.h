#pragma once
// The outer size of a main window whose client area (below the menu bar) is `client`: the
// window's full width, and the client's height with the fixed chrome height above it.
#include <QSize>

class QWidget;

QSize outer_window_size(const QWidget& window, const QWidget& client);
