#pragma once
// The canvas's own (see README.md here): the values its parts share, as an operation of the
// display list holds them. Colours are QRgba64 words, points are words with x in the low half,
// and a one-pixel segment along a row or a column is the rectangle of the pixels it paints.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRgba64>
#include <bit>
#include <cstdint>
#include <cstring>

namespace canvas_detail {

// The pixels of a segment along a row or a column from `from` up to, not including, `to`.
inline QRect row_or_column(QPoint from, QPoint to) {
    if (from.y() == to.y())
        return to.x() > from.x() ? QRect(from.x(), from.y(), to.x() - from.x(), 1)
                                 : QRect(to.x() + 1, from.y(), from.x() - to.x(), 1);
    return to.y() > from.y() ? QRect(from.x(), from.y(), 1, to.y() - from.y())
                             : QRect(from.x(), to.y() + 1, 1, from.y() - to.y());
}

// QColor::rgba64 is a call into the library, made for every operation listed. A colour given as
// RGB (every painter's) holds its channels right after its spec, alpha first, 16 bits each: the
// layout Qt keeps for all of Qt 6. Read as one word, alpha is its low quarter and QRgba64 wants it
// on top, red to blue in the same order below it: the word turned by a quarter.
inline std::uint64_t rgba64(const QColor& c) {
    static_assert(sizeof(QColor) == 16 && sizeof(QColor::Spec) == 4);
    if (c.spec() != QColor::Rgb) return static_cast<std::uint64_t>(c.rgba64());
    std::uint64_t w; // alpha, red, green, blue from the low end
    std::memcpy(&w, reinterpret_cast<const char*>(&c) + sizeof(QColor::Spec), sizeof w);
    return std::rotr(w, 16);
}

inline bool opaque(std::uint64_t c) {
    return QRgba64::fromRgba64(c).alpha() == 0xffff;
}

inline std::uint64_t pair(std::int32_t a, std::int32_t b) {
    return static_cast<std::uint32_t>(a) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 32;
}

inline std::uint64_t point_word(QPoint p) {
    return pair(p.x(), p.y());
}

} // namespace canvas_detail
