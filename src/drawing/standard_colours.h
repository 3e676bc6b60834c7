/*
 * Named colour constants that the sheet painters compare drawn colours against. Each is looked up
 * once, by name, from the platform's colour table when static objects are initialised. Because
 * they are inline variables, every file that includes this header shares the same instance, so a
 * comparison anywhere sees the same value.
 */
#pragma once
// The standard colours the sheet painters compare, from the platform's colour table.
#include <QColor>

#include "platform/colours.h"

namespace colori {
// Each name is passed as written to colour_from_name, which decides what an unknown name yields.
inline const QColor clBlack = colour_from_name("clBlack");
inline const QColor clGreen = colour_from_name("clGreen");
inline const QColor clNavy = colour_from_name("clNavy");
inline const QColor clRed = colour_from_name("clRed");
inline const QColor clYellow = colour_from_name("clYellow");
inline const QColor clWhite = colour_from_name("clWhite");
inline const QColor clAqua = colour_from_name("clAqua");
inline const QColor clPurple = colour_from_name("clPurple");
inline const QColor clGray = colour_from_name("clGray");
inline const QColor clSilver = colour_from_name("clSilver");
inline const QColor clFuchsia = colour_from_name("clFuchsia");
inline const QColor clMaroon = colour_from_name("clMaroon");
inline const QColor clOlive = colour_from_name("clOlive");
inline const QColor clTeal = colour_from_name("clTeal");
inline const QColor clLime = colour_from_name("clLime");
inline const QColor clBlue = colour_from_name("clBlue");
inline const QColor clSkyBlue = colour_from_name("clSkyBlue");
inline const QColor clBtnFace = colour_from_name("clBtnFace");
} // namespace colori
