#pragma once
// The sheet's zoom levels and scroll positions: the sizes each level gives the painters, the
// positions the two scroll bars mirror, the state of the free-text zoom steps and the frame points
// of a valve symbol. The level and sizes themselves are in sheet/globals.h; the zoom commands and
// the bars on screen are the frame's.
#include <QPoint>
#include <array>
#include <string>

#include "model/record.h"

class labella;

// Sets passo_griglia, modulo_griglia and the three symbol sizes from livello_zoom (1..6); any
// other level leaves them as they are.
void aggiorna_misure_zoom();
// Sets `livello_zoom` and the sizes that follow from it.
void imposta_livello_zoom(int livello);
// The grid step of zoom level `livello` (1..6; 0 for any other).
int passo_griglia_del_livello(int livello);
// The level every document is read at: what a document holds of the zoom is written as this
// level gives it, so that the view in force changes nothing a save writes.
constexpr int livello_documento = 3;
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

// The free-text size ladder (8, 10, 12, 14, 18, 24, 26, 28, 36, 48, 72): one rung up (verso 1) or
// down (verso -1); its two ends and a size off the ladder stay.
int passo_scala_testi(int dimensione, int verso);
// The size free text `t`, now at `dimensione`, takes from a 2D zoom step in `verso` onto level
// `livello`: at its size as entered it stays while the level has not passed its entry level
// that way.
int dimensione_dopo_passo_zoom(const labella& t, int dimensione, int livello, int verso);
// The size free text `t`, at its current size on 2D level `da`, takes on level `a` through the
// zoom steps.
int dimensione_al_livello(const labella& t, int da, int a);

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
