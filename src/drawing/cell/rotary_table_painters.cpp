/*
 * Draws a rotary conveyor's octagonal table in the 3D view from the table plate's eight top
 * corners, each taken both as a projected screen pixel and as a plan pixel.
 * disegna_trasportatore_rotativo_3d first moves the table's animation phase on from the drive
 * positions kept in the plate. It then hands the plate to the two-module or one-module painter
 * according to the plate's lato. Each painter fills the visible part of the top in
 * colore_parte_3d, strokes its outline and, outside the top view, its side faces. It also calls
 * frecce, which picks the triangle points for a module number and passes them to
 * disegna_frecce_modulo. The canvas pen and brush are shared, and each painter sets them before it
 * draws.
 */
#include "drawing/cell/rotary_table_painters.h"

#include <QPoint>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "cell/conveyor_drive.h"
#include "cell/projection.h"
#include "drawing/cell/cell_pixels.h"
#include "drawing/cell/module_arrows.h"
#include "drawing/cell/part_painters.h"
#include "drawing/sheet_canvas.h"
#include "drawing/standard_colours.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/colours.h"
#include "sheet/globals.h"
#include "sheet/placement.h"

namespace {

constexpr int angoli_tavola = 8;

// Integer midpoint, truncated by integer division: (3, 5) and (6, 8) give (4, 6).
QPoint medio(QPoint a, QPoint b) {
    return {(a.x() + b.x()) / 2, (a.y() + b.y()) / 2};
}

// Moves a point t pixels down the screen, giving the lower edge of a side face.
QPoint giu(QPoint p, int t) {
    return {p.x(), p.y() + t};
}

// Strokes the points as an open line with the current pen, starting with a move to the first
// point; the list must not be empty.
void spezzata(Canvas& c, const std::vector<QPoint>& punti) {
    c.move_to(punti.front().x(), punti.front().y());
    for (size_t i = 1; i < punti.size(); ++i)
        c.line_to(punti[i].x(), punti[i].y());
}

// The corners of the table top: on the screen (projected and zoomed) and on the plan.
struct Angoli {
    // s[8] repeats s[0], so a walk round the octagon can end where it began.
    QPoint s[angoli_tavola + 1];
    QPoint w[angoli_tavola];
};
// Corners are read in order 0 to 7 from get_contorno_3; the painters choose halves and quarters by
// these indices.
Angoli angoli(const piastra& tavola) {
    Angoli a;
    for (int k = 0; k < angoli_tavola; ++k) {
        const punto p = tavola.get_contorno_3(k);
        a.s[k] = pixel_cella(p);
        a.w[k] = pixel_cella(p.get_x(), p.get_y());
    }
    a.s[angoli_tavola] = a.s[0];
    return a;
}

// One module's arrowheads: the routine's number and what it is handed. `base` is the screen
// midpoint of the left edge in the top view, a plan point elsewhere; members 4 and 5 lie about
// (xc, riga) instead. The anchor is always taken from the screen midpoint m56.
void frecce(int membro, QPoint base, double xc, double riga, QPoint m56, const std::string& codice, int fase,
            bool senza_attesa, int posizione) {
    // Each case puts two base points a and b three grid steps apart and a tip c one step off their
    // line. Example with g 10 and base (100, 50): bx is 101 and by is 51, so member 3 gives a
    // (121, 51), b (151, 51) and c (136, 61).
    const double g = passo_griglia;
    const double bx = base.x() + 1, by = base.y() + 1;
    punto a, b, c;
    // yr and xr start one pixel past m56. Member 7 shifts both of them, member 2 shifts only yr,
    // and members 6 and 1 shift only xr.
    double yr = m56.y() + 1, xr = m56.x() + 1;
    switch (membro) {
    case 7:
        a = punto(bx + 2 * g, by - g, 0), b = punto(bx + 5 * g, by - g, 0), c = punto(bx + 3.5 * g, by, 0);
        yr = m56.y() + 1 - g, xr = m56.x() + g + 1;
        break;
    case 8:
        a = punto(bx + 2 * g, by, 0), b = punto(bx + 5 * g, by, 0), c = punto(bx + 3.5 * g, by - g, 0);
        break;
    case 3:
        a = punto(bx + 2 * g, by, 0), b = punto(bx + 5 * g, by, 0), c = punto(bx + 3.5 * g, by + g, 0);
        break;
    case 2:
        a = punto(bx + 2 * g, by + g, 0), b = punto(bx + 5 * g, by + g, 0), c = punto(bx + 3.5 * g, by, 0);
        yr = m56.y() + 1 + 0.4 * g;
        break;
    case 6:
    case 1: {
        // Members 6 and 1 sit nine steps right instead of two. Member 6 has its base a step above
        // the tip, member 1 a step below it.
        const double dy = membro == 6 ? -g : g;
        a = punto(bx + 9 * g, by + dy, 0), b = punto(bx + 12 * g, by + dy, 0),
        c = punto(bx + 10.5 * g, by, 0);
        xr = m56.x() + 7 * g + 1;
        break;
    }
    case 4:
    case 5:
        a = punto(xc + 2 * g, riga, 0), b = punto(xc + 5 * g, riga, 0);
        c = punto(xc + 3.5 * g, riga + (membro == 4 ? -g : g), 0);
        break;
    // Any other member number draws nothing.
    default:
        return;
    }
    disegna_frecce_modulo(membro, a, b, c, yr, xr, codice, fase, senza_attesa, posizione);
}

} // namespace

