#pragma once
// Logic outputs and memory inputs. collega_uscite_logici records on the lines which logic element
// drives their start (stato_28), their end (stato_29) or, for a PLC timer or counter, a junction
// along them (logico_uscita), and marks every output that nothing takes. verifica_ingressi_memorie
// marks the command inputs of memories that nothing reaches.

void collega_uscite_logici();
void verifica_ingressi_memorie();
