#pragma once
// A new or renamed robot that takes the name of an uninstalled robot of the other kind is set
// apart by one blank on each side.
#include <string>

std::string distingui_da_cartesiano_disinstallato(const std::string& nome);
std::string distingui_da_cilindrico_disinstallato(const std::string& nome);

// The name a creation dialog stores for a new robot of kind tipo ("cartesiano" or "cilindrico").
std::string adatta_nome_robot(const std::string& nome, const std::string& tipo);
