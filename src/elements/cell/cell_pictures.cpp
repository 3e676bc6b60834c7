#include "elements/cell/cell_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace {

const QColor grigio(192, 192, 192);
const QColor rosso(220, 0, 0);
const QColor verde(0, 160, 0);

// The receding axis of the oblique view: y goes up and right at 30 degrees, half its length.
constexpr double cos_fuga = 0.8660254037844386 * 0.5;
constexpr double sin_fuga = 0.5 * 0.5;

struct P3 {
    double x, y, z;
};

QPointF proietta(QPointF o, P3 p) {
    return {o.x() + p.x + p.y * cos_fuga, o.y() - p.z - p.y * sin_fuga};
}

QPolygonF faccia(QPointF o, std::initializer_list<P3> vertici) {
    QPolygonF f;
    for (const P3& v : vertici)
        f << proietta(o, v);
    return f;
}

// A box from its front-lower-left corner `o` (screen) with extents lx, ly, lz: the front, top
// and right faces, shaded.
void scatola(QPainter& q, QPointF o, double lx, double ly, double lz, const QColor& colore) {
    q.setPen(QPen(Qt::black, 1));
    q.setBrush(colore);
    q.drawPolygon(faccia(o, {{0, 0, 0}, {lx, 0, 0}, {lx, 0, lz}, {0, 0, lz}}));
    q.setBrush(colore.lighter(125));
    q.drawPolygon(faccia(o, {{0, 0, lz}, {lx, 0, lz}, {lx, ly, lz}, {0, ly, lz}}));
    q.setBrush(colore.darker(130));
    q.drawPolygon(faccia(o, {{lx, 0, 0}, {lx, ly, 0}, {lx, ly, lz}, {lx, 0, lz}}));
}

void freccia(QPainter& q, QPointF da, QPointF a, const QColor& colore, double spessore, double punta) {
    q.setPen(QPen(colore, spessore, Qt::SolidLine, Qt::RoundCap));
    const QPointF d = a - da;
    const double l = std::hypot(d.x(), d.y());
    if (l <= 0) return;
    const QPointF u = d / l, n(-u.y(), u.x());
    q.drawLine(da, a - u * punta * 0.6);
    q.setPen(Qt::NoPen);
    q.setBrush(colore);
    q.drawPolygon(QPolygonF{a, a - u * punta + n * punta * 0.5, a - u * punta - n * punta * 0.5});
}

// A conveyor body along X or along Y, its positive stroke's arrow on the top face.
void trasportatore(QPainter& q, QSizeF s, bool lungo_x, bool avanti) {
    const double w = s.width(), h = s.height();
    const double lungo = lungo_x ? w * 0.62 : h * 1.1, largo = w * 0.16, alto = h * 0.12;
    const double lx = lungo_x ? lungo : largo, ly = lungo_x ? largo : lungo;
    const QPointF o = lungo_x ? QPointF(w * 0.12, h * 0.72) : QPointF(w * 0.28, h * 0.9);
    scatola(q, o, lx, ly, alto, grigio);
    const P3 a = lungo_x ? P3{lx * 0.15, ly / 2, alto} : P3{lx / 2, ly * 0.15, alto};
    const P3 b = lungo_x ? P3{lx * 0.85, ly / 2, alto} : P3{lx / 2, ly * 0.85, alto};
    const QPointF pa = proietta(o, a), pb = proietta(o, b);
    freccia(q, avanti ? pa : pb, avanti ? pb : pa, rosso, 3, 12);
}

