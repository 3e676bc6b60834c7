/*
 * Evaluates the valve-like symbol kinds during a visit, after the pass-through logic of the step.
 * valuta_valvole_simbolo computes the pilot signal at port 3 on every call, then dispatches on
 * kind: check valve, piloted opening and closing valves, quick exhaust and sequence valve.
 * Pressure switch and compressor simply set pressione_2. The evaluators share the simboli_passo
 * queries and effects and the same "null"/"input"/"output" state string as the pass-through
 * symbols.
 */
#include <string>

#include "simulation/engine/engine_common.h"
#include "simulation/engine/symbol_chains.h"
#include "simulation/engine/symbol_fields.h"
#include "simulation/engine/symbol_terms.h"

using namespace std::string_view_literals;

using engine::at;
using namespace simboli_passo;

namespace {

const std::string& tipo_di(int j) {
    return simboli[at(j)].get_tipo();
}

bool vicino(int i, int n, int m, bool valore) {
    const int j = simbolo_a({i, n});
    return j != 0 && legato_a(j, m, i) && pressione(j, m) == valore;
}

// Port 2 feeds, port 1 delivers; nothing at port 1 ever feeds it.
void non_ritorno(int i) {
    const porta p2{i, 2};
    bool segnato = false;
    const std::string s = stato(i);
    const int j = simbolo_a(p2);
    // A neighbouring check valve delivers at its port 1, so its pressure is read there; any other
    // neighbour is read at port 2, e.g. two check valves in series pass pressure on.
    const int m = j != 0 && tipo_di(j) == "non_rit"sv ? 1 : 2;
    if (s == "null"sv) {
        // Only backward opening exists, so delivery always appears on port 1 with state "output".
        if (linea_attiva(p2) || ha_sorgente(p2) || (ha_uscita(p2) && uscita(p2)) || valvola_eroga(p2) ||
            (j != 0 && pressione(j, m)))
            apri_indietro(i);
    } else if (s == "output"sv) {
        // The neighbour counts only while its port 2 is bound to a symbol.
        const bool cade = (ha_linea(p2) && !linea_attiva(p2)) || (ha_uscita(p2) && !uscita(p2)) ||
                          (j != 0 && tipo_porta(simboli[at(j)], 2) == "simbolo"sv && !pressione(j, m)) ||
                          (valvola_corrisponde(p2) && !valvola_eroga(p2));
        if (cade) lascia(i), segnato = true;
    }
    // Outside the state tests, an exhausted matching valve or a logic output at 0 on port 2 drops
    // the symbol in any state, including "null".
    if ((valvola_corrisponde(p2) && !valvola_eroga(p2)) || (ha_uscita(p2) && !uscita(p2)))
        lascia(i), segnato = true;
    // The chained reset runs only when a drop happened during this visit.
    if (segnato) azzera_simboli_collegati(i, 0);
}

// Later checks override earlier ones. Example: an active line gives true, a bound logic output at
// 0 then makes it false, and a matching valve has the final say. A symbol at port 3 is read by
// terminal: "sin" reads its pressione_1, "des" its pressione_2, any other terminal leaves the
// value as it was.
bool segnale_pilota(int i) {
    const porta p3{i, 3};
    bool segnale = false;
    if (linea_attiva(p3)) segnale = true;
    if (ha_sorgente(p3)) segnale = true;
    if (ha_uscita(p3)) segnale = uscita(p3);
    if (const int j = simbolo_a(p3)) {
        const std::string& t = terminale_porta(simboli[at(i)], 3);
        if (t == "sin"sv) segnale = pressione(j, 1);
        if (t == "des"sv) segnale = pressione(j, 2);
    }
    if (valvola_corrisponde(p3)) segnale = valvola_eroga(p3);
    return segnale;
}

// Forward flow (port 1 to port 2) needs the pilot, while backward flow (port 2 to port 1) opens
// without it. In "null" a backward opening tested later overrides a forward one.
void apre_pilotata(int i, bool pilota) {
    const porta p1{i, 1}, p2{i, 2};
    const std::string s = stato(i);
    if (s == "null"sv) {
        if (linea_attiva(p1) && pilota) apri_avanti(i);
        if (ha_uscita(p1) && uscita(p1) && pilota) apri_avanti(i);
        if (vicino(i, 1, 1, true) && pilota) apri_avanti(i);
        if (vicino(i, 1, 2, true) && pilota) apri_avanti(i);
        if (vicino(i, 2, 1, true)) apri_indietro(i);
        if (vicino(i, 2, 2, true)) apri_indietro(i);
        if (valvola_eroga(p1) && pilota) apri_avanti(i);
        if (valvola_eroga(p2)) apri_indietro(i);
        if (linea_attiva(p2)) apri_indietro(i);
        if (ha_uscita(p2) && uscita(p2)) apri_indietro(i);
        if (ha_sorgente(p1) && pilota) apri_avanti(i);
        if (ha_sorgente(p2)) apri_indietro(i);
    } else if (s == "input"sv) {
        // Losing either the feed or the pilot on port 1 drops the symbol; a line at port 1 also
        // deactivates the line at port 2.
        if (ha_linea(p1) && (!linea_attiva(p1) || !pilota)) lascia_rilasciando(i, 2);
        if (ha_uscita(p1) && (!uscita(p1) || !pilota)) lascia(i);
        // A source at port 1 without pilot closes forward instead of dropping.
        if (ha_sorgente(p1) && !pilota) chiudi_avanti(i);
        const int j = simbolo_a(p1);
        if (j != 0 && legato_a(j, 1, i) && (!pressione(j, 1) || !pilota)) lascia(i);
        if (j != 0 && legato_a(j, 2, i) && (!pressione(j, 2) || !pilota)) lascia(i);
        if (valvola_corrisponde(p1) && (!valvola_eroga(p1) || !pilota)) lascia(i);
    } else if (s == "output"sv) {
        if (ha_linea(p2) && !linea_attiva(p2)) lascia_rilasciando(i, 1);
        if (ha_uscita(p2) && !uscita(p2)) lascia(i);
        if (vicino(i, 2, 1, false) || vicino(i, 2, 2, false)) lascia(i);
        if (valvola_corrisponde(p2) && !valvola_eroga(p2)) lascia(i);
    }
}

// Sets pressione_1 directly each visit from whatever is bound at port 2, with later checks
// overriding earlier ones. The state is set to "output" but never cleared here, and pressione_2 is
// not touched.
void chiude_pilotata(int i, bool pilota) {
    const porta p2{i, 2};
    simbolo& s = simboli[at(i)];
    auto uscita_1 = [&](bool v) { s.set_pressione_1(v ? 1 : 0); };
    if (ha_linea(p2)) uscita_1(linea_attiva(p2) && !pilota);
    if (ha_sorgente(p2)) {
        uscita_1(!pilota);
        if (!pilota) elenco_stringhe_100_b[at(i)] = "output";
    }
    if (ha_uscita(p2)) {
        const bool v = uscita(p2) && !pilota;
        uscita_1(v);
        if (v) elenco_stringhe_100_b[at(i)] = "output";
    }
    const int j = simbolo_a(p2);
    if (j != 0 && pilota) uscita_1(false);
    if (j != 0 && !pilota && legato_a(j, 2, i)) uscita_1(pressione(j, 2));
    if (j != 0 && !pilota && legato_a(j, 1, i)) uscita_1(pressione(j, 1));
    const std::string_view tag = tag_valvola(p2);
    if (!pilota && tag == "pos"sv) uscita_1(valvola_eroga(p2));
    if (!pilota && tag == "neg"sv) uscita_1(valvola_eroga(p2));
    // An active pilot forces port 1 to 0 whatever the checks above found.
    if (pilota) uscita_1(false);
}

// Only port 1 is read, and the valve opens forward only (pressure on port 2, state "input").
void scarico_rapido(int i) {
    const porta p1{i, 1};
    const std::string s = stato(i);
    const int j = simbolo_a(p1);
    if (s == "null"sv) {
        bool apre = linea_attiva(p1) || ha_sorgente(p1) || (ha_uscita(p1) && uscita(p1)) || valvola_eroga(p1);
        if (j != 0) {
            const simbolo& q = simboli[at(j)];
            const std::string& t = q.get_tipo();
            // A non-check-valve neighbour counts through its port 2 bound back to i, a check valve
            // through its port 1. A piloted valve counts whenever its port 1 has pressure, without
            // the back-link test.
            if (q.get_porta_numero_2() == i && t != "non_rit"sv && pressione(j, 2)) apre = true;
            if (q.get_porta_numero_1() == i && t == "non_rit"sv && pressione(j, 1)) apre = true;
            if ((t == "ape_pil"sv || t == "chiu_pil"sv) && pressione(j, 1)) apre = true;
        }
        if (apre) apri_avanti(i);
    } else if (s == "input"sv) {
        if (ha_linea(p1) && !linea_attiva(p1)) lascia_rilasciando(i, 2);
        if (ha_uscita(p1) && !uscita(p1)) lascia(i);
        if (j != 0) {
            const simbolo& q = simboli[at(j)];
            const std::string& t = q.get_tipo();
            bool cade;
            // The drop rules mirror the opening ones, except that only chiu_pil among the piloted
            // kinds is tested here.
            if (t == "non_rit"sv)
                cade = q.get_porta_numero_1() == i && !pressione(j, 1);
            else if (t == "chiu_pil"sv)
                cade = !pressione(j, 1);
            else
                cade = q.get_porta_numero_2() == i && !pressione(j, 2);
            if (cade) lascia(i);
        }
        if (valvola_corrisponde(p1) && !valvola_eroga(p1)) lascia(i);
    }
}

// Does nothing without a line at port 1. It opens forward only when that line is active and the
// pilot is on; losing either in "input" drops the symbol and deactivates the line at port 2.
void sequenza_pilotata(int i, bool pilota) {
    const porta p1{i, 1};
    if (!ha_linea(p1)) return;
    const std::string s = stato(i);
    if (s == "null"sv && linea_attiva(p1) && pilota) apri_avanti(i);
    if (s == "input"sv && (!linea_attiva(p1) || !pilota)) lascia_rilasciando(i, 2);
}

} // namespace

void valuta_valvole_simbolo(int i, engine::TipoSimbolo t) {
    using engine::TipoSimbolo;
    if (t == TipoSimbolo::non_rit) non_ritorno(i);
    const bool pilota = segnale_pilota(i);
    if (t == TipoSimbolo::ape_pil) apre_pilotata(i, pilota);
    if (t == TipoSimbolo::chiu_pil) chiude_pilotata(i, pilota);
    if (t == TipoSimbolo::sca_rap) scarico_rapido(i);
    // Pressure switch and compressor deliver at port 2 on every visit, whatever their inputs.
    if (t == TipoSimbolo::pressost || t == TipoSimbolo::compress) simboli[at(i)].set_pressione_2(1);
    if (t == TipoSimbolo::valv_seq_2) sequenza_pilotata(i, pilota);
}
