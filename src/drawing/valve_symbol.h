#pragma once
// The painter of one `valvola` record: a two-position distribution valve, or (numero_vie 10) an
// electric contact, push-button, switch, limit switch, sensor or timer contact.

void disegna_valvola(int indice);

// The electric branch: the symbol of contact `indice` with its origin at pixel (ox, oy).
void draw_contact(int indice, int ox, int oy);
