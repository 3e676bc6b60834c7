/*
 * Binds the supply-side inputs of valves, contacts, counters, timers, sequencers and memories by
 * searching, at the input's exact port point, for a source, a line end, an element output, a
 * contact or a symbol binding, in an order each caller sets. The logic-unit entry points go
 * through con_campi, which copies the unit's element, index and source fields into an Ingresso,
 * lets cerca_logico overwrite them on the first hit, and writes all three back. A line hit also
 * leaves the unit's number in a pair of the line's stato fields chosen by the caller. An input
 * with no hit has its point marked with marca_punto.
 */
#include "simulation/engine/input_links.h"

#include "sheet/globals.h"
#include "model/line_links.h"
#include "simulation/engine/connectivity.h"
#include "simulation/engine/engine_common.h"
#include "sheet/marked_points.h"
#include "simulation/engine/port_geometry.h"

using engine::at;
using engine::Punto;

namespace {

// The fields one input writes, and the symbol binding it may already hold.
struct Ingresso {
    // Points at the caller's copy of the element kind; cerca_logico writes "sorgente", "linea",
    // "porta" or "contatto" through it.
    std::string* elemento = nullptr;
    // Slot number of the element found, written through this pointer on every kind of hit.
    int* indice = nullptr;
    // Written on source and contact hits, and on output hits only when the caller asks; line hits
    // leave it as it was.
    int* fonte = nullptr;
    int stato_inizio = 0; // line back-reference fields by number (0 = none)
    // The element and index the input held before the search; the 'Y' step only checks them and
    // writes nothing.
    std::string simbolo_elemento;
    int simbolo_indice = 0;
    // Terminal tag the bound symbol must carry on one of its five terminal ports, such as "alim"
    // or "reset".
    std::string terminale;
};

// Returns the first source in slot order whose grid pixel equals p; slots start at 1, so the 0
// returned when none is there never names a source.
int sorgente_su(Punto p) {
    for (int s = 1; s < max_sorgenti; ++s)
        if (engine::sorgente_presente(s) &&
            engine::pixel(sorgenti[at(s)].get_x(), sorgenti[at(s)].get_y()) == p)
            return s;
    return 0;
}

// Step 4: a symbol the symbol connectivity bound to this input, with the input's terminal tag.
bool simbolo_con_terminale(const std::string& elemento, int indice, const std::string& tag) {
    // Rejects a binding that is not a symbol, or whose index lies outside the symbol slots, before
    // the array is read.
    if (elemento != "simbolo" || !engine::slot(indice, max_simboli)) return false;
    const simbolo& s = simboli[at(indice)];
    return s.get_porta_terminale_1() == tag || s.get_porta_terminale_2() == tag ||
           s.get_porta_terminale_3() == tag || s.get_porta_terminale_4() == tag ||
           s.get_porta_terminale_5() == tag;
}

// Output filter for the sequencer and memory searches: base gates plus the listed press, pulse,
// delay and counting types pass, and any other unit output is passed over.
bool undici(const std::string& t) {
    return engine::is_porta_base(t) || t == "or_press" || t == "and_press" || t == "impulso" ||
           t == "ritardo_dis" || t == "ritardo_ins" || t == "conta_su" || t == "conta_giu";
}

// Writes valore into the line's stato field numbered campo; only 12, 13 and 18 to 27 exist here,
// so a stato_inizio of 0 (no back-reference) writes nothing.
void scrivi_stato(linea& l, int campo, int valore) {
    switch (campo) {
    case 12:
        l.set_stato_12(valore);
        break;
    case 13:
        l.set_stato_13(valore);
        break;
    case 18:
        l.set_stato_18(valore);
        break;
    case 19:
        l.set_stato_19(valore);
        break;
    case 20:
        l.set_stato_20(valore);
        break;
    case 21:
        l.set_stato_21(valore);
        break;
    case 22:
        l.set_stato_22(valore);
        break;
    case 23:
        l.set_stato_23(valore);
        break;
    case 24:
        l.set_stato_24(valore);
        break;
    case 25:
        l.set_stato_25(valore);
        break;
    case 26:
        l.set_stato_26(valore);
        break;
    case 27:
        l.set_stato_27(valore);
        break;
    // Any other number, such as 1 reached as stato_inizio + 1 when stato_inizio is 0, is ignored.
    default:
        break;
    }
}

// The search of a logic input at port P. `ordine` lists the steps: 'S' sources, 'L' line ends,
// 'U' element outputs, 'Y' symbol, 'C' contacts. `uscita_ok` filters step 3; `fonte_uscita`
// writes the element into the source field too; `contatto` allows step 5.
template <typename Filtro>
void cerca_logico(int i, Punto P, Ingresso& in, const char* ordine, Filtro uscita_ok, bool fonte_uscita,
                  bool contatto) {
    bool trovato = false;
    // Steps run in the order the string gives and stop at the first hit, so an earlier letter
    // wins; with "SULY" a memory takes an element output before a line end on the same point.
    for (const char* passo = ordine; *passo && !trovato; ++passo) {
        switch (*passo) {
        case 'S':
            // A source hit fills element, index and source at once.
            if (const int s = sorgente_su(P)) {
                *in.elemento = "sorgente";
                *in.indice = s;
                *in.fonte = s;
                trovato = true;
            }
            break;
        case 'L':
            // Lines are scanned in slot order and the first one with either end on P is taken.
            for (int l = 1; l < max_linee && !trovato; ++l) {
                if (!engine::linea_presente(l)) continue;
                const bool inizio = engine::inizio_linea(l) == P, fine = engine::fine_linea(l) == P;
                if (!inizio && !fine) continue;
                *in.elemento = "linea";
                *in.indice = l;
                // The start end writes field stato_inizio and the end end writes the next one:
                // with 26 (reset) a start hit writes stato_26 and an end hit stato_27; a line with
                // both ends on P writes both.
                if (inizio) scrivi_stato(linee[at(l)], in.stato_inizio, i);
                if (fine) scrivi_stato(linee[at(l)], in.stato_inizio + 1, i);
                trovato = true;
            }
            break;
        case 'U':
            for (int u = 1; u < max_logici && !trovato; ++u) {
                // Only units that pass the filter and whose single output point is exactly P
                // count.
                if (!engine::logico_presente(u) || !uscita_ok(logici[at(u)].get_tipo()) ||
                    uscita_logico(u) != P)
                    continue;
                *in.elemento = "porta";
                *in.indice = u;
                // Without fonte_uscita the source field keeps its earlier value.
                if (fonte_uscita) *in.fonte = u;
                trovato = true;
            }
            break;
        case 'Y':
            // This step binds nothing new: it is a hit only when the input was already bound to a
            // symbol carrying the matching terminal tag, so that binding stays.
            trovato = simbolo_con_terminale(in.simbolo_elemento, in.simbolo_indice, in.terminale);
            break;
        case 'C':
            // Contacts are looked up only where the caller allows them.
            if (!contatto) break;
            // A contact is a 10-way valve, and its first output must lie on P.
            for (int v = 1; v < max_valvole && !trovato; ++v) {
                if (!engine::valvola_usata(v) || valvole[at(v)].get_numero_vie() != 10 ||
                    uscita_1_valvola(v) != P)
                    continue;
                *in.elemento = "contatto";
                *in.indice = v;
                *in.fonte = v;
                trovato = true;
            }
            break;
        default:
            break;
        }
    }
    // With nothing found the point is marked and the fields go back unchanged.
    if (!trovato) marca_punto(P.x, P.y);
}

// Runs `cerca` on copies of the unit's fields and writes them back.
template <typename Cerca> void con_campi(logico& l, const std::string& quale, Cerca cerca) {
    // Any quale other than "alimentazione" or "reset" uses the starter fields; the sequencer's
    // emergency input therefore goes to the reset fields and its starter to the starter fields.
    std::string el;
    int ind = 0, fonte = 0;
    if (quale == "alimentazione") {
        el = l.get_elemento_alimentazione(), ind = l.get_indice_alimentazione(),
        fonte = l.get_fonte_alimentazione();
    } else if (quale == "reset") {
        el = l.get_elemento_reset(), ind = l.get_indice_reset(), fonte = l.get_fonte_reset();
    } else {
        el = l.get_elemento_starter(), ind = l.get_indice_starter(), fonte = l.get_fonte_starter();
    }
    // Only the three pointers are set here; the callback must fill stato_inizio, the symbol
    // binding and the terminal before it searches.
    Ingresso in;
    in.elemento = &el;
    in.indice = &ind;
    in.fonte = &fonte;
    cerca(in);
    // All three fields are written back even when the search found nothing, in which case they
    // equal what they were.
    if (quale == "alimentazione") {
        l.set_elemento_alimentazione(el), l.set_indice_alimentazione(ind), l.set_fonte_alimentazione(fonte);
    } else if (quale == "reset") {
        l.set_elemento_reset(el), l.set_indice_reset(ind), l.set_fonte_reset(fonte);
    } else {
        l.set_elemento_starter(el), l.set_indice_starter(ind), l.set_fonte_starter(fonte);
    }
}

} // namespace

