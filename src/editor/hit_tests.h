#pragma once
// Hit tests of the elements on the sheet: one per kind, each given a slot and the press point and
// answering 1 when the point falls on the element as drawn at the current zoom level. Each clears
// its kind's drag record first, hit or not; the caller sets it on a hit.
//
// The press point is in sheet pixels (paint-box pixels plus the scroll offsets). The paint box lies
// scarto_verticale pixels above the picture, so the regions add those pixels to their rows, or
// carry per-zoom corrections of their own where the symbols are drawn so.
#include "model/record.h"

u8 clic_su_lampada(int i, int px, int py);
u8 clic_su_pulsante(int i, int px, int py);
u8 clic_su_chiamata(int i, int px, int py);
u8 clic_su_programma(int i, int px, int py);
u8 clic_su_cilindro(int i, int px, int py);
u8 clic_su_valvola(int i, int px, int py);
u8 clic_su_giunzione(int i, int px, int py);
u8 clic_su_sequenziatore(int i, int px, int py);
u8 clic_su_porta_logica(int i, int px, int py);
u8 clic_su_contatore(int i, int px, int py);
u8 clic_su_temporizzatore(int i, int px, int py);
u8 clic_su_memoria(int i, int px, int py);

// Line i's polyline, with the press in picture pixels (paint-box x, paint-box y less
// scarto_verticale, no scroll offsets): only axis-parallel segments can be hit, within one pixel.
u8 clic_su_linea(int i, int x, int y);

// Takes the first free line slot: marks it in use and notes the zoom level in it. Returns
// max_linee, taking nothing, when every slot is in use.
int prima_linea_libera();
