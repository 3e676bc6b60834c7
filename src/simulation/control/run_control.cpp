#include "simulation/control/run_control.h"

#include <optional>
#include <utility>

#include "document/clear.h"
#include "document/containers.h"
#include "document/load_services.h"
#include "document/save.h"
#include "document/settings_read_marks.h"
#include "document/unsaved_check.h"
#include "model/notify.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "simulation/control/cell_checks.h"
#include "simulation/control/circuit_verification.h"
#include "simulation/control/diagnosis.h"
#include "simulation/control/network_build.h"
#include "simulation/control/motor_checks.h"
#include "simulation/control/plc_checks.h"
#include "simulation/control/simulation_services.h"
#include "simulation/control/start_report.h"
#include "simulation/engine/cell_sensors.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/run_state_reset.h"
#include "simulation/engine/step_counters.h"

using engine::at;

u8 passo_eseguito = 0;

namespace {

void ferma() {
    simulazione_in_corso = 0;
    simulation_services().unlock_view();
    for (programma& p : programmi) {
        p.set_attivo(0);
        p.set_selezionato(0);
    }
    for (chiamata& c : chiamate) {
        c.set_attiva(0);
        c.set_selezionato(0);
    }
    for (pulsante& p : pulsanti)
        p.set_premuto(0);
    simulation_services().show_run_pictures(false);
    simulation_services().unlock_commands();
    simulation_services().restore_component_panels();
    // The drawing and the document text come back with the next idle tick.
}

// The start itself, once the chain has passed.
void avvia() {
    simulation_services().lock_view();
    // The document as the run finds it, which Stop gives back: what the question before dropping
    // the document compares and saves while the run lasts. A new element still waiting for its
    // place is no part of it.
    keep_document_for_run();
    simulazione_in_corso = 1;
    simulation_services().show_run_pictures(true);
    simulation_services().lock_commands();
}

} // namespace

u8 controlla_attuatore_robot(const std::string& attuatore, const std::string& parte,
                             const std::string& nome_robot) {
    // Every actuator the run links to a robot part counts: cylinders and icons alike.
    if (attuatore_cella_valido(attuatore)) return 0;
    static const std::pair<const char*, int> messaggi[] = {
        {"base", 748}, {"montante", 749}, {"braccio", 747}, {"polso", 750}, {"pinze", 751}};
    int numero = 0;
    for (const auto& [tag, n] : messaggi)
        if (parte == tag) numero = n;
    if (numero == 0) {
        // An axis without a message of its own still names the robot.
        std::optional<std::string> riga;
        if (lingua_corrente == "Italiano" || lingua_corrente == "Inglese") riga = "Robot: " + nome_robot;
        simulation_services().show_detail(riga);
        return 1;
    }
    segnala_errore_avvio("Robot: ", "Robot: ", nome_robot, numero);
    return 1;
}

u8 controlla_attuatori_robot() {
    struct Asse {
        const std::string& (robot::*campo)() const;
        const char* parte;
    };
    static const Asse assi[] = {
        {&robot::get_attuatore_base_pos, "base"},       {&robot::get_attuatore_montante_pos, "montante"},
        {&robot::get_attuatore_braccio_pos, "braccio"}, {&robot::get_attuatore_polso_pos, "polso"},
        {&robot::get_attuatore_pinze_pos, "pinze"},
    };
    for (int r = 1; r < max_robot; ++r) {
        const robot& k = elenco_robot[at(r)];
        if (k.get_nome().empty()) continue;
        for (const Asse& a : assi) {
            const std::string& nome = (k.*a.campo)();
            if (!nome.empty() && controlla_attuatore_robot(nome, a.parte, k.get_nome()) != 0) return 1;
        }
    }
    return 0;
}

namespace {

// A refused start leaves the document as it found it: the junctions the checks merged come back.
// A start that passes keeps them merged until the run ends.
u8 rifiutato(u8 esito) {
    ripristina_giunzioni_unite();
    return esito;
}

} // namespace

u8 controlla_avvio() {
    ControlloInCorso in_corso;
    u8 esito = prepara_rete();
    if (esito == 0) esito = controlla_attuatori_robot();
    if (esito == 0) esito = verifica_dispositivi_cella();
    if (esito == 0) esito = controlla_contatti_motori();
    if (esito == 0) esito = controlla_bobine_motori();
    if (esito == 0) esito = controlla_programma_plc();
    if (esito != 0) return rifiutato(esito);
    azzera_stato_simulazione();
    esito = diagnosi_circuito() ? 1 : 0;
    if (esito == 0) esito = verifica_circuito();
    return esito != 0 ? rifiutato(esito) : 0;
}

namespace {
void imposta_modo(const std::string& modo) {
    if (modo == "continua") modo_passo_passo = 0;
    if (modo == "passo-passo") modo_passo_passo = 1;
}
} // namespace

void avvia_arresta_simulazione(const std::string& modo) {
    document_services().deselect_all();
    imposta_modo(modo);
    if (simulazione_in_corso == 1) {
        ferma();
        return;
    }
    simulation_services().end_waits();
    if (controlla_avvio() != 0) return;
    avvia();
    simulation_services().enable_command("b_print", true);
    simulation_services().hide_component_panels();
    simulation_services().focus_sheet();
}

void avvia_simulazione_esempio(const std::string& modo) {
    document_services().deselect_all();
    // The example plays in the mode it asks for, whatever mode the last run of the user's own was in.
    imposta_modo(modo);
    if (controlla_avvio() != 0) return;
    avvia();
    simulation_services().focus_sheet();
}

u8 termina_simulazione(const std::function<void()>& before_dropping) {
    // The question first: Cancel leaves the run, the example and the document as they are.
    if (verifica_modifiche(before_dropping) == 1) return 1;
    simulazione_in_corso = 0;
    const auto& enable = simulation_services().enable_command;
    for (const char* n : {"b_print", "b_sim", "b_sim_passo", "Run"})
        enable(n, true);
    simulation_services().restore_component_panels();
    // The commands of the view shown, the zoom buttons among them.
    simulation_services().unlock_commands();
    // The document was emptied when it was dropped (verifica_modifiche goes on only through
    // cancella_documento), and nothing has been written into its slots since: the marks of the
    // settings read and the run state are what is left, each reset once.
    azzera_impostazioni_lette();
    azzera_stato_simulazione();
    avvia_contatori_passi();
    for (auto& t : tracciati)
        t = tracciato{};
    simulation_services().show_run_pictures(false);
    simulation_services().tick();
    return 0;
}
