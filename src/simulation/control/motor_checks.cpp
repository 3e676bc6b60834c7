#include "simulation/control/motor_checks.h"

#include <functional>
#include <string>

#include "model/store.h"
#include "simulation/control/start_report.h"

namespace {

// Walks the motors that `plc` selects (wired or PLC) and reports the first whose driver, an
// element of `cilindri` that `pilota` accepts bearing the motor's contact name, is missing.
u8 controlla_motori(bool plc, const std::function<bool(const cilindro&)>& pilota, int messaggio) {
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& m = cilindri[static_cast<size_t>(i)];
        if (m.get_nome().empty() || m.get_tipo() != "icona") continue;
        if (m.get_secondo_finecorsa().empty() == plc) continue;
        const std::string& contatto = m.get_primo_finecorsa();
        bool trovato = false;
        for (int j = 1; j < max_cilindri && !trovato; ++j) {
            const cilindro& c = cilindri[static_cast<size_t>(j)];
            trovato = c.get_nome() == contatto && pilota(c);
        }
        if (!trovato) {
            segnala_errore_avvio("Contatto: ", "Contact: ", contatto, messaggio);
            return 1;
        }
    }
    return 0;
}

} // namespace

u8 controlla_contatti_motori() {
    return controlla_motori(false, [](const cilindro& c) { return c.get_tipo() == "motore"; }, 724);
}

u8 controlla_bobine_motori() {
    return controlla_motori(
        true, [](const cilindro& c) { return c.get_tipo() == "triplo" && c.get_nome_sensore_1() == "1"; }, 725);
}
