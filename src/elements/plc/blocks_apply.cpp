// Program blocks and block calls.
#include "document/clear.h"
#include "document/load_services.h"
#include "editor/plc_placement.h"
#include "elements/plc/plc_apply.h"
#include "elements/plc/plc_common.h"
#include "elements/plc_objects.h"
#include "model/store.h"
#include "model/text_fields.h"

// Each index starts at 0, which valido refuses, so an edit OK handed one of these before it is set
// returns false without touching a record.
int indice_programma_in_modifica = 0;
int indice_chiamata_in_modifica = 0;
int indice_pulsante_in_modifica = 0;
int indice_lampada_in_modifica = 0;

namespace {

// A second main program, asked for through Repeat Last Command.
constexpr int messaggio_programma_principale_esistente = 860;

// An empty string passes, so callers test emptiness first; signs, spaces and points fail, e.g.
// "12" passes while "-3" and "1.5" do not.
bool solo_cifre(const std::string& t) {
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// The value of a string of digits; more digits than an int holds count as "too large".
int larghezza_di(const std::string& cifre) {
    // The running value is capped at 1000 as soon as it passes it, so no string can overflow:
    // "0123" gives 123, "1001" gives 1000, and "99999999999" stops at its fourth digit with 1000;
    // esito_larghezza_blocco then judges the capped value.
    long long v = 0;
    for (char c : cifre) {
        v = v * 10 + (c - '0');
        if (v > 1000) return 1000;
    }
    return static_cast<int>(v);
}

// Compares only present blocks in slots 1 through max_programmi - 2; `salta` lets an edited block
// keep its own name, and 0 excludes nothing because the scan starts at 1.
bool nome_di_altro_blocco(const std::string& nome, int salta) {
    for (int k = 1; k <= max_programmi - 2; ++k) {
        const programma& p = programmi[static_cast<size_t>(k)];
        if (k != salta && p.get_presente() == 1 && p.get_nome() == nome) return true;
    }
    return false;
}

// The two poles of a new block need two free source slots.
bool due_sorgenti_libere() {
    // Counts absent source slots from 1 and stops at the second one found; fewer than two means
    // the new block's poles have nowhere to go.
    int libere = 0;
    for (int i = 1; i < max_sorgenti && libere < 2; ++i)
        if (sorgenti[static_cast<size_t>(i)].get_presente() != 1) ++libere;
    return libere == 2;
}

} // namespace

// A slot counts only when it is both present and flagged principale; the first such slot ends the
// scan.
bool esiste_programma_principale() {
    for (int k = 1; k < max_programmi; ++k) {
        const programma& p = programmi[static_cast<size_t>(k)];
        if (p.get_presente() == 1 && p.get_principale() == 1) return true;
    }
    return false;
}

// Every refusal returns before prima_della_modifica, so a refused OK leaves no undo step. The name
// is checked untrimmed while the width is trimmed and then checked for characters, digits and
// range in that order: "12a" is refused with 482, and "5000" reaches esito_larghezza_blocco as
// 1000.
bool ok_nuovo_blocco(const SceltaNuovoBlocco& s) {
    vista_2d();
    if (s.principale && esiste_programma_principale()) return rifiuta(messaggio_programma_principale_esistente);
    if (primo_programma_libero() == 0) return rifiuta(587);
    if (s.nome.empty()) return rifiuta(487); // the name is taken as typed
    if (const int r = esito_caratteri_campo(s.nome)) return rifiuta(r);
    const std::string w = pulito(s.larghezza);
    if (w.empty()) return rifiuta(476);
    if (const int r = esito_caratteri_campo(w)) return rifiuta(r);
    if (!solo_cifre(w)) return rifiuta(482);
    const int larghezza = larghezza_di(w);
    if (const int m = esito_larghezza_blocco(larghezza)) return rifiuta(m);
    if (nome_di_altro_blocco(s.nome, 0)) return rifiuta(752);
    if (!due_sorgenti_libere()) return rifiuta(790);
    prima_della_modifica();
    const esito_plc e = crea_programma(s.nome, larghezza, s.snap ? 1 : 0, s.principale ? 1 : 0);
    if (e.slot == 0) return rifiuta(e.messaggio); // no two free pole slots: nothing written
    // Turned off only once the block exists, when esiste_programma_principale would now answer
    // true.
    if (s.principale) document_services().enable_new_main_program(false);
    consegna_programma_al_riquadro(e.slot); // selects the block and its poles alone
    dopo_la_modifica();
    return true;
}

// Deletion wins over every other field. Empty name or width keeps the old value.
bool ok_modifica_blocco(int b, const SceltaModificaBlocco& s) {
    if (!valido(b, max_programmi)) return false;
    if (s.elimina) return elimina(cancella_programma, b);
    const std::string nome = pulito(s.nome);
    if (const int r = esito_caratteri_campo(nome)) return rifiuta(r);
    const std::string w = pulito(s.larghezza);
    if (!w.empty() && !solo_cifre(w)) return rifiuta(482);
    const int larghezza = w.empty() ? 0 : larghezza_di(w);
    if (!w.empty())
        if (const int m = esito_larghezza_blocco(larghezza)) return rifiuta(m);
    programma& p = programmi[static_cast<size_t>(b)];
    // Keeping the current name skips the duplicate scan, which would otherwise be needed to
    // exclude slot b anyway.
    if (!nome.empty() && nome != p.get_nome() && nome_di_altro_blocco(nome, b)) return rifiuta(752);
    prima_della_modifica();
    if (!w.empty()) {
        p.set_larghezza(larghezza);
        const int meno = p.get_indice_polo_meno();
        // The minus pole sits 7 units per width step to the right of the block's x: width 10 at x
        // 100 puts it at 170. It moves only when the block's pole index is a valid source slot.
        if (valido(meno, max_sorgenti)) sorgenti[static_cast<size_t>(meno)].set_x(p.get_x() + 7 * larghezza);
    }
    if (!nome.empty()) p.set_nome(nome);
    // Snap is written on every OK, even when name and width are both left empty.
    p.set_snap(s.snap ? 1 : 0);
    dopo_la_modifica();
    return true;
}

bool ok_nuova_chiamata(const std::string& nome_blocco, bool snap) {
    vista_2d();
    // The free-slot test comes before the name tests, so a full table refuses with 590 even when
    // the name is empty.
    if (prima_chiamata_libera() == 0) return rifiuta(590);
    if (nome_blocco.empty()) return rifiuta(487); // taken as typed
    if (const int r = esito_caratteri_campo(nome_blocco)) return rifiuta(r);
    prima_della_modifica();
    return al_riquadro(crea_chiamata(nome_blocco, snap ? 1 : 0), consegna_chiamata_al_riquadro, chiamate);
}

bool ok_modifica_chiamata(int c, const std::string& nome_blocco, bool snap, bool elimina_chiamata) {
    if (!valido(c, max_chiamate)) return false;
    if (elimina_chiamata) return elimina(cancella_chiamata, c);
    // Unlike the new-call OK, the name is trimmed here, and an empty one keeps the block the call
    // already names.
    const std::string nome = pulito(nome_blocco);
    if (const int r = esito_caratteri_campo(nome)) return rifiuta(r);
    prima_della_modifica();
    chiamata& k = chiamate[static_cast<size_t>(c)];
    if (!nome.empty()) k.set_nome_blocco(nome);
    k.set_snap(snap ? 1 : 0);
    dopo_la_modifica();
    return true;
}
