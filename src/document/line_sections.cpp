// Sections "linee", "segmenti", "sorgenti", "giunzioni", "commenti" and "simboli": the reader of
// each section beside its writer.
#include <algorithm>

#include "document/load_services.h"
#include "document/reader_common.h"
#include "document/reader_sections.h"
#include "document/text_forms.h"
#include "document/writer.h"
#include "model/store.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"

namespace {
// A vertex count past the vertex list's capacity cannot come from the drawing; write only the
// vertices that exist so the line stays readable.
int vertices_written(int i) {
    return std::min(tracciati[static_cast<size_t>(i)].get_numero_vertici(), max_vertici);
}

// Only a line still being drawn has no style yet: a finished one has the one its right press or
// the line dialog gives it, and one read has the reader's. It is written as that press will finish
// it: styled "solid", with the snap and the box it will take, and left out while it has a single
// vertex, which the press drops.
bool being_drawn(int i) {
    return linee[static_cast<size_t>(i)].get_tratto().empty();
}

bool line_in_use(int i) {
    return linee[static_cast<size_t>(i)].get_presente() == 1 &&
           tracciati[static_cast<size_t>(i)].get_numero_vertici() > (being_drawn(i) ? 1 : 0);
}

u8 linea_selezionata(int i) {
    return linee[static_cast<size_t>(i)].get_selezionato();
}
} // namespace

void scrivi_linee(u8 selezione) {
    write_section(
        "linee", selezione, max_linee, line_in_use, linea_selezionata, [](int i, DocumentLine& riga) {
            const linea& l = linee[static_cast<size_t>(i)];
            const tracciato& t = tracciati[static_cast<size_t>(i)];
            const int n = vertices_written(i);
            riga.number(i).number(t.get_x(1)).number(t.get_y(1)).number(t.get_x(n)).number(t.get_y(n));
            const bool in_corso = being_drawn(i);
            const IngombroLinea b = in_corso ? ingombro_vertici(t)
                                             : IngombroLinea{l.get_x_minimo(), l.get_y_minimo(),
                                                             l.get_x_massimo(), l.get_y_massimo()};
            riga.number(b.x_minimo).number(b.y_minimo).number(b.x_massimo).number(b.y_massimo);
            riga.text(in_corso ? std::string_view("solid") : std::string_view(l.get_tratto()));
            riga.flag(in_corso ? snap_di_linea_finita() : l.get_snap());
        });
}

void scrivi_segmenti(u8 selezione) {
    write_section("segmenti", selezione, max_linee, line_in_use, linea_selezionata,
                   [](int i, DocumentLine& riga) {
                       const tracciato& t = tracciati[static_cast<size_t>(i)];
                       const int n = vertices_written(i);
                       riga.number(i).number(n);
                       for (int v = 1; v <= n; ++v)
                           riga.number(t.get_x(v)).number(t.get_y(v));
                   });
}

void scrivi_sorgenti(u8 selezione) {
    write_section(
        "sorgenti", selezione, max_sorgenti,
        [](int i) { return sorgenti[static_cast<size_t>(i)].get_presente() == 1; },
        [](int i) { return sorgenti[static_cast<size_t>(i)].get_selezionato(); },
        [](int i, DocumentLine& riga) {
            const sorgente& s = sorgenti[static_cast<size_t>(i)];
            riga.number(i)
                .number(s.get_x())
                .number(s.get_y())
                .text(s.get_orientamento())
                .text(s.get_polarita());
            riga.text(s.get_forma()).flag(s.get_snap()).number(s.get_programma_plc());
        });
}

void scrivi_giunzioni(u8 selezione) {
    write_section(
        "giunzioni", selezione, max_giunzioni,
        // A junction a run hides behind another on its point is still the document's.
        [](int i) {
            const giunzione& g = giunzioni[static_cast<size_t>(i)];
            return g.get_presente() == 1 || g.get_unita() == 1;
        },
        [](int i) { return giunzioni[static_cast<size_t>(i)].get_selezionato(); },
        [](int i, DocumentLine& riga) {
            const giunzione& g = giunzioni[static_cast<size_t>(i)];
            riga.number(i).number(g.get_x()).number(g.get_y()).flag(g.get_snap());
        });
}

