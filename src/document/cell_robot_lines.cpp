// The robot block: one line a robot in use, its slot, name and kind, then the fields of its kind
// (31 more for a cartesian robot, 29 for a cylindrical one): writer and reader.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "cell/cell_numbers.h"
#include "cell/robot_names.h"
#include "document/cell_line_readers.h"
#include "document/cell_lines.h"
#include "document/containers.h"
#include "document/reader_fields.h"
#include "model/store.h"

namespace {

enum class Kind { text, number, box, plate };

// One field of a robot line after the common three: its form and its record field.
struct Field {
    Kind kind;
    void (robot::*set_text)(const std::string&);
    const std::string& (robot::*get_text)() const;
    void (robot::*set_number)(const int&);
    const int& (robot::*get_number)() const;
};

#define QV_TEXT(name)                                                                                        \
    Field {                                                                                                  \
        Kind::text, &robot::set_##name, &robot::get_##name, nullptr, nullptr                                 \
    }
#define QV_NUMBER(name, k)                                                                                   \
    Field {                                                                                                  \
        k, nullptr, nullptr, &robot::set_##name, &robot::get_##name                                          \
    }

// The axes' fields both kinds list alike, after their layout's.
const std::array<Field, 15> assi{QV_TEXT(attuatore_base_pos),
                                 QV_TEXT(attuatore_base_neg),
                                 QV_TEXT(attuatore_montante_pos),
                                 QV_TEXT(attuatore_montante_neg),
                                 QV_TEXT(tipo_braccio),
                                 QV_NUMBER(lunghezza_braccio, Kind::number),
                                 QV_TEXT(attuatore_braccio_pos),
                                 QV_TEXT(attuatore_braccio_neg),
                                 QV_TEXT(tipo_polso),
                                 QV_TEXT(attuatore_polso_pos),
                                 QV_TEXT(attuatore_polso_neg),
                                 QV_TEXT(attuatore_pinze_pos),
                                 QV_TEXT(attuatore_pinze_neg),
                                 QV_TEXT(rotazione_polso),
                                 QV_TEXT(colore)};

// The parts from the column or pillar on, after the base's, and the arm's stroke.
const std::array<Field, 8> catena{
    QV_NUMBER(parte_montante, Kind::box), QV_NUMBER(parte_braccio, Kind::box),
    QV_NUMBER(parte_polso_p, Kind::box),  QV_NUMBER(parte_polso_r, Kind::plate),
    QV_NUMBER(parte_zeppa, Kind::box),    QV_NUMBER(parte_pinza_1, Kind::box),
    QV_NUMBER(parte_pinza_2, Kind::box),  QV_NUMBER(corsa_braccio, Kind::number)};

template <std::size_t... N> std::array<Field, (N + ...)> unisci(const std::array<Field, N>&... parti) {
    std::array<Field, (N + ...)> tutti{};
    std::size_t k = 0;
    ((std::copy(parti.begin(), parti.end(), tutti.begin() + static_cast<std::ptrdiff_t>(k)), k += N), ...);
    return tutti;
}

// Positions 4 to 34.
const std::array<Field, 31> cartesiano =
    unisci(std::array<Field, 6>{QV_TEXT(allineamento_base), QV_TEXT(posizione_montante),
                                QV_TEXT(allineamento_braccio), QV_TEXT(posizione_pinze), QV_TEXT(tipo_base),
                                QV_NUMBER(corsa_base, Kind::number)},
           assi, std::array<Field, 2>{QV_NUMBER(parte_base_f, Kind::box), QV_NUMBER(parte_base_p, Kind::box)},
           catena);

// Positions 4 to 32.
const std::array<Field, 29> cilindrico =
    unisci(std::array<Field, 5>{QV_TEXT(allineamento_braccio), QV_TEXT(posizione_pinze), QV_TEXT(tipo_base),
                                QV_NUMBER(corsa_base, Kind::number), QV_TEXT(rotazione_base)},
           assi, std::array<Field, 1>{QV_NUMBER(parte_base, Kind::plate)}, catena);

#undef QV_TEXT
#undef QV_NUMBER

template <std::size_t N> void add_fields(CellLine& riga, const robot& r, const std::array<Field, N>& campi) {
    for (const Field& f : campi) {
        if (f.kind == Kind::text) {
            riga.text((r.*f.get_text)());
            continue;
        }
        int v = (r.*f.get_number)();
        // A part field that names no part (a slot out of the tables, or empty) is written as none,
        // so that the file reads back.
        if (f.kind == Kind::box &&
            (v < 1 || v >= max_cilindri_3d || cilindri_3d[static_cast<std::size_t>(v)].get_asse().empty()))
            v = 0;
        if (f.kind == Kind::plate &&
            (v < 1 || v >= max_piastre || piastre[static_cast<std::size_t>(v)].get_numero_moduli().empty()))
            v = 0;
        riga.integer(v);
    }
}

// A robot line has no word: position p is field p - 1.
template <std::size_t N>
void read_fields(const CellFields& c, robot& r, const std::array<Field, N>& campi, const CellSlotMap& slots) {
    for (int k = 3; k < c.size() && k < 3 + static_cast<int>(N); ++k) {
        if (c[k].empty()) continue;
        const Field& f = campi[static_cast<std::size_t>(k - 3)];
        if (f.kind == Kind::text) {
            (r.*f.set_text)(c.text(k));
            continue;
        }
        int v = parse_integer(c[k]);
        // A stroke or a length: no robot dialog makes one past the cell's bound.
        if (f.kind == Kind::number && !misura_di_cella(v)) throw ReadError{};
        if (f.kind == Kind::box) v = slots.box_slot(checked_index(v, max_cilindri_3d));
        if (f.kind == Kind::plate) v = slots.plate_slot(checked_index(v, max_piastre));
        (r.*f.set_number)(v);
    }
}

} // namespace

