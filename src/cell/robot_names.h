#pragma once
// A new or renamed robot that takes the name of an uninstalled robot of the other kind is set
// apart by one blank on each side.
#include <string>

std::string distingui_da_cartesiano_disinstallato(const std::string& nome);
std::string distingui_da_cilindrico_disinstallato(const std::string& nome);

// The name a creation dialog stores for a new robot of kind tipo ("cartesiano" or "cilindrico").
std::string adatta_nome_robot(const std::string& nome, const std::string& tipo);

// The suffix form of a cylindrical robot's part names after a document is read: the robot's name N
// followed by "_base", "_pilastro", "_braccio", "_polso_p", "_polso_r", "_zepp", "_pinza_1" or
// "_pinza_2", with the name links between the parts, and the arm's link to its wrist's slot.
// The wrist's entry that lists its rotating plate by the plate's former name takes the new name.
void nomina_parti_cilindrico(int slot, const std::string& nome);
