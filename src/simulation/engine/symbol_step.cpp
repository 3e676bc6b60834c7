/*
 * Advances the pneumatic symbols one visit each, walking catena_simboli from its highest slot
 * down. Each visit dispatches on a per-symbol plan cached in piani: the kind, and whether a
 * pass-through symbol has nothing bound at either port. Pass-through kinds keep a state string in
 * elenco_stringhe_100_b. In "null", each source of pressure at either port is tried and the symbol
 * opens toward the other side. In "input"/"output", the feeding side is checked for a drop, and
 * phase D then drops the symbol on an exhausted valve or a logic output at 0. Throttle valves run
 * that logic only while open; every symbol not skipped then goes through valuta_valvole_simbolo.
 */
#include "simulation/engine/symbol_step.h"

#include <string>

#include "simulation/engine/connectivity.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/symbol_kind.h"
#include "simulation/engine/symbol_chains.h"
#include "simulation/engine/symbol_fields.h"
#include "simulation/engine/symbol_terms.h"

using namespace std::string_view_literals;

using engine::at;
using namespace simboli_passo;

namespace {

// Checked in this order, so a later terminal's open or close overrides an earlier one's.
const char* const terminali[3] = {"usc", "usc1", "usc2"};

// A symbol j at port n of i, bound back to i at its port m, with pressure `valore` there.
bool vicino(int i, int n, int m, bool valore) {
    // Requires the binding both ways: j is listed at i's port n, and j's port m names i back.
    const int j = simbolo_a({i, n});
    return j != 0 && legato_a(j, m, i) && pressione(j, m) == valore;
}

// The drop tests of a side (port n fed): logic outputs at 0, partners at 0, a silent valve, a dead line.
bool cade_lato_passante(int i, int n) {
    const porta p{i, n};
    bool cade = false;
    auto uscite = [&] {
        if (ha_uscita(p) && !uscita(p)) cade = true;
    };
    auto vicini = [&] {
        if (vicino(i, n, 1, false) || vicino(i, n, 2, false)) cade = true;
    };
    if (n == 1)
        uscite(), vicini();
    else
        vicini(), uscite();
    if (valvola_corrisponde(p) && !valvola_eroga(p)) cade = true;
    if (ha_linea(p) && !linea_attiva(p)) cade = true;
    return cade;
}

// Phase D: an exhausted valve port or a logic output at 0 on either side drops the symbol and
// starts the chained reset.
void fase_d(int i) {
    bool segnato = false;
    for (int n = 1; n <= 2; ++n)
        if (valvola_corrisponde({i, n}) && !valvola_eroga({i, n})) segnato = true;
    for (int n = 1; n <= 2; ++n)
        if (ha_uscita({i, n}) && !uscita({i, n})) segnato = true;
    if (!segnato) return;
    lascia(i);
    azzera_simboli_vicini(i, 0);
}

void apri_lato(int i, int n) {
    if (n == 1)
        apri_avanti(i);
    else
        apri_indietro(i);
}
void chiudi_lato(int i, int n) {
    if (n == 1)
        chiudi_avanti(i);
    else
        chiudi_indietro(i);
}

// In "null" the checks run in sequence, and a later one can undo an earlier one. Example: an
// active line at port 1 opens forward (pressione_2 = 1, "input"), but a fed valve at port 2 that
// does not deliver then closes backward and resets the state to "null".
void passante(int i) {
    const std::string s = stato(i);
    if (s == "null"sv) {
        for (int n = 1; n <= 2; ++n)
            if (linea_attiva({i, n})) apri_lato(i, n);
        for (int n = 1; n <= 2; ++n)
            if (valvola_alimentata({i, n})) valvola_eroga({i, n}) ? apri_lato(i, n) : chiudi_lato(i, n);
        for (const char* t : terminali)
            for (int n = 1; n <= 2; ++n)
                if (ha_uscita({i, n}, t)) uscita({i, n}, t) ? apri_lato(i, n) : chiudi_lato(i, n);
        for (int n = 1; n <= 2; ++n)
            if (ha_sorgente({i, n})) apri_lato(i, n);
        for (int n = 1; n <= 2; ++n)
            if (vicino(i, n, 1, true) || vicino(i, n, 2, true)) apri_lato(i, n);
    } else if (s == "input"sv) {
        // In "input" port 1 was the feeding side, so only port 1 is tested; in "output" only port
        // 2 is tested.
        if (cade_lato_passante(i, 1)) lascia(i);
    } else if (s == "output"sv) {
        if (cade_lato_passante(i, 2)) lascia(i);
    }
    // Phase D runs in every state, including right after an opening in "null".
    fase_d(i);
}

// Unlike passante, the "null" branch here only ever opens: each test is true only when its source
// delivers.
void farfalla_aperta(int i) {
    const std::string s = stato(i);
    if (s == "null"sv) {
        for (int n = 1; n <= 2; ++n)
            if (linea_attiva({i, n})) apri_lato(i, n);
        for (int n = 1; n <= 2; ++n)
            if (ha_sorgente({i, n})) apri_lato(i, n);
        for (const char* t : terminali)
            for (int n = 1; n <= 2; ++n)
                if (uscita({i, n}, t)) apri_lato(i, n);
        for (int n = 1; n <= 2; ++n)
            if (valvola_eroga({i, n})) apri_lato(i, n);
        for (int n = 1; n <= 2; ++n)
            if (vicino(i, n, 1, true) || vicino(i, n, 2, true)) apri_lato(i, n);
    } else if (s == "input"sv || s == "output"sv) {
        const int n = s == "input"sv ? 1 : 2;
        const porta p{i, n};
        // A dead line on the feeding side drops the symbol and also deactivates the line bound at
        // the opposite port (3 - n: 1 gives 2, 2 gives 1).
        if (ha_linea(p) && !linea_attiva(p)) {
            lascia_rilasciando(i, 3 - n);
        } else {
            bool cade = ha_uscita(p) && !uscita(p);
            if (vicino(i, n, 1, false) || vicino(i, n, 2, false)) cade = true;
            if (valvola_corrisponde(p) && !valvola_eroga(p)) cade = true;
            if (cade) lascia(i);
        }
    }
    fase_d(i);
}

// What a visit needs of a symbol that the pass never changes: its kind, and whether it is a
// pass-through kind with nothing bound at either port, which no visit can change.
struct PianoSimbolo {
    engine::TipoSimbolo tipo = engine::TipoSimbolo::altro;
    bool slegato = false;
};

// True only when the port has no line, no logic element, no source, no symbol and no matching
// valve.
bool nulla_sulla_porta(int i, int n) {
    const porta p{i, n};
    return !ha_linea(p) && tipo_porta(simboli[at(i)], n) != "porta"sv && !ha_sorgente(p) &&
           simbolo_a(p) == 0 && !valvola_corrisponde(p);
}

PianoSimbolo piano_simbolo(int i) {
    PianoSimbolo p;
    if (!engine::simbolo_presente(i)) return p;
    p.tipo = engine::tipo_simbolo(simboli[at(i)].get_tipo());
    // Only pass-through kinds can be unbound. An absent slot keeps kind altro with slegato false.
    p.slegato = p.tipo == engine::TipoSimbolo::passante && nulla_sulla_porta(i, 1) && nulla_sulla_porta(i, 2);
    return p;
}

bool mai(const PianoSimbolo&) {
    return false;
}

engine::PianiDelPasso<PianoSimbolo, max_simboli, engine::simboli_presenti, piano_simbolo, mai> piani;

} // namespace

void simula_simboli() {
    using engine::TipoSimbolo;
    // Slot 0 of catena_simboli is never read. Entries naming absent symbols are skipped.
    for (int k = max_simboli - 1; k >= 1; --k) {
        const int i = catena_simboli[at(k)];
        if (!engine::simbolo_presente(i)) continue;
        const PianoSimbolo& piano = piani.piano(i);
        const TipoSimbolo t = piano.tipo;
        if (t == TipoSimbolo::crox || piano.slegato) continue;
        if (t == TipoSimbolo::passante) passante(i);
        const u8 azionato = simboli[at(i)].get_azionato();
        const bool farfalla = t == TipoSimbolo::far_na || t == TipoSimbolo::far_nc;
        // far_na is open at azionato 0 and far_nc at azionato 1; any other azionato value leaves
        // either one closed.
        const bool aperta =
            (t == TipoSimbolo::far_na && azionato == 0) || (t == TipoSimbolo::far_nc && azionato == 1);
        if (farfalla && aperta) farfalla_aperta(i);
        // A closed throttle drops on every visit, whatever its ports carry.
        if (farfalla && !aperta) lascia(i);
        // Reached by every kind not skipped above; only the valve kinds act there.
        valuta_valvole_simbolo(i, t);
    }
}
