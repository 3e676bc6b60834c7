/*
 * Binds PLC elements to each other by name, so the run can then read indices instead of names.
 * Contacts take the index of the push-button, PLC timer, family-3 counter or coil pair that shares
 * their name, and lamps link both ways with "triplo" coils commanded mono, set or reset.
 * assegna_programmi_plc names the lines reached from each block's minus pole with the block's
 * number, then gives that block to every PLC coil and PLC logic element wired to such a line.
 * Outside the relay loop, each match is written as found, so among duplicate names the last slot
 * in scan order stays.
 */
#include "simulation/engine/relay_bindings.h"

#include <string>

#include "simulation/engine/connectivity.h"
#include "simulation/engine/cylinder_evaluator.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/source_tests.h"

using engine::at;

namespace {

bool bobina_rele(int c) {
    return engine::cilindro_usato(c) && cilindri[at(c)].get_tipo() == "triplo";
}

// Calls azione on every PLC contact named nome, in slot order.
template <typename F> void per_contatti_di(const std::string& nome, F azione) {
    for (int v = 1; v < max_valvole; ++v)
        if (contatto_plc(v) && valvole[at(v)].get_nome() == nome) azione(valvole[at(v)]);
}

// A coil's second terminal reaches block n: its line bears the block's number, or, for a terminal
// on a junction, one of the lines the junction links does.
bool su_programma(const cilindro& c, const std::string& n) {
    const int k = c.get_indice_porta_2();
    if (c.get_elemento_porta_2() == "linea")
        return engine::slot(k, max_linee) && linee[at(k)].get_nome() == n;
    // A junction counts when any of its three links is an in-range line named n; any other element
    // kind gives false.
    if (c.get_elemento_porta_2() != "giunzione" || !engine::slot(k, max_giunzioni)) return false;
    const giunzione& g = giunzioni[at(k)];
    const std::pair<std::string, int> link[3] = {
        {g.get_collegamento_tipo_1(), g.get_collegamento_numero_1()},
        {g.get_collegamento_tipo_2(), g.get_collegamento_numero_2()},
        {g.get_collegamento_tipo_3(), g.get_collegamento_numero_3()}};
    for (const auto& [tipo, l] : link)
        if (tipo == "linea" && engine::slot(l, max_linee) && linee[at(l)].get_nome() == n) return true;
    return false;
}

} // namespace

bool contatto_plc(int v) {
    if (!engine::valvola_usata(v)) return false;
    const valvola& val = valvole[at(v)];
    return val.get_numero_vie() == 10 && val.get_comando_sinistro() == "CONTATTO" &&
           val.get_numero_posizioni() == 1;
}

void collega_contatti_pulsanti() {
    for (int p = 1; p < max_pulsanti; ++p) {
        // When two present buttons share a name, the contact keeps the higher slot.
        if (pulsanti[at(p)].get_presente() != 1) continue;
        per_contatti_di(pulsanti[at(p)].get_nome(), [&](valvola& v) { v.set_pulsante_contatto(p); });
    }
}

void collega_lampade_uscite() {
    for (int l = 1; l < max_lampade; ++l) {
        lampada& lamp = lampade[at(l)];
        if (lamp.get_presente() != 1) continue;
        for (int c = 1; c < max_cilindri; ++c) {
            if (!bobina_rele(c)) continue;
            cilindro& b = cilindri[at(c)];
            const std::string& cmd = b.get_primo_finecorsa();
            // A lamp with several matching coils keeps the last one, while each of those coils
            // records the lamp.
            if ((cmd != "mono" && cmd != "set" && cmd != "reset") || b.get_nome() != lamp.get_nome())
                continue;
            b.set_lampada_comandata(l);
            lamp.set_indice_uscita_plc(c);
        }
    }
}

void collega_contatti_timer() {
    for (int t = 1; t < max_logici; ++t) {
        if (!engine::logico_presente(t) || !engine::is_timer_plc(logici[at(t)].get_tipo())) continue;
        per_contatti_di(logici[at(t)].get_nome(), [&](valvola& v) { v.set_timer_contatto(t); });
    }
}

void collega_contatti_contatori() {
    for (int t = 1; t < max_logici; ++t) {
        if (!engine::logico_presente(t)) continue;
        const logico& u = logici[at(t)];
        // Only counters of family 3 bind to contacts.
        if (!engine::is_contatore(u.get_tipo()) || u.get_famiglia() != 3) continue;
        per_contatti_di(u.get_nome(), [&](valvola& v) { v.set_contatore_contatto(t); });
    }
}

void collega_contatti_rele() {
    for (int v = 1; v < max_valvole; ++v) {
        if (!contatto_plc(v)) continue;
        valvola& val = valvole[at(v)];
        // A candidate is a coil that bobina_plc accepts and that carries the contact's name.
        auto candidata = [&](int c) { return bobina_plc(c) && cilindri[at(c)].get_nome() == val.get_nome(); };
        for (int c = 1; c < max_cilindri; ++c) {
            if (!candidata(c)) continue;
            // A "mono" coil drives the contact alone and ends the search. Otherwise the pair is
            // this coil and the first other candidate, and the outer loop goes on: with non-mono
            // coils 2 and 5 named alike the pair becomes (2, 5), then (5, 2). A lone non-mono
            // candidate writes nothing.
            if (cilindri[at(c)].get_primo_finecorsa() == "mono") {
                val.set_primo_rele(c);
                val.set_secondo_rele(0);
                break;
            }
            for (int p = 1; p < max_cilindri; ++p) {
                if (p == c || !candidata(p)) continue;
                val.set_primo_rele(c);
                val.set_secondo_rele(p);
                break;
            }
        }
    }
}

void assegna_programmi_plc() {
    for (int i = 1; i < max_programmi; ++i) {
        if (programmi[at(i)].get_presente() != 1) continue;
        // The block number as text is the name its lines carry: block 3 names them "3". Reset
        // leaves every line named "0", which no block number from 1 up gives.
        const std::string n = std::to_string(i);
        const int polo = programmi[at(i)].get_indice_polo_meno();
        // Lines are named before the coils and logic elements are tested, because both tests
        // compare line names with n.
        if (engine::slot(polo, max_sorgenti)) {
            const int l = linea_su_sorgente(polo);
            if (l != 0) {
                linee[at(l)].set_nome(n);
                propaga_nome_linea(l, sorgenti[at(polo)].get_x(), sorgenti[at(polo)].get_y(), i);
            }
        }
        for (int c = 1; c < max_cilindri; ++c)
            if (bobina_plc(c) && su_programma(cilindri[at(c)], n)) cilindri[at(c)].set_programma_plc(i);
        for (int j = 1; j < max_logici; ++j) {
            if (!engine::logico_presente(j)) continue;
            logico& u = logici[at(j)];
            const std::string& t = u.get_tipo();
            // PLC logic elements: family-3 counters, PLC timers, and family 4 or 5 units other
            // than sequencers.
            const bool del_plc = (u.get_famiglia() == 3 && engine::is_contatore(t)) ||
                                 engine::is_timer_plc(t) ||
                                 (t != "sequenziatore" && (u.get_famiglia() == 4 || u.get_famiglia() == 5));
            if (!del_plc) continue;
            for (int k = 1; k < max_linee; ++k) {
                if (!engine::linea_presente(k)) continue;
                const linea& l = linee[at(k)];
                // A later block overwrites the number an earlier one gave the same element.
                if ((l.get_stato_28() == j || l.get_stato_29() == j) && l.get_nome() == n) {
                    u.set_programma_plc(i);
                    break;
                }
            }
        }
    }
}
