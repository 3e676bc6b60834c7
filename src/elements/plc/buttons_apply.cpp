// PLC push-buttons and wired push-buttons.
#include "document/clear.h"
#include "document/load_services.h"
#include "editor/plc_placement.h"
#include "elements/plc/plc_apply.h"
#include "elements/plc/plc_common.h"
#include "elements/plc_objects.h"
#include "model/name_checks_cell.h"
#include "model/name_checks_circuit.h"
#include "model/store.h"
#include "model/text_fields.h"

namespace {

// Turns the slot that cerca_cilindro_per_nome returns into the 0/1 form primo_rifiuto tests for:
// any nonzero slot becomes 1.
u8 cilindro_di_nome(const std::string& n) {
    return cerca_cilindro_per_nome(n) != 0 ? 1 : 0;
}
// Fixes finecorsa_usato's second argument at 0 so it fits the one-argument checks of
// primo_rifiuto.
u8 finecorsa_di_nome(const std::string& n) {
    return finecorsa_usato(n, 0);
}

// Another push-button in use (not `salta`), of either kind, bears the name. A free slot may keep
// the name of the push-button that Undo or an opened document took away.
bool nome_di_altro_pulsante(const std::string& nome, int salta) {
    for (int k = 1; k < max_pulsanti; ++k) {
        const pulsante& p = pulsanti[static_cast<size_t>(k)];
        if (k != salta && p.get_presente() == 1 && p.get_nome() == nome) return true;
    }
    return false;
}

// Like nome_di_altro_pulsante but counting only type "cablato", so a new wired push-button is
// refused by another wired one alone; a PLC push-button of that name does not block it.
bool cablato_di_nome(const std::string& nome, int salta) {
    for (int k = 1; k < max_pulsanti; ++k) {
        const pulsante& p = pulsanti[static_cast<size_t>(k)];
        if (k != salta && p.get_presente() == 1 && p.get_tipo() == "cablato" && p.get_nome() == nome)
            return true;
    }
    return false;
}

// The lowest valve slot whose name matches; 0 when none does. Later namesakes are never looked at,
// so every caller judges the first one.
int primo_elemento_di_nome(const std::string& nome) {
    for (int k = 1; k < max_valvole; ++k)
        if (valvole[static_cast<size_t>(k)].get_nome() == nome) return k;
    return 0;
}

// Needs 2 to 5 ways, or the value 10 that the electric checks use, and a nonempty mode from
// modo_pulsante_cablato; a 4-way valve with an empty mode is not operable.
bool operabile(int k) {
    const int vie = valvole[static_cast<size_t>(k)].get_numero_vie();
    return ((vie >= 2 && vie <= 5) || vie == 10) && !modo_pulsante_cablato(k).empty();
}

} // namespace

// Only the left actuator is judged. With 2 to 5 ways "LEVA" or "BOTTONE" pass; any other way
// count, 10 included, accepts "LEVA" or "PULSANTE". A 3-way valve with "PULSANTE" therefore gives
// 0.
int comando_manuale_ammesso(const std::string& nome) {
    const int k = primo_elemento_di_nome(nome);
    if (k == 0) return 0;
    const valvola& v = valvole[static_cast<size_t>(k)];
    const std::string& a = v.get_comando_sinistro();
    if (v.get_numero_vie() >= 2 && v.get_numero_vie() <= 5) return a == "LEVA" || a == "BOTTONE" ? 1 : 0;
    return a == "LEVA" || a == "PULSANTE" ? 1 : 0;
}

// Unlike comando_manuale_ammesso, this skips namesakes that are not operable and answers from the
// first operable one; an unknown `domanda` returns "" at that match instead of searching further.
std::string caratteristica_comando_manuale(const std::string& domanda, const std::string& nome) {
    for (int k = 1; k < max_valvole; ++k) {
        const valvola& v = valvole[static_cast<size_t>(k)];
        if (v.get_nome().empty() || v.get_nome() != nome || !operabile(k)) continue;
        if (domanda == "cosa") return v.get_numero_vie() == 10 ? "elettrico" : "pneumatico";
        if (domanda == "tipo") return v.get_comando_sinistro();
        return "";
    }
    return "";
}

