/*
 * Works on the shared slot-indexed righe_riporto array: rows are cleared, filled from the cost,
 * supplier and note archives, named from a catalogue, then turned into grid rows or back into
 * archive lines. Archive lines read as three digits, one skipped character and the value. Costs
 * pass through testo_numero and leggi_numero, so "," is the separator both ways. Each step
 * overwrites the same rows, so the order of clearing, archives, counting and names decides the
 * result.
 */
#include "reports/bill_rows.h"
#include "reports/report_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "model/store.h"
#include "platform/text_list.h"

std::array<riporto, max_righe_riporto> righe_riporto;
std::array<riporto, max_righe_riporto> archivio_riporto;
u8 conserva_lunghezze = 0;

namespace {

std::string con_virgola(std::string t) {
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}

// Slot named by an archive line's first three characters; 0 when they name none from 101 to 299.
int slot_archivio(const std::string& riga) {
    // Callers pass lines longer than four characters, so the three indexed characters exist; "105
    // x" gives 105, while "099 x" gives 99, which is below 101, and so 0.
    int slot = 0;
    for (int k = 0; k < 3; ++k) {
        const char c = riga[static_cast<size_t>(k)];
        if (c < '0' || c > '9') return 0;
        slot = slot * 10 + (c - '0');
    }
    return slot >= prima_riga_archivio && slot < max_righe_riporto ? slot : 0;
}

template <typename Applica> void applica_archivio(const TextList& righe, Applica applica) {
    for (const std::string& riga : righe.lines()) {
        // Lines of four characters or fewer hold no value; the fourth character itself is not
        // checked, so "105;3" gives slot 105 the value "3".
        if (riga.size() <= 4) continue;
        const int slot = slot_archivio(riga);
        if (slot != 0) applica(righe_riporto[static_cast<size_t>(slot)], testo_ripulito(riga.substr(4)));
    }
}

// Writes one line per slot from 101 to 299, 199 in all, even where the value is empty.
template <typename Valore> TextList righe_archivio(Valore valore) {
    TextList l;
    for (int slot = prima_riga_archivio; slot < max_righe_riporto; ++slot)
        l.add(std::to_string(slot) + " " + valore(righe_riporto[static_cast<size_t>(slot)]));
    return l;
}

} // namespace

// Non-finite values and zero give "0". Scientific form with 15 significant digits yields the
// exponent; from -5 to 14 the number is printed again in fixed form with 14 minus the exponent
// decimals, then trimmed: 12.5 prints "12.5000000000000" and becomes "12,5". Other exponents keep
// the trimmed mantissa with "E": 1e20 gives "1E20".
std::string testo_numero(double v) {
    if (!std::isfinite(v)) return "0";
    if (v == 0) return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    const std::string sci(buf, r.ptr);
    const size_t e = sci.find('e');
    const int esponente = std::atoi(sci.c_str() + e + 1);
    std::string testo;
    if (esponente < -5 || esponente >= 15) {
        std::string mantissa = sci.substr(0, e);
        while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
        if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
        testo = mantissa + "E" + (esponente < 0 ? "-" : "") + std::to_string(std::abs(esponente));
    } else {
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 14 - esponente);
        testo.assign(buf, r.ptr);
        if (testo.find('.') != std::string::npos) {
            while (testo.back() == '0') testo.pop_back();
            if (testo.back() == '.') testo.pop_back();
        }
    }
    return con_virgola(testo);
}

// Only digits and at most one separator pass, so signs and exponents are refused. The separator
// becomes ".", with a 0 added before a leading one and after a trailing one: ".5" reads as 0.5 and
// "5," as 5. On failure valore keeps its old value.
bool leggi_numero(const std::string& testo, double& valore, std::string* riscritto) {
    const std::string t = testo_ripulito(testo);
    if (t.empty()) return false;
    int separatori = 0;
    for (char c : t) {
        if (c == ',' || c == '.') ++separatori;
        else if (c < '0' || c > '9') return false;
        if (separatori > 1) return false;
    }
    std::string numero = t;
    for (char& c : numero)
        if (c == ',') c = '.';
    if (numero.front() == '.') numero.insert(0, "0");
    if (numero.back() == '.') numero.push_back('0');
    if (numero == "0.0" && t.size() == 1) return false; // a lone separator is no number
    double v = 0;
    const auto r = std::from_chars(numero.data(), numero.data() + numero.size(), v);
    if (r.ec != std::errc() || r.ptr != numero.data() + numero.size() || !std::isfinite(v)) return false;
    valore = v;
    // Only a "." is rewritten in the box (as "," and with the blanks around the number gone); a
    // text without one stays as it was typed.
    if (riscritto) *riscritto = t.find('.') == std::string::npos ? testo : con_virgola(t);
    return true;
}

