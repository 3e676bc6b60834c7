#include "app/status_panel.h"

#include <QFontMetrics>
#include <QResizeEvent>

StatusPanel::StatusPanel(int width, bool last, QWidget* parent) : QLabel(parent), width_(width) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The others never grow past their width, so the room left goes to the last one.
    if (!last) setMaximumWidth(width);
    setSizePolicy(last ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void StatusPanel::set_text(const QString& text) {
    setText(text);
    update_hint();
}

QSize StatusPanel::sizeHint() const {
    return {width_, QLabel::sizeHint().height()};
}

QSize StatusPanel::minimumSizeHint() const {
    // Narrow windows: every panel may shrink down to its frame.
    return {2 * frameWidth(), QLabel::minimumSizeHint().height()};
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    update_hint();
}

void StatusPanel::update_hint() {
    const bool fits = fontMetrics().horizontalAdvance(text()) <= contentsRect().width() - 2 * margin();
    setToolTip(fits ? QString() : text().trimmed());
}
