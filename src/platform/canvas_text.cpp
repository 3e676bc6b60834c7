// The canvas's own (see README.md here): text measuring. The font a painter sets is found among
// the few used last before the font table is asked (a name mapped, a QFont made and measured,
// see canvas_fonts.h); a text's width is that of the text at the same place in the frame before
// when it is the same (canvas_text.h), and a text left out unmeasured gives the pen position its
// width only when the position is next asked for.
#include "platform/canvas_text.h"

#include <QImage>
#include <QPainter>
#include <QStaticText>

#include "platform/pixel_rows.h"

const CanvasFontEntry& Canvas::find_font_entry() const {
    for (size_t i = 0; i < recent_fonts_.size(); ++i)
        if (same_face(recent_fonts_[i], font)) {
            last_font_ = i;
            return *recent_fonts_[i].entry;
        }
    last_font_ = next_recent_font_;
    next_recent_font_ = (next_recent_font_ + 1) % recent_fonts_.size();
    RecentFont& f = recent_fonts_[last_font_];
    f.entry = &canvas_font_entry(font, font_dpi_);
    f.size = font.size;
    f.styles = styles_of(font);
    f.name = font.name;
    return *f.entry;
}

void Canvas::settle_text_width() const {
    width_pending_ = false;
    pos_.rx() += pending_entry_->width_of(pending_text_);
}

const CanvasText& Canvas::measure_again(const CanvasFontEntry& e, std::string_view text, size_t at) const {
    // Beyond this many texts a frame has no memory of them: a redraw asks for a few thousand.
    constexpr size_t most = 1 << 16;
    if (at < measured_.size()) {
        MeasuredText& m = measured_[at];
        const CanvasText& t = e.measure(text);
        m.font = &e;
        m.drops = e.texts.drops();
        m.text.assign(text);
        m.measured = &t;
        m.listed = false;
        return t;
    }
    const CanvasText& t = e.measure(text);
    if (at < most) {
        MeasuredText& m = measured_.emplace_back();
        m.font = &e;
        m.drops = e.texts.drops();
        m.text.assign(text);
        m.measured = &t;
    }
    return t;
}

int Canvas::text_width(const std::string& text) const {
    if (text.empty()) return 0;
    return measure(font_entry(), text).width;
}

int Canvas::widest_text(size_t bytes) const {
    return font_entry().widest_byte * static_cast<int>(bytes);
}

int Canvas::text_height(const std::string&) const {
    return font_entry().height;
}

QRect Canvas::text_ink(const std::string& text) const {
    if (text.empty()) return {};
    const CanvasFontEntry& e = font_entry();
    if (!font.underline) {
        // The outlines' box, and a pixel round it that smoothing may tint.
        const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return e.metrics.tightBoundingRect(s).translated(0, e.ascent).adjusted(-1, -1, 1, 1);
    }
    // The underline's place and thickness are the font engine's own: a picture of the text, drawn
    // as a picture draws it, shows them.
    const int m = e.height;
    QImage picture(text_width(text) + 2 * m, 3 * e.height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.setFont(e.font);
        p.setPen(Qt::black);
        const CanvasText& t = e.laid_out(text);
        if (t.layout)
            p.drawStaticText(QPoint(m, m), *t.layout);
        else
            p.drawText(QPoint(m, m + e.ascent),
                       QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    return pixels_unlike(picture, qRgb(255, 255, 255)).translated(-m, -m);
}
