/*
 * Builds the PLC report rows as four-string arrays from the global element arrays. The hardware
 * report chains valve solenoids, then cylinder limit switches and sensors, then push-buttons and
 * lamps. The ladder report chains input contacts and output coils, then timers, counters,
 * comparisons and operations. Each text is chosen through lingua: Italian only for Italian,
 * English for any other language. Ladder rows also ask the PLC look-ups what each address reaches.
 * Hardware rows read name, address, kind, related; ladder rows read address, type, description,
 * related.
 */
#include "reports/plc_report_rows.h"

#include <initializer_list>
#include <map>
#include <utility>

#include "model/name_checks_circuit.h"
#include "model/plc_lookups.h"
#include "model/store.h"

namespace {

bool italiano() { return lingua_corrente == "Italiano"; }
// English is also the form's own wording, kept for any other language.
const char* lingua(const char* en, const char* it) { return italiano() ? it : en; }

bool uno_di(const std::string& t, std::initializer_list<const char*> valori) {
    for (const char* v : valori)
        if (t == v) return true;
    return false;
}

// The texts of a tag in the two languages, and what a tag not in the table gives.
struct Voce {
    const char* en;
    const char* it;
};
// A tag missing from the table gives altro unchanged: a lamp colour not in the table with altro ""
// leaves the kind column empty.
std::string cerca(const std::map<std::string, Voce>& tabella, const std::string& tag, const std::string& altro) {
    const auto v = tabella.find(tag);
    if (v == tabella.end()) return altro;
    return lingua(v->second.en, v->second.it);
}

// Slot 0 is skipped. Only named valves with 2 or 3 positions count, and each non-empty solenoid
// address gives one row. The label text is read from the label array slot of the same index, so a
// valve with only a left address gives one row.
void righe_valvole(std::vector<RigaReport>& r) {
    for (size_t i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[i];
        if (v.get_nome().empty() || (v.get_numero_posizioni() != 2 && v.get_numero_posizioni() != 3)) continue;
        const std::string rel = lingua("Valve ", "Valvola ") + v.get_nome();
        if (!v.get_indirizzo_sinistro().empty())
            r.push_back({etichette_primo_solenoide[i].get_testo(), v.get_indirizzo_sinistro(),
                         lingua("First Acting", "Primo Solenoide"), rel});
        if (!v.get_indirizzo_destro().empty())
            r.push_back({etichette_secondo_solenoide[i].get_testo(), v.get_indirizzo_destro(),
                         lingua("Second Acting", "Secondo Solenoide"), rel});
    }
}

// Only named cylinders of type "semplice" or "doppio" count. Each gives up to five rows, one per
// non-empty address; the name column may be empty.
void righe_cilindri(std::vector<RigaReport>& r) {
    for (const cilindro& c : cilindri) {
        if (c.get_nome().empty() || !uno_di(c.get_tipo(), {"semplice", "doppio"})) continue;
        const std::string rel = lingua("Cylinder ", "Cilindro ") + c.get_nome();
        // Holds addresses of what the getters return, which the language allows only for lvalues,
        // so these getters return references into the cylinder.
        const std::array<std::pair<const std::string*, const std::string*>, 5> campi {{
            {&c.get_primo_finecorsa(), &c.get_indirizzo_primo_finecorsa()},
            {&c.get_secondo_finecorsa(), &c.get_indirizzo_secondo_finecorsa()},
            {&c.get_nome_sensore_1(), &c.get_indirizzo_sensore_1()},
            {&c.get_nome_sensore_2(), &c.get_indirizzo_sensore_2()},
            {&c.get_nome_sensore_3(), &c.get_indirizzo_sensore_3()},
        }};
        // Matched to campi by index: entry k names the kind of campi[k].
        static constexpr std::array<Voce, 5> generi {{
            {"First Limit Switch", "Primo finecorsa"},
            {"Second Limit Switch", "Secondo finecorsa"},
            {"First Sensor", "Primo sensore"},
            {"Second Sensor", "Secondo sensore"},
            {"Third sensor", "Terzo sensore"},
        }};
        for (size_t k = 0; k < campi.size(); ++k)
            if (!campi[k].second->empty())
                r.push_back({*campi[k].first, *campi[k].second, lingua(generi[k].en, generi[k].it), rel});
    }
}

void righe_pulsanti_lampade(std::vector<RigaReport>& r) {
    static const std::map<std::string, Voce> modi {
        {"mono", {"Monostable Button", "Pulsante Monostabile"}},
        {"bista", {"Bistable Button", "Pulsante Bistabile"}},
    };
    // Buttons and lamps start at slot 1 and leave the related column empty; a mode or colour not
    // in its table gives an empty kind.
    for (size_t i = 1; i < max_pulsanti; ++i) {
        const pulsante& p = pulsanti[i];
        if (p.get_presente()) r.push_back({p.get_nome(), p.get_indirizzo(), cerca(modi, p.get_modo(), ""), ""});
    }
    static const std::map<std::string, Voce> colori {
        {"bianco", {"White Lamp", "Lampada bianca"}}, {"giallo", {"Yellow Lamp", "Lampada gialla"}},
        {"rosso", {"Red Lamp", "Lampada Rossa"}},     {"verde", {"Green Lamp", "Lampada Verde"}},
        {"blu", {"Blue Lamp", "Lampada Azzurra"}},
    };
    for (size_t i = 1; i < max_lampade; ++i) {
        const lampada& l = lampade[i];
        if (l.get_presente()) r.push_back({l.get_nome(), l.get_indirizzo(), cerca(colori, l.get_colore(), ""), ""});
    }
}

// Italian kind words of the look-ups turned into English; an English word stays as it is.
std::string parola_inglese(const std::string& parola, bool con_contatori) {
    static const std::map<std::string, std::string> t {
        {"lampada", "Lamp"},
        {"pulsante", "Button"},
        {"primo finecorsa", "1st Limit Switch"},
        {"secondo finecorsa", "2nd Limit Switch"},
        {"primo sensore", "1st Sensor"},
        {"secondo sensore", "2nd Sensor"},
        {"terzo sensore", "3rd Sensor"},
        {"primo solenoide", "Left Acting"},
        {"secondo solenoide", "Right Acting"},
        {"memoria", "Merker"},
        {"temporizzatore", "Timer"},
        {"contatore", "Counter"},
    };
    // With con_contatori false the timer and counter words stay Italian; the output-coil pass asks
    // for that.
    if (!con_contatori && (parola == "temporizzatore" || parola == "contatore")) return parola;
    const auto v = t.find(parola);
    return v == t.end() ? parola : v->second;
}

// What the ladder shows of the component an address reaches: its name (internal names left out),
// its kind word and the related component.
struct Correlato {
    std::string nome, tipo, associato;
};
// An address the look-up does not find gives three empty strings. A name with the internal prefix
// is blanked. The kind word is translated only for English; Italian and other languages keep the
// look-up's word.
Correlato correlato(const std::string& indirizzo, bool con_contatori) {
    const EsitoPlc e = componente_correlato(indirizzo);
    Correlato c;
    if (!e.trovato) return c;
    c.nome = ha_prefisso_interno(e.nome) ? "" : e.nome;
    c.tipo = lingua_corrente == "Inglese" ? parola_inglese(e.tipo, con_contatori) : e.tipo;
    c.associato = e.associato;
    return c;
}

// Input contacts are named valves with 10 ways, a left command of "CONTATTO" and 1 position; their
// address is kept in the right command. This range loop also covers slot 0.
void righe_contatti_bobine(std::vector<RigaReport>& r) {
    for (const valvola& v : valvole) {
        if (v.get_numero_vie() != 10 || v.get_comando_sinistro() != "CONTATTO" || v.get_numero_posizioni() != 1 ||
            v.get_nome().empty())
            continue;
        const Correlato c = correlato(v.get_comando_destro(), true);
        // Type "A" is normally open; any other type is reported as normally closed.
        const std::string tipo = v.get_tipo() == "A" ? lingua("Input N.O.", "Input N.A.") : "Input N.C.";
        // A timer or counter shows only its kind word; anything else shows kind and name, as in
        // "Lamp L1".
        const bool solo_parola = uno_di(c.tipo, {"contatore", "temporizzatore", "Counter", "Timer"});
        r.push_back({v.get_comando_destro(), tipo, solo_parola ? c.tipo : c.tipo + " " + c.nome, c.associato});
    }
    for (const cilindro& k : cilindri) {
        // Output coils are named cylinders of type "triplo" whose first sensor name is "1". The
        // second sensor name holds the address and the first limit switch the mode, "mono", "set"
        // or "reset"; any other mode is shown as stored.
        if (k.get_tipo() != "triplo" || k.get_nome_sensore_1() != "1" || k.get_nome().empty()) continue;
        const Correlato c = correlato(k.get_nome_sensore_2(), false);
        static const std::map<std::string, Voce> comandi {
            {"mono", {"Output", "Output"}}, {"set", {"Output SET", "Output SET"}}, {"reset", {"Output RESET", "Output RESET"}}};
        r.push_back({k.get_nome_sensore_2(), cerca(comandi, k.get_primo_finecorsa(), k.get_primo_finecorsa()),
                     c.tipo + " " + c.nome, c.associato});
    }
}

// A non-zero value is shown as a number, and zero falls back to the operand's name: (5, "C1")
// gives "5", (0, "C1") gives "C1".
std::string operando(int valore, const std::string& nome) {
    return valore != 0 ? std::to_string(valore) : nome;
}

// Timers come first, from any family with type ton, tof or rto. Counters need family 3 too, and an
// up counter shows no initial value.
void righe_logici(std::vector<RigaReport>& r) {
    static const std::map<std::string, Voce> timer {
        {"ton", {"TON Timer", "Temporizzatore TON "}},
        {"tof", {"TOF Timer", "Temporizzatore TOF"}},
        {"rto", {"RTO Timer", "Temporizzatore RTO"}},
    };
    for (const logico& l : logici)
        if (l.get_presente() && timer.count(l.get_tipo()))
            r.push_back({l.get_nome(), cerca(timer, l.get_tipo(), ""),
                         lingua("Delay: ", "ritardo: ") + std::to_string(l.get_ritardo_impostato()), ""});
    static const std::map<std::string, Voce> contatori {
        {"conta_su", {"CTU Counter ", "Contatore CTU "}},
        {"conta_giu", {"CTD Counter ", "Contatore CTD"}},
        {"conta_doppio", {"CT Counter ", "Contatore CT"}},
    };
    for (const logico& l : logici)
        if (l.get_presente() && l.get_famiglia() == 3 && contatori.count(l.get_tipo()))
            r.push_back({l.get_nome(), cerca(contatori, l.get_tipo(), ""),
                         l.get_tipo() == "conta_su"
                             ? ""
                             : lingua("Initial value: ", "valore iniziale: ") + std::to_string(l.get_valore_preimpostato()),
                         ""});
    struct Operazione {
        Voce tipo;
        const char* operatore;
    };
    static const std::map<std::string, Operazione> confronti {
        {"uguale", {{"'Equal' Comparison ", "Confronto Uguale"}, " = "}},
        {"diverso", {{"'Not Equal' Comparison ", "Confronto Diverso"}, " != "}},
        {"maggiore", {{"'Greater Than' Comparison ", "Confronto Maggiore"}, " > "}},
        {"maggiore_uguale", {{"'Greater Than or Equal' Comparison ", "Confronto Maggiore Uguale"}, " >= "}},
        {"minore", {{"'Less Than' Comparison ", "Confronto Minore"}, " < "}},
        {"minore_uguale", {{"'Less Than or Equal' Comparison ", "Confronto Minore Uguale"}, " <= "}},
    };
    static const std::map<std::string, Operazione> operazioni {
        {"addizione", {{"Addition", "Addizione"}, " + "}},
        {"sottrazione", {{"Subtraction", "Sottrazione"}, " - "}},
        {"moltiplicazione", {{"Multiplication", "Moltiplicazione"}, " * "}},
        {"divisione", {{"Division", "Divisione"}, " / "}},
    };
    // Family 4 holds comparisons and family 5 operations; sequencers are skipped. A type missing
    // from the table shows as stored, with " & " or " - " as operator. Example: family 5
    // "addizione", operands 3 and 0 named "M2", destination "D1" give "3 + M2" and "Destination:
    // D1". The first column stays empty.
    for (int famiglia : {4, 5}) {
        const auto& tabella = famiglia == 4 ? confronti : operazioni;
        const char* altro_operatore = famiglia == 4 ? " & " : " - ";
        for (const logico& l : logici) {
            if (!l.get_presente() || l.get_famiglia() != famiglia || l.get_tipo() == "sequenziatore") continue;
            const auto v = tabella.find(l.get_tipo());
            const std::string tipo = v == tabella.end() ? l.get_tipo() : lingua(v->second.tipo.en, v->second.tipo.it);
            const std::string op = v == tabella.end() ? altro_operatore : v->second.operatore;
            const std::string espressione = operando(l.get_primo_operando(), l.get_nome_primo_operando()) + op +
                                            operando(l.get_secondo_operando(), l.get_nome_secondo_operando());
            const std::string destinazione =
                famiglia == 5 ? lingua("Destination: ", "Destinazione: ") + l.get_destinazione() : "";
            r.push_back({"", tipo, espressione, destinazione});
        }
    }
}

} // namespace

// Row 0 of the grid; any layout other than "ladder" gives the hardware titles.
RigaReport intestazioni_report_plc(const std::string& layout) {
    if (layout == "ladder")
        return italiano() ? RigaReport {"Indirizzo", "Tipo", "Descrizione", "Elemento Associato"}
                          : RigaReport {"Address", "Type", "Description", "Related Component"};
    return italiano() ? RigaReport {"Nome", "Indirizzo", "Tipo", "Elemento Associato"}
                      : RigaReport {"Name", "Address", "Type", "Related Component"};
}

// The order of the passes fixes the order of the rows.
std::vector<RigaReport> righe_report_hardware() {
    std::vector<RigaReport> r;
    righe_valvole(r);
    righe_cilindri(r);
    righe_pulsanti_lampade(r);
    return r;
}

std::vector<RigaReport> righe_report_ladder() {
    std::vector<RigaReport> r;
    righe_contatti_bobine(r);
    righe_logici(r);
    return r;
}
