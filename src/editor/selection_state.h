#pragma once
// The selection lives in the `selezionato` flag of every element and label record. These clear it,
// select everything and tell whether anything is selected; every scan skips free slots, whose
// flag may be stale.
#include "model/record.h"

// 1 once a rubber band has made a selection; annulla_selezione sets it back to 0.
extern u8 selezione_presente;

void deseleziona_linee();
void deseleziona_cilindri();
void deseleziona_valvole();
void deseleziona_sorgenti();
void deseleziona_simboli();
void deseleziona_giunzioni();
void deseleziona_testi();
void deseleziona_etichette_cilindri();
void deseleziona_etichette_valvole();
void deseleziona_etichette_logici();
void deseleziona_etichette_lampade();
void deseleziona_etichette_pulsanti();
void deseleziona_logici();
void deseleziona_programmi();
void deseleziona_chiamate();
void deseleziona_pulsanti();
void deseleziona_lampade();
void deseleziona_motori();
// The devices of the work cell: every slot to the array's bound, used or free.
void deseleziona_alimentatori();
void deseleziona_scaricatori();
void deseleziona_robot();
void deseleziona_trasportatori_lineari();
void deseleziona_trasportatori_rotativi();

// Every element and label; selezione_presente is left as it is.
void deseleziona_tutto();
// Before a change: every element and the labels but those of lamps and push-buttons; clears
// selezione_presente.
void annulla_selezione();
// 1 when some element in use (labels, motors and cell devices aside) is selected.
u8 selezione_non_vuota();

// Every selected flag of the elements and labels, in a fixed order, to be put back later (Zoom
// All selects everything for its own work and then restores what the user had).
#include <vector>
std::vector<u8> memorizza_selezione();
void ripristina_selezione(const std::vector<u8>& flags);
