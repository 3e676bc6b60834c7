/*
 * Builds the network before a run or a diagnosis and refuses it when its shape cannot be
 * simulated. prepara_rete hides junctions lying on the same point as another (marking them so
 * ripristina_giunzioni_unite can restore them), then checks lines joined twice and the PLC block
 * and call structure. Only when those pass does it check touching source networks and output-side
 * feeding. Source networks are traced into the shared rows of linee_per_sorgente through
 * traccia_linee_sorgente. The output-side check first binds every line's two ends to actuator
 * terminals, valve ports or logic ports, then reads those bindings along each source's connection
 * list.
 */
#include "simulation/control/network_build.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/line_links.h"
#include "model/notify.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "simulation/control/start_report.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/engine_common.h"
#include "simulation/engine/line_ends.h"
#include "simulation/engine/port_geometry.h"
#include "simulation/engine/run_state_reset.h"
#include "simulation/engine/sequencer_links.h"
#include "simulation/engine/source_lines.h"

using engine::at;
using engine::Punto;

namespace {

// Each other present junction on a's point is hidden (presente 0) and marked unita 1, the mark
// ripristina_giunzioni_unite looks for to draw and read it again; j != i keeps a itself in place.
void unisci_giunzioni() {
    for (int i = 1; i < max_giunzioni; ++i) {
        if (!engine::giunzione_presente(i)) continue;
        const giunzione& a = giunzioni[at(i)];
        for (int j = 1; j < max_giunzioni; ++j)
            if (j != i && engine::giunzione_presente(j) && giunzioni[at(j)].get_x() == a.get_x() &&
                giunzioni[at(j)].get_y() == a.get_y()) {
                giunzioni[at(j)].set_presente(0);
                giunzioni[at(j)].set_unita(1);
            }
    }
}

// Two lines joined to each other at two or more junctions make a loop the solver cannot order.
bool linee_unite_due_volte() {
    // Present junctions and lines are gathered once, so the nested scans below test presence only
    // here.
    std::vector<int> giunzioni_presenti, linee_presenti;
    for (int g = 1; g < max_giunzioni; ++g)
        if (engine::giunzione_presente(g)) giunzioni_presenti.push_back(g);
    for (int m = 1; m < max_linee; ++m)
        if (engine::linea_presente(m)) linee_presenti.push_back(m);
    for (int k : linee_presenti) {
        std::vector<int> sulla_linea;
        // At most 299 junctions on line k are collected; further ones are not examined.
        for (auto g = giunzioni_presenti.begin(); g != giunzioni_presenti.end() && sulla_linea.size() < 299; ++g)
            if (punto_su_linea(k, giunzioni[at(*g)].get_x(), giunzioni[at(*g)].get_y())) sulla_linea.push_back(*g);
        std::vector<int> incontrate;
        for (int g : sulla_linea)
            for (auto m = linee_presenti.begin(); m != linee_presenti.end() && incontrate.size() < 299; ++m)
                if (*m != k && punto_su_linea(*m, giunzioni[at(g)].get_x(), giunzioni[at(g)].get_y()))
                    incontrate.push_back(*m);
        std::sort(incontrate.begin(), incontrate.end());
        if (std::adjacent_find(incontrate.begin(), incontrate.end()) != incontrate.end()) return true;
    }
    return false;
}

bool blocco_presente(int p) {
    return engine::slot(p, max_programmi) && programmi[at(p)].get_presente() == 1;
}
bool chiamata_presente(int c) {
    return engine::slot(c, max_chiamate) && chiamate[at(c)].get_presente() == 1;
}
// A named valve record with 10 ways, left command "CONTATTO" and 1 position; with no blocks drawn,
// finding one refuses the start.
bool contatto_plc_disegnato() {
    for (int v = 1; v < max_valvole; ++v) {
        const valvola& x = valvole[at(v)];
        if (!x.get_nome().empty() && x.get_numero_vie() == 10 && x.get_comando_sinistro() == "CONTATTO" &&
            x.get_numero_posizioni() == 1)
            return true;
    }
    return false;
}

// Main block, blocks without a call, calls without a block. 1 with its message(s).
u8 controlla_blocchi(bool& fine) {
    bool blocchi = false, principale = false;
    for (int p = 1; p < max_programmi; ++p) {
        if (!blocco_presente(p)) continue;
        blocchi = true;
        if (programmi[at(p)].get_principale() == 1) principale = true;
    }
    // 670 sets fine, so prepara_rete returns at once and none of the later network checks run.
    if ((blocchi && !principale) || (!blocchi && contatto_plc_disegnato())) {
        segnala_messaggio(670);
        fine = true;
        return 1;
    }
    u8 esito = 0;
    // Every present non-main block must be named by some present call; only the first uncalled one
    // is reported (672).
    for (int p = 1; p < max_programmi; ++p) {
        if (!blocco_presente(p) || programmi[at(p)].get_principale() == 1) continue;
        bool chiamato = false;
        for (int c = 1; c < max_chiamate; ++c)
            if (chiamata_presente(c) && chiamate[at(c)].get_nome_blocco() == programmi[at(p)].get_nome())
                chiamato = true;
        if (!chiamato) {
            segnala_errore_avvio("Blocco: ", "Block: ", programmi[at(p)].get_nome(), 672);
            esito = 1;
            break;
        }
    }
    // This loop runs even after a 672, so one start can show both 672 and 671; a call naming the
    // main block counts as unmatched.
    for (int c = 1; c < max_chiamate; ++c) {
        if (!chiamata_presente(c)) continue;
        bool trovato = false;
        for (int p = 1; p < max_programmi; ++p)
            if (blocco_presente(p) && programmi[at(p)].get_principale() != 1 &&
                programmi[at(p)].get_nome() == chiamate[at(c)].get_nome_blocco())
                trovato = true;
        if (!trovato) {
            segnala_errore_avvio("Chiamata del blocco: ", "Block call: ", chiamate[at(c)].get_nome_blocco(), 671);
            esito = 1;
            break;
        }
    }
    return esito;
}

// Two source networks share a line: the message follows the lower-numbered source.
u8 sorgenti_a_contatto() {
    // Rows are cleared because accoda writes into the first zero slot and every reader stops at
    // the first zero.
    for (auto& riga : linee_per_sorgente)
        riga.fill(0);
    // The trace reads only the drawing and each source's own list: the marks it leaves on the
    // lines are cleared once, with the rest of the run state, after the last source.
    for (int s = 1; s < max_sorgenti; ++s)
        if (engine::sorgente_presente(s)) traccia_linee_sorgente(s);
    azzera_stato_simulazione();
    // How many networks hold each line, counted once per source: a line in two is shared.
    std::array<int, max_linee> reti {}, contata_da {};
    for (int s = 1; s < max_sorgenti; ++s)
        for (int e = 1; e < max_linee; ++e) {
            const int l = linee_per_sorgente[at(s)][at(e)];
            // Rows are packed from index 1, so the first zero ends the row.
            if (l == 0) break;
            if (!engine::slot(l, max_linee) || contata_da[at(l)] == s) continue;
            contata_da[at(l)] = s;
            ++reti[at(l)];
        }
    for (int s = 1; s < max_sorgenti; ++s)
        for (int e = 1; e < max_linee; ++e) {
            const int l = linee_per_sorgente[at(s)][at(e)];
            if (l == 0) break;
            if (!engine::slot(l, max_linee) || reti[at(l)] < 2) continue;
            // A source of any other polarity is refused with the pole's message rather
            // than silently.
            segnala_messaggio(sorgenti[at(s)].get_polarita() == "aria" ? 561 : 560);
            return 1;
        }
    return 0;
}

// 0 means a type with no message: the caller then shows nothing but still refuses.
int messaggio_attuatore(const std::string& tipo) {
    if (tipo == "triplo") return 570;
    if (tipo == "quadro") return 571;
    if (tipo == "lampada") return 572;
    if (tipo == "motore") return 717;
    return 0;
}

int messaggio_destinazione(const std::string& tag) {
    if (tag == "memoria") return 556;
    if (tag == "contatore") return 557;
    if (tag == "temporizzatore") return 558;
    if (tag == "porta") return 559;
    return 0;
}

// The memory's two command points are matched against the line's ends in the order left/start,
// left/end, right/start, right/end; the first match picks which of stato_3..stato_6 records u, and
// stato_plc_3 gets port 1 or 2. With no match l is left unchanged.
bool memoria_su(linea& l, int u, Punto S, Punto E) {
    Punto a, b;
    const bool ha_a = comando_memoria(u, "sin", a);
    const bool ha_b = comando_memoria(u, "des", b);
    int porta = 0;
    if (ha_a && a == S) {
        porta = 1;
        l.set_stato_3(u);
    } else if (ha_a && a == E) {
        porta = 1;
        l.set_stato_4(u);
    } else if (ha_b && b == S) {
        porta = 2;
        l.set_stato_5(u);
    } else if (ha_b && b == E) {
        porta = 2;
        l.set_stato_6(u);
    } else {
        return false;
    }
    l.set_numero_destinazione(u);
    l.set_tipo_destinazione("memoria");
    l.set_stato_plc_3(porta);
    return true;
}

// Any output not of a counter or timer kind falls back to "porta", which messaggio_destinazione
// turns into 559.
std::string etichetta_uscita(const std::string& t) {
    if (t == "conta_su" || t == "conta_giu") return "contatore";
    if (t == "impulso" || t == "ritardo_dis" || t == "ritardo_ins" || t == "ritardo_doppio" || t == "ritardo_dis_uno" ||
        t == "ritardo_ins_uno")
        return "temporizzatore";
    return "porta";
}

} // namespace

