/*
 * Keeps one sink shared by the whole process; while it is empty, messages are dropped.
 */
#include "model/notify.h"

#include <utility>

namespace {
MessageSink& sink() {
    static MessageSink s;
    return s;
}
} // namespace

void segnala_messaggio(int n) {
    if (sink()) sink()(n);
}

MessageSink set_message_sink(MessageSink s) { return std::exchange(sink(), std::move(s)); }
