// Inside and around the box of a three-position valve: the flow paths of the two outer squares,
// the centre pattern, the port stubs with their exhaust marks, and the port and pilot labels.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "sheet/globals.h"
#include "drawing/flow_arrows.h"
#include "drawing/stroke_list.h"
#include "drawing/valve_parts.h"
#include "drawing/valve_three_position_figure.h"
#include "drawing/tag.h"
#include "model/valvola.h"
#include "platform/canvas.h"

namespace {

// Arrow heads and mark sides by orientation column: ori_nor, ori_cap, ver_sin, ver_des.
using Tags = std::array<Punta, 4>;
// Entry i holds the head for the orientation of column i. With ori_cap, for instance, a head that
// points up in the ori_nor drawing is drawn pointing down, matching the half turn that pixel gives
// its point.
constexpr Tags SU{Punta::su, Punta::giu, Punta::sinistra, Punta::destra};
constexpr Tags GIU{Punta::giu, Punta::su, Punta::destra, Punta::sinistra};
constexpr Tags SU_SINISTRA_52{Punta::su_sinistra_52, Punta::giu_destra_52, Punta::sinistra_scendi_52,
                              Punta::destra_sali_52};
constexpr Tags SU_DESTRA{Punta::su_destra, Punta::giu_sinistra_52, Punta::sinistra_sali_52, Punta::destra_scendi_52};
constexpr Tags SU_DESTRA_44{Punta::su_destra_44, Punta::giu_sinistra_44, Punta::su_sinistra_32, Punta::giu_destra_32};
constexpr Tags GIU_DESTRA{Punta::giu_destra, Punta::su_sinistra, Punta::su_destra_32, Punta::giu_sinistra_32};
// A closed-port mark names the edge it stands on; an exhaust mark the way it points.
using Lati = std::array<Lato, 4>;
constexpr Lati CHIUSA_SOTTO{Lato::sotto, Lato::sopra, Lato::sinistra, Lato::destra};
constexpr Lati CHIUSA_SOPRA{Lato::sopra, Lato::sotto, Lato::destra, Lato::sinistra};
constexpr Lati SCARICO_SOTTO{Lato::sotto, Lato::sopra, Lato::destra, Lato::sinistra};

// Picks the entry of the figure's orientation column. Any orientation that colonna() does not name
// falls to column 0, the ori_nor entry.
template <typename T>
T tag(const std::array<T, 4>& t, const FiguraTrePosizioni& f) {
    return t[static_cast<size_t>(f.colonna())];
}

// pixel turns the point with the figure and the table gives the head, so one call written in
// ori_nor grid terms serves all four orientations.
void freccia(const FiguraTrePosizioni& f, Griglia punta, const Tags& t, const QColor& colore) {
    const QPoint p = f.pixel(punta);
    disegna_punta_freccia(f.c, p.x(), p.y(), tag(t, f), colore);
}

// Draws a single mark at once, for a centre that needs one mark beside a list drawn on its own.
void chiusa(const FiguraTrePosizioni& f, Griglia p, const Lati& t) {
    const QPoint q = f.pixel(p);
    disegna_via_chiusa(tag(t, f), q.x(), q.y());
}

// Closed-port marks drawn one after the other, handed to the canvas as one list of strokes.
class Chiuse {
  public:
    // Keeps a reference to the figure, so it must not outlive it. Nothing reaches the canvas until
    // draw.
    explicit Chiuse(const FiguraTrePosizioni& f) : f_(f) {}
    void add(Griglia p, const Lati& t) {
        const QPoint q = f_.pixel(p);
        // Each mark asks for four slots, so the seven marks of a closed five-way centre ask for
        // 28, the size of the list.
        tratti_.write(4, [&](QPoint* o) { return tratti_via_chiusa(tag(t, f_), q.x(), q.y(), o); });
    }
    // Must be called after the last add, or the collected marks are never drawn.
    void draw() { tratti_.draw(f_.c); }