// Binds valve i's supply port; unlike the logic inputs the steps are written inline: source, line
// end, logic output, junction line, another contact, then an existing symbol binding.
void collega_alimentazione_valvola(int i) {
    if (!engine::valvola_usata(i)) return;
    valvola& v = valvole[at(i)];
    // The port point comes from the geometry chosen for the valve's number of ways.
    const int geometria = geometria_alimentazione(v.get_numero_vie());
    const Punto P{calcola_x_alimentazione_valvola(i, geometria),
                  calcola_y_alimentazione_valvola(i, geometria)};
    bool trovato = false;
    // Only a source hit sets the source field; the other kinds leave it untouched.
    if (const int s = sorgente_su(P)) {
        v.set_fonte_alimentazione(s);
        v.set_elemento_alimentazione("sorgente");
        v.set_indice_alimentazione(s);
        trovato = true;
    }
    // The first line in slot order wins; its start records the valve in stato_41, its end in
    // stato_42, and the valve keeps "start" or "end" to say which.
    for (int l = 1; l < max_linee && !trovato; ++l) {
        if (!engine::linea_presente(l)) continue;
        if (engine::inizio_linea(l) == P) {
            v.set_estremo_alimentazione("start");
            linee[at(l)].set_stato_41(i);
        } else if (engine::fine_linea(l) == P) {
            v.set_estremo_alimentazione("end");
            linee[at(l)].set_stato_42(i);
        } else {
            continue;
        }
        v.set_elemento_alimentazione("linea");
        v.set_indice_alimentazione(l);
        trovato = true;
    }
    for (int u = 1; u < max_logici && !trovato; ++u) {
        if (!engine::logico_presente(u)) continue;
        // A memory has two output points; the one on P is stored in uscita_memoria as 1 or 2.
        if (engine::is_memoria(logici[at(u)].get_tipo())) {
            // A memory feeds the supply through one of its two outputs.
            int porta = 0;
            if (Punto{calcola_x_uscita_1_memoria(u), calcola_y_uscita_1_memoria(u)} == P)
                porta = 1;
            else if (Punto{calcola_x_uscita_2_memoria(u), calcola_y_uscita_2_memoria(u)} == P)
                porta = 2;
            if (porta == 0) continue;
            v.set_elemento_alimentazione("memoria");
            v.set_uscita_memoria(porta);
        } else {
            // Any other unit counts through its single output point.
            if (uscita_logico(u) != P) continue;
            v.set_elemento_alimentazione("porta");
        }
        v.set_indice_alimentazione(u);
        trovato = true;
    }
    // A line through a junction on the port replaces whatever was found.
    if (junction_at(engine::in_griglia(P.x), engine::in_griglia(P.y))) {
        // Only when a junction sits on P's grid point; if no line is found there, the earlier hit,
        // if any, stands.
        if (const int l = cerca_linea_su_giunzione(P.x, P.y)) {
            v.set_elemento_alimentazione("linea");
            v.set_indice_alimentazione(l);
            v.set_estremo_alimentazione("medio");
            trovato = true;
        }
    }
    // Only a 10-way valve can be fed by another 10-way valve's first output, and only when nothing
    // else was found; the first in slot order wins.
    if (!trovato && v.get_numero_vie() == 10) {
        for (int c = 1; c < max_valvole && !trovato; ++c) {
            if (!engine::valvola_usata(c) || valvole[at(c)].get_numero_vie() != 10 ||
                uscita_1_valvola(c) != P)
                continue;
            v.set_elemento_alimentazione("valvola");
            v.set_indice_alimentazione(c);
            trovato = true;
        }
    }
    // A symbol binding made elsewhere counts as a hit when that symbol has "alim" among link types
    // 6 to 8; nothing is written.
    if (!trovato && v.get_elemento_alimentazione() == "simbolo" &&
        engine::slot(v.get_indice_alimentazione(), max_simboli)) {
        const simbolo& s = simboli[at(v.get_indice_alimentazione())];
        trovato = s.get_collegamento_tipo_6() == "alim" || s.get_collegamento_tipo_7() == "alim" ||
                  s.get_collegamento_tipo_8() == "alim";
    }
    // An unfed port keeps its old binding; only the mark shows that the search failed.
    if (!trovato) marca_punto(P.x, P.y);
}

