#include "simulation/engine/line_pressure.h"

#include <array>
#include <vector>

#include "simulation/engine/engine_common.h"
#include "simulation/engine/line_groups.h"
#include "simulation/engine/port_geometry.h"

using namespace std::string_view_literals;

using engine::at;
using engine::Punto;

namespace {

// What one end or the length of a line does to it; a charge wins over a vent, a vent over nothing.
enum class Effetto : u8 { nessuno, carica, scarica };
constexpr Effetto nessuno = Effetto::nessuno, carica = Effetto::carica, scarica = Effetto::scarica;

// What decides a line end: the first non-zero link of the end, read from the line once.
enum class Regola : u8 { nessuna, sorgente, valvola, memoria_sinistra, memoria_destra, uscita };

struct Estremo {
    Regola regola = Regola::nessuna;
    int k = 0;                  // the linked slot, in range
    bool sequenziatore = false; // an output end on a sequencer: its step's input decides
    int passo = 0;
    Punto p; // the end itself, for a valve's ports
};

// A symbol along the line that feeds it while the port it is linked by carries pressure, or, for a
// reservoir on its side links, while either of its ports does.
struct SimboloLungo {
    int s = 0;
    u8 porta = 0; // 1, 2 or 0 for none
    bool serbatoio = false;
};

// What a line's pressure depends on, from its links: the pass changes none of them.
struct PianoLinea {
    Estremo inizio, fine;
    int logico_uscita = 0; // a PLC timer or counter output on a junction along it
    bool sempre_carica = false;
    int simboli = 0;
    std::array<SimboloLungo, 3> simbolo;
    // Nothing can ever feed or vent it: it only takes its group's state.
    bool inerte() const {
        return inizio.regola == Regola::nessuna && fine.regola == Regola::nessuna && logico_uscita == 0 &&
               !sempre_carica && simboli == 0;
    }
};

// One version for each end: every field read is the end's own, without a choice at each read.
template <bool inizio> Estremo estremo(int i) {
    const linea& l = linee[at(i)];
    auto campo = [](int a, int b) {
        if constexpr (inizio)
            return a;
        else
            return b;
    };
    Estremo e;
    auto regola = [&](Regola r, int k, int bound) {
        if (engine::slot(k, bound)) e.regola = r, e.k = k;
        return e;
    };
    if (campo(l.get_stato_51(), l.get_stato_52()) != 0) return e;
    if (campo(l.get_stato_38(), l.get_stato_39()) != 0) return e;
    if (const int k = campo(l.get_stato_48(), l.get_stato_49()))
        return regola(Regola::sorgente, k, max_sorgenti);
    if (const int k = campo(l.get_stato_44(), l.get_stato_45())) {
        e.p = inizio ? engine::inizio_linea(i) : engine::fine_linea(i);
        return regola(Regola::valvola, k, max_valvole);
    }
    if (campo(l.get_stato_41(), l.get_stato_42()) != 0) return e;
    if (campo(l.get_stato_12(), l.get_stato_13()) != 0) return e;
    if (campo(l.get_stato_8(), l.get_stato_9()) != 0) return e;
    if (campo(l.get_stato_10(), l.get_stato_11()) != 0) return e;
    if (const int k = campo(l.get_stato_3(), l.get_stato_4()))
        return regola(Regola::memoria_sinistra, k, max_logici);
    if (const int k = campo(l.get_stato_5(), l.get_stato_6()))
        return regola(Regola::memoria_destra, k, max_logici);
    if (const int k = campo(l.get_stato_1(), l.get_stato_2())) {
        e.sequenziatore = l.get_tipo_destinazione() == "sequenziatore"sv;
        e.passo = inizio ? l.get_stato_plc_2() : l.get_stato_plc_1();
        return regola(Regola::uscita, k, max_logici);
    }
    return e; // the remaining links (sequencer and counter inputs) contribute nothing
}

// Inlined into the walk that fills the pass's table, which asks for the plan of every slot in use.
[[gnu::always_inline]] inline PianoLinea piano_linea(int i) {
    const linea& l = linee[at(i)];
    PianoLinea piano;
    piano.inizio = estremo<true>(i);
    piano.fine = estremo<false>(i);
    const int k = l.get_logico_uscita();
    if (engine::slot(k, max_logici)) piano.logico_uscita = k;
    piano.sempre_carica = l.get_stato_50() != 0;
    const int link[3] = {l.get_stato_34(), l.get_stato_35(), l.get_stato_36()};
    for (int n = 0; n < 3; ++n) {
        const int s = link[n];
        if (!engine::slot(s, max_simboli)) continue;
        const simbolo& sim = simboli[at(s)];
        SimboloLungo lungo{s, 0, false};
        // A pressure switch on the first link is fed only through a reservoir's side links.
        if (!(n == 0 && sim.get_tipo() == "pressost"sv)) {
            if (sim.get_collegamento_numero_1() == i)
                lungo.porta = 1;
            else if (sim.get_collegamento_numero_2() == i)
                lungo.porta = 2;
        }
        lungo.serbatoio = sim.get_tipo() == "serbat"sv &&
                          (sim.get_collegamento_numero_3() == i || sim.get_collegamento_numero_4() == i);
        if (lungo.porta != 0 || lungo.serbatoio) piano.simbolo[at(piano.simboli++)] = lungo;
    }
    return piano;
}

Effetto regola_sorgente(int k) {
    const int p = sorgenti[at(k)].get_programma_plc();
    if (p == 0) return carica;
    return engine::slot(p, max_programmi) && programmi[at(p)].get_attivo() == 1 ? carica : scarica;
}

Effetto regola_uscita(const Estremo& e) {
    if (!e.sequenziatore) return logici[at(e.k)].get_uscita() == 1 ? carica : nessuno;
    return tabelle_seq[at(e.k)].get_stato_ingresso(e.passo) == 1 ? carica : nessuno;
}

// The end lies at point `p` (computed only when a port must be told apart).
template <typename Posizione> Effetto regola_porta_valvola(int v, Posizione p) {
    if (!engine::slot(v, max_valvole)) return nessuno;
    const valvola& val = valvole[at(v)];
    const int vie = val.get_numero_vie();
    const bool alimentata = val.get_alimentata() == 1;
    // Which working port the end lies on: the first, the second or neither.
    auto porta_dell_estremo = [&] {
        const Punto q = p();
        return uscita_1_valvola(v) == q ? 1 : uscita_2_valvola(v) == q ? 2 : 0;
    };
    if (val.get_numero_posizioni() == 3) {
        if (!alimentata) return vie == 3 || vie == 4 || vie == 5 ? scarica : nessuno;
        if (vie == 3) return carica;
        if (vie != 4 && vie != 5) return nessuno;
        const std::string* e = &val.get_posizione();
        if (*e == "NO"sv) {
            const std::string& centro = val.get_comando_sinistro();
            if (centro == "APERTI"sv) return scarica;
            if (centro == "BLOCCATI"sv) return carica;
            if (centro != "CHIUSI"sv) return nessuno;
            e = &val.get_posizione_memorizzata();
        }
        int porta = 0; // the charged port
        if (*e == "SI"sv) porta = vie == 5 ? 1 : 2;
        if (*e == "DE"sv) porta = vie == 5 ? 2 : 1;
        if (porta == 0) return nessuno;
        const int su = porta_dell_estremo();
        return su == 0 ? nessuno : su == porta ? carica : scarica;
    }
    if (alimentata) {
        if (vie == 2 || vie == 3 || vie == 10) return carica;
        const int porta = porta_carica_valvola(vie, val.get_tipo(), val.get_posizione());
        if (porta == 0) return nessuno;
        const int su = porta_dell_estremo();
        return su == 0 ? nessuno : su == porta ? carica : scarica;
    }
    if (vie == 3 || vie == 4 || vie == 5) return scarica;
    if (vie == 2) {
        const bool aperta =
            val.get_tipo() == "A"sv ? val.get_posizione() != "NO"sv : val.get_posizione() == "NO"sv;
        return aperta ? scarica : nessuno;
    }
    return nessuno;
}

Effetto stato_estremo(const Estremo& e) {
    switch (e.regola) {
    case Regola::sorgente:
        return regola_sorgente(e.k);
    case Regola::valvola:
        return regola_porta_valvola(e.k, [&] { return e.p; });
    case Regola::memoria_sinistra:
        return logici[at(e.k)].get_memoria_sinistra() == 1 ? carica : nessuno;
    case Regola::memoria_destra:
        return logici[at(e.k)].get_memoria_destra() == 1 ? carica : nessuno;
    case Regola::uscita:
        return regola_uscita(e);
    default:
        return nessuno;
    }
}

bool simbolo_alimenta(const SimboloLungo& lungo) {
    const simbolo& sim = simboli[at(lungo.s)];
    const bool p1 = sim.get_pressione_1() == 1, p2 = sim.get_pressione_2() == 1;
    return (lungo.porta == 1 && p1) || (lungo.porta == 2 && p2) || (lungo.serbatoio && (p1 || p2));
}

// Lines along which a fed valve or contact sits on a junction ("medio" link of its first port): the
// candidates come from the links, whether they are fed is read once per solver call.
struct ValvolaLungo {
    int v, l;
};

void valvole_lungo_linee(std::vector<ValvolaLungo>& lungo) {
    lungo.clear();
    for (int v = 1; v < max_valvole; ++v) {
        const valvola& val = valvole[at(v)];
        if (val.get_estremo_morsetto_1() != "medio"sv) continue;
        const int vie = val.get_numero_vie();
        if (vie != 2 && vie != 3 && vie != 10) continue;
        const int l = val.get_indice_morsetto_1();
        if (engine::slot(l, max_linee)) lungo.push_back({v, l});
    }
}

std::array<u8, max_linee> valvola_lungo_linea{};

void segna_valvole_lungo_linee(const std::vector<ValvolaLungo>& lungo) {
    valvola_lungo_linea.fill(0);
    for (const ValvolaLungo& c : lungo)
        if (valvole[at(c.v)].get_alimentata() == 1) valvola_lungo_linea[at(c.l)] = 1;
}

// The effect on line i of its two ends and what lies along it.
Effetto effetto_linea(int i, const PianoLinea& piano) {
    if (piano.sempre_carica || valvola_lungo_linea[at(i)] == 1) return carica;
    if (piano.logico_uscita != 0 && logici[at(piano.logico_uscita)].get_uscita() == 1) return carica;
    for (int n = 0; n < piano.simboli; ++n)
        if (simbolo_alimenta(piano.simbolo[at(n)])) return carica;
    const Effetto inizio = stato_estremo(piano.inizio);
    const Effetto fine = stato_estremo(piano.fine);
    if (inizio == carica || fine == carica) return carica;
    if (inizio == scarica || fine == scarica) return scarica;
    return nessuno;
}

// Everything the solver reads from the links, found once per pass (anew on each call outside one).
struct PianoRete {
    unsigned passo = 0;
    std::array<PianoLinea, max_linee> linee;
    std::vector<ValvolaLungo> valvole_lungo;
    // Each group with lines, in group order: where its lines start and end in `righe`.
    // inerte: no line of it can feed or vent it, so it always ends unpressurised. Consecutive
    // inert groups are kept as one: their lines are written in the same order either way.
    struct Gruppo {
        int da, a;
        bool inerte;
    };
    std::vector<Gruppo> gruppi;
    std::vector<int> righe;
};
PianoRete piano_rete;

const PianoRete& piano_del_passo() {
    PianoRete& r = piano_rete;
    if (r.passo != 0 && r.passo == engine::passo_corrente()) return r;
    valvole_lungo_linee(r.valvole_lungo);
    r.gruppi.clear();
    r.righe.clear();
    for (int g = 1; g < max_linee; ++g) {
        const riga_gruppo& riga = gruppi_linee[at(g)];
        if (riga[1] == 0) continue;
        const int da = static_cast<int>(r.righe.size());
        bool inerte = true;
        for (int k = 1; k < max_linee; ++k) {
            const int l = riga[at(k)];
            if (l == 0) break;
            if (!engine::slot(l, max_linee)) continue;
            r.righe.push_back(l);
            r.linee[at(l)] = piano_linea(l); // only grouped lines are ever solved
            inerte = inerte && r.linee[at(l)].inerte();
        }
        const int a = static_cast<int>(r.righe.size());
        if (inerte && !r.gruppi.empty() && r.gruppi.back().inerte && r.gruppi.back().a == da)
            r.gruppi.back().a = a;
        else
            r.gruppi.push_back({da, a, inerte});
    }
    r.passo = engine::passo_corrente();
    return r;
}

} // namespace

