/*
 * Writes, on the sheet canvas, each named valve's name label, its terminal numbers and its two
 * operator labels. disegna_etichette_valvole walks the valves from index 1 and skips unnamed ones.
 * Valves whose labels valve_labels_outside reports out of reach are skipped up to the index
 * first_written_always gives. Each writer sets the font colour from the selection state and leaves
 * the inactive colour behind.
 */
#include "drawing/valve_labels.h"

#include <algorithm>
#include <span>

#include "sheet/globals.h"
#include "drawing/labels.h"
#include "drawing/sheet_canvas.h"
#include "drawing/sheet_geometry.h"
#include "model/store.h"
#include "model/text_only_labels.h"
#include "platform/canvas.h"

namespace {

void write_text(int x, int y, const std::string& t) {
    sheet_canvas().text_out(x, y, t);
}

QPoint pos(const LabelGrid& g, const labella& l) {
    return g(l.get_x(), l.get_y());
}

// Horizontal correction of the terminal numbers by the length of the longer one.
int terminal_correction(int n) {
    // n is the UTF-16 length of the longer terminal number, and zoom levels 4 and above share one
    // column. For example, n = 3 at zoom 3 with passo_griglia 10 gives truncate(-5.0) = -5.
    const int p = passo_griglia;
    const int z = livello_zoom;
    if (n == 0) return 0;
    if (n == 1) return p;
    const int zz = z >= 4 ? 4 : z;
    switch (n) {
    case 2:
        return zz == 1 ? 0 : zz == 2 ? p - 2 : zz == 3 ? 0 : truncate_toward_zero(0.5 * p);
    case 3:
        return zz == 1 ? -p : zz == 2 ? 0 : zz == 3 ? truncate_toward_zero(-0.5 * p) : 0;
    case 4:
        return zz == 1 ? -2 * p : zz == 2 ? -p : zz == 3 ? truncate_toward_zero(-1.5 * p) : -p;
    default:
        return zz == 1 ? -3 * p : zz == 2 ? -2 * p : zz == 3 ? -3 * p : 0;
    }
}

void etichetta_nome(const LabelGrid& g, const valvola& v, int i) {
    Canvas& c = sheet_canvas();
    const labella& l = etichette_nome_valvola[static_cast<size_t>(i)];
    if (l.get_presente() != 1) return;
    const int p = passo_griglia;
    // A static empty string gives nome something to point at that outlives the call.
    static const std::string nessuno;
    const std::string* nome = &v.get_nome();
    // A single-position valve shows its second solenoid label's text as its name. If that text is
    // an internal name, it shows nothing.
    if (v.get_numero_posizioni() == 1) {
        nome = &etichette_secondo_solenoide[static_cast<size_t>(i)].get_testo();
        if (is_internal_name(*nome)) nome = &nessuno;
    }
    const std::string& t = *nome;
    const QColor colore = l.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
    c.font.colour = colore;
    const QPoint pl = pos(g, l);
    // Valves whose get_numero_vie is not 10 write only the name, boxed when etichette_riquadrate
    // is "si" and the valve has 2 or 3 positions. They write no terminal numbers.
    if (v.get_numero_vie() != 10) {
        write_text(pl.x(), pl.y(), t);
        const int np = v.get_numero_posizioni();
        if (tag_is(etichette_riquadrate, "si") && (np == 2 || np == 3))
            scrivi_testo_riquadrato(t, pl.x(), pl.y(), colore);
        c.font.colour = colore_inattivo;
        return;
    }
    const std::string& tipo = v.get_comando_sinistro();
    if (tag_is(tipo, "LEVA") || tag_is(tipo, "PULSANTE") || tag_is(tipo, "CONTATTO")) {
        const int ox = livello_zoom == 1 ? 3 * p : livello_zoom == 2 ? p : 0;
        // For example, at zoom 2 with p = 10, ox is 10 and oy is 15, so the name goes to (x - 10,
        // y - 5) and the IEC colour to y + 15.
        const int oy = livello_zoom == 1 ? 2 * p : livello_zoom == 2 ? truncate_toward_zero(1.5 * p) : p;
        write_text(pl.x() - ox, pl.y() - oy + p, t);
        if (tag_is(numerazione_morsetti, "iec"))
            write_text(pl.x() - ox, truncate_toward_zero(pl.y() + 0.5 * p + p), v.get_colore_iec());
        c.font.colour = colore_inattivo;
    } else {
        write_text(pl.x(), pl.y() + p, t);
    }
    // Terminal numbers go with the name label.
    c.font.colour = v.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
    if (tag_is(numerazione_morsetti, "iec")) {
        static constexpr int dx_tab[6] = {4, 3, 0, 0, 0, 0};
        static constexpr int e_tab[6] = {0, 1, 1, 2, 2, 2};
        // The zoom level is clamped into 1..6 and turned into a table index 0..5. For example, at
        // zoom 1 with n = 2 the x offset is -2p - 4 + 0.
        const int z = std::clamp(livello_zoom, 1, 6) - 1;
        const int n = std::max(utf16_length(v.get_morsetto_1()), utf16_length(v.get_morsetto_2()));
        const QPoint e = g(v.get_x(), v.get_y());
        const int x = e.x() - 2 * p - dx_tab[z] + terminal_correction(n);
        write_text(x, e.y() + e_tab[z], v.get_morsetto_1());
        write_text(x, truncate_toward_zero(e.y() + 5.5 * p), v.get_morsetto_2());
    }
    c.font.colour = colore_inattivo;
}

void operator_label(const LabelGrid& g, const valvola& v, const labella& a, const std::string& modo,
                    const std::string& indirizzo) {
    // Text-only labels are skipped here.
    if (a.get_presente() != 1 || etichetta_solo_testo(a)) return;
    static const std::string nessuno;
    // With one position or mode "nome" the label text is shown; with mode "indirizzo" the address.
    // Any other mode writes an empty text.
    const std::string& testo = v.get_numero_posizioni() == 1 || tag_is(modo, "nome") ? a.get_testo()
                               : tag_is(modo, "indirizzo")                           ? indirizzo
                                                                                     : nessuno;
    Canvas& c = sheet_canvas();
    c.font.colour = a.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
    const QPoint p = pos(g, a);
    write_text(p.x(), p.y(), testo);
    c.font.colour = colore_inattivo;
}

// The places about which the valve's labels and terminal numbers are written, and the longest
// text they can show.
bool valve_labels_outside(LabelsOutside& outside, const valvola& v, int i) {
    // Returns false at once when outside reaches in to the valve's own place.
    if (outside.reaches_in(QPoint(v.get_x(), v.get_y()))) return false;
    const labella& nome = etichette_nome_valvola[static_cast<size_t>(i)];
    const labella& primo = etichette_primo_solenoide[static_cast<size_t>(i)];
    const labella& secondo = etichette_secondo_solenoide[static_cast<size_t>(i)];
    // At most four places: the valve itself plus each of its three labels that is present and not
    // text-only.
    QPoint places[4];
    size_t n = 0;
    places[n++] = QPoint(v.get_x(), v.get_y());
    for (const labella* l : {&nome, &primo, &secondo})
        if (l->get_presente() == 1 && !etichetta_solo_testo(*l)) places[n++] = QPoint(l->get_x(), l->get_y());
    // The lengths' bits together: no length has a bit more.
    const size_t longest = v.get_nome().size() | primo.get_testo().size() | secondo.get_testo().size() |
                           v.get_indirizzo_sinistro().size() | v.get_indirizzo_destro().size() |
                           v.get_colore_iec().size() | v.get_morsetto_1().size() | v.get_morsetto_2().size();
    return outside(std::span<const QPoint>(places, n), longest);
}

// Whether writing the valve's labels sets the pen position and the font colour, whatever they
// were: each label writes a text and leaves the inactive colour.
bool labels_set_pen_and_colour(int i) {
    const valvola& v = valvole[static_cast<size_t>(i)];
    const size_t s = static_cast<size_t>(i);
    const labella& secondo = etichette_secondo_solenoide[s];
    // True only for a named valve with a present name or first solenoid label, or with a present
    // second label that is not text-only.
    return !v.get_nome().empty() && (etichette_nome_valvola[s].get_presente() == 1 ||
                                     etichette_primo_solenoide[s].get_presente() == 1 ||
                                     (secondo.get_presente() == 1 && !etichetta_solo_testo(secondo)));
}

} // namespace

void disegna_etichette_valvole() {
    Canvas& c = sheet_canvas();
    const int dimensione = c.font.size;
    // Zoom 2 writes in size 5. The saved size is restored at the end.
    if (livello_zoom == 2) c.font.size = 5;
    LabelsOutside outside(c);
    const LabelGrid griglia;
    int always = 0; // looked for at the first element left out
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (v.get_nome().empty()) continue;
        if (valve_labels_outside(outside, v, i)) {
            // The lookup runs the first time a valve is left out, and again only if it has
            // returned 0. Left-out valves below that index are skipped.
            if (always == 0) always = first_written_always(max_valvole, labels_set_pen_and_colour);
            if (i < always) continue;
        }
        etichetta_nome(griglia, v, i);
        operator_label(griglia, v, etichette_primo_solenoide[static_cast<size_t>(i)],
                       v.get_etichetta_sinistra(), v.get_indirizzo_sinistro());
        operator_label(griglia, v, etichette_secondo_solenoide[static_cast<size_t>(i)],
                       v.get_etichetta_destra(), v.get_indirizzo_destro());
    }
    c.font.size = dimensione;
}
