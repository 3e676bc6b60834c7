/*
 * Turns a widget's raw mouse events into the press, click, release and move calls of a handler
 * set, or hands them on to another widget. Either filter is made a child of the widget under the
 * same object name, so connect_mouse and pass_mouse_to each remove whichever one is there before
 * adding their own, and a widget holds one at most. Both filters consume the mouse events they
 * handle, so the widget's own mouse handlers do not receive them.
 */
#include "platform/forms/mouse_events.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace {

// Packs the modifiers and the buttons held after the event into one byte of ss_ flags: Shift with
// the left button down gives ss_shift | ss_left.
std::uint8_t shift_state_of(const QMouseEvent* e) {
    std::uint8_t s = 0;
    const Qt::KeyboardModifiers m = e->modifiers();
    if (m & Qt::ShiftModifier) s |= ss_shift;
    if (m & Qt::AltModifier) s |= ss_alt;
    if (m & Qt::ControlModifier) s |= ss_ctrl;
    const Qt::MouseButtons b = e->buttons();
    if (b & Qt::LeftButton) s |= ss_left;
    if (b & Qt::RightButton) s |= ss_right;
    if (b & Qt::MiddleButton) s |= ss_middle;
    return s;
}

class MouseFilter : public QObject {
  public:
    MouseFilter(QWidget* widget, MouseHandlers gestori) : QObject(widget), gestori_(std::move(gestori)) {
        setObjectName("MouseFilter");
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            // Only a left press arms the click; a right or middle press leaves the flag as it was.
            if (e->button() == Qt::LeftButton) click_armed_ = true;
            const QPoint p = e->position().toPoint();
            if (gestori_.press) gestori_.press(shift_state_of(e), p.x(), p.y());
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // Follows the second press of a double click, which was delivered as a press: that
            // press gives no click.
            click_armed_ = false;
            return true;
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint();
            if (e->button() == Qt::LeftButton) {
                // The click is judged by the release point in the widget's own pixels: on a
                // 100-pixel-wide widget, a left press at x 10 released at x 120 gives no click,
                // though the release handler still runs.
                const bool clicked = click_armed_ && w->rect().contains(p);
                click_armed_ = false;
                // The click is delivered before the release handler, as the header promises.
                if (clicked && gestori_.click) gestori_.click();
            }
            if (gestori_.release) gestori_.release(shift_state_of(e), p.x(), p.y());
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint();
            if (gestori_.move) gestori_.move(shift_state_of(e), p.x(), p.y());
            return true;
        }
        default:
            return false;
        }
    }

  private:
    MouseHandlers gestori_;
    // Set by a left press, cleared by a double click and by every left release.
    bool click_armed_ = false;
};

class MousePass : public QObject {
  public:
    MousePass(QWidget* widget, QWidget* to) : QObject(widget), to_(to) { setObjectName("MouseFilter"); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            // With the target widget gone, the event is swallowed rather than reaching this
            // widget.
            if (!to_) return true;
            // The copy keeps the same screen point in the target's pixels, so the target's own
            // filter judges the click against the target's rectangle, and a double click passed on
            // disarms its click too.
            QMouseEvent passed(e->type(), to_->mapFromGlobal(e->globalPosition()), e->globalPosition(),
                               e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
            QCoreApplication::sendEvent(to_, &passed);
            return true;
        }
        default:
            return false;
        }
    }

  private:
    QPointer<QWidget> to_;
};

// Whatever took the widget's mouse events before no longer does.
void release_mouse_of(QWidget* widget) {
    // Both filter kinds carry this object name, so either one is found; it is removed from the
    // widget before it is deleted.
    if (auto* vecchio = widget->findChild<QObject*>("MouseFilter", Qt::FindDirectChildrenOnly)) {
        widget->removeEventFilter(vecchio);
        delete vecchio;
    }
}

} // namespace

void connect_mouse(QWidget* widget, MouseHandlers gestori) {
    if (!widget) return;
    release_mouse_of(widget);
    widget->installEventFilter(new MouseFilter(widget, std::move(gestori)));
}

void pass_mouse_to(QWidget* widget, QWidget* to) {
    if (!widget) return;
    release_mouse_of(widget);
    widget->installEventFilter(new MousePass(widget, to));
}