// The rotary table seen from above: the four quarters it may hold (A upper left, B upper
// right, C lower left, D lower right), those of the conveyor filled, and the arrows of a turn
// of one quarter: where the piece comes on and where it goes off.
void tavola(QPainter& q, QSizeF s, std::initializer_list<char> quarti, int verso) {
    const double r = std::min(s.width(), s.height()) * 0.4;
    const QPointF c(s.width() / 2, s.height() / 2);
    const QRectF cerchio(c.x() - r, c.y() - r, 2 * r, 2 * r);
    q.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    q.setBrush(Qt::NoBrush);
    q.drawEllipse(cerchio);
    auto inizio = [](char k) { return k == 'A' ? 90 : k == 'B' ? 0 : k == 'C' ? 180 : 270; };
    q.setPen(QPen(Qt::black, 1));
    q.setBrush(grigio);
    for (char k : quarti)
        q.drawPie(cerchio, inizio(k) * 16, 90 * 16);
    if (verso == 0 || quarti.size() != 1) return;
    // Qt's angles grow anticlockwise on the screen; a clockwise turn runs from the quarter's
    // later edge to its earlier one.
    const double a0 = inizio(*quarti.begin());
    const double da = verso > 0 ? a0 + 80 : a0 + 10, a = verso > 0 ? a0 + 10 : a0 + 80;
    auto sul_cerchio = [&](double gradi, double raggio) {
        const double t = gradi * 3.14159265358979 / 180;
        return QPointF(c.x() + raggio * std::cos(t), c.y() - raggio * std::sin(t));
    };
    freccia(q, sul_cerchio(da, r * 1.22), sul_cerchio(da, r * 0.7), rosso, 2.5, 10);
    freccia(q, sul_cerchio(a, r * 0.7), sul_cerchio(a, r * 1.22), rosso, 2.5, 10);
    QPainterPath arco;
    const QRectF interno(c.x() - r * 0.5, c.y() - r * 0.5, r, r);
    arco.arcMoveTo(interno, verso > 0 ? a0 + 70 : a0 + 20);
    arco.arcTo(interno, verso > 0 ? a0 + 70 : a0 + 20, verso > 0 ? -50 : 50);
    q.setPen(QPen(rosso, 2));
    q.setBrush(Qt::NoBrush);
    q.drawPath(arco);
}

// A black arrow across a small square, by direction on the screen.
void freccina(QPainter& q, QSizeF s, QPointF verso) {
    const QPointF c(s.width() / 2, s.height() / 2);
    const double l = std::min(s.width(), s.height()) * 0.42;
    freccia(q, c - verso * l, c + verso * l, Qt::black, 1.5, std::max(4.0, l * 0.8));
}

// A feeder: a grey box with a green arrow on top towards where it pushes its pieces out, and,
// where the face is in view (front, right), the slot they leave by.
void alimentatore(QPainter& q, QSizeF s, P3 verso) {
    const double l = std::min(s.width(), s.height()) * 0.5, alto = l * 0.7;
    const QPointF o(s.width() * 0.2, s.height() * 0.85);
    scatola(q, o, l, l, alto, grigio);
    const P3 centro{l / 2, l / 2, alto};
    const P3 da{centro.x - verso.x * l * 0.3, centro.y - verso.y * l * 0.3, alto};
    const P3 a{centro.x + verso.x * l * 0.3, centro.y + verso.y * l * 0.3, alto};
    freccia(q, proietta(o, da), proietta(o, a), verde, 3, 11);
    q.setPen(Qt::NoPen);
    q.setBrush(verde.darker(120));
    if (verso.y < 0)
        q.drawPolygon(faccia(
            o, {{l * 0.3, 0, 2}, {l * 0.7, 0, 2}, {l * 0.7, 0, alto * 0.3}, {l * 0.3, 0, alto * 0.3}}));
    if (verso.x > 0)
        q.drawPolygon(faccia(
            o, {{l, l * 0.3, 2}, {l, l * 0.7, 2}, {l, l * 0.7, alto * 0.3}, {l, l * 0.3, alto * 0.3}}));
}

// The delivered piece: a bar along X, or along Y (receding).
void pezzo(QPainter& q, QSizeF s, bool lungo_x) {
    const double l = s.width() * 0.6, b = s.width() * 0.14;
    const QPointF o =
        lungo_x ? QPointF(s.width() * 0.15, s.height() * 0.65) : QPointF(s.width() * 0.3, s.height() * 0.85);
    scatola(q, o, lungo_x ? l : b, lungo_x ? b : l * 1.4, b, grigio);
}

// The unloading station: a grey tray with a sunken floor.
void vassoio(QPainter& q, QSizeF s) {
    const double l = std::min(s.width(), s.height()) * 0.55, alto = l * 0.3;
    const QPointF o(s.width() * 0.18, s.height() * 0.82);
    scatola(q, o, l, l, alto, grigio);
    q.setPen(QPen(Qt::black, 1));
    q.setBrush(grigio.darker(150));
    const double m = l * 0.12;
    q.drawPolygon(faccia(o, {{m, m, alto}, {l - m, m, alto}, {l - m, l - m, alto}, {m, l - m, alto}}));
}

using Pittore = std::function<void(QPainter&, QSizeF)>;

