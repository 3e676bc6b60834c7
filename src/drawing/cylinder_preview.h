#pragma once
// Pictures of a cylinder for the previews of the cylinder dialogs, drawn by the sheet's own
// cylinder painter, so the preview and the sheet agree.
#include <QImage>
#include <string>

#include "model/cilindro.h"

struct FiguraCilindro {
    std::string tipo = "doppio"; // "semplice" or "doppio"
    std::string orientamento = "ori_des_vie_sotto";
    bool sensori[3] = {false, false, false};
    bool sensori_elettrici = false;
};

// The cylinder centred in a picture of the given size, in the sheet's colours and its symbol style, at zoom level 3.
QImage figura_cilindro(const FiguraCilindro& f, int larghezza, int altezza);

class Canvas;
// Any element of `cilindri` as `disegna` draws it from its slot, centred in the picture the same way.
QImage figura_elemento_cilindri(const cilindro& c, int larghezza, int altezza, void (*disegna)(Canvas&, int));