// Binds the supply or reset input of logic unit i.
void collega_ingresso_logico(int i, const std::string& tag) {
    if (!engine::logico_presente(i)) return;
    logico& l = logici[at(i)];
    const int f = l.get_famiglia();
    const std::string t = l.get_tipo();
    Punto P;
    if (tag == "alimentazione") {
        // Every family except 2 and 3 has a supply input; in those two only conta_doppio in family
        // 3 has one, and otherwise the call does nothing.
        const bool esiste = f == 1 || (f == 3 && t == "conta_doppio") || (f != 2 && f != 3);
        if (!esiste) return;
        P = {calcola_porta_alimentazione_logico(i, "x"), calcola_porta_alimentazione_logico(i, "y")};
    } else if (tag == "reset") {
        P = {calcola_porta_reset_logico(i, "x"), calcola_porta_reset_logico(i, "y")};
    } else {
        // Any other tag is ignored.
        return;
    }
    // Contacts may feed a reset on families 2 and 3 and on PLC timers, and a supply only on
    // conta_doppio.
    const bool contatto =
        tag == "reset" ? (f == 2 || f == 3 || engine::is_timer_plc(t)) : t == "conta_doppio";
    con_campi(l, tag, [&](Ingresso& in) {
        // Supply hits on a line go to stato_24/25, reset hits to stato_26/27.
        in.stato_inizio = tag == "reset" ? 26 : 24;
        // The symbol check reads the binding that the same fields held before the search.
        in.simbolo_elemento = *in.elemento;
        in.simbolo_indice = *in.indice;
        in.terminale = tag == "reset" ? "reset" : "alim";
        // Every unit output is accepted here, and an output hit never sets the source field.
        cerca_logico(
            i, P, in, "SLUYC", [](const std::string&) { return true; }, false, contatto);
    });
}

