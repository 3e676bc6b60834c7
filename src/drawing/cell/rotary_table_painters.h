#pragma once
// Rotary conveyors in the 3D view: the octagonal table, of which a one-module table shows its
// quarter and a two-module table its half, with the arrowheads that show the sense of the turn
// and step along each module while the table turns.
#include <string>

#include "model/piastra.h"

// The rotary conveyor of slot `indice`: moves its table's animation phase on by the steps the
// drive made since the table was drawn last (kept in the table, valore_5 and valore_6), then
// draws the table by its module count; a "quattro" table draws nothing but still follows its
// drive. Nothing for a free slot, a table slot out of range or the conveyor waiting in the frame
// to be placed. colore_parte_3d is left as it was found.
void disegna_trasportatore_rotativo_3d(int indice);

// The table painters, filled in colore_parte_3d. `fase`, `senza_attesa` and `posizione` go to the
// arrowheads unchanged; `posizione_precedente` is not used. `modo` "cancella" draws the edges in
// the background colour, any other mode in black.
void disegna_tavola_due_moduli(const piastra& tavola, const std::string& modo, const std::string& verso,
                               int fase, bool senza_attesa, int posizione, int posizione_precedente);
void disegna_trasportatore_rotativo_uno(const piastra& tavola, const std::string& modo,
                                        const std::string& verso, int fase, bool senza_attesa, int posizione,
                                        int posizione_precedente);