void scrivi_commenti(u8 selezione) {
    // The texts' sizes are those of the 2D view's level, also while the 3D view holds level 3.
    const int livello_2d = document_services().zoom_level_2d();
    write_section(
        "commenti", selezione, max_testi,
        [](int i) { return testi[static_cast<size_t>(i)].get_presente() == 1; },
        [](int i) { return testi[static_cast<size_t>(i)].get_selezionato(); },
        [=](int i, DocumentLine& riga) {
            const labella& t = testi[static_cast<size_t>(i)];
            // Not the size at the level in force: one held at an end of the ladder there would
            // read back stepped on past where it was.
            const int dimensione = dimensione_al_livello(t, livello_2d, livello_documento);
            riga.number(i).text(t.get_testo()).number(dimensione).text(t.get_colore());
            riga.text(t.get_carattere_originale()).text(t.get_stile()).number(t.get_x()).number(t.get_y());
            riga.number(livello_documento).text(t.get_visibilita()).text(t.get_bordato() == 1 ? "si" : "no");
        });
}

void scrivi_simboli(u8 selezione) {
    write_section(
        "simboli", selezione, max_simboli,
        [](int i) { return simboli[static_cast<size_t>(i)].get_presente() == 1; },
        [](int i) { return simboli[static_cast<size_t>(i)].get_selezionato(); },
        [](int i, DocumentLine& riga) {
            const simbolo& s = simboli[static_cast<size_t>(i)];
            riga.number(i).number(s.get_x()).number(s.get_y()).text(s.get_famiglia()).text(s.get_tipo());
            riga.text(s.get_orientamento());
            if (s.get_tipo() == "crox") {
                riga.text(s.get_contatto_na_1()).text(s.get_contatto_na_2()).text(s.get_contatto_na_3());
                riga.text(s.get_contatto_na_4()).text(s.get_contatto_nc_1()).text(s.get_contatto_nc_2());
                riga.text(s.get_contatto_nc_3()).text(s.get_contatto_nc_4());
            }
            riga.text(""); // every field ends with ",", so the last one is empty
        });
}

// Readers.

void read_lines(const LineFields& c) {
    const int slot_file = slot_read(c, max_linee);
    // The end points (fields 1-4) are the first and last vertex, which the "segmenti" line gives;
    // they are checked here, the vertices themselves are kept in the vertex list.
    field_position_x(c[1]);
    field_position_y(c[2]);
    field_position_x(c[3]);
    field_position_y(c[4]);
    const int x_min = field_position_x(c[5]);
    const int y_min = field_position_y(c[6]);
    const int x_max = field_position_x(c[7]);
    const int y_max = field_position_y(c[8]);
    if (checking_only) return;

    const int s = slot_to_write(slot_file, "linee");
    linea& l = linee[static_cast<size_t>(s)];
    l.set_x_minimo(x_min);
    l.set_y_minimo(y_min);
    l.set_x_massimo(x_max);
    l.set_y_massimo(y_max);
    l.set_tratto(c[9].empty() ? std::string("solid") : c.text(9));
    l.set_snap(flag_field(c[10]));
    l.set_presente(1);
    if (modo_importa == 1) l.set_selezionato(1);
}

void read_vertex_lists(const LineFields& c) {
    const int slot_file = slot_read(c, max_linee);
    const int n = parse_integer(c[1]);
    if (n < 0 || n > max_vertici) throw ReadError{};
    int xs[max_vertici + 1] = {};
    int ys[max_vertici + 1] = {};
    for (int i = 1; i <= n; ++i) {
        xs[i] = field_position_x(c[2 * i]);
        ys[i] = field_position_y(c[2 * i + 1]);
    }
    if (checking_only) return;

    const int s = slot_to_write(slot_file, "segmenti");
    tracciato& t = tracciati[static_cast<size_t>(s)];
    t.set_numero_vertici(n);
    for (int i = 1; i <= n; ++i) {
        t.set_x(i, xs[i]);
        t.set_y(i, ys[i]);
    }
}

