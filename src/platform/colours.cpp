/*
 * Maps colour constant names and numeric colour values to QColors through one table. Names are
 * looked up by exact match. A colour is named by a linear search for the first entry with the same
 * RGB, so table order decides which of several names wins. Numeric values in 0x00BBGGRR form are
 * unpacked directly, and system values of 0xFF000000 plus an index are looked up by each entry's
 * system index.
 */
#include "platform/colours.h"

namespace {

struct NamedColour {
    const char* name;
    QRgb rgb;       // 0xRRGGBB
    int system = -1; // index of a system colour (value 0xFF000000 + index), -1 for a fixed colour
};

// Order matters for colour_name: the first name of a colour is the one written back.
constexpr NamedColour colour_table[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x800000},
    {"clGreen", 0x008000},
    {"clOlive", 0x808000},
    {"clNavy", 0x000080},
    {"clPurple", 0x800080},
    {"clTeal", 0x008080},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0xFF0000},
    {"clLime", 0x00FF00},
    {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0x00FFFF},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xA6CAF0},
    {"clCream", 0xFFFBF0},
    {"clMedGray", 0xA0A0A4},
    {"clBtnFace", 0xF0F0F0, 15},
    {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
    // System colours of a light scheme.
    {"clScrollBar", 0xC8C8C8, 0},
    {"clBackground", 0x000000, 1},
    {"clActiveCaption", 0x99B4D1, 2},
    {"clInactiveCaption", 0xBFCDDB, 3},
    {"clMenu", 0xF0F0F0, 4},
    {"clWindow", 0xFFFFFF, 5},
    {"clWindowFrame", 0x646464, 6},
    {"clMenuText", 0x000000, 7},
    {"clWindowText", 0x000000, 8},
    {"clCaptionText", 0x000000, 9},
    {"clActiveBorder", 0xB4B4B4, 10},
    {"clInactiveBorder", 0xF4F7FC, 11},
    {"clAppWorkSpace", 0xABABAB, 12},
    {"clHighlight", 0x0078D7, 13},
    {"clHighlightText", 0xFFFFFF, 14},
    {"clBtnShadow", 0xA0A0A0, 16},
    {"clGrayText", 0x6D6D6D, 17},
    {"clBtnText", 0x000000, 18},
    {"clInactiveCaptionText", 0x000000, 19},
    {"clBtnHighlight", 0xFFFFFF, 20},
    {"cl3DDkShadow", 0x696969, 21},
    {"cl3DLight", 0xE3E3E3, 22},
    {"clInfoText", 0x000000, 23},
    {"clInfoBk", 0xFFFFE1, 24},
};

constexpr std::int64_t system_base = 0xFF000000;

} // namespace

QColor colour_from_name(const std::string& name, bool* ok) {
    for (const NamedColour& c : colour_table) {
        if (name == c.name) {
            if (ok)
                *ok = true;
            return QColor::fromRgb(c.rgb);
        }
    }
    if (ok)
        *ok = false;
    // An unknown name gives black rather than an invalid colour.
    return QColor(Qt::black);
}

std::string colour_name(const QColor& colour) {
    // Translucent or invalid colours have no name, since the table holds opaque colours only.
    if (!colour.isValid() || colour.alpha() != 255)
        return {};
    // Alpha bits are masked off so the comparison is against the 24-bit table values.
    QRgb rgb = colour.rgb() & 0xFFFFFF;
    for (const NamedColour& c : colour_table)
        if (c.rgb == rgb)
            return c.name;
    return {};
}

std::int32_t tcolor_value(const QColor& colour) {
    QRgb rgb = colour.rgb();
    // Swaps the byte order to 0x00BBGGRR: pure red, 0xFF0000 in Qt, becomes 0x0000FF.
    return static_cast<std::int32_t>((qBlue(rgb) << 16) | (qGreen(rgb) << 8) | qRed(rgb));
}

QColor colour_from_tcolor(std::int64_t value, bool* ok) {
    // Adding 2^32 turns a signed -16777201 into 0xFF00000F, which is clBtnFace at index 15.
    if (value < 0) // a system colour read as a signed number
        value += std::int64_t(1) << 32;
    if (ok)
        *ok = true;
    // The low byte is red: 0x0000FF gives red 255, green 0 and blue 0.
    if (value >= 0 && value <= 0xFFFFFF)
        return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                      static_cast<int>((value >> 16) & 0xFF));
    // Only indexes below 0x100 are tried; an index without a table entry, such as 25, falls
    // through to black.
    if (value >= system_base && value < system_base + 0x100) {
        int index = static_cast<int>(value - system_base);
        for (const NamedColour& c : colour_table)
            if (c.system == index)
                return QColor::fromRgb(c.rgb);
    }
    if (ok)
        *ok = false;
    return QColor(Qt::black);
}
