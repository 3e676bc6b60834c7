// The six lines of a box part ("risorse", "generalita", "interfaccia", "numeri", "punti", "array"):
// writer and reader.
#include <array>

#include "document/cell_line_readers.h"
#include "document/cell_lines.h"
#include "document/containers.h"
#include "document/reader_fields.h"
#include "model/store.h"

namespace {

// Writes a box part's six cell lines from its slot in cilindri_3d and reads them back into a given
// record. The writer appends the lines to archivio2.lineare in a fixed field order, and each read_
// function takes fields by the same positions, so a field moved in the writer must move in its
// reader too. read_box_line picks the reader by field 0. The readers store nothing for an empty
// field, so the record keeps what it held before. The longer "generalita" form depends on the
// pinza already set by the "risorse" line or by field 3 of "generalita" itself.
constexpr int voci = cilindro3D::voci_tabella;

// A table value that is not a number is written as 0, as the reader takes "NAN" there.
std::string table_value_text(double v) {
    // real_text gives "NAN" only for a not-a-number value, so every other value keeps its written
    // form.
    const std::string t = real_text(v);
    return t == "NAN" ? "0" : t;
}

} // namespace

// Every field comes from the part's own slot: two parts that share a name keep their own lines.
void scrivi_parte_cilindro3d(int slot) {
    // Slot 0 and slots past the table write no lines at all.
    if (slot < 1 || slot >= max_cilindri_3d) return;
    const cilindro3D& c = cilindri_3d[static_cast<std::size_t>(slot)];
    TextList& righe = archivio2.lineare;

    CellLine risorse("risorse");
    // Field 1 is the slot, which leggi_indice_risorse reads back. pinza comes before tipo here,
    // and read_risorse takes them at fields 2 and 3 in that order, with valore_1 at field 4.
    risorse.integer(slot).text(c.get_pinza()).text(c.get_tipo()).integer(c.get_valore_1());
    risorse.append_to(righe);

    CellLine generalita("generalita");
    // This is the short form, with five fields from asse to azionamento. read_generalita takes
    // fields 6 to 10 only when a line carries them.
    generalita.text(c.get_asse()).text(c.get_comando()).text(c.get_pinza());
    generalita.text(c.get_stato_stelo()).text(c.get_azionamento());
    generalita.append_to(righe);

    CellLine interfaccia("interfaccia");
    interfaccia.text(c.get_coppia_facce()).text(c.get_testo_interfaccia()).text(c.get_piano_1());
    interfaccia.text(c.get_piano_2()).real(c.get_coordinata_1()).real(c.get_coordinata_2());
    interfaccia.text(c.get_pezzo()).text(c.get_piano_3()).text(c.get_piano_4());
    interfaccia.real(c.get_coordinata_3()).real(c.get_coordinata_4()).text(c.get_faccia());
    // The reference point fills fields 13 to 15, between the face at field 12 and the two quotas
    // at 16 and 17, which are the positions read_interfaccia expects.
    interfaccia.point(c.get_punto_riferimento());
    interfaccia.real(c.get_quota_1()).real(c.get_quota_2());
    interfaccia.append_to(righe);

    CellLine numeri("numeri");
    // misura_2 to misura_4 fill fields 1 to 3, which read_numeri skips. x, y, z and misura_1
    // follow at fields 4 to 7.
    numeri.real(c.get_misura_2()).real(c.get_misura_3()).real(c.get_misura_4());
    numeri.real(c.get_x()).real(c.get_y()).real(c.get_z()).real(c.get_misura_1());
    numeri.append_to(righe);

    CellLine punti("punti");
    // Vertices 9 to 16 give eight points, which is 24 fields. read_punti hands them to set_vertici
    // as its eight arguments, in this order.
    for (int k = 9; k <= 16; ++k)
        punti.point(c.get_vertice(k));
    punti.append_to(righe);

    CellLine array("array");
    // The field layout is four text tables, then the two value tables, then the fifth text table,
    // each with voci entries, and finally the part's elenco_stringhe_300_a entry as the last
    // field. read_array finds the table of field k as (k - 1) / voci.
    for (auto get : {&cilindro3D::get_tabella_testi_1, &cilindro3D::get_tabella_testi_2,
                     &cilindro3D::get_tabella_testi_3, &cilindro3D::get_tabella_testi_4})
        for (int k = 0; k < voci; ++k)
            array.text((c.*get)(k));
    for (auto get : {&cilindro3D::get_tabella_valori_1, &cilindro3D::get_tabella_valori_2})
        for (int k = 0; k < voci; ++k)
            array.text(table_value_text((c.*get)(k)));
    for (int k = 0; k < voci; ++k)
        array.text(c.get_tabella_testi_5(k));
    array.text(elenco_stringhe_300_a[static_cast<std::size_t>(slot)]);
    array.append_to(righe);
}

