/*
 * Links elements that share a name by writing each one's slot index into the other. Slot 0 of
 * every table is left out of the search.
 */
#include "simulation/engine/name_links.h"

#include "simulation/engine/engine_common.h"

using engine::at;

void collega_lampade_cablate() {
    for (int i = 1; i < max_cilindri; ++i) {
        cilindro& c = cilindri[at(i)];
        // Only circuit elements of kind "lampada" are searched, and only PLC lamps of kind
        // "cablato" match them.
        if (c.get_nome().empty() || c.get_tipo() != "lampada") continue;
        for (int j = 1; j < max_lampade; ++j) {
            lampada& l = lampade[at(j)];
            if (l.get_nome().empty() || l.get_tipo() != "cablato" || l.get_nome() != c.get_nome()) continue;
            c.set_lampada_collegata(j);
            l.set_indice_lampada_cablata(i);
        }
    }
}

void collega_pulsanti_valvole() {
    // Clears every slot, 0 included, before any pair is written.
    for (valvola& v : valvole)
        v.set_pulsante_plc(0);
    for (pulsante& p : pulsanti)
        p.set_indice_valvola(0);
    for (int i = 1; i < max_valvole; ++i) {
        valvola& v = valvole[at(i)];
        if (v.get_nome().empty()) continue;
        const int vie = v.get_numero_vie();
        const std::string& sin = v.get_comando_sinistro();
        // Valves with 2 to 5 ways are operated by "BOTTONE" and others by "PULSANTE"; "LEVA"
        // counts for both.
        const bool distributore = vie == 2 || vie == 3 || vie == 4 || vie == 5;
        const bool azionabile = sin == "LEVA" || (distributore ? sin == "BOTTONE" : sin == "PULSANTE");
        if (!azionabile) continue;
        for (int j = 1; j < max_pulsanti; ++j) {
            pulsante& p = pulsanti[at(j)];
            if (p.get_nome().empty() || p.get_nome() != v.get_nome()) continue;
            v.set_pulsante_plc(j);
            p.set_indice_valvola(i);
        }
    }
}
