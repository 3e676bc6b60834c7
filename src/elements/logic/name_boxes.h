#pragma once
// The name boxes of the contact and coil pages: their drop-down lists are filled with the names
// the chosen kind can refer to (model/name_lists.h). The boxes of the logic dialog are its own;
// the property editor registers its two when it is made.
#include <string>

class QComboBox;

// The property editor's contact-name and relay-name boxes ("edit" and "edit_rele" modes).
void registra_caselle_nomi_modifica(QComboBox* nome_contatto, QComboBox* nome_rele);

// Refills the box of the mode ("new", "edit", "new_rele", "edit_rele") with the names of the kind;
// any other mode changes no box.
void riempi_elenco_nomi(const std::string& modo, const std::string& tipo);
// Refills the relay-name box of "new" (the logic dialog) or "edit" (the property editor); the
// relay kind does not change the list.
void riempi_elenco_rele(const std::string& modo, const std::string& tipo);
// 1 when the name is an entry of the box the tag names ("nome_contatto_new", "nome_contatto_edit",
// "nome_rele_new", "nome_rele_edit"), else 0.
int nome_in_elenco(const std::string& nome, const std::string& casella);
