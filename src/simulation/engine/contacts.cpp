#include "simulation/engine/contacts.h"

#include <array>
#include <string>

#include "simulation/engine/actuator_kind.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/name_case.h"

using namespace std::string_view_literals;

using engine::at;

namespace {

bool carico(int c) {
    return engine::slot(c, max_cilindri) && cilindri[at(c)].get_stato_pressione() == "carico"sv;
}

int corsa(int c) {
    return cilindri[at(c)].get_avanzamento_stelo();
}

// A solenoid is recognised while the valve's label still names it.
bool solenoide_riconosciuto(int s, const labella& etichetta) {
    return engine::cilindro_usato(s) && etichetta.get_testo() == cilindri[at(s)].get_secondo_finecorsa();
}

bool is_contatto(const std::string& cmd) {
    using engine::vale;
    return vale(cmd, "CONTATTO") || vale(cmd, "TIMER_RITAP") || vale(cmd, "TIMER_RICHIUS") ||
           vale(cmd, "TIMER_IMPULSO") || vale(cmd, "SENSORE") || vale(cmd, "FINECORSA");
}

// What operates a valve, from its commands, links and names and those of its actuators: a pass
// changes none of them, only positions, pressures and rods.
enum class Comando : u8 { nessuno, tre_posizioni, elettrica, rotella, contatto };

// Which names of the linked actuators name the valve: the left actuator's limit switches, the
// right one's three sensors.
enum Nome : u8 {
    primo_finecorsa = 1,
    secondo_finecorsa = 2,
    bobina = 4, // the second limit switch is the actuator's own name: a relay coil
    sensore_1 = 8,
    sensore_2 = 16,
    sensore_3 = 32,
};

// Four bytes, the flags in one: a plan is put together in one register, comes back in it and goes
// into the table in one store.
struct alignas(4) PianoComando {
    Comando comando = Comando::nessuno;
    u8 nomi = 0;
    bool sinistro_riconosciuto : 1 = false, destro_riconosciuto : 1 = false; // solenoids
    bool molla : 1 = false, elettrico : 1 = false;                           // the right-hand command
    bool rele : 1 = false;                                                   // a "CONTATTO" contact
};

// `nomina` tells whether a name of an actuator names the valve; only a contact can be a coil's.
template <typename Nomina> u8 nomi_degli_attuatori(const valvola& v, bool contatto, Nomina nomina) {
    u8 nomi = 0;
    const int c = v.get_attuatore_sinistro(), r = v.get_rotella_collegata();
    if (engine::cilindro_usato(c)) {
        const cilindro& a = cilindri[at(c)];
        if (nomina(a.get_primo_finecorsa())) nomi |= primo_finecorsa;
        if (nomina(a.get_secondo_finecorsa())) {
            nomi |= secondo_finecorsa;
            if (contatto && a.get_secondo_finecorsa() == a.get_nome()) nomi |= bobina;
        }
    }
    if (engine::cilindro_usato(r)) {
        const cilindro& a = cilindri[at(r)];
        if (nomina(a.get_nome_sensore_1())) nomi |= sensore_1;
        if (nomina(a.get_nome_sensore_2())) nomi |= sensore_2;
        if (nomina(a.get_nome_sensore_3())) nomi |= sensore_3;
    }
    return nomi;
}

PianoComando piano_comando(int vi) {
    PianoComando p;
    if (!engine::valvola_usata(vi)) return p;
    const valvola& v = valvole[at(vi)];
    const std::string& N = v.get_nome();
    const std::string& sin = v.get_comando_sinistro();
    const std::string& des = v.get_comando_destro();
    using engine::vale;
    if (vale(des, "ELE_MOL")) {
        p.comando = Comando::tre_posizioni;
    } else if (vale(sin, "ELETTRICO")) {
        p.comando = Comando::elettrica;
        p.molla = vale(des, "MOLLA");
        p.elettrico = vale(des, "ELETTRICO");
    } else if (vale(sin, "ROTELLA")) {
        p.comando = Comando::rotella;
        p.nomi = nomi_degli_attuatori(v, false, [&](const std::string& f) { return N == f; });
        return p;
    } else if (is_contatto(sin)) {
        p.comando = Comando::contatto;
        p.rele = vale(sin, "CONTATTO");
        // Also by the name with its letters' case swapped.
        p.nomi = nomi_degli_attuatori(
            v, true, [&](const std::string& f) { return N == f || (!f.empty() && uguale_invertito(N, f)); });
        return p;
    } else {
        return p;
    }
    p.sinistro_riconosciuto =
        solenoide_riconosciuto(v.get_attuatore_sinistro(), etichette_primo_solenoide[at(vi)]);
    p.destro_riconosciuto =
        solenoide_riconosciuto(v.get_attuatore_destro(), etichette_secondo_solenoide[at(vi)]);
    return p;
}

// Whether the plan can move the valve: a solenoid valve only through a solenoid its label still
// names, a roller or contact only through names of its actuators that name it.
bool agisce(const PianoComando& p) {
    switch (p.comando) {
    case Comando::nessuno:
        return false;
    case Comando::elettrica:
        return (p.molla && p.sinistro_riconosciuto) ||
               (p.elettrico && (p.sinistro_riconosciuto || p.destro_riconosciuto));
    case Comando::rotella:
    case Comando::contatto:
        return p.nomi != 0;
    default:
        return true;
    }
}

// A valve nothing can move is not visited inside a pass.
engine::PianiDelPasso<PianoComando, max_valvole, engine::valvole_usate, piano_comando, agisce> piani_comando;

void valvola_tre_posizioni(const PianoComando& p, valvola& v) {
    const std::string& pos = v.get_posizione();
    if (pos == "SI"sv)
        engine::imposta_posizione_memorizzata(v, "SI");
    else if (pos == "DE"sv)
        engine::imposta_posizione_memorizzata(v, "DE");
    const bool sin = p.sinistro_riconosciuto && carico(v.get_attuatore_sinistro());
    const bool des = p.destro_riconosciuto && carico(v.get_attuatore_destro());
    if (sin && des) {
        // Both on: the valve stays on the side it was last found on; before it has reached a
        // side there is nothing to remember and it keeps its position.
        if (!v.get_posizione_memorizzata().empty()) v.set_posizione(v.get_posizione_memorizzata());
    } else if (sin) {
        engine::imposta_posizione(v, "SI");
    } else if (des) {
        engine::imposta_posizione(v, "DE");
    } else {
        engine::imposta_posizione(v, "NO");
    }
}

void valvola_elettrica(const PianoComando& p, valvola& v) {
    const bool sin = p.sinistro_riconosciuto && carico(v.get_attuatore_sinistro());
    if (p.molla) {
        if (p.sinistro_riconosciuto) engine::imposta_posizione(v, sin ? "SI" : "NO");
    } else if (p.elettrico) {
        const bool des = p.destro_riconosciuto && carico(v.get_attuatore_destro());
        if (sin && !des) engine::imposta_posizione(v, "SI");
        if (des && !sin) engine::imposta_posizione(v, "NO");
    }
}

// A roller valve or a contact follows the rods of the actuators whose names name it.
void segui_attuatori(const PianoComando& p, valvola& v) {
    if (p.nomi == 0) return;
    const int c = v.get_attuatore_sinistro(), r = v.get_rotella_collegata();
    // Each name that names the valve sets it on or off in turn: the last one decides, and the
    // position is written once.
    bool acceso = false;
    if (p.nomi & primo_finecorsa) acceso = corsa(c) == 0;
    if (p.nomi & secondo_finecorsa) acceso = corsa(c) == 7;
    if (p.nomi & bobina) {
        const cilindro& a = cilindri[at(c)];
        acceso = a.get_stato_pressione() == "carico"sv;
        // A normally closed relay contact holds for the pass in which its coil dropped out.
        if (p.rele && !acceso && v.get_posizione() == "SI"sv && a.get_stato_impulso() == 1 &&
            v.get_tipo() == "B"sv)
            acceso = true;
    }
    if (p.nomi & sensore_1) acceso = corsa(r) == 2;
    if (p.nomi & sensore_2) acceso = corsa(r) == 4;
    if (p.nomi & sensore_3) acceso = corsa(r) == 6;
    engine::imposta_posizione(v, acceso ? "SI" : "NO");
}

} // namespace

