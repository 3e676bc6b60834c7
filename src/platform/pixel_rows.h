#pragma once
// A row of 32-bit pixels set to one value. The library's wide fill writes a row of tiles many
// pixels a store; the loop, as compiled here, one (a background drawn again under a band's edges
// is most of the pixels written).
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
