/*
 * Shared steps of the PLC dialog OKs: trimming, name and address checks that return a message
 * number or 0, and the pair of calls around every write. prima_della_modifica runs before a
 * change, clearing the selection and taking the undo snapshot; dopo_la_modifica runs after it,
 * redrawing and refocusing the sheet. elimina wraps a deletion in the same pair so it is one undo
 * step.
 */
#include "elements/plc/plc_common.h"

#include "document/load_services.h"
#include "document/undo.h"
#include "editor/editor_services.h"
#include "drawing/redraw.h"
#include "elements/symbols/symbol_apply.h"
#include "model/name_checks_cell.h"
#include "model/notify.h"
#include "model/store.h"
#include "model/text_fields.h"

std::string pulito(const std::string& testo) {
    return senza_spazi(testo);
}

int rifiuto_cella(const std::string& nome) {
    return esito_nome_cella(nome);
}

// Checks run in list order and the first that reports exactly 1 wins, so the order chooses the
// message; an empty list gives 0.
int primo_rifiuto(const std::string& nome, const std::vector<ControlloNome>& controlli) {
    for (const ControlloNome& c : controlli)
        if (c.usato(nome) == 1) return c.messaggio;
    return 0;
}

// Value 10 in numero_vie marks an electric element; its name counts as used unless its left
// actuator is "CONTATTO" or "FINECORSA".
u8 nome_comando_elettrico_usato(const std::string& nome) {
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (v.get_numero_vie() != 10 || v.get_nome() != nome) continue;
        const std::string& k = v.get_comando_sinistro();
        if (k != "CONTATTO" && k != "FINECORSA") return 1;
    }
    return 0;
}

// Always false, so callers write return rifiuta(m); m of 0 or less shows nothing.
bool rifiuta(int m) {
    if (m > 0) segnala_messaggio(m);
    return false;
}

void prima_della_modifica() {
    document_services().deselect_all();
    take_undo_snapshot();
}

void dopo_la_modifica() {
    ridisegna_circuito();
    // Both callbacks are optional and are called only when set.
    if (document_services().focus_sheet) document_services().focus_sheet();
}

void vista_3d_cella() {
    editor_services().passa_a_vista_3d();
}

void vista_2d() {
    if (document_services().switch_to_2d_view) document_services().switch_to_2d_view();
}

// Slot 0 is never valid and the bound is exclusive: valido(5, 5) is false.
bool valido(int i, int bound) {
    return i >= 1 && i < bound;
}

// Order: empty address gives 580, then address characters, then empty name gives 487, then name
// characters.
int rifiuto_indirizzo_e_nome(const std::string& indirizzo, const std::string& nome) {
    const std::string a = pulito(indirizzo);
    if (a.empty()) return 580;
    if (const int r = esito_caratteri_campo(a)) return r;
    const std::string n = pulito(nome);
    if (n.empty()) return 487;
    return esito_caratteri_campo(n);
}

int rifiuto_nuovo_indirizzo(const std::string& indirizzo, const char* tipo, int salta) {
    if (const int r = esito_caratteri_campo(indirizzo)) return r;
    return indirizzo_plc_usato(indirizzo, tipo, salta) == 1 ? 591 : 0;
}

opzioni_etichette opzioni_di(bool snap, bool mostra_nome, bool mostra_indirizzo) {
    opzioni_etichette o;
    o.snap = snap ? 1 : 0;
    o.mostra_nome = mostra_nome ? 1 : 0;
    o.mostra_indirizzo = mostra_indirizzo ? 1 : 0;
    return o;
}

// A hidden label keeps no text.
void mostra_etichetta(labella& e, const std::string& testo, bool mostra) {
    e.set_testo(mostra ? testo : "");
    e.set_presente(mostra ? 1 : 0);
}

bool elimina(void (*cancella)(int), int i) {
    prima_della_modifica();
    cancella(i);
    dopo_la_modifica();
    return true;
}

void azzera_selezione() {
    document_services().deselect_all();
}
