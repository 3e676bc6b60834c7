#include "document/cell_walk.h"

#include <algorithm>
#include <vector>

#include "cell/robot_names.h"
#include "cell/robot_parts.h"
#include "document/cell_line_readers.h"
#include "document/cell_lines.h"
#include "document/import_renumber.h"
#include "document/reader_common.h"
#include "model/name_checks_cell.h"

namespace {

template <int N> using Flags = std::array<u8, static_cast<std::size_t>(N)>;

// What a check walk learnt of its text.
struct TextRecord {
    Flags<max_cilindri_3d> box_block{}, box_named{}, box_device{}, fixed_base{};
    Flags<max_piastre> plate_block{}, plate_named{}, plate_device{}, base_plate{};
    Flags<max_robot> robot_line{};
    std::vector<std::string> feeder_actuators;
    std::array<std::string, max_robot> robot_name;
    std::array<RobotParts, max_robot> robot_parts;
    std::array<int, max_robot> robot_base_f{}, robot_base{};
};

TextRecord& record() {
    static TextRecord r;
    return r;
}

// The slots an Import gives the text's robots and parts (file slot -> open document slot).
class ImportPlan : public CellSlotMap {
  public:
    bool active = false;
    std::array<int, max_robot> robots{};
    std::array<int, max_cilindri_3d> boxes{};
    std::array<int, max_piastre> plates{};
    Flags<max_cilindri_3d> fixed_base{};
    Flags<max_piastre> base_plate{};

    // A number the plan has no slot for (an owner number that names no robot of the text) stays.
    int robot_slot(int f) const override { return mapped(robots, f); }
    int box_slot(int f) const override { return mapped(boxes, f); }
    int plate_slot(int f) const override { return mapped(plates, f); }

