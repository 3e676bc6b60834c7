#include "model/name_checks_plc.h"

#include "model/name_checks_cell.h"
#include "model/name_checks_circuit.h"
#include "model/notify.h"
#include "model/store.h"

namespace {

bool e_contatore(const std::string& t) {
    return t == "conta_su" || t == "conta_giu" || t == "conta_doppio";
}

bool e_cilindro(const std::string& t) {
    return t == "semplice" || t == "doppio";
}

// What the element scan met, and where.
enum class Campo { nessuno, nome, primo_finecorsa, secondo_finecorsa, sensore_1, sensore_2, sensore_3 };

struct Incontro {
    Campo campo = Campo::nessuno;
    const cilindro* c = nullptr;
};

// The first used record of `cilindri` bearing the name. Its own name is compared for every kind;
// the limit switches only on cylinders and icons (an icon's first one names the coil or motor it
// follows), the sensors only on cylinders: the same fields of coils, lamps and motors hold other
// data ("set", "red", "1" ...), and a free slot holds nothing. Empty fields never match.
Incontro scansione(const std::string& nome) {
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (c.get_nome().empty()) continue;
        const auto uguale = [&nome](const std::string& campo) { return !campo.empty() && campo == nome; };
        if (uguale(c.get_nome())) return {Campo::nome, &c};
        const bool cil = e_cilindro(c.get_tipo());
        if (!cil && c.get_tipo() != "icona") continue;
        if (uguale(c.get_primo_finecorsa())) return {Campo::primo_finecorsa, &c};
        if (uguale(c.get_secondo_finecorsa())) return {Campo::secondo_finecorsa, &c};
        if (!cil) continue;
        if (uguale(c.get_nome_sensore_1())) return {Campo::sensore_1, &c};
        if (uguale(c.get_nome_sensore_2())) return {Campo::sensore_2, &c};
        if (uguale(c.get_nome_sensore_3())) return {Campo::sensore_3, &c};
    }
    return {};
}

constexpr int accetta = -1;  // the bit check accepts the name
constexpr int nulla = -2;    // the bit check leaves its verdict as it was

// The verdict of a hit: for the operand and timer/counter checks (bit = false) a message number,
// 0 for no hit; for the bit check a message number, accetta or nulla.
int esito_incontro(const Incontro& h, bool bit) {
    if (h.campo == Campo::nessuno) return bit ? nulla : 0;
    const cilindro& c = *h.c;
    const std::string& t = c.get_tipo();
    const auto con_indirizzo = [bit](const std::string& indirizzo) {
        if (!indirizzo.empty()) return bit ? accetta : 600;
        return 603;
    };
    switch (h.campo) {
    case Campo::nome:
        if (t == "triplo") return c.get_nome_sensore_1() == "1" ? (bit ? accetta : 600) : 601;
        if (t == "quadro" || t == "lampada" || t == "motore") return 601;
        if (t == "icona") return 722;
        if (e_cilindro(t)) return 602;
        return bit ? nulla : 602;
    case Campo::primo_finecorsa:
        if (t == "icona" && bit) return c.get_secondo_finecorsa().empty() ? 601 : accetta;
        return con_indirizzo(c.get_indirizzo_primo_finecorsa());
    case Campo::secondo_finecorsa:
        if (t == "icona" && bit) return 723;
        return con_indirizzo(c.get_indirizzo_secondo_finecorsa());
    case Campo::sensore_1:
    case Campo::sensore_2:
    case Campo::sensore_3: {
        const std::string& indirizzo = h.campo == Campo::sensore_1   ? c.get_indirizzo_sensore_1()
                                       : h.campo == Campo::sensore_2 ? c.get_indirizzo_sensore_2()
                                                                     : c.get_indirizzo_sensore_3();
        if (!indirizzo.empty()) {
            if (!bit) return 600;
            return h.campo == Campo::sensore_1 ? accetta : nulla;
        }
        return c.get_tipo_sensori() == "pneumatico" ? 602 : 601;
    }
    case Campo::nessuno:
        break;
    }
    return bit ? nulla : 0;
}

// The first named valve or contact bearing the name, or nullptr.
const valvola* primo_elemento_valvola(const std::string& nome) {
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (!v.get_nome().empty() && v.get_nome() == nome) return &v;
    }
    return nullptr;
}

