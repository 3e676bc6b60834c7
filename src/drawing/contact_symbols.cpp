// The electric branch of the valve painter: relay and PLC contacts, limit switches, sensors,
// push-buttons, maintained switches and timer contacts, vertical ("sotto") or horizontal.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "sheet/globals.h"
#include "drawing/sheet_canvas.h"
#include "drawing/sensor_marks.h"
#include "drawing/sheet_geometry.h"
#include "drawing/stroke_list.h"
#include "drawing/valve_symbol.h"
#include "model/store.h"
#include "platform/canvas.h"

namespace {

// Small offsets by zoom level.
struct Scarti {
    // Each field is a pixel offset that the contact shapes add to multiples of the grid step g.
    int a, b, c, d, e, h, k, q, t, w, r, s;
};
// The table has one row per zoom level from 1 to 6 and is read at livello_zoom - 1; draw_contact
// returns before reading it for any other level.
constexpr Scarti tabella_scarti[6] = {
    {1, 1, 0, 1, 2, 6, 2, 1, 1, 1, 0, 0}, {3, 2, 0, 1, 2, 6, 0, 2, 1, 1, 0, 1},
    {4, 2, 1, 1, 2, 0, 0, 3, 0, 0, 0, 0}, {5, 3, 0, 2, 3, 0, 1, 4, 0, 0, 0, 0},
    {8, 4, 2, 2, 4, 0, 0, 5, 1, 0, 2, 0}, {10, 5, 2, 3, 5, 0, 0, 6, 0, 0, 2, 0},
};

using P = std::pair<double, double>;

// A symbol drawn from the reference point R: every point is R plus an offset, the fractional
// ones truncated toward zero.
struct ContactSymbol {
    int rx, ry;
    // Example: R (100, 50) and offset (2.5, -0.5) give (102, 49), because 102.5 truncates to 102
    // and 49.5 to 49.
    QPoint punto(P p) const {
        return {truncate_toward_zero(rx + p.first), truncate_toward_zero(ry + p.second)};
    }
    // The offsets are handed to draw_chain on the sheet canvas, each one mapped through punto.
    [[gnu::always_inline]] void polyline_of(std::initializer_list<P> punti) const {
        draw_chain(sheet_canvas(), punti, [this](P p) { return punto(p); });
    }
    // A dash of the actuator line at height y, from x1 to x2.
    void tratto(double x1, double x2, double y) const { polyline_of({{x1, y}, {x2, y}}); }
    // Draws the ellipse bounded by corners a and b, both offsets from R.
    void ellipse_of(P a, P b) const {
        const QPoint p = punto(a), q = punto(b);
        sheet_canvas().ellipse(p.x(), p.y(), q.x(), q.y());
    }
};

// Built once per draw from the grid step and the zoom row. na comes from the valve's tipo "A", and
// verticale from its orientation "sotto".
struct Context {
    double g;
    Scarti z;
    int livello;
    bool na; // tipo "A": normally open
    bool verticale;
};

// Common vertical contact body (blade style).
void vertical_body(const ContactSymbol& s, const Context& k, bool azionato) {
    const double g = k.g;
    const double a = k.z.a;
    // N.O.: a lead from 0 to 2g, then a blade from 6g up to 4g that slants left, ending at -g at
    // rest and at -b when actuated. N.C.: a hook to the right at 2g + a; the resting blade stops a
    // pixels above the hook, and the actuated one reaches the hook's height.
    if (k.na) {
        s.polyline_of({{0, 0}, {0, 2 * g}});
        if (azionato)
            s.polyline_of({{0, 6 * g}, {0, 4 * g}, {-k.z.b, 2 * g}, {0, 2 * g}});
        else
            s.polyline_of({{0, 6 * g}, {0, 4 * g}, {-g, 2 * g}});
    } else {
        s.polyline_of({{0, 0}, {0, 2 * g + a}, {g, 2 * g + a}});
        if (azionato)
            s.polyline_of({{0, 6 * g}, {0, 4 * g}, {g + a, 2 * g + a}});
        else
            s.polyline_of({{0, 6 * g}, {0, 4 * g}, {g, 2 * g}});
    }
}

// These are the terminal circles of radius a, centred at 2g and 4g on the axis of a horizontal
// symbol.
void end_circles(const ContactSymbol& s, const Context& k) {
    const double g = k.g, a = k.z.a;
    s.ellipse_of({2 * g - a, -a}, {2 * g + a, a});
    s.ellipse_of({4 * g - a, -a}, {4 * g + a, a});
}

// Relay or PLC contact.
void relay_contact(const ContactSymbol& s, const Context& k, const valvola& v) {
    const double g = k.g;
    if (k.verticale) {
        vertical_body(s, k, !tag_is(v.get_posizione(), "NO"));
        return;
    }
    // A valve with a single position is a PLC contact. It is never drawn actuated, and its N.C.
    // form gets a short slash between the plates in place of the long diagonal.
    const bool plc = v.get_numero_posizioni() == 1;
    const bool azionato = !plc && !tag_is(v.get_posizione(), "NO");
    const double w = k.z.w;
    // box draws a rectangle from 2.5g to 3.5g + w between heights -2g and 2g; it marks an actuated
    // relay contact.
    auto box = [&] {
        s.polyline_of({{2.5 * g, -2 * g},
                       {3.5 * g + w, -2 * g},
                       {3.5 * g + w, 2 * g},
                       {2.5 * g, 2 * g},
                       {2.5 * g, -2 * g}});
    };
    s.polyline_of({{0, 0}, {2 * g, 0}});
    s.polyline_of({{2 * g, -2 * g}, {2 * g, 2 * g}});
    s.polyline_of({{4 * g, -2 * g}, {4 * g, 2 * g}});
    if (k.na) {
        if (azionato) {
            s.polyline_of({{4 * g + 1, 0}, {6 * g, 0}});
            box();
        } else {
            s.polyline_of({{4 * g, 0}, {6 * g + 1, 0}});
        }
        return;
    }
    s.polyline_of({{4 * g, 0}, {6 * g, 0}});
    if (plc) {
        s.polyline_of({{2 * g + 3, g}, {4 * g - 2, -g}});
        return;
    }
    if (azionato) box();
    s.polyline_of({{g, -2 * g}, {5 * g, 2 * g}});
}

// Limit switch, and a sensor drawn horizontally.
void finecorsa(const ContactSymbol& s, const Context& k, const valvola& v) {
    const double g = k.g, a = k.z.a, b = k.z.b, c = k.z.c;
    // alto holds for zoom levels 4 to 6, which place the blade tips and the roller stroke
    // differently.
    const bool alto = k.livello >= 4;
    if (k.verticale) {
        const bool azionato = !tag_is(v.get_posizione(), "NO");
        if (k.na && azionato) {
            s.polyline_of({{0, 0}, {0, 2 * g}});
            const P blade = alto ? P{-b + 2, 2 * g - c} : P{-b, 2 * g - c};
            s.polyline_of({{0, 6 * g}, {0, 4 * g}, blade});
            const P p = alto ? P{-c, 3 * g - a - c} : P{0, 3 * g - a};
            s.polyline_of({{0, 4 * g}, {-a, 3 * g}, p});
        } else if (k.na) {
            vertical_body(s, k, false);
            const P p = alto ? P{-g + a - c - 4, 3 * g - a - c} : P{-g + a - 1, 3 * g - a};
            s.polyline_of({{0, 4 * g}, {-g, 3 * g}, p});
        } else if (azionato) {
            vertical_body(s, k, true);
            s.polyline_of({{0, 4 * g}, {a, 3 * g}, {g, 3 * g}});
        } else {
            vertical_body(s, k, false);
            s.polyline_of({{0, 4 * g}, {2, 3 * g - 2}, {a, 3 * g - 2}});
        }
        return;
    }
    // Horizontal: an N.O. switch counts as actuated unless its position is "NO". An N.C. switch
    // counts as actuated only when its position is "SI", so any other position draws it at rest.
    const bool azionato = k.na ? !tag_is(v.get_posizione(), "NO") : tag_is(v.get_posizione(), "SI");
    s.polyline_of({{0, 0}, {2 * g, 0}});
    s.polyline_of({{4 * g, 0}, {6 * g + 1, 0}});
    // Every blade starts at o, a pixels right of the left terminal circle's centre, and each case
    // draws a second stroke from o as well.
    const P o{2 * g + a, 0};
    if (k.na && !azionato) {
        s.polyline_of({o, {4 * g, g + a}});
        s.polyline_of({o, {3 * g + b, g + b}, {3 * g + a + b - 2, g}});
    } else if (k.na) {
        s.polyline_of({o, {4 * g, a}});
        s.polyline_of({o, {3 * g + a, a + b}, {4 * g - b, b}});
    } else if (!azionato) {
        s.polyline_of({o, {4 * g, -a}});
        s.polyline_of({o, {3 * g + a, -a - b}, {4 * g - b, -b}});
    } else {
        s.polyline_of({o, {4 * g, -g - a}});
        s.polyline_of({o, {3 * g + b, -g - b}, {3 * g + a + b - 2, -g}});
    }
    end_circles(s, k);
}

enum class OperatorLine { sensore, pulsante, leva };

// The dashed actuator line at height 3g that links a sensor or push-button head to the blade.
void operating_line(const ContactSymbol& s, const Context& k, OperatorLine tipo, bool azionato) {
    const double g = k.g, a = k.z.a, b = k.z.b, c = k.z.c, e = k.z.e, h = k.z.h, kk = k.z.k;
    // All dashes lie at y = 3g, halfway between the blade's ends at 2g and 4g.
    const double y = 3 * g;
    const int z = k.livello;
    // Zoom level 1 draws one continuous dash in place of the broken line, using only a, b and c.
    if (z == 1) {
        if (k.na)
            azionato ? s.tratto(-2 * g + a, -a + b + c, y) : s.tratto(-2 * g, -a, y);
        else
            azionato ? s.tratto(-2 * g + a, 2 * a, y) : s.tratto(-2 * g, a, y);
        return;
    }
    // At rest the line ends at -a, beside the resting blade. It is three dashes, or for a lever
    // one stroke with a notch rising to 4g. An N.C. contact adds two dashes to the right, up to a.
    if (!azionato) {
        if (tipo == OperatorLine::leva) {
            if (z == 2)
                s.polyline_of(
                    {{-2 * g + 1, y}, {-a - 4 * e + 2, y}, {-a - 3 * e + 3, 4 * g}, {-a - e, y}, {-a, y}});
            else
                s.polyline_of({{-2 * g, y}, {-a - 4 * e, y}, {-a - 3 * e + 1, 4 * g}, {-a - e, y}, {-a, y}});
        } else {
            s.tratto(-2 * g, -a - 4 * e, y);
            s.tratto(-a - 3 * e, -a - 2 * e, y);
            s.tratto(-a - e, -a, y);
        }
        if (!k.na) {
            s.tratto(-a + e, -a + 2 * e, y);
            s.tratto(-a + 3 * e, a, y);
        }
        return;
    }
    // When actuated the line starts a pixels further right than at rest, at -2g + a.
    if (tipo == OperatorLine::leva) {
        if (z == 2)
            s.polyline_of(
                {{-2 * g + a + 1, y}, {-4 * e + 1, y}, {-2.5 * e + 1, 4 * g}, {-a + 2 * c + kk + 1, y}});
        else
            s.polyline_of(
                {{-2 * g + a, y}, {-4 * e, y}, {-2.5 * e, 4 * g}, {-a + 2 * c + kk, y}, {-a + b + c - h, y}});
    } else {
        if (tipo == OperatorLine::pulsante && z == 2)
            s.tratto(-2 * g + a + 1, -4 * e + 1, y);
        else
            s.tratto(-2 * g + a, -4 * e, y);
        s.tratto(-3 * e, -2 * e, y);
        // An N.C. sensor's line runs on past the upright to the blade on its right: it has no
        // short dash by a blade tip on the left, and its dash to the upright shows at every zoom.
        const bool sensore_nc = tipo == OperatorLine::sensore && !k.na;
        if (z != 4 || sensore_nc) s.tratto(-e, 0, y);
        if (!sensore_nc) s.tratto(-a + 2 * c + kk, -a + b + c - h, y);
    }
    // An N.C. contact gets two more dashes to the right of the upright, ending at 2a.
    if (!k.na) {
        s.tratto(e, 2 * e, y);
        s.tratto(3 * e, 2 * a, y);
    }
}

void sensore(const ContactSymbol& s, const Context& k, const valvola& v) {
    // When actuated, the sensor mark moves a pixels right, together with the start of the line.
    // Its anchor is seven steps left of R and 4.5 steps plus t below it.
    const bool azionato = !tag_is(v.get_posizione(), "NO");
    vertical_body(s, k, azionato);
    operating_line(s, k, OperatorLine::sensore, azionato);
    const QPoint m = s.punto({-7 * k.g + (azionato ? k.z.a : 0), 4.5 * k.g + k.z.t});
    disegna_segno_sensore(sheet_canvas(), true, true, m.x(), m.y(), PostoSensore::sinistro, 0);
}

void button_or_lever(const ContactSymbol& s, const Context& k, const valvola& v) {
    const double g = k.g, a = k.z.a, q = k.z.q;
    const bool azionato = !tag_is(v.get_posizione(), "NO");
    if (k.verticale) {
        // The head is a bracket at x -2g with arms q long at 2g and 4g, shifted a pixels right
        // when actuated.
        const double dx = azionato ? a : 0;
        s.polyline_of({{-2 * g + dx, 2 * g}, {-2 * g + dx + q, 2 * g}});
        s.polyline_of({{-2 * g + dx, 4 * g}, {-2 * g + dx + q, 4 * g}});
        vertical_body(s, k, azionato);
        s.polyline_of({{-2 * g + dx, 2 * g}, {-2 * g + dx, 4 * g}});
        // A LEVA command draws the lever line with its notch; any other command draws the
        // push-button line.
        operating_line(s, k,
                       tag_is(v.get_comando_sinistro(), "LEVA") ? OperatorLine::leva : OperatorLine::pulsante,
                       azionato);
        return;
    }
    // N.O.: the bar across the terminals sits 2g above the axis at rest and drops to a above it
    // when pressed, its stem moving with it. N.C.: the bar sits a below the axis at rest and 2g
    // below when pressed.
    if (k.na) {
        s.polyline_of({{4 * g, 0}, {6 * g + 1, 0}});
        s.polyline_of({{0, 0}, {2 * g, 0}});
        if (azionato) {
            s.polyline_of({{2 * g - a, -a}, {4 * g + a, -a}});
            s.polyline_of({{3 * g, -a}, {3 * g, -2 * g - a}});
        } else {
            s.polyline_of({{2 * g - a, -2 * g}, {4 * g + a, -2 * g}});
            s.polyline_of({{3 * g, -2 * g}, {3 * g, -4 * g}});
        }
    } else {
        s.polyline_of({{4 * g, 0}, {6 * g, 0}});
        s.polyline_of({{0, 0}, {2 * g, 0}});
        if (azionato) {
            s.polyline_of({{2 * g - a, 2 * g}, {4 * g + a, 2 * g}});
            s.polyline_of({{3 * g, 2 * g}, {3 * g, -a}});
        } else {
            s.polyline_of({{2 * g - a, a}, {4 * g + a, a}});
            s.polyline_of({{3 * g, a}, {3 * g, -2 * g + a - k.z.c}});
        }
    }
    end_circles(s, k);
}

// Closed triangle through three offsets from R, stroked as one chain back to p1.
void triangolo(const ContactSymbol& s, P p1, P p2, P p3) {
    s.polyline_of({p1, p2, p3, p1});
}

// Timer contacts: no lead-in, no tail; the symbol spans six grid steps from the origin.
void timer_contact(const ContactSymbol& s, const Context& k, const valvola& v, bool ritardo_apertura) {
    const double g = k.g, a = k.z.a, b = k.z.b, c = k.z.c, d = k.z.d;
    const double y = 3 * g;
    // Vertical: a triangle at y 3g marks the delay and its shaft runs toward the blade. Its side
    // and the way it points depend on ritardo_apertura, on N.O. or N.C., and on actuated or at
    // rest.
    if (k.verticale) {
        const bool azionato = !tag_is(v.get_posizione(), "NO");
        vertical_body(s, k, azionato);
        if (ritardo_apertura) {
            if (k.na && !azionato) {
                triangolo(s, {-2 * g, y - b}, {-2 * g - a, y}, {-2 * g, y + b});
                s.polyline_of({{-2 * g - a, y}, {-a, y}});
            } else if (k.na) {
                triangolo(s, {-2 * g + a, y - b}, {-2 * g, y}, {-2 * g + a, y + b});
                s.polyline_of({{-2 * g, y}, {-c, y}});
            } else if (!azionato) {
                s.polyline_of({{2 * g + a, y}, {a, y}});
                triangolo(s, {2 * g, y - b}, {2 * g + a, y}, {2 * g, y + b});
            } else {
                s.polyline_of({{3 * g, y}, {g, y}});
                triangolo(s, {2 * g + a, y - b}, {3 * g, y}, {2 * g + a, y + b});
            }
        } else {
            if (k.na && !azionato) {
                triangolo(s, {2 * g - a, y - b}, {2 * g, y}, {2 * g - a, y + b});
                s.polyline_of({{2 * g, y}, {-a, y}});
            } else if (k.na) {
                triangolo(s, {2 * g, y - b}, {2 * g + a, y}, {2 * g, y + b});
                s.polyline_of({{2 * g + a, y}, {-d, y}});
            } else if (!azionato) {
                s.polyline_of({{-2 * g, y}, {a, y}});
                triangolo(s, {-2 * g + a, y - b}, {-2 * g, y}, {-2 * g + a, y + b});
            } else {
                s.polyline_of({{-2 * g + a, y}, {g, y}});
                triangolo(s, {-g, y - b}, {-2 * g + a, y}, {-g, y + b});
            }
        }
        return;
    }
    // The same actuation rule as the horizontal limit switch: for N.C. only a "SI" position counts
    // as actuated.
    const bool azionato = k.na ? !tag_is(v.get_posizione(), "NO") : tag_is(v.get_posizione(), "SI");
    s.polyline_of({{4 * g, 0}, {6 * g, 0}});
    s.polyline_of({{0, 0}, {2 * g, 0}});
    P fine_lama, centro, obliquo_1, obliquo_2, gambo;
    const double r = k.z.r, ss = k.z.s;
    // The slanted ends of the delayed-on mark lie below its centre, those of the delayed-off
    // mark above it.
    const double su = ritardo_apertura ? -1 : 1;
    // Example at zoom level 2 (a 3) with g 10, N.O. at rest, not ritardo_apertura (su 1): centre
    // (30, 27), slanted ends (25, 32) and (35, 32), stem to (30, 7), all offsets from R.
    if (k.na && !azionato) {
        fine_lama = {4 * g, g + a};
        centro = {3 * g, 3 * g - a};
        obliquo_1 = {2.5 * g, 3 * g + su * 0.5 * g - a};
        gambo = {3 * g, g - a};
    } else if (k.na) {
        fine_lama = {4 * g, a};
        centro = {3 * g, 2 * g};
        obliquo_1 = {2.5 * g, 2 * g + su * 0.5 * g};
        gambo = {3 * g, b - 1};
    } else if (!azionato) {
        fine_lama = {4 * g, -a};
        centro = {3 * g, 2 * g};
        obliquo_1 = {2.5 * g, 2 * g - su * 0.5 * g};
        gambo = {3 * g, -r + ss - 2};
    } else {
        fine_lama = {4 * g, -g - a};
        centro = {3 * g, 2 * g - a};
        // In this case the sign is picked directly and runs opposite to su: for ritardo_apertura
        // the slanted ends lie below the centre.
        obliquo_1 = {2.5 * g, 2 * g + (ritardo_apertura ? 0.5 : -0.5) * g - a};
        gambo = {3 * g, -a};
    }
    obliquo_2 = {3.5 * g, obliquo_1.second};
    s.polyline_of({{2 * g + a, 0}, fine_lama});
    s.polyline_of({centro, obliquo_1});
    s.polyline_of({centro, obliquo_2});
    s.polyline_of({centro, gambo});
    end_circles(s, k);
}

enum class ContactFamily { rele, finecorsa, sensore, pulsante, ritardo_apertura, ritardo_chiusura, nessuna };

// CONTATTO is tested first. A sensor oriented "destra" is drawn as a limit switch, one oriented
// "sotto" as a vertical sensor, and a sensor with any other orientation is not drawn.
ContactFamily famiglia(const valvola& v) {
    const std::string_view tipo = v.get_comando_sinistro();
    const std::string_view ori = v.get_orientamento();
    if (tag_is(tipo, "CONTATTO")) return ContactFamily::rele;
    if (tag_is(tipo, "FINECORSA") || (tag_is(tipo, "SENSORE") && tag_is(ori, "destra")))
        return ContactFamily::finecorsa;
    if (tag_is(tipo, "SENSORE"))
        return tag_is(ori, "sotto") ? ContactFamily::sensore : ContactFamily::nessuna;
    if (tag_is(tipo, "PULSANTE") || tag_is(tipo, "LEVA")) return ContactFamily::pulsante;
    if (tag_is(tipo, "TIMER_RITAP")) return ContactFamily::ritardo_apertura;
    // The pulse timer's contact is evaluated like a delayed-on contact: it is drawn as one.
    if (tag_is(tipo, "TIMER_RICHIUS") || tag_is(tipo, "TIMER_IMPULSO"))
        return ContactFamily::ritardo_chiusura;
    return ContactFamily::nessuna;
}

} // namespace

