// PLC sections ("programmi", "chiamate", "pulsanti", "lampade"): the reader of each section beside
// its writer.
#include "document/load_services.h"
#include "document/reader_common.h"
#include "document/reader_sections.h"
#include "document/settings_read_marks.h"
#include "document/text_forms.h"
#include "model/store.h"
#include "sheet/globals.h"

// PLC sections: blocks, calls, push-buttons and lamps. Only the records and their labels are
// read; run-time fields are never written.
namespace {

// Each push-button and lamp owns its two labels at its own slot number.
static_assert(std::tuple_size_v<decltype(etichette_nome_pulsanti)> >= max_pulsanti);
static_assert(std::tuple_size_v<decltype(etichette_indirizzo_pulsanti)> >= max_pulsanti);
static_assert(std::tuple_size_v<decltype(etichette_nome_lampade)> >= max_lampade);
static_assert(std::tuple_size_v<decltype(etichette_indirizzo_lampade)> >= max_lampade);

// A label's position, or 0,0 when the label is not in use.
void label_position(DocumentLine& riga, const labella& e) {
    // Only a `presente` of exactly 1 counts as in use. The reader's LabelPositions takes a 0,0
    // pair as a hidden label, so the pair written here is what decides whether the label is shown
    // after the document is read back.
    const bool in_uso = e.get_presente() == 1;
    riga.number(in_uso ? e.get_x() : 0).number(in_uso ? e.get_y() : 0);
}

// Slot predicates for write_section: each lambda keeps a reference to the array, so it must not
// outlive it, and the int slot is cast to size_t for the index.
template <typename A> auto presente(const A& array) {
    return [&array](int i) { return array[static_cast<std::size_t>(i)].get_presente() == 1; };
}
// Same form for the selection mark, passed on as the element gives it.
template <typename A> auto selezionato(const A& array) {
    return [&array](int i) { return array[static_cast<std::size_t>(i)].get_selezionato(); };
}

} // namespace

// Field order of a block line, which read_programs reads back by position: slot 0, x 1, y 2,
// reserve x and y 3 and 4, width 5, plus and minus poles 6 and 7, name 8, snap 9, main flag 10.
void write_plc_programs(u8 selezione) {
    write_section("programmi", selezione, max_programmi, presente(programmi), selezionato(programmi),
                   [](int i, DocumentLine& riga) {
                       const programma& p = programmi[static_cast<std::size_t>(i)];
                       riga.number(i).number(p.get_x()).number(p.get_y());
                       riga.number(p.get_x_riserva()).number(p.get_y_riserva());
                       riga.number(p.get_larghezza());
                       riga.number(p.get_indice_polo_piu()).number(p.get_indice_polo_meno());
                       riga.text(p.get_nome()).flag(p.get_snap()).flag(p.get_principale());
                   });
}

// Call line: slot 0, x 1, y 2, called block name 3, snap 4, the positions read_calls uses.
void write_plc_calls(u8 selezione) {
    write_section("chiamate", selezione, max_chiamate, presente(chiamate), selezionato(chiamate),
                   [](int i, DocumentLine& riga) {
                       const chiamata& c = chiamate[static_cast<std::size_t>(i)];
                       riga.number(i).number(c.get_x()).number(c.get_y());
                       riga.text(c.get_nome_blocco()).flag(c.get_snap());
                   });
}

// Push-button line: slot, x, y, name 3, snap 4, mode 5, address 6, name label x and y 7 and 8,
// address label x and y 9 and 10, contact 11, type 12; read_buttons takes the type from field 12
// only in a .pn2 line.
void write_plc_buttons(u8 selezione) {
    write_section("pulsanti", selezione, max_pulsanti, presente(pulsanti), selezionato(pulsanti),
                   [](int i, DocumentLine& riga) {
                       const auto s = static_cast<std::size_t>(i);
                       const pulsante& p = pulsanti[s];
                       riga.number(i).number(p.get_x()).number(p.get_y()).text(p.get_nome());
                       riga.flag(p.get_snap()).text(p.get_modo()).text(p.get_indirizzo());
                       label_position(riga, etichette_nome_pulsanti[s]);
                       label_position(riga, etichette_indirizzo_pulsanti[s]);
                       riga.text(p.get_contatto()).text(p.get_tipo());
                   });
}

// Lamp line: the push-button's layout up to field 10 with the colour at 5, then the type at 11 and
// the address label's text at 12.
void write_plc_lamps(u8 selezione) {
    write_section("lampade", selezione, max_lampade, presente(lampade), selezionato(lampade),
                   [](int i, DocumentLine& riga) {
                       const auto s = static_cast<std::size_t>(i);
                       const lampada& l = lampade[s];
                       riga.number(i).number(l.get_x()).number(l.get_y()).text(l.get_nome());
                       riga.flag(l.get_snap()).text(l.get_colore()).text(l.get_indirizzo());
                       label_position(riga, etichette_nome_lampade[s]);
                       label_position(riga, etichette_indirizzo_lampade[s]);
                       // Written even when the label is hidden: a counter or timer indicator
                       // keeps the slot of the element it follows there.
                       riga.text(l.get_tipo()).text(etichette_indirizzo_lampade[s].get_testo());
                   });
}

