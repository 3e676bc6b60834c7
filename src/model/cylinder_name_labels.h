#pragma once
// The name labels of the actuators across a simulation run: a run may hide or move them, so the
// run start keeps where each present one stood and the end of the run puts them back.
#include <array>

#include "model/record.h"

extern std::array<u8, 1000> etichette_nome_presenti_salvate;
extern std::array<int, 1000> etichette_nome_x_salvate;
extern std::array<int, 1000> etichette_nome_y_salvate;

// Clears the saved entries of every slot in use (slots not in use keep theirs).
void azzera_etichette_nome_salvate();
// Clears as above, then keeps presence and position of every present name label.
void salva_etichette_nome_cilindri();
// Shows every saved label again at its saved place; never hides a label.
void ripristina_etichette_nome_cilindri();
