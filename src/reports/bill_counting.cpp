// Counting the document's elements into the rows of the bill of materials.
#include <map>
#include <string>

#include "model/store.h"
#include "reports/bill_rows.h"

namespace {

// Marks the row present and adds quanti to its quantity; the slot is used as an index without a
// check, so it must stay below max_righe_riporto.
void aggiungi(int slot, int quanti = 1) {
    riporto& r = righe_riporto[static_cast<size_t>(slot)];
    r.set_presente(1);
    r.set_quantita(r.get_quantita() + quanti);
}

// Entries from index 1 with a non-empty name are counted here and in the loops below; only
// "doppio" (101) and "semplice" (102) count as cylinders, while "triplo" and "lampada" ones are
// counted as relays and lamps.
void conta_cilindri() {
    for (size_t i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[i];
        if (c.get_nome().empty()) continue;
        if (c.get_tipo() == "doppio") aggiungi(101);
        else if (c.get_tipo() == "semplice") aggiungi(102);
    }
}

// Two-position valves: the slot of each (left, right, type) row for 2, 3, 4 and 5 ways; 0 = not
// counted. "*" matches any actuator or type, "!A" any type but "A".
struct RigaValvola {
    const char* sinistro;
    const char* destro;
    const char* tipo;
    // Slot per number of ways, indexed by ways minus 2: vie[0] for 2 ways up to vie[3] for 5.
    int vie[4];
};
// Rows are tried in order and the first match wins: a "BOTTONE" valve of type "B" stops at the
// second row before the third is tried.
constexpr RigaValvola valvole_due_posizioni[] = {
    {"LEVA", "*", "*", {103, 114, 127, 135}},
    {"BOTTONE", "*", "B", {104, 115, 128, 136}},
    {"BOTTONE", "*", "A", {105, 116, 128, 136}},
    {"PN", "MOLLA", "B", {106, 117, 129, 137}},
    {"PN", "MOLLA", "A", {107, 118, 129, 137}},
    {"PN", "PN", "*", {108, 119, 130, 138}},
    {"PN", "ELETTRICO", "*", {112, 123, 133, 141}},
    {"ELETTRICO", "MOLLA", "B", {109, 120, 131, 139}},
    {"ELETTRICO", "MOLLA", "A", {110, 121, 131, 139}},
    {"ELETTRICO", "PN", "*", {113, 124, 134, 142}},
    {"ELETTRICO", "ELETTRICO", "*", {111, 122, 132, 140}},
    {"ROTELLA", "*", "A", {0, 125, 0, 0}},
    {"ROTELLA", "*", "!A", {0, 126, 0, 0}},
};

bool corrisponde(const char* modello, const std::string& valore) {
    const std::string m = modello;
    if (m == "*") return true;
    if (m == "!A") return valore != "A";
    return valore == m;
}

// Example: a three-way valve with "ELETTRICO" on the left, "MOLLA" on the right and type "A" fails
// the "B" row, matches the next one and gets vie[1], slot 121.
int slot_due_posizioni(const valvola& v) {
    const int vie = v.get_numero_vie();
    if (vie < 2 || vie > 5) return 0;
    for (const RigaValvola& r : valvole_due_posizioni) {
        if (!corrisponde(r.sinistro, v.get_comando_sinistro()) || !corrisponde(r.destro, v.get_comando_destro()))
            continue;
        // Four- and five-way valves of these rows do not look at the type.
        if (vie <= 3 && !corrisponde(r.tipo, v.get_tipo())) continue;
        // Four and five ways pass over the "!A" row; a "ROTELLA" valve of that many ways has
        // already stopped at the row before, whose slot there is 0.
        if (vie >= 4 && std::string(r.tipo) == "!A") continue;
        return r.vie[vie - 2];
    }
    return 0;
}

// The right actuator gives an offset of 0 to 3 and, for four or five ways, the left one a centre
// offset of 0, 4 or 8: a four-way "APERTI" "ELE_MOL" valve gets 213 + 4 + 1 = 218, and three ways
// use 209 to 212. Anything unknown returns 0.
int slot_tre_posizioni(const valvola& v) {
    static const std::map<std::string, int> azionamenti {{"PNE_MOL", 0}, {"ELE_MOL", 1}, {"LEV_MOL", 2}, {"LEV_LEV", 3}};
    static const std::map<std::string, int> centri {{"CHIUSI", 0}, {"APERTI", 4}, {"BLOCCATI", 8}};
    const auto a = azionamenti.find(v.get_comando_destro());
    if (a == azionamenti.end()) return 0;
    if (v.get_numero_vie() == 3) return 209 + a->second;
    const auto c = centri.find(v.get_comando_sinistro());
    if (c == centri.end()) return 0;
    if (v.get_numero_vie() == 4) return 213 + c->second + a->second;
    if (v.get_numero_vie() == 5) return 225 + c->second + a->second;
    return 0;
}

void conta_valvole() {
    for (size_t i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[i];
        // Ten ways mark a contact, which conta_contatti counts instead.
        if (v.get_nome().empty() || v.get_numero_vie() == 10) continue;
        const int slot = v.get_numero_posizioni() == 3 ? slot_tre_posizioni(v) : slot_due_posizioni(v);
        if (slot != 0) aggiungi(slot);
    }
}

void conta_logici() {
    static const std::map<std::string, int> slot {
        {"ritardo_ins_uno", 144}, {"ritardo_dis_uno", 144}, {"ritardo_doppio", 144}, {"impulso", 145},
        {"ritardo_ins", 145},     {"ritardo_dis", 145},     {"mem_2", 146},          {"mem_1", 147},
        {"mem_1_dp", 148},        {"mem_1_ap", 149},        {"yes", 150},            {"not", 151},
        {"or", 152},              {"and", 153},             {"or_press", 154},       {"and_press", 155},
    };
    for (size_t i = 1; i < max_logici; ++i) {
        const logico& l = logici[i];
        if (!l.get_presente()) continue;
        const std::string& t = l.get_tipo();
        if (t == "conta_su" || t == "conta_giu") {
            // Up and down counters count by family: 1 adds to 143, 2 to 206, and any other family
            // is not counted.
            if (l.get_famiglia() == 1) aggiungi(143);
            else if (l.get_famiglia() == 2) aggiungi(206);
        } else if (t == "sequenziatore") {
            aggiungi(157);
            aggiungi(158);
            // The family is added as a quantity, so a family of 4 adds 4 to slot 156; a family of
            // 0 still marks the row present and leaves the quantity unchanged.
            aggiungi(156, l.get_famiglia());
        } else if (const auto s = slot.find(t); s != slot.end()) {
            aggiungi(s->second);
        }
    }
}

void conta_simboli() {
    static const std::map<std::string, int> slot {
        {"non_rit", 159},      {"ape_pil", 160},      {"chiu_pil", 161},     {"stro_bid_no", 162},
        {"stro_uni_no", 163},  {"stro_bid_reg", 164}, {"stro_uni_reg", 165}, {"far_nc", 166},
        {"far_na", 167},       {"sca_rap", 168},      {"filtro", 169},       {"con_man", 170},
        {"con_aut", 171},      {"fil_con_man", 172},  {"fil_con_aut", 173},  {"lubri", 174},
        {"raff", 175},         {"risc", 176},         {"essic", 177},        {"frml", 178},
        {"silenzio", 179},     {"valv_sic", 180},     {"valv_reg", 181},     {"compress", 182},
        {"serbat", 183},       {"manom", 184},        {"motor", 185},        {"pressost", 186},
    };
    for (size_t i = 1; i < max_simboli; ++i) {
        const simbolo& s = simboli[i];
        if (!s.get_presente()) continue;
        if (const auto k = slot.find(s.get_tipo()); k != slot.end()) aggiungi(k->second);
    }
}

// Only PLC push-buttons count: a wired push-button repeats a circuit push-button or contact that
// is already counted among the contacts.
void conta_contatti() {
    for (size_t i = 1; i < max_pulsanti; ++i) {
        const pulsante& p = pulsanti[i];
        if (p.get_presente() && p.get_tipo() == "plc") aggiungi(p.get_contatto() == "NA" ? 189 : 190);
    }
    // Contacts are the ten-way valves: the left actuator picks the base slot and any type but "A"
    // adds 1, so a "FINECORSA" of type "B" goes to 192; "PULSANTE" and "LEVA" share 189 and 190
    // with PLC push-buttons.
    static const std::map<std::string, int> slot {{"CONTATTO", 187}, {"PULSANTE", 189}, {"LEVA", 189},
                                                  {"FINECORSA", 191}, {"SENSORE", 193}};
    for (size_t i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[i];
        if (v.get_nome().empty() || v.get_numero_vie() != 10) continue;
        if (const auto k = slot.find(v.get_comando_sinistro()); k != slot.end())
            aggiungi(k->second + (v.get_tipo() == "A" ? 0 : 1));
    }
}

void conta_rele() {
    static const std::map<std::string, int> slot {{"mono", 195},          {"timer_on", 196}, {"timer_off", 197},
                                                  {"timer_impulso", 198}, {"set", 199},      {"reset", 200}};
    // Relays are cylinders of type "triplo" whose first limit field names the relay kind; kinds
    // not in the map are not counted.
    for (size_t i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[i];
        if (c.get_nome().empty() || c.get_tipo() != "triplo") continue;
        if (const auto k = slot.find(c.get_primo_finecorsa()); k != slot.end()) aggiungi(k->second);
    }
}

// Circuit lamps and PLC lamps. Related lamps repeat a circuit lamp already counted, and counter and
// timer indicators are pictures of the 3D view: neither is a component of its own.
void conta_lampade() {
    static const std::map<std::string, int> circuito {
        {"white", 201}, {"red", 202}, {"yellow", 203}, {"green", 204}, {"blue", 205}};
    static const std::map<std::string, int> plc {
        {"bianco", 201}, {"rosso", 202}, {"giallo", 203}, {"verde", 204}, {"blu", 205}};
    // Circuit lamps are "lampada" cylinders with an English colour in the first limit field, while
    // PLC lamps carry Italian colour names; both map to 201 to 205, so lamps of one colour add
    // into one row.
    for (size_t i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[i];
        if (c.get_nome().empty() || c.get_tipo() != "lampada") continue;
        if (const auto k = circuito.find(c.get_primo_finecorsa()); k != circuito.end()) aggiungi(k->second);
    }
    for (size_t i = 1; i < max_lampade; ++i) {
        const lampada& l = lampade[i];
        if (!l.get_presente() || l.get_tipo() != "plc") continue;
        if (const auto k = plc.find(l.get_colore()); k != plc.end()) aggiungi(k->second);
    }
}

} // namespace

// Quantities are only added, so the rows must be cleared first, as ricalcola_riporto does;
// counting twice without clearing doubles every quantity.
void conta_componenti(bool metti_aria, bool metti_filo) {
    conta_cilindri();
    conta_valvole();
    conta_logici();
    conta_simboli();
    conta_contatti();
    conta_rele();
    conta_lampade();
    // The wire and air tube rows are only marked present: their quantity is the length the user
    // typed, which clearing keeps while conserva_lunghezze is set.
    if (metti_filo) righe_riporto[riga_filo].set_presente(1);
    if (metti_aria) righe_riporto[riga_tubo_aria].set_presente(1);
}