namespace {

// Snap of the PLC objects: "0" and "1" set it, any other text leaves it.
template <typename R> void read_plc_snap(R& r, std::string_view campo) {
    // Templated so any record with set_snap fits; an empty field or any text but "0" and "1" keeps
    // the snap the slot already had.
    if (campo == "0")
        r.set_snap(0);
    else if (campo == "1")
        r.set_snap(1);
}

// Label coordinates as the file holds them, before place_at adds the scroll. A label counts as
// shown when either coordinate is nonzero: (0,40) is shown, (0,0) is hidden.
struct LabelPositions {
    int nome_x_file, nome_y_file, indirizzo_x_file, indirizzo_y_file;
    bool mostra_nome() const { return nome_x_file != 0 || nome_y_file != 0; }
    bool mostra_indirizzo() const { return indirizzo_x_file != 0 || indirizzo_y_file != 0; }
};

// Fields 7 to 10 of a push-button or lamp line. The raw integers are kept because place_at
// converts them and the 0,0 test must see the file's values; the field_position calls are made
// only for their range check.
LabelPositions read_label_positions(const LineFields& c) {
    LabelPositions p{};
    p.nome_x_file = parse_integer(c[7]);
    p.nome_y_file = parse_integer(c[8]);
    p.indirizzo_x_file = parse_integer(c[9]);
    p.indirizzo_y_file = parse_integer(c[10]);
    // Also refuse positions beyond the sheet's range, as every other position field.
    field_position_x(c[7]);
    field_position_y(c[8]);
    field_position_x(c[9]);
    field_position_y(c[10]);
    return p;
}

// Turns file coordinates into sheet positions through with_scroll_x and with_scroll_y.
void place_at(labella& l, int x_file, int y_file) {
    l.set_x(with_scroll_x(x_file));
    l.set_y(with_scroll_y(y_file));
}

} // namespace

// Every field that can refuse the line is parsed before the checking_only return, so the check
// pass refuses the same lines this read would, and nothing is written while only checking.
void read_lamps(const LineFields& c, DocumentFormat f) {
    const int slot_file = slot_read(c, max_lampade);
    const int x = field_position_x(c[1]);
    const int y = field_position_y(c[2]);
    const LabelPositions p = read_label_positions(c);
    if (checking_only) return;

    // The slot written for the slot number the file gives; the lamp and both of its labels share
    // it.
    const int s = slot_to_write(slot_file, "lampade");
    lampada& e = lampade[static_cast<size_t>(s)];
    labella& l_nome = etichette_nome_lampade[static_cast<size_t>(s)];
    labella& l_indirizzo = etichette_indirizzo_lampade[static_cast<size_t>(s)];
    e.set_x(x);
    e.set_y(y);
    e.set_nome(c.text(3));
    // Unlike a push-button, the lamp's name label takes the name whether or not it is shown.
    l_nome.set_testo(c.text(3));
    read_plc_snap(e, c[4]);
    e.set_colore(c.text(5));
    e.set_indirizzo(c.text(6));
    place_at(l_nome, p.nome_x_file, p.nome_y_file);
    place_at(l_indirizzo, p.indirizzo_x_file, p.indirizzo_y_file);
    // A .pn2 line carries the type at field 11, and an empty type reads as "plc". For a
    // "temporizzatore" or "contatore" the address label shows field 12, the slot of the element it
    // follows, while the lamp's address stays field 6.
    if (f == DocumentFormat::pn2) {
        e.set_tipo(c[11].empty() ? std::string("plc") : c.text(11));
        const bool indicatore = c[11] == "temporizzatore" || c[11] == "contatore";
        l_indirizzo.set_testo(indicatore ? c.text(12) : c.text(6));
    } else {
        // Older formats have no type field: a lamp with an address becomes "plc", one without
        // keeps the type its slot held.
        l_indirizzo.set_testo(c.text(6));
        if (!c[6].empty()) e.set_tipo("plc");
    }
    // Both the element's show flags and the labels' presence follow the file's label positions, so
    // a hidden label is written back as 0,0.
    e.set_mostra_nome(p.mostra_nome() ? 1 : 0);
    l_nome.set_presente(p.mostra_nome() ? 1 : 0);
    e.set_mostra_indirizzo(p.mostra_indirizzo() ? 1 : 0);
    l_indirizzo.set_presente(p.mostra_indirizzo() ? 1 : 0);
    e.set_presente(1);
    // On import every element read is left selected.
    if (modo_importa == 1) e.set_selezionato(1);
}