// The row for s is not cleared here; it is written from its first zero slot (or index 1), so
// callers clear linee_per_sorgente first, as sorgenti_a_contatto does.
void traccia_linee_sorgente(int s) {
    if (!engine::slot(s, max_sorgenti)) return;
    linee_alla_sorgente.fill(0);
    const int x = sorgenti[at(s)].get_x(), y = sorgenti[at(s)].get_y();
    auto& riga = linee_per_sorgente[at(s)];
    // Appends l in the first free slot of row s; when the row is full the line is dropped.
    auto accoda = [&](int l) {
        for (int e = 1; e < max_linee; ++e)
            if (riga[at(e)] == 0) {
                riga[at(e)] = l;
                return;
            }
    };
    // When trova_linee_sorgente answers false, only the first present line through the source
    // point seeds the row and is propagated.
    if (!trova_linee_sorgente(s)) {
        for (int l = 1; l < max_linee; ++l)
            if (engine::linea_presente(l) && punto_su_linea(l, x, y)) {
                riga[1] = l;
                propaga_linee_per_sorgente(l, x, y, s);
                break;
            }
        return;
    }
    // A source on a junction with fewer than two lines found gets one more line through its point
    // that is not already listed, and only one because of the break.
    if (junction_at(x, y) && linee_alla_sorgente[2] == 0) {
        for (int l = 1; l < max_linee; ++l) {
            if (!engine::linea_presente(l) || !punto_su_linea(l, x, y)) continue;
            if (std::find(linee_alla_sorgente.begin(), linee_alla_sorgente.end(), l) != linee_alla_sorgente.end())
                continue;
            for (int& e : linee_alla_sorgente)
                if (e == 0) {
                    e = l;
                    break;
                }
            break;
        }
    }
    // Each listed line is queued and propagated in list order; the first zero ends the list.
    for (int l : linee_alla_sorgente) {
        if (l == 0) break;
        accoda(l);
        propaga_linee_per_sorgente(l, x, y, s);
    }
}