void disegna_tavola_due_moduli(const piastra& tavola, const std::string& modo, const std::string& verso,
                               int fase, bool senza_attesa, int posizione, int) {
    // Only senses A to D are drawn; any other value returns before the canvas is touched.
    const std::string& senso = tavola.get_senso();
    if (senso != "A" && senso != "B" && senso != "C" && senso != "D") return;
    Canvas& c = sheet_canvas();
    // A table without an owner, or another mode, is edged in black like a drawn one.
    const QColor bordo = modo == "cancella" ? colore_sfondo_3d : colori::clBlack;
    const Angoli an = angoli(tavola);
    const QPoint* S = an.s;
    // These are the midpoints of the octagon's edges 0-7, 1-2, 3-4 and 5-6. A line between two of
    // them cuts the top in half, and the sense picks which half is shown.
    const QPoint m07 = medio(S[0], S[7]), m12 = medio(S[1], S[2]), m34 = medio(S[3], S[4]),
                 m56 = medio(S[5], S[6]);
    // t is the plate's second dimension truncated to whole pixels, used as the side faces' height
    // on the screen.
    const int t = intero_troncato(tavola.get_dimensione_2());
    // In the top view (z_men) no side faces or edges are drawn, and the arrowheads are anchored on
    // screen points.
    const bool dall_alto = direzione_vista == "z_men";

    c.pen.colour = colori::clSilver;
    c.brush.colour = colore_parte_3d;
    c.brush.style = BrushStyle::solid;
    std::vector<QPoint> sopra, contorno;
    std::vector<std::vector<QPoint>> fianchi, spigoli;
    // For each sense, contorno is the half's outline closed on its first point, fianchi are the
    // filled faces under it, and spigoli are the outlines stroked over them at the end. Senses B
    // and D fill the whole curved side as one polygon and stroke its panels one by one.
    if (senso == "A") {
        contorno = {m07, S[7], S[6], S[5], S[4], m34, m07};
        fianchi = {{m07, giu(m07, t), giu(S[7], t), S[7], m07},
                   {S[7], giu(S[7], t), giu(S[6], t), S[6], S[7]},
                   {m07, giu(m07, t), giu(m34, t), m34, m07}};
        spigoli = {fianchi[2], fianchi[0], fianchi[1]};
    } else if (senso == "C") {
        contorno = {m12, S[2], S[3], S[4], S[5], m56, m12};
        fianchi = {{m12, giu(m12, t), giu(S[2], t), S[2], m12}, {m12, giu(m12, t), giu(m56, t), m56, m12}};
        spigoli = {fianchi[1], fianchi[0]};
    } else if (senso == "B") {
        contorno = {m07, S[0], S[1], S[2], S[3], m34, m07};
        fianchi = {{m07, giu(m07, t), giu(S[0], t), giu(S[1], t), giu(S[2], t), S[2], S[1], S[0], m07}};
        spigoli = {{S[0], giu(S[0], t), giu(S[1], t), S[1], S[0]},
                   {S[1], giu(S[1], t), giu(S[2], t), S[2], S[1]},
                   {m07, giu(m07, t), giu(S[0], t), S[0], m07}};
    } else {
        contorno = {m56, S[6], S[7], S[0], S[1], m12, m56};
        fianchi = {{m12, giu(m12, t), giu(S[1], t), giu(S[0], t), giu(S[7], t), giu(S[6], t), S[6], S[7],
                    S[0], S[1], m12}};
        spigoli = {{m12, giu(m12, t), giu(S[1], t), S[1], m12},
                   {S[1], giu(S[1], t), giu(S[0], t), S[0], S[1]},
                   {S[0], giu(S[0], t), giu(S[7], t), S[7], S[0]},
                   {S[7], giu(S[7], t), giu(S[6], t), S[6], S[7]}};
    }
    // The half is filled with the silver pen, so its outline is stroked again afterwards in the
    // edge colour.
    c.polygon(contorno);
    // The side faces turned towards the oblique view, then the cut along the diameter.
    if (!dall_alto)
        for (const std::vector<QPoint>& f : fianchi)
            c.polygon(f);

    c.pen.colour = bordo;
    if (senso == "A") {
        // Half "A" is outlined in a colour per edge.
        static const std::uint32_t colori_lati[] = {0x0000FF, 0x00FFFF, 0x00FF00,
                                                    0xFFFF00, 0xFFFFFF, 0x000080};
        // contorno has seven points and so six segments, and colori_lati has six entries. The pen
        // is changed before each segment, so segment i takes entry i - 1.
        c.pen.colour = colour_from_tcolor(colori_lati[0]);
        c.move_to(contorno[0].x(), contorno[0].y());
        for (size_t i = 1; i < contorno.size(); ++i) {
            c.pen.colour = colour_from_tcolor(colori_lati[i - 1]);
            c.line_to(contorno[i].x(), contorno[i].y());
        }
        c.pen.colour = bordo;
    } else {
        spezzata(c, contorno);
    }

    // In the top view the arrowheads hang off the screen midpoint m56. Otherwise they hang off the
    // plan midpoint of edge 6-7, with xc halfway between it and the plan midpoint of edge 2-3.
    const QPoint base = dall_alto ? m56 : medio(an.w[6], an.w[7]);
    const double xc = dall_alto ? (m12.x() + m56.x()) / 2 : (medio(an.w[2], an.w[3]).x() + base.x()) / 2;
    // riga gives members 4 and 5 their row: the given screen y in the top view, otherwise one
    // pixel below the base.
    auto riga = [&](int y_dall_alto) { return dall_alto ? double(y_dall_alto) : double(base.y() + 1); };
    // anti and orario are tested separately. A verso that is neither picks 8, 2 or 6 from the
    // pairs tested with anti, and 1 from the pair tested with orario.
    const bool anti = verso == "antiorario", orario = verso == "orario";
    if (senso == "A") {
        frecce(anti ? 7 : 8, base, xc, 0, m56, "", fase, senza_attesa, posizione);
        frecce(anti ? 3 : 2, base, xc, 0, m56, "", fase, senza_attesa, posizione);
    } else if (senso == "C") {
        frecce(anti ? 7 : 8, base, xc, 0, m56, "", fase, senza_attesa, posizione);
        frecce(anti ? 4 : 6, base, xc, riga(m12.y()), m56, "due_C", fase, senza_attesa, posizione);
    } else if (senso == "B") {
        frecce(anti ? 4 : 6, base, xc, riga(m07.y()), m56, "due_B", fase, senza_attesa, posizione);
        frecce(orario ? 5 : 1, base, xc, riga(S[2].y()), m56, "due_B", fase, senza_attesa, posizione);
    } else {
        frecce(anti ? 3 : 2, base, xc, 0, m56, "", fase, senza_attesa, posizione);
        frecce(orario ? 5 : 1, base, xc, riga(S[0].y()), m56, "due_D", fase, senza_attesa, posizione);
    }

    // The edges are stroked last, over the side faces and the arrowheads.
    if (!dall_alto)
        for (const std::vector<QPoint>& s : spigoli)
            spezzata(c, s);
}

