/*
 * Runs one pass of the circuit network. valuta_circuito calls the numbered steps in a fixed order
 * and goes over contacts, valve supply, set/reset pairs, pilots and line pressure several times,
 * so later steps see what earlier ones produced. The lists of actuators and logic units that the
 * steps walk are kept between calls. They are built again when engine::passo_corrente() changes or
 * is 0. Pulse states step from 1 to 2 to 0, one step per pass, and valve hold times count up by
 * one per pass.
 */
#include "simulation/engine/network_pass.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "simulation/engine/actuator_kind.h"
#include "simulation/engine/cell_coupling.h"
#include "simulation/engine/coil_latches.h"
#include "simulation/engine/contacts.h"
#include "simulation/engine/cylinder_evaluator.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/line_pressure.h"
#include "simulation/engine/logic_evaluators.h"
#include "simulation/engine/pilot_actuation.h"
#include "simulation/engine/run_state_reset.h"
#include "simulation/engine/step_counters.h"
#include "simulation/engine/symbol_step.h"
#include "simulation/engine/valve_supply.h"

using namespace std::string_view_literals;

using engine::at;

namespace {

// The tests run 2 first, then 1. A pulse at 1 becomes 2 and stays there for this pass, then goes
// to 0 on the next. In the other order, 1 would fall straight to 0.
void invecchia(int& impulso) {
    if (impulso == 2) impulso = 0;
    if (impulso == 1) impulso = 2;
}

// The actuators the pass's own steps evaluate, found by one walk when the pass opens (anew at each
// step outside one): kinds, PLC coils and commands never change within a pass.
struct Attuatori {
    // The pass the lists were built for. Since 0 never matches, the lists are built again.
    unsigned passo = 0;
    std::vector<int> plc_mono;     // step 8: PLC output coils with a "mono" command
    // Step 12: actuators but solenoids, cylinders and icons, and whether each is a PLC coil.
    std::vector<std::pair<int, bool>> passo_12;
    std::vector<int> solenoidi;    // steps 14 and 25
    std::vector<int> temporizzati; // step 15: relays with a timer command
};
Attuatori attuatori;

const Attuatori& attuatori_del_passo() {
    const unsigned passo = engine::passo_corrente();
    // Outside a pass, with passo_corrente at 0, every call walks the cylinders again.
    if (passo != 0 && attuatori.passo == passo) return attuatori;
    Attuatori& a = attuatori;
    for (std::vector<int>* l : {&a.plc_mono, &a.solenoidi, &a.temporizzati})
        l->clear();
    a.passo_12.clear();
    using engine::TipoAttuatore;
    const engine::TipiAttuatori& tipi = engine::tipi_attuatori();
    for (const int i : engine::cilindri_usati()) {
        const cilindro& c = cilindri[at(i)];
        const TipoAttuatore t = tipi.tipo[at(i)];
        // An icon is left out of step 12: its evaluation does nothing.
        if (t == TipoAttuatore::quadro)
            a.solenoidi.push_back(i);
        else if (t != TipoAttuatore::semplice && t != TipoAttuatore::doppio && t != TipoAttuatore::icona)
            a.passo_12.emplace_back(i, t == TipoAttuatore::triplo && c.get_nome_sensore_1() == "1"sv);
        // Only triple actuators can be a mono PLC coil or a timed relay.
        if (t != TipoAttuatore::triplo) continue;
        const std::string& cmd = c.get_primo_finecorsa();
        // Same PLC-coil test as the flag kept with step 12.
        if (cmd == "mono"sv && c.get_nome_sensore_1() == "1"sv) a.plc_mono.push_back(i); // a PLC coil
        if (cmd == "timer_impulso"sv || cmd == "timer_off"sv || cmd == "timer_on"sv)
            a.temporizzati.push_back(i);
    }
    a.passo = passo;
    return a;
}

// The logic units the pass's own steps walk, found by one walk when the pass opens (anew at each
// step outside one): presence, kinds and families never change within a pass.
enum class Unita : u8 { sequenziatore, memoria, contatore, operazione_plc, temporizzatore, timer_plc, porta };

// What a kind's tag names by itself; the family decides between an operation and a timer.
enum class Tag : u8 { sequenziatore, memoria, contatore, temporizzatore, timer_plc, altro };

// By the length first, then the one or few tags of that length.
Tag tag(const std::string& t) {
    using engine::vale;
    // Example: "mem_1_ap" has 8 characters, so it is compared only with the three tags of that
    // length.
    switch (t.size()) {
    case 3:
        return vale(t, "ton") || vale(t, "tof") || vale(t, "rto") ? Tag::timer_plc : Tag::altro;
    case 5:
        return vale(t, "mem_2") || vale(t, "mem_1") ? Tag::memoria : Tag::altro;
    case 7:
        return vale(t, "impulso") ? Tag::temporizzatore : Tag::altro;
    case 8:
        if (vale(t, "mem_1_ap") || vale(t, "mem_1_dp")) return Tag::memoria;
        return vale(t, "conta_su") ? Tag::contatore : Tag::altro;
    case 9:
        return vale(t, "conta_giu") ? Tag::contatore : Tag::altro;
    case 11:
        return vale(t, "ritardo_ins") || vale(t, "ritardo_dis") ? Tag::temporizzatore : Tag::altro;
    case 12:
        return vale(t, "conta_doppio") ? Tag::contatore : Tag::altro;
    case 13:
        return vale(t, "sequenziatore") ? Tag::sequenziatore : Tag::altro;
    case 14:
        return vale(t, "ritardo_doppio") ? Tag::temporizzatore : Tag::altro;
    case 15:
        return vale(t, "ritardo_ins_uno") || vale(t, "ritardo_dis_uno") ? Tag::temporizzatore : Tag::altro;
    default:
        return Tag::altro;
    }
}

// Order matters. A sequencer, memory or counter tag wins over the family, and family 4 or 5 wins
// over the timer tags. So a "ton" of family 4 is evaluated as a PLC operation while still listed
// among the PLC timers by its tag.
Unita unita(const logico& u, Tag k) {
    if (k == Tag::sequenziatore) return Unita::sequenziatore;
    if (k == Tag::memoria) return Unita::memoria;
    if (k == Tag::contatore) return Unita::contatore;
    if (u.get_famiglia() == 4 || u.get_famiglia() == 5) return Unita::operazione_plc;
    if (k == Tag::temporizzatore) return Unita::temporizzatore;
    if (k == Tag::timer_plc) return Unita::timer_plc;
    return Unita::porta;
}

struct Logici {
    unsigned passo = 0;
    std::vector<std::pair<int, Unita>> presenti; // step 20, in slot order
    std::vector<int> memorie;                    // steps 18 and 29
    std::vector<int> timer_plc;                  // PLC timers by their kind, whatever their family
};
Logici logici_passo;

const Logici& logici_del_passo() {
    const unsigned passo = engine::passo_corrente();
    if (passo != 0 && logici_passo.passo == passo) return logici_passo;
    Logici& l = logici_passo;
    l.presenti.clear();
    l.memorie.clear();
    l.timer_plc.clear();
    // Slot 0 is skipped. presenti keeps slot order, which is the order elementi_logici evaluates
    // them in.
    for (int i = 1; i < max_logici; ++i) {
        if (!engine::logico_presente(i)) continue;
        const logico& u = logici[at(i)];
        const Tag t = tag(u.get_tipo());
        const Unita k = unita(u, t);
        l.presenti.emplace_back(i, k);
        if (k == Unita::memoria) l.memorie.push_back(i);
        if (t == Tag::timer_plc) l.timer_plc.push_back(i);
    }
    l.passo = passo;
    return l;
}

// Steps 2 and 3 age the pulse state of the relays and of every unit with a PLC timer tag.
void impulsi() {
    for (const int i : engine::tipi_attuatori().rele) {
        cilindro& c = cilindri[at(i)];
        int p = c.get_stato_impulso();
        invecchia(p);
        c.set_stato_impulso(p);
    }
    for (const int i : logici_del_passo().timer_plc) {
        logico& u = logici[at(i)];
        int p = u.get_stato_impulso();
        invecchia(p);
        u.set_stato_impulso(p);
    }
}

// A call follows its input: a line that is active, a valve that is supplied, or a logic unit whose
// output is 1. An index outside the slots makes it inactive, and any other input type leaves it as
// it was.
void chiamate_e_programmi() {
    for (int i = 1; i < max_chiamate; ++i) {
        chiamata& c = chiamate[at(i)];
        if (c.get_presente() != 1) continue;
        const std::string& t = c.get_tipo_ingresso();
        const int k = c.get_indice_ingresso();
        auto imposta = [&](bool attiva) {
            c.set_attiva(attiva ? 1 : 0);
            c.set_selezionato(attiva ? 1 : 0);
        };
        if (t == "linea"sv) imposta(engine::slot(k, max_linee) && linee[at(k)].get_attiva() == 1);
        if (t == "valvola"sv) imposta(engine::slot(k, max_valvole) && valvole[at(k)].get_alimentata() == 1);
        if (t == "porta"sv) imposta(engine::slot(k, max_logici) && logici[at(k)].get_uscita() == 1);
    }
    for (int i = 1; i < max_programmi; ++i) {
        programma& p = programmi[at(i)];
        if (p.get_presente() != 1) continue;
        u8 attivo = 0;
        // The main program is always active. Any other program follows the call it names, and is
        // inactive when that index is out of range.
        if (p.get_principale() == 1) {
            attivo = 1;
        } else {
            const int c = p.get_indice_chiamata();
            attivo = engine::slot(c, max_chiamate) ? chiamate[at(c)].get_attiva() : 0;
        }
        p.set_attivo(attivo);
        p.set_selezionato(attivo);
    }
}

// The speed setting gives the rod's divider; a setting outside 0..10 is taken at its limit.
void ritardi_cilindri() {
    for (const int i : engine::cilindri_usati()) {
        int v = cilindri[at(i)].get_velocita();
        v = v < 0 ? 0 : (v > 10 ? 10 : v);
        // Example: setting 3 gives 7, 10 gives 0, and -5 is taken as 0, giving 10.
        velocita_cilindri[at(i)] = static_cast<float>(10 - v);
    }
}

void sweep_contatti() {
    valuta_comandi_valvole();
}

// Contacts are evaluated before and after the valve supply, so the second run reads the supply
// just set.
void sweep_valvole() {
    valuta_contatti();
    valuta_alimentazione_valvole();
    valuta_contatti();
    simula_simboli();
    aggiorna_pressione_linee();
}

// risolvi_coppie_set_reset_2 always runs before risolvi_coppie_set_reset, and only the latter gets
// d.
void sweep_latch(bool d) {
    risolvi_coppie_set_reset_2();
    risolvi_coppie_set_reset(d);
}

void sweep_piloti(bool d) {
    // PLC coils are evaluated only when sensori_cilindri_presenti is 1.
    if (sensori_cilindri_presenti == 1) valuta_bobine_plc();
    sweep_latch(d);
    aziona_valvole_pneumatiche();
}

void solenoidi() {
    for (const int i : attuatori_del_passo().solenoidi)
        valuta_cilindro(i);
}

void memorie() {
    for (const int i : logici_del_passo().memorie)
        valuta_memoria(i);
}

void elementi_logici() {
    for (const auto& [i, k] : logici_del_passo().presenti) {
        const logico& u = logici[at(i)];
        const int p = u.get_programma_plc();
        // p is the unit's PLC program. An index outside the slots counts as not active.
        const bool blocco_attivo = engine::slot(p, max_programmi) && programmi[at(p)].get_attivo() == 1;
        switch (k) {
        case Unita::sequenziatore:
            valuta_sequenziatore(i);
            break;
        case Unita::memoria:
            valuta_memoria(i);
            break;
        case Unita::contatore:
            // A family 3 counter bound to a program is skipped while that program is not active.
            // One with p below 1 is always evaluated.
            if (!(u.get_famiglia() == 3 && p >= 1 && !blocco_attivo)) valuta_contatore(i);
            break;
        case Unita::operazione_plc:
            valuta_operazione_plc(i);
            break;
        case Unita::temporizzatore:
            valuta_temporizzatore(i);
            break;
        case Unita::timer_plc:
            // A PLC timer runs when it has no program or when its program is active.
            if (p < 1 || blocco_attivo) valuta_timer_plc(i);
            break;
        case Unita::porta:
            valuta_porta_logica(i);
            break;
        }
    }
}

// Runs once after appena_azzerato is set to 1, and clears it. Every present mem_2 with both
// outputs at 0 starts with its left output set.
void avvio_memorie() {
    if (appena_azzerato != 1) return;
    appena_azzerato = 0;
    for (int i = 1; i < max_logici; ++i) {
        logico& u = logici[at(i)];
        if (u.get_presente() == 1 && u.get_tipo() == "mem_2"sv && u.get_memoria_sinistra() == 0 &&
            u.get_memoria_destra() == 0)
            u.set_memoria_sinistra(1);
    }
}

void sensori_scaricatori() {
    for (int i = 1; i < max_scaricatori; ++i) {
        const int k = scaricatori[at(i)].get_indice_sensore();
        if (!engine::slot(k, max_valvole)) continue;
        valvola& v = valvole[at(k)];
        // A valve acting as a discharger's sensor is released once its hold count passes 3, on the
        // fourth pass counted by conta_durata_azionamento. Its count then restarts at 0.
        if (v.get_durata_azionamento() > 3) {
            v.set_posizione("NO");
            v.set_azionato_da_cella("NO");
            v.set_durata_azionamento(0);
        }
    }
}

} // namespace

