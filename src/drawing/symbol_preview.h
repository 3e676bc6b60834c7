#pragma once
// Pictures of a symbol kind in an orientation, drawn by the sheet's own symbol painter, for the
// previews of the symbol dialogs: the preview and the sheet always agree.
#include <QImage>
#include <string>

// The figure centred in a picture of the given size, in the sheet's colours, at zoom level 2.
QImage figura_simbolo(const std::string& tipo, const std::string& orientamento, int larghezza, int altezza);
