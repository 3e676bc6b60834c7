#include "simulation/engine/valve_supply.h"

#include <string>

#include "simulation/engine/engine_common.h"

using namespace std::string_view_literals;

using engine::at;

namespace {

enum class famiglia : u8 { contatto, tre_posizioni, due_posizioni };

bool passa(const valvola& v) {
    return v.get_tipo() == "A"sv ? v.get_posizione() != "NO"sv : v.get_posizione() == "NO"sv;
}

// A three-position three-way valve: the left position passes, the right one does not, the centre
// keeps what the valve had.
void centro_3(valvola& v) {
    if (v.get_posizione() == "SI"sv) v.set_alimentata(1);
    if (v.get_posizione() == "DE"sv) v.set_alimentata(0);
}

bool simbolo_in_pressione(const simbolo& s, int i) {
    const std::string& t = s.get_tipo();
    const bool p1 = s.get_pressione_1() == 1, p2 = s.get_pressione_2() == 1;
    if (t == "sca_rap"sv) return p2;
    if (t == "lubri"sv || t == "raff"sv || t == "risc"sv || t == "essic"sv || t == "filtro"sv ||
        t == "fil_con_man"sv || t == "fil_con_aut"sv || t == "stro_bid_no"sv || t == "stro_uni_no"sv ||
        t == "stro_bid_reg"sv || t == "stro_uni_reg"sv || t == "frml"sv || t == "valv_reg"sv ||
        t == "serbat"sv || t == "far_na"sv || t == "far_nc"sv)
        return p1 || p2;
    if (t == "non_rit"sv) return p1;
    if (t == "ape_pil"sv) {
        if (s.get_collegamento_numero_6() == i) return p1 || p2;
        if (s.get_collegamento_numero_7() == i) return p2;
        return false;
    }
    if (t == "chiu_pil"sv) return p1;
    return false;
}

bool porta_alimenta(const std::string& t) {
    return t == "or_press"sv || t == "and_press"sv || t == "conta_su"sv || t == "conta_giu"sv ||
           t == "impulso"sv || t == "ritardo_dis"sv || t == "ritardo_ins"sv || t == "and"sv || t == "or"sv ||
           t == "not"sv || t == "yes"sv;
}

void da_simbolo(valvola& v, famiglia f, int i, int k) {
    const simbolo& s = simboli[at(k)];
    const int vie = v.get_numero_vie();
    if (s.get_tipo() == "compress"sv) {
        if (s.get_collegamento_tipo_7() != "alim"sv || s.get_collegamento_numero_7() != i) {
            v.set_alimentata(0);
            return;
        }
        // A compressor feeding this element directly.
        u8 flag = 0;
        if (f == famiglia::tre_posizioni && vie == 3) {
            if (v.get_posizione() == "SI"sv) flag = 1;
            if (v.get_posizione() == "NO"sv) flag = v.get_alimentata();
        } else if (f == famiglia::tre_posizioni) {
            flag = 1;
        } else if (f == famiglia::due_posizioni) {
            flag = (vie == 2 || vie == 3) ? (passa(v) ? 1 : 0) : 1;
        }
        if (flag == 0) {
            v.set_alimentata(0);
            return;
        }
    } else if (!simbolo_in_pressione(s, i)) {
        v.set_alimentata(0);
        return;
    }
    if (f == famiglia::tre_posizioni) {
        if (vie == 3) centro_3(v);
        if (vie == 4 || vie == 5) v.set_alimentata(1);
    } else if (f == famiglia::due_posizioni) {
        if (vie == 2 || vie == 3) v.set_alimentata(passa(v) ? 1 : 0);
        if (vie == 5) v.set_alimentata(1);
    }
}

// A live supply: a contact passes by its position, a three-position three-way valve by centre_3;
// `tutte` tells whether every other way count is fed, or only four and five ways.
void alimentazione_viva(valvola& v, famiglia f, bool tutte) {
    const int vie = v.get_numero_vie();
    if (f == famiglia::contatto) {
        v.set_alimentata(passa(v) ? 1 : 0);
    } else if (f == famiglia::tre_posizioni) {
        if (vie == 3)
            centro_3(v);
        else if (tutte || vie == 4 || vie == 5)
            v.set_alimentata(1);
    } else {
        if (vie == 2 || vie == 3)
            v.set_alimentata(passa(v) ? 1 : 0);
        else if (tutte || vie == 4 || vie == 5)
            v.set_alimentata(1);
    }
}

void sensori_plc_scaricatori(int i) {
    const std::string& nome = valvole[at(i)].get_nome();
    for (int u = 1; u < max_scaricatori; ++u) {
        const scaricatore& sc = scaricatori[at(u)];
        if (sc.get_energia_sensore() != "PLC"sv || sc.get_nome_sensore() != nome) continue;
        for (int w = 1; w < max_valvole; ++w) {
            if (w == i || valvole[at(w)].get_nome() != nome) continue;
            valvole[at(w)].set_alimentata(1);
            valvole[at(w)].set_posizione("SI");
        }
        return;
    }
}

// Where a valve's supply comes from and what it is, read once a pass: the pass changes no link,
// kind, name or way count. A supply the valve has no rule for is no source at all.
enum class Fonte : u8 { nessuna, valvola, sorgente, simbolo, porta, memoria_sinistra, memoria_destra, linea };

// Eight bytes: a plan comes back in one register.
struct PianoAlimentazione {
    Fonte fonte = Fonte::nessuna;
    famiglia f = famiglia::due_posizioni;
    // A PLC ladder contact: once fed, it feeds the namesakes of an unloader's PLC sensor.
    bool scaricatori = false;
    int k = 0; // the source's slot, in range
    bool agisce() const { return fonte != Fonte::nessuna || scaricatori; }
};

// Inlined into the walk that fills the pass's table, which asks for the plan of every slot in use.
[[gnu::always_inline]] inline PianoAlimentazione piano_alimentazione(int i) {
    PianoAlimentazione p;
    if (!engine::valvola_usata(i)) return p;
    const valvola& v = valvole[at(i)];
    const int vie = v.get_numero_vie();
    p.f = vie == 10                       ? famiglia::contatto
          : v.get_numero_posizioni() == 3 ? famiglia::tre_posizioni
                                          : famiglia::due_posizioni;
    const std::string& el = v.get_elemento_alimentazione();
    const int k = v.get_indice_alimentazione();
    auto fonte = [&](Fonte f, int bound) {
        if (engine::slot(k, bound)) p.fonte = f, p.k = k;
    };
    if (el == "valvola"sv) {
        fonte(Fonte::valvola, max_valvole);
    } else if (el == "sorgente"sv) {
        fonte(Fonte::sorgente, max_sorgenti);
    } else if (el == "simbolo"sv) {
        fonte(Fonte::simbolo, max_simboli);
    } else if (el == "porta"sv) {
        if (engine::slot(k, max_logici) && porta_alimenta(logici[at(k)].get_tipo()))
            fonte(Fonte::porta, max_logici);
    } else if (el == "memoria"sv) {
        const int u = v.get_uscita_memoria();
        if (u == 1) fonte(Fonte::memoria_sinistra, max_logici);
        if (u == 2) fonte(Fonte::memoria_destra, max_logici);
    } else if (el == "linea"sv) {
        fonte(Fonte::linea, max_linee);
    }
    p.scaricatori = p.f == famiglia::contatto && v.get_numero_posizioni() == 1 &&
                    v.get_comando_sinistro() == "CONTATTO"sv;
    return p;
}

void alimenta(int i, const PianoAlimentazione& p) {
    valvola& v = valvole[at(i)];
    const famiglia f = p.f;
    const int k = p.k;
    switch (p.fonte) {
    case Fonte::nessuna:
        break;
    case Fonte::valvola:
        if (valvole[at(k)].get_alimentata() != 1)
            v.set_alimentata(0);
        else if (f == famiglia::contatto)
            v.set_alimentata(passa(v) ? 1 : 0);
        // A valve fed through another valve keeps its flag: the output of the one in front
        // already carries the pressure to its line.
        break;
    case Fonte::sorgente:
        alimentazione_viva(v, f, true);
        break;
    case Fonte::simbolo:
        da_simbolo(v, f, i, k);
        break;
    case Fonte::porta: {
        const int vie = v.get_numero_vie();
        if (logici[at(k)].get_uscita() == 0)
            v.set_alimentata(0);
        else if (f == famiglia::tre_posizioni)
            alimentazione_viva(v, f, false);
        else if (f == famiglia::due_posizioni && (vie == 2 || vie == 3 || vie == 5))
            alimentazione_viva(v, f, false);
        break;
    }
    case Fonte::memoria_sinistra:
    case Fonte::memoria_destra: {
        const logico& m = logici[at(k)];
        const u8 uscita =
            p.fonte == Fonte::memoria_sinistra ? m.get_memoria_sinistra() : m.get_memoria_destra();
        if (uscita == 0)
            v.set_alimentata(0);
        else
            alimentazione_viva(v, f, true);
        break;
    }
    case Fonte::linea:
        if (linee[at(k)].get_attiva() != 1)
            v.set_alimentata(0);
        else
            alimentazione_viva(v, f, false);
        break;
    }
    if (p.scaricatori && v.get_alimentata() == 1) sensori_plc_scaricatori(i);
}

bool agisce(const PianoAlimentazione& p) {
    return p.agisce();
}

// A valve without a supply rule does nothing: inside a pass it is not visited.
engine::PianiDelPasso<PianoAlimentazione, max_valvole, engine::valvole_usate, piano_alimentazione, agisce>
    piani;

} // namespace

void valuta_alimentazione_valvola(int i) {
    if (engine::slot(i, max_valvole)) piani.su(i, [](int v, const PianoAlimentazione& p) { alimenta(v, p); });
}

void valuta_alimentazione_valvole(bool (*scelta)(const valvola&)) {
    piani.su_tutti([&](int i, const PianoAlimentazione& p) {
        if (!scelta || scelta(valvole[at(i)])) alimenta(i, p);
    });
}
