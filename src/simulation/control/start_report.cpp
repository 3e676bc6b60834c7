/*
 * Counts the check chains in progress, and turns a start fault into a detail line in the current
 * language followed by its numbered message.
 */
#include "simulation/control/start_report.h"

#include <optional>

#include "model/notify.h"
#include "model/store.h"
#include "simulation/control/simulation_services.h"

int controlli_in_corso = 0;

void segnala_errore_avvio(const std::string& italiano, const std::string& inglese, const std::string& valore,
                          int n) {
    std::optional<std::string> riga;
    if (lingua_corrente == "Italiano")
        riga = italiano + valore;
    else if (lingua_corrente == "Inglese")
        riga = inglese + valore;
    // The line is set before the message so that the message's dialog already shows it.
    simulation_services().show_detail(riga);
    segnala_messaggio(n);
}
