#pragma once
// The names the contact and coil name boxes of the electric and PLC dialogs offer: the existing
// elements a contact or coil of the chosen kind can refer to, each name once, in the order met.
#include <string>
#include <vector>

// Mode "new", "edit" (a contact's box), "new_rele", "edit_rele" (a PLC output coil's box); kind
// "PLC", "finecorsa", "sensore", "contatto", "rit_ape", "rit_chiu". Any other mode or kind, and
// a kind other than "PLC" with the coil modes, gives no name.
std::vector<std::string> nomi_per_elenco(const std::string& modo, const std::string& tipo);
// The names a relay coil's box offers (contacts and delayed contacts that are not PLC inputs).
std::vector<std::string> nomi_per_elenco_rele();
