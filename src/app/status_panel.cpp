#include "app/status_panel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>

StatusPanel::StatusPanel(int width, bool last, QWidget* parent) : QFrame(parent), width_(width), last_(last) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The others never grow past their width, so the room left goes to the last one.
    if (!last) setMaximumWidth(width);
    setSizePolicy(last ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Preferred);
    check_digits();
    measure();
}

namespace {

QString form_of(const QString& text) {
    QString form = text;
    for (QChar& c : form)
        if (c >= u'0' && c <= u'9') c = u'0';
    return form;
}

} // namespace

void StatusPanel::check_digits() {
    // Texts against texts: a glyph's advance alone is rounded on its own, a text's as a whole.
    const QFontMetrics m = fontMetrics();
    const int zero = m.horizontalAdvance(QStringLiteral(" 0 "));
    digits_even_ = m.horizontalAdvance(QStringLiteral("0123456789")) == m.horizontalAdvance(QString(10, u'0'));
    for (char16_t d = u'1'; digits_even_ && d <= u'9'; ++d)
        digits_even_ = m.horizontalAdvance(QStringLiteral(" ") + QChar(d) + QStringLiteral(" ")) == zero;
    measured_form_.clear();
}

void StatusPanel::measure() {
    QString form = form_of(text_);
    if (digits_even_ && form == measured_form_ && !form.isEmpty()) return; // same width as before
    text_advance_ = fontMetrics().horizontalAdvance(text_);
    text_width_ = text_advance_ + 2 * frameWidth() + 2;
    measured_form_ = std::move(form);
}

void StatusPanel::set_text(const QString& text) {
    if (text == text_) return; // nothing to repaint
    const QSize hint = sizeHint(), least = minimumSizeHint();
    text_ = text;
    measure();
    // Only a text that changes what the panel asks of the bar lays the bar out again.
    if (sizeHint() != hint || minimumSizeHint() != least) updateGeometry();
    update(contentsRect());
    update_hint();
}

QSize StatusPanel::sizeHint() const {
    const int height = fontMetrics().height() + 2 * frameWidth();
    return {last_ ? std::max(width_, text_width()) : width_, height};
}

QSize StatusPanel::minimumSizeHint() const {
    // In a narrow window the room a panel's text does not use goes first; the last panel keeps its
    // text whole as long as the others can give way.
    const int least = last_ ? text_width() : std::min(width_, text_width());
    return {least, fontMetrics().height() + 2 * frameWidth()};
}

void StatusPanel::paintEvent(QPaintEvent*) {
    // As a label draws a plain text in a frame: left and centred in height, indented by half an x.
    QPainter p(this);
    drawFrame(&p);
    QRect r = contentsRect();
    r.setLeft(r.left() + fontMetrics().horizontalAdvance(u'x') / 2);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter |
                      (text_.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    style()->drawItemText(&p, r, flags, palette(), isEnabled(), text_, foregroundRole());
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    update_hint();
}

void StatusPanel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        check_digits();
        measure();
        updateGeometry();
    }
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
    const bool fits = text_advance_ <= contentsRect().width(); // the text is shaped once, by measure()
    const QString tip = fits ? QString() : text_.trimmed();
    if (tip != toolTip()) setToolTip(tip);
}
