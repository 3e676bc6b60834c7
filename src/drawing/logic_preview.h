#pragma once
// Pictures of a logic unit, pressure valve, memory or sequencer for the previews of the logic
// dialog, drawn by the sheet's own figures: the preview and the sheet always agree.
#include <QImage>
#include <string>

// The figure of the kind in the orientation (a sequencer with `moduli` modules), centred in a
// picture of the given size, in the sheet's colours, at the zoom level given (0: the largest at
// which it fits).
QImage figura_logico(const std::string& tipo, const std::string& orientamento, int larghezza, int altezza,
                     int livello = 0, int moduli = 0);
