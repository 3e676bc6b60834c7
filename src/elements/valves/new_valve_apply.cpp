#include "elements/valves/new_valve_apply.h"

#include "document/load_services.h"
#include "document/undo.h"
#include "drawing/redraw.h"
#include "editor/valve_placement.h"
#include "elements/symbols/symbol_apply.h"
#include "model/name_checks_cell.h"
#include "model/name_checks_circuit.h"
#include "model/notify.h"
#include "model/store.h"
#include "model/text_fields.h"
#include "simulation/engine/name_links.h"

namespace {

int slot_libero() {
    for (int i = 1; i < max_valvole; ++i)
        if (valvole[static_cast<size_t>(i)].get_nome().empty()) return i;
    return 0;
}

int esito_nome_valvola(const SceltaNuovaValvola& s) {
    const std::string& n = s.nome;
    if (n.empty()) return 459;
    if (const int r = esito_caratteri_campo(n)) return r;
    if (int m = esito_nome_cella(n)) return m;
    if (nome_timer_contatore_usato(n)) return 653;
    if (nome_attuatore_usato(n)) return 458;
    if (nome_elemento_valvola_usato(n)) return 458;
    if (nome_azionatore_valvola_usato(n)) return 495;
    if (!s.finecorsa && sensore_cilindro_usato(n)) return 458;
    if (!s.finecorsa && finecorsa_usato(n, 0)) return 458;
    if (cerca_pulsante_plc_per_nome(n)) return 458;
    if (cerca_lampada_per_nome(n)) return 458;
    if (nome_timer_contatore_plc_usato(n)) return 600;
    return 0;
}

struct Lato {
    const std::string& nome;
    bool nome_attivo;
    bool eti, eti_attiva;
    bool indirizzo_attivo;
    bool elettrico, pneumatico;
    int vuoto, usato_azionatore, usato, plc_rele, cab_rele;
};

int esito_azionatore(const SceltaNuovaValvola& s, const Lato& l) {
    const std::string& n = l.nome;
    if (l.eti && l.eti_attiva && n.empty()) return l.vuoto;
    if (!l.nome_attivo || n.empty()) return 0;
    if (const int r = esito_caratteri_campo(n)) return r;
    if (nome_azionatore_valvola_usato(n)) return l.usato_azionatore;
    if (int m = esito_nome_cella(n)) return m;
    if (sensore_cilindro_usato(n)) return l.usato;
    if (s.plc && nome_attuatore_non_uscita_plc_usato(n)) return l.plc_rele;
    if (s.cablaggio && esiste_bobina_rele(n)) return l.cab_rele;
    if (!s.plc_attivo && !s.cablaggio_attivo && nome_solenoide_usato(n)) return l.usato;
    if (l.indirizzo_attivo ? nome_usato_da_valvola_o_contatto(n) : nome_elemento_valvola_usato(n)) return l.usato;
    if (finecorsa_usato(n, 0)) return l.usato;
    if ((l.elettrico || l.pneumatico) && nome_uscita_elettrica_usato(n)) return l.usato;
    if (cerca_pulsante_plc_per_nome(n)) return l.usato;
    if (cerca_lampada_per_nome(n)) return l.usato;
    if (nome_timer_contatore_plc_usato(n)) return l.cab_rele;
    if (nome_timer_contatore_usato(n)) return 653;
    return 0;
}

int esito_indirizzo(const std::string& a, bool attivo, int vuoto, int usato) {
    if (!attivo) return 0;
    if (a.empty()) return vuoto;
    if (const int r = esito_caratteri_campo(a)) return r;
    if (indirizzo_plc_usato(a, "valvola_pn", 0)) return usato;
    return 0;
}

// The addresses that will be stored: an enabled box with a text.
std::string indirizzo_salvato(const std::string& a, bool attivo) {
    return attivo ? a : std::string();
}

} // namespace

SceltaNuovaValvola scelta_pulita(SceltaNuovaValvola s) {
    if (!s.nome_sinistro_attivo) s.nome_sinistro.clear();
    if (!s.nome_destro_attivo) s.nome_destro.clear();
    for (std::string* t : {&s.nome, &s.nome_sinistro, &s.nome_destro, &s.indirizzo_sinistro, &s.indirizzo_destro})
        *t = senza_spazi(*t);
    return s;
}

