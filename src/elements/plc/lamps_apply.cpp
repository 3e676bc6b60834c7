// PLC lamps and related lamps.
#include "document/clear.h"
#include "document/load_services.h"
#include "editor/plc_placement.h"
#include "elements/plc/plc_apply.h"
#include "elements/plc/plc_common.h"
#include "elements/plc/plc_lamp_slots.h"
#include "elements/plc_objects.h"
#include "model/name_checks_cell.h"
#include "model/name_checks_circuit.h"
#include "model/store.h"
#include "model/text_fields.h"

namespace {

// Fixes finecorsa_usato's second argument at 0 so it fits the one-argument checks of
// primo_rifiuto.
u8 finecorsa_di_nome(const std::string& n) {
    return finecorsa_usato(n, 0);
}

// A lamp slot other than `salta` whose name (in use or not) is this one.
bool nome_di_altra_lampada(const std::string& nome, int salta) {
    // Only present slots count, of any `tipo`, so an indicator's name also blocks a PLC lamp of
    // that name.
    for (int k = 1; k < max_lampade; ++k) {
        const lampada& l = lampade[static_cast<size_t>(k)];
        if (k != salta && l.get_presente() == 1 && l.get_nome() == nome) return true;
    }
    return false;
}

// The chain of a PLC lamp's name, without the two timer and counter checks.
int rifiuto_nome_lampada(const std::string& n) {
    // Cell names first, then the chain in order; the first message found, or 0. The timer/counter
    // check stays with the callers because the edit OK runs it even for an unchanged name.
    if (const int m = rifiuto_cella(n)) return m;
    return primo_rifiuto(n, {{nome_azionatore_valvola_usato, 500},
                             {sensore_cilindro_usato, 500},
                             {nome_attuatore_non_uscita_plc_usato, 500},
                             {nome_usato_da_valvola_o_contatto, 500},
                             {finecorsa_di_nome, 500},
                             {nome_uscita_elettrica_usato, 500},
                             {cerca_pulsante_plc_per_nome, 500},
                             {cerca_lampada_per_nome, 500},
                             {nome_timer_contatore_plc_usato, 653}});
}

// The checks of a related lamp's name: a circuit lamp must bear it, no other kind may.
int rifiuto_lampada_cablata(const std::string& n) {
    // The circuit-lamp test comes first, so a name no circuit lamp bears gets 731 before any clash
    // is looked for.
    if (lampada_circuito_di_nome(n) == 0) return 731;
    if (const int m = rifiuto_cella(n)) return m;
    return primo_rifiuto(n, {{nome_azionatore_valvola_usato, 500},
                             {sensore_cilindro_usato, 500},
                             {nome_attuatore_non_lampada_usato, 500},
                             {nome_usato_da_valvola_o_contatto, 500},
                             {finecorsa_di_nome, 500},
                             {nome_bobina_o_motore_usato, 500},
                             {cerca_pulsante_plc_per_nome, 500},
                             {nome_timer_contatore_plc_usato, 653},
                             {nome_timer_contatore_usato, 653}});
}

} // namespace

// Address and name presence and characters, then the name chain, timers and counters, other lamps,
// the address and last a free slot: the first refusal found is the message shown.
bool ok_nuova_lampada(const SceltaLampada& s) {
    vista_2d();
    if (const int m = rifiuto_indirizzo_e_nome(s.indirizzo, s.nome)) return rifiuta(m);
    const std::string a = pulito(s.indirizzo), n = pulito(s.nome);
    if (const int m = rifiuto_nome_lampada(n)) return rifiuta(m);
    if (nome_timer_contatore_usato(n) == 1) return rifiuta(653);
    if (nome_di_altra_lampada(n, 0)) return rifiuta(500);
    if (indirizzo_plc_usato(a, "lampada", 0) == 1) return rifiuta(591);
    if (prima_lampada_libera() == 0) return rifiuta(728);
    prima_della_modifica();
    // `colore` passes as given, "" included when no radio is checked.
    const esito_plc e = crea_lampada_plc(n, a, s.colore, opzioni_di(s.snap, s.eti_nome, s.eti_indirizzo));
    return al_riquadro(e, consegna_lampada_al_riquadro, lampade);
}

