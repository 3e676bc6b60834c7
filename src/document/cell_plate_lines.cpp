// The twelve lines of a plate ("risorse", "generalita", "numeri", eight outline lines,
// "interfaccia"): writer and reader. The plate's drive kind ("pneumatico", "elettrico", "neutro")
// decides which fields "generalita" and "numeri" carry.
#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "document/cell_line_readers.h"
#include "document/cell_lines.h"
#include "document/containers.h"
#include "document/reader_fields.h"
#include "model/store.h"

namespace {

// Writes a plate's twelve cell lines from its slot in piastre and reads them back into a given
// record, with the same field positions on both sides. The drive kind lives in sensore_2 and
// travels in field 2 of "risorse". read_generalita and read_numeri look the kind up on the record,
// so "risorse" must be read before them for a kind given in the same part to govern them. The
// colour travels as one of the five words in parole_colore, looked up by value when writing and by
// word when reading. linee_contorno describes the eight outline lines for both the writer and the
// reader.
constexpr std::array<std::pair<int, const char*>, 5> parole_colore{
    {{65535, "giallo"}, {255, "rosso"}, {32768, "verde"}, {16776960, "azzurro"}, {12632256, "grigio"}}};

// A colour outside the five words (0 on every plate the robot builders make) is written as grey.
const char* colour_word(int colore) {
    // The first matching value gives the word. Any other value is written as "grigio" and so reads
    // back as the grey value.
    for (const auto& [valore, parola] : parole_colore)
        if (valore == colore) return parola;
    return "grigio";
}

// The outline lines: tag, outline (3 or 4), first point.
struct LineaContorno {
    // This is the line's word, which is field 0 and the key read_plate_line matches.
    const char* parola;
    // When true, the line is a Q line on contorno_4; when false, a P line on contorno_3.
    bool secondo;
    // This is the index of the outline point that fields 1 to 3 of the line hold.
    int primo;
};
// The P lines cover contorno_3 points 0 to 31 in steps of eight, and the Q lines cover contorno_4
// the same way.
constexpr std::array<LineaContorno, 8> linee_contorno{{{"punti_P8", false, 0},
                                                       {"punti_P16", false, 8},
                                                       {"punti_P24", false, 16},
                                                       {"punti_P32", false, 24},
                                                       {"punti_Q8", true, 0},
                                                       {"punti_Q16", true, 8},
                                                       {"punti_Q24", true, 16},
                                                       {"punti_Q32", true, 24}}};

} // namespace

