// Work-cell device sections ("alimenti", "scarichi", "tra_lin", "tra_rot"): the reader of each
// section beside its writer.
#include <cmath>

#include "cell/cell_numbers.h"
#include "cell/point_rotations.h"
#include "document/cell_walk.h"
#include "document/reader_common.h"
#include "document/reader_sections.h"
#include "document/text_forms.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"

// Work-cell device sections: feeders, unloaders, linear and rotary conveyors. Each line carries
// values of the device's 3D body; 3D doubles are written truncated toward zero.
namespace {

// The body slot comes from the record (and so from a document): a slot outside the array reads
// as an empty body instead of memory past the end.
const cilindro3D& corpo(int slot) {
    static const cilindro3D vuoto;
    if (slot < 1 || slot >= max_cilindri_3d) return vuoto;
    return cilindri_3d[static_cast<std::size_t>(slot)];
}

const piastra& tavola(int slot) {
    static const piastra vuota;
    if (slot < 1 || slot >= max_piastre) return vuota;
    return piastre[static_cast<std::size_t>(slot)];
}

template <typename A> auto has_name_in(const A& array) {
    return [&array](int i) { return !array[static_cast<std::size_t>(i)].get_nome().empty(); };
}
template <typename A> auto selezionato(const A& array) {
    return [&array](int i) { return array[static_cast<std::size_t>(i)].get_selezionato(); };
}

void truncated(DocumentLine& riga, double v) {
    riga.number(double_as_int(v));
}

// Body position and reference point, as written in every box-bodied device line.
void body_position(DocumentLine& riga, const cilindro3D& c) {
    const punto r = c.get_punto_riferimento();
    for (double v : {c.get_x(), c.get_y(), c.get_z(), r.get_x(), r.get_y(), r.get_z()})
        truncated(riga, v);
}

// Field 18 of a linear conveyor: the body coordinate along its travel, as written in field 12
// or 13, in conveyor modules (7 grid steps), rounded half to even. The modules are those of level
// 3, where the body was built and every document is read: the 2D zoom in force is no part of the
// drawing.
int modules_along_stroke(const traspo& t, const cilindro3D& c) {
    const int lungo = double_as_int(t.get_orientamento() == "X" ? c.get_x() : c.get_y());
    const double modulo = 7.0 * passo_griglia_del_livello(livello_documento);
    return double_as_int(std::nearbyint(lungo / modulo));
}

} // namespace

void scrivi_alimenti(u8 selezione) {
    write_section("alimenti", selezione, max_alimentatori, has_name_in(alimentatori), selezionato(alimentatori),
                   [](int i, DocumentLine& riga) {
                       const alimentatore& a = alimentatori[static_cast<std::size_t>(i)];
                       const cilindro3D& c = corpo(a.get_indice_corpo());
                       riga.number(i).text(a.get_nome()).number(a.get_indice_corpo());
                       riga.text(a.get_orientamento()).text(a.get_nome_sensore());
                       riga.text(a.get_indirizzo_sensore()).text(a.get_nome_attuatore());
                       riga.text(a.get_nome_attuatore_2()).text(a.get_colore_pezzo());
                       riga.text(a.get_orientamento_pezzo()).number(a.get_x()).number(a.get_y());
                       body_position(riga, c);
                       truncated(riga, c.get_misura_1());
                       riga.text(c.get_comando()).text("1").text(a.get_energia_sensore());
                       riga.text(a.get_colore()).text(c.get_tipo()).number(c.get_valore_1());
                       riga.number(a.get_indice_sensore());
                   });
}

void scrivi_scarichi(u8 selezione) {
    write_section("scarichi", selezione, max_scaricatori, has_name_in(scaricatori), selezionato(scaricatori),
                   [](int i, DocumentLine& riga) {
                       const scaricatore& s = scaricatori[static_cast<std::size_t>(i)];
                       const cilindro3D& c = corpo(s.get_indice_corpo());
                       riga.number(i).text(s.get_nome()).number(s.get_indice_corpo());
                       riga.text(s.get_nome_sensore()).text(s.get_indirizzo_sensore());
                       riga.text(s.get_colore()).number(s.get_x()).number(s.get_y());
                       body_position(riga, c);
                       truncated(riga, c.get_misura_1());
                       riga.text("1").text(s.get_energia_sensore()).text(c.get_tipo());
                       riga.number(c.get_valore_1()).number(s.get_indice_sensore());
                   });
}

