/*
 * Converts a widget's mouse events into calls on a GestoriMouse set: a press, a click where one is
 * due, a release and moves, each with a byte of Shift, Alt, Ctrl and button flags. FiltroMouse is
 * made a child of the widget and consumes the mouse events it handles; collega_mouse removes an
 * earlier one before installing the next, so a widget holds one at most.
 */
#include "platform/mouse_events.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace {

// The buttons are those held after the event, so a release no longer carries its own button.
std::uint8_t stato_di(const QMouseEvent* e) {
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

class FiltroMouse : public QObject {
  public:
    FiltroMouse(QWidget* widget, GestoriMouse gestori) : QObject(widget), gestori_(std::move(gestori)) {
        setObjectName("FiltroMouse");
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) clic_armato_ = true;
            const QPoint p = e->position().toPoint();
            if (gestori_.premuto) gestori_.premuto(stato_di(e), p.x(), p.y());
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // Follows the second press of a double click, which was delivered as a press: that
            // press gives no click.
            clic_armato_ = false;
            return true;
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint();
            if (e->button() == Qt::LeftButton) {
                // A left press at (10,10) released at (10,-3) falls outside the widget's
                // rectangle, so clic is not called while rilasciato still is.
                const bool clic = clic_armato_ && w->rect().contains(p);
                clic_armato_ = false;
                if (clic && gestori_.clic) gestori_.clic();
            }
            if (gestori_.rilasciato) gestori_.rilasciato(stato_di(e), p.x(), p.y());
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint();
            if (gestori_.mosso) gestori_.mosso(stato_di(e), p.x(), p.y());
            return true;
        }
        default:
            return false;
        }
    }

  private:
    GestoriMouse gestori_;
    // Armed by a left press, disarmed by a double click and by every left release.
    bool clic_armato_ = false;
};

} // namespace

void collega_mouse(QWidget* widget, GestoriMouse gestori) {
    if (!widget) return;
    // Looked up by type and name among direct children only.
    if (auto* vecchio = widget->findChild<FiltroMouse*>("FiltroMouse", Qt::FindDirectChildrenOnly)) {
        widget->removeEventFilter(vecchio);
        delete vecchio;
    }
    widget->installEventFilter(new FiltroMouse(widget, std::move(gestori)));
}
