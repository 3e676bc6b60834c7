#pragma once
// The lower bound a sheet redraw is measured against: the primitives one redraw recorded, replayed
// straight on QPainter. Everything that can be settled once is settled before the replay (pens,
// brushes and fonts resolved, texts laid out, end points and angles computed, what lies wholly
// outside the picture dropped), and the replay changes the painter's state only when it changes.
// It keeps every convention of the canvas (the end pixel left out of lines and chains, the shape
// boxes, opaque text cells, dashed pens, xor shapes), so it paints the same pixels.
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPolygon>
#include <QStaticText>
#include <vector>

#include "platform/canvas.h"

class ReferenceReplay {
public:
    ReferenceReplay(const std::vector<CanvasOp>& ops, QSize picture);
    void paint(QImage& image) const;
    size_t steps() const { return steps_.size(); }
    size_t texts() const { return texts_.size(); }

private:
    enum class Draw { point, line, rect, ellipse, fill_rect, polygon, polyline, arc, pie, text, image, stretch };
    struct Step {
        Draw draw;
        int pen = -1;   // index in pens_, -1: the painter's pen does not matter
        int brush = -1; // index in brushes_
        bool xor_ = false;
        QRect rect;     // shapes, fills, the opaque cell of a text, the box of a stretched image
        QPoint a, b;    // lines; a: the place of a point, a text or an image
        int start = 0, span = 0; // arcs and pies, in sixteenths of a degree
        int item = -1;  // index in polygons_, texts_ (with fonts_) or images_
        QColor cell;    // the opaque cell of a text, when valid
    };
    int pen_index(const QPen& pen);
    int brush_index(const QBrush& brush);

    std::vector<Step> steps_;
    std::vector<QPen> pens_;
    std::vector<QBrush> brushes_;
    std::vector<QPolygon> polygons_;
    std::vector<QStaticText> texts_;
    std::vector<int> text_fonts_; // index in fonts_ of each text
    std::vector<QFont> fonts_;
    std::vector<QImage> images_;
};

// Pixels that differ between two pictures of the same size (all of them when the sizes differ).
long long differing_pixels(const QImage& a, const QImage& b);
