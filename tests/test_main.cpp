// One main for every test executable: a fixed locale, an offscreen application object, then
// GoogleTest. Every test sees the same platform, fonts and number formats.
#include <QApplication>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/frame_services.h"
#include "platform/forms/modal.h"
#include "platform/process.h"
#include "platform/shell.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", "C", 1);
    std::setlocale(LC_ALL, "C");
    // The settings of a copy whose folder cannot be written go to the user's configuration folder:
    // never the real one from a test.
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    // No test ever starts a desktop viewer; a test that cares installs its own recorder.
    set_viewer_launcher([](const std::string&) { return true; });
    // No test ever blocks on a dialog or ends the process; a test that cares installs its own
    // recorders, which take over while they live.
    ModalRecorder no_dialogs;
    // The lower layers reach the frame through their service tables, as in the program.
    install_layer_services();
    ProcessExitRecorder no_exit;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
