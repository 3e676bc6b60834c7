#pragma once
// Names and PLC addresses of the components that carry an address: PLC push-buttons and lamps, PLC
// inputs, PLC output coils, cylinder limit switches and sensors, valve solenoids. The contact and
// coil pages fill an empty address from a name, or an empty name from an address.
#include <string>

// The address of the first component bearing the name; empty when none carries one.
std::string indirizzo_per_nome(const std::string& nome);
// The name of the first component whose address is the text; empty when none.
std::string cerca_nome_per_indirizzo(const std::string& indirizzo);
