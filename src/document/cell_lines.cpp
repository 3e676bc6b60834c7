// The cell lines as a whole: field and number forms, the header reader, the section writer and the
// clearing of the part tables.
#include "document/cell_lines.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "cell/cell_numbers.h"
#include "cell/robot_parts.h"
#include "cell/robot_uninstall.h"
#include "document/containers.h"
#include "document/reader_fields.h"
#include "document/text_forms.h"
#include "document/writer.h"
#include "model/store.h"

namespace {

// Holds the parts every cell line shares. CellFields cuts a read line into views at each ";",
// CellLine builds a written line field by field, and real_text and parse_real give the locale-free
// number form both sides agree on. scrivi_cella_3d rebuilds archivio2.lineare from the robot, box
// and plate tables in three blocks, and accoda_righe_cella copies that list into the one being
// written, so the first must run before the second. The clear_read_fields overloads and the
// azzera_ functions empty every field the lines carry. refuse raises the ReadError that rejects a
// line.
[[noreturn]] void refuse() {
    throw ReadError{};
}

} // namespace

CellFields::CellFields(std::string_view riga) {
    // An over-long line is refused before any splitting is done.
    if (riga.size() > LineFields::max_length) refuse();
    size_t inizio = 0;
    // Each ";" closes one field, and the fields are views into riga, so riga must outlive this
    // object. For example, "numeri;1;;2;x" gives the four fields "numeri", "1", "" and "2", and
    // drops "x".
    for (size_t fine; (fine = riga.find(';', inizio)) != std::string_view::npos; inizio = fine + 1)
        campi_.push_back(riga.substr(inizio, fine - inizio));
}

CellLine::CellLine(std::string_view parola) : testo_(parola) {
    testo_.reserve(256);
    // The word becomes field 0 and gets its ";" like any other field. A line built with the
    // default constructor starts directly at its first value.
    testo_ += ';';
}

CellLine& CellLine::text(std::string_view t) {
    testo_ += t;
    testo_ += ';';
    return *this;
}

CellLine& CellLine::integer(int v) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    testo_.append(buf, r.ptr);
    testo_ += ';';
    return *this;
}

CellLine& CellLine::real(double v) {
    return text(real_text(v));
}

CellLine& CellLine::point(const punto& p) {
    return real(p.get_x()).real(p.get_y()).real(p.get_z());
}

void CellLine::append_to(TextList& righe) {
    righe.lines().push_back(std::move(testo_));
    // The moved-from string is cleared so the builder is left empty in a known state.
    testo_.clear();
}

std::string real_text(double v) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    // Without this check, -0.0 would be written as "-0".
    if (v == 0.0) return "0"; // a negative zero too
    char buf[40];
    // The general format chooses between the fixed and exponent forms and drops trailing zeros.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string testo(buf, r.ptr);
    // "1.5e-06" and "2e+20" become "1.5E-6" and "2E20".
    const size_t e = testo.find('e');
    if (e == std::string::npos) return testo;
    // atoi drops the "+" and the leading zeros, so "e+20" gives 20 and "e-06" gives -6.
    const int esponente = std::atoi(testo.c_str() + e + 1);
    return testo.substr(0, e) + "E" + std::to_string(esponente);
}

double parse_real(std::string_view testo) {
    // The 64-character limit keeps the copy loop inside buf.
    if (testo.empty() || testo.size() > 64) refuse();
    // Documents written elsewhere may carry either decimal separator.
    char buf[64] = {};
    size_t n = 0;
    for (const char c : testo)
        buf[n++] = c == ',' ? '.' : c;
    const char* primo = buf;
    const char* ultimo = buf + n;
    // A leading "+" is skipped here before parsing. A lone "+" leaves an empty range and is
    // refused.
    if (*primo == '+') ++primo;
    if (primo == ultimo) refuse();
    double valore = 0.0;
    const auto [fine, errore] = std::from_chars(primo, ultimo, valore, std::chars_format::general);
    // This refuses a partly numeric text such as "1.5x", and also "inf" and "nan", which
    // from_chars accepts but isfinite rejects.
    if (errore != std::errc{} || fine != ultimo || !std::isfinite(valore)) refuse();
    // A finite value that misura_di_cella rejects refuses the line too.
    if (!misura_di_cella(valore)) refuse();
    return valore;
}

