#include "simulation/control/run_tick.h"

#include <algorithm>
#include <cmath>

#include "cell/conveyor_cells.h"
#include "cell/scene_order.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "drawing/logic_figures.h"
#include "drawing/redraw.h"
#include "model/cylinder_name_labels.h"
#include "model/store.h"
#include "platform/clock.h"
#include "sheet/globals.h"
#include "simulation/control/advance.h"
#include "simulation/control/network_build.h"
#include "simulation/control/start_report.h"
#include "simulation/engine/cell_run.h"
#include "simulation/engine/run_state_reset.h"
#include "simulation/engine/run_steps.h"
#include "simulation/engine/step_counters.h"
#include "simulation/engine/icon_speed.h"

u8 preparazione_eseguita = 0;
// Nothing has run yet at start: the idle restore has nothing to give back, however soon the first
// tick comes after the title's OK has opened the document named on the command line.
u8 ripristino_eseguito = 1;

namespace {

u8 orologio_avviato = 0;
double ora_avvio = 0;
int contatore_cicli = 0;

} // namespace

void prepara_primo_tick() {
    ordina_parti_3d();
    document_services().deselect_all();
    salva_etichette_nome_cilindri();
    // The engine's chain: reset, the cell's steps, sensor flag, marked points, every link step.
    prepara_esecuzione();
    preparazione_eseguita = 1;
    piastre_a_riposo();
}

void ripristina_dopo_esecuzione() {
    piastre_a_riposo();
    steli_a_riposo();
    azzera_stato_simulazione();
    aggiorna_tempi_mostrati(); // the timers' shown times start again from nothing
    ripristina_cella_dopo_esecuzione();
    ripristina_etichette_nome_cilindri();
    ripristina_giunzioni_unite();
    ridisegna_circuito();
    ripristino_eseguito = 1;
    copia.attrezzatura = copia.attrezzatura_run;
    piastre_a_riposo();
}

void esegui_passo_tick() {
    // A message box of a check runs its own event loop; the run must not move under it.
    if (controlli_in_corso > 0) return;
    if (simulazione_in_corso == 1) {
        ripristino_eseguito = 0;
        if (preparazione_eseguita == 0) prepara_primo_tick();
        segna_passi_senza_divisore();
        avanza_simulazione();
        return;
    }
    preparazione_eseguita = 0;
    // Workpieces live only within a run.
    rimuovi_tutti_i_pezzi();
    regola_velocita_icone(0);
    if (ripristino_eseguito == 0) ripristina_dopo_esecuzione();
}

std::string avanza_orologio() {
    if (orologio_avviato == 0) {
        contatore_cicli = 0;
        avvia_contatori_passi();
        ora_avvio = wall_seconds();
        orologio_avviato = 1;
    }
    // Hours, minutes and seconds all come from the elapsed time, so none of them can drift.
    const long long e = static_cast<long long>(std::floor(wall_seconds() - ora_avvio));
    const long long secondi = e % 60, minuti = (e / 60) % 60, ore = (e / 3600) % 24;
    contatore_cicli = contatore_cicli + 1 > 9 ? 0 : contatore_cicli + 1;
    if (simulazione_in_corso == 1) avanza_contatori_passi();
    return " " + std::to_string(ore) + "  " + std::to_string(minuti) + "  " + std::to_string(secondi) + "  " +
           std::to_string(contatore_cicli);
}

int millisecondi_al_prossimo_secondo() {
    if (orologio_avviato == 0) return 1000;
    const double trascorsi = wall_seconds() - ora_avvio;
    const double mancano = std::floor(trascorsi) + 1 - trascorsi;
    return std::clamp(static_cast<int>(std::ceil(mancano * 1000)), 1, 1000);
}

void azzera_orologio() {
    orologio_avviato = 0;
    contatore_cicli = 0;
}
