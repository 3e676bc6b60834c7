#pragma once
// The colour constant names that settings files store ("clBtnFace", "clSilver", "clNavy" ...) and
// the colours they stand for. System colours (clBtnFace, clWindow ...) have the values of a
// light desktop scheme.
#include <QColor>
#include <cstdint>
#include <string>

// The colour of a constant name, compared exactly; an unknown name gives black and *ok = false.
QColor colour_from_name(const std::string& name, bool* ok = nullptr);

// The first name in the table with this colour ("" when none matches). Where several names share
// a colour the standard colour name comes first: white is "clWhite", not "clWindow"; but the
// light grey of button faces is "clBtnFace".
std::string colour_name(const QColor& colour);

// Colours as settings files write them in numbers: 0x00BBGGRR. System colour values
// (0xFF0000nn, negative when read as a signed 32-bit number) give their scheme colour; an
// unknown system colour gives black and *ok = false.
std::int32_t tcolor_value(const QColor& colour);
QColor colour_from_tcolor(std::int64_t value, bool* ok = nullptr);
