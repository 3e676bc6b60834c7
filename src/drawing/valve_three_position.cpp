#include "drawing/valve_three_position.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "drawing/hand_lever.h"
#include "drawing/sheet_canvas.h"
#include "drawing/valve_parts.h"
#include "drawing/valve_three_position_figure.h"
#include "drawing/tag.h"
#include "model/store.h"
#include "platform/canvas.h"

namespace {

// The box: two squares with their divider, then the third square as three sides from the
// shared corner.
void disegna_riquadro(const FiguraTrePosizioni& f) {
    const int g = passo_griglia;
    const bool oriz = orizzontale(f.ori);
    const int w = (oriz ? 8 : 4) * g;
    const int h = (oriz ? 4 : 8) * g;
    Canvas& c = f.c;
    c.move_to(f.ox, f.oy);
    c.line_to(f.ox + w, f.oy);
    c.line_to(f.ox + w, f.oy + h);
    c.line_to(f.ox, f.oy + h);
    c.line_to(f.ox, f.oy);
    f.linea({4, 0}, {4, 4});
    f.tratto({{8, 0}, {12, 0}, {12, 4}, {8, 4}});
}

// Reference points of the actuators, grid steps from the shifted origin, by orientation column
// (ori_nor, ori_cap, ver_sin, ver_des).
using Riferimenti = std::array<Griglia, 4>;
constexpr Riferimenti SOLENOIDE_DESTRO{{{4, 1}, {-4, -1}, {1, -4}, {-1, 4}}};
constexpr Riferimenti PILOTA_DESTRO{{{12, 1}, {4, -1}, {9, -4}, {7, 4}}};
constexpr Riferimenti SINISTRO{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
constexpr Riferimenti MOLLA_DESTRA{{{12, -1}, {4, 1}, {7, -4}, {9, 4}}};
constexpr Riferimenti MOLLA_SINISTRA{{{-2, -1}, {18, 1}, {7, 10}, {9, -10}}};
constexpr Riferimenti LEVA{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
constexpr Riferimenti MOLLA_SOTTO_LEVA{{{-2, 1}, {18, -1}, {9, 10}, {7, -10}}};

struct Attuatori {
    const FiguraTrePosizioni& f;
    Orientamento orientamento;

    QPoint punto(const Riferimenti& r) const {
        const Griglia p = r[static_cast<size_t>(f.colonna())];
        return {f.ox + p.x * passo_griglia, f.oy + p.y * passo_griglia};
    }
    // The left spring ends at the box's end, or one pixel short of it, at every zoom level.
    QPoint molla_sinistra(const Riferimenti& r) const {
        static constexpr int d[6] = {-4, 0, -4, 0, 4, 2};
        const int k = livello_zoom >= 1 && livello_zoom <= 6 ? d[livello_zoom - 1] : 0;
        QPoint p = punto(r);
        switch (f.ori) {
        case Orientamento::ori_nor:
            return p + QPoint(k, 0);
        case Orientamento::ori_cap:
            return p - QPoint(k, 0);
        case Orientamento::ver_sin:
            return p - QPoint(0, k);
        default:
            return p + QPoint(0, k);
        }
    }
    void molla(QPoint p) const { disegna_molla(p.x(), p.y(), 0, orientamento); }
};

void disegna_attuatori(const FiguraTrePosizioni& f, const valvola& v, const std::string& posizione) {
    const std::string_view pos = posizione;
    const Orientamento ori = f.ori;
    const Attuatori a{f, ori};
    const std::string_view azionamento = v.get_comando_destro();
    if (tag_is(azionamento, "ELE_MOL")) {
        const QPoint d = a.punto(SOLENOIDE_DESTRO), s = a.punto(SINISTRO);
        disegna_solenoide_des(d.x(), d.y(), ori);
        disegna_solenoide_sin(s.x(), s.y(), ori);
        a.molla(a.punto(MOLLA_DESTRA));
        a.molla(a.molla_sinistra(MOLLA_SINISTRA));
    } else if (tag_is(azionamento, "PNE_MOL")) {
        // The pilot lines stretch or shrink by a square so that their outer ends stay put.
        const QPoint d = a.punto(PILOTA_DESTRO), s = a.punto(SINISTRO);
        if (tag_is(pos, "SI")) {
            disegna_pilota_des_1(d.x(), d.y(), ori);
            disegna_pilota_sin_3(s.x(), s.y(), ori);
        } else if (tag_is(pos, "DE")) {
            disegna_pilota_des_3(d.x(), d.y(), ori);
            disegna_pilota_sin_1(s.x(), s.y(), ori);
        } else {
            disegna_pilota_des_2(d.x(), d.y(), ori);
            disegna_pilota_sin_2_tre_pos(s.x(), s.y(), ori);
        }
        a.molla(a.punto(MOLLA_DESTRA));
        a.molla(a.molla_sinistra(MOLLA_SINISTRA));
    } else if (tag_is(azionamento, "LEV_MOL")) {
        const QPoint l = a.punto(LEVA);
        disegna_leva_tre_posizioni(f.c, l.x(), l.y(), posizione, v.get_orientamento());
        a.molla(a.punto(MOLLA_DESTRA));
        a.molla(a.molla_sinistra(MOLLA_SOTTO_LEVA));
    } else if (tag_is(azionamento, "LEV_LEV")) {
        disegna_leva_tre_posizioni(f.c, f.ox, f.oy, posizione, v.get_orientamento());
    }
}

// Whether a valve with its box at the figure's origin draws nothing on the picture, and its
// actuators end with a spring, which sets the pen position whatever came before. The pilots and
// springs reach three modules beyond the box's ends and the ports (a module back when switched)
// lie between them; across, everything stays within two modules of the box, the names and pilot
// numbers of the normal orientation within three.
bool fuori_dal_disegno(const Canvas& c, const FiguraTrePosizioni& f, std::string_view posizione,
                       std::string_view azionamento) {
    if (!tag_is(posizione, "NO") && !tag_is(posizione, "SI") && !tag_is(posizione, "DE")) return false;
    if (!tag_is(azionamento, "ELE_MOL") && !tag_is(azionamento, "PNE_MOL") && !tag_is(azionamento, "LEV_MOL"))
        return false;
    const int m = modulo_griglia;
    const int margine = 2 + std::max(c.pen.width, 1);
    const int testi = f.ori == Orientamento::ori_nor ? m : 0;
    const int lungo_da = -4 * m - margine, lungo_a = 7 * m + margine;
    const int largo_da = -2 * m - testi - margine, largo_a = 3 * m + testi + margine;
    if (orizzontale(f.ori))
        return c.wholly_outside(f.ox + lungo_da, f.oy + largo_da, f.ox + lungo_a, f.oy + largo_a);
    return c.wholly_outside(f.ox + largo_da, f.oy + lungo_da, f.ox + largo_a, f.oy + lungo_a);
}

} // namespace

int FiguraTrePosizioni::colonna() const {
    switch (ori) {
    case Orientamento::ori_cap:
        return 1;
    case Orientamento::ver_sin:
        return 2;
    case Orientamento::ver_des:
        return 3;
    default:
        return 0;
    }
}

QPoint FiguraTrePosizioni::pixel(Griglia p, QPoint k) const {
    int x = p.x, y = p.y, dx = k.x(), dy = k.y();
    switch (ori) {
    case Orientamento::ori_cap: // half turn
        x = 8 - p.x, y = 4 - p.y, dx = -k.x(), dy = -k.y();
        break;
    case Orientamento::ver_sin: // quarter turn counter-clockwise on the screen
        x = p.y, y = 8 - p.x, dx = k.y(), dy = -k.x();
        break;
    case Orientamento::ver_des: // quarter turn clockwise
        x = 4 - p.y, y = p.x, dx = -k.y(), dy = k.x();
        break;
    default:
        break;
    }
    return {ox + x * passo_griglia + dx, oy + y * passo_griglia + dy};
}

void FiguraTrePosizioni::linea(Griglia da, Griglia a) const {
    const QPoint punti[2] = {pixel(da), pixel(a)};
    c.segments(punti, 2);
}

void FiguraTrePosizioni::linee(std::initializer_list<Griglia> coppie) const {
    QPoint punti[8];
    size_t n = 0;
    for (const Griglia& g : coppie)
        if (n < std::size(punti)) punti[n++] = pixel(g);
    c.segments(punti, n);
}

void FiguraTrePosizioni::tratto(std::initializer_list<Griglia> punti) const {
    // The vertices after the first are handed over together, a few at a time.
    QPoint vertici[8];
    size_t n = 0;
    bool primo = true;
    for (const Griglia& g : punti) {
        const QPoint p = pixel(g);
        if (primo) {
            c.move_to(p.x(), p.y());
            primo = false;
            continue;
        }
        vertici[n++] = p;
        if (n == std::size(vertici)) {
            c.lines_to(vertici, n);
            n = 0;
        }
    }
    c.lines_to(vertici, n);
}

void disegna_valvola_tre_posizioni(int indice) {
    if (indice < 1 || indice >= max_valvole) return;
    // The part painters shared with the two-position valves draw on the sheet canvas too.
    Canvas& c = sheet_canvas();
    const valvola& v = valvole[static_cast<size_t>(indice)];
    const Orientamento o = parse_orientation(v.get_orientamento());
    if (o == Orientamento::altro) return;
    // A valve whose position was never set is at rest; it keeps its ports and actuators.
    static const std::string a_riposo = "NO";
    const std::string& posizione = v.get_posizione().empty() ? a_riposo : v.get_posizione();
    const QColor colore = v.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
    const int m = modulo_griglia;
    const QPoint riposo(v.get_x() * passo_griglia - scostamento_x, v.get_y() * passo_griglia - scostamento_y);
    // The box slides one square so that the active square lies between the ports.
    QPoint spostamento;
    const std::string_view pos = posizione;
    if (tag_is(pos, "SI") || tag_is(pos, "DE")) {
        const int s = tag_is(pos, "SI") ? m : -m;
        switch (o) {
        case Orientamento::ori_nor:
            spostamento = {s, 0};
            break;
        case Orientamento::ori_cap:
            spostamento = {-s, 0};
            break;
        case Orientamento::ver_sin:
            spostamento = {0, -s};
            break;
        default:
            spostamento = {0, s};
            break;
        }
    }
    const QPoint origine = riposo + spostamento;
    calcola_punti_simbolo(v.get_orientamento(), origine.x(), origine.y());

    const FiguraTrePosizioni f{c, o, origine.x(), origine.y()};
    if (fuori_dal_disegno(c, f, posizione, v.get_comando_destro())) {
        // Nothing of it shows: the canvas is left as drawing it leaves it. The arrow heads of the
        // flow paths give the brush the background colour back, and the springs drawn last set
        // the pen.
        const int vie = v.get_numero_vie();
        if (vie >= 3 && vie <= 5) c.brush.colour = colore_sfondo;
        disegna_attuatori(f, v, posizione);
        return;
    }
    disegna_riquadro(f);
    disegna_percorsi_tre_posizioni(f, v, colore);
    if (!tag_is(pos, "NO") && !tag_is(pos, "SI") && !tag_is(pos, "DE")) return;
    // Ports and their labels stay where the lines meet them; pilot numbers move with the box.
    disegna_porte_tre_posizioni({c, o, riposo.x(), riposo.y()}, v.get_numero_vie());
    if (o == Orientamento::ori_nor) scrivi_etichette_tre_posizioni(c, v, posizione, riposo, origine);
    disegna_attuatori(f, v, posizione);
}
