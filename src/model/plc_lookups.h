#pragma once
// Look-ups between PLC addresses and the names of the components that carry them. Names and
// addresses are free texts compared whole, exactly and case-sensitively (callers trim what the
// user typed); each array is walked from slot 1 upward and the first match wins. Kind words and
// related-component texts follow `lingua_corrente`.
#include <string>

struct EsitoPlc {
    bool trovato = false;
    std::string nome;      // the component's name (by address) or the name looked up (by name)
    std::string indirizzo; // the PLC address
    std::string tipo;      // kind word: "primo finecorsa", "lampada", "memoria" ... or English
    std::string associato; // related component: "Cilindro A1", "Valve V2" ..., or empty
};

// From a component name to its PLC address (with kind word and related component).
EsitoPlc indirizzo_correlato(const std::string& nome);
// From an address to the name of the physical component that carries it; "" when none does.
std::string nome_per_indirizzo(const std::string& indirizzo);
// From an address to the related component, PLC timer, counter or merker (ladder contact or coil).
// `trovato` is set only when the name found is not empty.
EsitoPlc componente_correlato(const std::string& indirizzo);
