#pragma once
// The step of the pneumatic symbols: visits catena_simboli from its last slot to its first and
// leaves in pressione_1 / pressione_2 of every listed symbol the pressure it now delivers. The
// network pass runs it nine times per pass, so a change can cross several symbols in one tick.

void simula_simboli();

// A press at sheet pixel (x, y) during a run on butterfly valve i flips its hand state when the
// point lies in the valve's hit box (bounds included); other symbols and free slots are left alone.
void commuta_farfalla(int i, int x, int y);
