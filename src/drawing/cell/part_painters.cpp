/*
 * Paints the 3D view's solids from their projected corners. A box part is drawn face by face, each
 * face filled in the shared colore_parte_3d and outlined in black. A plate is drawn as an optional
 * cover polygon followed by one quad per visible side. Colour names map to colours through a fixed
 * table, and a name not in it leaves the current colour alone. While a conveyor body is being
 * drawn at zoom factor 1, the installed belt hook runs right after that body's top face "A".
 */
#include "drawing/cell/part_painters.h"

#include <QPoint>
#include <cmath>
#include <array>
#include <cstddef>
#include <iterator>

#include "cell/projection.h"
#include "cell/visible_faces.h"
#include "drawing/cell/cell_pixels.h"
#include "drawing/cell/device_painters.h"
#include "drawing/sheet_canvas.h"
#include "drawing/standard_colours.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/colours.h"
#include "sheet/globals.h"

// The fill of every face; painters set it before drawing and put back what they found.
QColor colore_parte_3d = Qt::black;
// Set to 1 by the conveyor painter only around its body's drawing, so the belt hook fires for that
// body alone.
u8 trasportatore_in_disegno = 0;
int indice_trasportatore_in_disegno = 0;
int indice_corpo_in_disegno = 0;

// One shared hook table; `nastro` stays empty until something installs it, and then faces never
// call it.
PainterCella& painter_cella() {
    static PainterCella p;
    return p;
}

namespace {

QPoint sullo_schermo(punto p) {
    return pixel_cella(p);
}

// Fills the polygon with colore_parte_3d and the current pen, then outlines it in black through
// its `n` points, and back to the first when `chiudi` (a plate's lists repeat their first point).
// The points are the caller's: a face costs no allocation.
void faccia(Canvas& c, const QPoint* punti, std::size_t n, bool chiudi) {
    c.brush.colour = colore_parte_3d;
    c.brush.style = BrushStyle::solid;
    c.polygon(punti, n);
    // The pen stays black afterwards, so a caller wanting another pen must set it again.
    c.pen.colour = Qt::black;
    c.move_to(punti[0].x(), punti[0].y());
    for (std::size_t i = 1; i < n; ++i)
        c.line_to(punti[i].x(), punti[i].y());
    if (chiudi) c.line_to(punti[0].x(), punti[0].y());
}

} // namespace

std::optional<QColor> colore_cella(const std::string& nome) {
    struct Colore {
        const char* nome;
        std::uint32_t valore; // 0x00BBGGRR
    };
    static const Colore tabella[] = {
        {"Grigio", 0xC0C0C0},      {"Grigio Scuro", 0x808080}, {"Rosso", 0x0000FF},     {"Verde", 0x00FF00},
        {"Verde Scuro", 0x008000}, {"Blu", 0xFF0000},          {"Blu Scuro", 0x800000}, {"Azzurro", 0xF0CAA6},
        {"Giallo", 0x00FFFF},      {"Bianco", 0xFFFFFF},
    };
    for (const Colore& c : tabella)
        if (nome == c.nome) return colour_from_tcolor(c.valore);
    // Matching is exact and case-sensitive: "grigio" or "Grigio " finds nothing.
    return std::nullopt;
}

void imposta_colore_parte_3d(const std::string& nome) {
    if (const std::optional<QColor> c = colore_cella(nome)) colore_parte_3d = *c;
}

void disegna_faccia_cilindro_3d(const cilindro3D&, const std::string& lettera, const std::string&) {
    // An unknown letter gives a first corner below zero, and the face is skipped.
    if (lettera.size() != 1) return;
    const std::array<int, 4> angoli = angoli_faccia(lettera[0]);
    if (angoli[0] < 0) return;
    std::array<QPoint, 4> punti;
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const AngoloProiettato& a = angoli_proiettati[static_cast<size_t>(angoli[i])];
        punti[i] = pixel_cella(a.x, a.y);
    }
    faccia(sheet_canvas(), punti.data(), punti.size(), true);
    if (lettera == "A" && trasportatore_in_disegno == 1 && fattore_zoom_3d == 1.0 && painter_cella().nastro)
        painter_cella().nastro();
}

void disegna_cilindro_3d(const cilindro3D& parte, const std::string& modo) {
    // Faces and the belt hook may change the colour, so the caller's colour is restored.
    const QColor colore = colore_parte_3d;
    for (char f : facce_visibili_cilindro_3d(parte))
        disegna_faccia_cilindro_3d(parte, std::string(1, f), modo);
    colore_parte_3d = colore;
}

void disegna_piastra(const piastra& p, const std::string& modo) {
    Canvas& c = sheet_canvas();
    constexpr int n = punti_contorno;
    // Taken before any change of pen, so the default for sides is the pen the caller had.
    QColor penna_lati = c.pen.colour;
    if (modo == "disegna" && !p.get_numero_moduli().empty())
        penna_lati = colore_inattivo;
    else if (modo == "cancella")
        penna_lati = colore_sfondo;
    const FaccePiastra f = facce_visibili_piastra(p);
    c.pen.colour = colori::clSilver;
    if (f.coperchio != 0) {
        std::array<QPoint, n + 1> punti;
        for (int k = 0; k <= n; ++k) {
            // With n outline points, k runs 0..n and the last point repeats index 0, closing the
            // cover without `chiudi`.
            const int i = k == n ? 0 : k;
            punti[static_cast<std::size_t>(k)] =
                sullo_schermo(f.coperchio == 3 ? p.get_contorno_3(i) : p.get_contorno_4(i));
        }
        faccia(c, punti.data(), punti.size(), false);
    }
    // The cover's outline left the pen black, so the side pen is set only now.
    c.pen.colour = penna_lati;
    for (int a : f.lati) {
        // The last side wraps around: with a = n - 1 it joins point n - 1 to point 0.
        const int b = a + 1 == n ? 0 : a + 1;
        const QPoint p0 = sullo_schermo(p.get_contorno_3(a));
        const QPoint lato[] = {p0, sullo_schermo(p.get_contorno_3(b)), sullo_schermo(p.get_contorno_4(b)),
                               sullo_schermo(p.get_contorno_4(a)), p0};
        faccia(c, lato, std::size(lato), false);
    }
}
