// Draws the pictures of the user manuals with the program itself, in one language: the main
// window, its panels, circuits drawn step by step, the examples playing, the work cells in the 3D
// view and the dialogs filled as a user fills them.
//
//   make_manual_pictures <data folder> <en|it> <pictures folder>
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "manual_pictures.h"
#include "picture_support.h"
#include "sheet_builder.h"
#include "platform/forms/application.h"
#include "platform/forms/modal.h"
#include "platform/process.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <data folder> <en|it> <pictures folder>\n", argv[0]);
        return 2;
    }
    set_up_offscreen_process();
    QApplication app(argc, argv);
    // The dialogs at the font the program lays them out in, as a user sees them.
    QApplication::setFont(dialog_font());
    ProcessExitRecorder no_exit;
    ModalRecorder no_dialogs;

    PictureSet pictures(QString::fromLocal8Bit(argv[3]));
    pictures.set_italian(std::string(argv[2]) == "it");
    bool ok = true;
    try {
        start_program(argv[1]);
        choose_language(pictures.italian());
        window_pictures(pictures);
        // A walk-through's pictures show what a student sees who follows its chapter: the program
        // just started and the chapters before it, with no dialog or setting that another picture
        // changed.
        start_program_afresh(pictures.italian());
        walkthrough_pictures(pictures);
        first_circuit_pictures(pictures);
        element_pictures(pictures);
        example_pictures(pictures);
        cell_pictures(pictures);
        start_program_afresh(pictures.italian());
        cell_walkthrough_pictures(pictures);
        close_program();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_manual_pictures: %s\n", e.what());
        ok = false;
    }
    return pictures.finish() && ok ? 0 : 1;
}