  private:
    template <std::size_t N> int mapped(const std::array<int, N>& nuovi, int f) const {
        if (!active || f < 1 || f >= static_cast<int>(N)) return f;
        const int s = nuovi[static_cast<std::size_t>(f)];
        return s != 0 ? s : f;
    }
};

ImportPlan& plan() {
    static ImportPlan p;
    return p;
}

Flags<max_robot>& read_list() {
    static Flags<max_robot> l{};
    return l;
}

[[noreturn]] void damaged() {
    throw ReadError{message_damaged_document};
}

// Free slots for the text's slots that `in_text` marks, lowest first, a slot keeping its own
// number when that one is free. False when they do not fit.
template <std::size_t N, typename Libero>
bool allocate(const std::array<u8, N>& in_text, std::array<int, N>& nuovi, Libero libero) {
    std::array<u8, N> preso{};
    auto prendi = [&](int s) {
        preso[static_cast<std::size_t>(s)] = 1;
        return s;
    };
    for (int f = 1; f < static_cast<int>(N); ++f) {
        if (!in_text[static_cast<std::size_t>(f)]) continue;
        int s = 0;
        if (libero(f) && !preso[static_cast<std::size_t>(f)]) s = f;
        for (int k = 1; s == 0 && k < static_cast<int>(N); ++k)
            if (libero(k) && !preso[static_cast<std::size_t>(k)]) s = k;
        if (s == 0) return false;
        nuovi[static_cast<std::size_t>(f)] = prendi(s);
    }
    return true;
}

// Robot `r` takes part `j` of a table: the part must be in the text and no other robot's, or
// uninstalling one robot would free the other's part.
template <std::size_t N>
void take_part(const Flags<N>& in_text, std::array<int, N>& owner, int j, int r) {
    if (j == 0) return;
    const auto s = static_cast<std::size_t>(j);
    if (!in_text[s] || (owner[s] != 0 && owner[s] != r)) damaged();
    owner[s] = r;
}

void check_text_whole(TextRecord& t) {
    std::array<int, max_cilindri_3d> box_owner{};
    std::array<int, max_piastre> plate_owner{};
    for (int r = 1; r < max_robot; ++r) {
        if (!t.robot_line[static_cast<std::size_t>(r)]) continue;
        // Two robots of one name could not be told apart by their parts' names or the run.
        const std::string chiave = chiave_nome_robot(t.robot_name[static_cast<std::size_t>(r)]);
        for (int altro = 1; altro < r; ++altro)
            if (t.robot_line[static_cast<std::size_t>(altro)] &&
                chiave_nome_robot(t.robot_name[static_cast<std::size_t>(altro)]) == chiave)
                damaged();
        const RobotParts& p = t.robot_parts[static_cast<std::size_t>(r)];
        for (const int b : p.boxes)
            take_part(t.box_block, box_owner, b, r);
        for (const int q : p.plates)
            take_part(t.plate_block, plate_owner, q, r);
        t.fixed_base[static_cast<std::size_t>(t.robot_base_f[static_cast<std::size_t>(r)])] = 1;
        t.base_plate[static_cast<std::size_t>(t.robot_base[static_cast<std::size_t>(r)])] = 1;
    }
    for (std::size_t j = 1; j < max_cilindri_3d; ++j)
        if (t.box_block[j] && (!t.box_named[j] || box_owner[j] == 0 || t.box_device[j])) damaged();
    for (std::size_t j = 1; j < max_piastre; ++j)
        if (t.plate_block[j] && (!t.plate_named[j] || plate_owner[j] == 0 || t.plate_device[j])) damaged();
}

// Refuses an Import whose robots do not fit the open document, before anything changes.
void plan_import(const TextRecord& t) {
    ImportPlan& p = plan();
    for (int r = 1; r < max_robot; ++r) {
        if (!t.robot_line[static_cast<std::size_t>(r)]) continue;
        const std::string chiave = chiave_nome_robot(t.robot_name[static_cast<std::size_t>(r)]);
        for (int i = 1; i < max_robot; ++i) {
            const std::string& nome = elenco_robot[static_cast<std::size_t>(i)].get_nome();
            if (!nome.empty() && chiave_nome_robot(nome) == chiave) throw ReadError{message_robot_name_in_use};
        }
    }
    const bool entra =
        allocate(t.robot_line, p.robots,
                 [](int s) { return elenco_robot[static_cast<std::size_t>(s)].get_nome().empty(); }) &&
        allocate(t.box_block, p.boxes,
                 [&t](int s) {
                     return cilindri_3d[static_cast<std::size_t>(s)].get_asse().empty() &&
                            !t.box_device[static_cast<std::size_t>(s)];
                 }) &&
        allocate(t.plate_block, p.plates, [&t](int s) {
            return piastre[static_cast<std::size_t>(s)].get_numero_moduli().empty() &&
                   !t.plate_device[static_cast<std::size_t>(s)];
        });
    if (!entra) throw ReadError{message_cell_import_full};
    p.fixed_base = t.fixed_base;
    p.base_plate = t.base_plate;
    p.active = true;
}

int checked_part_slot(const std::string& riga) {
    // Box parts and plates share the bound.
    return checked_slot(leggi_indice_risorse(riga), std::min(max_cilindri_3d, max_piastre));
}

} // namespace

CellWalk::CellWalk() : checking_(checking_only) {
    if (checking_) {
        record() = TextRecord{};
        plan().active = false;
    } else {
        read_list().fill(0);
        // A walk that reads line by line checks each line first: each feeder is noted once.
        record().feeder_actuators.clear();
    }
}

void CellWalk::tag(const std::string& t) {
    tag_ = t;
}

void CellWalk::header(const std::string& riga) {
    file_slot_ = checked_part_slot(riga);
    header_tag_ = tag_;
    read_part(CellFields(riga), true);
}

