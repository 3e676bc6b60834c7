#pragma once
// PLC elements refer to each other by name: contacts to the coil, push-button, timer or counter of
// their name, lamps to the coil they show. These bindings are made once per run; a PLC coil or
// logic element also learns the block whose minus pole its wiring reaches.

void collega_contatti_pulsanti();
void collega_lampade_uscite();
void collega_contatti_timer();
void collega_contatti_contatori();
void collega_contatti_rele();
void assegna_programmi_plc();

// A PLC contact: a contact made in the PLC mode of the contact dialog.
bool contatto_plc(int v);