  private:
    const FiguraTrePosizioni& f_;
    StrokeList<28> tratti_;
};

void cinque_vie(const FiguraTrePosizioni& f, std::string_view centro, const QColor& colore) {
    // Four strokes, one per point pair: two in the left square between x 1 and 3, two in the right
    // between x 9 and 11. The centre square spans x 4 to 8, so every centre mark sits at x 5, 6 or
    // 7.
    f.linee({{2, 4}, {1, 0}, {3, 0}, {3, 4}, {9, 0}, {9, 4}, {11, 0}, {10, 4}});
    freccia(f, {1, 0}, SU_SINISTRA_52, colore);
    freccia(f, {11, 0}, SU_DESTRA, colore);
    freccia(f, {3, 4}, GIU, colore);
    freccia(f, {9, 4}, GIU, colore);
    Chiuse chiuse(f);
    chiuse.add({1, 4}, CHIUSA_SOTTO);
    chiuse.add({11, 4}, CHIUSA_SOTTO);
    // A closed centre puts its five marks in the same list as the two outer ones and stops there.
    // Any other centre draws the outer marks first and then its own strokes, and an unknown centre
    // leaves the middle square empty.
    const bool chiusi = tag_is(centro, "CHIUSI");
    if (chiusi) {
        chiuse.add({5, 4}, CHIUSA_SOTTO);
        chiuse.add({6, 4}, CHIUSA_SOTTO);
        chiuse.add({7, 4}, CHIUSA_SOTTO);
        chiuse.add({5, 0}, CHIUSA_SOPRA);
        chiuse.add({7, 0}, CHIUSA_SOPRA);
    }
    chiuse.draw();
    if (chiusi) return;
    if (tag_is(centro, "APERTI")) {
        chiusa(f, {6, 4}, CHIUSA_SOTTO);
        f.linee({{5, 0}, {5, 4}, {7, 0}, {7, 4}});
        freccia(f, {5, 4}, GIU, colore);
        freccia(f, {7, 4}, GIU, colore);
    } else if (tag_is(centro, "BLOCCATI")) {
        // Blocked centre: the two lower outer ports are closed, the two upper ports are joined by
        // a U at half height, and the middle lower port is tied to that U.
        Chiuse bloccati(f);
        bloccati.add({5, 4}, CHIUSA_SOTTO);
        bloccati.add({7, 4}, CHIUSA_SOTTO);
        bloccati.draw();
        f.tratto({{5, 0}, {5, 2}, {7, 2}, {7, 0}});
        freccia(f, {5, 0}, SU, colore);
        freccia(f, {7, 0}, SU, colore);
        f.linea({6, 2}, {6, 4});
    }
}

void quattro_vie(const FiguraTrePosizioni& f, std::string_view centro, const QColor& colore) {
    // Here the left square's strokes cross, (3,4)-(1,0) and (3,0)-(1,4), while the right square's
    // run straight.
    f.linee({{3, 4}, {1, 0}, {3, 0}, {1, 4}, {9, 0}, {9, 4}, {11, 0}, {11, 4}});
    freccia(f, {3, 0}, SU_DESTRA_44, colore);
    freccia(f, {9, 0}, SU, colore);
    freccia(f, {3, 4}, GIU_DESTRA, colore);
    freccia(f, {11, 4}, GIU, colore);
    if (tag_is(centro, "CHIUSI")) {
        Chiuse chiuse(f);
        chiuse.add({5, 4}, CHIUSA_SOTTO);
        chiuse.add({7, 4}, CHIUSA_SOTTO);
        chiuse.add({5, 0}, CHIUSA_SOPRA);
        chiuse.add({7, 0}, CHIUSA_SOPRA);
        chiuse.draw();
    } else if (tag_is(centro, "APERTI")) {
        chiusa(f, {5, 4}, CHIUSA_SOTTO);
        f.linea({7, 0}, {7, 4});
        freccia(f, {7, 4}, GIU, colore);
        f.tratto({{7, 2}, {5, 2}, {5, 0}});
    } else if (tag_is(centro, "BLOCCATI")) {
        // Blocked centre closes the lower right port, joins the two upper ports, and ties them
        // down to the lower left one.
        chiusa(f, {7, 4}, CHIUSA_SOTTO);
        f.tratto({{5, 0}, {5, 2}, {7, 2}, {7, 0}});
        freccia(f, {5, 0}, SU, colore);
        freccia(f, {7, 0}, SU, colore);
        f.linea({5, 2}, {5, 4});
    }
}

void tre_vie(const FiguraTrePosizioni& f, std::string_view centro, const QColor& colore) {
    // Only two strokes: a straight one in the left square and a slanted one from (9,0) to (11,4)
    // in the right.
    f.linee({{1, 4}, {1, 0}, {9, 0}, {11, 4}});
    freccia(f, {1, 0}, SU, colore);
    freccia(f, {11, 4}, GIU_DESTRA, colore);
    Chiuse chiuse(f);
    chiuse.add({3, 4}, CHIUSA_SOTTO);
    chiuse.add({9, 4}, CHIUSA_SOTTO);
    // Open and pressure centres of a three-way valve leave the centre square empty.
    if (tag_is(centro, "CHIUSI")) {
        chiuse.add({5, 4}, CHIUSA_SOTTO);
        chiuse.add({7, 4}, CHIUSA_SOTTO);
        chiuse.add({5, 0}, CHIUSA_SOPRA);
    }
    chiuse.draw();
}

// Labels by zoom level 1..6.
using PerZoom = std::array<QPoint, 6>;

// One port label: its ISO and DIN text, its column in grid steps from the rest origin, its row,
// and per-zoom pixel corrections for each standard.
struct Etichetta {
    const char* iso;
    const char* din;
    int gx;
    enum Riga { sopra, sotto, alimentazione } riga; // y -2, 4 1/2 or 6 grid steps
    PerZoom correzione_iso;
    PerZoom correzione_din;
};

constexpr PerZoom ALTO_SIN_ISO{{{-2, -2}, {-1, -1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
constexpr PerZoom ALTO_SIN_DIN{{{-4, -2}, {-4, -2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
constexpr PerZoom BASSO_SIN_5_ISO{{{-4, 0}, {-3, 0}, {-4, 0}, {-2, 0}, {-2, 0}, {-2, 0}}};
constexpr PerZoom BASSO_SIN_5_DIN{{{-6, 0}, {-6, 0}, {-4, 0}, {-2, 0}, {-2, 0}, {-2, 0}}};
constexpr PerZoom BASSO_SIN_ISO{{{-2, 0}, {-1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
constexpr PerZoom BASSO_SIN_DIN{{{-4, 0}, {-4, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
constexpr PerZoom ALTO_DES_5_ISO{{{-2, -2}, {-4, -1}, {-3, 0}, {-4, 0}, {-8, 0}, {-8, 0}}};
constexpr PerZoom ALTO_DES_5_DIN{{{-2, -2}, {-2, -2}, {-4, 0}, {-4, 0}, {-6, 0}, {-6, 0}}};
constexpr PerZoom ALTO_DES_4_ISO{{{-2, -2}, {-3, -1}, {-3, 0}, {-4, 0}, {-4, 0}, {-4, 0}}};
constexpr PerZoom ALTO_DES_4_DIN{{{-2, -2}, {-2, -2}, {-3, 0}, {-4, 0}, {-4, 0}, {-4, 0}}};
constexpr PerZoom BASSO_DES_5_ISO{{{1, 0}, {-1, 0}, {0, 0}, {-2, 0}, {-5, 0}, {-5, 0}}};
constexpr PerZoom BASSO_DES_ISO{{{1, 0}, {-1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
constexpr PerZoom BASSO_DES_DIN{{{1, 0}, {-2, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
constexpr PerZoom ALIMENTAZIONE_ISO{{{3, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}}};
constexpr PerZoom ALIMENTAZIONE_DIN{{{3, 2}, {0, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}}};

// The supply port of a five-way valve sits at column 7 on the row six steps down. At zoom 1 with
// DIN, for example, "P" lands 3 pixels right of and 2 below (7 g, 6 g).
constexpr Etichetta etichette_5[]{{"4", "A", 4, Etichetta::sopra, ALTO_SIN_ISO, ALTO_SIN_DIN},
                                  {"5", "R", 4, Etichetta::sotto, BASSO_SIN_5_ISO, BASSO_SIN_5_DIN},
                                  {"2", "B", 8, Etichetta::sopra, ALTO_DES_5_ISO, ALTO_DES_5_DIN},
                                  {"3", "S", 8, Etichetta::sotto, BASSO_DES_5_ISO, BASSO_DES_DIN},
                                  {"1", "P", 7, Etichetta::alimentazione, ALIMENTAZIONE_ISO, ALIMENTAZIONE_DIN}};
constexpr Etichetta etichette_4[]{{"4", "A", 4, Etichetta::sopra, ALTO_SIN_ISO, ALTO_SIN_DIN},
                                  {"1", "P", 4, Etichetta::sotto, BASSO_SIN_ISO, BASSO_SIN_DIN},
                                  {"2", "B", 8, Etichetta::sopra, ALTO_DES_4_ISO, ALTO_DES_4_DIN},
                                  {"3", "R", 8, Etichetta::sotto, BASSO_DES_ISO, BASSO_DES_DIN}};
constexpr Etichetta etichette_3[]{{"2", "A", 4, Etichetta::sopra, ALTO_SIN_ISO, ALTO_SIN_DIN},
                                  {"1", "P", 4, Etichetta::sotto, BASSO_SIN_ISO, BASSO_SIN_DIN},
                                  {"3", "R", 8, Etichetta::sotto, BASSO_DES_ISO, BASSO_DES_DIN}};

// Way counts other than 3, 4 and 5 give an empty span, so the caller's loop writes nothing.
std::span<const Etichetta> etichette(int vie) {
    switch (vie) {
    case 5:
        return etichette_5;
    case 4:
        return etichette_4;
    case 3:
        return etichette_3;
    default:
        return {};
    }
}

void scrivi_numeri_pilota(Canvas& c, const valvola& v, const std::string& posizione, QPoint o, size_t z) {
    const char* sinistro = nullptr;
    const char* destro = nullptr;
    // The numbers depend on the way count: five ways write 14 left and 12 right, four ways swap
    // them, and three ways write 12 and 10. Any other count writes nothing.
    switch (v.get_numero_vie()) {
    case 5:
        sinistro = "14", destro = "12";
        break;
    case 4:
        sinistro = "12", destro = "14";
        break;
    case 3:
        sinistro = "12", destro = "10";
        break;
    default:
        return;
    }
    const std::string& azionamento = v.get_comando_destro();
    // Solenoid numbers are written at rest only.
    if (tag_is(azionamento, "ELE_MOL") && !tag_is(posizione, "NO")) return;
    const int g = passo_griglia;
    // With a grid step of 5, zoom 1 lifts the numbers 15 pixels, zoom 2 truncates 12.5 to 12, and
    // higher levels lift them 10.
    const int alzata = livello_zoom == 1 ? 3 * g : livello_zoom == 2 ? truncate_toward_zero(2.5 * g) : 2 * g;
    // Indexed by z, which the caller has already kept within 0..5.
    static constexpr int correzione_sinistro[6] = {0, 0, 0, 4, 15, 19};
    static constexpr int correzione_destro[6] = {-1, 2, 4, 2, 0, 0};
    // A lever on the left takes the upper half of the end: its number goes one step higher.
    const int alzata_sinistro = alzata + (tag_is(azionamento, "LEV_MOL") ? g : 0);
    // Both numbers hang from the shifted origin, three steps before the box and one past its
    // twelve-step end, so they follow the box while it switches.
    c.text_out(o.x() - 3 * g + correzione_sinistro[z], o.y() - alzata_sinistro, sinistro);
    c.text_out(o.x() + 13 * g + correzione_destro[z], o.y() - alzata, destro);
}

} // namespace

void disegna_percorsi_tre_posizioni(const FiguraTrePosizioni& f, const valvola& v, const QColor& colore) {
    // The centre pattern is read from the left command field, while the actuators are read from
    // the right one.
    const std::string_view centro = v.get_comando_sinistro();
    switch (v.get_numero_vie()) {
    case 5:
        cinque_vie(f, centro, colore);
        break;
    case 4:
        quattro_vie(f, centro, colore);
        break;
    case 3:
        tre_vie(f, centro, colore);
        break;
    default:
        break;
    }
}

void disegna_porte_tre_posizioni(const FiguraTrePosizioni& riposo, int vie) {
    struct Porte {
        std::array<Griglia, 2> scarichi, su;
        Griglia giu;
        size_t n_scarichi, n_su;
    };
    // For five ways: exhausts below at x 5 and 7, stubs up at 5 and 7, supply down at 6. Four ways
    // drop one exhaust and move the supply to 5; three ways also drop the stub at 7.
    static constexpr Porte porte_5{{{{5, 4}, {7, 4}}}, {{{5, 0}, {7, 0}}}, {6, 4}, 2, 2};
    static constexpr Porte porte_4{{{{7, 4}}}, {{{5, 0}, {7, 0}}}, {5, 4}, 1, 2};
    static constexpr Porte porte_3{{{{7, 4}}}, {{{5, 0}}}, {5, 4}, 1, 1};
    const Porte* p = nullptr;
    switch (vie) {
    case 5:
        p = &porte_5;
        break;
    case 4:
        p = &porte_4;
        break;
    case 3:
        p = &porte_3;
        break;
    default:
        return;
    }
    // The exhaust marks and the stubs as one list of strokes.
    StrokeList<22> tratti;
    // The capacity fits the largest case, five ways: two exhaust marks of eight slots plus three
    // two-point stubs make 22.
    const Lato scarico = tag(SCARICO_SOTTO, riposo);
    for (size_t i = 0; i < p->n_scarichi; ++i) {
        const QPoint q = riposo.pixel(p->scarichi[i]);
        tratti.write(8, [&](QPoint* o) { return tratti_triangolo_scarico(scarico, q.x(), q.y(), o); });
    }
    // Each stub reaches one grid step and one pixel out of the box.
    for (size_t i = 0; i < p->n_su; ++i) {
        const Griglia g = p->su[i];
        // The one-pixel correction turns with the figure. For ver_sin, pixel maps (0, -1) to dx
        // -1, dy 0, so an upper stub ends one pixel further left.
        tratti.line(riposo.pixel(g), riposo.pixel({g.x, g.y - 1}, {0, -1}));
    }
    const Griglia g = p->giu;
    tratti.line(riposo.pixel(g), riposo.pixel({g.x, g.y + 1}, {0, 1}));
    tratti.draw(riposo.c);
}

void scrivi_etichette_tre_posizioni(Canvas& c, const valvola& v, const std::string& posizione, QPoint riposo,
                                    QPoint origine) {
    const bool iso = tag_is(norma_porte, "iso");
    // Nothing is written unless the standard is "iso" or "din" and the zoom level lies in 1..6.
    // That range keeps z a valid index into every PerZoom table.
    if ((!iso && !tag_is(norma_porte, "din")) || livello_zoom < 1 || livello_zoom > 6) return;
    const size_t z = static_cast<size_t>(livello_zoom - 1);
    const int g = passo_griglia;
    // Port labels are placed from the rest origin, so they stay beside the stubs that
    // disegna_porte_tre_posizioni draws at the rest place.
    for (const Etichetta& e : etichette(v.get_numero_vie())) {
        const QPoint k = (iso ? e.correzione_iso : e.correzione_din)[z];
        int y = 0;
        switch (e.riga) {
        case Etichetta::sopra:
            y = riposo.y() - 2 * g;
            break;
        case Etichetta::sotto:
            // Half a step below the box, truncated: the half pixel drops at odd grid steps.
            y = truncate_toward_zero(riposo.y() + 4 * g + 0.5 * g);
            break;
        case Etichetta::alimentazione:
            y = riposo.y() + 6 * g;
            break;
        }
        c.text_out(riposo.x() + e.gx * g + k.x(), y + k.y(), iso ? e.iso : e.din);
    }
    // Only the ISO standard writes pilot numbers, and they are placed from the shifted origin
    // rather than the rest one.
    if (iso) scrivi_numeri_pilota(c, v, posizione, origine, z);
}
