#include "simulation/engine/cell_sensors.h"

#include "model/store.h"

void collega_sensori_trasportatori_lineari() {
    for (int i = 1; i < max_trasportatori_lineari; ++i) {
        traspo& t = trasportatori_lineari[static_cast<std::size_t>(i)];
        t.set_indice_sensore(0);
        t.set_tipo_sensore("");
    }
    for (int j = 1; j < max_valvole; ++j) {
        const valvola& v = valvole[static_cast<std::size_t>(j)];
        if (v.get_nome().empty()) continue;
        std::string tipo;
        if (v.get_numero_posizioni() == 2 || v.get_numero_posizioni() == 3)
            tipo = "PN";
        else if (v.get_numero_vie() == 10)
            tipo = v.get_numero_posizioni() == 1 ? "PLC" : "EL";
        if (tipo.empty()) continue; // no sensor kind: no conveyor takes it
        for (int i = 1; i < max_trasportatori_lineari; ++i) {
            traspo& t = trasportatori_lineari[static_cast<std::size_t>(i)];
            if (t.get_nome().empty() || t.get_nome_sensore() != v.get_nome()) continue;
            t.set_indice_sensore(j);
            t.set_tipo_sensore(tipo);
            break;
        }
    }
}
