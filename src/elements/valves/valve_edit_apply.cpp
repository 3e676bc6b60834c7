/*
 * Checks and then applies the valve edit dialog's OK on the stored valve records.
 * esito_modifica_valvola trims the edit with pulita and runs the checks for the valve's kind; each
 * check returns a message number, and the first nonzero one stops the rest.
 * applica_modifica_valvola first rejects an index out of range or a slot with no name. It then
 * takes one undo snapshot, either uninstalls the valve or writes the trimmed edit through scrivi,
 * and redraws. scrivi writes the record fields, then the name label and the two control labels,
 * then each side's address, and last brings the linked PLC push-button in line with the left
 * control.
 */
#include "elements/valves/valve_edit_apply.h"

#include <utility>

#include "document/clear.h"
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

namespace {

// The edit with every text trimmed, and an empty new actuator name standing for the old one.
ModificaValvola pulita(ModificaValvola m) {
    // The edit is taken by value, so the caller's copy stays as typed. Old texts are trimmed too,
    // so a typed name is compared with the stored one without spaces on either.
    for (std::string* t : {&m.nuovo_nome, &m.vecchio_nome, &m.nuovo_sinistro, &m.vecchio_sinistro,
                           &m.nuovo_destro, &m.vecchio_destro, &m.nuovo_plc_sinistro, &m.vecchio_plc_sinistro,
                           &m.nuovo_plc_destro, &m.vecchio_plc_destro})
        *t = senza_spazi(*t);
    // After this, a new actuator name is empty only if the old one was empty too, so the 520 and
    // 521 checks refuse only a side that has never had a name.
    if (m.nuovo_sinistro.empty()) m.nuovo_sinistro = m.vecchio_sinistro;
    if (m.nuovo_destro.empty()) m.nuovo_destro = m.vecchio_destro;
    return m;
}

// An empty new text is never a change: "" against "Y1" gives false, and so does "Y1" against "Y1".
bool cambiato(const std::string& nuovo, const std::string& vecchio) {
    return !nuovo.empty() && nuovo != vecchio;
}

// An unchanged name passes at once. Character and cell-device checks give their own numbers first.
// Sensor and limit-switch clashes count only for a distribution valve: three positions, or two
// positions that is not a limit-switch valve after the edit.
int esito_nome(const ModificaValvola& m) {
    const std::string& n = m.nuovo_nome;
    if (!cambiato(n, m.vecchio_nome)) return 0;
    if (const int r = esito_caratteri_campo(n)) return r;
    if (int c = esito_nome_cella(n)) return c;
    if (nome_attuatore_usato(n) || nome_elemento_valvola_usato(n) || cerca_pulsante_plc_per_nome(n) ||
        cerca_lampada_per_nome(n))
        return 458;
    if (nome_timer_contatore_plc_usato(n)) return 600;
    if (nome_timer_contatore_usato(n)) return 653;
    const bool distribuzione = m.tre_posizioni || !m.finecorsa_dopo;
    if (distribuzione && sensore_cilindro_usato(n)) return 458;
    if (nome_azionatore_valvola_usato(n)) return 495;
    if (distribuzione && finecorsa_usato(n, 0)) return 458;
    return 0;
}

// One side of the valve, as its checks see it.
struct Lato {
    bool destro;
    // nome and vecchio refer into the edit, so a Lato must not outlive the ModificaValvola it was
    // built from.
    const std::string& nome;
    const std::string& vecchio;
    // indirizzo_attivo picks which name table the late clash check searches; elettrico picks the
    // electric-output check over the electric-symbol one.
    bool indirizzo_attivo;
    bool elettrico;
};

// usato is 494 on the right and 493 on the left. For two positions, another valve's actuator name
// is refused before the PLC and wiring checks; for three positions it is refused after them. So
// the two kinds can report different numbers for the same clash. For three positions the PLC and
// wiring checks run only when their boxes are enabled, and they then give their own numbers.
int esito_azionatore(const ModificaValvola& m, const Lato& l) {
    const std::string& n = l.nome;
    if (!cambiato(n, l.vecchio)) return 0;
    const int usato = l.destro ? 494 : 493;
    const bool tre = m.tre_posizioni;
    if (const int r = esito_caratteri_campo(n)) return r;
    if (int c = esito_nome_cella(n)) return c;
    const int altra_valvola = cerca_valvola_per_etichetta(n);
    // The valve index only tells this valve from another, so a name already on this valve's own
    // actuator is no clash.
    const bool di_altra_valvola = nome_azionatore_valvola_usato(n) && altra_valvola != m.indice;
    if (!tre && di_altra_valvola) return l.destro ? 492 : 491;
    if (m.plc && (!tre || m.plc_attivo) && nome_attuatore_non_uscita_plc_usato(n))
        return tre ? (l.destro ? 637 : 635) : usato;
    if (m.cablaggio && (!tre || m.cablaggio_attivo) && esiste_bobina_rele(n))
        return tre ? (l.destro ? 636 : 634) : usato;
    if (tre && di_altra_valvola) return l.destro ? 492 : 491;
    // Solenoid names are checked only when neither the PLC nor the wiring box is enabled.
    if (!m.plc_attivo && !m.cablaggio_attivo && nome_solenoide_usato(n)) return usato;
    if (l.indirizzo_attivo ? nome_usato_da_valvola_o_contatto(n) : nome_elemento_valvola_usato(n)) return usato;
    if (sensore_cilindro_usato(n) || cerca_pulsante_plc_per_nome(n) || cerca_lampada_per_nome(n)) return usato;
    // Both sides and both kinds refuse a PLC timer or counter with the same message.
    if (nome_timer_contatore_plc_usato(n)) return l.destro ? 636 : 634;
    if (nome_timer_contatore_usato(n)) return 653;
    if (l.elettrico ? nome_uscita_elettrica_usato(n) : nome_simbolo_elettrico_usato(n)) return usato;
    return 0;
}

// The PLC address a side will store: the new one when its box is enabled and holds a text, else
// the old one; none when the valve is not connected through the PLC or the side has no control
// label box.
std::string indirizzo_dopo(const ModificaValvola& m, bool destro) {
    // Example: PLC checked and enabled, left side shown, left box disabled holding "X2", old "X1":
    // the result is "X1".
    const bool lato = destro ? m.lato_destro : m.lato_sinistro;
    if (!m.plc || !m.plc_attivo || !lato) return {};
    const std::string& nuovo = destro ? m.nuovo_plc_destro : m.nuovo_plc_sinistro;
    const bool attivo = destro ? m.plc_destro_attivo : m.plc_sinistro_attivo;
    return attivo && !nuovo.empty() ? nuovo : (destro ? m.vecchio_plc_destro : m.vecchio_plc_sinistro);
}

// Every address that will be stored and has changed is checked, on both sides, whatever happened
// to the actuator names; an address box in use may not be left empty.
int esito_indirizzo(const ModificaValvola& m, bool destro) {
    // Both texts empty gives 574 on the right and 573 on the left. An empty new text with an old
    // one keeps the old one and passes. A changed address already used by a valve gives 593 or
    // 592.
    const bool attivo = destro ? m.plc_destro_attivo : m.plc_sinistro_attivo;
    if (!m.plc || !m.plc_attivo || !attivo) return 0;
    const std::string& nuovo = destro ? m.nuovo_plc_destro : m.nuovo_plc_sinistro;
    const std::string& vecchio = destro ? m.vecchio_plc_destro : m.vecchio_plc_sinistro;
    if (nuovo.empty() && vecchio.empty()) return destro ? 574 : 573;
    if (nuovo.empty()) return 0;
    if (const int r = esito_caratteri_campo(nuovo)) return r;
    if (nuovo != vecchio && indirizzo_plc_usato(nuovo, "valvola_pn", 0)) return destro ? 593 : 592;
    return 0;
}

int esito_nomi_uguali(const ModificaValvola& m) {
    // Runs only when both name boxes are enabled. Because pulita gives an emptied box the old
    // name, two sides that both kept the same old name are refused with 501 as well.
    if (!m.nome_sinistro_attivo || !m.nome_destro_attivo) return 0;
    return !m.nuovo_sinistro.empty() && m.nuovo_sinistro == m.nuovo_destro ? 501 : 0;
}

int esito_indirizzi_uguali(const ModificaValvola& m) {
    // Compares the addresses each side will store, not the typed ones. An unchanged old address
    // equal to the other side's new one gives 599. A side without a label box gives "" and never
    // clashes.
    const std::string a = indirizzo_dopo(m, false), b = indirizzo_dopo(m, true);
    return !a.empty() && a == b ? 599 : 0;
}

int esito_tre_posizioni(const ModificaValvola& m) {
    // Order: the name; the names that electric sides require; the left actuator, then the left
    // address; the right actuator, the right address and equal names; then equal addresses. A side
    // whose label box is hidden is skipped, address included.
    if (int e = esito_nome(m)) return e;
    if (m.ele_mol && m.nuovo_sinistro.empty()) return 520;
    if (m.ele_mol && m.nuovo_destro.empty()) return 521;
    const Lato sin{false, m.nuovo_sinistro, m.vecchio_sinistro, m.plc_sinistro_attivo, m.ele_mol};
    const Lato des{true, m.nuovo_destro, m.vecchio_destro, m.plc_destro_attivo, m.ele_mol};
    if (m.lato_sinistro) {
        if (int e = esito_azionatore(m, sin)) return e;
        if (int e = esito_indirizzo(m, false)) return e;
    }
    if (m.lato_destro) {
        if (int e = esito_azionatore(m, des)) return e;
        if (int e = esito_indirizzo(m, true)) return e;
        if (int e = esito_nomi_uguali(m)) return e;
    }
    return esito_indirizzi_uguali(m);
}

int esito_due_posizioni(const ModificaValvola& m) {
    // Here the left address is checked before the left actuator name, and the right address after
    // the right name. The final 754 refuses a left control other than roller, button or lever when
    // the right side is "NIENTE" or unset, e.g. left "PN" with right "NIENTE".
    if (int e = esito_nome(m)) return e;
    // The after-edit control tags, not the typed choices, decide whether a side must have a name.
    const bool el_sin = m.sinistro_dopo == "ELETTRICO", el_des = m.destro_dopo == "ELETTRICO";
    if (el_sin && m.nuovo_sinistro.empty()) return 520;
    if (int e = esito_indirizzo(m, false)) return e;
    if (el_des && m.nuovo_destro.empty()) return 521;
    if (m.lato_sinistro)
        if (int e = esito_azionatore(m, {false, m.nuovo_sinistro, m.vecchio_sinistro, m.plc_sinistro_attivo, el_sin}))
            return e;
    if (m.lato_destro) {
        if (int e = esito_azionatore(m, {true, m.nuovo_destro, m.vecchio_destro, m.plc_destro_attivo, el_des}))
            return e;
        if (int e = esito_nomi_uguali(m)) return e;
    }
    if (int e = esito_indirizzo(m, true)) return e;
    if (int e = esito_indirizzi_uguali(m)) return e;
    const std::string& s = m.sinistro_dopo;
    if (s != "ROTELLA" && s != "BOTTONE" && s != "LEVA" && (m.destro_dopo == "NIENTE" || m.destro_dopo.empty()))
        return 754;
    return 0;
}

void togli_pulsante(valvola& v) {
    // Only an index from 1 to max_pulsanti - 1 touches the push-button tables; the valve's link is
    // cleared in every case.
    const int p = v.get_pulsante_plc();
    if (p >= 1 && p < max_pulsanti) {
        cancella_pulsante(p);
        etichette_nome_pulsanti[static_cast<size_t>(p)].set_presente(0);
    }
    v.set_pulsante_plc(0);
}

using Posa = void (*)(int, int, const std::string&);

// A label that was shown goes back where it was; one shown afresh is placed beside the valve.
void metti_etichetta(labella& e, int i, int x, int y, Posa posa, int h, const std::string& o) {
    // Shown and unselected in every case. (0, 0) stands for "not shown", so a label that sat at
    // exactly that point is placed afresh. With no placer nothing places it, and the caller must.
    e.set_presente(1);
    e.set_selezionato(0);
    if (x != 0 || y != 0) {
        e.set_x(x);
        e.set_y(y);
    } else if (posa) {
        posa(i, h, o);
    }
}

void scrivi(const ModificaValvola& m) {
    // Assumes the index is in range: applica_modifica_valvola has checked it.
    const int i = m.indice;
    const size_t k = static_cast<size_t>(i);
    valvola& v = valvole[k];
    // A renamed valve also renames its linked push-button; that push-button's name label follows
    // only for two positions.
    if (!m.nuovo_nome.empty()) {
        v.set_nome(m.nuovo_nome);
        const int p = v.get_pulsante_plc();
        if (p >= 1 && p < max_pulsanti) {
            pulsanti[static_cast<size_t>(p)].set_nome(m.nuovo_nome);
            if (!m.tre_posizioni) etichette_nome_pulsanti[static_cast<size_t>(p)].set_testo(m.nuovo_nome);
        }
    }
    // A zero or empty choice leaves the stored field as it is; the type is written only for two
    // positions.
    if (m.numero_vie != 0) v.set_numero_vie(m.numero_vie);
    if (!m.tre_posizioni && !m.tipo.empty()) v.set_tipo(m.tipo);
    if (!m.orientamento.empty()) v.set_orientamento(m.orientamento);
    if (!m.comando_sinistro.empty()) v.set_comando_sinistro(m.comando_sinistro);
    if (!m.comando_destro.empty()) v.set_comando_destro(m.comando_destro);

    const int h = mezza_altezza_carattere();
    // The orientation is read back after the write, so the labels are placed by the new one.
    const std::string o = v.get_orientamento();
    labella& nome = etichette_nome_valvola[k];
    labella& primo = etichette_primo_solenoide[k];
    labella& secondo = etichette_secondo_solenoide[k];
    if (m.eti_nome) {
        // The name label has its own placer, which also takes the name, so metti_etichetta gets
        // none here. The text is the stored name, which stays the old one when none was typed.
        metti_etichetta(nome, i, m.x_nome, m.y_nome, nullptr, h, o);
        if (m.x_nome == 0 && m.y_nome == 0) posiziona_etichetta_nome_valvola(i, h, o, v.get_nome());
        nome.set_testo(v.get_nome());
    } else {
        nome.set_presente(0);
    }
    // A side without its label box loses its label, unless the controls are the stored ones: a
    // stored valve that does not fit the dialog's rules stays as it is on an unchanged OK.
    const bool tocca_sin = m.lato_sinistro || !m.comandi_invariati;
    const bool tocca_des = m.lato_destro || !m.comandi_invariati;
    // Example: left label box hidden and controls unchanged: neither branch runs, so a stored left
    // label stays as it was.
    if (m.lato_sinistro && m.eti_primo)
        metti_etichetta(primo, i, m.x_primo, m.y_primo, posiziona_etichetta_primo_solenoide, h, o);
    else if (tocca_sin)
        primo.set_presente(0);
    if (m.lato_destro && m.eti_secondo)
        metti_etichetta(secondo, i, m.x_secondo, m.y_secondo, posiziona_etichetta_secondo_solenoide, h, o);
    else if (tocca_des)
        secondo.set_presente(0);

    const std::string& cs = v.get_comando_sinistro();
    // cs is the left control after the write. For two positions, a non-manual left control drops
    // the push-button link here.
    const bool manuale = cs == "BOTTONE" || cs == "LEVA";
    if (!m.tre_posizioni && !manuale) togli_pulsante(v);

    // A control without a label box has no name, label, label kind or address.
    if (tocca_sin) {
        // A hidden side gets "" from indirizzo_dopo and an empty label kind and text. A shown side
        // with its label unticked keeps its stored label kind.
        v.set_indirizzo_sinistro(indirizzo_dopo(m, false));
        if (!m.lato_sinistro) v.set_etichetta_sinistra("");
        else if (m.eti_primo) v.set_etichetta_sinistra(m.primo_mostra_nome ? "nome" : "indirizzo");
        primo.set_testo(m.lato_sinistro ? m.nuovo_sinistro : "");
    }
    if (tocca_des) {
        v.set_indirizzo_destro(indirizzo_dopo(m, true));
        if (!m.lato_destro) v.set_etichetta_destra("");
        else if (m.eti_secondo) v.set_etichetta_destra(m.secondo_mostra_nome ? "nome" : "indirizzo");
        secondo.set_testo(m.lato_destro ? m.nuovo_destro : "");
    }

    // For three positions, this is where a push-button linked to a non-manual left control is
    // dropped. A lever sets the mode "bista" and a button sets "mono".
    const int p = v.get_pulsante_plc();
    if (p >= 1 && p < max_pulsanti) {
        if (cs == "LEVA") {
            pulsanti[static_cast<size_t>(p)].set_modo("bista");
        } else if (cs == "BOTTONE") {
            pulsanti[static_cast<size_t>(p)].set_modo("mono");
        } else {
            pulsanti[static_cast<size_t>(p)].set_presente(0);
            v.set_pulsante_plc(0);
        }
    }
}

} // namespace

