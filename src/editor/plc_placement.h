#pragma once
// New PLC objects wait in the selection frame until a click on the sheet drops them: blocks
// (with their two poles), block calls, push-buttons and lamps (PLC lamps, related lamps and the
// counter and timer indicators). Also the places of the push-button and lamp labels.
#include <optional>

#include "editor/new_element_landing.h"
#include "model/record.h"

// One waiting flag and slot per family.
extern u8 nuovo_programma_da_piazzare;
extern int indice_nuovo_programma;
extern u8 nuova_chiamata_da_piazzare;
extern int indice_nuova_chiamata;
extern u8 nuovo_pulsante_da_piazzare; // PLC and wired push-buttons alike
extern int indice_nuovo_pulsante;
extern u8 posa_lampada_attiva; // every kind of lamp
extern int lampada_da_posare;

// Hands a new element, already written and selected, to the selection frame: the family's flag
// and slot are set; when no frame is on show yet it appears at the centre of the window and the
// element (and its labels) waits at (-100, -100). A frame already on show stays where it is.
void consegna_programma_al_riquadro(int i);
void consegna_chiamata_al_riquadro(int i);
void consegna_pulsante_al_riquadro(int i);
void consegna_lampada_al_riquadro(int i);

// Places the shown labels beside push-button or lamp i (grid units): a push-button's at x + 5
// ("mono") or x + 8 ("bista"), a lamp's at x + 4; the name label a step above, the address label a
// step below. A push-button of another mode keeps each label's x.
void posiziona_etichette_pulsante(int i);
void posiziona_etichette_lampada(int i);

// Where the waiting block (its own corner), call, push-button or lamp lands from the frame's
// top-left corner (l, t); nothing for a slot not in use.
std::optional<Atterraggio> atterraggio_programma(int l, int t);
std::optional<Atterraggio> atterraggio_chiamata(int l, int t);
std::optional<Atterraggio> atterraggio_pulsante(int l, int t);
std::optional<Atterraggio> atterraggio_lampada(int l, int t);
// The click that drops the waiting PLC objects; (l, t) is the frame's top-left corner on the
// sheet picture, pixels. Returns true when something was dropped.
bool posa_oggetti_plc(int l, int t);
