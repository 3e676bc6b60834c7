#include "run_fixture.h"

#include "engine_fixture.h"
#include "simulation/engine/network_pass.h"
#include "simulation/engine/run_steps.h"
#include "simulation/engine/step_counters.h"

bool avvia_circuito(const std::string& name) {
    motore_pulito();
    if (!carica_fixture(name)) return false;
    avvia_contatori_passi();
    prepara_esecuzione();
    return true;
}

// The engine's share of the window's tick, in its order: rods without a divider flagged, the
// network pass, then the step counters the clock advances.
void esegui_tick(int n) {
    for (int k = 0; k < n; ++k) {
        segna_passi_senza_divisore();
        valuta_circuito();
        avanza_contatori_passi();
    }
}

int valvola_di(const std::string& nome, int dopo) {
    for (int i = dopo + 1; i < max_valvole; ++i)
        if (valvole[static_cast<size_t>(i)].get_nome() == nome) return i;
    return 0;
}

int cilindro_di(const std::string& nome, int dopo) {
    for (int i = dopo + 1; i < max_cilindri; ++i)
        if (cilindri[static_cast<size_t>(i)].get_nome() == nome) return i;
    return 0;
}