const std::map<std::string, Pittore>& pittori() {
    static const std::map<std::string, Pittore> tabella = {
        {"ori", [](QPainter& q, QSizeF s) { trasportatore(q, s, true, true); }},
        {"orizzo_sinistra", [](QPainter& q, QSizeF s) { trasportatore(q, s, true, false); }},
        {"ver", [](QPainter& q, QSizeF s) { trasportatore(q, s, false, true); }},
        {"verti_sotto", [](QPainter& q, QSizeF s) { trasportatore(q, s, false, false); }},
        {"fig_sop_sin", [](QPainter& q, QSizeF s) { tavola(q, s, {'A'}, 1); }},
        {"fig_sop_des", [](QPainter& q, QSizeF s) { tavola(q, s, {'B'}, 1); }},
        {"fig_sot_sin", [](QPainter& q, QSizeF s) { tavola(q, s, {'C'}, 1); }},
        {"fig_sot_des", [](QPainter& q, QSizeF s) { tavola(q, s, {'D'}, 1); }},
        {"A_antiora", [](QPainter& q, QSizeF s) { tavola(q, s, {'A'}, -1); }},
        {"B_antiora", [](QPainter& q, QSizeF s) { tavola(q, s, {'B'}, -1); }},
        {"C_antiora", [](QPainter& q, QSizeF s) { tavola(q, s, {'C'}, -1); }},
        {"D_antiora", [](QPainter& q, QSizeF s) { tavola(q, s, {'D'}, -1); }},
        {"fig_due_sin",
         [](QPainter& q, QSizeF s) {
             tavola(q, s, {'A', 'C'}, 0);
         }},
        {"fig_due_des",
         [](QPainter& q, QSizeF s) {
             tavola(q, s, {'B', 'D'}, 0);
         }},
        {"fig_due_sop",
         [](QPainter& q, QSizeF s) {
             tavola(q, s, {'A', 'B'}, 0);
         }},
        {"fig_due_sot",
         [](QPainter& q, QSizeF s) {
             tavola(q, s, {'C', 'D'}, 0);
         }},
        {"fig_quattro",
         [](QPainter& q, QSizeF s) {
             tavola(q, s, {'A', 'B', 'C', 'D'}, 0);
         }},
        {"fre_des",
         [](QPainter& q, QSizeF s) {
             freccina(q, s, {1, 0});
         }},
        {"fre_sin",
         [](QPainter& q, QSizeF s) {
             freccina(q, s, {-1, 0});
         }},
        {"fre_sot",
         [](QPainter& q, QSizeF s) {
             freccina(q, s, {-0.7071, 0.7071});
         }},
        {"fre_sop",
         [](QPainter& q, QSizeF s) {
             freccina(q, s, {0.7071, -0.7071});
         }},
        {"fig_ali_giu",
         [](QPainter& q, QSizeF s) {
             alimentatore(q, s, {0, -1, 0});
         }},
        {"fig_ali_su",
         [](QPainter& q, QSizeF s) {
             alimentatore(q, s, {0, 1, 0});
         }},
        {"fig_ali_des",
         [](QPainter& q, QSizeF s) {
             alimentatore(q, s, {1, 0, 0});
         }},
        {"fig_ali_sin",
         [](QPainter& q, QSizeF s) {
             alimentatore(q, s, {-1, 0, 0});
         }},
        {"figura_orizzo", [](QPainter& q, QSizeF s) { pezzo(q, s, true); }},
        {"figura_vertigo", [](QPainter& q, QSizeF s) { pezzo(q, s, false); }},
        {"linea_orizzo",
         [](QPainter& q, QSizeF s) {
             q.setPen(QPen(Qt::black, 2));
             q.drawLine(QPointF(2, s.height() / 2), QPointF(s.width() - 2, s.height() / 2));
         }},
        {"linea_vertigo",
         [](QPainter& q, QSizeF s) {
             q.setPen(QPen(Qt::black, 2));
             q.drawLine(QPointF(3, s.height() - 3), QPointF(s.width() - 3, 3));
         }},
        {"figura_sca", [](QPainter& q, QSizeF s) { vassoio(q, s); }},
    };
    return tabella;
}

} // namespace

std::optional<QImage> figura_cella(const std::string& nome, int larghezza, int altezza) {
    const auto it = pittori().find(nome);
    if (it == pittori().end() || larghezza <= 0 || altezza <= 0) return std::nullopt;
    // Each picture is drawn once for the size of its box.
    static std::map<std::tuple<std::string, int, int>, QImage> disegnate;
    const auto chiave = std::make_tuple(nome, larghezza, altezza);
    if (const auto d = disegnate.find(chiave); d != disegnate.end()) return d->second;
    QImage img(larghezza, altezza, QImage::Format_ARGB32_Premultiplied);
    // The small arrows and lines stand on the dialog's face; the pictures on white.
    const bool piccola = larghezza < 30 || nome.rfind("linea_", 0) == 0;
    img.fill(piccola ? Qt::transparent : Qt::white);
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    it->second(q, QSizeF(larghezza, altezza));
    q.end();
    disegnate.emplace(chiave, img);
    return img;
}
