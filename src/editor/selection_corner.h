#pragma once
// The top-left corner, in grid units, of everything selected, from which a drag starts: "x" gives
// the smallest left edge, any other tag the smallest top edge. Symbols that reach above or left of
// their position count from there. 0 when nothing is selected.
#include <string>

int angolo_selezione(const std::string& tag);