bool ok_modifica_lampada(int i, const SceltaLampada& s) {
    if (!valido(i, max_lampade)) return false;
    if (s.elimina) return elimina(svuota_lampada, i);
    lampada& l = lampade[static_cast<size_t>(i)];
    const std::string n = pulito(s.nome);
    if (!n.empty()) {
        if (const int r = esito_caratteri_campo(n)) return rifiuta(r);
        if (n != l.get_nome())
            if (const int m = rifiuto_nome_lampada(n)) return rifiuta(m);
        if (nome_timer_contatore_usato(n) == 1) return rifiuta(653);
        if (nome_di_altra_lampada(n, i)) return rifiuta(500);
    }
    const std::string a = pulito(s.indirizzo);
    if (!a.empty())
        if (const int m = rifiuto_nuovo_indirizzo(a, "lampada", i)) return rifiuta(m);
    prima_della_modifica();
    if (!n.empty()) l.set_nome(n);
    if (!a.empty()) l.set_indirizzo(a);
    // An empty colour keeps the old one; name and address likewise keep theirs when empty.
    if (!s.colore.empty()) l.set_colore(s.colore);
    l.set_snap(s.snap ? 1 : 0);
    const auto k = static_cast<size_t>(i);
    mostra_etichette(l, etichette_nome_lampade[k], etichette_indirizzo_lampade[k], s.eti_nome, s.eti_indirizzo);
    dopo_la_modifica();
    return true;
}

// Here the address label is always on. The lamp's data come from the first limit switch of
// cylinder slot c, the circuit lamp found by name; c is nonzero because rifiuto_lampada_cablata
// refused otherwise.
bool ok_nuova_lampada_cablata(const SceltaCablato& s) {
    vista_3d_cella();
    const std::string n = pulito(s.nome);
    if (n.empty()) return rifiuta(487);
    if (const int r = esito_caratteri_campo(n)) return rifiuta(r);
    if (const int m = rifiuto_lampada_cablata(n)) return rifiuta(m);
    if (prima_lampada_libera() == 0) return rifiuta(728);
    prima_della_modifica();
    const int c = lampada_circuito_di_nome(n);
    const esito_plc e = crea_lampada_cablata(n, cilindri[static_cast<size_t>(c)].get_primo_finecorsa(),
                                             opzioni_di(s.snap, s.eti_nome, true));
    return al_riquadro(e, consegna_lampada_al_riquadro, lampade);
}

bool ok_modifica_lampada_cablata(int i, const SceltaCablato& s) {
    // Switches view before the index check, so even an invalid index changes the view.
    vista_3d_cella();
    if (!valido(i, max_lampade)) return false;
    if (s.elimina) return elimina(svuota_lampada, i);
    lampada& l = lampade[static_cast<size_t>(i)];
    const std::string n = pulito(s.nome);
    // Runs on the trimmed name even when it is empty.
    if (const int r = esito_caratteri_campo(n)) return rifiuta(r);
    if (!n.empty() && n != l.get_nome())
        if (const int m = rifiuto_lampada_cablata(n)) return rifiuta(m);
    prima_della_modifica();
    const bool era_mostrato = l.get_mostra_nome() == 1;
    if (!n.empty()) {
        const int c = lampada_circuito_di_nome(n);
        if (c != 0) {
            // The colour follows the circuit lamp only when the name resolves and the colour word
            // is nonempty; otherwise the old colour stays.
            const std::string colore = colore_lampada_italiano(cilindri[static_cast<size_t>(c)].get_primo_finecorsa());
            if (!colore.empty()) l.set_colore(colore);
        }
        l.set_nome(n);
    }
    // On every OK the address, the lit flag and the address label are cleared, whatever they held.
    l.set_indirizzo("");
    l.set_accesa(0);
    l.set_snap(s.snap ? 1 : 0);
    const auto k = static_cast<size_t>(i);
    etichette_indirizzo_lampade[k].set_testo("");
    etichette_indirizzo_lampade[k].set_presente(0);
    l.set_mostra_indirizzo(0);
    mostra_etichetta(etichette_nome_lampade[k], l.get_nome(), s.eti_nome);
    l.set_mostra_nome(s.eti_nome ? 1 : 0);
    if (s.eti_nome && !era_mostrato) posiziona_etichette_lampada(i);
    // Unlike the other OKs, this one leaves the edited lamp selected after clearing the rest.
    document_services().deselect_all();
    l.set_selezionato(1);
    dopo_la_modifica();
    return true;
}
