#pragma once
// The picture of a valve as the sheet would draw it, for the preview of the new-valve dialog:
// drawn by the sheet's own valve painters, so the preview and the sheet always agree.
#include <QImage>
#include <string>

// The valve centred in a white picture of the given size, at the zoom level given (4 unless
// told). Choices left unset ("" or 0 ports) give an empty picture.
QImage figura_valvola(int vie, int posizioni, const std::string& tipo, const std::string& comando_sinistro,
                      const std::string& comando_destro, const std::string& orientamento, int larghezza,
                      int altezza, int livello = 4);
