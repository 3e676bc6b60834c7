/*
 * Keeps a size source and a fallback size in function-local statics; main_window_size calls the
 * installed source, else returns the stored size.
 */
#include "platform/window_size.h"

namespace {

std::function<QSize()>& source() {
    static std::function<QSize()> s;
    return s;
}

QSize& stored() {
    static QSize s(1000, 700);
    return s;
}

} // namespace

QSize main_window_size() {
    return source() ? source()() : stored();
}

void set_main_window_size_source(std::function<QSize()> s) {
    source() = std::move(s);
}

void set_stored_main_window_size(QSize size) {
    stored() = size;
}
