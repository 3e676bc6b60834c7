#include "drawing/cell/linear_conveyor_painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cell/conveyor_drive.h"
#include "drawing/cell/cell_pixels.h"
#include "drawing/cell/part_painters.h"
#include "drawing/sheet_canvas.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/colours.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

// One row of the chevrons' layout: where the first chevron starts and which way the belt runs.
struct Corsa {
    double x, y, z; // the base corner
    int dx, dy;     // the direction of travel on the plan, one of them 0
    double limite;  // the tip's coordinate along the travel never passes it
};

void tratto(Canvas& c, punto da, punto a) {
    const QPoint p = pixel_cella(da), q = pixel_cella(a);
    c.move_to(p.x(), p.y());
    c.line_to(q.x(), q.y());
}

// The chevrons' phase once the drive has moved from the step of the last drawing to the one now.
double nuova_fase(const cilindro3D& corpo) {
    const int adesso = corpo.get_valore_2(), prima = corpo.get_valore_6();
    if (adesso == prima) return corpo.get_valore_7();
    // A drive that makes its stroke in one tick shows one frame per stroke.
    if (attuatore_senza_attesa(attuatore_di_trasporto(corpo.get_faccia_base()))) return adesso == 7 ? 1 : 4;
    return fase_del_passo(adesso, prima, corpo.get_valore_7());
}

} // namespace

void disegna_trasportatore_lineare_3d(int indice) {
    if (indice < 1 || indice >= max_trasportatori_lineari) return;
    const QColor prima = colore_parte_3d;
    const traspo& t = trasportatori_lineari[static_cast<size_t>(indice)];
    imposta_colore_parte_3d(t.get_colore());
    const int corpo = t.get_indice_corpo();
    const bool in_posa =
        nuovo_trasportatore_lineare_da_posare == 1 && indice_trasportatore_lineare_da_posare == indice;
    if (!t.get_nome().empty() && !in_posa && corpo >= 1 && corpo < max_cilindri_3d) {
        trasportatore_in_disegno = 1;
        indice_trasportatore_in_disegno = indice;
        indice_corpo_in_disegno = corpo;
        disegna_cilindro_3d(cilindri_3d[static_cast<size_t>(corpo)], "disegna");
        trasportatore_in_disegno = 0;
    }
    colore_parte_3d = prima;
}

void disegna_nastro_trasportatore() {
    const int l = indice_trasportatore_in_disegno, b = indice_corpo_in_disegno;
    if (l < 1 || l >= max_trasportatori_lineari || b < 1 || b >= max_cilindri_3d) return;
    const traspo& t = trasportatori_lineari[static_cast<size_t>(l)];
    cilindro3D& corpo = cilindri_3d[static_cast<size_t>(b)];
    Canvas& c = sheet_canvas();
    const double p = passo_griglia;
    const double modulo = 7 * p;
    const punto p9 = corpo.get_vertice_9(), p10 = corpo.get_vertice_10(), p11 = corpo.get_vertice_11();
    // A belt has at most 20 modules; a longer body from a document is marked over its first 20.
    const int n = modulo > 0 ? static_cast<int>(std::clamp(std::trunc(t.get_moduli() / modulo), 0.0,
                                                           double(celle_per_trasportatore)))
                             : 0;

    const int passo = corpo.get_valore_2();
    if (passo != corpo.get_valore_6()) corpo.set_valore_7(nuova_fase(corpo));
    const double fase = std::trunc(corpo.get_valore_7());

    const std::string& comando = corpo.get_comando();
    const bool lungo_x = comando == "P1_P4", lungo_y = comando == "P1_P2";
    const bool avanti = t.get_verso() == "des_giu";
    if (lungo_x || lungo_y) {
        Corsa r{};
        if (lungo_x && avanti)
            r = {p10.get_x(), p10.get_y(), p10.get_z(), 1, 0, std::trunc(p10.get_x() + t.get_moduli())};
        else if (lungo_x)
            r = {p11.get_x(), p11.get_y(), p11.get_z(), -1, 0, std::trunc(p9.get_x())};
        else if (avanti)
            r = {p10.get_x(), p10.get_y(), p10.get_z(), 0, 1, std::trunc(p10.get_y() + t.get_moduli())};
        else
            r = {p9.get_x(), p9.get_y(), p10.get_z(), 0, -1, std::trunc(p11.get_y())};
        // Across the belt the arms lie 2 and 5 steps in, the tip 3.5; along it the chevron starts
        // `fase` steps on and its tip lies 3.5 steps ahead.
        const double traverso_y = r.dx != 0 ? 1 : 0, traverso_x = 1 - traverso_y;
        auto punto_di = [&](double lungo, double traverso) {
            return punto(r.x + r.dx * lungo + traverso_x * traverso,
                         r.y + r.dy * lungo + traverso_y * traverso, r.z);
        };
        punto a = punto_di(fase * p, 2 * p), bb = punto_di(fase * p, 5 * p),
              cc = punto_di(3.5 * p + fase * p, 3.5 * p);
        for (int i = 1; i <= n; ++i) {
            const QPoint pa = pixel_cella(a), pc = pixel_cella(cc), pb = pixel_cella(bb);
            c.move_to(pa.x(), pa.y());
            c.line_to(pc.x(), pc.y());
            c.line_to(pb.x(), pb.y());
            for (punto* q : {&a, &bb, &cc}) {
                q->set_x(q->get_x() + r.dx * modulo);
                q->set_y(q->get_y() + r.dy * modulo);
            }
            if (r.dx > 0) cc.set_x(std::min(cc.get_x(), r.limite));
            if (r.dx < 0) cc.set_x(std::max(cc.get_x(), r.limite));
            if (r.dy > 0) cc.set_y(std::min(cc.get_y(), r.limite));
            if (r.dy < 0) cc.set_y(std::max(cc.get_y(), r.limite));
        }
    }
    if (passo != corpo.get_valore_6()) corpo.set_valore_6(passo);

    // The sensor's line lies across its module; a module off the belt (from a document) has none.
    const double s = t.get_posizione_sensore();
    if (t.get_nome_sensore().empty() || !(lungo_x || lungo_y) || s < 1 || modulo * (s - 1) >= t.get_moduli())
        return;
    const double z = p10.get_z();
    const QColor penna = c.pen.colour;
    c.pen.colour = colour_from_tcolor(t.get_colore() == "Rosso" ? 0x00FFFF : 0x0000FF);
    if (lungo_x) {
        const double x1 = p9.get_x() + modulo * (s - 1) + 3 * p + 3;
        tratto(c, punto(x1, p9.get_y(), z), punto(x1, p9.get_y() - modulo, z));
    } else {
        const double y1 = p10.get_y() + modulo * (s - 1) + 4 * p - 3;
        tratto(c, punto(p10.get_x(), y1, z), punto(p10.get_x() + modulo, y1, z));
    }
    c.pen.colour = penna;
}