// Every field comes from the plate's own slot. The header names the plate's own drive kind, by
// which the reader takes the lines that follow.
void scrivi_piastra(int slot) {
    // Slot 0 and slots past the table write nothing.
    if (slot < 1 || slot >= max_piastre) return;
    const piastra& p = piastre[static_cast<std::size_t>(slot)];
    const std::string& tipo = p.get_sensore_2();
    // Any kind other than these three writes only field 1 of "generalita" and an empty "numeri"
    // line.
    const bool pneumatico = tipo == "pneumatico", elettrico = tipo == "elettrico", neutro = tipo == "neutro";
    // Read back as a whole number: a float near the top of that range rounds past it.
    const double valore =
        std::min<double>(valori_piastre[static_cast<std::size_t>(slot)], std::numeric_limits<int>::max());
    TextList& righe = archivio2.lineare;

    CellLine risorse("risorse");
    // The fields are slot, kind, name, valore_1 and rotazione. read_risorse takes fields 2 to 5 in
    // that order.
    risorse.integer(slot).text(tipo).text(p.get_nome()).integer(p.get_valore_1()).text(p.get_rotazione());
    risorse.append_to(righe);

    CellLine generalita("generalita");
    generalita.text(p.get_numero_moduli());
    // Any of the three kinds adds the colour word and the drive at fields 2 and 3. A pneumatic
    // plate then adds descrizione_4, rotazione, stato and the value at fields 4 to 7, while an
    // electric plate adds only the value at field 4.
    if (pneumatico || elettrico || neutro)
        generalita.text(colour_word(p.get_colore())).text(p.get_azionamento_piastra());
    if (pneumatico)
        generalita.text(p.get_descrizione_4()).text(p.get_rotazione()).text(p.get_stato()).real(valore);
    if (elettrico) generalita.real(valore);
    generalita.append_to(righe);

    CellLine numeri("numeri");
    if (pneumatico || elettrico || neutro) {
        numeri.real(p.get_x()).real(p.get_y()).real(p.get_z()).text(p.get_descrizione_2());
        numeri.real(p.get_dimensione_1()).real(p.get_dimensione_2()).text(p.get_asse());
        // A neutral plate carries "XX" at field 8. read_numeri skips that field for this kind, so
        // parse_real never sees it.
        if (neutro)
            numeri.text("XX");
        else
            numeri.real(p.get_quota());
        numeri.text(p.get_collegamento()).real(p.get_dimensione_3()).real(p.get_dimensione_4());
        // punto_4 fills fields 12 to 14 and punto_5 fills fields 15 to 17.
        numeri.point(p.get_punto_4());
        numeri.point(p.get_punto_5());
    }
    numeri.append_to(righe);

    for (const LineaContorno& l : linee_contorno) {
        CellLine riga(l.parola);
        // Each line carries eight points, which is 24 fields, starting at l.primo.
        for (int k = l.primo; k < l.primo + 8; ++k)
            riga.point(l.secondo ? p.get_contorno_4(k) : p.get_contorno_3(k));
        riga.append_to(righe);
    }

    CellLine interfaccia("interfaccia");
    interfaccia.text(p.get_lato()).text(p.get_senso()).text(p.get_descrizione_3()).text(p.get_sensore_1());
    // The places start at field 5. read_interfaccia takes fields 5 to 14 as places 0 to 9 and
    // field 15 as descrizione_1.
    for (int k = 0; k < piastra::numero_posti; ++k)
        interfaccia.text(p.get_posto(k));
    interfaccia.text(p.get_descrizione_1());
    interfaccia.append_to(righe);
}

