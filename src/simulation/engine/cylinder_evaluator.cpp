/*
 * Evaluates one actuator per call. valuta_cilindro reads what each of its two ports is bound to: a
 * source, junction, symbol, valve, line or logic unit. From that it builds the pressure state as a
 * local pointer to one of the kept strings and writes it once. It then steps the rod towards the
 * pressurised side when passo_dovuto allows. A motor then drives its icon through muovi_icona, and
 * a lamp element switches its lamp. valuta_bobine_plc runs the same evaluation for the PLC relay
 * coils of the pass that ha_prefisso_interno does not flag and whose block allows them.
 */
#include "simulation/engine/cylinder_evaluator.h"

#include <string>

#include "model/name_checks_circuit.h"
#include "simulation/engine/actuator_kind.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/junction_links.h"
#include "simulation/engine/step_counters.h"

using namespace std::string_view_literals;

using engine::at;

namespace {

// The states written on every evaluation, kept as strings: a write copies one without making one.
const std::string vuoto, carico_sin = "carico_sin", carico_des = "carico_des", carico = "carico",
                         scarico = "scarico", fuori = "fuori", dentro = "dentro", intermedio = "intermedio";

// A state write that leaves the field alone when it holds the state already: a compare with a
// literal costs less than copying the kept string.
void scrivi_pressione(cilindro& c, const std::string* stato) {
    const std::string& s = c.get_stato_pressione();
    // The pointer chooses which literal to compare with, and vuoto falls to the last branch, so an
    // empty field counts as equal. Example: stato == &carico with the field already "carico"
    // leaves the field untouched.
    const bool uguale = stato == &carico_sin   ? engine::vale(s, "carico_sin")
                        : stato == &carico_des ? engine::vale(s, "carico_des")
                        : stato == &carico     ? engine::vale(s, "carico")
                        : stato == &scarico    ? engine::vale(s, "scarico")
                                               : s.empty();
    if (!uguale) c.set_stato_pressione(*stato);
}

// Position 7 is fully out, 0 fully in, and 1 to 6 intermediate; the caller clamps p to 0..7 first.
void scrivi_stelo(cilindro& c, int p) {
    const std::string& s = c.get_stato_stelo();
    if (p == 7) {
        if (!engine::vale(s, "fuori")) c.set_stato_stelo(fuori);
    } else if (p == 0) {
        if (!engine::vale(s, "dentro")) c.set_stato_stelo(dentro);
    } else if (!engine::vale(s, "intermedio")) {
        c.set_stato_stelo(intermedio);
    }
}

// Whether symbol s, bound to a port of actuator i with tag t, holds that port under pressure. A
// compressor serving the port charges its side at once through `carica_subito`.
template <typename F> bool simbolo_in_pressione(int s, int i, const std::string& t, F carica_subito) {
    const simbolo& sim = simboli[at(s)];
    const std::string& k = sim.get_tipo();
    // A compressor linked through slot 10 to this actuator and port charges the side even when its
    // own pressures are low. It then falls through the kind checks below and returns false.
    if (k == "compress"sv && sim.get_collegamento_numero_10() == i && sim.get_collegamento_tipo_10() == t)
        carica_subito();
    const bool p1 = sim.get_pressione_1() == 1, p2 = sim.get_pressione_2() == 1;
    // Kind sca_rap reports only its second pressure; each kind in the list that follows reports
    // either pressure.
    if (k == "sca_rap"sv) return p2;
    if (k == "lubri"sv || k == "raff"sv || k == "risc"sv || k == "essic"sv || k == "filtro"sv ||
        k == "fil_con_man"sv || k == "fil_con_aut"sv || k == "stro_bid_no"sv || k == "stro_uni_no"sv ||
        k == "stro_bid_reg"sv || k == "stro_uni_reg"sv || k == "frml"sv || k == "valv_reg"sv ||
        k == "serbat"sv)
        return p1 || p2;
    if (k == "far_na"sv || k == "far_nc"sv) {
        // far_na passes pressure only at rest (azionato 0), and far_nc only when actuated
        // (azionato 1).
        const bool aperto =
            (k == "far_na"sv && sim.get_azionato() == 0) || (k == "far_nc"sv && sim.get_azionato() == 1);
        return aperto && (p1 || p2);
    }
    if (k == "non_rit"sv) return p1;
    // The piloted kinds check which link slot names this actuator with this port tag. For ape_pil,
    // slot 10 decides when both slots match.
    const bool slot_9 = sim.get_collegamento_tipo_9() == t && sim.get_collegamento_numero_9() == i;
    const bool slot_10 = sim.get_collegamento_tipo_10() == t && sim.get_collegamento_numero_10() == i;
    if (k == "ape_pil"sv) {
        bool p = false;
        if (slot_9) p = p1;
        if (slot_10) p = p2;
        return p;
    }
    if (k == "chiu_pil"sv) return (slot_9 || slot_10) && p1;
    return false;
}

// The output of logic unit g seen from an actuator port: a memory by its side, a sequencer by the
// step recorded for the port, anything else by its output.
bool uscita_logica(int g, const std::string& lato, int sequenziatore, int passo) {
    const logico& u = logici[at(g)];
    if (engine::is_memoria(u.get_tipo()))
        return (lato == "sin"sv ? u.get_memoria_sinistra() : u.get_memoria_destra()) == 1;
    // A sequencer's table is read only when the recorded sequencer index is in range; otherwise
    // the port reads false.
    if (u.get_tipo() == "sequenziatore"sv)
        return engine::slot(sequenziatore, max_logici) &&
               tabelle_seq[at(sequenziatore)].get_stato_ingresso(passo) == 1;
    return u.get_uscita() == 1;
}

} // namespace