void scrivi_tra_lin(u8 selezione) {
    write_section("tra_lin", selezione, max_trasportatori_lineari, has_name_in(trasportatori_lineari),
                   selezionato(trasportatori_lineari), [](int i, DocumentLine& riga) {
                       const traspo& t = trasportatori_lineari[static_cast<std::size_t>(i)];
                       const cilindro3D& c = corpo(t.get_indice_corpo());
                       riga.number(i).text(t.get_nome()).number(t.get_indice_corpo());
                       riga.text(t.get_orientamento()).text(t.get_nome_sensore());
                       riga.text(t.get_colore()).text(t.get_attuatore_pos());
                       riga.text(t.get_attuatore_neg()).text(t.get_verso());
                       riga.number(t.get_x()).number(t.get_y());
                       body_position(riga, c);
                       riga.number(modules_along_stroke(t, c)).text("1");
                       riga.text(t.get_tipo_sensore()).text(t.get_indirizzo_sensore());
                       riga.number(t.get_posizione_sensore()).number(t.get_moduli());
                       riga.text(c.get_faccia_base()).text(c.get_tipo()).number(c.get_valore_1());
                   });
}

void scrivi_tra_rot(u8 selezione) {
    write_section(
        "tra_rot", selezione, max_trasportatori_rotativi, has_name_in(trasportatori_rotativi),
        selezionato(trasportatori_rotativi), [](int i, DocumentLine& riga) {
            const traspo& t = trasportatori_rotativi[static_cast<std::size_t>(i)];
            const piastra& p = tavola(t.get_indice_piastra());
            const punto q = p.get_punto_4();
            riga.number(i).text(t.get_nome()).number(t.get_indice_piastra());
            riga.text(p.get_lato()).text(p.get_senso()).text(t.get_colore());
            riga.text(t.get_attuatore_pos()).text(t.get_attuatore_neg());
            riga.text(p.get_rotazione());
            for (double v : {p.get_dimensione_1(), p.get_dimensione_2(), q.get_x(), q.get_y(), q.get_z()})
                truncated(riga, v);
            riga.text("1").number(t.get_moduli()).text(t.get_orientamento());
            riga.text(t.get_verso()).text(t.get_tipo()).text(p.get_descrizione_3());
            riga.text(p.get_descrizione_2()).text(p.get_stato());
            truncated(riga, p.get_quota_z());
            riga.text(p.get_nome()).number(p.get_valore_2()).number(p.get_valore_3());
            riga.number(p.get_valore_1()).text("0").text(p.get_descrizione_1());
        });
}

int piastra_corrente = 0;

namespace {

constexpr int lati_ottagono = 8;

// On import a device line must not land on a device, plate or body of the open document.
template <typename A> void free_for_import(const A& array, int s) {
    if (modo_importa == 1 && !array[static_cast<size_t>(s)].get_nome().empty())
        throw ReadError{message_import_full};
}
void free_body_for_import(int corpo) {
    if (modo_importa == 1 && !cilindri_3d[static_cast<size_t>(corpo)].get_asse().empty())
        throw ReadError{message_import_full};
}

// No dialog lets a control character (a tab, a line break, a NUL) into a device's name, sensor,
// address, actuator or colour: a line holding one is no line the program wrote.
void refuse_control_characters(const LineFields& c) {
    for (int k = 0; k < c.numero(); ++k)
        if (holds_control_character(c[k])) throw ReadError{};
}

// A body's owner: the slot of its device, which the run uses as an index (0: none).
int proprietario(std::string_view campo, int limite) {
    return checked_index(parse_integer(campo), limite);
}

// A coordinate or size of the cell: a number past the cell's bound is no cell the dialogs make.
template <typename N> N cell_measure(N v) {
    if (!misura_di_cella(static_cast<double>(v))) throw ReadError{};
    return v;
}
int cell_integer(std::string_view campo) {
    return cell_measure(parse_integer(campo));
}

// A box body: sizes dx, dy, dz and the reference corner px, py, pz, from six integer fields.
struct Box {
    int dx, dy, dz, px, py, pz;
};
Box read_box(const LineFields& c, int primo_campo) {
    Box b{};
    b.dx = cell_integer(c[primo_campo]);
    b.dy = cell_integer(c[primo_campo + 1]);
    b.dz = cell_integer(c[primo_campo + 2]);
    b.px = cell_integer(c[primo_campo + 3]);
    b.py = cell_integer(c[primo_campo + 4]);
    b.pz = cell_integer(c[primo_campo + 5]);
    return b;
}

void build_body(int corpo, const Box& b, const std::string& nome) {
    cilindro3D& p = cilindri_3d[static_cast<size_t>(corpo)];
    const double dx = b.dx, dy = b.dy, dz = b.dz, px = b.px, py = b.py, pz = b.pz;
    p.set_x(dx);
    p.set_y(dy);
    p.set_z(dz);
    p.set_posizione(dx, dy, dz);
    p.set_punto_riferimento(punto(px, py, pz));
    p.set_vertici(punto(px, py, pz + dz), punto(px, py - dy, pz + dz), punto(px + dx, py - dy, pz + dz),
                  punto(px + dx, py, pz + dz), punto(px, py, pz), punto(px, py - dy, pz),
                  punto(px + dx, py - dy, pz), punto(px + dx, py, pz));
    p.set_asse(nome);
    p.set_piano_1("5678");
    p.set_piano_2("XY");
    p.set_coordinata_1(99999.0);
    p.set_coordinata_2(99999.0);
    p.set_pezzo("P5");
    p.set_azionamento("presente");
    p.set_misura_1(0.0);
}

} // namespace

