#pragma once
// Zoom sizes and the frame points of a valve symbol. The zoom commands of the main window set
// `livello_zoom` and call `aggiorna_misure_zoom`; the painters read the sizes it sets.
#include <QPoint>
#include <array>
#include <string>

#include "model/record.h"

#include "app/zoom_geometry.h"

// The 18 frame points of the valve symbol being drawn, in pixels; kept between calls.
extern std::array<QPoint, 18> punti_simbolo;

// Fills punti_simbolo from the symbol origin (x, y) in pixels. The text is not used.
void calcola_punti_simbolo(const std::string& testo, int x, int y);

// Free-text zoom stepping: a zoom step asks the free-text painter to move every free text one
// size rung in the direction verso_zoom ("piu" or "meno") during the next 2D redraw.
extern u8 zoom_testi_in_attesa;
extern std::string verso_zoom;
extern u8 zoom_tutto_in_corso;    // while Zoom All works it steps the texts itself
extern u8 zoom_finestra_in_corso; // while Zoom Window works

// Runs a Zoom Window command body with zoom_finestra_in_corso set, and clears the flag when the
// command ends, so later zoom steps step the free texts again.
template <typename Body> void esegui_zoom_finestra(Body&& body) {
    zoom_finestra_in_corso = 1;
    struct Clear {
        ~Clear() { zoom_finestra_in_corso = 0; }
    } clear;
    body();
}