namespace {

void read_risorse(const CellFields& c, piastra& p) {
    // Field 1, the slot, is the walk's; the longer form's fields 6 to 23 set nothing.
    if (!c[1].empty()) parse_integer(c[1]);
    // The kind is stored here and is then read from the record by the generalita and numeri
    // readers.
    if (!c[2].empty()) p.set_sensore_2(c.text(2));
    if (!c[3].empty()) p.set_nome(c.text(3));
    if (!c[4].empty()) p.set_valore_1(parse_integer(c[4]));
    if (!c[5].empty()) p.set_rotazione(c.text(5));
}

void read_generalita(const CellFields& c, piastra& p, float& valore) {
    const std::string& tipo = p.get_sensore_2();
    const bool pneumatico = tipo == "pneumatico", elettrico = tipo == "elettrico", neutro = tipo == "neutro";
    // Fields past 7 are ignored.
    for (int k = 1; k < c.size() && k <= 7; ++k) {
        if (c[k].empty()) continue;
        const std::string campo = c.text(k);
        if (k == 1) p.set_numero_moduli(campo);
        // A word the reader does not know keeps the colour the plate had.
        if (k == 2 && (pneumatico || elettrico || neutro))
            for (const auto& [colore, parola] : parole_colore)
                if (campo == parola) p.set_colore(colore);
        // Field 3 is taken only for pneumatic and electric plates, so a neutral plate's field 3
        // stores nothing.
        if (k == 3 && (pneumatico || elettrico)) p.set_azionamento_piastra(campo);
        if (k == 4 && pneumatico) p.set_descrizione_4(campo);
        // The value comes through parse_integer, so "12" stores 12.0f, and a field that does not
        // convert refuses the line.
        if ((k == 4 && elettrico) || (k == 7 && pneumatico))
            valore = static_cast<float>(parse_integer(campo));
        if (k == 5 && pneumatico) p.set_rotazione(campo);
        if (k == 6 && pneumatico) p.set_stato(campo);
    }
}

void read_numeri(const CellFields& c, piastra& p) {
    const std::string& tipo = p.get_sensore_2();
    const bool neutro = tipo == "neutro";
    // Any other kind, an empty one included, reads nothing from this line.
    if (!neutro && tipo != "pneumatico" && tipo != "elettrico") return;
    using Numero = void (piastra::*)(const double&);
    using Testo = void (piastra::*)(const std::string&);
    punto a, b;
    for (int k = 1; k < c.size() && k <= 17; ++k) {
        if (c[k].empty()) continue;
        // For a neutral plate, field 8 ("XX") and the two points are skipped.
        if (neutro && (k == 8 || k >= 12)) continue;
        Testo testo = k == 4   ? &piastra::set_descrizione_2
                      : k == 7 ? &piastra::set_asse
                      : k == 9 ? &piastra::set_collegamento
                               : nullptr;
        if (testo) {
            (p.*testo)(c.text(k));
            continue;
        }
        // Every field that is not a text field must be a number, or the line is refused.
        const double v = parse_real(c[k]);
        constexpr std::array<Numero, 12> numeri{nullptr,
                                                &piastra::set_x,
                                                &piastra::set_y,
                                                &piastra::set_z,
                                                nullptr,
                                                &piastra::set_dimensione_1,
                                                &piastra::set_dimensione_2,
                                                nullptr,
                                                &piastra::set_quota,
                                                nullptr,
                                                &piastra::set_dimensione_3,
                                                &piastra::set_dimensione_4};
        // Fields 1 to 11 use the table indexed by field number, so field 8 calls set_quota.
        if (k < 12) {
            (p.*numeri[static_cast<std::size_t>(k)])(v);
            continue;
        }
        // Fields 12 to 14 build a and fields 15 to 17 build b. For example, field 16 gives (16 -
        // 12) % 3 = 1, which is the y of b.
        punto& q = k <= 14 ? a : b;
        if ((k - 12) % 3 == 0) q.set_x(v);
        if ((k - 12) % 3 == 1) q.set_y(v);
        if ((k - 12) % 3 == 2) q.set_z(v);
        // Both points are stored only when field 17 is present.
        if (k == 17) {
            p.set_punto_4(a);
            p.set_punto_5(b);
        }
    }
}

// The same work point serves the whole line: an empty coordinate keeps the point before's value.
void read_outline(const CellFields& c, piastra& p, const LineaContorno& l) {
    punto q;
    for (int k = 1; k < c.size() && k <= 24; ++k) {
        if (c[k].empty()) continue;
        const double v = parse_real(c[k]);
        if ((k - 1) % 3 == 0) q.set_x(v);
        if ((k - 1) % 3 == 1) q.set_y(v);
        // A point is stored only at its z field. For example, field 6 on "punti_P16" stores point
        // 8 + 5 / 3 = 9, which is contorno_3[9]. A point whose z field is empty is not stored.
        if ((k - 1) % 3 == 2) {
            q.set_z(v);
            const int punto_n = l.primo + (k - 1) / 3;
            if (l.secondo)
                p.set_contorno_4(q, punto_n);
            else
                p.set_contorno_3(q, punto_n);
        }
    }
}

void read_interfaccia(const CellFields& c, piastra& p) {
    for (int k = 1; k < c.size() && k <= 15; ++k) {
        if (c[k].empty()) continue;
        const std::string campo = c.text(k);
        if (k == 1) p.set_lato(campo);
        if (k == 2) p.set_senso(campo);
        if (k == 3) p.set_descrizione_3(campo);
        if (k == 4) p.set_sensore_1(campo);
        // Field k fills place k - 5.
        if (k >= 5 && k <= 14) p.set_posto(campo, k - 5);
        if (k == 15) p.set_descrizione_1(campo);
    }
}

} // namespace

void read_plate_line(const CellFields& c, piastra& parte, float& valore) {
    const std::string_view parola = c[0];
    if (parola == "risorse") return read_risorse(c, parte);
    if (parola == "generalita") return read_generalita(c, parte, valore);
    if (parola == "numeri") return read_numeri(c, parte);
    if (parola == "interfaccia") return read_interfaccia(c, parte);
    // The outline words are tried after the four fixed words, and a word matching none of them
    // refuses the line.
    for (const LineaContorno& l : linee_contorno)
        if (parola == l.parola) return read_outline(c, parte, l);
    throw ReadError{};
}

