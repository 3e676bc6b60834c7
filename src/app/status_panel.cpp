#include "app/status_panel.h"

#include <QFontMetrics>
#include <algorithm>
#include <QResizeEvent>

StatusPanel::StatusPanel(int width, bool last, QWidget* parent) : QLabel(parent), width_(width), last_(last) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The others never grow past their width, so the room left goes to the last one.
    if (!last) setMaximumWidth(width);
    setSizePolicy(last ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void StatusPanel::set_text(const QString& text) {
    if (text == this->text()) return; // nothing to repaint
    setText(text);                    // its least width follows the text
    update_hint();
}

int StatusPanel::text_width() const {
    return fontMetrics().horizontalAdvance(text()) + 2 * frameWidth() + 2 * margin() + 2;
}

QSize StatusPanel::sizeHint() const {
    return {last_ ? std::max(width_, text_width()) : width_, QLabel::sizeHint().height()};
}

QSize StatusPanel::minimumSizeHint() const {
    // In a narrow window the room a panel's text does not use goes first; the last panel keeps its
    // text whole as long as the others can give way.
    const int least = last_ ? text_width() : std::min(width_, text_width());
    return {least, QLabel::minimumSizeHint().height()};
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    update_hint();
}

bool StatusBarOfPanels::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        // The bar's layout has been brought up to date already; a plain status bar then repaints
        // every panel, which a new text that moves no panel (the clock's next second) does not need.
        std::vector<QRect> places;
        for (const StatusPanel* p : findChildren<StatusPanel*>(Qt::FindDirectChildrenOnly))
            places.push_back(p->geometry());
        if (places == places_) return QWidget::event(event);
        places_ = std::move(places);
    }
    return QStatusBar::event(event);
}

void StatusPanel::update_hint() {
    const bool fits = fontMetrics().horizontalAdvance(text()) <= contentsRect().width() - 2 * margin();
    setToolTip(fits ? QString() : text().trimmed());
}