void draw_contact(int indice, int ox, int oy) {
    // An index outside valvole or a zoom level outside 1 to 6 draws nothing.
    if (indice < 1 || indice >= max_valvole || livello_zoom < 1 || livello_zoom > 6) return;
    const valvola& v = valvole[static_cast<size_t>(indice)];
    const ContactFamily f = famiglia(v);
    if (f == ContactFamily::nessuna) return;
    const Context k{static_cast<double>(passo_griglia), tabella_scarti[livello_zoom - 1], livello_zoom,
                    tag_is(v.get_tipo(), "A"), tag_is(v.get_orientamento(), "sotto")};
    const double g = k.g;
    const bool timer = f == ContactFamily::ritardo_apertura || f == ContactFamily::ritardo_chiusura;
    // Timer contacts are drawn from the origin itself, with no lead-in and no tail.
    if (timer) {
        const ContactSymbol s{ox, oy};
        timer_contact(s, k, v, f == ContactFamily::ritardo_apertura);
        return;
    }
    // The frame: lead-in, the symbol from R half a step further, and a tail that ends seven
    // grid steps from the origin.
    Canvas& c = sheet_canvas();
    // Example, horizontal, with g 10 and origin (100, 200): R is (105, 200), and the lead-in runs
    // to (125, 200), where the symbol's 2g offset begins. The symbol ends at 165, and the tail
    // reaches 171 + t.
    const ContactSymbol s = k.verticale ? ContactSymbol{ox, truncate_toward_zero(oy + 0.5 * g)}
                                        : ContactSymbol{truncate_toward_zero(ox + 0.5 * g), oy};
    c.move_to(ox, oy);
    if (k.verticale)
        c.line_to(ox, truncate_toward_zero(oy + 2.5 * g));
    else
        c.line_to(truncate_toward_zero(ox + 2.5 * g), oy);
    switch (f) {
    case ContactFamily::rele:
        relay_contact(s, k, v);
        break;
    case ContactFamily::finecorsa:
        finecorsa(s, k, v);
        break;
    case ContactFamily::sensore:
        sensore(s, k, v);
        break;
    case ContactFamily::pulsante:
        button_or_lever(s, k, v);
        break;
    // nessuna has already returned and the timers were drawn above, so no other family reaches
    // this point.
    default:
        break;
    }
    if (k.verticale)
        s.polyline_of({{0, 6 * g}, {0, 6.5 * g + 1 + k.z.t}});
    else
        s.polyline_of({{6 * g, 0}, {6.5 * g + 1 + k.z.t, 0}});
}
