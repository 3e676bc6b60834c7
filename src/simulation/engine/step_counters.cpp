/*
 * Paces actuator rods pass by pass, using a threshold per slot derived from its speed setting and
 * a counter of passes until a step is due. segna_passi_senza_divisore runs before the pass and
 * avanza_contatori_passi after it, so each decision taken here applies to the next pass.
 */
#include "simulation/engine/step_counters.h"

#include "simulation/engine/engine_common.h"

using namespace std::string_view_literals;

using engine::at;

std::array<u8, max_cilindri> passo_dovuto{};
std::array<int, max_cilindri> contatore_passi{};
u8 sensori_cilindri_presenti = 0;

void avvia_contatori_passi() {
    passo_dovuto.fill(0);
    contatore_passi.fill(0);
    soglia_passi.fill(4);
}

void segna_passi_senza_divisore() {
    for (int i = 0; i < max_cilindri; ++i)
        if (velocita_cilindri[at(i)] == 0.0F) passo_dovuto[at(i)] = 1;
}

void avanza_contatori_passi() {
    for (int i = 0; i < max_cilindri; ++i) {
        const float v = velocita_cilindri[at(i)];
        const std::string& tipo = cilindri[at(i)].get_tipo();
        // Zero speed leaves the counter and the due flag alone; segna_passi_senza_divisore sets
        // the flag for these slots.
        if (v == 0.0F) {
            if (tipo == "doppio"sv) soglia_passi[at(i)] = 0;
            continue;
        }
        // The table is rewritten from the speed setting on every pass; a value from elsewhere is
        // kept within what a setting can give.
        float d = v;
        // Negative speeds and NaN fall to 0, which gives a step on every pass.
        if (!(d >= 0.0F)) d = 0.0F;
        if (d > 30.0F) d = 30.0F;
        // Example: a speed of 2.5 gives threshold 2, so the count goes 0, 1, 2 and the third pass
        // marks a step and resets the count to 0. A speed of 1.0 gives threshold 0, a step every
        // pass.
        soglia_passi[at(i)] = d == 1.0F ? 0 : static_cast<int>(d);
        if (contatore_passi[at(i)] < soglia_passi[at(i)]) {
            passo_dovuto[at(i)] = 0;
            ++contatore_passi[at(i)];
        } else {
            passo_dovuto[at(i)] = 1;
            contatore_passi[at(i)] = 0;
        }
        // Written after the decision above, so it changes nothing in this pass.
        if (tipo == "semplice"sv && v == 2.0F) soglia_passi[at(i)] = 0;
    }
}

void rileva_sensori_cilindri() {
    sensori_cilindri_presenti = 0;
    // Slot 0 is not examined, and the first address found ends the search.
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[at(i)];
        if (!c.get_indirizzo_sensore_1().empty() || !c.get_indirizzo_sensore_2().empty() ||
            !c.get_indirizzo_sensore_3().empty()) {
            sensori_cilindri_presenti = 1;
            return;
        }
    }
}
