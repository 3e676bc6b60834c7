#pragma once
// A new valve waits in the selection frame until a click on the sheet places it; its labels
// follow the valve wherever it lands.
#include <optional>
#include <string>

#include "editor/new_element_landing.h"
#include "model/record.h"

extern u8 nuova_valvola_da_posare;     // 1 while a new valve waits to be placed
extern int indice_valvola_da_posare;   // its slot in `valvole`
// The move flag of a valve (valvola_in_movimento, indice_valvola_in_movimento) is the sheet
// picking's own.

// Label placers: the valve's name label and its two actuator labels, from the valve's position
// (grid units), h being half the height of the sheet's font in pixels. A valve's name label shows
// `testo`, which the caller passes (a contact's keeps the text its own dialog gave it).
void posiziona_etichetta_nome_valvola(int indice, int h, const std::string& orientamento, const std::string& testo);
void posiziona_etichetta_primo_solenoide(int indice, int h, const std::string& orientamento);
void posiziona_etichetta_secondo_solenoide(int indice, int h, const std::string& orientamento);
// Half the height of the sheet's font, for the placers.
int mezza_altezza_carattere();
// Re-places the labels the valve shows, after it has moved.
void riposiziona_etichette_valvola(int indice);

// Hands valve i, just made, to the selection frame: when no frame is shown yet, the frame is
// shown at the centre of the window (a three-position valve's a module back, for the shift the
// placement adds) and the valve sits at (-100, -100) until placed.
void consegna_valvola_al_riquadro(int i);

// Where the waiting valve or contact lands from the frame (l, t, w, h); nothing for a slot out of
// range.
std::optional<Atterraggio> atterraggio_valvola(int l, int t, int w, int h);
// The click that places every new element waiting in the frame; (l, t, w, h) is the frame on the
// window, pixels. Returns true when something was placed. The caller redraws.
bool posa_elementi_nuovi(int l, int t, int w, int h);