int leggi_indice_risorse(const std::string& riga) {
    const CellFields c(riga);
    // This returns 0 for a line that is not a "risorse" line, and for one with an empty field 1.
    if (c[0] != "risorse" || c[1].empty()) return 0;
    for (const std::string_view parola :
         {"risorse", "generalita", "interfaccia", "numeri", "punti", "array", "lineare"})
        if (c[1] == parola) return 0;
    return parse_integer(c[1]);
}

namespace {

// The first robot in use that names box `j` (plate `j`) among its parts; 0 when none does.
template <typename Elenco> int owner_of(int j, Elenco elenco) {
    // Robots are scanned from slot 1 upward, so when two robots name the same part, the lower slot
    // owns it.
    for (int i = 1; i < max_robot; ++i) {
        const robot& r = elenco_robot[static_cast<std::size_t>(i)];
        if (r.get_nome().empty()) continue;
        for (const int parte : elenco(parti_robot(r)))
            if (parte == j) return i;
    }
    return 0;
}

} // namespace

void scrivi_cella_3d() {
    TextList& righe = archivio2.lineare;
    // The list is cleared first, so the early return below leaves it empty, and accoda_righe_cella
    // then adds nothing.
    righe.clear();
    bool robot_presente = false;
    for (int i = 1; i < max_robot; ++i) {
        const robot& r = elenco_robot[static_cast<std::size_t>(i)];
        // Only named cartesian and cylindrical robots make the cell worth writing.
        if (!r.get_nome().empty() && (r.get_tipo() == "cartesiano" || r.get_tipo() == "cilindrico"))
            robot_presente = true;
    }
    if (!robot_presente) return;

    bool blocco = false;
    for (int j = 1; j < max_cilindri_3d; ++j) {
        cilindro3D& parte = cilindri_3d[static_cast<std::size_t>(j)];
        // A box with an empty asse is skipped, as is one that no robot in use names.
        if (parte.get_asse().empty()) continue;
        const int i = owner_of(j, [](const RobotParts& p) { return p.boxes; });
        if (i == 0) continue;
        // The "lineare" tag is written once, just before the first box kept. With no boxes kept,
        // no tag is written.
        if (!blocco) righe.add("lineare");
        blocco = true;
        const robot& r = elenco_robot[static_cast<std::size_t>(i)];
        // This changes the stored part itself, not only the line written from it.
        if (j != r.get_parte_base_f() && j != r.get_parte_pinza_1() && j != r.get_parte_pinza_2())
            parte.set_tipo("");
        scrivi_parte_cilindro3d(j);
    }
    blocco = false;
    for (int j = 1; j < max_piastre; ++j) {
        piastra& parte = piastre[static_cast<std::size_t>(j)];
        if (parte.get_numero_moduli().empty()) continue;
        const int i = owner_of(j, [](const RobotParts& p) { return p.plates; });
        if (i == 0) continue;
        if (!blocco) righe.add("rotativo");
        blocco = true;
        // The wrist plate's name is cleared in the table before its lines are written.
        if (j == elenco_robot[static_cast<std::size_t>(i)].get_parte_polso_r()) parte.set_nome("");
        scrivi_piastra(j);
    }
    // The robot block comes after both part blocks.
    scrivi_robot();
}

void accoda_righe_cella(u8 selezione) {
    // An empty list, as left by scrivi_cella_3d when no robot is in use, adds nothing.
    if (archivio2.lineare.count() < 2) return;
    TextList& destinazione = target_list(selezione);
    for (const std::string& riga : archivio2.lineare.lines())
        destinazione.add(riga);
}

