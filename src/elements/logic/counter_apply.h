#pragma once
// The OK of the counter page: pneumatic, electric and PLC counters, PLC comparisons and PLC
// arithmetic operations. Every check comes first, in the page's order; a refusal shows its message
// (some with the detail line) and changes nothing.
#include <optional>
#include <string>

struct dati_contatore {
    std::string variante; // "pneumatica", "elettrica", "PLC", "confronto", "operazione"
    std::optional<std::string> tipo; // the checked kind, comparison or operation
    std::optional<std::string> orientamento;
    bool preset_visibile = false; // group_numero shown
    std::string preset;           // trimmed in place: the field shows the trimmed text
    std::string nome;             // as typed
    bool snap_visibile = false;
    bool snap = false;
    bool mostra_nome = false;
    std::string primo, secondo, destinazione; // as typed
};

// Returns the new slot, or 0 when refused.
int nuovo_contatore(dati_contatore& d);

// The family a variant writes in `famiglia` (1..5); 0 for an unknown variant.
int famiglia_contatore(const std::string& variante);
