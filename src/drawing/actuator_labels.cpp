/*
 * Draws on the sheet canvas the name and limit-switch labels of every named cilindri entry,
 * together with the terminal marks, lamp colour codes, solenoid polarity signs and timer counts of
 * the electric ones. disegna_etichette_cilindri walks the entries and may skip one that
 * actuator_labels_outside reports. It then sends the name label to a painter by type: coil_label,
 * solenoide, lamp_or_motor_label, or a plain write. Every painter leaves the font colour inactive.
 * The zoom level picks a row of offsets.
 */
#include "drawing/actuator_labels.h"

#include <algorithm>
#include <span>
#include <string>

#include "sheet/globals.h"
#include "drawing/actuator_widths.h"
#include "drawing/drawing_state.h"
#include "drawing/labels.h"
#include "drawing/sheet_canvas.h"
#include "drawing/sheet_geometry.h"
#include "model/store.h"
#include "platform/canvas.h"

namespace {

struct LabelOffsets {
    int dx, dy;    // terminal marks, left and up
    double ox, oy; // lamp name, in grid steps (oy 1.5 truncated)
    int d, e;      // solenoid sign shift and plus lengthening
};
// Rows are zoom levels 1 to 6 in order. At zoom 2, for instance, terminal marks move 3 pixels left
// and 1 up, and a lamp name moves one step left and truncate_toward_zero(1.5 * p) up.
constexpr LabelOffsets tabella[6] = {
    {4, 2, 3, 2, -1, 0}, {3, 1, 1, 1.5, 1, 0}, {4, 2, 0, 1, 2, 1},
    {0, 0, 0, 1, 3, 1},  {0, 0, 0, 1, 4, 0},   {0, 0, 0, 1, 5, 0},
};

// Zoom levels outside 1 to 6 are clamped, so 0 reads the first row and 9 the last.
const LabelOffsets& label_offsets() {
    const int z = livello_zoom < 1 ? 1 : livello_zoom > 6 ? 6 : livello_zoom;
    return tabella[z - 1];
}

void write_text(int x, int y, const std::string& t) {
    sheet_canvas().text_out(x, y, t);
}

QPoint pos(const LabelGrid& g, const labella& l) {
    return g(l.get_x(), l.get_y());
}

// The terminal marks, made once: a string made from a literal at every label costs a copy.
const std::string morsetto_a1 = "A1", morsetto_a2 = "A2", morsetto_b1 = "B1", morsetto_b2 = "B2",
                  morsetto_x1 = "X1", morsetto_x2 = "X2";

// Terminal marks of vertical coils, solenoids and of lamps.
void write_terminals(const cilindro& cl, const QPoint& e, const std::string& alto, const std::string& basso) {
    Canvas& c = sheet_canvas();
    c.font.colour = cl.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
    // Marks are written only under IEC numbering; otherwise the colour is just set and reset.
    // Example: with p 10 at zoom 1 and the coil point at (100, 50), the upper mark goes to (76,
    // 48) and the lower to (76, 103).
    if (tag_is(numerazione_morsetti, "iec")) {
        const int p = passo_griglia;
        const LabelOffsets& s = label_offsets();
        write_text(e.x() - 2 * p - s.dx, e.y() - s.dy, alto);
        write_text(e.x() - 2 * p - s.dx, truncate_toward_zero(e.y() + 5.5 * p - s.dy), basso);
    }
    c.font.colour = colore_inattivo;
}

// The time left shows on the coil's time label. A coil whose time label is not in use (read from a
// document that gives it no place) has nowhere to show it: drawn anyway, it came out at the sheet's
// origin, a stray number over the rulers.
void write_time_left(const LabelGrid& g, const cilindro& cl, int i) {
    // Only the three timer kinds have a count. The number shown is tempo minus conteggio, so 50
    // and 12 show 38.
    const std::string& k = cl.get_primo_finecorsa();
    if (!tag_is(k, "timer_off") && !tag_is(k, "timer_impulso") && !tag_is(k, "timer_on")) return;
    const labella& etichetta = etichette_primo_finecorsa[static_cast<size_t>(i)];
    if (etichetta.get_presente() != 1) return;
    const QPoint p = pos(g, etichetta);
    write_text(p.x(), p.y(), std::to_string(cl.get_tempo_timer() - cl.get_conteggio_timer()));
}

// Outside the "sotto" look, the name is written at the label's own place, followed by the time
// left, with no terminals. In the "sotto" look, the contact labelling places the name, then the
// time left and the terminal marks follow. A labelling other than letterale or iec writes no name.
void coil_label(const LabelGrid& g, const cilindro& cl, int i, const labella& l, const std::string& t,
                const QPoint& e) {
    Canvas& c = sheet_canvas();
    const int p = passo_griglia;
    const QPoint pl = pos(g, l);
    if (!tag_is(cl.get_orientamento(), "sotto")) {
        write_text(pl.x(), pl.y(), t);
        c.font.colour = colore_inattivo;
        write_time_left(g, cl, i);
        return;
    }
    if (tag_is(etichettatura_contatti, "letterale")) {
        // Centred on the coil's vertical middle; the label's own place is not used.
        int w = meta_larghezza_nome_cilindro(i);
        // A short name gives 0 from the scaled half width, so half its unscaled window width is
        // used and the text stays centred.
        if (w == 0) w = larghezza_testo_finestra(cl.get_nome()) / 2;
        const int h = window_canvas().text_height(cl.get_nome());
        // The middle is 3.5 steps below the coil point, less half the text height. Zooms 1 and 2
        // push it a little further down.
        int y = truncate_toward_zero(e.y() + 3.5 * p - h / 2);
        if (livello_zoom == 2) y += p / 2;
        if (livello_zoom == 1) y += p / 2 + 2;
        write_text(e.x() - w, y, t);
    } else if (tag_is(etichettatura_contatti, "iec")) {
        // A label at the coil's own grid x is written 4 steps left and 4 down from its place. Any
        // other label is written at its place, moved 2 steps up and left at zoom 1, and always 2
        // pixels left.
        if (l.get_x() == cl.get_x()) {
            write_text(pl.x() - 4 * p, pl.y() + 4 * p, t);
        } else {
            const int m = livello_zoom == 1 ? 2 * p : 0;
            write_text(pl.x() - m - 2, pl.y() - m, t);
        }
    }
    write_time_left(g, cl, i);
    // A coil whose first-switch tag is reset gets B1/B2 marks instead of A1/A2.
    const bool reset = tag_is(cl.get_primo_finecorsa(), "reset");
    write_terminals(cl, e, reset ? morsetto_b1 : morsetto_a1, reset ? morsetto_b2 : morsetto_a2);
}

// t is taken by value so the letterale branch can replace it with the name less a trailing
// polarity sign.
void solenoide(const LabelGrid& g, const cilindro& cl, int i, const labella& l, std::string t,
               const QPoint& e) {
    Canvas& c = sheet_canvas();
    const int p = passo_griglia;
    const QPoint pl = pos(g, l);
    if (!tag_is(cl.get_orientamento(), "sotto")) {
        write_text(pl.x(), pl.y(), t);
        c.font.colour = colore_inattivo;
        return;
    }
    if (tag_is(etichettatura_contatti, "letterale")) {
        const std::string& nome = cl.get_nome();
        std::string s = nome;
        // Example: "Y1+" is written as "Y1", and its height is measured from "Y1". A name with no
        // trailing sign leaves t as given.
        if (!nome.empty() && (nome.back() == '+' || nome.back() == '-')) {
            s = nome.substr(0, nome.size() - 1);
            t = s;
        }
        const int hw = ingombro_simbolo_elettrico(i) - p;
        const int h = window_canvas().text_height(s);
        write_text(e.x() - hw, truncate_toward_zero(e.y() + 3.5 * p - h / 2), t);
        c.font.colour = colore_inattivo;
        // The polarity sign, with the pen the pass has at this point.
        const LabelOffsets& z = label_offsets();
        const int y0 = truncate_toward_zero(e.y() + 3.5 * p);
        const std::string& segno = cl.get_primo_finecorsa();
        // meno draws one horizontal bar; piu lengthens it by e and adds a vertical bar. Example:
        // zoom 3, p 10, hw 20, point (100, 40) gives a bar from (112, 75) to (123, 75) and a
        // vertical at x 117 from 70 to 81.
        if (tag_is(segno, "meno") || tag_is(segno, "piu")) {
            c.move_to(e.x() + hw - p + z.d, y0);
            c.line_to(e.x() + hw + z.d + (tag_is(segno, "piu") ? z.e : 0), y0);
            if (tag_is(segno, "piu")) {
                const int xv = truncate_toward_zero(e.x() + hw - 0.5 * p + z.d);
                c.move_to(xv, e.y() + 3 * p);
                c.line_to(xv, e.y() + 4 * p + z.e);
            }
        }
    } else if (tag_is(etichettatura_contatti, "iec")) {
        // Monostable solenoids and those on a left or right side keep the label's place; the
        // others are shifted 4 steps left and down.
        if (cl.get_monostabile() == 1 || tag_is(cl.get_lato(), "sinistro") || tag_is(cl.get_lato(), "destro"))
            write_text(pl.x(), pl.y(), t);
        else
            write_text(pl.x() - 4 * p, pl.y() + 4 * p, t);
        c.font.colour = colore_inattivo;
    }
    write_terminals(cl, e, morsetto_a1, morsetto_a2);
}

// The lamp's colour code, made once as the terminal marks are.
const std::string* colour_code(const std::string& parola) {
    // The strings are static, so the returned pointer stays valid after the call. Any other word
    // returns nullptr, and no code is written.
    static const std::string wh = "WH", rd = "RD", ye = "YE", gn = "GN", bu = "BU";
    if (tag_is(parola, "white")) return &wh;
    if (tag_is(parola, "red")) return &rd;
    if (tag_is(parola, "yellow")) return &ye;
    if (tag_is(parola, "green")) return &gn;
    if (tag_is(parola, "blue")) return &bu;
    return nullptr;
}

// A lamp's name is pulled up and left by the zoom row's ox and oy steps. Under IEC numbering its
// colour code goes half a step below the label's place, and it takes X1/X2 terminals. A motor
// writes only at the label's place.
void lamp_or_motor_label(const LabelGrid& g, const cilindro& cl, const labella& l, const std::string& t,
                         const QPoint& e) {
    Canvas& c = sheet_canvas();
    const QPoint pl = pos(g, l);
    if (tag_is(cl.get_tipo(), "lampada")) {
        const int p = passo_griglia;
        const LabelOffsets& z = label_offsets();
        const int ox = truncate_toward_zero(z.ox * p);
        const int oy = truncate_toward_zero(z.oy * p);
        write_text(pl.x() - ox, pl.y() - oy, t);
        if (tag_is(numerazione_morsetti, "iec")) {
            if (const std::string* codice = colour_code(cl.get_primo_finecorsa()))
                write_text(pl.x() - ox, truncate_toward_zero(pl.y() + 0.5 * p), *codice);
        }
        c.font.colour = colore_inattivo;
        write_terminals(cl, e, morsetto_x1, morsetto_x2);
        return;
    }
    write_text(pl.x(), pl.y(), t);
    c.font.colour = colore_inattivo;
}

// The first label of a triplo is skipped here, since its place is where coil_label writes the time
// left.
void limit_switch_labels(const LabelGrid& g, const cilindro& cl, int i) {
    Canvas& c = sheet_canvas();
    const bool riquadra = tag_is(etichette_riquadrate, "si") &&
                          (tag_is(cl.get_tipo(), "semplice") || tag_is(cl.get_tipo(), "doppio"));
    for (int n = 1; n <= 2; ++n) {
        if (n == 1 && tag_is(cl.get_tipo(), "triplo")) continue;
        const labella& l =
            (n == 1 ? etichette_primo_finecorsa : etichette_secondo_finecorsa)[static_cast<size_t>(i)];
        if (l.get_presente() != 1) continue;
        // Content other than nome or indirizzo writes this empty string.
        static const std::string nessuno;
        const std::string& contenuto = l.get_contenuto();
        const std::string* scritto = &nessuno;
        if (tag_is(contenuto, "nome"))
            scritto = n == 1 ? &cl.get_primo_finecorsa() : &cl.get_secondo_finecorsa();
        if (tag_is(contenuto, "indirizzo"))
            scritto = n == 1 ? &cl.get_indirizzo_primo_finecorsa() : &cl.get_indirizzo_secondo_finecorsa();
        const std::string& testo = *scritto;
        const QColor colore = l.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
        c.font.colour = colore;
        const QPoint p = pos(g, l);
        write_text(p.x(), p.y(), testo);
        if (riquadra) scrivi_testo_riquadrato(testo, p.x(), p.y(), colore);
        c.font.colour = colore_inattivo;
    }
}

// The places about which the actuator's labels are written, and the longest text they can show
// (a time left, a colour code or a terminal number is shorter than 12 bytes).
bool actuator_labels_outside(LabelsOutside& outside, const cilindro& cl, int i) {
    if (outside.reaches_in(QPoint(cl.get_x(), cl.get_y()))) return false;
    // At most four places: the element and its three labels.
    QPoint places[4];
    size_t n = 0;
    places[n++] = QPoint(cl.get_x(), cl.get_y());
    for (const auto* tabella :
         {&etichette_nome_cilindro, &etichette_primo_finecorsa, &etichette_secondo_finecorsa}) {
        const labella& l = (*tabella)[static_cast<size_t>(i)];
        if (l.get_presente() == 1) places[n++] = QPoint(l.get_x(), l.get_y());
    }
    // The lengths' bits together: no length has a bit more.
    const size_t longest = cl.get_nome().size() | cl.get_nome_sensore_3().size() |
                           cl.get_primo_finecorsa().size() | cl.get_secondo_finecorsa().size() |
                           cl.get_indirizzo_primo_finecorsa().size() |
                           cl.get_indirizzo_secondo_finecorsa().size() | size_t{12};
    // The OR of the lengths is at least each of them, so it bounds the longest without comparing:
    // 5 | 3 | 12 = 15.
    return outside(std::span<const QPoint>(places, n), longest);
}

// Whether writing the element's labels sets the pen position and the font colour, whatever they
// were: it writes a text at least (its last text or sign places the pen) and leaves every label
// in the inactive colour.
bool labels_set_pen_and_colour(int i) {
    const cilindro& cl = cilindri[static_cast<size_t>(i)];
    if (cl.get_nome().empty()) return false;
    const size_t s = static_cast<size_t>(i);
    const std::string& tipo = cl.get_tipo();
    // A present second label always writes text; a present first label writes unless the element
    // is triplo.
    if (etichette_secondo_finecorsa[s].get_presente() == 1) return true;
    if (etichette_primo_finecorsa[s].get_presente() == 1 && !tag_is(tipo, "triplo")) return true;
    if (etichette_nome_cilindro[s].get_presente() != 1) return false;
    // A coil or solenoid drawn below its contacts writes its name in the two contact labellings.
    return !tag_is(cl.get_orientamento(), "sotto") || (!tag_is(tipo, "triplo") && !tag_is(tipo, "quadro")) ||
           tag_is(etichettatura_contatti, "letterale") || tag_is(etichettatura_contatti, "iec");
}

} // namespace