void aggiorna_lampade_uscite() {
    for (const int c : engine::tipi_attuatori().rele) {
        const cilindro& b = cilindri[at(c)];
        const std::string& cmd = b.get_primo_finecorsa();
        const int l = b.get_lampada_comandata();
        if ((cmd != "mono"sv && cmd != "set"sv && cmd != "reset"sv) || l == 0) continue;
        if (!engine::slot(l, max_lampade)) continue;
        lampada& lamp = lampade[at(l)];
        lamp.set_accesa(b.get_stato_pressione() == "carico"sv && lamp.get_indice_uscita_plc() != 0 ? 1 : 0);
    }
}

namespace {

// A "CONTATTO" contact: its kind and command are the pass's constants.
bool contatto_plc(int vi) {
    if (!engine::valvola_usata(vi)) return false;
    const valvola& v = valvole[at(vi)];
    return v.get_numero_vie() == 10 && v.get_comando_sinistro() == "CONTATTO"sv;
}

bool vero(const bool& b) {
    return b;
}

// Inside a pass only the contacts are visited.
engine::PianiDelPasso<bool, max_valvole, engine::valvole_usate, contatto_plc, vero> contatti;

void valuta_contatto(int vi) {
    valvola& v = valvole[at(vi)];
    // Each binding sets the contact on or off in turn: the last one decides, and the position is
    // written once, if any did.
    enum : u8 { nessuno, spento, acceso } stato = nessuno;
    auto imposta = [&](bool on) { stato = on ? acceso : spento; };
    const bool plc = v.get_numero_posizioni() == 1;
    const int b1 = v.get_primo_rele(), b2 = v.get_secondo_rele();
    const bool bobine = engine::slot(b1, max_cilindri);
    if (plc && bobine) imposta(carico(b1) && (b2 == 0 || carico(b2)));
    const int p = v.get_pulsante_contatto();
    if (plc && engine::slot(p, max_pulsanti)) {
        const pulsante& pb = pulsanti[at(p)];
        if (pb.get_contatto() == "NA"sv) imposta(pb.get_premuto() == 1);
        if (pb.get_contatto() == "NC"sv) imposta(pb.get_premuto() != 1);
    }
    const int cont = v.get_contatore_contatto();
    if (engine::slot(cont, max_logici)) imposta(logici[at(cont)].get_uscita() == 1);
    const int t = v.get_timer_contatto();
    const bool timer = engine::slot(t, max_logici);
    if (timer) imposta(logici[at(t)].get_uscita() == 1);
    if (stato == nessuno) return;
    // Normally closed: the pass in which the coil or timer dropped out keeps the contact operated.
    if (stato == spento && v.get_posizione() == "SI"sv && v.get_tipo() == "B"sv &&
        ((bobine && cilindri[at(b1)].get_stato_impulso() == 1) ||
         (timer && logici[at(t)].get_stato_impulso() == 1)))
        stato = acceso;
    engine::imposta_posizione(v, stato == acceso ? "SI" : "NO");
}

} // namespace

void valuta_contatti() {
    contatti.su_tutti([](int vi, bool contatto) {
        if (contatto) valuta_contatto(vi);
    });
}

namespace {

void esegui_comando(int vi, const PianoComando& p) {
    valvola& v = valvole[at(vi)];
    switch (p.comando) {
    case Comando::nessuno:
        return;
    case Comando::tre_posizioni:
        valvola_tre_posizioni(p, v);
        return;
    case Comando::elettrica:
        valvola_elettrica(p, v);
        return;
    default:
        segui_attuatori(p, v);
        return;
    }
}

} // namespace

void valuta_comandi_valvole() {
    piani_comando.su_tutti([](int v, const PianoComando& p) { esegui_comando(v, p); });
}