// Binds one of a sequencer's three inputs; any other tag does nothing.
void collega_ingresso_sequenziatore(int i, const std::string& tag) {
    if (!engine::logico_presente(i)) return;
    logico& l = logici[at(i)];
    Punto P;
    std::string campo, terminale, simbolo_el;
    int stato = 0, simbolo_ind = 0;
    if (tag == "alimentazione") {
        P = {calcola_porta_alimentazione_sequenziatore(i, "x"),
             calcola_porta_alimentazione_sequenziatore(i, "y")};
        campo = "alimentazione", terminale = "alim", stato = 18;
        simbolo_el = l.get_elemento_alimentazione(), simbolo_ind = l.get_indice_alimentazione();
    } else if (tag == "emergenza") {
        P = {calcola_porta_emergenza_sequenziatore(i, "x"), calcola_porta_emergenza_sequenziatore(i, "y")};
        // The emergency input is stored in the unit's reset fields and tagged "emer" on symbols;
        // its line hits go to stato_20/21.
        campo = "reset", terminale = "emer", stato = 20;
        // For emergency and starter the symbol check reads the first and second input fields, not
        // the fields being written.
        simbolo_el = l.get_elemento_primo_ingresso(), simbolo_ind = l.get_indice_primo_ingresso();
    } else if (tag == "starter") {
        P = {calcola_porta_starter_sequenziatore(i, "x"), calcola_porta_starter_sequenziatore(i, "y")};
        campo = "starter", terminale = "star", stato = 22;
        simbolo_el = l.get_elemento_secondo_ingresso(), simbolo_ind = l.get_indice_secondo_ingresso();
    } else {
        return;
    }
    con_campi(l, campo, [&](Ingresso& in) {
        in.stato_inizio = stato;
        in.simbolo_elemento = simbolo_el;
        in.simbolo_indice = simbolo_ind;
        in.terminale = terminale;
        // There is no contact step, and only filtered outputs count; the source field is left
        // alone on output hits.
        cerca_logico(i, P, in, "SLUY", undici, false, false);
    });
}

// Binds a memory's supply port.
void collega_alimentazione_memoria(int i) {
    if (!engine::logico_presente(i)) return;
    logico& l = logici[at(i)];
    const Punto P{calcola_x_alimentazione_memoria(i), calcola_y_alimentazione_memoria(i)};
    con_campi(l, "alimentazione", [&](Ingresso& in) {
        // Line hits write stato_12/13.
        in.stato_inizio = 12;
        in.simbolo_elemento = *in.elemento;
        in.simbolo_indice = *in.indice;
        in.terminale = "alim";
        // Sources come first, then filtered element outputs, which here also fill the source
        // field, then line ends and symbols.
        cerca_logico(i, P, in, "SULY", undici, true, false);
    });
}
