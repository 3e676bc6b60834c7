/*
 * The client's height plus the fixed chrome height, beside the window's width.
 */
#include "platform/forms/window_outer_size.h"

#include <QWidget>

#include "platform/window_size.h"

QSize outer_window_size(const QWidget& window, const QWidget& client) {
    return {window.width(), client.height() + window_chrome_height};
}
