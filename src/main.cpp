// The program's entry: the application object, every form in its fixed order, the message loop.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>

#include "app/forms.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/startup.h"
#include "drawing/cell/gripper_painter.h"
#include "model/notify.h"
#include "model/store.h"
#include "platform/forms/application.h"
#include "simulation/engine/cell_gripper.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

// The element tables are some ten megabytes of zeroed storage that their constructors write over
// at start-up. Taken in large pages, where the system offers them on request, that costs a few
// page faults instead of thousands. This runs before any constructor of the program's tables;
// where the request is refused, nothing changes.
extern "C" char __bss_start[], _end[];
__attribute__((constructor(101))) static void tavole_in_pagine_grandi() {
    const auto pagina = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto inizio = (reinterpret_cast<std::uintptr_t>(__bss_start) + pagina - 1) & ~(pagina - 1);
    const auto fine = reinterpret_cast<std::uintptr_t>(_end) & ~(pagina - 1);
    if (fine > inizio) madvise(reinterpret_cast<void*>(inizio), fine - inizio, MADV_HUGEPAGE);
}

// The window's icon: the program's picture at every size the installation ships in the icon
// theme, built into the program. Not the theme's icon: a theme lookup may answer a size with its
// neighbour (22 for 24: their folders' thresholds overlap), so the window would carry some sizes
// twice and lack others.
static QIcon icona_programma() {
    QIcon icona;
    for (const QFileInfo& immagine : QDir(QStringLiteral(":/icon")).entryInfoList(QDir::Files))
        icona.addFile(immagine.filePath(), QImageReader(immagine.filePath()).size());
    return icona;
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    // No display name: the window system would add it to every caption that does not end with it,
    // and the windows' own captions already say what they are.
    Application::setApplicationName("Quorvane");
    // Installed, the desktop knows the program by its entry and draws its windows with its icon.
    Application::setDesktopFileName("example.quorvane.Quorvane");
    Application::setWindowIcon(icona_programma());
    for (int i = 1; i < argc; ++i)
        argomenti_programma.emplace_back(argv[i]);

    // The painter draws the piece a gripper holds by the same search that takes it.
    cerca_pezzo_in_pinza_3d() = cerca_pezzo_in_pinza;
    int code = 0;
    run_guarded([&] {
        crea_forme();
        Form1->showMaximized();
        Form1->FormActivate();
        code = app.exec();
    });
    return code;
}
