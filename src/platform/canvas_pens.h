#pragma once
// The Qt pen and brush of a canvas pen and brush: one conversion for the canvas and for whatever
// must draw with the very same pens (the benchmarks' reference replay).
#include <QBrush>
#include <QPen>

#include "platform/canvas.h"

QPen make_pen(const CanvasPen& p);
QBrush make_brush(const CanvasBrush& b);
