#pragma once
// Air and electric lines, the line under construction and the motor outlines.

void disegna_linee();
void disegna_linea_in_costruzione();
void disegna_motore(int i);

// Deletes every line with a diagonal or zero-length segment.
void elimina_linee_difettose();
