#pragma once
// Name and actuator labels of valves and contacts, with the colour codes and terminal numbers of
// the electric ones.
void disegna_etichette_valvole();
