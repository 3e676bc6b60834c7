#pragma once
// The name boxes of the logic dialog's contact and coil pages: their drop-down lists are filled
// with the names the chosen kind can refer to (model/name_lists.h). The property editor fills its
// own boxes from the same lists.
#include <string>

// Refills the contact-name box ("new") or the relay-name box ("new_rele") with the names of the
// kind; any other mode changes no box.
void riempi_elenco_nomi(const std::string& modo, const std::string& tipo);
// Refills the relay-name box with the relays' names, whatever the relay kind.
void riempi_elenco_rele();
