#pragma once
// A linear conveyor in the 3D view: its box body in the conveyor's colour, whose top face carries
// the belt's marks at zoom factor 1: one chevron per module, travelling along the belt while the
// drive moves, and the line of the sensor across its module.

// The conveyor of slot `indice` in trasportatori_lineari; nothing for a free slot, a body slot
// out of range, or the conveyor waiting in the frame to be placed. colore_parte_3d is left as it
// was found.
void disegna_trasportatore_lineare_3d(int indice);

// The belt's marks on the body being drawn (indice_trasportatore_in_disegno with
// indice_corpo_in_disegno); the box painter calls it right after the body's top face. It moves
// the chevrons' phase on by the steps the drive made since the body was drawn last, keeping phase
// and step in the body (valore_7, valore_6).
void disegna_nastro_trasportatore();