void scrivi_robot() {
    TextList& righe = archivio2.lineare;
    righe.add("robot");
    for (int i = 1; i < max_robot; ++i) {
        const robot& r = elenco_robot[static_cast<std::size_t>(i)];
        if (r.get_nome().empty()) continue;
        CellLine riga;
        riga.integer(i).text(r.get_nome()).text(r.get_tipo());
        if (r.get_tipo() == "cartesiano") add_fields(riga, r, cartesiano);
        if (r.get_tipo() == "cilindrico") add_fields(riga, r, cilindrico);
        riga.append_to(righe);
    }
}

int robot_line_slot(const CellFields& c) {
    return checked_slot(parse_integer(c[0]), max_robot);
}

void read_robot_line(const CellFields& c, robot& r, const CellSlotMap& slots) {
    robot_line_slot(c);
    // Its name, actuators and colour come from the robot dialogs, which take no control character.
    for (int k = 1; k < c.size(); ++k)
        if (holds_control_character(c[k])) throw ReadError{};
    // A robot without a name would be a free slot holding settings: no line of ours has one.
    if (c[1].empty()) throw ReadError{};
    robot letto;
    letto.set_nome_disinstallato(r.get_nome_disinstallato());
    letto.set_tipo_disinstallato(r.get_tipo_disinstallato());
    r = letto;
    r.set_nome(c.text(1));
    if (!c[2].empty()) r.set_tipo(c.text(2));
    if (r.get_tipo() == "cilindrico") {
        std::string nome = r.get_nome();
        if (nome.front() != ' ') nome = " " + nome + " ";
        r.set_nome(distingui_da_cartesiano_disinstallato(nome));
        read_fields(c, r, cilindrico, slots);
    } else if (r.get_tipo() == "cartesiano") {
        read_fields(c, r, cartesiano, slots);
    }
}

void apply_robot_part_links(int slot) {
    const robot& r = elenco_robot[static_cast<std::size_t>(slot)];
    auto link = [](int parte, const std::string& attuatore) {
        if (parte >= 1 && parte < max_cilindri_3d)
            cilindri_3d[static_cast<std::size_t>(parte)].set_faccia_base(attuatore);
    };
    const bool cartesiano_ = r.get_tipo() == "cartesiano";
    if (!cartesiano_ && r.get_tipo() != "cilindrico") return;
    if (cartesiano_) link(r.get_parte_base_p(), r.get_attuatore_base_pos());
    link(r.get_parte_montante(), r.get_attuatore_montante_pos());
    link(r.get_parte_braccio(), r.get_attuatore_braccio_pos());
    link(r.get_parte_pinza_1(), r.get_attuatore_pinze_pos());
    link(r.get_parte_pinza_2(), r.get_attuatore_pinze_pos());
    const int pinza = r.get_parte_pinza_1();
    if (pinza >= 1 && pinza < max_cilindri_3d) cilindri_3d[static_cast<std::size_t>(pinza)].set_numero(slot);
}
