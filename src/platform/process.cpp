/*
 * Ends the process, or, while a ProcessExitRecorder lives, only appends the code to the newest
 * one. Recorders nest: each restores the one before it when destroyed, so they must end in reverse
 * order.
 */
#include "platform/process.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {
ProcessExitRecorder* recorder = nullptr;
}

ProcessExitRecorder::ProcessExitRecorder() : previous_(recorder) {
    recorder = this;
}
ProcessExitRecorder::~ProcessExitRecorder() {
    recorder = previous_;
}

void end_process(int code, ExitMode mode) {
    if (recorder) {
        recorder->codes.push_back(code);
        return;
    }
    // With no QCoreApplication, after_loop falls through to the immediate end below.
    if (mode == ExitMode::after_loop && QCoreApplication::instance()) {
        QCoreApplication::exit(code);
        return;
    }
    // Settings and documents are written whole before this point; nothing is pending.
    std::fflush(nullptr);
    std::_Exit(code);
}
