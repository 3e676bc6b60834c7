#pragma once
// The standard colours the sheet compares and stores, as the settings files name them.
#include <QColor>

// A colour given as 0x00BBGGRR.
constexpr QRgb da_tcolor(unsigned v) { return qRgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

namespace colori {
inline const QColor clBlack = QColor::fromRgb(da_tcolor(0x000000));
inline const QColor clGreen = QColor::fromRgb(da_tcolor(0x008000));
inline const QColor clNavy = QColor::fromRgb(da_tcolor(0x800000));
inline const QColor clRed = QColor::fromRgb(da_tcolor(0x0000FF));
inline const QColor clYellow = QColor::fromRgb(da_tcolor(0x00FFFF));
inline const QColor clWhite = QColor::fromRgb(da_tcolor(0xFFFFFF));
inline const QColor clAqua = QColor::fromRgb(da_tcolor(0xFFFF00));
inline const QColor clPurple = QColor::fromRgb(da_tcolor(0x800080));
inline const QColor clGray = QColor::fromRgb(da_tcolor(0x808080));
inline const QColor clSilver = QColor::fromRgb(da_tcolor(0xC0C0C0));
inline const QColor clFuchsia = QColor::fromRgb(da_tcolor(0xFF00FF));
inline const QColor clMaroon = QColor::fromRgb(da_tcolor(0x000080));
inline const QColor clOlive = QColor::fromRgb(da_tcolor(0x008080));
inline const QColor clTeal = QColor::fromRgb(da_tcolor(0x808000));
inline const QColor clLime = QColor::fromRgb(da_tcolor(0x00FF00));
inline const QColor clBlue = QColor::fromRgb(da_tcolor(0xFF0000));
inline const QColor clSkyBlue = QColor::fromRgb(da_tcolor(0xF0CAA6));
inline const QColor clBtnFace = QColor(0xF0, 0xF0, 0xF0); // the platform's button face
} // namespace colori
