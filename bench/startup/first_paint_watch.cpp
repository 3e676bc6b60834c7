// Built into a program whose start-up is measured: when the application object is made, it
// watches for the first paint of a main window (or of a widget in one); once that paint is done
// it writes "painted" on standard output and ends the process at once.
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaintWatch : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && qobject_cast<QMainWindow*>(w->window()) && w->window()->isVisible()) {
                seen_ = true;
                // After this paint has been delivered: the next turn of the event loop.
                QTimer::singleShot(0, [] {
                    std::fputs("painted\n", stdout);
                    std::fflush(stdout);
                    std::_Exit(0);
                });
            }
        }
        return false;
    }

  private:
    bool seen_ = false;
};

void install_watch() {
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatch);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install_watch)