int porta_carica_valvola(int vie, const std::string& tipo, const std::string& pos) {
    if (vie != 4 && vie != 5) return 0;
    if (pos != "SI"sv && pos != "NO"sv) return 0;
    const bool si = pos == "SI"sv;
    if (vie == 5) {
        if (tipo == "A"sv) return si ? 1 : 2;
        if (tipo == "B"sv) return si ? 2 : 1;
        return 0;
    }
    if (tipo == "B"sv) return si ? 1 : 2;
    if (tipo == "A"sv) return si ? 2 : 1;
    return 0;
}

void aggiorna_pressione_linee() {
    const PianoRete& r = piano_del_passo();
    segna_valvole_lungo_linee(r.valvole_lungo);
    for (int i = 1; i < max_linee; ++i)
        linea_visitata[at(i)] = 0;
    for (const PianoRete::Gruppo& gruppo : r.gruppi) {
        const int* const da = r.righe.data() + gruppo.da;
        const int* const a = r.righe.data() + gruppo.a;
        u8 s = 0;
        for (const int* l = gruppo.inerte ? a : da; l != a; ++l) {
            if (linea_visitata[at(*l)] != 0) continue;
            linea_visitata[at(*l)] = 1;
            const PianoLinea& piano = r.linee[at(*l)];
            if (piano.inerte()) continue;
            const Effetto st = effetto_linea(*l, piano);
            if (st == carica) s = 1;
            if (st == scarica) {
                s = 0;
                break;
            }
        }
        for (const int* l = da; l != a; ++l) {
            linea_visitata[at(*l)] = 1;
            linee[at(*l)].set_attiva(s);
        }
    }
}

