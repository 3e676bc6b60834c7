#include "simulation/engine/pilot_actuation.h"

#include <string>

#include "simulation/engine/engine_common.h"

using namespace std::string_view_literals;

using engine::at;

namespace {

// What lies at a pilot port, read once a pass: the pass changes no link, kind or name.
enum class Fonte : u8 { nessuna, linea, sorgente, porta, memoria_sinistra, memoria_destra, simbolo };

struct Pilota {
    Fonte fonte = Fonte::nessuna;
    int k = 0; // the element's slot, in range
};

// How the pilots move the valve: a three-position valve with pilots and centring springs, a
// double pilot, or one pilot (the left one against a spring or not, the right one).
enum class Pilotaggio : u8 { nessuno, tre_posizioni, doppio, sinistro, destro };

struct PianoPiloti {
    Pilotaggio modo = Pilotaggio::nessuno;
    bool molla = false; // the right-hand command of a left-piloted valve is a spring
    Pilota sin, des;
    // Nothing at the pilots and nothing done without a signal.
    bool inerte() const {
        if (modo == Pilotaggio::nessuno) return true;
        if (modo == Pilotaggio::tre_posizioni || (modo == Pilotaggio::sinistro && molla)) return false;
        return sin.fonte == Fonte::nessuna && des.fonte == Fonte::nessuna;
    }
};

Pilota pilota(const valvola& val, bool sinistro) {
    const std::string& el = sinistro ? val.get_elemento_pilota_sin() : val.get_elemento_pilota_des();
    const int k = sinistro ? val.get_indice_pilota_sin() : val.get_indice_pilota_des();
    Pilota p;
    auto fonte = [&](Fonte f, int bound) {
        if (engine::slot(k, bound)) p.fonte = f, p.k = k;
    };
    if (el == "linea"sv) {
        fonte(Fonte::linea, max_linee);
    } else if (el == "sorgente"sv) {
        p.fonte = Fonte::sorgente;
    } else if (el == "porta"sv) {
        fonte(Fonte::porta, max_logici);
    } else if (el == "memoria"sv) {
        const std::string& estremo = sinistro ? val.get_estremo_pilota_sin() : val.get_estremo_pilota_des();
        fonte(estremo == "sin"sv ? Fonte::memoria_sinistra : Fonte::memoria_destra, max_logici);
    } else if (el == "simbolo"sv) {
        fonte(Fonte::simbolo, max_simboli);
    }
    return p;
}

// Inlined into the walk that fills the pass's table, which asks for the plan of every slot in use.
[[gnu::always_inline]] inline PianoPiloti piano_piloti(int v) {
    PianoPiloti p;
    if (!engine::valvola_usata(v)) return p;
    const valvola& val = valvole[at(v)];
    const std::string& sin = val.get_comando_sinistro();
    const std::string& des = val.get_comando_destro();
    if (val.get_numero_posizioni() == 3) {
        if (des != "PNE_MOL"sv) return p;
        p.modo = Pilotaggio::tre_posizioni;
    } else if (sin == "PN"sv && des == "PN"sv) {
        p.modo = Pilotaggio::doppio;
    } else if (sin == "PN"sv) {
        p.modo = Pilotaggio::sinistro;
        p.molla = des == "MOLLA"sv;
    } else if (des == "PN"sv) {
        p.modo = Pilotaggio::destro;
    } else {
        return p;
    }
    p.sin = pilota(val, true);
    p.des = pilota(val, false);
    return p;
}

// The signal of the symbol at a pilot; a compressor on the left pilot sets "SI" at once.
u8 segnale_simbolo(valvola& val, int v, bool sinistro, int k) {
    const simbolo& s = simboli[at(k)];
    const std::string& t = s.get_tipo();
    const u8 p1 = s.get_pressione_1() == 1 ? 1 : 0;
    const u8 p2 = s.get_pressione_2() == 1 ? 1 : 0;
    if (t == "compress"sv) {
        if (s.get_collegamento_numero_7() != v) return 0;
        if (sinistro && s.get_collegamento_tipo_7() == "sin"sv) {
            engine::imposta_posizione(val, "SI");
            return 1;
        }
        return !sinistro && s.get_collegamento_tipo_7() == "des"sv ? 1 : 0;
    }
    if (t == "sca_rap"sv) return p2;
    if (t == "lubri"sv || t == "raff"sv || t == "risc"sv || t == "essic"sv || t == "filtro"sv ||
        t == "fil_con_man"sv || t == "fil_con_aut"sv || t == "stro_bid_no"sv || t == "stro_uni_no"sv ||
        t == "stro_bid_reg"sv || t == "stro_uni_reg"sv || t == "frml"sv || t == "valv_reg"sv ||
        t == "serbat"sv || t == "far_na"sv || t == "far_nc"sv)
        return p1 | p2;
    if (t == "non_rit"sv) return p1;
    if (t == "ape_pil"sv) {
        if (sinistro) return p1 | p2;
        if (s.get_collegamento_numero_6() == v) return p1;
        if (s.get_collegamento_numero_7() == v) return p2;
        return 0;
    }
    if (t == "chiu_pil"sv) return sinistro ? p1 : (p1 | p2);
    return 0;
}

// The signal at one pilot; a source (or a compressor) on the left pilot sets "SI" at once.
u8 segnale(valvola& val, int v, bool sinistro, const Pilota& p) {
    switch (p.fonte) {
    case Fonte::linea:
        return linee[at(p.k)].get_attiva() == 1 ? 1 : 0;
    case Fonte::sorgente:
        if (sinistro) engine::imposta_posizione(val, "SI");
        return 1;
    case Fonte::porta:
        return logici[at(p.k)].get_uscita() == 1 ? 1 : 0;
    case Fonte::memoria_sinistra:
        return logici[at(p.k)].get_memoria_sinistra() == 1 ? 1 : 0;
    case Fonte::memoria_destra:
        return logici[at(p.k)].get_memoria_destra() == 1 ? 1 : 0;
    case Fonte::simbolo:
        return segnale_simbolo(val, v, sinistro, p.k);
    default:
        return 0;
    }
}

void aziona(int v, const PianoPiloti& p) {
    valvola& val = valvole[at(v)];
    switch (p.modo) {
    case Pilotaggio::nessuno:
        return;
    case Pilotaggio::tre_posizioni: {
        // What it held before its pilots are read: a source there may set it.
        const bool prima_de = val.get_posizione() == "DE"sv;
        if (prima_de)
            engine::imposta_posizione_memorizzata(val, "DE");
        else if (val.get_posizione() == "SI"sv)
            engine::imposta_posizione_memorizzata(val, "SI");
        const u8 L = segnale(val, v, true, p.sin);
        const u8 R = segnale(val, v, false, p.des);
        if (L && R)
            engine::imposta_posizione(val, prima_de ? "DE" : "SI");
        else if (L)
            engine::imposta_posizione(val, "SI");
        else if (R)
            engine::imposta_posizione(val, "DE");
        else
            engine::imposta_posizione(val, "NO");
        return;
    }
    case Pilotaggio::doppio: {
        const bool era_no = val.get_posizione() == "NO"sv;
        const u8 L = segnale(val, v, true, p.sin);
        const u8 R = segnale(val, v, false, p.des);
        if (L && R)
            engine::imposta_posizione(val, era_no ? "NO" : "SI");
        else if (L)
            engine::imposta_posizione(val, "SI");
        else if (R)
            engine::imposta_posizione(val, "NO");
        return;
    }
    case Pilotaggio::sinistro: {
        // Only the left pilot's signal can write: the right one is not asked.
        if (segnale(val, v, true, p.sin))
            engine::imposta_posizione(val, "SI");
        else if (p.molla)
            engine::imposta_posizione(val, "NO");
        return;
    }
    case Pilotaggio::destro: {
        segnale(val, v, true, p.sin); // a source or compressor there still sets "SI"
        if (segnale(val, v, false, p.des)) engine::imposta_posizione(val, "NO");
        return;
    }
    }
}

bool agisce(const PianoPiloti& p) {
    return !p.inerte();
}

// A valve whose pilots can do nothing is not visited inside a pass.
engine::PianiDelPasso<PianoPiloti, max_valvole, engine::valvole_usate, piano_piloti, agisce> piani;

} // namespace

void aziona_valvole_pneumatiche() {
    piani.su_tutti([](int v, const PianoPiloti& p) { aziona(v, p); });
}
