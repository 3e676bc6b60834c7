#pragma once
// The sheet's zoom levels and scroll positions: the sizes each level gives the painters, the
// positions the two scroll bars mirror, the state of the free-text zoom steps and the frame points
// of a valve symbol. The level and sizes themselves are in sheet/globals.h; the zoom commands and
// the bars on screen are the frame's.
#include <QPoint>
#include <array>
#include <string>

#include "model/record.h"

// Sets passo_griglia, modulo_griglia and the three symbol sizes from livello_zoom (1..6); any
// other level leaves them as they are.
void aggiorna_misure_zoom();
// Sets `livello_zoom` and the sizes that follow from it.
void imposta_livello_zoom(int livello);
// For as long as it lives, the sheet at zoom level `livello` with that level's sizes; then the
// level, its sizes and the scroll offsets it found come back (what runs meanwhile may move them).
class LivelloZoomProvvisorio {
  public:
    explicit LivelloZoomProvvisorio(int livello);
    ~LivelloZoomProvvisorio();
    LivelloZoomProvvisorio(const LivelloZoomProvvisorio&) = delete;
    LivelloZoomProvvisorio& operator=(const LivelloZoomProvvisorio&) = delete;

  private:
    int livello_, sx_, sy_;
};
// The 3D zoom step shown in the status bar: "1".."5" for the five factors, "0" for any other.
const char* testo_zoom_3d();

// Scroll positions. The sheet counts positions from 0 to 100, with a page size of 100, 60, 40, 30,
// 20 or 10 by level; the scroll bars on screen only mirror these numbers (a position past what
// the bar can show stays here as it is).
enum class Barra { orizzontale, verticale };
extern int posizione_scorrimento_or; // ScrollBar_or.Position
extern int posizione_scorrimento_ve; // ScrollBar_ve.Position
extern int pagina_scorrimento;       // PageSize of both bars

// The way of the last 2D zoom step ("piu" or "meno"), in which it moved the free texts' sizes.
extern std::string verso_zoom;
extern u8 zoom_tutto_in_corso;    // while Zoom All works it steps the texts itself
extern u8 zoom_finestra_in_corso; // while Zoom Window works

// The 18 frame points of the valve symbol being drawn, in pixels; kept between calls.
extern std::array<QPoint, 18> punti_simbolo;
// Fills punti_simbolo from the symbol origin (x, y) in pixels. The text is not used.
void calcola_punti_simbolo(const std::string& testo, int x, int y);

// Runs a Zoom Window command body with zoom_finestra_in_corso set, and clears the flag when the
// command ends, so later zoom steps step the free texts again.
template <typename Body> void esegui_zoom_finestra(Body&& body) {
    zoom_finestra_in_corso = 1;
    struct Clear {
        ~Clear() { zoom_finestra_in_corso = 0; }
    } clear;
    body();
}
