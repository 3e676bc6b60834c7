#pragma once
// The step of the pneumatic symbols: visits catena_simboli from its last slot to its first and
// leaves in pressione_1 / pressione_2 of every listed symbol the pressure it now delivers. The
// network pass runs it nine times per pass, so a change can cross several symbols in one tick.

void simula_simboli();