bool bobina_plc(int i) {
    // An unused slot short-circuits before its fields are read.
    return engine::cilindro_usato(i) && cilindri[at(i)].get_tipo() == "triplo"sv &&
           cilindri[at(i)].get_nome_sensore_1() == "1"sv;
}

bool programma_consente(int p) {
    // Block 0 means none, so it always allows; a block number outside the array never allows.
    if (p == 0) return true;
    return engine::slot(p, max_programmi) && programmi[at(p)].get_attivo() == 1;
}

void valuta_cilindro(int i) {
    using engine::ElementoPorta;
    using engine::TipoAttuatore;
    if (!engine::cilindro_usato(i)) return;
    cilindro& c = cilindri[at(i)];
    const TipoAttuatore tipo = engine::tipo_attuatore(c.get_tipo());
    if (tipo == TipoAttuatore::icona) return;
    // Read before anything is written, so a triple can tell that this evaluation moved it into
    // scarico.
    const bool era_scarico = engine::vale(c.get_stato_pressione(), "scarico");
    // The pressure state is worked out from nothing, kept here and written once: until then the
    // evaluation reads its own state from here only. It always points at one of the kept strings,
    // so comparing pointers compares the states.
    const std::string* pressione = &vuoto;
    // f1 and f2 record that port 1 or port 2 was driven. A single-acting actuator falls back to
    // carico_des when f1 stays false, and an electric one ends as carico only when both are set.
    bool f1 = false, f2 = false;
    const bool semplice = tipo == TipoAttuatore::semplice;
    const bool cilindrico = semplice || tipo == TipoAttuatore::doppio;
    const bool elettrico = engine::is_elettrico(tipo);
    const bool due_porte = tipo == TipoAttuatore::doppio || elettrico;

    auto scrivi = [&](const std::string& stato) { pressione = &stato; };
    auto carica_1 = [&] {
        // A port-1 charge is refused when port 2 has already charged in this evaluation and the
        // rod reads dentro. carica_2 mirrors this for a port-1 charge with the rod at fuori.
        if (!(pressione == &carico_des && engine::vale(c.get_stato_stelo(), "dentro"))) {
            scrivi(carico_sin);
            f1 = true;
        }
    };
    auto carica_2 = [&] {
        if (!(pressione == &carico_sin && engine::vale(c.get_stato_stelo(), "fuori"))) {
            scrivi(carico_des);
            f2 = true;
        }
    };
    auto molla = [&] {
        // Only a single-acting actuator has the spring return to carico_des; for every other kind
        // an unfed port leaves the state as it is.
        if (semplice) {
            scrivi(carico_des);
            f2 = true;
        }
    };
    auto forza_1 = [&] {
        // Unlike carica_1, this charges port 1 whatever port 2 and the rod say.
        scrivi(carico_sin);
        f1 = true;
    };

    const ElementoPorta el1 = engine::elemento_porta(c.get_elemento_porta_1());
    const ElementoPorta el2 = engine::elemento_porta(c.get_elemento_porta_2());
    const int k1 = c.get_indice_porta_1();
    const int k2 = c.get_indice_porta_2();

    // An actuator bound to nothing at either port skips the port rules.
    if (el1 != ElementoPorta::nessuno || el2 != ElementoPorta::nessuno) {
        // The rules run in this order, and each write replaces the pointer, so the last rule that
        // fires decides. Example: a doppio with a source at port 1 and an active line at port 2
        // ends as carico_des, unless the rod reads fuori.
        if (el1 == ElementoPorta::sorgente) {
            carica_1();
            if (elettrico) forza_1();
        }
        if (el2 == ElementoPorta::sorgente) {
            carica_2();
            // An electric kind counts port 2 as driven even when carica_2 refused the charge.
            if (elettrico) f2 = true;
        }
        // Only non-cylinder kinds read a junction, and a fed one forces port 1.
        if (el1 == ElementoPorta::giunzione && !cilindrico && giunzione_alimentata(k1) == 1) forza_1();
        if (el1 == ElementoPorta::simbolo && engine::slot(k1, max_simboli)) {
            if (simbolo_in_pressione(k1, i, "pos", carica_1))
                carica_1();
            else
                molla();
            // f1 is set whether or not the symbol held pressure, so the final single-acting
            // fallback never applies here.
            f1 = true;
        }
        if (el2 == ElementoPorta::simbolo && tipo == TipoAttuatore::doppio && engine::slot(k2, max_simboli)) {
            if (simbolo_in_pressione(k2, i, "neg", carica_2)) carica_2();
        }
        if (el1 == ElementoPorta::valvola && engine::slot(k1, max_valvole)) {
            const valvola& v = valvole[at(k1)];
            if (v.get_alimentata() == 1) {
                f1 = true;
                const int vie = v.get_numero_vie();
                // Only 2-, 3- and 10-way valves charge port 1; any other fed valve only marks f1.
                if (vie == 2 || vie == 3 || vie == 10) carica_1();
            } else {
                molla();
            }
        }
        if (el2 == ElementoPorta::valvola && due_porte && engine::slot(k2, max_valvole) &&
            valvole[at(k2)].get_alimentata() == 1)
            carica_2();
        if (el1 == ElementoPorta::linea && engine::slot(k1, max_linee)) {
            if (linee[at(k1)].get_attiva() == 1) {
                carica_1();
                if (elettrico) forza_1();
            } else {
                molla();
                // An inactive line at port 1 of an electric kind drives it to carico_des and marks
                // port 2.
                if (elettrico) {
                    scrivi(carico_des);
                    f2 = true;
                }
            }
        }
        if (el2 == ElementoPorta::linea && due_porte && engine::slot(k2, max_linee) &&
            linee[at(k2)].get_attiva() == 1)
            carica_2();
        if (el1 == ElementoPorta::porta && engine::slot(k1, max_logici)) {
            if (uscita_logica(k1, c.get_lato_morsetto_1(), c.get_sequenziatore_pos(), c.get_passo_pos()))
                carica_1();
            else
                molla();
            const logico& u = logici[at(k1)];
            // For two-port kinds, a plain logic unit (neither memory nor sequencer) with output 1
            // forces port 1 past the refusal in carica_1.
            if (due_porte && !engine::is_memoria(u.get_tipo()) && u.get_tipo() != "sequenziatore"sv &&
                u.get_uscita() == 1)
                forza_1();
        }
        if (el2 == ElementoPorta::porta && due_porte && engine::slot(k2, max_logici) &&
            uscita_logica(k2, c.get_lato_morsetto_2(), c.get_sequenziatore_neg(), c.get_passo_neg()))
            carica_2();
    }

    // A motor also steps its rod the way its ports pushed it before its terminals decide.
    const std::string* const direzione = tipo == TipoAttuatore::motore ? pressione : &vuoto;
    if (semplice) {
        if (!f1) scrivi(carico_des);
    } else if (elettrico) {
        scrivi(f1 && f2 ? carico : scarico);
    }
    // The pulse flag is set only on the change into scarico, not while the triple stays there.
    if (tipo == TipoAttuatore::triplo && !era_scarico && pressione == &scarico) c.set_stato_impulso(1);
    scrivi_pressione(c, pressione);

    // A rod outside its stroke (a bad value from elsewhere) is brought back within it.
    int p = c.get_avanzamento_stelo();
    // Example: a stored -2 becomes 0, and 9 becomes 7.
    p = p < 0 ? 0 : (p > 7 ? 7 : p);
    // A due step is cleared only when the rod moves; at an end stop it stays due. With
    // soglia_passi 0 the rod jumps straight to the end. Example: p 6 under carico_sin moves to 7
    // and clears the step; the next due step at 7 stays pending.
    if (passo_dovuto[at(i)] == 1) {
        const bool tutta_corsa = soglia_passi[at(i)] == 0;
        if (pressione == &carico_sin || direzione == &carico_sin) {
            if (tutta_corsa) {
                p = 7;
                passo_dovuto[at(i)] = 0;
            } else if (p <= 6) {
                ++p;
                passo_dovuto[at(i)] = 0;
            }
        } else if (pressione == &carico_des || direzione == &carico_des) {
            if (tutta_corsa) {
                p = 0;
                passo_dovuto[at(i)] = 0;
            } else if (p > 0) {
                --p;
                passo_dovuto[at(i)] = 0;
            }
        }
    }
    scrivi_stelo(c, p);
    c.set_avanzamento_stelo(p);

    // The motor pilots its own icon.
    if (tipo == TipoAttuatore::motore && c.get_icona_motore() != 0) muovi_icona(c.get_icona_motore(), i);
    if (tipo == TipoAttuatore::lampada && engine::slot(c.get_lampada_collegata(), max_lampade)) {
        lampada& l = lampade[at(c.get_lampada_collegata())];
        // The lamp switches only on carico or scarico; any other state leaves it as it was.
        if (pressione == &carico) l.set_accesa(1);
        if (pressione == &scarico) l.set_accesa(0);
    }
}

