/*
 * Draws the electric actuators kept in `cilindro` records: motor, lamp, coil ("triplo") and
 * solenoid ("quadro"). Coils and solenoids take the vertical look when oriented "sotto"; motor and
 * lamp take it in the "Europa" region. `base` turns the record's grid place, the grid step, the
 * scroll offsets and the zoom level into a `Base`, which holds the leads' origin, the circle's box
 * and the zoom-dependent insets. Every painter starts from it. Strokes go either straight to the
 * canvas or into a `StrokeList` drawn in one call. The pen is left to the caller, except for a PLC
 * coil's blanking.
 */
#include "drawing/electric_actuators.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "sheet/globals.h"
#include "drawing/actuator_widths.h"
#include "drawing/sheet_geometry.h"
#include "drawing/stroke_list.h"
#include "model/store.h"
#include "platform/canvas.h"

namespace {

// Small insets of the marks by zoom level.
constexpr int tab_a[6] = {1, 2, 4, 5, 7, 10};
// Each table is read at index z - 1, so z must already be clamped to 1..6, as `base` does.
constexpr int tab_b[6] = {0, 0, 3, 4, 6, 8};
constexpr int tab_c[6] = {0, 0, 1, 2, 3, 4};
constexpr int tab_d[6] = {0, 0, 0, 1, 2, 3};

// Geometry shared by the electric symbols. (x0, y0) is where the leads start in sheet pixels and P
// is the grid step. The symbol spans 7 steps along the leads, with its circle or box between steps
// 2 and 5.
struct Base {
    Canvas& c;
    int z; // zoom level 1..6
    int P, x0, y0;
    int a, b, cc, d;
    bool verticale;
    int L, T, R, B; // the circle's box

