#include "simulation/control/run_control.h"

#include "document/clear.h"
#include "document/containers.h"
#include "document/unsaved_check.h"
#include "drawing/redraw.h"
#include "model/cylinder_name_labels.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "simulation/control/simulation_services.h"
#include "simulation/engine/run_state_reset.h"

u8 passo_eseguito = 0;

void avvia_simulazione_continua(const std::string&) {
    azzera_stato_simulazione();
    salva_etichette_nome_cilindri();
    simulation_services().lock_view();
    copia.attrezzatura_run = copia.attrezzatura;
    modo_passo_passo = 0;
    simulazione_in_corso = 1;
    simulation_services().show_run_pictures(true);
    simulation_services().lock_commands();
    simulation_services().focus_sheet();
}

void comando_simulazione(const std::string& modo) {
    if (modo != "continua" && modo != "passo-passo") return;
    if (simulazione_in_corso == 0) {
        simulation_services().hide_component_panels();
        avvia_simulazione_continua("continua");
        if (modo == "passo-passo") {
            modo_passo_passo = 1;
            passo_eseguito = 0;
            // The start control of the other mode follows the mode.
            simulation_services().lock_commands();
        }
        return;
    }
    simulazione_in_corso = 0;
    modo_passo_passo = 0;
    azzera_stato_simulazione();
    ripristina_etichette_nome_cilindri();
    simulation_services().show_run_pictures(false);
    simulation_services().restore_component_panels();
    simulation_services().unlock_commands();
    simulation_services().unlock_view();
    ridisegna_circuito();
    simulation_services().focus_sheet();
}

u8 fine_esempio(const std::function<void()>& before_dropping) {
    if (verifica_modifiche(before_dropping) == 1) return 1;
    const auto& enable = simulation_services().enable_command;
    simulazione_in_corso = 0;
    modo_passo_passo = 0;
    for (const char* n : {"b_print", "b_sim", "b_sim_passo", "Run"})
        enable(n, true);
    if (vista_3d == 0) {
        enable("b_zoom_piu", true);
        enable("b_zoom_meno", true);
    }
    simulation_services().restore_component_panels();
    simulation_services().unlock_commands();
    prepara_caricamento();
    azzera_stato_simulazione();
    for (auto& t : tracciati)
        t = tracciato{};
    simulation_services().show_run_pictures(false);
    simulation_services().tick();
    return 0;
}