// The order decides which message shows: address and name presence and characters, then contacts,
// cell names, the chain (a cylinder name gives 602, timers and counters 653), other push-buttons
// of either kind, the address, and last a free slot.
bool ok_nuovo_pulsante(const SceltaPulsante& s) {
    vista_2d();
    if (const int m = rifiuto_indirizzo_e_nome(s.indirizzo, s.nome)) return rifiuta(m);
    const std::string a = pulito(s.indirizzo), n = pulito(s.nome);
    if (const int m = primo_rifiuto(n, {{nome_contatto_usato, 500}})) return rifiuta(m);
    if (const int m = rifiuto_cella(n)) return rifiuta(m);
    const int m = primo_rifiuto(n, {{cilindro_di_nome, 602},
                                    {nome_attuatore_non_uscita_plc_usato, 500},
                                    {finecorsa_di_nome, 500},
                                    {nome_azionatore_valvola_usato, 500},
                                    {nome_comando_elettrico_usato, 500},
                                    {sensore_cilindro_usato, 500},
                                    {cerca_pulsante_plc_per_nome, 500},
                                    {cerca_lampada_per_nome, 500},
                                    {nome_timer_contatore_plc_usato, 653},
                                    {nome_timer_contatore_usato, 653}});
    if (m != 0) return rifiuta(m);
    if (nome_di_altro_pulsante(n, 0)) return rifiuta(500);
    // Skipping slot 0 compares the address with every push-button.
    if (indirizzo_plc_usato(a, "pulsante", 0) == 1) return rifiuta(591);
    if (primo_pulsante_libero() == 0) return rifiuta(728);
    prima_della_modifica();
    // Only `mono` and `na` are read; false for either gives "bista" or "NC".
    const esito_plc e = crea_pulsante_plc(n, a, s.mono ? "mono" : "bista", s.na ? "NA" : "NC",
                                          opzioni_di(s.snap, s.eti_nome, s.eti_indirizzo));
    return al_riquadro(e, consegna_pulsante_al_riquadro, pulsanti);
}

// An empty name keeps the old one. An unchanged name skips the cross-kind chain, but the
// timer/counter check and the push-button duplicate check still run, so a name that a timer has
// taken since is refused even when unchanged.
bool ok_modifica_pulsante(int p, const SceltaPulsante& s) {
    if (!valido(p, max_pulsanti)) return false;
    if (s.elimina) return elimina(cancella_pulsante, p);
    pulsante& b = pulsanti[static_cast<size_t>(p)];
    const std::string n = pulito(s.nome);
    if (!n.empty()) {
        if (const int r = esito_caratteri_campo(n)) return rifiuta(r);
        if (n != b.get_nome()) {
            if (const int m = rifiuto_cella(n)) return rifiuta(m);
            const int m = primo_rifiuto(n, {{nome_contatto_usato, 500},
                                            {nome_attuatore_usato, 500},
                                            {finecorsa_di_nome, 500},
                                            {nome_azionatore_valvola_usato, 500},
                                            {nome_comando_elettrico_usato, 500},
                                            {sensore_cilindro_usato, 500},
                                            {cerca_pulsante_plc_per_nome, 500},
                                            {cerca_lampada_per_nome, 500},
                                            {nome_timer_contatore_plc_usato, 653}});
            if (m != 0) return rifiuta(m);
        }
        if (nome_timer_contatore_usato(n) == 1) return rifiuta(653);
        if (nome_di_altro_pulsante(n, p)) return rifiuta(500);
    }
    const std::string a = pulito(s.indirizzo);
    if (!a.empty())
        if (const int m = rifiuto_nuovo_indirizzo(a, "pulsante", p)) return rifiuta(m);
    prima_della_modifica();
    if (!n.empty()) b.set_nome(n);
    if (!a.empty()) b.set_indirizzo(a);
    // Mode, snap, labels and contact are written on every OK, whether or not those fields changed.
    b.set_modo(s.mono ? "mono" : "bista");
    b.set_snap(s.snap ? 1 : 0);
    const auto k = static_cast<size_t>(p);
    mostra_etichette(b, etichette_nome_pulsanti[k], etichette_indirizzo_pulsanti[k], s.eti_nome, s.eti_indirizzo);
    b.set_contatto(s.na ? "NA" : "NC");
    dopo_la_modifica();
    return true;
}