std::string comando_da_chiave_sinistra(const std::string& chiave) {
    // An unknown key gives "", which scrivi treats as "keep the stored control".
    static const std::pair<const char*, const char*> tabella[] = {
        {"Lever", "LEVA"}, {"Button", "BOTTONE"}, {"Pneumatic", "PN"}, {"Electric", "ELETTRICO"}, {"Roller", "ROTELLA"}};
    for (const auto& [k, t] : tabella)
        if (chiave == k) return t;
    return {};
}

std::string comando_da_chiave_destra(const std::string& chiave) {
    // "Nothing" maps to "NIENTE", which the 754 check treats like an unset right control.
    static const std::pair<const char*, const char*> tabella[] = {
        {"Spring", "MOLLA"}, {"Pneumatic", "PN"}, {"Electric", "ELETTRICO"}, {"Nothing", "NIENTE"}};
    for (const auto& [k, t] : tabella)
        if (chiave == k) return t;
    return {};
}

int esito_modifica_valvola(const ModificaValvola& edit) {
    // An uninstall is never refused; otherwise the trimmed edit picks the checks for its kind.
    if (edit.elimina) return 0;
    const ModificaValvola m = pulita(edit);
    return m.tre_posizioni ? esito_tre_posizioni(m) : esito_due_posizioni(m);
}

bool applica_modifica_valvola(const ModificaValvola& edit) {
    const int i = edit.indice;
    // Index 0 and a slot with an empty name are refused with no message.
    if (i < 1 || i >= max_valvole || valvole[static_cast<size_t>(i)].get_nome().empty()) return false;
    // Only a positive number is shown; any other nonzero result refuses with no message.
    if (const int e = esito_modifica_valvola(edit)) {
        if (e > 0) segnala_messaggio(e);
        return false;
    }
    // The selection is cleared and the snapshot taken before any record changes, so undo returns
    // to the state before the edit.
    document_services().deselect_all();
    take_undo_snapshot();
    if (edit.elimina) {
        cancella_valvola(i); // its linked push-button goes with it
    } else {
        // Trimmed again, since the check's trimmed copy is not returned.
        scrivi(pulita(edit));
    }
    ridisegna_circuito();
    return true;
}
