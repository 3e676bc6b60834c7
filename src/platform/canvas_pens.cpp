// The canvas's own (see README.md here): a canvas pen and brush made into Qt's, the one
// conversion every painter-drawn operation goes through.
#include "platform/canvas_pens.h"

#include <QList>

namespace {

// Dash patterns of thin styled pens, in pixels (dash, gap, ...), as the painters' tables expect.
const QList<qreal> dash_pattern{18, 6};
const QList<qreal> dot_pattern{3, 3};
const QList<qreal> dash_dot_pattern{9, 6, 3, 6};
const QList<qreal> dash_dot_dot_pattern{9, 3, 3, 3, 3, 3};

} // namespace

QPen make_pen(const CanvasPen& p) {
    if (p.style == PenStyle::clear) return QPen(Qt::NoPen);
    QPen pen(p.colour);
    if (p.width > 1) {
        // Wide pens are solid whatever their style, with round ends.
        pen.setWidth(p.width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
    pen.setWidth(0); // cosmetic: one pixel
    // Square caps cover both end points; line_to leaves out the last one itself.
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (p.style) {
    case PenStyle::dash:
        pen.setDashPattern(dash_pattern);
        break;
    case PenStyle::dot:
        pen.setDashPattern(dot_pattern);
        break;
    case PenStyle::dash_dot:
        pen.setDashPattern(dash_dot_pattern);
        break;
    case PenStyle::dash_dot_dot:
        pen.setDashPattern(dash_dot_dot_pattern);
        break;
    default:
        break;
    }
    return pen;
}

QBrush make_brush(const CanvasBrush& b) {
    switch (b.style) {
    case BrushStyle::solid:
        return QBrush(b.colour);
    case BrushStyle::clear:
        return QBrush(Qt::NoBrush);
    case BrushStyle::horizontal:
        return QBrush(b.colour, Qt::HorPattern);
    case BrushStyle::vertical:
        return QBrush(b.colour, Qt::VerPattern);
    case BrushStyle::fdiagonal:
        return QBrush(b.colour, Qt::FDiagPattern);
    case BrushStyle::bdiagonal:
        return QBrush(b.colour, Qt::BDiagPattern);
    case BrushStyle::cross:
        return QBrush(b.colour, Qt::CrossPattern);
    case BrushStyle::diag_cross:
        return QBrush(b.colour, Qt::DiagCrossPattern);
    }
    return QBrush(Qt::NoBrush);
}