// The name must be an operable element of the circuit (711) and no other wired push-button may
// bear it. primo_elemento_di_nome then finds the same element that comando_manuale_ammesso judged.
bool ok_nuovo_pulsante_cablato(const SceltaCablato& s) {
    vista_3d_cella();
    const std::string n = pulito(s.nome);
    if (n.empty()) return rifiuta(487);
    if (const int r = esito_caratteri_campo(n)) return rifiuta(r);
    if (const int m = rifiuto_cella(n)) return rifiuta(m);
    if (comando_manuale_ammesso(n) == 0) return rifiuta(711);
    if (cablato_di_nome(n, 0)) return rifiuta(500);
    if (primo_pulsante_libero() == 0) return rifiuta(728);
    prima_della_modifica();
    const int k = primo_elemento_di_nome(n);
    const esito_plc e = crea_pulsante_cablato(k, opzioni_di(s.snap, s.eti_nome, false));
    // The valve records its push-button only when creation filled a slot.
    if (e.slot != 0) valvole[static_cast<size_t>(k)].set_pulsante_plc(e.slot);
    return al_riquadro(e, consegna_pulsante_al_riquadro, pulsanti);
}

bool ok_modifica_pulsante_cablato(int i, const SceltaCablato& s) {
    if (!valido(i, max_pulsanti)) return false;
    if (s.elimina) return elimina(cancella_pulsante, i); // unbinds the element it operated too
    pulsante& b = pulsanti[static_cast<size_t>(i)];
    const std::string n = pulito(s.nome);
    if (!n.empty() && n != b.get_nome()) {
        if (const int r = esito_caratteri_campo(n)) return rifiuta(r);
        if (comando_manuale_ammesso(n) == 0) return rifiuta(711);
        if (cablato_di_nome(n, i)) return rifiuta(500);
    }
    prima_della_modifica();
    // Read before the flag is rewritten, so labels are placed only when the name label goes from
    // hidden to shown; one already shown keeps its position.
    const bool era_mostrato = b.get_mostra_nome() == 1;
    if (!n.empty()) b.set_nome(n);
    b.set_snap(s.snap ? 1 : 0);
    labella& e = etichette_nome_pulsanti[static_cast<size_t>(i)];
    e.set_testo(b.get_nome()); // a hidden wired push-button keeps its label's text
    e.set_presente(s.eti_nome ? 1 : 0);
    b.set_mostra_nome(s.eti_nome ? 1 : 0);
    if (s.eti_nome && !era_mostrato) posiziona_etichette_pulsante(i);
    // A name matching no element keeps the old binding. Otherwise the previous valve, if
    // different, is unbound first so it no longer points to this push-button, and the mode follows
    // the new element when it gives one.
    const int k = primo_elemento_di_nome(b.get_nome());
    if (k != 0) {
        const int prima = b.get_indice_valvola();
        if (prima != k && valido(prima, max_valvole)) valvole[static_cast<size_t>(prima)].set_pulsante_plc(0);
        const std::string modo = modo_pulsante_cablato(k);
        if (!modo.empty()) b.set_modo(modo);
        valvole[static_cast<size_t>(k)].set_pulsante_plc(i);
        b.set_indice_valvola(k);
    }
    dopo_la_modifica();
    return true;
}