void CellWalk::line(const std::string& riga) {
    const CellFields c(riga);
    if (tag_ == "robot") {
        const int file = robot_line_slot(c);
        if (checking_) {
            robot letto = elenco_robot[static_cast<std::size_t>(file)];
            read_robot_line(c, letto, CellSlotMap{});
            TextRecord& t = record();
            const auto r = static_cast<std::size_t>(file);
            // A second line of one robot would be read over the first.
            if (t.robot_line[r]) damaged();
            t.robot_line[r] = 1;
            t.robot_name[r] = letto.get_nome();
            t.robot_parts[r] = parti_robot(letto);
            t.robot_base_f[r] = letto.get_tipo() == "cartesiano" ? letto.get_parte_base_f() : 0;
            t.robot_base[r] = letto.get_tipo() == "cilindrico" ? letto.get_parte_base() : 0;
            return;
        }
        const int slot = plan().robot_slot(file);
        read_robot_line(c, elenco_robot[static_cast<std::size_t>(slot)], plan());
        apply_robot_part_links(slot);
        read_list()[static_cast<std::size_t>(slot)] = 1;
        return;
    }
    // A part line belongs to the part whose "risorse" line opened it in the same block.
    if (header_tag_ != tag_ || file_slot_ == 0) damaged();
    read_part(c, false);
}

void CellWalk::read_part(const CellFields& c, bool apre) {
    const auto f = static_cast<std::size_t>(file_slot_);
    TextRecord& t = record();
    const ImportPlan& p = plan();
    if (tag_ == "lineare") {
        const auto s = static_cast<std::size_t>(p.box_slot(file_slot_));
        cilindro3D& parte = checking_ ? box_ : cilindri_3d[s];
        std::string& testo = checking_ ? box_text_ : elenco_stringhe_300_a[s];
        if (apre) {
            clear_read_fields(parte);
            testo.clear();
        }
        // A part opened twice in its block would be read over its first lines.
        if (checking_ && apre && t.box_block[f]) damaged();
        read_box_line(c, parte, testo);
        if (checking_) {
            t.box_block[f] = 1;
            t.box_named[f] = !parte.get_asse().empty();
        } else if (apre && p.active && p.fixed_base[f]) {
            // A cartesian fixed base names its robot: on Import, the robot's new slot.
            parte.set_valore_1(p.robot_slot(parte.get_valore_1()));
        }
    } else if (tag_ == "rotativo") {
        const auto s = static_cast<std::size_t>(p.plate_slot(file_slot_));
        piastra& parte = checking_ ? plate_ : piastre[s];
        float& valore = checking_ ? plate_value_ : valori_piastre[s];
        if (apre) {
            clear_read_fields(parte);
            valore = 0.0f;
        }
        if (checking_ && apre && t.plate_block[f]) damaged();
        read_plate_line(c, parte, valore);
        if (checking_) {
            t.plate_block[f] = 1;
            t.plate_named[f] = !parte.get_numero_moduli().empty();
        } else if (apre && p.active && p.base_plate[f]) {
            // So does a cylindrical robot's base plate.
            parte.set_valore_1(p.robot_slot(parte.get_valore_1()));
        }
    }
}

void CellWalk::finish() {
    if (!checking_) {
        plan().active = false;
        return;
    }
    TextRecord& t = record();
    check_text_whole(t);
    if (modo_importa == 1) plan_import(t);
}

void note_device_body(int slot) {
    if (checking_only && slot > 0 && slot < max_cilindri_3d)
        record().box_device[static_cast<std::size_t>(slot)] = 1;
}

void note_feeder_actuator(const std::string& attuatore) {
    if (!checking_only || attuatore.empty()) return;
    std::vector<std::string>& noti = record().feeder_actuators;
    if (std::find(noti.begin(), noti.end(), attuatore) != noti.end()) damaged();
    noti.push_back(attuatore);
}

void note_device_plate(int slot) {
    if (checking_only && slot > 0 && slot < max_piastre)
        record().plate_device[static_cast<std::size_t>(slot)] = 1;
}

void name_read_cylindrical_robots() {
    for (int i = 1; i < max_robot; ++i) {
        const robot& r = elenco_robot[static_cast<std::size_t>(i)];
        if (read_list()[static_cast<std::size_t>(i)] && !r.get_nome().empty() && r.get_tipo() == "cilindrico")
            nomina_parti_cilindrico(i, r.get_nome());
    }
}