// The first valve actuator label bearing the name: 602 (not a solenoid), 600 (solenoid with an
// address) or 601 (solenoid without one); 0 when no label bears it.
int esito_azionatori(const std::string& nome) {
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (v.get_numero_vie() == 10 || v.get_nome().empty()) continue;
        const auto esito = [](const std::string& comando, const std::string& indirizzo) {
            if (comando != "ELETTRICO") return 602;
            return indirizzo.empty() ? 601 : 600;
        };
        if (etichette_primo_solenoide[static_cast<size_t>(i)].get_testo() == nome)
            return esito(v.get_comando_sinistro(), v.get_indirizzo_sinistro());
        if (etichette_secondo_solenoide[static_cast<size_t>(i)].get_testo() == nome)
            return esito(v.get_comando_destro(), v.get_indirizzo_destro());
    }
    return 0;
}

bool mostra(int messaggio) {
    if (messaggio > 0) segnala_messaggio(messaggio);
    return messaggio > 0;
}

} // namespace

bool nome_contatore_plc_usato(const std::string& nome) {
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        if (l.get_presente() == 1 && e_contatore(l.get_tipo()) && l.get_famiglia() == 3 && l.get_nome() == nome)
            return true;
    }
    return false;
}

bool nome_timer_plc_usato(const std::string& nome) {
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        const std::string& t = l.get_tipo();
        if (l.get_presente() == 1 && (t == "ton" || t == "tof" || t == "rto") && l.get_nome() == nome) return true;
    }
    return false;
}

int controlla_operando_plc(const std::string& nome) {
    if (const int n = esito_incontro(scansione(nome), false); n != 0) return n;
    if (nome_valvola_usato(nome) == 1) return 602;
    if (const valvola* v = primo_elemento_valvola(nome); v && v->get_numero_vie() == 10) {
        if (v->get_numero_posizioni() != 1) return 601;
        if (v->get_comando_destro() != v->get_nome()) return 600;
        if (nome_timer_plc_usato(nome)) return 664;
    }
    if (const int n = esito_azionatori(nome); n != 0) return n;
    for (int i = 1; i < max_pulsanti; ++i) {
        const pulsante& p = pulsanti[static_cast<size_t>(i)];
        if (p.get_presente() == 1 && p.get_nome() == nome) return 600;
    }
    if (cerca_lampada_per_nome(nome) == 1) return 600;
    if (nome_timer_plc_usato(nome)) return 664;
    return 0;
}

int esito_nome_timer_contatore(const std::string& nome) {
    if (const int n = esito_incontro(scansione(nome), false); n != 0) return n;
    if (nome_valvola_usato(nome) == 1) return 602;
    if (const valvola* v = primo_elemento_valvola(nome); v && v->get_numero_vie() == 10) {
        if (v->get_numero_posizioni() != 1) return 601;
        if (v->get_comando_destro() != v->get_nome()) return 600;
    }
    return esito_azionatori(nome);
}

bool controlla_nome_timer_contatore(const std::string& nome) {
    return mostra(esito_nome_timer_contatore(nome));
}

int esito_nome_bit_plc(const std::string& nome) {
    int esito = 0;
    for (int i = 1; i < max_pulsanti; ++i) {
        const pulsante& p = pulsanti[static_cast<size_t>(i)];
        if (p.get_nome() == nome && p.get_tipo() == "cablato") esito = 601;
    }
    const int h = esito_incontro(scansione(nome), true);
    if (h == accetta)
        esito = 0; // the bearer has a PLC address: a refusal above is lifted
    else if (h != nulla)
        esito = h;
    if (esito == 0 && nome_valvola_usato(nome) == 1) esito = 602;
    if (esito == 0) {
        const valvola* v = primo_elemento_valvola(nome);
        if (v && v->get_numero_vie() == 10 && v->get_numero_posizioni() != 1) esito = 601;
    }
    if (esito == 0) {
        const int a = esito_azionatori(nome);
        if (a != 600) esito = a; // a solenoid with an address accepts the name
    }
    return esito;
}

bool controlla_nome_bit_plc(const std::string& nome) {
    return mostra(esito_nome_bit_plc(nome));
}
