#pragma once
// Colours of the PLC objects (the painters themselves are declared in element_painters.h).
#include <QColor>
#include <string>

// The colour of a lamp of `lampade` by its Italian word; the button face for any other.
QColor colore_lampada_plc(const std::string& colore);