void read_buttons(const LineFields& c, DocumentFormat f) {
    const int slot_file = slot_read(c, max_pulsanti);
    const int x = field_position_x(c[1]);
    const int y = field_position_y(c[2]);
    const LabelPositions p = read_label_positions(c);
    if (checking_only) return;

    const int s = slot_to_write(slot_file, "pulsanti");
    pulsante& e = pulsanti[static_cast<size_t>(s)];
    labella& l_nome = etichette_nome_pulsanti[static_cast<size_t>(s)];
    labella& l_indirizzo = etichette_indirizzo_pulsanti[static_cast<size_t>(s)];
    // A .pn2 type is set first; older formats get "plc" after the other fields whatever their
    // address, unlike lamps.
    if (f == DocumentFormat::pn2) e.set_tipo(c[12].empty() ? std::string("plc") : c.text(12));
    e.set_x(x);
    e.set_y(y);
    e.set_nome(c.text(3));
    read_plc_snap(e, c[4]);
    e.set_modo(c.text(5));
    e.set_indirizzo(c.text(6));
    place_at(l_nome, p.nome_x_file, p.nome_y_file);
    place_at(l_indirizzo, p.indirizzo_x_file, p.indirizzo_y_file);
    e.set_mostra_nome(p.mostra_nome() ? 1 : 0);
    l_nome.set_presente(p.mostra_nome() ? 1 : 0);
    // A label's text is set only when the label is shown; a hidden label keeps the text its slot
    // had.
    if (p.mostra_nome()) l_nome.set_testo(c.text(3));
    e.set_mostra_indirizzo(p.mostra_indirizzo() ? 1 : 0);
    l_indirizzo.set_presente(p.mostra_indirizzo() ? 1 : 0);
    if (p.mostra_indirizzo()) l_indirizzo.set_testo(c.text(6));
    e.set_contatto(c.text(11));
    e.set_presente(1);
    if (f != DocumentFormat::pn2) e.set_tipo("plc");
    if (modo_importa == 1) e.set_selezionato(1);
}

// Calls carry only a position, the called block's name and snap, so only the slot and position can
// refuse the line.
void read_calls(const LineFields& c) {
    const int slot_file = slot_read(c, max_chiamate);
    const int x = field_position_x(c[1]);
    const int y = field_position_y(c[2]);
    if (checking_only) return;

    const int s = slot_to_write(slot_file, "chiamate");
    chiamata& e = chiamate[static_cast<size_t>(s)];
    e.set_x(x);
    e.set_y(y);
    e.set_nome_blocco(c.text(3));
    read_plc_snap(e, c[4]);
    e.set_presente(1);
    if (modo_importa == 1) e.set_selezionato(1);
}

// Width range and pole slots are checked with the positions before the checking_only return, so a
// bad value refuses the line in the check pass.
void read_programs(const LineFields& c) {
    const int slot_file = slot_read(c, max_programmi);
    const int x = field_position_x(c[1]);
    const int y = field_position_y(c[2]);
    const int x_riserva = field_position_x(c[3]);
    const int y_riserva = field_position_y(c[4]);
    // Only the widths the block dialog makes: the painters and the hit tests multiply the width by
    // the grid step.
    const int larghezza =
        checked_between(parse_integer(c[5]), larghezza_blocco_minima, larghezza_blocco_massima);
    // The poles are slots of `sorgenti` (0: none yet).
    const int polo_piu = checked_index(parse_integer(c[6]), max_sorgenti);
    const int polo_meno = checked_index(parse_integer(c[7]), max_sorgenti);
    if (checking_only) return;

    const int s = slot_to_write(slot_file, "programmi");
    // On import, keeps the file's slot number of the block under the slot it was written to.
    if (modo_importa == 1) indici_programmi_importati[static_cast<size_t>(s)] = slot_file;
    int piu = polo_piu;
    int meno = polo_meno;
    // On import both poles go through slot_per_importazione; if both come back as slot 4, minus
    // becomes 5, and if both come back as the last slot, minus becomes 0.
    if (modo_importa == 1) {
        piu = slot_per_importazione(polo_piu, "sorgenti");
        meno = slot_per_importazione(polo_meno, "sorgenti");
        // Two poles on one free slot: the second takes the next one (none past the array's end;
        // the poles' own lines link the block again when they are read).
        if (meno == piu) meno = piu + 1 < max_sorgenti ? piu + 1 : 0;
    }
    programma& e = programmi[static_cast<size_t>(s)];
    e.set_x(x);
    e.set_y(y);
    e.set_x_riserva(x_riserva);
    e.set_y_riserva(y_riserva);
    e.set_larghezza(larghezza);
    e.set_indice_polo_piu(piu);
    e.set_indice_polo_meno(meno);
    e.set_nome(c.text(8));
    read_plc_snap(e, c[9]);
    // "1" makes this the main block and turns off enable_new_main_program; "0" clears the flag;
    // any other text leaves the flag as the slot had it.
    if (c[10] == "1") {
        e.set_principale(1);
        document_services().enable_new_main_program(false);
    } else if (c[10] == "0") {
        e.set_principale(0);
    }
    e.set_presente(1);
    if (modo_importa == 1) e.set_selezionato(1);
}
