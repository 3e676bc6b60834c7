/*
 * Builds the first tick of a run by calling the engine's link steps in one fixed order. It resets
 * the run state, runs the cell's steps and sensors, and sets up symbol ports and chains. Then each
 * family of elements is bound to what its ports touch, sources energise lines, unvisited lines are
 * flooded, and line groups, relay contacts and PLC programs follow. Later steps read what earlier
 * ones wrote, so the order matters: sequencer inputs overwrite the entries their outputs wrote,
 * and source lists and line activity are emptied just before the sources fill them.
 */
#include "simulation/engine/run_steps.h"

#include "simulation/engine/actuator_links.h"
#include "simulation/engine/block_calls.h"
#include "simulation/engine/cell_run.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/input_links.h"
#include "simulation/engine/line_ends.h"
#include "simulation/engine/line_groups.h"
#include "simulation/engine/logic_evaluators.h"
#include "simulation/engine/logic_input_links.h"
#include "simulation/engine/logic_outputs.h"
#include "sheet/marked_points.h"
#include "simulation/engine/name_links.h"
#include "simulation/engine/network_pass.h"
#include "simulation/engine/pilot_links.h"
#include "simulation/engine/relay_bindings.h"
#include "simulation/engine/run_state_reset.h"
#include "simulation/engine/sensors.h"
#include "simulation/engine/sequencer_links.h"
#include "simulation/engine/source_lines.h"
#include "simulation/engine/step_counters.h"
#include "simulation/engine/symbol_chains.h"
#include "simulation/engine/symbol_links.h"
#include "simulation/engine/symbol_ports.h"
#include "simulation/engine/valve_terminals.h"
#include "simulation/engine/icon_speed.h"

using engine::at;

namespace {

// Visits every present logic slot from 1 upward with its type. Each call sweeps every slot, so one
// kind of binding is finished on every element before the next kind starts.
template <typename F> void per_logici(F azione) {
    for (int i = 1; i < max_logici; ++i)
        if (engine::logico_presente(i)) azione(i, logici[at(i)].get_tipo());
}

// Actuators of type "icona" get no port binding.
void collega_porte_attuatori() {
    for (int i = 1; i < max_cilindri; ++i)
        if (cilindri[at(i)].get_tipo() != "icona") collega_porte_cilindro(i);
}

} // namespace

void prepara_esecuzione() {
    // The reset comes first so that no binding from an earlier run survives into the ones made
    // below.
    azzera_stato_simulazione();
    prepara_cella_esecuzione();
    rileva_sensori_cilindri();
    // Marked points are cleared before the steps that mark unbound ports, so the marks left
    // afterwards belong to this run alone.
    azzera_punti_marcati();
    calcola_porte_simboli();
    collega_simboli();
    concatena_simboli();

    verifica_sorgenti_collegate();
    collega_uscite_sequenziatori();
    collega_contatti_pulsanti();
    collega_lampade_uscite();
    collega_contatti_timer();
    collega_contatti_contatori();
    for (int k = 1; k < max_chiamate; ++k)
        collega_chiamata_plc(k);
    // The valve outputs are gathered once and shared by the end binding of every line.
    const std::vector<UscitaValvola> uscite = uscite_valvole();
    for (int l = 1; l < max_linee; ++l)
        collega_estremi_linea(l, uscite);
    // Line activity goes back to 0 after the end bindings, so only the sources below energise
    // lines.
    for (int l = 1; l < max_linee; ++l)
        linee[at(l)].set_attiva(0);
    // Entries 1 onward of every source's list are emptied so that alimenta_da_sorgente writes
    // lines from the first free entry.
    for (int s = 1; s < max_sorgenti; ++s) {
        for (int k = 1; k < elenco_collegamenti::capacita; ++k)
            collegamenti_linea_2[at(s)].set_elemento(k, 0);
    }
    // Actuator ports are bound here, before the valve pilots, and once more at the very end of the
    // chain.
    collega_porte_attuatori();
    for (int v = 1; v < max_valvole; ++v)
        collega_piloti_valvola(v);
    collega_uscite_logici();
    // Each sequencer starts waiting at its initial step with its step states cleared, before its
    // inputs are bound below.
    per_logici([](int i, const std::string& t) {
        if (t != "sequenziatore") return;
        inizio_ciclo_sequenziatore[at(i)] = 1;
        for (int k = 1; k <= moduli_sequenziatore(i); ++k)
            tabelle_seq[at(i)].set_stato_ingresso(k, 0);
    });
    per_logici([](int i, const std::string& t) {
        if (t == "sequenziatore")
            collega_ingressi_sequenziatore(i);
        else
            collega_ingressi_logico(i);
    });
    per_logici([](int i, const std::string& t) {
        if (engine::is_memoria(t)) collega_alimentazione_memoria(i);
    });
    per_logici([](int i, const std::string& t) {
        if (t != "sequenziatore") return;
        collega_ingresso_sequenziatore(i, "alimentazione");
        collega_ingresso_sequenziatore(i, "emergenza");
        collega_ingresso_sequenziatore(i, "starter");
    });
    per_logici([](int i, const std::string& t) {
        if (engine::is_timer_plc(t)) collega_ingresso_logico(i, "reset");
    });
    per_logici([](int i, const std::string& t) {
        if (!engine::is_contatore(t)) return;
        collega_ingresso_logico(i, "alimentazione");
        collega_ingresso_logico(i, "reset");
    });
    // For a sequencer, famiglia is its module count, hence the type test; other logic of family 4
    // or 5 gets its PLC operands resolved.
    per_logici([](int i, const std::string& t) {
        const int f = logici[at(i)].get_famiglia();
        if ((f == 4 || f == 5) && t != "sequenziatore") risolvi_operandi_plc(i);
    });
    per_logici([](int i, const std::string& t) {
        if (t == "impulso" || t == "ritardo_ins" || t == "ritardo_dis")
            collega_ingresso_logico(i, "alimentazione");
    });
    for (int v = 1; v < max_valvole; ++v)
        collega_alimentazione_valvola(v);
    collega_morsetti_valvole();
    for (int v = 1; v < max_valvole; ++v)
        collega_attuatori_valvola(v);
    for (int s = 1; s < max_sorgenti; ++s)
        alimenta_da_sorgente(s);
    // Lines the source pass left unvisited are flooded from stato_47 first, then those that have a
    // numero_destinazione.
    for (int l = 1; l < max_linee; ++l)
        if (linea_visitata[at(l)] == 0 && linee[at(l)].get_stato_47() != 0) propaga_collegamenti_2(l, 0, 0);
    for (int l = 1; l < max_linee; ++l)
        if (linea_visitata[at(l)] == 0 && linee[at(l)].get_numero_destinazione() != 0)
            propaga_collegamenti(l, 0, 0);
    assegna_nodi_valvole();
    costruisci_gruppi_linee();
    collega_contatti_rele();
    assegna_programmi_plc();
    collega_porte_attuatori();
    regola_velocita_icone(1);
    collega_lampade_cablate();
}