int esito_nuova_valvola(const SceltaNuovaValvola& s) {
    if (int m = esito_nome_valvola(s)) return m;
    const Lato sin{s.nome_sinistro, s.nome_sinistro_attivo, s.eti_sinistra, s.eti_sinistra_attiva,
                   s.indirizzo_sinistro_attivo, s.elettrico_sinistro, s.pneumatico_sinistro, 460, 491, 493, 635,
                   634};
    const Lato des{s.nome_destro, s.nome_destro_attivo, s.eti_destra, s.eti_destra_attiva,
                   s.indirizzo_destro_attivo, s.elettrico_destro, s.pneumatico_destro, 461, 492, 494, 637, 636};
    if (int m = esito_azionatore(s, sin)) return m;
    if (int m = esito_indirizzo(s.indirizzo_sinistro, s.indirizzo_sinistro_attivo, 573, 592)) return m;
    if (int m = esito_indirizzo(s.indirizzo_destro, s.indirizzo_destro_attivo, 574, 593)) return m;
    if (int m = esito_azionatore(s, des)) return m;
    if (!s.nome_sinistro.empty() && s.nome_sinistro == s.nome_destro) return 501;
    // The checks that used to follow the undo snapshot run here, so a refusal changes nothing.
    if (slot_libero() == 0) return 469;
    if (!s.tre_posizioni && s.elettrico_sinistro && s.nome_sinistro.empty()) return 520;
    if (!s.tre_posizioni && s.elettrico_destro && s.nome_destro.empty()) return 521;
    const std::string a_sin = indirizzo_salvato(s.indirizzo_sinistro, s.indirizzo_sinistro_attivo);
    const std::string a_des = indirizzo_salvato(s.indirizzo_destro, s.indirizzo_destro_attivo);
    if (!a_sin.empty() && a_sin == a_des) return 599;
    if (s.tre_posizioni && s.ele_mol && s.nome_sinistro.empty()) return 520;
    if (s.tre_posizioni && s.ele_mol && s.nome_destro.empty()) return 521;
    return 0;
}

int crea_nuova_valvola(const SceltaNuovaValvola& scelta) {
    const SceltaNuovaValvola s = scelta_pulita(scelta);
    if (const int m = esito_nuova_valvola(s)) {
        if (m > 0) segnala_messaggio(m);
        return 0;
    }
    const int i = slot_libero();
    document_services().deselect_all();
    take_undo_snapshot();
    const size_t k = static_cast<size_t>(i);
    valvola& v = nuova_valvola_in(i);
    v.set_nome(s.nome);
    v.set_numero_vie(s.numero_vie);
    v.set_numero_posizioni(s.tre_posizioni ? 3 : 2);
    v.set_comando_sinistro(s.comando_sinistro);
    v.set_comando_destro(s.comando_destro);
    v.set_tipo(s.tipo);
    v.set_posizione("NO");
    v.set_orientamento(s.orientamento);
    if (s.indirizzo_sinistro_attivo && !s.indirizzo_sinistro.empty()) v.set_indirizzo_sinistro(s.indirizzo_sinistro);
    if (s.indirizzo_destro_attivo && !s.indirizzo_destro.empty()) v.set_indirizzo_destro(s.indirizzo_destro);
    consegna_valvola_al_riquadro(i);
    const int h = mezza_altezza_carattere();
    const std::string& o = s.orientamento;
    if (s.eti_nome) {
        etichette_nome_valvola[k].set_presente(1);
        etichette_nome_valvola[k].set_selezionato(0);
        posiziona_etichetta_nome_valvola(i, h, o, s.nome);
    }
    if (s.eti_sinistra) {
        labella& e = etichette_primo_solenoide[k];
        e.set_presente(1);
        e.set_selezionato(0);
        e.set_testo(s.nome_sinistro);
        if (!s.etichetta_sinistra.empty()) v.set_etichetta_sinistra(s.etichetta_sinistra);
        posiziona_etichetta_primo_solenoide(i, h, o);
    }
    if (s.eti_destra) {
        labella& e = etichette_secondo_solenoide[k];
        e.set_presente(1);
        e.set_selezionato(0);
        e.set_testo(s.nome_destro);
        if (!s.etichetta_destra.empty()) v.set_etichetta_destra(s.etichetta_destra);
        posiziona_etichetta_secondo_solenoide(i, h, o);
    }
    if (s.nome_sinistro_attivo) etichette_primo_solenoide[k].set_testo(s.nome_sinistro);
    if (s.nome_destro_attivo) etichette_secondo_solenoide[k].set_testo(s.nome_destro);
    document_services().deselect_all();
    v.set_selezionato(1);
    collega_pulsanti_valvole(); // manual valves find their PLC push-buttons of the same name
    ridisegna_circuito();
    return i;
}
