// Solenoids and circuit lamps: pages whose name is checked against every other element.
#include <functional>
#include <initializer_list>

#include "document/clear.h"
#include "document/undo.h"
#include "drawing/redraw.h"
#include "elements/actuators/cylinder_entries.h"
#include "elements/properties/page_apply.h"
#include "elements/properties/page_common.h"
#include "model/name_checks_cell.h"
#include "model/name_checks_circuit.h"

namespace {

using Passo = std::function<int()>;

// Runs the steps in order and returns the first non-zero result. Later steps are not called, and
// an empty list gives 0.
int primo_rifiuto(std::initializer_list<Passo> passi) {
    for (const Passo& p : passi)
        if (const int n = p()) return n;
    return 0;
}

// The condition is evaluated by the caller when the step is built, not when it runs. Only the
// choice of message is deferred.
Passo se(bool vero, int messaggio) {
    return [vero, messaggio] { return vero ? messaggio : 0; };
}

using Ricerca = u8 (*)(const std::string&);
// Captures nome by reference, so the step must run while that string is alive. A lookup result of
// exactly 1 counts as used.
Passo usato(Ricerca r, const std::string& nome, int messaggio) {
    return [r, &nome, messaggio] { return r(nome) == 1 ? messaggio : 0; };
}

// Scans slots 1..max_logici-1 and skips slot 0. A slot matches when it is present (1), carries the
// name and has one of the given types. solo_plc further requires family 3.
bool logico_di_tipo(const std::string& nome, std::initializer_list<const char*> tipi, bool solo_plc) {
    for (int i = 1; i < max_logici; ++i) {
        const logico& e = logici[static_cast<size_t>(i)];
        if (e.get_presente() != 1 || e.get_nome() != nome) continue;
        if (solo_plc && e.get_famiglia() != 3) continue;
        for (const char* t : tipi)
            if (e.get_tipo() == t) return true;
    }
    return false;
}

// Wraps the typed search in the u8 signature that usato expects. Counters must be in family 3,
// while timers below have no family filter.
u8 contatore_plc(const std::string& nome) {
    return logico_di_tipo(nome, {"conta_su", "conta_giu", "conta_doppio"}, true) ? 1 : 0;
}

u8 timer_plc(const std::string& nome) {
    return logico_di_tipo(nome, {"ton", "tof", "rto"}, false) ? 1 : 0;
}

// The outer checks run even when the name is unchanged. For example, an unchanged name that
// matches a relay coil still returns 600. The inner group runs only for a changed name. Its
// finecorsa_usato call happens only when that group is reached, because the inner list is built
// inside the lambda.
int esito_nome_solenoide(const std::string& n, const std::string& vecchio, int i) {
    const bool cambiato = n != vecchio;
    return primo_rifiuto({
        [&] { return esito_caratteri_campo(n); },
        [&] { return cambiato ? esito_nome_cella(n) : 0; },
        usato(nome_usato_da_contatto_marcato, n, 600),
        usato(primo_nome_e_bobina_rele, n, 600),
        usato(esiste_azionatore_pn, n, 602),
        usato(esiste_solenoide_valvola, n, 600),
        [&] {
            if (!cambiato) return 0;
            return primo_rifiuto({
                usato(nome_attuatore_usato, n, 500),
                usato(nome_elemento_valvola_usato, n, 500),
                se(finecorsa_usato(n, i) == 1, 500),
                usato(cerca_pulsante_plc_per_nome, n, 600),
                usato(cerca_lampada_per_nome, n, 600),
                usato(esiste_bobina_rele, n, 600),
                usato(finecorsa_con_indirizzo_usato, n, 600),
                usato(sensore_pneumatico_usato, n, 602),
                usato(contatore_plc, n, 600),
                usato(timer_plc, n, 600),
            });
        },
    });
}

// There is no changed-name test here, because applica_lampada calls this only for a new, different
// name. The se step's finecorsa_usato runs when the list is built, before any other check.
int esito_nome_lampada(const std::string& m, int i) {
    return primo_rifiuto({
        [&] { return esito_caratteri_campo(m); },
        [&] { return esito_nome_cella(m); },
        usato(nome_attuatore_usato, m, 500),
        usato(nome_valvola_usato, m, 500),
        usato(nome_azionatore_valvola_usato, m, 500),
        se(finecorsa_usato(m, i) == 1, 500),
        usato(nome_usato_da_contatto_marcato, m, 600),
        usato(cerca_pulsante_plc_per_nome, m, 600),
        usato(cerca_lampada_per_nome, m, 600),
    });
}

// The first related lamp ("cablato") bearing the name; 0 when none.
int lampada_correlata(const std::string& nome) {
    // Slot 0 is skipped, so 0 can mean no match.
    for (int k = 1; k < max_lampade; ++k) {
        const lampada& l = lampade[static_cast<size_t>(k)];
        if (l.get_nome() == nome && l.get_tipo() == "cablato") return k;
    }
    return 0;
}

} // namespace

