/*
 * Draws the 20 by 20 icons of the panel buttons with QPainter. Glyph owns a transparent pixmap and
 * a painter that stays open on it from construction until done(), and offers small drawing
 * helpers. Each shape function draws one symbol in a given colour, painters() maps button names to
 * those functions, and panel_glyph looks a name up, falls back to the name's first two letters,
 * and wraps the finished pixmap in a QIcon. The colour families keep pneumatic, electric, PLC and
 * 3D devices apart at a glance.
 */
#include "app/panel_glyphs.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <map>

namespace {

// The default pen colour, and the colour of the fallback letters.
const QColor ink(35, 45, 62);
const QColor air(30, 95, 185);     // pneumatic elements
const QColor wire(190, 35, 35);    // electric elements
const QColor plc(25, 125, 70);     // PLC elements
const QColor cell(205, 120, 25);   // 3D cell devices
// The light fill of the cylinder body.
const QColor pale(225, 236, 252);

class Glyph {
public:
    // The pixmap is cleared to transparent before the painter begins, so only what a shape draws
    // is opaque.
    Glyph() : pm_(20, 20) {
        pm_.fill(Qt::transparent);
        p_.begin(&pm_);
        p_.setRenderHint(QPainter::Antialiasing);
        pen(ink);
    }
    QPainter& p() { return p_; }
    // Round caps and joins keep the thin strokes soft at this small size.
    void pen(const QColor& c, double w = 1.3) { p_.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }
    // The brush stays set until it is changed, so every later rect, circle, poly or path is filled
    // with it. That is why shapes set the brush, or clear it, before drawing.
    void brush(const QColor& c) { p_.setBrush(c); }
    void no_brush() { p_.setBrush(Qt::NoBrush); }
    void line(double x1, double y1, double x2, double y2) { p_.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    void rect(double x, double y, double w, double h) { p_.drawRect(QRectF(x, y, w, h)); }
    void circle(double x, double y, double r) { p_.drawEllipse(QPointF(x, y), r, r); }
    void poly(std::initializer_list<QPointF> pts) { p_.drawPolygon(QPolygonF(pts)); }
    // The pen is replaced by a plain pen of colour c. A shape that draws lines after a text calls
    // pen() again, as b_chiamata does.
    void text(const QString& t, int px, const QColor& c, QRectF box = QRectF(0, 0, 20, 20), bool bold = true) {
        QFont f("DejaVu Sans");
        f.setPixelSize(px);
        f.setBold(bold);
        p_.setFont(f);
        p_.setPen(c);
        p_.drawText(box, Qt::AlignCenter, t);
    }
    // A small filled arrow head pointing along (dx, dy) with its tip at (x, y).
    void arrow(double x, double y, double dx, double dy, const QColor& c) {
        // (nx, ny) is the perpendicular. The base lies 3.5 units behind the tip, 2 units to each
        // side: a tip at (4, 6) pointing (0, -1) has its base corners at (6, 9.5) and (2, 9.5). A
        // direction that is not of unit length scales the head.
        const double nx = -dy, ny = dx;
        // save and restore leave the pen and brush of the caller untouched.
        p_.save();
        p_.setPen(Qt::NoPen);
        p_.setBrush(c);
        poly({QPointF(x, y), QPointF(x - 3.5 * dx + 2 * nx, y - 3.5 * dy + 2 * ny),
              QPointF(x - 3.5 * dx - 2 * nx, y - 3.5 * dy - 2 * ny)});
        p_.restore();
    }
    QPixmap done() {
        // The pixmap is complete only once the painter has ended, so this is called once, after
        // all drawing.
        p_.end();
        return pm_;
    }

private:
    // Declared before p_, so the painter is destroyed first when done() is never reached.
    QPixmap pm_;
    QPainter p_;
};

// A labelled box: counters, memories, timers and PLC blocks.
void box(Glyph& g, const QColor& c, const QString& label, int px = 8) {
    // A 14 by 14 square inset by 3, with the label centred over the whole icon.
    g.pen(c, 1.3);
    g.brush(Qt::white);
    g.rect(3, 3, 14, 14);
    g.text(label, px, c);
}

void cylinder(Glyph& g, const QColor& c) {
    g.pen(c, 1.3);
    g.brush(pale);
    // Body 12 by 8, a filled piston 2 wide, the rod out to the right edge and two port stubs
    // below.
    g.rect(1.5, 6, 12, 8);
    g.brush(c);
    g.rect(6, 6.5, 2, 7);
    g.line(8, 10, 19, 10);
    g.line(4, 14, 4, 17);
    g.line(11, 14, 11, 17);
}

void valve(Glyph& g, const QColor& c) {
    g.pen(c, 1.2);
    g.brush(Qt::white);
    // Two squares side by side. The left one has straight arrows up and down; the right one has
    // crossed arrows.
    g.rect(1.5, 5, 8.5, 10);
    g.rect(10, 5, 8.5, 10);
    g.line(4, 15, 4, 6.5);
    g.arrow(4, 6, 0, -1, c);
    g.line(7.5, 6, 7.5, 15);
    g.arrow(7.5, 14.5, 0, 1, c);
    g.line(12, 15, 16, 6.5);
    // The arrow direction follows its slanted line: (12, 15) to (16, 6.5) is (4, -8.5), about
    // (0.42, -0.9) at unit length.
    g.arrow(16.3, 6, 0.42, -0.9, c);
    g.line(16, 15, 12, 6.5);
    g.arrow(11.7, 6, -0.42, -0.9, c);
}

void line_glyph(Glyph& g, const QColor& c) {
    g.pen(c, 1.8);
    QPainterPath path;
    path.moveTo(2, 16);
    path.lineTo(9, 16);
    path.lineTo(9, 4);
    path.lineTo(18, 4);
    // drawPath fills with the current brush, so it is cleared first; the brush is set afterwards
    // only for the two end dots.
    g.p().setBrush(Qt::NoBrush);
    g.p().drawPath(path);
    g.brush(c);
    g.pen(c, 1);
    g.circle(2, 16, 1.5);
    g.circle(18, 4, 1.5);
}

void junction(Glyph& g, const QColor& c) {
    g.pen(c, 1.6);
    g.line(1, 10, 19, 10);
    g.line(10, 10, 10, 19);
    g.pen(c, 1);
    g.brush(c);
    g.circle(10, 10, 3);
}

void clock(Glyph& g, const QColor& c) {
    g.pen(c, 1.3);
    g.brush(Qt::white);
    g.circle(10, 10.5, 7.5);
    g.line(10, 10.5, 10, 5.5);
    g.line(10, 10.5, 13.5, 12.5);
    g.line(8, 1.5, 12, 1.5);
}

void counter(Glyph& g, const QColor& c) {
    g.pen(c, 1.3);
    g.brush(Qt::white);
    g.rect(1.5, 4, 17, 12);
    g.text("123", 8, c);
}

void and_gate(Glyph& g, const QColor& c) {
    g.pen(c, 1.3);
    g.brush(Qt::white);
    QPainterPath path;
    path.moveTo(4, 3);
    path.lineTo(10, 3);
    // Angles run counterclockwise, so -180 from 90 sweeps clockwise from the top point (10, 3)
    // through (17, 10) to (10, 17), which closes the D of the gate.
    path.arcTo(QRectF(3, 3, 14, 14), 90, -180);
    path.lineTo(4, 17);
    path.closeSubpath();
    g.p().drawPath(path);
    g.line(1, 7, 4, 7);
    g.line(1, 13, 4, 13);
    g.line(17, 10, 19, 10);
    g.text("&", 8, c, QRectF(3, 3, 12, 14));
}

void sequencer(Glyph& g, const QColor& c) {
    g.pen(c, 1.2);
    g.brush(Qt::white);
    // Boxes at x 1, 7.5 and 14, each 5 wide. The two lines below fill the gaps between them, and
    // the small filled rectangle marks the first step.
    for (int i = 0; i < 3; ++i) g.rect(1 + i * 6.5, 7, 5, 6);
    g.line(6, 10, 7.5, 10);
    g.line(12.5, 10, 14, 10);
    g.brush(c);
    g.rect(2.5, 8.5, 2, 3);
}

void service_unit(Glyph& g, const QColor& c) {
    // A filter: a diamond with a dashed element and a drain.
    g.pen(c, 1.3);
    g.brush(Qt::white);
    g.poly({QPointF(10, 2), QPointF(18, 10), QPointF(10, 18), QPointF(2, 10)});
    // A dashed pen set directly; pen() below brings the solid one back for the ports.
    g.p().setPen(QPen(c, 1, Qt::DashLine));
    g.line(10, 4, 10, 16);
    g.pen(c, 1.3);
    g.line(0.5, 10, 2, 10);
    g.line(18, 10, 19.5, 10);
}

// Electric symbols, European set.
void contact_no(Glyph& g, const QColor& c) {
    g.pen(c, 1.5);
    g.line(10, 1, 10, 6);
    g.line(10, 14, 10, 19);
    g.line(10, 14, 5, 5);
    g.pen(c, 1);
    g.line(6, 14, 14, 14);
}

void coil_eu(Glyph& g, const QColor& c, const QString& label) {
    g.pen(c, 1.4);
    g.line(10, 1, 10, 5);
    g.line(10, 15, 10, 19);
    g.brush(Qt::white);
    g.rect(4, 5, 12, 10);
    g.text(label, 7, c, QRectF(4, 5, 12, 10));
}

void solenoid_eu(Glyph& g, const QColor& c, bool literal) {
    g.pen(c, 1.4);
    g.line(10, 1, 10, 5);
    g.line(10, 15, 10, 19);
    g.brush(Qt::white);
    g.rect(3, 5, 14, 10);
    g.line(3, 15, 17, 5);
    // literal draws a small "Y" at the lower right; otherwise "A1" goes at the upper left. Both
    // use ink, not c.
    g.text(literal ? "Y" : "A1", literal ? 7 : 6, ink, literal ? QRectF(11, 10, 9, 9) : QRectF(0, 0, 10, 8));
}

void lamp(Glyph& g, const QColor& c, bool rays) {
    g.pen(c, 1.4);
    g.brush(QColor(255, 236, 120));
    g.circle(10, 10, 6);
    if (rays) {
        // Eight rays, 45 degrees apart, from radius 7.5 to 9.5 around the centre, just outside the
        // bulb of radius 6.
        for (int i = 0; i < 8; ++i) {
            QTransform t;
            t.translate(10, 10);
            t.rotate(i * 45);
            const QPointF a = t.map(QPointF(7.5, 0)), b = t.map(QPointF(9.5, 0));
            g.line(a.x(), a.y(), b.x(), b.y());
        }
        g.text("L", 7, c, QRectF(4, 4, 12, 12));
    } else {
        g.line(5.8, 5.8, 14.2, 14.2);
        g.line(14.2, 5.8, 5.8, 14.2);
    }
}

void power(Glyph& g, const QColor& plus, const QColor& minus, bool us) {
    g.pen(plus, 1.8);
    g.line(2, 4, 18, 4);
    g.pen(minus, 1.8);
    g.line(2, 16, 18, 16);
    // The US set labels the rails L1 and L2; the European one uses plus and minus signs.
    if (us) {
        g.text("L1", 6, plus, QRectF(2, 5, 16, 5));
        g.text("L2", 6, minus, QRectF(2, 10, 16, 5));
    } else {
        g.text("+", 9, plus, QRectF(2, 4, 16, 6));
        g.text("\u2212", 9, minus, QRectF(2, 10, 16, 6));
    }
}

void motor(Glyph& g, const QColor& c) {
    g.pen(c, 1.4);
    g.brush(Qt::white);
    g.circle(10, 10, 8);
    g.text("M", 9, c);
}

// The contact is drawn in the US or European style; the small motor circle on the right is common
// to both.
void motor_contact(Glyph& g, const QColor& c, bool us) {
    if (us) {
        g.pen(c, 1.5);
        g.line(0.5, 10, 6, 10);
        g.line(6, 5, 6, 15);
        g.line(10, 5, 10, 15);
        g.line(10, 10, 12, 10);
    } else {
        g.pen(c, 1.5);
        g.line(6, 1, 6, 6);
        g.line(6, 14, 6, 19);
        g.line(6, 14, 2, 5);
        g.pen(c, 1);
        g.line(3, 14, 9, 14);
    }
    g.pen(c, 1.1);
    g.brush(Qt::white);
    g.circle(15, 10, 4.5);
    g.text("M", 6, c, QRectF(10.5, 5.5, 9, 9));
}

// Electric symbols, US set.
void contact_us(Glyph& g, const QColor& c) {
    g.pen(c, 1.5);
    g.line(1, 10, 7, 10);
    g.line(13, 10, 19, 10);
    g.line(7, 4, 7, 16);
    g.line(13, 4, 13, 16);
}

void coil_us(Glyph& g, const QColor& c) {
    g.pen(c, 1.5);
    g.line(1, 10, 4, 10);
    g.line(16, 10, 19, 10);
    g.no_brush();
    // drawArc takes sixteenths of a degree. 100 to 260 degrees is the left side of the first
    // ellipse and -80 to 80 the right side of the second, so the two arcs stand like brackets
    // around "CR".
    g.p().drawArc(QRectF(4, 3, 8, 14), 100 * 16, 160 * 16);
    g.p().drawArc(QRectF(8, 3, 8, 14), -80 * 16, 160 * 16);
    g.text("CR", 6, c);
}

void solenoid_us(Glyph& g, const QColor& c) {
    g.pen(c, 1.4);
    g.no_brush();
    g.line(1, 10, 3, 10);
    QPainterPath path;
    path.moveTo(3, 10);
    // Four half ellipses, each 3.5 wide, starting at their left point and sweeping over the top
    // from x 3 to 17. The path starts at (3, 10), the left point of the first one.
    for (int i = 0; i < 4; ++i) path.arcTo(QRectF(3 + i * 3.5, 5, 3.5, 10), 180, -180);
    g.p().drawPath(path);
    g.line(17, 10, 19, 10);
    g.text("SOL", 5, c, QRectF(0, 14, 20, 6));
}

// PLC.
void plc_io(Glyph& g, bool input) {
    g.pen(plc, 1.3);
    g.brush(Qt::white);
    // An input box stands on the right with the arrow entering it from the left; an output box
    // stands on the left with the arrow leaving it to the right edge.
    g.rect(input ? 8 : 2, 4, 10, 12);
    g.text(input ? "I" : "Q", 9, plc, QRectF(input ? 8 : 2, 4, 10, 12));
    g.pen(ink, 1.5);
    if (input) {
        g.line(0.5, 10, 6, 10);
        g.arrow(8, 10, 1, 0, ink);
    } else {
        g.line(12, 10, 17.5, 10);
        g.arrow(19.5, 10, 1, 0, ink);
    }
}

void push_button(Glyph& g, const QColor& c) {
    g.pen(c, 1.3);
    g.brush(QColor(200, 210, 225));
    g.rect(3, 12, 14, 5);
    g.brush(QColor(60, 170, 80));
    g.rect(6, 5, 8, 7);
    g.line(10, 1, 10, 5);
}

void report(Glyph& g, const QColor& c) {
    g.pen(ink, 1.2);
    g.brush(Qt::white);
    g.poly({QPointF(4, 1.5), QPointF(13, 1.5), QPointF(16.5, 5), QPointF(16.5, 18.5), QPointF(4, 18.5)});
    g.pen(c, 1.2);
    for (double y = 7; y <= 16; y += 3) g.line(6.5, y, 14, y);
}

// An input's address as the program writes it in both languages (inputs I, outputs Q).
void address(Glyph& g) {
    g.pen(plc, 1.2);
    g.brush(Qt::white);
    g.rect(1, 4, 18, 12);
    g.text("I0.0", 7, plc);
}

// 3D cell devices.
void cartesian_robot(Glyph& g) {
    g.pen(ink, 1.4);
    g.line(2, 18, 2, 4);
    g.line(18, 18, 18, 4);
    g.pen(cell, 2);
    g.line(1, 4, 19, 4);
    g.pen(ink, 1.3);
    g.brush(cell);
    g.rect(8, 2.5, 5, 4);
    g.line(10.5, 6.5, 10.5, 13);
    g.no_brush();
    g.line(8, 13, 13, 13);
    g.line(8, 13, 8, 16);
    g.line(13, 13, 13, 16);
}

void cylindrical_robot(Glyph& g) {
    g.pen(ink, 1.2);
    g.brush(QColor(200, 205, 215));
    // drawEllipse is called on the painter directly, still with the current brush.
    g.p().drawEllipse(QRectF(3, 15, 10, 4));
    g.brush(cell);
    g.rect(6.5, 3, 3, 13.5);
    g.pen(cell, 2.2);
    g.line(8, 7, 18, 7);
    g.pen(ink, 1.2);
    g.line(16, 7, 16, 11);
    g.line(19, 7, 19, 11);
}

void linear_conveyor(Glyph& g) {
    g.pen(ink, 1.2);
    g.brush(QColor(90, 95, 105));
    g.p().drawRoundedRect(QRectF(1, 11, 18, 6), 3, 3);
    g.brush(Qt::white);
    for (double x = 4; x <= 16; x += 6) g.circle(x, 14, 1.5);
    g.brush(cell);
    g.rect(6, 5, 7, 6);
    g.pen(ink, 1.2);
    g.line(15, 7, 18, 7);
    g.arrow(19.5, 7, 1, 0, ink);
}

void rotary_conveyor(Glyph& g) {
    g.pen(ink, 1.2);
    g.brush(QColor(200, 205, 215));
    g.p().drawEllipse(QRectF(2, 7, 16, 9));
    g.brush(cell);
    g.rect(4.5, 9.5, 3, 2.5);
    g.rect(12.5, 9.5, 3, 2.5);
    g.no_brush();
    g.pen(ink, 1.2);
    // Two arcs of one ellipse, 200 to 340 degrees below and 20 to 160 above, leave gaps at the
    // sides; the arrow at (15.8, 3) points down at the right gap.
    g.p().drawArc(QRectF(4, 1, 12, 6), 200 * 16, 140 * 16);
    g.p().drawArc(QRectF(4, 1, 12, 6), 20 * 16, 140 * 16);
    g.arrow(15.8, 3, 0.2, 1, ink);
}

void feeder(Glyph& g) {
    g.pen(ink, 1.2);
    g.no_brush();
    g.line(6, 1, 6, 16);
    g.line(14, 1, 14, 14);
    g.line(6, 16, 19, 16);
    g.brush(cell);
    // Three parts stacked at y 2, 6 and 10 inside the chute, and one lighter part already out on
    // the tray.
    for (double y = 2; y < 14; y += 4) g.rect(7, y, 6, 3.5);
    g.brush(cell.lighter(130));
    g.rect(14.5, 12.5, 4, 3.5);
}

void unloader(Glyph& g) {
    g.pen(ink, 1.3);
    g.brush(QColor(200, 205, 215));
    g.poly({QPointF(2, 8), QPointF(18, 8), QPointF(16, 18), QPointF(4, 18)});
    g.brush(cell);
    g.rect(7, 2, 5, 4);
    g.pen(ink, 1.2);
    g.line(9.5, 6, 9.5, 8);
    g.arrow(9.5, 10, 0, 1, ink);
}

void cube(Glyph& g) {
    g.pen(ink, 1.2);
    g.brush(QColor(200, 220, 245));
    g.poly({QPointF(3, 7), QPointF(10, 3), QPointF(17, 7), QPointF(17, 15), QPointF(10, 19), QPointF(3, 15)});
    g.line(3, 7, 10, 11);
    g.line(17, 7, 10, 11);
    g.line(10, 11, 10, 19);
}

void top_view(Glyph& g) {
    g.pen(ink, 1.2);
    g.brush(QColor(200, 220, 245));
    g.rect(3, 5, 14, 13);
    g.brush(cell);
    g.circle(10, 11.5, 3);
    g.pen(ink, 1.3);
    g.line(10, 0.5, 10, 3);
    g.arrow(10, 5, 0, 1, ink);
}

// Used for any name not in the table: "assi" shows "as". A name of one character shows that
// character, and an empty name draws nothing.
void lettered(Glyph& g, const std::string& name, const QColor& c) {
    g.text(QString::fromStdString(name.substr(0, 2)), 8, c);
}

using Painter = std::function<void(Glyph&)>;

const std::map<std::string, Painter>& painters() {
    // Built on the first call and kept. Lookup is by the exact button name, case included.
    static const std::map<std::string, Painter> table = {
        // Pneumatic panel.
        {"b_cil_pan", [](Glyph& g) { cylinder(g, air); }},
        {"b_valve_pan", [](Glyph& g) { valve(g, air); }},
        {"b_sorgente_pan",
         [](Glyph& g) {
             g.pen(air, 1.4);
             g.brush(Qt::white);
             g.circle(10, 11, 7);
             g.brush(air);
             g.poly({QPointF(10, 6), QPointF(14, 13.5), QPointF(6, 13.5)});
             g.line(10, 0.5, 10, 4);
         }},
        {"b_sorgente_triangolo",
         [](Glyph& g) {
             g.pen(air, 1.4);
             g.brush(air);
             g.poly({QPointF(10, 4), QPointF(17, 17), QPointF(3, 17)});
             g.line(10, 0.5, 10, 4);
         }},
        {"b_linea_pan", [](Glyph& g) { line_glyph(g, air); }},
        {"b_nodo_pan", [](Glyph& g) { junction(g, air); }},
        {"b_cont_pan", [](Glyph& g) { counter(g, air); }},
        {"b_temp_pan", [](Glyph& g) { clock(g, air); }},
        {"b_Memory_pan", [](Glyph& g) { box(g, air, "SR", 7); }},
        {"b_logica_pan", [](Glyph& g) { and_gate(g, air); }},
        {"b_sequen_pan", [](Glyph& g) { sequencer(g, air); }},
        {"b_simboli_PN", [](Glyph& g) { service_unit(g, air); }},
        // Electric panel, European set.
        {"b_contatto", [](Glyph& g) { contact_no(g, wire); }},
        {"b_rele", [](Glyph& g) { coil_eu(g, wire, "K"); }},
        {"b_sole", [](Glyph& g) { solenoid_eu(g, wire, true); }},
        {"b_lampadina", [](Glyph& g) { lamp(g, wire, false); }},
        {"b_corrente", [](Glyph& g) { power(g, wire, air, false); }},
        {"b_linea_e", [](Glyph& g) { line_glyph(g, wire); }},
        {"b_nodo_e", [](Glyph& g) { junction(g, wire); }},
        {"b_cont_e", [](Glyph& g) { counter(g, wire); }},
        {"b_Memory_e", [](Glyph& g) { box(g, wire, "SR", 7); }},
        {"b_logica_e", [](Glyph& g) { and_gate(g, wire); }},
        {"b_simboli_EL", [](Glyph& g) { coil_eu(g, wire, "?"); }},
        {"b_motore_euro", [](Glyph& g) { motor_contact(g, wire, false); }},
        {"b_motore", [](Glyph& g) { motor(g, wire); }},
        // Electric panel, US set.
        {"b_contatto_USA", [](Glyph& g) { contact_us(g, wire); }},
        {"b_rele_USA", [](Glyph& g) { coil_us(g, wire); }},
        {"b_sole_USA", [](Glyph& g) { solenoid_us(g, wire); }},
        {"b_lampadina_USA", [](Glyph& g) { lamp(g, wire, true); }},
        {"b_corrente_USA", [](Glyph& g) { power(g, wire, ink, true); }},
        {"b_linea_e_USA", [](Glyph& g) { line_glyph(g, wire); }},
        {"b_nodo_e_USA", [](Glyph& g) { junction(g, wire); }},
        {"b_cont_e_USA", [](Glyph& g) { counter(g, wire); }},
        {"b_Memory_e_USA", [](Glyph& g) { box(g, wire, "SR", 7); }},
        {"b_logica_e_USA", [](Glyph& g) { and_gate(g, wire); }},
        {"b_simboli_EL_USA", [](Glyph& g) { coil_eu(g, wire, "?"); }},
        {"b_motore_usa", [](Glyph& g) { motor_contact(g, wire, true); }},
        // PLC panel.
        {"b_main", [](Glyph& g) { box(g, plc, "OB1", 6); }},
        {"b_input", [](Glyph& g) { plc_io(g, true); }},
        {"b_output", [](Glyph& g) { plc_io(g, false); }},
        {"b_linea", [](Glyph& g) { line_glyph(g, plc); }},
        {"b_giunzione", [](Glyph& g) { junction(g, plc); }},
        {"b_timer", [](Glyph& g) { clock(g, plc); }},
        {"b_counter", [](Glyph& g) { counter(g, plc); }},
        {"b_conf", [](Glyph& g) { box(g, plc, ">=", 8); }},
        {"b_oper", [](Glyph& g) { box(g, plc, "+\u00d7", 8); }},
        {"b_pulsante", [](Glyph& g) { push_button(g, plc); }},
        {"b_lampada", [](Glyph& g) { lamp(g, plc, true); }},
        {"b_programma", [](Glyph& g) { box(g, plc, "FB", 8); }},
        {"b_chiamata",
         [](Glyph& g) {
             box(g, plc, "FB", 7);
             g.pen(ink, 1.4);
             g.line(0.5, 10, 2, 10);
             g.arrow(3, 10, 1, 0, ink);
         }},
        {"b_reportage", [](Glyph& g) { report(g, plc); }},
        {"b_nomi",
         [](Glyph& g) {
             g.pen(plc, 1.2);
             g.brush(Qt::white);
             g.rect(1, 4, 18, 12);
             g.text("Ab", 9, plc);
         }},
        {"b_indirizzi", [](Glyph& g) { address(g); }},
        // 3D panel.
        {"b_cart", [](Glyph& g) { cartesian_robot(g); }},
        {"b_cil", [](Glyph& g) { cylindrical_robot(g); }},
        {"b_trasp", [](Glyph& g) { linear_conveyor(g); }},
        {"b_rot", [](Glyph& g) { rotary_conveyor(g); }},
        {"b_alim", [](Glyph& g) { feeder(g); }},
        {"b_scar", [](Glyph& g) { unloader(g); }},
        {"b_sensor",
         [](Glyph& g) {
             g.pen(cell, 1.3);
             g.brush(Qt::white);
             g.rect(2, 6, 10, 8);
             g.no_brush();
             g.p().drawArc(QRectF(9, 4, 8, 12), -60 * 16, 120 * 16);
             g.p().drawArc(QRectF(11, 2, 8, 16), -60 * 16, 120 * 16);
         }},
        {"pulsante_3",
         [](Glyph& g) {
             push_button(g, cell);
             g.text("3D", 6, cell, QRectF(11, 0, 9, 7));
         }},
        {"lampada_3",
         [](Glyph& g) {
             lamp(g, cell, false);
             g.text("3D", 6, cell, QRectF(11, 0, 9, 7));
         }},
        {"timer_3", [](Glyph& g) { clock(g, cell); }},
        {"counter_3", [](Glyph& g) { counter(g, cell); }},
        {"tridime", [](Glyph& g) { cube(g); }},
        {"sop", [](Glyph& g) { top_view(g); }},
    };
    return table;
}

} // namespace

// Every call paints a new pixmap, so each button gets an icon of its own.
QIcon panel_glyph(const std::string& name) {
    Glyph g;
    auto it = painters().find(name);
    if (it != painters().end())
        it->second(g);
    else
        lettered(g, name, ink);
    return QIcon(g.done());
}

// The European solenoid outside the panel table: literal selects "Y", otherwise "A1".
QIcon solenoid_glyph(bool literal) {
    Glyph g;
    solenoid_eu(g, wire, literal);
    return QIcon(g.done());
}