namespace {

// The longer "generalita" form is accepted only for these two pinza values.
bool drives(const cilindro3D& c) {
    return c.get_pinza() == "pneumatico" || c.get_pinza() == "elettrico";
}

void read_risorse(const CellFields& c, cilindro3D& p) {
    // Field 1, the slot, is the walk's; the longer form's fields 5 to 23 set nothing.
    if (!c[1].empty()) parse_integer(c[1]);
    if (!c[2].empty()) p.set_pinza(c.text(2));
    if (!c[3].empty()) p.set_tipo(c.text(3));
    // A field 4 that does not convert refuses the whole line.
    if (!c[4].empty()) p.set_valore_1(parse_integer(c[4]));
}

void read_generalita(const CellFields& c, cilindro3D& p) {
    for (int k = 1; k < c.size() && k <= 10; ++k) {
        if (c[k].empty()) continue;
        const std::string campo = c.text(k);
        // This is recomputed on every field, so field 4 sees the pinza that field 3 of this same
        // line has just set.
        const bool pneumatico = p.get_pinza() == "pneumatico";
        switch (k) {
        case 1:
            p.set_asse(campo);
            break;
        case 2:
            p.set_comando(campo);
            break;
        case 3:
            p.set_pinza(campo);
            if (p.get_pinza() == "pneumatico") p.set_effetto(campo);
            break;
        case 4:
            p.set_stato_stelo(campo);
            if (pneumatico) p.set_descrizione_2(campo);
            break;
        case 5:
            p.set_azionamento(campo);
            break;
        default: // the longer form, for a part with a drive
            // drives reads the pinza as fields 1 to 5 left it. For example, a line whose field 3
            // is "elettrico" also takes fields 6 to 9.
            if (!drives(p)) break;
            if (k == 6) p.set_comando(campo);
            if (k == 7) p.set_stato_stelo(campo);
            if (k == 8) p.set_occupazione(campo);
            if (k == 9) p.set_descrizione_3(campo);
            // Field 10 is a speed the cell has no use for: checked, never stored.
            if (k == 10) parse_integer(campo);
            break;
        }
    }
}

void read_interfaccia(const CellFields& c, cilindro3D& p) {
    using Testo = void (cilindro3D::*)(const std::string&);
    using Numero = void (cilindro3D::*)(const double&);
    // Index k holds the setter for text field k. A nullptr marks field 0 and the number fields,
    // which fall through to the numeri pairs and the reference point below.
    constexpr std::array<Testo, 13> testi{nullptr,
                                          &cilindro3D::set_coppia_facce,
                                          &cilindro3D::set_testo_interfaccia,
                                          &cilindro3D::set_piano_1,
                                          &cilindro3D::set_piano_2,
                                          nullptr,
                                          nullptr,
                                          &cilindro3D::set_pezzo,
                                          &cilindro3D::set_piano_3,
                                          &cilindro3D::set_piano_4,
                                          nullptr,
                                          nullptr,
                                          &cilindro3D::set_faccia};
    constexpr std::array<std::pair<int, Numero>, 6> numeri{{{5, &cilindro3D::set_coordinata_1},
                                                            {6, &cilindro3D::set_coordinata_2},
                                                            {10, &cilindro3D::set_coordinata_3},
                                                            {11, &cilindro3D::set_coordinata_4},
                                                            {16, &cilindro3D::set_quota_1},
                                                            {17, &cilindro3D::set_quota_2}}};
    // riferimento collects x and y from fields 13 and 14 and is stored only at field 15. A line
    // whose field 15 is empty leaves the part's reference point as it was, even when fields 13 and
    // 14 are filled.
    punto riferimento;
    for (int k = 1; k < c.size() && k <= 17; ++k) {
        if (c[k].empty()) continue;
        // The bounds check is needed because k runs to 17, past the last text setter at index 12.
        if (k < static_cast<int>(testi.size()) && testi[static_cast<std::size_t>(k)]) {
            (p.*testi[static_cast<std::size_t>(k)])(c.text(k));
            continue;
        }
        for (const auto& [posizione, set] : numeri)
            if (posizione == k) (p.*set)(parse_real(c[k]));
        if (k == 13) riferimento.set_x(parse_real(c[k]));
        if (k == 14) riferimento.set_y(parse_real(c[k]));
        if (k == 15) {
            riferimento.set_z(parse_real(c[k]));
            p.set_punto_riferimento(riferimento);
        }
    }
}

void read_numeri(const CellFields& c, cilindro3D& p) {
    // Fields 1 to 3 carry sizes that nothing sets: not read.
    using Numero = void (cilindro3D::*)(const double&);
    constexpr std::array<Numero, 4> campi{&cilindro3D::set_x, &cilindro3D::set_y, &cilindro3D::set_z,
                                          &cilindro3D::set_misura_1};
    // Field k goes to campi[k - 4], so field 4 sets x and field 7 sets misura_1.
    for (int k = 4; k < c.size() && k <= 7; ++k)
        if (!c[k].empty()) (p.*campi[static_cast<std::size_t>(k - 4)])(parse_real(c[k]));
}

void read_punti(const CellFields& c, cilindro3D& p) {
    // Each point starts default-constructed, so a coordinate whose field is empty keeps that
    // default.
    std::array<punto, 8> vertici{};
    for (int k = 1; k < c.size() && k <= 24; ++k) {
        if (c[k].empty()) continue;
        // Field k feeds point (k - 1) / 3 at coordinate (k - 1) % 3. For example, field 7 is the x
        // of the point at index 2, and field 24 is the z of the eighth point.
        punto& v = vertici[static_cast<std::size_t>((k - 1) / 3)];
        const double valore = parse_real(c[k]);
        if ((k - 1) % 3 == 0) v.set_x(valore);
        if ((k - 1) % 3 == 1) v.set_y(valore);
        if ((k - 1) % 3 == 2) v.set_z(valore);
        // The eight vertices are stored only when field 24 is present. A line cut short, or one
        // ending in an empty field, sets none of them.
        if (k == 24)
            p.set_vertici(vertici[0], vertici[1], vertici[2], vertici[3], vertici[4], vertici[5], vertici[6],
                          vertici[7]);
    }
}

void read_array(const CellFields& c, cilindro3D& p, std::string& testo_array) {
    for (int k = 1; k < c.size() && k <= 71; ++k) {
        if (c[k].empty()) continue;
        // For example, field 4 * voci + 1 falls in table 4 at entry 0, which is the first value of
        // tabella_valori_1.
        const int voce = (k - 1) % voci;
        const std::string campo = c.text(k);
        switch ((k - 1) / voci) {
        case 0:
            p.set_tabella_testi_1(campo, voce);
            break;
        case 1:
            p.set_tabella_testi_2(campo, voce);
            break;
        case 2:
            p.set_tabella_testi_3(campo, voce);
            break;
        case 3:
            p.set_tabella_testi_4(campo, voce);
            break;
        case 4:
            // parse_real would refuse "NAN", so a line that still carries it reads as 0 instead of
            // refusing the line.
            p.set_tabella_valori_1(campo == "NAN" ? 0.0 : parse_real(campo), voce);
            break;
        case 5:
            p.set_tabella_valori_2(campo == "NAN" ? 0.0 : parse_real(campo), voce);
            break;
        case 6:
            p.set_tabella_testi_5(campo, voce);
            break;
        default:
            // Every field past the seven tables goes to the part's list entry, and a later one
            // overwrites an earlier one.
            testo_array = campo;
            break;
        }
    }
    // The first jaw holds a piece only while a run lasts, and a run's Stop lets it go: at rest it
    // holds none, as the robot dialogs make it and the naming of a cylindrical robot read leaves it.
    if (p.get_tipo() == "pinza_1") p.set_tabella_testi_1("", 0);
}

} // namespace

void read_box_line(const CellFields& c, cilindro3D& parte, std::string& testo_array) {
    // A line with no fields gives an empty view here, matches no word and is refused.
    const std::string_view parola = c[0];
    if (parola == "risorse")
        read_risorse(c, parte);
    else if (parola == "generalita")
        read_generalita(c, parte);
    else if (parola == "interfaccia")
        read_interfaccia(c, parte);
    else if (parola == "numeri")
        read_numeri(c, parte);
    else if (parola == "punti")
        read_punti(c, parte);
    else if (parola == "array")
        read_array(c, parte, testo_array);
    else
        throw ReadError{};
}