bool applica_solenoide(const VociSolenoide& v) {
    // An out-of-range index rejects the edit without touching anything.
    if (!nel_campo(cilindri, v.indice)) return false;
    cilindro& c = cilindri[static_cast<size_t>(v.indice)];
    if (v.elimina) {
        // The selection is cleared and the undo snapshot is taken before the name and side are
        // blanked, so undo restores them.
        azzera_selezione_pagina();
        take_undo_snapshot();
        c.set_nome("");
        c.set_lato("");
        c.set_selezionato(0);
        ridisegna_circuito();
        return true;
    }
    // An empty cleaned name skips the checks and keeps the current name.
    const std::string n = ripulito(v.nome);
    if (!n.empty()) {
        if (rifiutato(esito_nome_solenoide(n, ripulito(v.nome_vecchio), v.indice))) return false;
        azzera_selezione_pagina();
        take_undo_snapshot();
        c.set_nome(n);
    }
    // The last character picks the first limit: "A+" gives "piu", "A-" gives "meno", and an empty
    // name gives "".
    const char ultimo = n.empty() ? '\0' : n.back();
    c.set_primo_finecorsa(ultimo == '+' ? "piu" : ultimo == '-' ? "meno" : "");
    c.set_soggetto_snap(v.snap ? 1 : 0);
    c.set_orientamento(v.verticale ? "sotto" : "destra");
    // Runs after the rename, so it copies the new name, or the kept one when the field was empty.
    c.set_secondo_finecorsa(c.get_nome());
    // The side is set only for a vertical IEC symbol. A monostable symbol clears it; otherwise the
    // destro flag picks "destro" or "sinistro".
    if (c.get_orientamento() == "sotto" && v.simbolo_iec) {
        c.set_monostabile(v.monostabile ? 1 : 0);
        c.set_lato(v.monostabile ? "" : v.destro ? "destro" : "sinistro");
    }
    ridisegna_circuito();
    return true;
}

std::string colore_lampada_correlata(const std::string& colore) {
    // Maps the English colour to the lamp's Italian one, for example "red" to "rosso". Unknown
    // colours give "", which skips the colour change in applica_lampada.
    static const std::pair<const char*, const char*> tabella[] = {
        {"white", "bianco"}, {"red", "rosso"}, {"yellow", "giallo"}, {"green", "verde"}, {"blue", "blu"}};
    for (const auto& [inglese, italiano] : tabella)
        if (colore == inglese) return italiano;
    return "";
}

bool applica_lampada(const VociLampada& v) {
    if (!nel_campo(cilindri, v.indice)) return false;
    cilindro& c = cilindri[static_cast<size_t>(v.indice)];
    if (v.elimina) {
        azzera_selezione_pagina();
        take_undo_snapshot();
        const std::string n = c.get_nome();
        // Deletes the related wired lamp, then searches again and blanks whatever wired lamp still
        // bears the name.
        if (const int k = lampada_correlata(n)) cancella_lampada(k);
        if (const int k = lampada_correlata(n)) {
            lampade[static_cast<size_t>(k)].set_nome("");
            lampade[static_cast<size_t>(k)].set_presente(0);
        }
        c.set_nome("");
        c.set_selezionato(0);
    } else {
        std::string m = ripulito(v.nome);
        const std::string vecchio = ripulito(v.nome_vecchio);
        // The checks run only for a non-empty name that differs from the old one. A rejection
        // returns before any snapshot.
        if (!m.empty() && m != vecchio && rifiutato(esito_nome_lampada(m, v.indice))) return false;
        azzera_selezione_pagina();
        take_undo_snapshot();
        // The current name is read before the rename, so the related lamp is found under its old
        // name.
        const std::string n = c.get_nome();
        if (!m.empty()) c.set_nome(m);
        c.set_primo_finecorsa(v.colore);
        if (!m.empty()) {
            if (const int k = lampada_correlata(n)) {
                // Renames the related lamp together with its name label.
                lampade[static_cast<size_t>(k)].set_nome(m);
                etichette_nome_lampade[static_cast<size_t>(k)].set_testo(m);
            }
        } else {
            // With an empty field the old name is used for the colour lookup below.
            m = vecchio;
        }
        const std::string italiano = colore_lampada_correlata(v.colore);
        if (const int k = lampada_correlata(m); k != 0 && !italiano.empty())
            lampade[static_cast<size_t>(k)].set_colore(italiano);
        // The second limit field stores the label visibility as text.
        c.set_secondo_finecorsa(v.etichetta ? "visibile" : "invisibile");
        c.set_soggetto_snap(v.snap ? 1 : 0);
        labella& e = etichette_nome_cilindro[static_cast<size_t>(v.indice)];
        // A label that was already shown keeps its position. Only a newly shown label is placed: a
        // vertical lamp at (40,20) puts it at (35,23). Other orientations leave it where it was.
        if (!v.etichetta) {
            e.set_presente(0);
        } else if (e.get_presente() != 1) {
            e.set_presente(1);
            e.set_selezionato(0);
            if (c.get_orientamento() == "sotto") {
                e.set_x(c.get_x() - 5);
                e.set_y(c.get_y() + 3);
            } else if (c.get_orientamento() == "destra") {
                e.set_x(c.get_x() + 2);
                e.set_y(c.get_y() - 5);
            }
        }
    }
    azzera_selezione_pagina();
    ridisegna_circuito();
    return true;
}
