// Relay and PLC output coils, contacts: the electric elements bound to others by name.
#include <string>

#include "document/clear.h"
#include "document/undo.h"
#include "drawing/redraw.h"
#include "elements/logic/electric_apply.h"
#include "elements/actuators/cylinder_entries.h"
#include "elements/properties/page_apply.h"
#include "elements/properties/page_common.h"
#include "elements/properties/rule_pages_apply.h"
#include "model/logic_elements.h"
#include "model/name_checks_cell.h"
#include "model/name_checks_circuit.h"
#include "model/name_checks_plc.h"
#include "model/plc_lookups.h"
#include "sheet/globals.h"
#include "simulation/engine/name_case.h"

namespace {

// This message refuses a change to a timer coil when take_timer_number has no number left.
constexpr int msg_timer_esauriti = 791;

// A "triplo" record whose first sensor name is "1" is treated as a PLC output coil by the name
// checks below.
bool uscita(const cilindro& c) {
    return c.get_tipo() == "triplo" && c.get_nome_sensore_1() == "1";
}

bool ha_carattere(const std::string& t, char c) {
    return t.find(c) != std::string::npos;
}

// The name and address completed from each other: the address of the element bearing the name,
// or the name of the element bearing the address.
void completa(std::string& nome, std::string& indirizzo) {
    // The lookup runs only when exactly one of the two fields is filled. When both are filled, or
    // both are empty, neither is changed.
    if (!nome.empty() && indirizzo.empty()) {
        const EsitoPlc e = indirizzo_correlato(nome);
        if (e.trovato) indirizzo = e.indirizzo;
    } else if (nome.empty() && !indirizzo.empty()) {
        const std::string n = nome_per_indirizzo(indirizzo);
        if (!n.empty()) nome = n;
    }
}

// Other coils bearing the name: only a latch and an unlatch coil, or two PLC outputs, may share.
int esito_bobine_omonime(const std::string& n, int i, const std::string& kind) {
    // A coil of another type under the same name gives 500 at once. Two output coils may share a
    // name. Otherwise the other coil's kind must be the opposite of `kind`. Example: a "set" coil
    // named K1 passes next to a "reset" K1, but gets 546 next to another "set" K1.
    const cilindro& c = cilindri[static_cast<size_t>(i)];
    for (int j = 1; j < max_cilindri; ++j) {
        const cilindro& o = cilindri[static_cast<size_t>(j)];
        if (j == i || o.get_nome() != n) continue;
        if (o.get_tipo() != "triplo") return 500;
        if (uscita(c) && uscita(o)) continue;
        const std::string& k = o.get_primo_finecorsa();
        if (k == "set") {
            if (kind == "set") return 546;
        } else if (k == "reset") {
            if (kind == "reset") return 547;
        } else {
            return 500;
        }
    }
    return 0;
}

int esito_nome_rele(const VociRele& v, const std::string& n, const std::string& kind) {
    const cilindro& c = cilindri[static_cast<size_t>(v.indice)];
    // The old name is trimmed before the comparison, so retyping the present name with blanks
    // still counts as unchanged and skips the cell-name check.
    const bool cambiato = n != ripulito(v.nome_vecchio);
    if (v.uscita_plc && !n.empty()) {
        if (cambiato)
            if (const int r = esito_nome_cella(n)) return r;
        if (nome_timer_contatore_plc_usato(n) == 1) return 638;
        if (nome_timer_contatore_usato(n) == 1) return 653;
        if (const int r = esito_nome_bit_plc(n)) return r;
    }
    // When the name is cleared, the coil keeps its stored name. That name is only rechecked for a
    // set/reset clash if a limit uses it, which is what finecorsa_usato reports here.
    if (n.empty()) {
        if (finecorsa_usato(c.get_nome(), v.indice) != 1) return 0;
        for (int j = 1; j < max_cilindri; ++j) {
            const cilindro& o = cilindri[static_cast<size_t>(j)];
            if (j == v.indice || o.get_nome() != c.get_nome() || o.get_tipo() != "triplo") continue;
            if (o.get_primo_finecorsa() == "set" && kind == "set") return 546;
            if (o.get_primo_finecorsa() == "reset" && kind == "reset") return 547;
        }
        return 0;
    }
    if (!v.uscita_plc && cerca_pulsante_plc_per_nome(n) == 1) return 600;
    // This block runs only for a coil whose stored record is not an output. The order of the
    // lookups decides which of 600, 602 or 500 the user sees when a name is taken twice.
    if (!uscita(c)) {
        if (nome_usato_da_contatto_marcato(n) == 1 || primo_nome_e_bobina_rele(n) == 1 || cerca_lampada_per_nome(n) == 1)
            return 600;
        if (cambiato)
            if (const int r = esito_nome_cella(n)) return r;
        if (esiste_azionatore_pn(n) == 1) return 602;
        if (esiste_solenoide_valvola(n) == 1) return 600;
        if (esiste_azionatore_elettrico(n) == 1) return 500;
        if (esiste_bobina_rele(n) == 1) return 600;
        if (nome_timer_contatore_usato(n) == 1) return 653;
        if (finecorsa_con_indirizzo_usato(n) == 1) return 600;
        if (sensore_pneumatico_usato(n) == 1) return 602;
        if (nome_contatore_plc_usato(n) || nome_timer_plc_usato(n)) return 600;
    }
    if (const int r = esito_bobine_omonime(n, v.indice, kind)) return r;
    if (nome_valvola_usato(n) == 1) return 500;
    // A 10-way element under the name is refused unless it is a contact, since contacts follow
    // coils by name.
    for (int k = 1; k < max_valvole; ++k) {
        const valvola& o = valvole[static_cast<size_t>(k)];
        if (o.get_nome() == n && o.get_numero_vie() == 10 && o.get_comando_sinistro() != "CONTATTO") return 500;
    }
    if (azionatore_non_elettrico_usato(n) == 1) return 500;
    if (finecorsa_usato(n, v.indice) == 1)
        for (int j = 1; j < max_cilindri; ++j)
            if (cilindri[static_cast<size_t>(j)].get_nome() == n && cilindri[static_cast<size_t>(j)].get_tipo() != "triplo")
                return 500;
    return 0;
}

int esito_tempo_rele(const VociRele& v, const cilindro& c, int& tempo) {
    if (!v.tempi_visibili) return 0;
    // An empty time is accepted only when the coil's stored kind is already a timer kind, so it
    // keeps its time. Any other coil needs a typed time.
    if (v.tempo.empty()) return is_timer_coil_command(c.get_primo_finecorsa()) ? 0 : 489;
    if (const int r = esito_caratteri_campo(v.tempo)) return r;
    // Taken as typed: a blank is no digit.
    return esito_numero(v.tempo, 0, 9999, 490, 490, tempo);
}

// Another coil bearing the name with its leading letters in the other case.
int esito_maiuscole(const std::string& n, int i) {
    // An empty name is never compared, because the coil keeps its stored name.
    if (n.empty()) return 0;
    const std::string scambiato = inverti_maiuscole_nome(n);
    for (int j = 1; j < max_cilindri; ++j) {
        const cilindro& o = cilindri[static_cast<size_t>(j)];
        if (j != i && o.get_tipo() == "triplo" && o.get_nome() == scambiato) return 600;
    }
    return 0;
}

bool numero_timer_libero() {
    // take_timer_number may mark the number it finds as taken. Restoring the saved copy of the
    // table makes this a probe that reserves nothing.
    const auto tabella = numeri_timer_occupati;
    const bool libero = take_timer_number(false) != 0;
    numeri_timer_occupati = tabella;
    return libero;
}

void elimina_rele(cilindro& c) {
    azzera_selezione_pagina();
    // The snapshot comes before any field is cleared, so undo brings the whole coil back.
    take_undo_snapshot();
    c.set_nome("");
    c.set_selezionato(0);
    // The timer number is released before primo_finecorsa is emptied below, because the kind is
    // read from that field.
    if (is_timer_coil_command(c.get_primo_finecorsa())) {
        release_timer_number(c.get_numero_timer(), c.get_primo_finecorsa() == "timer_doppio");
        c.set_numero_timer(0);
    }
    // Each setter is called through a member pointer with "", which clears the kind, the second
    // limit and the three sensor names.
    for (auto set : {&cilindro::set_primo_finecorsa, &cilindro::set_secondo_finecorsa, &cilindro::set_nome_sensore_1,
                     &cilindro::set_nome_sensore_2, &cilindro::set_nome_sensore_3})
        (c.*set)("");
    azzera_selezione_pagina();
    ridisegna_circuito();
}

} // namespace