void muovi_icona(int icona, int pilota) {
    if (!engine::slot(icona, max_cilindri) || !engine::slot(pilota, max_cilindri)) return;
    cilindro& ic = cilindri[at(icona)];
    int p = ic.get_avanzamento_stelo();
    p = p < 0 ? 0 : (p > 7 ? 7 : p);
    // While fed, the icon turns at each end: at 0 it heads out, at 7 it heads in, and midway it
    // keeps its direction. Unfed, its direction is cleared and it stands still.
    if (cilindri[at(pilota)].get_stato_pressione() == "carico"sv) {
        if (p == 0) ic.set_stato_pressione("carico_sin");
        if (p == 7) ic.set_stato_pressione("carico_des");
        // Stopped midway, it lost its direction: fed again, it runs on outwards.
        if (ic.get_stato_pressione().empty()) ic.set_stato_pressione("carico_sin");
    } else {
        ic.set_stato_pressione("");
    }
    const std::string& stato = ic.get_stato_pressione();
    // At speed 10 the icon moves one place per due step and clears that step. Otherwise it moves
    // whenever the counter has reached the threshold, and passo_dovuto is left alone.
    if (ic.get_velocita() == 10) {
        if (passo_dovuto[at(icona)] == 1 && stato == "carico_sin"sv && p <= 6) {
            ++p;
            passo_dovuto[at(icona)] = 0;
        } else if (passo_dovuto[at(icona)] == 1 && stato == "carico_des"sv && p > 0) {
            --p;
            passo_dovuto[at(icona)] = 0;
        }
    } else if (contatore_passi[at(icona)] >= soglia_passi[at(icona)]) {
        if (stato == "carico_sin"sv && p <= 6)
            ++p;
        else if (stato == "carico_des"sv && p > 0)
            --p;
    }
    ic.set_avanzamento_stelo(p);
}

void valuta_bobine_plc() {
    // The relay coils found for the current pass, in slot order.
    for (const int i : engine::tipi_attuatori().rele) {
        const cilindro& c = cilindri[at(i)];
        if (c.get_nome_sensore_1() != "1"sv) continue; // not a PLC coil
        if (ha_prefisso_interno(c.get_nome()) != 0) continue;
        if (programma_consente(c.get_programma_plc())) valuta_cilindro(i);
    }
}
