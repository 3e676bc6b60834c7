// The least Qt Widgets program, the yardstick of the program's start-up: an application object
// and an empty main window, shown and painted (first_paint_watch.cpp ends it there).
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.showMaximized();
    return app.exec();
}