bool applica_rele(const VociRele& v) {
    // An index outside the array gives false, and nothing is written.
    if (!nel_campo(cilindri, v.indice)) return false;
    cilindro& c = cilindri[static_cast<size_t>(v.indice)];
    if (v.elimina) {
        elimina_rele(c);
        return true;
    }
    // The relay coil page has no address: its hidden field may hold another page's address.
    std::string indirizzo = v.uscita_plc ? ripulito(v.indirizzo) : "";
    if (rifiutato(esito_caratteri_campo(indirizzo))) return false;
    std::string n = ripulito(v.nome);
    if (rifiutato(esito_caratteri_campo(n))) return false;
    // The completion runs after the character checks, so a name or address filled in from the
    // other field is checked by esito_nome_rele like a typed one.
    if (v.uscita_plc) completa(n, indirizzo);
    // No kind checked: the coil keeps its own (a kind the page has no radio for).
    const std::string kind = v.tipo.value_or(c.get_primo_finecorsa());
    // All refusals come before the snapshot, so a refused edit leaves no undo step and no change.
    if (rifiutato(esito_nome_rele(v, n, kind))) return false;
    int tempo = c.get_tempo_timer();
    if (rifiutato(esito_tempo_rele(v, c, tempo))) return false;
    if (rifiutato(esito_maiuscole(n, v.indice))) return false;
    const std::string vecchio_kind = c.get_primo_finecorsa();
    // Only relay coils with a kind chosen on the page take part in timer numbering. A coil that is
    // already a timer needs no free number to stay one.
    const bool timer = !v.uscita_plc && v.tipo && is_timer_coil_command(kind);
    if (timer && !is_timer_coil_command(vecchio_kind) && !numero_timer_libero() && rifiutato(msg_timer_esauriti))
        return false;

    azzera_selezione_pagina();
    take_undo_snapshot();
    if (v.uscita_plc) {
        std::string nome = n.empty() ? c.get_nome() : n;
        // Example: with an empty name and a stored name carrying the internal prefix, the address
        // "Q1" renames the coil to prefisso_interno + "Q1", so the name follows the new address.
        if (n.empty() && ha_prefisso_interno(c.get_nome()) == 1 && !indirizzo.empty()) nome = prefisso_interno + indirizzo;
        if (indirizzo.empty()) indirizzo = c.get_nome_sensore_2();
        if (!nome.empty()) c.set_nome(nome);
        if (!indirizzo.empty()) c.set_nome_sensore_2(indirizzo);
        // nome_sensore_3 holds the label text: the name when etichetta_nome is set, otherwise the
        // address.
        c.set_nome_sensore_3(v.etichetta_nome ? nome : indirizzo);
        c.set_secondo_finecorsa(nome);
        c.set_orientamento("destra");
    } else {
        // A coil holds a timer number only while it is a timer coil.
        if (v.tipo && is_timer_coil_command(vecchio_kind)) {
            release_timer_number(c.get_numero_timer(), vecchio_kind == "timer_doppio");
            c.set_numero_timer(0);
        }
        if (timer) {
            // The stored time is overwritten only when a time was typed, since an empty field was
            // accepted above for a timer coil.
            if (!v.tempo.empty()) c.set_tempo_timer(tempo);
            c.set_numero_timer(take_timer_number(false));
        }
        if (!n.empty()) {
            c.set_nome(n);
            c.set_secondo_finecorsa(n);
        }
        c.set_orientamento(v.verticale ? "sotto" : "destra");
    }
    c.set_tipo("triplo");
    c.set_stato_stelo("dentro");
    c.set_primo_finecorsa(kind);
    c.set_soggetto_snap(v.snap ? 1 : 0);
    // The time label appears when a coil becomes a timer coil; one the user removed stays away.
    if (timer && !is_timer_coil_command(vecchio_kind)) {
        labella& e = etichette_primo_finecorsa[static_cast<size_t>(v.indice)];
        if (e.get_presente() != 1) {
            e.set_presente(1);
            e.set_selezionato(0);
            // The label is placed at an offset from the coil that depends on whether it is drawn
            // vertically ("sotto"), which is why the orientation is written first.
            const Scarto t = scarto_tempo_bobina(c.get_orientamento() == "sotto");
            e.set_x(c.get_x() + t.dx);
            e.set_y(c.get_y() + t.dy);
        }
    }
    azzera_selezione_pagina();
    ridisegna_circuito();
    return true;
}

