/*
 * Looks up a circuit lamp by its name and empties a lamp slot: the two lamp-slot steps the PLC
 * dialog uses.
 */
#include "elements/plc/plc_lamp_slots.h"

#include "document/clear.h"
#include "model/store.h"

int lampada_circuito_di_nome(const std::string& nome) {
    if (nome.empty()) return 0;
    // Slot 0 is skipped, so a return of 0 can mean no match.
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (c.get_tipo() == "lampada" && c.get_nome() == nome) return i;
    }
    return 0;
}

void svuota_lampada(int i) {
    if (i < 1 || i >= max_lampade) return;
    cancella_lampada(i);
    const auto k = static_cast<size_t>(i);
    lampade[k] = lampada{};
    etichette_nome_lampade[k] = labella{};
    etichette_indirizzo_lampade[k] = labella{};
}