void disegna_etichette_cilindri() {
    Canvas& c = sheet_canvas();
    const int dimensione = c.font.size;
    // At zoom 2 every label is written at size 5, and the saved size is restored after the loop.
    if (livello_zoom == 2) c.font.size = 5;
    LabelsOutside outside(c);
    const LabelGrid griglia;
    int always = 0; // looked for at the first element left out
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& cl = cilindri[static_cast<size_t>(i)];
        if (cl.get_nome().empty()) continue;
        if (actuator_labels_outside(outside, cl, i)) {
            // first_written_always is searched when first needed. An outside element before the
            // index it returns is skipped; later ones are drawn even when outside.
            if (always == 0) always = first_written_always(max_cilindri, labels_set_pen_and_colour);
            if (i < always) continue;
        }
        const labella& l = etichette_nome_cilindro[static_cast<size_t>(i)];
        if (l.get_presente() == 1) {
            static const std::string nessuno;
            const std::string* nome = &cl.get_nome();
            const std::string& tipo = cl.get_tipo();
            // A triplo whose nome_sensore_1 is "1" shows nome_sensore_3 instead, or nothing when
            // that is an internal name.
            if (tag_is(tipo, "triplo") && tag_is(cl.get_nome_sensore_1(), "1")) {
                nome = &cl.get_nome_sensore_3();
                if (is_internal_name(*nome)) nome = &nessuno;
            }
            const std::string& t = *nome;
            const QColor colore = l.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
            c.font.colour = colore;
            const QPoint e = griglia(cl.get_x(), cl.get_y());
            if (tag_is(tipo, "triplo")) {
                coil_label(griglia, cl, i, l, t, e);
            } else if (tag_is(tipo, "quadro")) {
                solenoide(griglia, cl, i, l, t, e);
            } else if (tag_is(tipo, "lampada") || tag_is(tipo, "motore")) {
                lamp_or_motor_label(griglia, cl, l, t, e);
            } else {
                const QPoint p = pos(griglia, l);
                write_text(p.x(), p.y(), t);
                if (tag_is(etichette_riquadrate, "si") &&
                    (tag_is(tipo, "semplice") || tag_is(tipo, "doppio")))
                    scrivi_testo_riquadrato(t, p.x(), p.y(), colore);
                c.font.colour = colore_inattivo;
            }
        }
        // Limit-switch labels are drawn whether or not the name label is present.
        limit_switch_labels(griglia, cl, i);
    }
    c.font.size = dimensione;
}