void read_rotary_conveyors(const LineFields& c) {
    refuse_control_characters(c);
    const int s = slot_read(c, max_trasportatori_rotativi);
    const int p = checked_slot(parse_integer(c[2]), max_piastre);
    const double cx = cell_measure(parse_decimal(c[11]));
    const double cy = cell_measure(parse_decimal(c[12]));
    const double cz = cell_measure(parse_decimal(c[13]));
    const int moduli = cell_integer(c[15]);
    parse_integer(c[22]);
    const int valore_1 = proprietario(c[26], max_trasportatori_rotativi);
    const double quota = cell_measure(parse_decimal(c[27]));
    free_for_import(trasportatori_rotativi, s);
    if (modo_importa == 1 && !piastre[static_cast<size_t>(p)].get_numero_moduli().empty())
        throw ReadError{message_import_full};
    if (checking_only) return note_device_plate(p);

    traspo& t = trasportatori_rotativi[static_cast<size_t>(s)];
    piastra_corrente = p;
    piastra& pl = piastre[static_cast<size_t>(p)];
    t.set_nome(c.text(1));
    pl.set_numero_moduli(c.text(1));
    t.set_indice_piastra(p);
    pl.set_lato(c.text(3));
    pl.set_senso(c.text(4));
    t.set_colore(c.text(5));
    t.set_attuatore_pos(c.text(6));
    t.set_attuatore_neg(c.text(7));
    pl.set_rotazione(c.text(8));
    pl.set_x(cx);
    pl.set_y(cy);
    pl.set_z(cz);
    t.set_moduli(moduli);
    t.set_orientamento(c.text(16));
    t.set_verso(c.text(17));
    t.set_tipo(c.text(18));
    pl.set_valore_1(valore_1);
    pl.set_quota(quota);
    pl.set_descrizione_1(c.text(28));

    const punto centro(cx, cy, cz);
    pl.set_punto_4(centro);
    pl.set_punto_5(punto(cx, cy, cz + 1.0));
    const double passo = passo_griglia;
    pl.set_dati_riferimento(centro, 7 * passo, 5 * passo, "Z", "C2");
    pl.set_nome("trasportatore");
    pl.set_stato("dentro");
    pl.set_valore_2(1);
    pl.set_valore_3(0);
    pl.set_descrizione_3("");
    pl.set_quota_z(0.0);
    const double raggio = 7 * passo / std::cos(pi_greco / lati_ottagono);
    for (int k = 0; k < lati_ottagono; ++k) {
        const double a = pi_greco / 8 + k * pi_greco / 4;
        const double x = cx + raggio * std::sin(a);
        const double y = cy + raggio * std::cos(a);
        pl.set_contorno_3(punto(x, y, cz + 5 * passo), k);
        pl.set_contorno_4(punto(x, y, cz), k);
    }
}

