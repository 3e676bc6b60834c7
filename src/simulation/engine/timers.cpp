// Timers: PLC on-delay, off-delay and retentive on-delay; pneumatic pulse and delay units; timer
// relays. Each timer steps its number's wall-clock delay (delays.h) once per evaluation and
// reads the result from that number's state.
#include <string>

#include "model/store.h"
#include "simulation/engine/delays.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/logic_evaluators.h"
#include "simulation/engine/logic_levels.h"

using namespace std::string_view_literals;

using engine::at;

namespace {

// Number 0 and anything at or past max_numeri_ritardo are rejected, so stato and
// azzera_ingresso_precedente never index outside stati_ritardo.
bool numero_valido(int n) {
    return n >= 1 && n < max_numeri_ritardo;
}

// The state of number n; a number outside 1..99 reads a state at rest.
const stato_ritardo& stato(int n) {
    // One default state, shared by every invalid number and only ever read through this const
    // reference.
    static const stato_ritardo riposo{};
    return numero_valido(n) ? stati_ritardo[at(n)] : riposo;
}

bool acceso(int n) {
    // A delay is on while its remaining time is above zero; every output below is driven from this
    // test.
    return stato(n).residuo > 0;
}

void azzera_ingresso_precedente(int n) {
    if (numero_valido(n)) stati_ritardo[at(n)].ingresso_precedente = 0;
}

// The shown seconds of an on-delay: they climb while it times and drop back to 0 once it is
// done; a short preset drops at once, a longer one keeps a shown 1 or 2 between timings.
int tempo_mostrato(int secondi, int preset, int mostrato) {
    // With preset 10 and seconds 0, a shown 2 keeps 2 while a shown 5 gives 0; with preset 3, any
    // shown value gives 0.
    if (secondi == 0) {
        if (preset <= 3 || mostrato > 2 || mostrato <= 0) return 0;
        return mostrato;
    }
    // While timing, the shown value never falls: seconds 3 against a shown 5 keeps 5.
    return secondi >= mostrato ? secondi : mostrato;
}

// Start gate of "ton" and "rto": an input already on when the timer is idle does not start it.
u8 ingresso_avvio(const logico& l, bool a, bool in_corso) {
    // Every branch overwrites the stored flag. While timing, the flag follows the input. While
    // idle, an input that was also on last evaluation (memoria_ingresso 1) gives 0, so only an
    // input that was off last time starts the timer.
    u8 attivo = l.get_conteggio_attivo();
    if (in_corso)
        attivo = a ? 1 : 0;
    else if (a && l.get_memoria_ingresso() == 1)
        attivo = 0;
    else if (a)
        attivo = 1;
    if (!a) attivo = 0;
    return attivo;
}

bool is_ritardo_pneumatico(const std::string& t) {
    return t == "impulso"sv || t == "ritardo_ins"sv || t == "ritardo_dis"sv || t == "ritardo_ins_uno"sv ||
           t == "ritardo_dis_uno"sv || t == "ritardo_doppio"sv;
}

} // namespace

void valuta_timer_plc(int i) {
    if (!engine::logico_presente(i)) return;
    logico& l = logici[at(i)];
    const std::string& t = l.get_tipo();
    if (!engine::is_timer_plc(t)) return;
    const u8 vecchia = l.get_uscita();
    const int n = l.get_numero();
    u8 memoria = 0;

    // The run input reads valves by their fed flag; the reset accepts contacts as well.
    livelli::accettati acc_a = livelli::con_valvola(livelli::lettura_valvola::alimentata, false);
    livelli::accettati acc_r = livelli::base();
    acc_r.contatto = true;
    bool a = livelli::primo_ingresso(i, acc_a);
    const bool r = livelli::reset(i, acc_r);
    // A reset forgets the delay's previous input, so the ton running test below does not see it.
    if (r) azzera_ingresso_precedente(n);

    // An off-delay has no start gate: its run flag is the raw input.
    if (t == "tof"sv) l.set_conteggio_attivo(a ? 1 : 0);
    if (t == "ton"sv) {
        if (!a) azzera_ingresso_precedente(n);
        memoria = a ? 1 : 0;
        if (r) l.set_conteggio_attivo(0);
        // A ton counts as running while its output is on or its delay saw an input; only then does
        // the input pass ungated.
        const bool in_corso = l.get_uscita() == 1 || stato(n).ingresso_precedente != 0;
        l.set_conteggio_attivo(ingresso_avvio(l, a, in_corso));
        a = l.get_conteggio_attivo() == 1;
    }
    if (t == "rto"sv) {
        memoria = a ? 1 : 0;
        l.set_conteggio_attivo(ingresso_avvio(l, a, l.get_uscita() == 1));
        a = l.get_conteggio_attivo() == 1;
    }

    const int in = a ? 1 : 0;
    if (t == "ton"sv) {
        ritardo_eccitazione(i, in, "SE", "porta");
        l.set_uscita(acceso(n) ? 1 : 0);
    } else if (t == "rto"sv) {
        ritardo_eccitazione(i, in, "SS", "porta");
        // Within this function the retentive output is set only here and cleared only by the reset
        // below, so an rto keeps 1 after its input drops.
        if (acceso(n)) l.set_uscita(1);
    } else {
        ritardo_diseccitazione(i, in, "porta");
        l.set_uscita(acceso(n) ? 1 : 0);
    }
    // The reset acts before the time is shown: a "tof" reset while it counts shows 0 at once.
    if (r) {
        l.set_uscita(0);
        // The kind matches what was stepped above: SE for ton, SS for rto, SA for tof.
        azzera_ritardo(i, t == "ton"sv ? "SE" : t == "rto"sv ? "SS" : "SA");
    }

    if (t == "tof"sv) {
        l.set_ritardo_residuo(stato(n).secondi);
    } else {
        l.set_ritardo_residuo(
            tempo_mostrato(stato(n).secondi, l.get_ritardo_impostato(), l.get_ritardo_residuo()));
        // A ton whose delay holds no previous input shows 0, whatever tempo_mostrato kept.
        if (t == "ton"sv && stato(n).ingresso_precedente == 0) l.set_ritardo_residuo(0);
        if (t == "rto"sv && r) l.set_ritardo_residuo(0);
    }
    // Stored last, so the next evaluation's start gate sees this input; a tof always stores 0.
    l.set_memoria_ingresso(memoria);
    // A falling output edge, including one caused by a reset, flags a pulse on the element.
    if (vecchia == 1 && l.get_uscita() == 0) l.set_stato_impulso(1);
}