void conta_durata_azionamento() {
    for (const int v : engine::valvole_usate()) {
        valvola& val = valvole[at(v)];
        // The count grows only while the position is "SI", and stops at 100.
        if (engine::vale(val.get_posizione(), "SI") && val.get_durata_azionamento() < 100)
            val.set_durata_azionamento(val.get_durata_azionamento() + 1);
    }
}

void valuta_circuito() {
    // Constructed first, so it lives across every step below.
    const engine::PassoRete passo;
    // This pass reads the devices as the mouse left them.
    pressione_non_vista = 0;
    conta_durata_azionamento(); // 1
    impulsi();                  // 2, 3
    chiamate_e_programmi();     // 4, 5
    ritardi_cilindri();         // 6
    simula_simboli();           // 7
    aggiorna_pressione_linee();
    // Step 8: PLC mono coils run only when programma_consente passes their program.
    for (const int i : attuatori_del_passo().plc_mono) // 8
        if (programma_consente(cilindri[at(i)].get_programma_plc())) valuta_cilindro(i);
    sweep_latch(true); // 9
    sweep_contatti();
    sweep_piloti(true);                                // 10
    sweep_valvole();                                   // 11
    // Step 12: other actuators always run, while PLC coils run only when their program allows.
    for (const auto& [i, bobina] : attuatori_del_passo().passo_12) // 12
        if (!bobina || programma_consente(cilindri[at(i)].get_programma_plc())) valuta_cilindro(i);
    sweep_latch(true);                                     // 13
    solenoidi();                                           // 14
    for (const int i : attuatori_del_passo().temporizzati) // 15
        valuta_rele_temporizzato(i);
    sweep_latch(true); // 16
    sweep_contatti();
    risolvi_coppie_set_reset(true);
    sweep_valvole();
    sweep_piloti(true); // 17
    aggiorna_pressione_linee();
    // Memories are evaluated before the pairs and the valve sweep of step 19.
    memorie();                      // 18
    risolvi_coppie_set_reset(true); // 19
    sweep_valvole();
    elementi_logici();          // 20
    avvio_memorie();            // 21
    aggiorna_pressione_linee(); // 22
    sweep_piloti(true);
    aggiorna_pressione_linee();
    risolvi_coppie_set_reset(true); // 23
    valuta_contatti();
    valuta_alimentazione_valvole();
    valuta_contatti();
    simula_simboli();
    simula_simboli();
    sweep_contatti(); // 24
    risolvi_coppie_set_reset(false);
    sweep_valvole();
    solenoidi();         // 25
    sweep_piloti(false); // 26
    aziona_valvole_pneumatiche();
    risolvi_coppie_set_reset(false); // 27
    valuta_contatti();
    valuta_alimentazione_valvole();
    valuta_contatti();
    risolvi_coppie_set_reset(false);
    valuta_contatti();
    sweep_contatti();
    // Step 28 supplies only valves with 2 or 3 positions.
    valuta_alimentazione_valvole([](const valvola& v) { // 28
        const int n = v.get_numero_posizioni();
        return n == 2 || n == 3;
    });
    aggiorna_pressione_linee();
    simula_simboli();
    simula_simboli();
    // Memories are evaluated on each side of a pressure update.
    memorie(); // 29
    aggiorna_pressione_linee();
    memorie();
    aggiorna_lampade_uscite();                                                               // 30
    sensori_scaricatori();                                                                   // 31
    // Step 32 supplies only valves with 10 ways.
    valuta_alimentazione_valvole([](const valvola& v) { return v.get_numero_vie() == 10; }); // 32
    aggiorna_cella();                                                                        // 33
}