void read_linear_conveyors(const LineFields& c) {
    refuse_control_characters(c);
    const int s = slot_read(c, max_trasportatori_lineari);
    const int corpo = checked_slot(parse_integer(c[2]), max_cilindri_3d);
    const int x = cell_integer(c[9]);
    const int y = cell_integer(c[10]);
    const Box b = read_box(c, 11);
    // The sensor sits on one of the conveyor's cells (0: none).
    const int posizione_sensore = checked_index(parse_integer(c[21]), celle_per_trasportatore + 1);
    // The belt's length, which the body's sizes give again below.
    parse_integer(c[22]);
    const int valore_1 = proprietario(c[25], max_trasportatori_lineari);
    free_for_import(trasportatori_lineari, s);
    free_body_for_import(corpo);
    if (checking_only) return note_device_body(corpo);

    traspo& t = trasportatori_lineari[static_cast<size_t>(s)];
    t.set_nome(c.text(1));
    t.set_indice_corpo(corpo);
    t.set_orientamento(c.text(3));
    t.set_nome_sensore(c.text(4));
    t.set_colore(c.text(5));
    t.set_attuatore_pos(c.text(6));
    t.set_attuatore_neg(c.text(7));
    t.set_verso(c.text(8));
    t.set_x(x);
    t.set_y(y);
    t.set_tipo_sensore(c.text(19));
    t.set_indirizzo_sensore(c.text(20));
    t.set_posizione_sensore(posizione_sensore);
    build_body(corpo, b, c.text(1));
    cilindro3D& p = cilindri_3d[static_cast<size_t>(corpo)];
    p.set_faccia_base(c.text(23));
    p.set_tipo(c.text(24));
    p.set_valore_1(valore_1);
    p.set_coppia_facce("");
    p.set_riferimento("");
    // The body runs along the stored axis (a one-module body is as long as it is wide); its side
    // along it, pixels, is the belt's length.
    const bool lungo_x = c.text(3) == "X";
    t.set_moduli(lungo_x ? b.dx : b.dy);
    p.set_comando(lungo_x ? "P1_P4" : "P1_P2");
}

void read_unloaders(const LineFields& c) {
    refuse_control_characters(c);
    const int s = slot_read(c, max_scaricatori);
    const int corpo = checked_slot(parse_integer(c[2]), max_cilindri_3d);
    const int x = cell_integer(c[6]);
    const int y = cell_integer(c[7]);
    const Box b = read_box(c, 8);
    parse_integer(c[14]);
    const int valore_1 = proprietario(c[18], max_scaricatori);
    // The sensor is a slot of `valvole` (0: none); the run uses it as an index.
    const int indice_sensore = checked_index(parse_integer(c[19]), max_valvole);
    free_for_import(scaricatori, s);
    free_body_for_import(corpo);
    if (checking_only) return note_device_body(corpo);

    scaricatore& e = scaricatori[static_cast<size_t>(s)];
    e.set_nome(c.text(1));
    e.set_indice_corpo(corpo);
    e.set_nome_sensore(c.text(3));
    e.set_indirizzo_sensore(c.text(4));
    e.set_colore(c.text(5));
    e.set_x(x);
    e.set_y(y);
    e.set_energia_sensore(c.text(16));
    e.set_indice_sensore(indice_sensore);
    build_body(corpo, b, c.text(1));
    cilindro3D& p = cilindri_3d[static_cast<size_t>(corpo)];
    p.set_tipo(c.text(17));
    p.set_valore_1(valore_1);
}

void read_feeders(const LineFields& c) {
    refuse_control_characters(c);
    const int s = slot_read(c, max_alimentatori);
    const int corpo = checked_slot(parse_integer(c[2]), max_cilindri_3d);
    const int x = cell_integer(c[10]);
    const int y = cell_integer(c[11]);
    const Box b = read_box(c, 12);
    parse_integer(c[18]);
    const int valore_1 = proprietario(c[24], max_alimentatori);
    const int indice_sensore = checked_index(parse_integer(c[25]), max_valvole);
    free_for_import(alimentatori, s);
    free_body_for_import(corpo);
    if (checking_only) {
        note_feeder_actuator(c.text(6));
        return note_device_body(corpo);
    }

    alimentatore& e = alimentatori[static_cast<size_t>(s)];
    e.set_nome(c.text(1));
    e.set_indice_corpo(corpo);
    e.set_orientamento(c.text(3));
    e.set_nome_sensore(c.text(4));
    e.set_indirizzo_sensore(c.text(5));
    e.set_nome_attuatore(c.text(6));
    e.set_nome_attuatore_2(c.text(7));
    e.set_colore_pezzo(c.text(8));
    e.set_orientamento_pezzo(c.text(9));
    e.set_x(x);
    e.set_y(y);
    e.set_energia_sensore(c.text(21));
    e.set_colore(c.text(22));
    e.set_indice_sensore(indice_sensore);
    build_body(corpo, b, c.text(1));
    cilindro3D& p = cilindri_3d[static_cast<size_t>(corpo)];
    p.set_faccia_base(c.text(6));
    p.set_comando(c.text(19));
    p.set_tipo(c.text(23));
    p.set_valore_1(valore_1);
}