void read_sources(const LineFields& c, DocumentFormat f) {
    const int slot_file = slot_read(c, max_sorgenti);
    const int x = field_position_x(c[1]);
    const int y = field_position_y(c[2]);
    // The block whose pole this source is: a slot of `programmi`, 0 for none.
    const int blocco = f == DocumentFormat::pn8 ? 0 : checked_index(parse_integer(c[7]), max_programmi);
    if (checking_only) return;

    const int s = slot_to_write(slot_file, "sorgenti");
    int p = blocco;
    if (f != DocumentFormat::pn8 && modo_importa == 1 && c[5] != "palla" && c[5] != "triangolo" &&
        blocco > 0) {
        for (int k = 1; k < max_programmi; ++k) {
            if (indici_programmi_importati[static_cast<size_t>(k)] != blocco) continue;
            if (programmi[static_cast<size_t>(blocco)].get_nome().empty()) continue;
            p = k;
            programma& b = programmi[static_cast<size_t>(k)];
            // The block's x and width were read just now, held to the coordinates' bound and the
            // dialog's widths: its far end fits an int.
            const int fine = b.get_x() + 7 * b.get_larghezza();
            if (b.get_x() == x)
                b.set_indice_polo_piu(s);
            else if (fine == x)
                b.set_indice_polo_meno(s);
            break;
        }
    }
    sorgente& e = sorgenti[static_cast<size_t>(s)];
    e.set_x(x);
    e.set_y(y);
    e.set_orientamento(c.text(3));
    e.set_polarita(c.text(4));
    e.set_forma(e.get_polarita() == "aria" ? forma_aria_fissata(c.text(5)) : c.text(5));
    e.set_snap(flag_field(c[6]));
    e.set_presente(1);
    if (f != DocumentFormat::pn8) e.set_programma_plc(p);
    if (modo_importa == 1) e.set_selezionato(1);
}

void read_junctions(const LineFields& c) {
    const int slot_file = slot_read(c, max_giunzioni);
    const int x = field_position_x(c[1]);
    const int y = field_position_y(c[2]);
    if (checking_only) return;

    const int s = slot_to_write(slot_file, "giunzioni");
    giunzione& g = giunzioni[static_cast<size_t>(s)];
    g.set_x(x);
    g.set_y(y);
    g.set_snap(flag_field(c[3]));
    g.set_presente(1);
    g.set_unita(0);
    if (modo_importa == 1) g.set_selezionato(1);
}


void read_texts(const LineFields& c, DocumentFormat f) {
    const int slot_file = slot_read(c, max_testi);
    // The text dialog offers 8 to 72 points; a size of 0 or less, or far above, cannot be drawn,
    // and near the integer limit it would overflow the font size: it is held to 1..1000.
    const int dimensione = std::clamp(parse_integer(c[2]), 1, 1000);
    const int x = field_position_x(c[6]);
    const int y = field_position_y(c[7]);
    const int zoom = c[8].empty() ? 3 : parse_integer(c[8]);
    if (checking_only) return;

    const int s = slot_to_write(slot_file, "commenti");
    labella& t = testi[static_cast<size_t>(s)];
    t.set_testo(c.text(1));
    t.set_dimensione(dimensione);
    t.set_colore(c.text(3));
    t.set_carattere_originale(c.text(4));
    t.set_carattere(c.text(4));
    t.set_stile(c.text(5));
    t.set_x(x);
    t.set_y(y);
    if (f == DocumentFormat::pn2) t.set_visibilita(c[9].empty() ? std::string("due") : c.text(9));
    // The older formats have no view field; their texts are 2D texts, not invisible ones.
    else if (t.get_visibilita().empty())
        t.set_visibilita("due");
    t.set_presente(1);
    if (f == DocumentFormat::pn2) t.set_bordato(c[10] == "si" ? 1 : 0);
    fit_text_to_zoom(s, zoom);
    if (modo_importa == 1) t.set_selezionato(1);
}


void read_symbols(const LineFields& c, DocumentFormat f) {
    const int slot_file = slot_read(c, max_simboli);
    const int x = field_position_x(c[1]);
    const int y = field_position_y(c[2]);
    if (checking_only) return;

    const int s = slot_to_write(slot_file, "simboli");
    simbolo& e = simboli[static_cast<size_t>(s)];
    e.set_x(x);
    e.set_y(y);
    e.set_famiglia(c.text(3));
    e.set_tipo(c.text(4));
    e.set_orientamento(c.text(5));
    e.set_presente(1);
    if (f == DocumentFormat::pn2 && c[4] == "crox") {
        e.set_contatto_na_1(c.text(6));
        e.set_contatto_na_2(c.text(7));
        e.set_contatto_na_3(c.text(8));
        e.set_contatto_na_4(c.text(9));
        e.set_contatto_nc_1(c.text(10));
        e.set_contatto_nc_2(c.text(11));
        e.set_contatto_nc_3(c.text(12));
        e.set_contatto_nc_4(c.text(13));
    }
    if (modo_importa == 1) e.set_selezionato(1);
}
