#include "platform/forms/scroll_bar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace {

bool same_look(const QStyleOptionSlider& a, const QStyleOptionSlider& b) {
    return a.rect == b.rect && a.state == b.state && a.direction == b.direction &&
           a.palette.cacheKey() == b.palette.cacheKey() && a.palette.resolveMask() == b.palette.resolveMask() &&
           a.fontMetrics.height() == b.fontMetrics.height() && a.subControls == b.subControls &&
           a.activeSubControls == b.activeSubControls && a.minimum == b.minimum && a.maximum == b.maximum &&
           a.sliderPosition == b.sliderPosition && a.sliderValue == b.sliderValue &&
           a.singleStep == b.singleStep && a.pageStep == b.pageStep && a.orientation == b.orientation &&
           a.upsideDown == b.upsideDown && a.tickPosition == b.tickPosition && a.tickInterval == b.tickInterval;
}

bool every_pixel_opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255) return false;
    }
    return true;
}

} // namespace

void ScrollBar::paintEvent(QPaintEvent* event) {
    // A pressed part or the part under the pointer is drawn from the bar's own state.
    if (pressed_ || underMouse() || isSliderDown() || !opaque_) {
        picture_ = QImage();
        ++fresh_paints_;
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider look;
    initStyleOption(&look);
    look.subControls = QStyle::SC_All;
    look.activeSubControls = QStyle::SC_None;
    const qreal ratio = devicePixelRatio();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio || !same_look(look, shown_)) {
        ++fresh_paints_;
        QImage fresh((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        fresh.setDevicePixelRatio(ratio);
        fresh.fill(Qt::transparent);
        {
            // As a painter on the widget starts.
            QPainter p(&fresh);
            p.setLayoutDirection(layoutDirection());
            p.setPen(QPen(palette().brush(foregroundRole()), 1));
            p.setFont(font());
            style()->drawComplexControl(QStyle::CC_ScrollBar, &look, &p, this);
        }
        if (!every_pixel_opaque(fresh)) {
            // What shows through would be the sheet's: the style paints it itself, also from now
            // on (until the style or the palette changes).
            picture_ = QImage();
            opaque_ = false;
            QScrollBar::paintEvent(event);
            return;
        }
        picture_ = fresh.convertToFormat(QImage::Format_RGB32);
        shown_ = look;
    }
    QPainter p(this);
    for (const QRect& r : event->region()) {
        p.setClipRect(r); // one rectangle at a time: copied row by row
        p.drawImage(r.topLeft(), picture_, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toRect());
    }
}

void ScrollBar::changeEvent(QEvent* event) {
    // Another style, palette or font may paint the very same options differently.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::FontChange) {
        opaque_ = true;
        picture_ = QImage();
    }
    QScrollBar::changeEvent(event);
}

void ScrollBar::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    QScrollBar::mousePressEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    QScrollBar::mouseReleaseEvent(event);
    pressed_ = false;
    update();
}