// Draws a quarter of the table. Unlike the two-module painter, it ignores the mode and always
// strokes the outline in black.
void disegna_trasportatore_rotativo_uno(const piastra& tavola, const std::string&, const std::string& verso,
                                        int fase, bool senza_attesa, int posizione, int) {
    const std::string& senso = tavola.get_senso();
    if (senso != "A" && senso != "B" && senso != "C" && senso != "D") return;
    Canvas& c = sheet_canvas();
    const double g = passo_griglia;
    const Angoli an = angoli(tavola);
    const QPoint* P = an.s;
    const QPoint m56 = medio(P[5], P[6]), m12 = medio(P[1], P[2]), m34 = medio(P[3], P[4]),
                 m70 = medio(P[7], P[0]);
    // X is the screen x halfway between the midpoints of edges 5-6 and 1-2; Xp is the same x taken
    // on the plan.
    const int X = (m56.x() + m12.x()) / 2;
    const QPoint n56 = medio(an.w[5], an.w[6]), n12 = medio(an.w[1], an.w[2]);
    const int Xp = (n56.x() + n12.x()) / 2;
    const bool dall_alto = direzione_vista == "z_men";
    // The side faces' depth on the screen, zoomed with the table.
    int D = static_cast<int>(5 * g);
    // At zoom factor 1 the depth is five grid steps. Otherwise it is the zoomed screen distance
    // between two points 5g apart in y: with g 10, a zoom that maps that 50-unit gap to 100 pixels
    // makes D 100.
    if (fattore_zoom_3d != 1.0) {
        const double y1 = applica_zoom_3d(punto(100, 100, 0)).get_y();
        const double y2 = applica_zoom_3d(punto(100, 100 + 5 * g, 0)).get_y();
        D = intero_troncato(std::abs(y2 - y1));
    }
    auto q = [](QPoint p, int dx, int dy) { return QPoint(p.x() + dx, p.y() + dy); };

    std::vector<QPoint> quarto, contorno;
    std::vector<std::vector<QPoint>> fianchi;
    // quarto is the filled quarter, closed after the branches by repeating its first point.
    // contorno is the stroked outline. fianchi are the side faces, closed and filled only outside
    // the top view.
    if (senso == "A") {
        quarto = {q(m56, 1, 0), q(P[5], 1, 1), q(P[4], 1, 1), q(m34, 1, 1), {X + 1, m56.y()}};
        contorno = {q(m56, 1, 1), q(P[5], 0, 1),        q(P[4], 1, 1),
                    q(m34, 1, 1), {X + 1, m56.y() + 1}, q(m56, 1, 1)};
        fianchi = {{q(m34, 1, 1), q(m34, 1, D + 1), {X + 1, m56.y() + D + 1}, {X + 1, m56.y() + 1}},
                   {{X + 1, m56.y() + 1}, {X + 1, m56.y() + D + 1}, q(m56, 0, D + 1), q(m56, 0, 1)}};
    } else if (senso == "B") {
        quarto = {q(m12, -1, 1), q(P[2], -1, 1), q(P[3], 0, 1), q(m34, 1, 2), {X + 1, m12.y() + 1}};
        contorno = {q(m12, 1, 1), P[2], q(P[3], 0, -1), q(m34, 1, 0), {X + 1, m12.y() + 1}, q(m12, 0, 1)};
        fianchi = {{{X + 1, m12.y() + 1}, {X + 1, m12.y() + D + 1}, q(m12, 1, D + 1), q(m12, 1, 1)},
                   {q(m12, 1, 0), q(m12, 1, D), q(P[2], 1, D), q(P[2], 1, 0)}};
    } else if (senso == "C") {
        quarto = {q(m70, 1, 1), q(P[7], 1, 1), q(P[6], 1, 1), q(m56, 1, 1), {X + 1, m56.y() + 1}};
        contorno = {q(m70, 1, 1), q(P[7], 0, 1),        q(P[6], 1, 1),
                    q(m56, 1, 1), {X + 1, m56.y() + 1}, q(m70, 1, 1)};
        fianchi = {{q(m70, 1, 1), q(m70, 1, D + 1), q(P[7], 0, D + 1), q(P[7], 0, 1)},
                   {q(P[7], 0, 1), q(P[7], 0, D + 1), q(P[6], 0, D + 1), q(P[6], 0, 1)},
                   {q(m70, 1, 1), q(m70, 1, D + 1), {X + 1, m12.y() + D + 1}, {X + 1, m12.y() + 1}}};
    } else {
        quarto = {q(m70, 2, 0), P[0], P[1], q(m12, 0, 1), {X + 2, m12.y() + 1}};
        // Sense D is the only one whose outline differs between the top view and the oblique view.
        if (dall_alto)
            contorno = {q(m70, 1, 1), P[0], P[1], q(m12, 0, 1), {X + 1, m12.y() + 1}, q(m70, 1, 1)};
        else
            contorno = {q(m70, 1, 1), q(P[0], 1, 0),        q(P[1], 3, 0),
                        q(m12, 3, 1), {X + 1, m12.y() + 2}, q(m70, 1, 1)};
        fianchi = {{q(m12, 2, 0), q(m12, 2, D), q(P[1], 2, D), q(P[1], 2, 0)},
                   {q(P[1], 2, 0), q(P[1], 2, D), q(P[0], 0, D), P[0]},
                   {P[0], q(P[0], 0, D), q(m70, 0, D + 1), q(m70, 0, 1)}};
    }
    quarto.push_back(quarto.front());

    c.pen.colour = colori::clSilver;
    c.brush.colour = colore_parte_3d;
    c.brush.style = BrushStyle::solid;
    c.polygon(quarto);
    c.pen.colour = colori::clBlack;
    spezzata(c, contorno);

    // Arrowheads are drawn only at zoom factor 1; at any other zoom the quarter has none.
    if (fattore_zoom_3d == 1.0) {
        const QPoint base = dall_alto ? m56 : n56;
        const double xr = dall_alto ? X : Xp;
        // The row for members 4 and 5 is one pixel below m12 on the screen in the top view, and
        // one pixel below the plan midpoint n56 otherwise.
        const double riga = (dall_alto ? m12.y() : n56.y()) + 1;
        const bool anti = verso == "antiorario";
        if (senso == "A") frecce(anti ? 7 : 8, base, xr, riga, m56, "", fase, senza_attesa, posizione);
        if (senso == "B") frecce(anti ? 4 : 6, base, xr, riga, m56, "uno", fase, senza_attesa, posizione);
        if (senso == "C") frecce(anti ? 3 : 2, base, xr, riga, m56, "", fase, senza_attesa, posizione);
        if (senso == "D")
            frecce(verso == "orario" ? 5 : 1, base, xr, riga, m56, "uno", fase, senza_attesa, posizione);
    }

    // The side faces are filled after the top and the arrowheads; each is closed here by repeating
    // its first point.
    if (!dall_alto)
        for (std::vector<QPoint>& f : fianchi) {
            f.push_back(f.front());
            c.polygon(f);
        }
}