// Every row, slot 0 included, returns to its default with quantity 0; only while
// conserva_lunghezze is set do the tube and wire rows keep their quantity, the typed length.
void azzera_righe_riporto() {
    for (size_t i = 0; i < righe_riporto.size(); ++i) {
        const bool lunghezza = conserva_lunghezze && (i == riga_tubo_aria || i == riga_filo);
        const int quantita = lunghezza ? righe_riporto[i].get_quantita() : 0;
        righe_riporto[i] = riporto {};
        righe_riporto[i].set_quantita(quantita);
    }
}

void leggi_archivi_riporto(const TextList& costi, const TextList& fornitori, const TextList& note) {
    applica_archivio(costi, [](riporto& r, const std::string& valore) {
        double v = 0;
        // A cost that is not a number leaves the row's cost as it was.
        if (leggi_numero(valore, v)) r.set_costo_unitario(v);
    });
    applica_archivio(fornitori, [](riporto& r, const std::string& valore) { r.set_fornitore(valore); });
    applica_archivio(note, [](riporto& r, const std::string& valore) { r.set_note(valore); });
}

void leggi_nomi_componenti(const TextList& catalogo) {
    for (const std::string& riga : catalogo.lines()) {
        // The key is the first three characters, which must parse whole to a number from 1 to 299
        // that prints back identically, so "007" and "12a" are skipped; "105Cilindro" names slot
        // 105 "Cilindro", and a line reading just "12" names slot 12 with empty text.
        const std::string chiave = riga.substr(0, 3);
        int n = 0;
        const auto r = std::from_chars(chiave.data(), chiave.data() + chiave.size(), n);
        if (r.ec != std::errc() || r.ptr != chiave.data() + chiave.size()) continue;
        if (n < 1 || n >= max_righe_riporto || std::to_string(n) != chiave) continue;
        righe_riporto[static_cast<size_t>(n)].set_componente(riga.size() > 3 ? riga.substr(3) : "");
    }
}

TextList righe_archivio_costi() {
    return righe_archivio([](const riporto& r) { return testo_numero(r.get_costo_unitario()); });
}
TextList righe_archivio_fornitori() {
    return righe_archivio([](const riporto& r) { return r.get_fornitore(); });
}
TextList righe_archivio_note() {
    return righe_archivio([](const riporto& r) { return r.get_note(); });
}

GrigliaRiporto griglia_riporto(const ColonneRiporto& colonne) {
    GrigliaRiporto g;
    const bool it = lingua_corrente == "Italiano";
    std::vector<std::string> titoli {it ? " Componente" : " Component"};
    if (colonne.quantita) titoli.push_back(it ? "Quantità" : "Amount");
    if (colonne.costo_unitario) titoli.push_back(it ? "Costo Unitario" : "Unit Price");
    if (colonne.costo_totale) titoli.push_back(it ? "Costo Totale" : "Total Price");
    if (colonne.fornitore) titoli.push_back(it ? "Fornitore" : "Supplier");
    if (colonne.data) titoli.push_back(it ? "Data" : "Date");
    if (colonne.note) titoli.push_back("Note");
    g.righe.push_back(titoli);
    g.slot.push_back(0);
    // Slots are scanned from 100 and the scan stops once the grid holds 200 rows, heading
    // included, so at most 199 slots are listed.
    for (int slot = 100; slot < max_righe_riporto && g.righe.size() < 200; ++slot) {
        riporto& r = righe_riporto[static_cast<size_t>(slot)];
        if (!r.get_presente()) continue;
        // The total is stored back into the row, quantity times unit cost: 3 at 2,5 gives 7,5.
        r.set_costo_totale(r.get_quantita() * r.get_costo_unitario());
        g.totale += r.get_costo_totale();
        std::vector<std::string> riga {r.get_componente()};
        if (colonne.quantita) riga.push_back(std::to_string(r.get_quantita()));
        if (colonne.costo_unitario) riga.push_back(testo_numero(r.get_costo_unitario()));
        if (colonne.costo_totale) riga.push_back(testo_numero(r.get_costo_totale()));
        if (colonne.fornitore) riga.push_back(r.get_fornitore());
        if (colonne.data) riga.push_back("");
        if (colonne.note) riga.push_back(r.get_note());
        g.righe.push_back(riga);
        g.slot.push_back(slot);
    }
    return g;
}