namespace {

// A "CONTATTO" with a single position is the PLC input contact, which gets the address checks and
// address label below.
bool contatto_plc(const valvola& c) {
    return c.get_comando_sinistro() == "CONTATTO" && c.get_numero_posizioni() == 1;
}

bool di_pulsante(const std::string& comando) {
    return comando == "PULSANTE" || comando == "LEVA";
}

// A solenoid, circuit lamp or motor contact: a contact may follow a coil, never these.
u8 simbolo_non_bobina(const std::string& n) {
    for (int j = 1; j < max_cilindri; ++j) {
        const cilindro& o = cilindri[static_cast<size_t>(j)];
        const std::string& t = o.get_tipo();
        if (o.get_nome() == n && (t == "quadro" || t == "lampada" || t == "motore")) return 1;
    }
    return 0;
}

int esito_nome_contatto(const std::string& n) {
    struct Passo {
        u8 (*cerca)(const std::string&);
        int messaggio;
    };
    // The checks run in table order, and the first lookup that answers 1 decides the message. The
    // checks after the table come last in the same way.
    static const Passo passi[] = {
        {nome_usato_da_contatto_marcato, 600}, {primo_nome_e_bobina_rele, 600}, {nome_timer_contatore_usato, 653},
        {simbolo_non_bobina, 500},   {cerca_pulsante_plc_per_nome, 600}, {cerca_lampada_per_nome, 600},
        {esiste_bobina_rele, 600},             {nome_valvola_usato, 500},        {finecorsa_con_indirizzo_usato, 600},
        {sensore_pneumatico_usato, 602},
    };
    for (const Passo& p : passi)
        if (p.cerca(n) == 1) return p.messaggio;
    if (nome_contatore_plc_usato(n) || nome_timer_plc_usato(n)) return 600;
    if (esiste_azionatore_pn(n) == 1) return 602;
    if (esiste_solenoide_valvola(n) == 1) return 600;
    if (esiste_azionatore_elettrico(n) == 1) return 500;
    return 0;
}

// A push-button's name is its own: no cylinder-array element and no other valve or contact may
// bear it (the edited contact is skipped, so its present name may be typed again).
int esito_nome_pulsante(const std::string& n, int i) {
    if (nome_attuatore_usato(n) == 1) return 500;
    for (int k = 1; k < max_valvole; ++k)
        if (k != i && valvole[static_cast<size_t>(k)].get_nome() == n) return 500;
    return 0;
}

// Two new parts that must not hold the separators, and that may not both be left without a value.
int esito_coppia(const std::string& nuovo_1, const std::string& nuovo_2, const std::string& vecchio_1,
                 const std::string& vecchio_2, int msg_vuoto_1, int msg_vuoto_2) {
    // The reference is stored as the two parts joined by '-' (see parte_riferimento_rele), so a
    // '-' inside a part would split it wrongly.
    if (ha_carattere(nuovo_1, '-') || ha_carattere(nuovo_2, '-')) return 756;
    if (ha_carattere(nuovo_1, ';') || ha_carattere(nuovo_2, ';')) return 759;
    if (const int r = esito_caratteri_campo(nuovo_1)) return r;
    if (const int r = esito_caratteri_campo(nuovo_2)) return r;
    // A part may be left empty only while a stored value exists to keep. Example: with an empty
    // stored first part and an empty new one, the result is msg_vuoto_1.
    if (vecchio_1.empty() && nuovo_1.empty()) return msg_vuoto_1;
    if (vecchio_2.empty() && nuovo_2.empty()) return msg_vuoto_2;
    return 0;
}

int esito_contatto(const VociContatto& v, const std::string& n) {
    const valvola& c = valvole[static_cast<size_t>(v.indice)];
    if (!n.empty()) {
        // The name is checked against cells only when it differs from the trimmed old name, so the
        // present name can be typed again.
        if (n != ripulito(v.nome_vecchio))
            if (const int r = esito_nome_cella(n)) return r;
        if (cerca_cilindro_per_nome(n) != 0 || nome_valvola_usato(n) == 1) return 488;
    }
    if (contatto_plc(c)) {
        // A PLC contact's bit rules are checked even when the name field is left empty, using the
        // name it keeps.
        const std::string nome = n.empty() ? ripulito(v.nome_vecchio) : n;
        if (!nome.empty())
            if (const int r = esito_nome_bit_plc(nome)) return r;
        if (nome_timer_contatore_usato(nome) == 1) return 653;
    } else if (!n.empty()) {
        if (const int r = esito_nome_contatto(n)) return r;
        if (di_pulsante(v.comando))
            if (const int r = esito_nome_pulsante(n, v.indice)) return r;
    }
    if (v.riferimento_visibile)
        if (const int r = esito_coppia(ripulito(v.nu_fo_new), ripulito(v.co_re_new), ripulito(v.nu_fo_old),
                                       ripulito(v.co_re_old), 757, 758))
            return r;
    if (v.morsetti_visibili)
        if (const int r = esito_coppia(ripulito(v.dopo_pos), ripulito(v.dopo_neg), ripulito(v.prima_pos),
                                       ripulito(v.prima_neg), 760, 761))
            return r;
    return 0;
}

} // namespace