    void tratto(std::initializer_list<QPoint> punti) const {
        // Two points make one segment; a longer list is drawn as a chain through the points in
        // order.
        if (punti.size() == 2)
            c.segments(punti.begin(), 2);
        else
            draw_chain(c, punti);
    }
    // The same strokes added to a list that is drawn later in one call.
    template <size_t N> void tratto(StrokeList<N>& tratti, std::initializer_list<QPoint> punti) const {
        // Unlike the canvas overload, two points are added as a chain as well.
        tratti.chain(punti);
    }
    template <size_t N> void conduttori(StrokeList<N>& tratti) const {
        // The leads run from the origin to step 2 and from step 5 to one pixel past step 7. For
        // example, P = 10, vertical at (100, 50) gives (100,50)-(100,70) and (100,100)-(100,121).
        if (verticale) {
            tratti.line({x0, y0}, {x0, y0 + 2 * P});
            tratti.line({x0, y0 + 5 * P}, {x0, y0 + 7 * P + 1});
        } else {
            tratti.line({x0, y0}, {x0 + 2 * P, y0});
            tratti.line({x0 + 5 * P, y0}, {x0 + 7 * P + 1, y0});
        }
    }
    void conduttori() const {
        StrokeList<4> tratti;
        conduttori(tratti);
        tratti.draw(c);
    }
    void cerchio() const { c.ellipse(L, T, R, B); }
    // Whether the leads and the circle, and all that is drawn within it, lie wholly outside the
    // picture: they stay within two steps of the leads' axis.
    bool fuori() const {
        // The margin covers the circle's 1.5-step half-width plus the pen. For example, P = 10
        // with pen width 1 gives m = 23.
        const int m = 2 * P + std::max(c.pen.width, 1) + 2;
        if (verticale) return c.wholly_outside(x0 - m, y0 - m, x0 + m, y0 + 7 * P + m);
        return c.wholly_outside(x0 - m, y0 - m, x0 + 7 * P + m, y0 + m);
    }
};

Base base(Canvas& c, const cilindro& cl, bool verticale) {
    // An out-of-range zoom level is clamped so that the table lookups below stay in bounds.
    const int z = std::clamp(livello_zoom, 1, 6);
    const int P = passo_griglia;
    // Pixel place is grid place times step minus the scroll offset. For example, x = 12, P = 8 and
    // scostamento_x = 40 give x0 = 56.
    const int x0 = cl.get_x() * P - scostamento_x;
    const int y0 = cl.get_y() * P - scostamento_y;
    Base k{c, z, P, x0, y0, tab_a[z - 1], tab_b[z - 1], tab_c[z - 1], tab_d[z - 1], verticale, 0, 0, 0, 0};
    if (verticale) {
        // At zoom levels 1 and 2 the vertical circle is shifted one pixel to the right.
        const int spinta = z <= 2 ? 1 : 0;
        // The circle is 3 steps across, centred on the leads' axis. For example, at level 3 with P
        // = 10 and x0 = 100, L = 85, R = 115, T = y0 + 20 and B = y0 + 50.
        k.L = truncate_toward_zero(x0 - 1.5 * P) + spinta;
        k.T = y0 + 2 * P;
        k.R = truncate_toward_zero(x0 + 1.5 * P) + spinta;
        k.B = y0 + 5 * P;
    } else {
        k.L = x0 + 2 * P;
        k.T = truncate_toward_zero(y0 - 1.5 * P);
        k.R = x0 + 5 * P;
        k.B = truncate_toward_zero(y0 + 1.5 * P);
    }
    return k;
}

bool vista_europea() {
    return tag_is(regione, "Europa");
}

void disegna_motore_elettrico(Canvas& c, const cilindro& cl) {
    // The region picks the look: "Europa" gives vertical leads, any other region horizontal ones.
    const Base k = base(c, cl, vista_europea());
    // Off the picture only the last stroke is drawn (the canvas leaves it out): it sets the pen.
    if (!k.fuori()) {
        k.conduttori();
        k.cerchio();
    }
    const int P = k.P, L = k.L, T = k.T;
    // The mark is an M inside the circle. It runs between P and 2P right of its left edge, with
    // its middle vertex 1.5 steps in and down.
    k.tratto({{L + P, T + 2 * P},
              {L + P, T + P},
              {truncate_toward_zero(L + 1.5 * P), truncate_toward_zero(T + 1.5 * P)},
              {L + 2 * P, T + P},
              {L + 2 * P, T + 2 * P + 1}});
}

// A lamp colour word with its fill when off and when lit.
struct ColoreLampada {
    std::string_view parola;
    QColor spenta, accesa;
};
const ColoreLampada colori_lampada[] = {
    {"white", QColor(192, 192, 192), QColor(255, 255, 255)}, {"red", QColor(128, 0, 0), QColor(255, 0, 0)},
    {"yellow", QColor(128, 128, 0), QColor(255, 255, 0)},    {"green", QColor(0, 128, 0), QColor(0, 255, 0)},
    {"blue", QColor(0, 0, 255), QColor(0, 255, 255)},
};

void disegna_lampada(Canvas& c, const cilindro& cl, int stampa) {
    const Base k = base(c, cl, vista_europea());
    // Off the picture only the cross is drawn (the canvas leaves it out): it sets the pen, and the
    // brush is given the background colour as after the lamp's circle.
    if (!k.fuori()) {
        k.conduttori();
        // Outside a run every lamp is off, whatever the last run left in its record.
        const bool spenta = simulazione_in_corso == 0 || tag_is(cl.get_stato_pressione(), "scarico");
        // The colour word is kept in the first limit-switch field. A word missing from the table
        // leaves the brush as the caller set it.
        for (const ColoreLampada& v : colori_lampada)
            if (cl.get_primo_finecorsa() == v.parola) c.brush.colour = spenta ? v.spenta : v.accesa;
        // Printed terminal numbering wants every lamp white on paper.
        if (stampa == 1 && tag_is(numerazione_morsetti, "iec")) c.brush.colour = QColor(255, 255, 255);
        k.cerchio();
    }
    c.brush.colour = colore_sfondo;
    const int a = k.a, L = k.L, T = k.T, R = k.R, B = k.B;
    // The cross is inset by a from the circle's box. At level 1 both strokes are pulled in one
    // pixel more; at level 2 only the second one is.
    if (k.z >= 3) {
        k.tratto({{L + a, T + a}, {R - a, B - a}});
        k.tratto({{L + a, B - a}, {R - a, T + a}});
    } else if (k.z == 2) {
        k.tratto({{L + a, T + a}, {R - a, B - a}});
        k.tratto({{L + a + 1, B - a - 1}, {R - a, T + a}});
    } else {
        k.tratto({{L + a + 1, T + a + 1}, {R - a - 1, B - a - 1}});
        k.tratto({{L + a + 1, B - a - 1}, {R - a - 1, T + a + 1}});
    }
}

// The box of a coil or solenoid in the vertical look, W to each side of the leads.
template <size_t N> void scatola(StrokeList<N>& tratti, const Base& k, int W) {
    // The rectangle spans steps 2 to 5 along the leads and closes by returning to its first
    // corner.
    const int x0 = k.x0, y0 = k.y0, P = k.P;
    tratti.chain({{x0 - W, y0 + 2 * P},
                  {x0 - W, y0 + 5 * P},
                  {x0 + W, y0 + 5 * P},
                  {x0 + W, y0 + 2 * P},
                  {x0 - W, y0 + 2 * P}});
}

// Its strokes go to the canvas as one list, drawn before the fill of an off-delay timer's box.
void bobina_verticale(Canvas& c, const cilindro& cl, int indice) {
    const Base k = base(c, cl, true);
    // W is the half-width that `ingombro_simbolo_elettrico` gives for this slot.
    const int W = ingombro_simbolo_elettrico(indice);
    const int x0 = k.x0, y0 = k.y0, P = k.P, a = k.a, b = k.b, cc = k.cc, d = k.d;
    StrokeList<32> t;
    k.conduttori(t);
    scatola(t, k, W);
    const std::string_view comando = cl.get_primo_finecorsa();
    // A bistable coil gets a bar on each side, drawn a beyond two steps from the axis.
    if (tag_is(comando, "bista")) {
        k.tratto(t, {{x0 - 2 * P - a, y0 + 2 * P}, {x0 - 2 * P - a, y0 + 5 * P}});
        k.tratto(t, {{x0 + 2 * P + a, y0 + 2 * P}, {x0 + 2 * P + a, y0 + 5 * P}});
    } else if (tag_is(comando, "set") || tag_is(comando, "reset")) {
        // Set and reset share this slanted stroke across the box. Set adds a parallel stroke one
        // step to the left; reset adds one a step to the right.
        k.tratto(t, {{truncate_toward_zero(x0 + 0.5 * P + 1), y0 + 2 * P},
                     {truncate_toward_zero(x0 - 0.5 * P - 1), y0 + 5 * P}});
        if (tag_is(comando, "set"))
            k.tratto(t, {{truncate_toward_zero(x0 - 0.5 * P + 1), y0 + 2 * P},
                         {truncate_toward_zero(x0 - 1.5 * P - 1), y0 + 5 * P}});
        else
            k.tratto(t, {{truncate_toward_zero(x0 + 1.5 * P + 1), y0 + 2 * P},
                         {truncate_toward_zero(x0 + 0.5 * P - 1), y0 + 5 * P}});
    } else if (tag_is(comando, "timer_off") || tag_is(comando, "timer_on") ||
               tag_is(comando, "timer_impulso")) {
        // The timer box adjoins the coil box on its left and reaches 1.5 steps further out. For
        // example, x0 = 100, W = 15 and P = 10 give xr = 70.
        const int xr = truncate_toward_zero(x0 - W - 1.5 * P);
        k.tratto(t, {{x0 - W, y0 + 2 * P}, {xr, y0 + 2 * P}, {xr, y0 + 5 * P}, {x0 - W, y0 + 5 * P}});
        if (tag_is(comando, "timer_off")) {
            // The strokes are drawn here, before the fill, because the return below skips the draw
            // at the end.
            t.draw(c);
            // The off-delay mark is the timer box filled in the element's state colour; the brush
            // then goes back to the background colour.
            c.brush.colour = cl.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
            c.fill_rect(xr, y0 + 2 * P, x0 - W, y0 + 5 * P);
            c.brush.colour = colore_sfondo;
            return;
        } else if (tag_is(comando, "timer_on")) {
            // On-delay: both diagonals of the timer box.
            k.tratto(t, {{x0 - W, y0 + 2 * P}, {xr, y0 + 5 * P}});
            k.tratto(t, {{x0 - W, y0 + 5 * P}, {xr, y0 + 2 * P}});
        } else {
            // Pulse timer: a raised pulse left of the coil box at the box's mid-height. From level
            // 3 up its size comes from the insets; below that it uses fixed pixels.
            const int Y = truncate_toward_zero(y0 + 3.5 * P);
            const int e = x0 - W;
            if (k.z >= 3) {
                // At level 3 (b = 3, cc = 1, d = 0) the pulse runs from e - 2 to e - 4, rises 3
                // pixels, runs on to e - 8, drops, and ends at e - 11.
                const int x2 = e - 2 * b + 2 * cc - d;
                const int x3 = e - 3 * b + cc;
                k.tratto(t,
                         {{e - b + cc, Y}, {x2, Y}, {x2, Y - b}, {x3, Y - b}, {x3, Y}, {e - 4 * b + cc, Y}});
            } else if (k.z == 2) {
                k.tratto(t, {{e - 2, Y}, {e - 7, Y}});
                k.tratto(t, {{e - 4, Y}, {e - 4, Y - 3}});
            } else {
                k.tratto(t, {{e - 1, Y}, {e - 4, Y}});
                k.tratto(t, {{e - 2, Y}, {e - 2, Y - 2}});
            }
        }
    }
    t.draw(c);
}

// Size g and the top right corner (gx, gy) of the letters that horizontal timer coils draw. They
// are placed by zoom level from the leads' origin.
struct Lettere {
    int g, gx, gy;
};
constexpr int lettere_x[6] = {9, 15, 26, 32, 48, 64};
constexpr int lettere_y[6] = {-2, -4, -4, -6, -9, -12};
constexpr int lettere_g[6] = {0, 3, 4, 5, 8, 12};

void lettera_s(const Base& k, const Lettere& l) {
    const int g = l.g, gx = l.gx, gy = l.gy;
    // An S drawn from its top right corner, g wide and 2g tall; its bottom stroke ends one pixel
    // further left.
    k.tratto(
        {{gx, gy}, {gx - g, gy}, {gx - g, gy + g}, {gx, gy + g}, {gx, gy + 2 * g}, {gx - g - 1, gy + 2 * g}});
}

void bobina_orizzontale(Canvas& c, const cilindro& cl) {
    const Base k = base(c, cl, false);
    const int x0 = k.x0, y0 = k.y0, P = k.P, b = k.b, cc = k.cc, d = k.d;
    k.conduttori();
    k.cerchio();
    if (tag_is(cl.get_nome_sensore_1(), "1")) {
        // A PLC output coil: blank the caps of the circle so that only its side arcs remain.
        c.pen.colour = colore_sfondo;
        const int L = k.L, T = k.T, R = k.R, B = k.B;
        if (k.z <= 2) {
            // Background-coloured rectangles cover half a step at the top and bottom of the
            // circle, one pixel deeper at levels 1 and 2.
            c.rectangle(L, T, R, truncate_toward_zero(T + 0.5 * P + 1));
            c.rectangle(L, truncate_toward_zero(B - 0.5 * P + 1), R, B);
        } else {
            c.rectangle(L, T, R, truncate_toward_zero(T + 0.5 * P));
            c.rectangle(L, truncate_toward_zero(B - 0.5 * P), R, B);
        }
        c.pen.colour = colore_inattivo;
    }
    const std::string_view comando = cl.get_primo_finecorsa();
    const Lettere l{lettere_g[k.z - 1], x0 + lettere_x[k.z - 1], y0 + lettere_y[k.z - 1]};
    const int g = l.g, gx = l.gx, gy = l.gy;
    if (tag_is(comando, "set")) {
        // Set draws an S between steps 3 and 4, two steps tall and centred on the axis; reset
        // draws an R in the same place.
        k.tratto({{x0 + 4 * P, y0 - P},
                  {x0 + 3 * P, y0 - P},
                  {x0 + 3 * P, y0},
                  {x0 + 4 * P, y0},
                  {x0 + 4 * P, y0 + P},
                  {x0 + 3 * P - 1, y0 + P}});
    } else if (tag_is(comando, "reset")) {
        k.tratto({{x0 + 3 * P, y0 + P - 1},
                  {x0 + 3 * P, y0 - P},
                  {x0 + 4 * P, y0 - P},
                  {x0 + 4 * P, y0},
                  {x0 + 3 * P, y0},
                  {x0 + 4 * P, y0 + P}});
    } else if (tag_is(comando, "timer_off")) {
        lettera_s(k, l);
        // Off-delay is an S followed by an R: a closed top loop and a leg from its middle to the
        // bottom right corner.
        k.tratto({{gx + g, gy + 2 * g}, {gx + g, gy}, {gx + 2 * g, gy}, {gx + 2 * g, gy + g + 1}});
        k.tratto({{gx + 2 * g, gy + g}, {gx + g, gy + g}, {gx + 2 * g + 1, gy + 2 * g + 1}});
    } else if (tag_is(comando, "timer_on")) {
        lettera_s(k, l);
        // On-delay is an S followed by an A: two legs, a top bar and a middle bar.
        k.tratto({{gx + g, gy + 2 * g}, {gx + g, gy}, {gx + 2 * g, gy}, {gx + 2 * g, gy + 2 * g + 1}});
        k.tratto({{gx + g, gy + g}, {gx + 2 * g, gy + g}});
    } else if (tag_is(comando, "timer_impulso")) {
        // Pulse timer: a raised pulse near step 4, above the axis. Level 1 draws nothing, and
        // levels 5 and 6 shift it right by 1 and 2 pixels.
        if (k.z >= 3) {
            const int e = k.z == 5 ? 1 : k.z == 6 ? 2 : 0;
            const int Y = truncate_toward_zero(y0 + 0.5 * P - b);
            const int x1 = x0 + 4 * P - b + cc - d + e;
            const int x2 = x0 + 4 * P - 2 * b + e;
            k.tratto({{x0 + 4 * P + e, Y},
                      {x1, Y},
                      {x1, Y - b},
                      {x2, Y - b},
                      {x2, Y},
                      {x0 + 4 * P - 3 * b + e, Y}});
        } else if (k.z == 2) {
            const int xa = truncate_toward_zero(x0 + 3.5 * P - 1);
            const int xb = truncate_toward_zero(x0 + 3.5 * P + 1);
            k.tratto({{x0 + 3 * P - 1, y0},
                      {xa, y0},
                      {xa, y0 - P + 2},
                      {xb, y0 - P + 2},
                      {xb, y0},
                      {x0 + 4 * P + 1, y0}});
        }
    }
}

template <size_t N>
void solenoide_verticale(StrokeList<N>& t, const Base& k, const cilindro& cl, int indice) {
    const int x0 = k.x0, y0 = k.y0, P = k.P;
    const int W = coil_box_half_width(indice);
    k.conduttori(t);
    scatola(t, k, W);
    // The slant runs inside the box from 2P left of its right side at the top to 4P left of it at
    // the bottom.
    k.tratto(t, {{x0 + W - 2 * P, y0 + 2 * P}, {x0 + W - 4 * P, y0 + 5 * P}});
    // Without "iec" contact labelling the symbol stops at the box and its slant.
    if (!tag_is(etichettatura_contatti, "iec")) return;
    // The link to the valve: dashes and an hourglass, right of the box unless the solenoid works
    // the left side of a bistable valve, plus a return spring on a monostable one.
    const int Y = truncate_toward_zero(y0 + 3.5 * P);
    // Monostable valves, and bistable ones worked from the "sinistro" side, put the link on the
    // right (v = 1); all others put it on the left.
    const bool destra = cl.get_monostabile() == 1 || tag_is(cl.get_lato(), "sinistro");
    const int v = destra ? 1 : -1;
    const int e = destra ? x0 + W : x0 - W;
    // Four dashes, each half a step long, at i = 0.5, 1.5, 2.5 and 3.5 steps out, so the last one
    // ends at 4 steps.
    for (double i = 0.5; i < 4; i += 1.0)
        k.tratto(
            t, {{truncate_toward_zero(e + v * i * P), Y}, {truncate_toward_zero(e + v * (i + 0.5) * P), Y}});
    // The hourglass spans 3 to 5 steps out from the top of the box to its bottom and closes at its
    // first point.
    k.tratto(t, {{e + v * 3 * P, y0 + 2 * P},
                 {e + v * 5 * P, y0 + 2 * P},
                 {e + v * 3 * P, y0 + 5 * P},
                 {e + v * 5 * P, y0 + 5 * P},
                 {e + v * 3 * P, y0 + 2 * P}});
    if (cl.get_monostabile() != 1) return;
    // The spring is laid out with +P offsets regardless of v, since it is drawn only for
    // monostable valves, where v is always 1.
    const int basso = truncate_toward_zero(y0 + 4.5 * P), alto = truncate_toward_zero(y0 + 2.5 * P);
    k.tratto(t, {{e + 4 * P, Y},
                 {e + 5 * P, Y},
                 {truncate_toward_zero(e + 5.5 * P), basso},
                 {truncate_toward_zero(e + 6.5 * P), alto},
                 {truncate_toward_zero(e + 7.5 * P), basso},
                 {truncate_toward_zero(e + 8.5 * P), alto},
                 {e + 9 * P, Y}});
}

// Its strokes go to the canvas as one list.
void solenoide_verticale(Canvas& c, const cilindro& cl, int indice) {
    const Base k = base(c, cl, true);
    StrokeList<48> t;
    solenoide_verticale(t, k, cl, indice);
    t.draw(c);
}

void solenoide_orizzontale(Canvas& c, const cilindro& cl) {
    const Base k = base(c, cl, false);
    const int x0 = k.x0, y0 = k.y0, P = k.P;
    // One chain: the leads joined by a zigzag whose peak and trough lie 1.5 steps on either side
    // of the axis, at steps 3 and 4.
    k.tratto({{x0, y0},
              {x0 + 2 * P, y0},
              {x0 + 3 * P, truncate_toward_zero(y0 + 1.5 * P)},
              {x0 + 4 * P, truncate_toward_zero(y0 - 1.5 * P)},
              {x0 + 5 * P, y0},
              {x0 + 7 * P + 1, y0}});
}

} // namespace

void disegna_attuatore_elettrico(Canvas& c, int indice) {
    // Only slots 1 to max_cilindri - 1 are drawn; any other index draws nothing.
    if (indice < 1 || indice >= max_cilindri) return;
    const cilindro& cl = cilindri[static_cast<size_t>(indice)];
    const std::string_view tipo = cl.get_tipo();
    // A type not named below draws nothing. For coils and solenoids, "sotto" gives the vertical
    // look and any other orientation the horizontal one.
    if (tag_is(tipo, "motore")) {
        disegna_motore_elettrico(c, cl);
    } else if (tag_is(tipo, "lampada")) {
        // The global print flag decides whether IEC terminal numbering turns every lamp white.
        disegna_lampada(c, cl, stampa_in_corso);
    } else if (tag_is(tipo, "triplo")) {
        if (tag_is(cl.get_orientamento(), "sotto"))
            bobina_verticale(c, cl, indice);
        else
            bobina_orizzontale(c, cl);
    } else if (tag_is(tipo, "quadro")) {
        if (tag_is(cl.get_orientamento(), "sotto"))
            solenoide_verticale(c, cl, indice);
        else
            solenoide_orizzontale(c, cl);
    }
}
