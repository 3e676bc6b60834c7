#pragma once
// The previews of the element dialogs are drawn by the sheet's own painters, centred in their
// picture: this measures what a painter draws, on a canvas that records instead of painting.
#include <QImage>
#include <QRect>
#include <functional>

// A preview sets the zoom level and scroll offsets the painters read with LivelloZoomProvvisorio.
#include "sheet/zoom_geometry.h"

class Canvas;

// The box holding every point the painter draws (empty when it draws nothing).
QRect drawn_extent(const std::function<void(Canvas&)>& draw);

// A picture of the given size in the sheet's colours, with what the painter draws centred in it:
// the painter draws at the grid origin, and the scroll offsets move it to the centre.
QImage centred_preview(int larghezza, int altezza, const std::function<void(Canvas&)>& draw);

// The largest zoom level (6 down to 1) at which what the painter draws fits the picture with a
// pixel to spare on each side.
int fitting_zoom(int larghezza, int altezza, const std::function<void(Canvas&)>& draw);
