#pragma once
// State of the main window that the sheet painters read: its size, the tool bar above the sheet
// and the positions of the two scroll bars. Read from the main window when it exists; otherwise
// (painter tests, tools) from `finestra_principale`.
#include <string>

#include "model/record.h"

struct FinestraPrincipale {
    int larghezza = 1000;            // outer width of the main window, pixels
    int altezza = 700;               // outer height
    int altezza_barra_strumenti = 0; // height of the tool bar CoolBar1
    bool barra_strumenti_visibile = false;
    int posizione_barra_or = 0; // ScrollBar_or, 0..100
    int posizione_barra_ve = 0; // ScrollBar_ve, 0..100
};
extern FinestraPrincipale finestra_principale;
FinestraPrincipale geometria_finestra();

class Canvas;
// The main window's own canvas, on which the label painters measure names.
Canvas& tela_finestra();

// Size of the sheet picture: the canvas's device, or the window's size for a recording canvas.
int larghezza_immagine();
int altezza_immagine();
