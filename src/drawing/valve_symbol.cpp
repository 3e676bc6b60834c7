/*
 * Draws a valve symbol, or hands a contact on, from a record in valvole. The record's tags are
 * parsed once into a Record. draw_valve_body places the body origin, which shifts one module when
 * switched. It then draws the body with its flow paths and arrow heads, batches the closed-port
 * marks, port stubs and exhaust marks into one stroke list, and, in normal orientation, writes
 * port names and pilot numbers. It draws the operators at both ends last. All layout tables are in
 * grid steps of an ori_nor body eight steps long and four across, mapped to the other orientations
 * by oriented().
 */
#include "drawing/valve_symbol.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "drawing/flow_arrows.h"
#include "drawing/sheet_canvas.h"
#include "drawing/sheet_geometry.h"
#include "drawing/stroke_list.h"
#include "drawing/valve_operators.h"
#include "drawing/valve_parts.h"
#include "model/store.h"
#include "platform/canvas.h"

namespace {

// A point in grid steps, u along the ori_nor body and v across it.
struct U {
    int u, v;
};

// Arrow heads by orientation: ori_nor, ori_cap, ver_sin, ver_des.
using Tags = std::array<Punta, 4>;
// The order of each set must match column(): ori_nor, ori_cap, ver_sin, ver_des.
constexpr Tags SU{Punta::su, Punta::giu, Punta::sinistra, Punta::destra};
constexpr Tags GIU{Punta::giu, Punta::su, Punta::destra, Punta::sinistra};
constexpr Tags S52{Punta::su_sinistra_52, Punta::giu_destra_52, Punta::sinistra_scendi_52,
                   Punta::destra_sali_52};
constexpr Tags SD{Punta::su_destra, Punta::giu_sinistra_52, Punta::sinistra_sali_52, Punta::destra_scendi_52};
constexpr Tags SD44{Punta::su_destra_44, Punta::giu_sinistra_44, Punta::su_sinistra_32, Punta::giu_destra_32};
constexpr Tags GD{Punta::giu_destra, Punta::su_sinistra, Punta::su_destra_32, Punta::giu_sinistra_32};

// What a valve record's tags say, read once per symbol.
enum class Tipo { a, b, altro };
enum class Posizione { no, si, altro };
enum class Comando { elettrico, pn, bottone, rotella, leva, molla, niente, altro };

// Any unrecognised type becomes altro, which later drops the flow paths and pilot numbers.
Tipo parse_tipo(std::string_view t) {
    if (tag_is(t, "A")) return Tipo::a;
    if (tag_is(t, "B")) return Tipo::b;
    return Tipo::altro;
}

// An unrecognised position becomes altro, which drops the operators, port stubs and names.
Posizione parse_posizione(std::string_view p) {
    if (tag_is(p, "NO")) return Posizione::no;
    if (tag_is(p, "SI")) return Posizione::si;
    return Posizione::altro;
}

Comando parse_comando(std::string_view c) {
    if (tag_is(c, "ELETTRICO")) return Comando::elettrico;
    if (tag_is(c, "PN")) return Comando::pn;
    if (tag_is(c, "BOTTONE")) return Comando::bottone;
    if (tag_is(c, "ROTELLA")) return Comando::rotella;
    if (tag_is(c, "LEVA")) return Comando::leva;
    if (tag_is(c, "MOLLA")) return Comando::molla;
    if (tag_is(c, "NIENTE")) return Comando::niente;
    return Comando::altro;
}

// Holds a reference to the valve, so it must not outlive the valvole entry it was read from.
struct Record {
    const valvola& v;
    Orientamento ori;
    Tipo tipo;
    Posizione pos;
    Comando sinistro, destro;
    int vie;
};

Record read_record(const valvola& v) {
    return {v,
            parse_orientation(v.get_orientamento()),
            parse_tipo(v.get_tipo()),
            parse_posizione(v.get_posizione()),
            parse_comando(v.get_comando_sinistro()),
            parse_comando(v.get_comando_destro()),
            v.get_numero_vie()};
}

struct Freccia {
    U punto;
    const Tags* tags;
};

// Lines drawn inside the body, the arrow heads on them, and the points that get a closed-port
// mark.
struct FlowPaths {
    std::vector<std::pair<U, U>> segmenti;
    std::vector<Freccia> frecce;
    std::vector<U> chiuse;
};

// Flow paths of the square on the ports, in ori_nor grid steps from the body origin.
const FlowPaths* flow_paths(int vie, Tipo tipo) {
    // Each table lists segments, then arrows, then closed ports, as ori_nor grid points with u
    // from 0 to 8 and v from 0 to 4.
    static const FlowPaths v52a{{{{1, 0}, {2, 4}}, {{3, 0}, {3, 4}}, {{5, 0}, {5, 4}}, {{7, 0}, {6, 4}}},
                                {{{1, 0}, &S52}, {{7, 0}, &SD}, {{3, 4}, &GIU}, {{5, 4}, &GIU}},
                                {{1, 4}, {7, 4}}};
    static const FlowPaths v52b{{{{2, 4}, {3, 0}}, {{1, 0}, {1, 4}}, {{5, 0}, {6, 4}}, {{7, 0}, {7, 4}}},
                                {{{5, 0}, &S52}, {{3, 0}, &SD}, {{1, 4}, &GIU}, {{7, 4}, &GIU}},
                                {{3, 4}, {5, 4}}};
    static const FlowPaths v42a{{{{1, 0}, {3, 4}}, {{1, 4}, {3, 0}}, {{5, 0}, {5, 4}}, {{7, 0}, {7, 4}}},
                                {{{3, 0}, &SD44}, {{5, 0}, &SU}, {{3, 4}, &GD}, {{7, 4}, &GIU}},
                                {}};
    static const FlowPaths v42b{{{{3, 0}, {3, 4}}, {{1, 0}, {1, 4}}, {{5, 0}, {7, 4}}, {{5, 4}, {7, 0}}},
                                {{{7, 0}, &SD44}, {{1, 0}, &SU}, {{3, 4}, &GIU}, {{7, 4}, &GD}},
                                {}};
    static const FlowPaths v32a{
        {{{1, 0}, {1, 4}}, {{5, 0}, {7, 4}}}, {{{1, 0}, &SU}, {{7, 4}, &GD}}, {{3, 4}, {5, 4}}};
    static const FlowPaths v32b{
        {{{1, 0}, {3, 4}}, {{5, 0}, {5, 4}}}, {{{5, 0}, &SU}, {{3, 4}, &GD}}, {{1, 4}, {7, 4}}};
    static const FlowPaths v22a{{{{2, 0}, {2, 4}}}, {{{2, 0}, &SU}}, {{6, 0}, {6, 4}}};
    static const FlowPaths v22b{{{{6, 0}, {6, 4}}}, {{{6, 0}, &SU}}, {{2, 0}, {2, 4}}};
    const bool a = tipo == Tipo::a;
    // An unrecognised type gets no flow paths, whatever the port count.
    if (tipo == Tipo::altro) return nullptr;
    switch (vie) {
    case 5:
        return a ? &v52a : &v52b;
    case 4:
        return a ? &v42a : &v42b;
    case 3:
        return a ? &v32a : &v32b;
    case 2:
        return a ? &v22a : &v22b;
    // Any other port count, the contact's 10 included, has no flow paths, so only the outline is
    // drawn.
    default:
        return nullptr;
    }
}

// Column into a Tags set. altro shares column 3 with ver_des, but draw_body is only reached for
// real orientations.
int column(Orientamento o) {
    switch (o) {
    case Orientamento::ori_nor:
        return 0;
    case Orientamento::ori_cap:
        return 1;
    case Orientamento::ver_sin:
        return 2;
    default:
        return 3;
    }
}

// Image of an ori_nor point in the valve's orientation.
U oriented(Orientamento o, U p) {
    // ori_cap turns the body half round, so (1, 0) maps to (7, 4). ver_sin maps (u, v) to (v, 8 −
    // u), so (1, 0) maps to (0, 7). ver_des maps (u, v) to (4 − v, u), so (1, 0) maps to (4, 1).
    switch (o) {
    case Orientamento::ori_cap:
        return {8 - p.u, 4 - p.v};
    case Orientamento::ver_sin:
        return {p.v, 8 - p.u};
    case Orientamento::ver_des:
        return {4 - p.v, p.u};
    default:
        return p;
    }
}

struct Body {
    Orientamento ori;
    int ox, oy;
    // With ox = 100, oy = 100 and a grid step of 5, the ori_nor point (7, 4) maps to (135, 120).
    QPoint pixel(U p) const {
        const U q = oriented(ori, p);
        return {ox + q.u * passo_griglia, oy + q.v * passo_griglia};
    }
    // Outward normal of the edge an (ori_nor) edge point lies on, after the transform.
    QPoint fuori(U p) const {
        // Only meaningful for points on a long edge, which is where all ports lie. The edge is
        // chosen from the mapped coordinate: 0 means top or left, anything else bottom or right.
        const U q = oriented(ori, p);
        if (orizzontale(ori)) return q.v == 0 ? QPoint(0, -1) : QPoint(0, 1);
        return q.u == 0 ? QPoint(-1, 0) : QPoint(1, 0);
    }
};

// The body's outline and the line between its squares.
template <size_t N> void body_strokes(StrokeList<N>& tratti, Orientamento o, int ox, int oy) {
    const int g = passo_griglia;
    // A horizontal body is eight steps by four, and a vertical one four by eight. The chain
    // returns to the origin to close the outline.
    const int w = orizzontale(o) ? 8 : 4;
    const int h = orizzontale(o) ? 4 : 8;
    tratti.chain({{ox, oy}, {ox + w * g, oy}, {ox + w * g, oy + h * g}, {ox, oy + h * g}, {ox, oy}});
    if (orizzontale(o))
        tratti.line({ox + 4 * g, oy}, {ox + 4 * g, oy + 4 * g});
    else
        tratti.line({ox, oy + 4 * g}, {ox + 4 * g, oy + 4 * g});
}

// The tag of a closed-port mark names its edge: left edge "destra", right edge "sinistra".
Lato closed_port_side(QPoint fuori) {
    // closed_port_direction keeps the stem along the tag at the sides. A mark on the left edge is
    // therefore tagged destra so its stem runs right, into the square.
    if (fuori.y() < 0) return Lato::sopra;
    if (fuori.y() > 0) return Lato::sotto;
    return fuori.x() < 0 ? Lato::destra : Lato::sinistra;
}

// The exhaust mark points away from the port: its tag is the outward direction.
Lato exhaust_side(QPoint fuori) {
    // Unlike closed-port marks, the tag is the outward direction itself, so the triangle points
    // away from the body.
    if (fuori.y() < 0) return Lato::sopra;
    if (fuori.y() > 0) return Lato::sotto;
    return fuori.x() < 0 ? Lato::sinistra : Lato::destra;
}

// The marks of closed ports, the port stubs and the exhaust marks, drawn one after the other: one
// list of strokes.
using PortStrokes = StrokeList<32>;

// The body and its flow paths (if any) as one list of strokes, then the paths' arrow heads; their
// closed ports are added to `porte`.
void draw_body(const Body& corpo, const FlowPaths* p, const QColor& colore, PortStrokes& porte) {
    Canvas& c = sheet_canvas();
    // The outline, the divider and the path segments go to the canvas in one call before the arrow
    // heads, so the heads are painted over the lines.
    StrokeList<18> tratti;
    body_strokes(tratti, corpo.ori, corpo.ox, corpo.oy);
    if (p)
        for (const auto& s : p->segmenti)
            tratti.line(corpo.pixel(s.first), corpo.pixel(s.second));
    tratti.draw(c);
    // Without flow paths there are no arrows and no closed ports.
    if (!p) return;
    const size_t colonna = static_cast<size_t>(column(corpo.ori));
    for (const Freccia& f : p->frecce) {
        const QPoint q = corpo.pixel(f.punto);
        disegna_punta_freccia(c, q.x(), q.y(), (*f.tags)[colonna], colore);
    }
    for (const U& u : p->chiuse) {
        const QPoint q = corpo.pixel(u);
        // Each closed-port mark adds its stem and bar to porte. They are drawn later in one call,
        // together with the stubs and exhaust marks.
        porte.write(4, [&](QPoint* t) {
            return tratti_via_chiusa(closed_port_side(corpo.fuori(u)), q.x(), q.y(), t);
        });
    }
}

// Open ports get a short stub, and exhausts a triangle, both at ori_nor grid points.
struct Ports {
    std::vector<U> monconi;
    std::vector<U> scarichi;
};

// Returns null for port counts outside 2 to 5. The caller then draws no stubs and no exhausts.
const Ports* porte(int vie) {
    static const Ports p5{{{5, 0}, {7, 0}, {6, 4}}, {{5, 4}, {7, 4}}};
    static const Ports p4{{{5, 0}, {7, 0}, {5, 4}}, {{7, 4}}};
    static const Ports p3{{{5, 0}, {5, 4}}, {{7, 4}}};
    static const Ports p2{{{6, 0}, {6, 4}}, {}};
    switch (vie) {
    case 5:
        return &p5;
    case 4:
        return &p4;
    case 3:
        return &p3;
    case 2:
        return &p2;
    default:
        return nullptr;
    }
}

void port_strokes(const Body& corpo, const Ports& p, PortStrokes& porte) {
    // A stub is one grid step plus one pixel long, along the outward normal. With a grid step of
    // 5, a top-edge port at (130, 100) gets a stub to (130, 94).
    const int l = passo_griglia + 1;
    for (const U& u : p.monconi) {
        const QPoint a = corpo.pixel(u);
        porte.line(a, a + l * corpo.fuori(u));
    }
    for (const U& u : p.scarichi) {
        const QPoint a = corpo.pixel(u);
        porte.write(8, [&](QPoint* t) {
            return tratti_triangolo_scarico(exhaust_side(corpo.fuori(u)), a.x(), a.y(), t);
        });
    }
}

using Offsets = std::array<QPoint, 6>; // by zoom level 1..6

// The ISO and DIN names of a port, each with one pixel offset from the port's pixel for each zoom
// level from 1 to 6.
struct PortName {
    U porta;
    const char* iso;
    const char* din;
    Offsets off_iso;
    Offsets off_din;
};

// Places shared by the 4/2, 3/2 and 2/2 valves.
constexpr Offsets alto_sin_iso{{{-5, -8}, {-6, -11}, {-8, -16}, {-10, -20}, {-15, -30}, {-20, -40}}};
constexpr Offsets alto_sin_din{{{-7, -8}, {-9, -12}, {-8, -16}, {-10, -20}, {-15, -30}, {-20, -40}}};
constexpr Offsets basso_sin_iso{{{-5, 1}, {-6, 2}, {-8, 4}, {-10, 5}, {-15, 7}, {-20, 10}}};
constexpr Offsets basso_sin_din{{{-7, 1}, {-9, 2}, {-8, 4}, {-10, 5}, {-15, 7}, {-20, 10}}};
constexpr Offsets basso_des_iso{{{4, 1}, {4, 2}, {8, 4}, {10, 5}, {15, 7}, {20, 10}}};
constexpr Offsets basso_des_din{{{4, 1}, {3, 2}, {8, 4}, {10, 5}, {15, 7}, {20, 10}}};

// Several entries of the 5/2 table equal the shared places but are spelled out, and a few differ
// from them by a pixel or two.
constexpr PortName nomi_5[]{
    {{5, 0},
     "4",
     "A",
     {{{-5, -8}, {-6, -11}, {-8, -16}, {-10, -20}, {-15, -30}, {-20, -40}}},
     {{{-7, -8}, {-9, -12}, {-8, -16}, {-10, -20}, {-15, -30}, {-20, -40}}}},
    {{7, 0},
     "2",
     "B",
     {{{1, -8}, {1, -11}, {5, -16}, {6, -20}, {7, -30}, {12, -40}}},
     {{{1, -8}, {3, -12}, {4, -16}, {6, -20}, {9, -30}, {14, -40}}}},
    {{5, 4},
     "5",
     "R",
     {{{-7, 1}, {-8, 2}, {-12, 4}, {-12, 5}, {-17, 7}, {-22, 10}}},
     {{{-9, 1}, {-11, 2}, {-12, 4}, {-12, 5}, {-17, 7}, {-22, 10}}}},
    {{7, 4},
     "3",
     "S",
     {{{4, 1}, {4, 2}, {8, 4}, {8, 5}, {10, 7}, {15, 10}}},
     {{{4, 1}, {3, 2}, {8, 4}, {10, 5}, {15, 7}, {20, 10}}}},
    {{6, 4},
     "1",
     "P",
     {{{6, 6}, {6, 10}, {10, 16}, {12, 20}, {17, 30}, {22, 40}}},
     {{{6, 8}, {5, 12}, {10, 18}, {12, 22}, {17, 32}, {22, 42}}}},
};
constexpr PortName nomi_4[]{
    {{5, 0}, "4", "A", alto_sin_iso, alto_sin_din},
    {{7, 0},
     "2",
     "B",
     {{{1, -8}, {2, -11}, {5, -16}, {6, -20}, {11, -30}, {16, -40}}},
     {{{1, -8}, {3, -12}, {5, -16}, {6, -20}, {11, -30}, {16, -40}}}},
    {{5, 4}, "1", "P", basso_sin_iso, basso_sin_din},
    {{7, 4}, "3", "R", basso_des_iso, basso_des_din},
};
// Switched, the upper right name stands further right.
constexpr PortName nomi_4_commutata[]{
    {{5, 0}, "4", "A", alto_sin_iso, alto_sin_din},
    {{7, 0},
     "2",
     "B",
     {{{1, -8}, {4, -11}, {5, -16}, {10, -20}, {15, -30}, {20, -40}}},
     {{{1, -8}, {3, -12}, {5, -16}, {10, -20}, {15, -30}, {20, -40}}}},
    {{5, 4}, "1", "P", basso_sin_iso, basso_sin_din},
    {{7, 4}, "3", "R", basso_des_iso, basso_des_din},
};
constexpr PortName nomi_3[]{
    {{5, 0}, "2", "A", alto_sin_iso, alto_sin_din},
    {{5, 4}, "1", "P", basso_sin_iso, basso_sin_din},
    {{7, 4}, "3", "R", basso_des_iso, basso_des_din},
};
constexpr PortName nomi_2[]{
    {{6, 0}, "2", "A", alto_sin_iso, alto_sin_din},
    {{6, 4}, "1", "P", basso_sin_iso, basso_sin_din},
};

// Only the 4-port valve has a separate switched layout. Unknown counts give an empty span, and so
// no names.
std::span<const PortName> port_names(int vie, bool commutata) {
    switch (vie) {
    case 5:
        return nomi_5;
    case 4:
        return commutata ? std::span<const PortName>(nomi_4_commutata) : std::span<const PortName>(nomi_4);
    case 3:
        return nomi_3;
    case 2:
        return nomi_2;
    default:
        return {};
    }
}

void write_text(QPoint p, const std::string& testo) {
    sheet_canvas().text_out(p.x(), p.y(), testo);
}

// Names are placed from the rest body, so they stay by the ports when the switched body slides.
// The caller guarantees a zoom level from 1 to 6 for the index.
void write_port_names(const Record& r, const Body& riposo, bool iso) {
    const int z = livello_zoom - 1;
    for (const PortName& n : port_names(r.vie, r.pos == Posizione::si)) {
        const Offsets& off = iso ? n.off_iso : n.off_din;
        write_text(riposo.pixel(n.porta) + off[static_cast<size_t>(z)], iso ? n.iso : n.din);
    }
}

// Pilot numbers belong to the actuators and move with the body.
void write_pilot_numbers(const Record& r, const Body& corpo) {
    // The numbers depend on port count and type. For example, a 5-port valve of type A gets 14 at
    // the left and 12 at the right, and type B swaps them. Unknown counts write nothing.
    if (r.tipo == Tipo::altro) return;
    const int vie = r.vie;
    const char* sin = nullptr;
    const char* des = nullptr;
    const bool a = r.tipo == Tipo::a;
    switch (vie) {
    case 5:
        sin = a ? "14" : "12";
        des = a ? "12" : "14";
        break;
    case 4:
        sin = a ? "12" : "14";
        des = a ? "14" : "12";
        break;
    case 3:
    case 2:
        sin = a ? "12" : "10";
        des = a ? "10" : "12";
        break;
    default:
        return;
    }
    const int z = livello_zoom - 1;
    static const Offsets sin_alto{{{-9, -9}, {-15, -12}, {-24, -16}, {-26, -20}, {-30, -30}, {-41, -40}}};
    static const Offsets sin_basso{{{-9, -4}, {-15, -3}, {-24, -1}, {-26, 2}, {-30, -2}, {-41, 5}}};
    static const Offsets des_alto{{{5, -9}, {12, -12}, {20, -16}, {22, -20}, {30, -30}, {40, -40}}};
    static const Offsets des_basso{{{2, -4}, {7, -3}, {12, -1}, {12, 2}, {15, -2}, {20, 5}}};
    // The top corners of the (ori_nor) body. The left number is placed from the first and the
    // right from the second.
    const QPoint p0 = corpo.pixel({0, 0});
    const QPoint p2 = corpo.pixel({8, 0});

    const Comando cs = r.sinistro;
    // The upper place is used for lever, button and solenoid, and for the roller only on 3-port
    // valves. A pilot uses the lower place, and any other operator gets no number.
    if (cs == Comando::leva || cs == Comando::bottone || cs == Comando::elettrico ||
        (vie == 3 && cs == Comando::rotella))
        write_text(p0 + sin_alto[static_cast<size_t>(z)], sin);
    else if (cs == Comando::pn)
        write_text(p0 + sin_basso[static_cast<size_t>(z)], sin);

    const Comando cd = r.destro;
    if (cd == Comando::molla || cd == Comando::elettrico || cd == Comando::niente) {
        QPoint off = des_alto[static_cast<size_t>(z)];
        // At level 1 a 2-port valve overrides only the horizontal offset, leaving the vertical one
        // from the table.
        if (vie == 2 && livello_zoom == 1) off.setX(8);
        // Switched, the upper place moves two more steps towards the body.
        if (r.pos == Posizione::si) off.rx() -= 2 * passo_griglia;
        write_text(p2 + off, des);
    } else if (cd == Comando::pn) {
        write_text(p2 + des_basso[static_cast<size_t>(z)], des);
    }
}

void draw_operators(const Record& r, int ox, int oy) {
    if (r.pos == Posizione::altro) return;
    // 1 when switched. The operator painters take it as their operated or compressed flag.
    const int flag = r.pos == Posizione::si ? 1 : 0;
    const Orientamento ori = r.ori;
    // The origin the second-end painters take, two modules past the body origin. The solenoid is
    // the exception and takes the body origin itself.
    const int x2 = ox + 2 * modulo_griglia;

    switch (r.sinistro) {
    case Comando::elettrico:
        disegna_solenoide_sin(ox, oy, ori);
        break;
    case Comando::pn:
        // Switched, the body has slid a module away from the first end, so the left pilot's line
        // spans two modules instead of one. The right pilot's line shortens from two to one in the
        // same way.
        if (flag == 0)
            disegna_pilota_sin_1_due_pos(ox, oy, ori);
        else
            disegna_pilota_sin_2(ox, oy, ori);
        break;
    case Comando::bottone:
        disegna_comando_bottone(ox, oy, flag, ori);
        break;
    case Comando::rotella:
        disegna_comando_rotella(ox, oy, flag, ori);
        // An operated roller also shows the hatched cam bar.
        if (flag == 1) disegna_camma_rotella(ox, oy, 1, ori);
        break;
    case Comando::leva:
        disegna_comando_leva(ox, oy, flag, ori);
        break;
    default:
        break;
    }

    switch (r.destro) {
    case Comando::elettrico:
        disegna_solenoide_des(ox, oy, ori);
        break;
    case Comando::pn:
        if (flag == 0)
            disegna_pilota_des_2(x2, oy, ori);
        else
            disegna_pilota_des_1(x2, oy, ori);
        break;
    case Comando::molla:
        // The flag doubles as the spring state: extended at rest, compressed when switched.
        disegna_molla(x2, oy, flag, ori);
        break;
    default:
        break;
    }
}

// Whether a valve in a valid orientation, its body at (ox, oy), draws nothing on the picture, and
// the operators it draws last set the pen position whatever came before. The operators reach two
// modules beyond the body's ends, and the ports (a module back when switched) lie between them;
// across, the operators and port marks stay within a module of the body.
bool wholly_outside(const Record& r, int ox, int oy) {
    // Without a known position, or without any operator that draws, the normal path runs. That
    // path leaves the canvas state as drawing would.
    if (r.pos == Posizione::altro) return false;
    const bool destro =
        r.destro == Comando::elettrico || r.destro == Comando::pn || r.destro == Comando::molla;
    const bool sinistro = r.sinistro == Comando::elettrico || r.sinistro == Comando::pn ||
                          r.sinistro == Comando::bottone || r.sinistro == Comando::rotella ||
                          r.sinistro == Comando::leva;
    if (!destro && !sinistro) return false;
    const Canvas& c = sheet_canvas();
    const int m = modulo_griglia;
    // The margin allows for the pen's width plus two pixels.
    const int margine = 2 + std::max(c.pen.width, 1);
    // Along the body the box spans two modules before the origin to four after it, plus the
    // margin. With a module of 20 and a pen width of 1, that is −43 to 83.
    const int lungo_da = -2 * m - margine, lungo_a = 4 * m + margine;
    // Only the normal orientation writes names and numbers, in a cell as tall as two modules at most.
    const int testi = r.ori == Orientamento::ori_nor ? m : 0;
    const int largo_da = -m - testi - margine, largo_a = 2 * m + testi + margine;
    // Horizontal bodies run along x. Vertical ones swap the two ranges.
    if (orizzontale(r.ori)) return c.wholly_outside(ox + lungo_da, oy + largo_da, ox + lungo_a, oy + largo_a);
    return c.wholly_outside(ox + largo_da, oy + lungo_da, ox + largo_a, oy + lungo_a);
}

void draw_valve_body(const Record& r, int x, int y, const QColor& colore) {
    const valvola& v = r.v;
    const Orientamento o = r.ori;
    const int m = modulo_griglia;
    // Switched, the body slides one square towards the second end; the ports stay.
    int sx = 0, sy = 0;
    // With a module of 20, a switched ori_nor body starts at rx + 20, and a switched ver_sin body
    // starts 20 pixels above ry.
    if (r.pos == Posizione::si) {
        if (o == Orientamento::ori_nor) sx = m;
        if (o == Orientamento::ori_cap) sx = -m;
        if (o == Orientamento::ver_sin) sy = -m;
        if (o == Orientamento::ver_des) sy = m;
    }
    // The rest origin in canvas pixels. Ports, names and stubs are placed from it.
    const int rx = x - scostamento_x;
    const int ry = y - scostamento_y;
    const int ox = rx + sx;
    const int oy = ry + sy;
    // Runs for every valve, even one that is wholly outside, before anything is drawn.
    calcola_punti_simbolo(v.get_orientamento(), ox, oy);

    if (o != Orientamento::altro && wholly_outside(r, ox, oy)) {
        // Nothing of it shows: the canvas is left as drawing it leaves it. The arrow heads give
        // the brush the background colour back, and the operators drawn last set the pen.
        if (v.get_numero_posizioni() == 2 && flow_paths(r.vie, r.tipo))
            sheet_canvas().brush.colour = colore_sfondo;
        draw_operators(r, ox, oy);
        return;
    }

    if (o != Orientamento::altro) {
        const Body corpo{o, ox, oy};
        // Flow paths, port stubs and names belong only to two-position bodies. Other bodies get
        // just the outline and divider.
        const bool due_posizioni = v.get_numero_posizioni() == 2;
        PortStrokes tratti_porte;
        draw_body(corpo, due_posizioni ? flow_paths(r.vie, r.tipo) : nullptr, colore, tratti_porte);
        const Body riposo{o, rx, ry};
        const Ports* p = r.pos != Posizione::altro && due_posizioni ? porte(r.vie) : nullptr;
        if (p) port_strokes(riposo, *p, tratti_porte);
        // The port marks are drawn in one call, after the body and its arrow heads.
        tratti_porte.draw(sheet_canvas());
        if (r.pos != Posizione::altro && due_posizioni) {
            // The offset tables hold six levels, so names are limited to levels 1 to 6, and to
            // ori_nor.
            if (o == Orientamento::ori_nor && livello_zoom >= 1 && livello_zoom <= 6) {
                // Port names are written under either norm, but pilot numbers only under ISO. Any
                // other norma_porte value writes no text.
                const bool iso = tag_is(norma_porte, "iso");
                if (iso || tag_is(norma_porte, "din")) {
                    write_port_names(r, riposo, iso);
                    if (iso) write_pilot_numbers(r, corpo);
                }
            }
        }
    }
    // Operators are drawn last, over the body, and also when the orientation is altro.
    draw_operators(r, ox, oy);
}

} // namespace

void disegna_valvola(int indice) {
    // Slot 0 and indices past the table are ignored. The slot the preview borrows lies within
    // range.
    if (indice < 1 || indice >= max_valvole) return;
    const valvola& v = valvole[static_cast<size_t>(indice)];
    // The record's position is in grid steps, and is multiplied here into pixels.
    const int x = v.get_x() * passo_griglia;
    const int y = v.get_y() * passo_griglia;
    Canvas& c = sheet_canvas();
    const QColor colore = v.get_selezionato() ? colore_attivo : colore_inattivo;
    // The font colour is set for the selection state and restored afterwards, so text written by
    // the painters does not leak its colour into later drawing.
    const QColor colore_testo_precedente = c.font.colour;
    c.font.colour = colore;
    // A port count of 10 marks a contact, which is passed already-scrolled coordinates. Valves get
    // sheet pixels because draw_valve_body subtracts the offsets itself.
    if (v.get_numero_vie() == 10)
        draw_contact(indice, x - scostamento_x, y - scostamento_y);
    else
        draw_valve_body(read_record(v), x, y, colore);
    c.font.colour = colore_testo_precedente;
}