void disegna_trasportatore_rotativo_3d(int indice) {
    if (indice < 1 || indice >= max_trasportatori_rotativi) return;
    const traspo& t = trasportatori_rotativi[static_cast<size_t>(indice)];
    const int k = t.get_indice_piastra();
    // The conveyor waiting in the frame to be placed is skipped, as is a free slot (empty name) or
    // a table plate index outside piastre.
    const bool in_posa =
        nuovo_trasportatore_rotativo_da_posare == 1 && indice_trasportatore_rotativo_da_posare == indice;
    if (t.get_nome().empty() || in_posa || k < 1 || k >= max_piastre) return;

    const QColor prima = colore_parte_3d;
    imposta_colore_parte_3d(t.get_colore());
    piastra& tavola = piastre[static_cast<size_t>(k)];
    // valore_3 holds the drive's current position and valore_5 the one seen at the previous draw.
    // When they differ, fase_del_passo moves the phase in valore_6 on, and valore_5 catches up
    // after drawing, so a step advances the phase only once.
    const int adesso = tavola.get_valore_3(), precedente = tavola.get_valore_5();
    if (adesso != precedente) tavola.set_valore_6(fase_del_passo(adesso, precedente, tavola.get_valore_6()));
    const bool senza_attesa = attuatore_senza_attesa(attuatore_di_trasporto(tavola.get_descrizione_1()));
    const int fase = intero_troncato(tavola.get_valore_6());
    const std::string& lato = tavola.get_lato();
    // Only "due" and "uno" are drawn. Any other lato draws nothing, but the phase above has
    // already been moved on.
    if (lato == "due")
        disegna_tavola_due_moduli(tavola, "disegna", t.get_verso(), fase, senza_attesa, adesso, precedente);
    else if (lato == "uno")
        disegna_trasportatore_rotativo_uno(tavola, "disegna", t.get_verso(), fase, senza_attesa, adesso,
                                           precedente);
    if (adesso != precedente) tavola.set_valore_5(adesso);
    // colore_parte_3d is put back after it was set from the conveyor's colour name.
    colore_parte_3d = prima;
}
