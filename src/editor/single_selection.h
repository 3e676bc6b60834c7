#pragma once
// The one element of the 2D drawing that is selected, for the Modify command.
#include <string>

#include "model/record.h"

extern std::string tipo_selezione_unica; // kind tag of the single selected element
extern int indice_selezione_unica;       // its slot

// 1 when exactly one element is selected (labels, motors and cell devices do not count), else 0;
// the first selected element found is kept in the two globals above.
u8 trova_selezione_unica();
