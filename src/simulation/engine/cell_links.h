#pragma once
// Links between the circuit actuators and the work cell, and the workpieces a feeder delivers.

// Clears the cell and motor links of every actuator before the sections of a document are read.
void azzera_collegamenti_cilindri();

// A feeder's delivery: takes the first free slot of `pezzi` and a free box of `cilindri_3d` for
// its body, names both by the piece's slot followed by "_albero" and copies the feeder's piece
// colour and lie. Returns the piece's slot, or 0 (nothing changed) when the feeder slot is not
// a feeder in use or no piece or body slot is free.
int consegna_pezzo(int alimentatore_slot);
