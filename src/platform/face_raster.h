#pragma once
// Polygons and thin lines written straight into a 32-bit picture, pixel for pixel as Qt's raster
// engine paints them without antialiasing, with a solid opaque brush and a cosmetic one-pixel
// solid pen with square caps: the fill by the engine's scan converter (its fixed-point steps, the
// odd-even rule), the outline by its cosmetic stroker (its rounding, caps and the dropout control
// between the segments of a closed outline), a polygon that is an axis-aligned rectangle as the
// engine fills and outlines rectangles. What the 3D view draws most (the faces of the cell's
// bodies and their outlines) so costs no painter state, no span buffers, and no wake-up of the
// engine's thread pool, which shares out every fill of more than a few dozen rows among threads.
#include <QPoint>
#include <QRect>
#include <cstddef>
#include <cstdint>

// Where the pixels go: a picture of 32-bit pixels (RGB32 or premultiplied ARGB32), and the
// rectangles of it that may be written (within the picture, not overlapping). A shape is worked
// out once for all of them.
struct FacePicture {
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0; // pixels a row
    QRect device;              // the whole picture
    const QRect* clips = nullptr;
    std::size_t clip_count = 0;
};

struct DrawOp;

namespace face_raster {

// The most points a polygon drawn here has: beyond them the engine sorts its edges by bands.
constexpr std::size_t most_points = 32;

// Whether the polygon (or line) of `n` points is one the functions below paint as the engine does:
// at least one point and at most most_points, every coordinate well within the range the engine
// takes without cutting its outline to the device first.
bool fits(const QPoint* points, std::size_t n);
// Whether every coordinate of the `n` points is within that range (any number of points).
bool within_range(const QPoint* points, std::size_t n);

// The polygon through `n` points, closed back to the first, as drawPolygon with the odd-even rule
// paints it: filled in `fill_colour` when `fill`, then outlined in `pen_colour` when `outline`.
void polygon(const FacePicture& picture, const QPoint* points, std::size_t n, bool fill,
             std::uint32_t fill_colour, bool outline, std::uint32_t pen_colour);

// The line from a to b as drawLine paints it (both ends included; a point when a == b).
void line(const FacePicture& picture, QPoint a, QPoint b, std::uint32_t colour);

// Whether an operation's pen is one drawn here: one pixel wide, solid, opaque, copying.
bool draws_pen(const DrawOp& op);

// Whether a listed polygon is drawn here: its brush solid and opaque or clear, its pen drawn here or
// clear, its points fit.
bool takes_listed_polygon(const DrawOp& op, const QPoint* points);

// A listed polygon drawn here when takes_listed_polygon: true when it was drawn.
bool draw_listed_polygon(const DrawOp& op, const QPoint* points, const FacePicture& picture);

} // namespace face_raster
