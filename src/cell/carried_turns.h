#pragma once
// Turning about a line: a part turns with the parts and plates riding on it, a plate with the
// part mounted on it. Each record turns once (see carried_parts.h).
//
// A plate turned because the part it rides on turned is remembered (piastra_trascinata, and the
// line in punti_1 and punti_2): the plate's own drive reads that memory to choose its sense. The
// memory belongs to a document and a run, so it is forgotten at New, Open, Import, Undo, Redo
// and the start of every run.
#include "model/punto.h"

// The part in slot j by angolo about the line a-b: its corners, the parts named in the first two
// entries of its part list, every plate of its plate list (which is then remembered as carried).
void ruota_cilindro_3d(int j, double angolo, punto a, punto b);

// The plate in slot i by angolo about the line a-b: its corners (through ruota_punto_piastra
// under its own drive, `trascinata` false), its axis points unless they lie on the line, its
// reference point, then the part named in `senso`: by angolo when carried, by the angle the
// corners were turned by under its own drive.
void ruota_piastra_asse(int i, double angolo, punto a, punto b, bool trascinata);

// The plate in slot i under a pneumatic drive: its corners, axis and reference points as above
// (with the carrying memory of the first plate of its name), then the parts standing in its
// places, by the angle its corners were turned by.
void ruota_copia_piastra_asse(int i, double angolo, punto a, punto b);

void azzera_memoria_trascinamento();