void valuta_temporizzatore(int i) {
    if (!engine::logico_presente(i)) return;
    logico& l = logici[at(i)];
    const std::string& t = l.get_tipo();
    if (!is_ritardo_pneumatico(t)) return;
    const int n = l.get_numero();
    const bool a = livelli::primo_ingresso(i, livelli::base_simbolo());
    l.set_conteggio_attivo(a ? 1 : 0);
    const bool s = livelli::alimentazione(i, livelli::base_simbolo());
    const int in = a ? 1 : 0;

    if (t == "impulso"sv || t == "ritardo_ins"sv || t == "ritardo_dis"sv) {
        // Without supply the output drops and the delay is not stepped, so its state waits until
        // supply returns; the _uno kinds below ignore the supply.
        if (!s) {
            l.set_uscita(0);
        } else {
            if (t == "impulso"sv) ritardo_impulso(i, in, "porta");
            if (t == "ritardo_ins"sv) ritardo_eccitazione(i, in, "SE", "porta");
            if (t == "ritardo_dis"sv) ritardo_diseccitazione(i, in, "porta");
            l.set_uscita(acceso(n) ? 1 : 0);
        }
    } else if (t == "ritardo_ins_uno"sv) {
        ritardo_eccitazione(i, in, "SE", "porta");
        l.set_uscita(acceso(n) ? 1 : 0);
    } else if (t == "ritardo_dis_uno"sv) {
        ritardo_diseccitazione(i, in, "porta");
        l.set_uscita(acceso(n) ? 1 : 0);
    } else { // "ritardo_doppio": an on-delay on n, then an off-delay on n + 1
        ritardo_eccitazione(i, in, "SE", "porta");
        if (a) l.set_uscita(acceso(n) ? 1 : 0);
        // The off-delay is stepped only while the output is on; the output drops once the input is
        // off and the delay on n + 1 is no longer on.
        if (l.get_uscita() == 1) ritardo_diseccitazione(i, in, "porta");
        if (!a && !acceso(n + 1)) l.set_uscita(0);
    }

    if (t == "ritardo_doppio"sv) {
        l.set_secondo_ritardo_residuo(stato(n + 1).secondi);
        l.set_ritardo_residuo(
            tempo_mostrato(stato(n).secondi, l.get_ritardo_impostato(), l.get_ritardo_residuo()));
    } else if (t == "ritardo_ins"sv || t == "ritardo_ins_uno"sv) {
        l.set_ritardo_residuo(
            tempo_mostrato(stato(n).secondi, l.get_ritardo_impostato(), l.get_ritardo_residuo()));
    } else {
        // Pulse and off-delay units show the raw seconds of number n.
        l.set_ritardo_residuo(stato(n).secondi);
    }
}

void valuta_rele_temporizzato(int c) {
    if (!engine::cilindro_usato(c)) return;
    cilindro& cil = cilindri[at(c)];
    const std::string& modo = cil.get_primo_finecorsa();
    const int n = cil.get_numero_timer();
    const bool era_scarico = cil.get_stato_pressione() == "scarico"sv;
    // The input is the relay's pressure state as read before this evaluation changes it.
    const int in = cil.get_stato_pressione() == "carico"sv ? 1 : 0;
    if (modo == "timer_on"sv) {
        ritardo_eccitazione(c, in, "SE", "cil");
        if (acceso(n)) {
            engine::imposta_pressione(cil, "carico");
            cil.set_conteggio_timer(0);
        } else {
            engine::imposta_pressione(cil, "scarico");
        }
        // An input of 0 forces unloaded and a zero count, whatever the delay reports.
        if (in == 0) {
            cil.set_conteggio_timer(0);
            engine::imposta_pressione(cil, "scarico");
        }
        cil.set_conteggio_timer(
            tempo_mostrato(stato(n).secondi, cil.get_tempo_timer(), cil.get_conteggio_timer()));
    } else if (modo == "timer_off"sv || modo == "timer_impulso"sv) {
        if (modo == "timer_off"sv)
            ritardo_diseccitazione(c, in, "cil");
        else
            ritardo_impulso(c, in, "cil");
        const bool acceso_ora = acceso(n);
        if (acceso_ora)
            engine::imposta_pressione(cil, "carico");
        else
            engine::imposta_pressione(cil, "scarico");
        cil.set_conteggio_timer(stato(n).secondi);
        // A timer_impulso relay flags a pulse when it turns off in this evaluation after not being
        // unloaded.
        if (modo == "timer_impulso"sv && !era_scarico && !acceso_ora) cil.set_stato_impulso(1);
    }
}