namespace {

// The actuator terminals the line ends are bound to, in array order: they depend on the
// actuators alone, so they are found once for all the lines.
struct PoliAttuatore {
    // Slot of the actuator in cilindri and the points of its positive and negative terminals.
    int cilindro;
    Punto positivo, negativo;
};

std::vector<PoliAttuatore> poli_attuatori() {
    std::vector<PoliAttuatore> poli;
    for (int c = 1; c < max_cilindri; ++c) {
        if (!engine::cilindro_usato(c)) continue;
        const std::string& t = cilindri[at(c)].get_tipo();
        // These four types are the ones messaggio_attuatore has a message for.
        if (t != "triplo" && t != "quadro" && t != "lampada" && t != "motore") continue;
        poli.push_back({c, porta_cilindro(c, true), porta_cilindro(c, false)});
    }
    return poli;
}

// The pre-run binding of line i's two ends to actuator terminals, valve working ports and logic
// element ports.
void collega_estremi_linea_avvio(int i, const std::vector<PoliAttuatore>& poli,
                                 const std::vector<UscitaValvola>& uscite) {
    if (!engine::linea_presente(i)) return;
    linea& l = linee[at(i)];
    const Punto S = engine::inizio_linea(i), E = engine::fine_linea(i);
    bool legato = false;

    // One line can be bound to both poles, even of different actuators; a later actuator in array
    // order overwrites an earlier binding of the same pole.
    for (const PoliAttuatore& a : poli) {
        if (a.positivo == S || a.positivo == E) {
            l.set_attuatore_polo_positivo(a.cilindro);
            legato = true;
        }
        if (a.negativo == S || a.negativo == E) {
            l.set_attuatore_polo_negativo(a.cilindro);
            legato = true;
        }
    }
    if (lega_a_uscite_valvole(l, S, E, uscite)) legato = true;
    // A line bound to an actuator or a valve port is never bound to a logic element.
    if (legato) return;

    // The first logic element with a port on either end binds the line and ends the search.
    for (int u = 1; u < max_logici; ++u) {
        if (!engine::logico_presente(u)) continue;
        const std::string& t = logici[at(u)].get_tipo();
        if (engine::is_memoria(t)) {
            if (memoria_su(l, u, S, E)) return;
            continue;
        }
        if (t == "sequenziatore") {
            // Module k's output matched at the start sets stato_plc_2 and stato_1; matched at the
            // end it sets stato_plc_1 and stato_2, which the later scan tests.
            for (int k = 1; k <= moduli_sequenziatore(u); ++k) {
                const Punto p{calcola_porta_uscita_modulo(u, k, "x"), calcola_porta_uscita_modulo(u, k, "y")};
                if (p == S) {
                    l.set_tipo_destinazione("sequenziatore");
                    l.set_stato_plc_2(k);
                    l.set_stato_1(u);
                    return;
                }
                if (p == E) {
                    l.set_tipo_destinazione("sequenziatore");
                    l.set_stato_plc_1(k);
                    l.set_stato_2(u);
                    return;
                }
            }
            continue;
        }
        const Punto o = uscita_logico(u);
        if (o != S && o != E) continue;
        l.set_numero_destinazione(u);
        l.set_tipo_destinazione(etichetta_uscita(t));
        // The start or the end match is recorded in stato_1 or stato_2.
        if (o == S)
            l.set_stato_1(u);
        else
            l.set_stato_2(u);
        return;
    }
}

// A source network that reaches an element's output side.
u8 alimentazione_su_uscite() {
    const std::vector<PoliAttuatore> poli = poli_attuatori();
    const std::vector<UscitaValvola> uscite = uscite_valvole();
    // All lines are bound before any source is scanned, because a source's list can name any line.
    for (int i = 1; i < max_linee; ++i)
        collega_estremi_linea_avvio(i, poli, uscite);
    for (int q = 1; q < max_sorgenti; ++q) {
        if (!engine::sorgente_presente(q)) continue;
        collega_sorgente(q);
        const elenco_collegamenti& lista = collegamenti_linea_2[at(q)];
        std::vector<int> righe;
        // The list is copied up to its first zero or its capacity, so the inner search for the
        // negative pole can walk it again.
        for (int k = 1; k < elenco_collegamenti::capacita && lista.get_elemento(k) != 0; ++k)
            righe.push_back(lista.get_elemento(k));
        for (int e : righe) {
            if (!engine::slot(e, max_linee)) continue;
            const linea& l = linee[at(e)];
            if (l.get_stato_47() != 0) {
                const int v = l.get_stato_47();
                // A valve number outside the valve slots gets 553, as does any valve not of 10
                // ways.
                segnala_messaggio(engine::slot(v, max_valvole) && valvole[at(v)].get_numero_vie() == 10 ? 554 : 553);
                return 1;
            }
            if (const int c = l.get_attuatore_polo_positivo(); c != 0) {
                for (int f : righe)
                    if (engine::slot(f, max_linee) && linee[at(f)].get_attuatore_polo_negativo() == c) {
                        const int m = engine::slot(c, max_cilindri) ? messaggio_attuatore(cilindri[at(c)].get_tipo()) : 0;
                        if (m != 0) segnala_messaggio(m);
                        return 1;
                    }
                continue;
            }
            // PLC timers and family-3 counters may be reached by a source network; any other logic
            // output refuses the start by its tag's message.
            if (const int n = l.get_numero_destinazione(); n != 0) {
                if (engine::slot(n, max_logici)) {
                    const logico& u = logici[at(n)];
                    if (engine::is_timer_plc(u.get_tipo()) || (engine::is_contatore(u.get_tipo()) && u.get_famiglia() == 3))
                        continue;
                }
                const int m = messaggio_destinazione(l.get_tipo_destinazione());
                if (m != 0) segnala_messaggio(m);
                return 1;
            }
            // A line ending on a sequencer module's output gives 555.
            if (l.get_stato_plc_2() != 0 || l.get_stato_plc_1() != 0) {
                segnala_messaggio(555);
                return 1;
            }
        }
    }
    return 0;
}

} // namespace

// The whole array is walked, slot 0 included, and each marked junction is restored and unmarked.
void ripristina_giunzioni_unite() {
    for (giunzione& g : giunzioni)
        if (g.get_unita() == 1) {
            g.set_unita(0);
            g.set_presente(1);
        }
}

u8 prepara_rete() {
    // in_corso is held for the whole build, returns included.
    ControlloInCorso in_corso;
    unisci_giunzioni();
    u8 esito = 0;
    // A 562 does not stop the block check, so its messages can follow; both leave esito 1 and skip
    // the source checks.
    if (linee_unite_due_volte()) {
        segnala_messaggio(562);
        esito = 1;
    }
    bool fine = false;
    if (controlla_blocchi(fine) != 0) esito = 1;
    if (fine) return 1;
    if (esito == 0) esito = sorgenti_a_contatto();
    if (esito == 0) esito = alimentazione_su_uscite();
    return esito;
}