std::string parte_riferimento_rele(const std::string& testo, int parte) {
    // The text is split at the first '-'. Example: "12-3" gives "12" for part 1 and "3" for part
    // 2. Text without '-', or any other part number, gives "".
    const auto t = testo.find('-');
    if (t == std::string::npos) return "";
    return parte == 1 ? testo.substr(0, t) : parte == 2 ? testo.substr(t + 1) : "";
}

bool applica_contatto(const VociContatto& v) {
    if (!nel_campo(valvole, v.indice)) return false;
    valvola& c = valvole[static_cast<size_t>(v.indice)];
    if (v.elimina) {
        azzera_selezione_pagina();
        take_undo_snapshot();
        // Here the snapshot comes before cancella_valvola, so the deletion can be undone.
        cancella_valvola(v.indice);
        return true;
    }
    // Trimmed once: the name checked is the name written.
    std::string indirizzo = ripulito(v.indirizzo);
    std::string n = ripulito(v.nome);
    if (rifiutato(esito_caratteri_campo(indirizzo)) || rifiutato(esito_caratteri_campo(n))) return false;
    const bool plc = contatto_plc(c);
    if (plc) completa(n, indirizzo);
    if (rifiutato(esito_contatto(v, n))) return false;

    azzera_selezione_pagina();
    take_undo_snapshot();
    if (!n.empty()) c.set_nome(n);
    if (plc) {
        // As for an output coil: with the name left empty, a stored name carrying the internal
        // prefix is renamed after the new address.
        if (n.empty() && ha_prefisso_interno(c.get_nome()) == 1 && !indirizzo.empty())
            c.set_nome(prefisso_interno + indirizzo);
        if (!indirizzo.empty()) c.set_comando_destro(indirizzo);
        labella& e = etichette_secondo_solenoide[static_cast<size_t>(v.indice)];
        // The label shows the address or the name, as the page chose, and it is set after both may
        // have changed above.
        e.set_testo(v.etichetta_indirizzo ? c.get_comando_destro() : c.get_nome());
        if (v.tipo) c.set_tipo(*v.tipo);
        // A contact named after a PLC timer or counter uses that name as its address, and its
        // label shows it whatever the page chose.
        if (nome_timer_contatore_plc_usato(c.get_nome()) == 1) {
            c.set_comando_destro(c.get_nome());
            e.set_testo(c.get_nome());
        }
    } else {
        if (v.orientamento) c.set_orientamento(*v.orientamento);
        // No kind checked: the contact keeps its own (a kind the page has no radio for).
        if (!v.comando.empty()) c.set_comando_sinistro(v.comando);
        if (v.tipo) c.set_tipo(*v.tipo);
    }
    if (v.morsetti_visibili) {
        if (const std::string p = ripulito(v.dopo_pos); !p.empty()) c.set_morsetto_1(p);
        if (const std::string m = ripulito(v.dopo_neg); !m.empty()) c.set_morsetto_2(m);
    }
    if (v.colore_visibile && !v.colore.empty()) c.set_colore_iec(v.colore);
    // Both parts are read from colore_iec as it stands after the colour written just above.
    // Example: stored "4-7" with the new parts "" and "9" gives "4-9".
    if (v.riferimento_visibile) {
        const std::string f = ripulito(v.nu_fo_new), k = ripulito(v.co_re_new);
        // A part left empty keeps the stored one (the checks above let it pass for that reason).
        if (!f.empty() || !k.empty()) {
            const std::string& r = c.get_colore_iec();
            c.set_colore_iec((f.empty() ? parte_riferimento_rele(r, 1) : f) + "-" +
                             (k.empty() ? parte_riferimento_rele(r, 2) : k));
        }
    }
    c.set_soggetto_snap(v.snap ? 1 : 0);
    // This applies only to a contact linked to a push-button whose slot is in range 1 to
    // max_pulsanti - 1.
    if (const int p = c.get_pulsante_plc(); p >= 1 && p < max_pulsanti) {
        const std::string nome = n.empty() ? ripulito(v.nome_vecchio) : n;
        pulsante& b = pulsanti[static_cast<size_t>(p)];
        labella& e = etichette_nome_pulsanti[static_cast<size_t>(p)];
        // A push-button command or a lever keeps the link, and "LEVA" gives "bista" as in
        // modo_pulsante_cablato. Any other command cuts the link on both sides and clears the
        // push-button record and its name label.
        if (di_pulsante(c.get_comando_sinistro())) {
            b.set_modo(c.get_comando_sinistro() == "LEVA" ? "bista" : "mono");
            b.set_nome(nome);
            e.set_testo(nome);
        } else {
            c.set_pulsante_plc(0);
            b.set_presente(0);
            b.set_nome("");
            e.set_testo("");
        }
    }
    azzera_selezione_pagina();
    ridisegna_circuito();
    return true;
}
