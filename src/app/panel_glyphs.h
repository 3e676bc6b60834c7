#pragma once
// Glyphs of the component-panel buttons, drawn at start-up so that each shows the element it
// inserts, and the small pictures the menus and the PLC panel switch between.
#include <QIcon>
#include <QPixmap>
#include <string>

// Glyph of a component-panel button by its name; a lettered glyph for names it does not know.
QIcon panel_glyph(const std::string& name);
// The solenoid glyph of the European set: literal labelling ("Y") or IEC labelling ("A1").
QIcon solenoid_glyph(bool literal);
