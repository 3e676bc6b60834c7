#pragma once
// The OK of the timer page, pneumatic and PLC layouts. Every check comes first; a refusal shows
// its message and changes nothing, leaving the trimmed name and times in their fields.
#include <optional>
#include <string>

struct dati_temporizzatore {
    bool plc = false;
    std::string tipo;                         // by the inputs and kind buttons
    std::optional<std::string> orientamento;  // two-input pneumatic timers only
    std::string nome;                         // trimmed in place
    std::string tempo;                        // ON time or PLC time, trimmed in place
    bool secondo_visibile = false;            // the OFF time of "ritardo_doppio"
    std::string secondo_tempo;                // trimmed in place
    bool snap_visibile = false;
    bool snap = false;
    bool mostra_nome = false;
};

// Returns the new slot, or 0 when refused.
int nuovo_temporizzatore(dati_temporizzatore& d);

// The kind of a pneumatic timer by its inputs and kind button ("impulso", "rit_ins", "rit_dis",
// "doppio"); empty when the pair makes no kind.
std::string tipo_temporizzatore_pneumatico(bool due_ingressi, const std::string& pulsante);
