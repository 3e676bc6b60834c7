#pragma once
// The previews of the element dialogs are drawn by the sheet's own painters, centred in their
// picture: this measures what a painter draws, on a canvas that records instead of painting.
#include <QRect>
#include <functional>

class Canvas;

// The box holding every point the painter draws (empty when it draws nothing).
QRect drawn_extent(const std::function<void(Canvas&)>& draw);
