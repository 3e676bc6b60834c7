#pragma once
// Pairing by name (exact, case counts): circuit lamps with wired PLC lamps, and valves or contacts
// with the push-buttons that operate them. A later pair overwrites an earlier one on the same
// element.

// cilindro::lampada_collegata <-> lampada::indice_lampada_cablata (wired lamps only).
void collega_lampade_cablate();
// valvola::pulsante_plc <-> pulsante::indice_valvola. Both are cleared for every element first,
// so a renamed valve or push-button keeps no stale partner.
void collega_pulsanti_valvole();