// The cell lines carry every robot in use whatever is selected.
void scrivi_cella(u8 selezione) {
    scrivi_cella_3d();
    accoda_righe_cella(selezione);
}

void clear_read_fields(cilindro3D& c) {
    for (auto set :
         {&cilindro3D::set_tipo, &cilindro3D::set_pinza, &cilindro3D::set_asse, &cilindro3D::set_comando,
          &cilindro3D::set_stato_stelo, &cilindro3D::set_azionamento, &cilindro3D::set_effetto,
          &cilindro3D::set_testo_interfaccia, &cilindro3D::set_descrizione_2, &cilindro3D::set_descrizione_3,
          &cilindro3D::set_occupazione, &cilindro3D::set_coppia_facce, &cilindro3D::set_piano_1,
          &cilindro3D::set_piano_2, &cilindro3D::set_piano_3, &cilindro3D::set_piano_4,
          &cilindro3D::set_pezzo, &cilindro3D::set_faccia})
        (c.*set)(std::string());
    c.set_valore_1(0);
    for (auto set :
         {&cilindro3D::set_x, &cilindro3D::set_y, &cilindro3D::set_z, &cilindro3D::set_misura_1,
          &cilindro3D::set_quota_1, &cilindro3D::set_quota_2, &cilindro3D::set_coordinata_1,
          &cilindro3D::set_coordinata_2, &cilindro3D::set_coordinata_3, &cilindro3D::set_coordinata_4})
        (c.*set)(0.0);
    for (int k = 0; k < cilindro3D::voci_tabella; ++k) {
        for (auto set : {&cilindro3D::set_tabella_testi_1, &cilindro3D::set_tabella_testi_2,
                         &cilindro3D::set_tabella_testi_3, &cilindro3D::set_tabella_testi_4,
                         &cilindro3D::set_tabella_testi_5})
            (c.*set)(std::string(), k);
        c.set_tabella_valori_1(0.0, k);
        c.set_tabella_valori_2(0.0, k);
    }
    // A default-constructed punto serves as the zero for the reference point and all eight
    // vertices.
    const punto zero;
    c.set_punto_riferimento(zero);
    c.set_vertici(zero, zero, zero, zero, zero, zero, zero, zero);
}

void clear_read_fields(piastra& p) {
    for (auto set :
         {&piastra::set_nome, &piastra::set_numero_moduli, &piastra::set_rotazione, &piastra::set_stato,
          &piastra::set_azionamento_piastra, &piastra::set_descrizione_1, &piastra::set_descrizione_2,
          &piastra::set_descrizione_3, &piastra::set_descrizione_4, &piastra::set_lato, &piastra::set_senso,
          &piastra::set_asse, &piastra::set_collegamento, &piastra::set_sensore_1, &piastra::set_sensore_2})
        (p.*set)(std::string());
    for (int k = 0; k < piastra::numero_posti; ++k)
        p.set_posto("", k);
    clear_plate_numbers(p);
    const punto zero;
    for (int k = 0; k < piastra::punti_contorno_piastra; ++k) {
        p.set_contorno_3(zero, k);
        p.set_contorno_4(zero, k);
    }
}

void azzera_cilindri_3d() {
    for (int q = 1; q < max_cilindri_3d; ++q) {
        // Slot 0 is never touched. Each part's list entry is emptied along with its record.
        clear_read_fields(cilindri_3d[static_cast<std::size_t>(q)]);
        elenco_stringhe_300_a[static_cast<std::size_t>(q)].clear();
    }
}

void azzera_piastre() {
    for (int p = 1; p < max_piastre; ++p) {
        // The plate's valori_piastre entry is reset along with its record.
        valori_piastre[static_cast<std::size_t>(p)] = 0.0f;
        clear_read_fields(piastre[static_cast<std::size_t>(p)]);
    }
}
