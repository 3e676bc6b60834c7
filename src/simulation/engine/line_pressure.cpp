#include "simulation/engine/line_pressure.h"

#include <array>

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

// Lines along which a fed valve or contact sits on a junction ("medio" link of its first port).
// Valve states do not change during one solver call, so the scan is made once per call.
std::array<u8, max_linee> valvola_lungo_linea{};
bool in_risoluzione = false;

void segna_valvole_lungo_linee() {
    valvola_lungo_linea.fill(0);
    for (int v = 1; v < max_valvole; ++v) {
        const valvola& val = valvole[at(v)];
        if (val.get_alimentata() != 1 || val.get_estremo_morsetto_1() != "medio"sv) continue;
        const int vie = val.get_numero_vie();
        if (vie != 2 && vie != 3 && vie != 10) continue;
        const int l = val.get_indice_morsetto_1();
        if (engine::slot(l, max_linee)) valvola_lungo_linea[at(l)] = 1;
    }
}

Effetto regola_sorgente(int k) {
    if (!engine::slot(k, max_sorgenti)) return nessuno;
    const int p = sorgenti[at(k)].get_programma_plc();
    if (p == 0) return carica;
    return engine::slot(p, max_programmi) && programmi[at(p)].get_attivo() == 1 ? carica : scarica;
}

Effetto regola_uscita(const linea& l, int k, bool inizio) {
    if (!engine::slot(k, max_logici)) return nessuno;
    if (l.get_tipo_destinazione() != "sequenziatore"sv)
        return logici[at(k)].get_uscita() == 1 ? carica : nessuno;
    const int passo = inizio ? l.get_stato_plc_2() : l.get_stato_plc_1();
    return tabelle_seq[at(k)].get_stato_ingresso(passo) == 1 ? carica : nessuno;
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

// One end of line i: the first non-zero link decides.
Effetto stato_estremo(int i, bool inizio) {
    const linea& l = linee[at(i)];
    auto p = [&] { return inizio ? engine::inizio_linea(i) : engine::fine_linea(i); };
    auto campo = [&](int a, int b) { return inizio ? a : b; };
    if (campo(l.get_stato_51(), l.get_stato_52()) != 0) return nessuno;
    if (campo(l.get_stato_38(), l.get_stato_39()) != 0) return nessuno;
    if (const int k = campo(l.get_stato_48(), l.get_stato_49())) return regola_sorgente(k);
    if (const int k = campo(l.get_stato_44(), l.get_stato_45())) return regola_porta_valvola(k, p);
    if (campo(l.get_stato_41(), l.get_stato_42()) != 0) return nessuno;
    if (campo(l.get_stato_12(), l.get_stato_13()) != 0) return nessuno;
    if (campo(l.get_stato_8(), l.get_stato_9()) != 0) return nessuno;
    if (campo(l.get_stato_10(), l.get_stato_11()) != 0) return nessuno;
    if (const int k = campo(l.get_stato_3(), l.get_stato_4()))
        return engine::slot(k, max_logici) && logici[at(k)].get_memoria_sinistra() == 1 ? carica : nessuno;
    if (const int k = campo(l.get_stato_5(), l.get_stato_6()))
        return engine::slot(k, max_logici) && logici[at(k)].get_memoria_destra() == 1 ? carica : nessuno;
    if (const int k = campo(l.get_stato_1(), l.get_stato_2())) return regola_uscita(l, k, inizio);
    return nessuno; // the remaining links (sequencer and counter inputs) contribute nothing
}

bool simbolo_alimenta(int s, int i, bool prova_porte) {
    if (!engine::slot(s, max_simboli)) return false;
    const simbolo& sim = simboli[at(s)];
    bool r = false;
    if (prova_porte) {
        if (sim.get_collegamento_numero_1() == i)
            r = sim.get_pressione_1() == 1;
        else if (sim.get_collegamento_numero_2() == i)
            r = sim.get_pressione_2() == 1;
    }
    if (sim.get_tipo() == "serbat"sv &&
        (sim.get_collegamento_numero_3() == i || sim.get_collegamento_numero_4() == i) &&
        (sim.get_pressione_1() == 1 || sim.get_pressione_2() == 1))
        r = true;
    return r;
}

// The effect on line i of its two ends and what lies along it; marks it visited.
Effetto effetto_linea(int i) {
    linea_visitata[at(i)] = 1;
    if (!in_risoluzione) segna_valvole_lungo_linee();
    const linea& l = linee[at(i)];
    Effetto inizio = stato_estremo(i, true);
    Effetto fine = stato_estremo(i, false);
    Effetto lungo = nessuno;
    const int k = l.get_logico_uscita();
    if (k != 0 && engine::slot(k, max_logici) && logici[at(k)].get_uscita() == 1) lungo = carica;
    if (l.get_stato_50() != 0) lungo = carica;
    if (valvola_lungo_linea[at(i)] == 1) lungo = carica;

    const int link[3] = {l.get_stato_34(), l.get_stato_35(), l.get_stato_36()};
    for (int n = 0; n < 3; ++n) {
        const int s = link[n];
        if (s == 0) continue;
        const bool prova_porte =
            !(n == 0 && engine::slot(s, max_simboli) && simboli[at(s)].get_tipo() == "pressost"sv);
        if (!simbolo_alimenta(s, i, prova_porte)) continue;
        (n == 1 ? fine : inizio) = carica;
    }
    if (inizio == carica || fine == carica || lungo == carica) return carica;
    if (inizio == scarica || fine == scarica || lungo == scarica) return scarica;
    return nessuno;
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

std::string stato_linea(int i) {
    if (!engine::slot(i, max_linee)) return {};
    switch (effetto_linea(i)) {
    case carica:
        return "carica";
    case scarica:
        return "scarica";
    default:
        return {};
    }
}

void imposta_stato_gruppo(int g, u8 stato) {
    if (!engine::slot(g, max_linee)) return;
    const riga_gruppo& riga = gruppi_linee[at(g)];
    for (int k = 1; k < max_linee; ++k) {
        const int l = riga[at(k)];
        if (l == 0) return;
        if (!engine::slot(l, max_linee)) continue;
        linea_visitata[at(l)] = 1;
        linee[at(l)].set_attiva(stato);
    }
}

void aggiorna_pressione_linee() {
    segna_valvole_lungo_linee();
    in_risoluzione = true;
    for (int i = 1; i < max_linee; ++i)
        linea_visitata[at(i)] = 0;
    for (int g = 1; g < max_linee; ++g) {
        const riga_gruppo& riga = gruppi_linee[at(g)];
        if (riga[1] == 0) continue;
        u8 s = 0;
        for (int k = 1; k < max_linee; ++k) {
            const int l = riga[at(k)];
            if (l == 0) break;
            if (!engine::slot(l, max_linee) || linea_visitata[at(l)] != 0) continue;
            const Effetto st = effetto_linea(l);
            if (st == carica) s = 1;
            if (st == scarica) {
                s = 0;
                break;
            }
        }
        imposta_stato_gruppo(g, s);
    }
    in_risoluzione = false;
}

u8 stato_porta_valvola(int v, const std::string& porta) {
    if (!engine::slot(v, max_valvole)) return 0;
    const valvola& val = valvole[at(v)];
    const int vie = val.get_numero_vie();
    if (vie == 2 || vie == 3) return 1;
    const int carica_p = porta_carica_valvola(vie, val.get_tipo(), val.get_posizione());
    if (carica_p == 0) return 0;
    return (porta == "pos"sv && carica_p == 1) || (porta == "neg"sv && carica_p == 2) ? 1 : 0;
}
