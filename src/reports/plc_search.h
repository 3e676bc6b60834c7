#pragma once
// The PLC component search: a name or an address typed by the user gives the component's name,
// type, address and related component, as the four result panels show them.
#include <string>

struct RisultatoRicercaPlc {
    bool cercato = false; // false for a key of blanks: the panels keep what they showed
    bool nessuno = false; // nothing matched: the "No Match Found." note shows
    std::string nome, tipo, indirizzo, associato; // panel texts, each with its leading blank
};

RisultatoRicercaPlc ricerca_componente_plc(const std::string& testo, bool per_nome);
