#pragma once
// A row of 32-bit pixels set to one value. The library's wide fill writes a row of tiles many
// pixels a store; the loop, as compiled here, one (a background drawn again under a band's edges
// is most of the pixels written). And the box of the pixels of a picture unlike its background.
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cwchar>

inline void fill_pixels(std::uint32_t* p, int n, std::uint32_t value) {
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    if (n >= 16)
        std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(value), static_cast<std::size_t>(n));
    else
        for (int i = 0; i < n; ++i)
            p[i] = value;
}

// The smallest box holding every pixel of a 32-bit picture whose colour (alpha aside) is not
// `background`'s; empty when there is none.
inline QRect pixels_unlike(const QImage& image, QRgb background) {
    const QRgb fondo = background & 0xffffff;
    int l = image.width(), t = image.height(), r = -1, b = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0xffffff) == fondo) continue;
            l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
        }
    }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}
