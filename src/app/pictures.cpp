/*
 * Paints the program's pictures in code: the title card, the handle strip of the panels, the
 * aiming mark and the 20-pixel tool-bar glyphs. title_background draws the parts that do not
 * change with the language. title_picture then paints the lines from title_lines over a given
 * background, so one background can serve both languages. Each function makes its own pixmap and
 * painter, and the painter ends when the function returns. The small pictures start from a
 * transparent blank, so only their strokes show.
 */
#include "app/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <utility>

#include "app/version.h"

namespace {

void draw_cylinder(QPainter& p, QRectF body, double rod_out) {
    // A pneumatic cylinder seen from the side: barrel, piston, rod and two ports.
    p.setPen(QPen(QColor(230, 240, 255), 2));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(body, 3, 3);
    // The piston is 6 wide and stands at 35% of the barrel. The rod runs from the piston to
    // rod_out past the barrel's end. With the title's barrel (360 to 470, rod_out 28), the piston
    // is at 398.5 and the rod is 93.5 wide, ending at 498.
    const double piston_x = body.left() + body.width() * 0.35;
    p.setBrush(QColor(230, 240, 255));
    p.drawRect(QRectF(piston_x, body.top() + 2, 6, body.height() - 4));
    const double rod_y = body.center().y();
    p.drawRect(QRectF(piston_x + 6, rod_y - 3, body.right() - piston_x - 6 + rod_out, 6));
    p.setBrush(Qt::NoBrush);
    // The two ports are 18-pixel stubs hanging below the barrel, 10 pixels in from each end.
    p.drawLine(QPointF(body.left() + 10, body.bottom()), QPointF(body.left() + 10, body.bottom() + 18));
    p.drawLine(QPointF(body.right() - 10, body.bottom()), QPointF(body.right() - 10, body.bottom() + 18));
}

// origin is the top left of the left square and box is the side of each square. The left square
// gets two parallel lines and the right square two crossing lines, each spanning the square from
// top to bottom.
void draw_valve(QPainter& p, QPointF origin, double box) {
    // A two-position valve symbol: two squares with flow arrows.
    p.setPen(QPen(QColor(230, 240, 255), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(origin, QSizeF(box, box)));
    p.drawRect(QRectF(origin + QPointF(box, 0), QSizeF(box, box)));
    p.drawLine(origin + QPointF(box * 0.3, box), origin + QPointF(box * 0.3, 0));
    p.drawLine(origin + QPointF(box * 0.7, box), origin + QPointF(box * 0.7, 0));
    p.drawLine(origin + QPointF(box * 1.3, box), origin + QPointF(box * 1.7, 0));
    p.drawLine(origin + QPointF(box * 1.7, box), origin + QPointF(box * 1.3, 0));
}

// The fill is needed because a new QPixmap's contents are undefined.
QPixmap blank(int w, int h) {
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

// Needs no transparent fill, because the gradient covers the whole pixmap edge to edge.
QPixmap title_background() {
    const int w = title_picture_width, h = title_picture_height;
    QPixmap pm(w, h);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, w, h);
    sky.setColorAt(0, QColor(16, 48, 92));
    sky.setColorAt(1, QColor(18, 108, 132));
    p.fillRect(pm.rect(), sky);

    // A faint circuit grid behind the title.
    p.setPen(QPen(QColor(255, 255, 255, 22), 1));
    // The grid lines are 16 pixels apart in both directions.
    for (int x = 0; x < w; x += 16)
        p.drawLine(x, 0, x, h);
    for (int y = 0; y < h; y += 16)
        p.drawLine(0, y, w, y);

    // Circuit drawing on the right: a valve driving a cylinder, lines and a source; laid out from
    // the cylinder's left side at column 360, moved to where the drawing begins.
    p.save();
    // The drawing is laid out with the cylinder at x 360, and the translation moves it as one
    // block. For example, a title_drawing_left of 400 shifts every shape 40 to the right. save and
    // restore keep the shift away from the title text.
    p.translate(title_drawing_left - 360, 0);
    p.setPen(QPen(QColor(120, 220, 255), 2));
    // The two lines run from the barrel's bottom edge (118 + 50 = 168) down to the top of the
    // valve at 200.
    p.drawLine(QPointF(388, 168), QPointF(388, 200));
    p.drawLine(QPointF(436, 168), QPointF(436, 200));
    draw_cylinder(p, QRectF(360, 118, 110, 50), 28);
    draw_valve(p, QPointF(374, 200), 38);
    p.setPen(QPen(QColor(120, 220, 255), 2));
    // The line runs from the valve's bottom (200 + 38 = 238) to the top of the source circle (268
    // - 6 = 262).
    p.drawLine(QPointF(393, 238), QPointF(393, 262));
    p.setBrush(QColor(120, 220, 255));
    p.drawEllipse(QPointF(393, 268), 6, 6);
    p.restore();

    // Title and subtitle.
    QFont title_font("DejaVu Sans", 40, QFont::Bold);
    p.setFont(title_font);
    p.setPen(Qt::white);
    // Only the title, which is the same in both languages, is painted here; every line that
    // changes with the language comes from title_lines.
    p.drawText(QRect(32, 56, 320, 70), Qt::AlignLeft | Qt::AlignVCenter, "Quorvane");

    p.setPen(QColor(120, 220, 255));
    p.drawLine(36, 130, 330, 130);
    return pm;
}

// Returns the lines in painting order, each with its font, colour and box. Any language other than
// english gets the Italian texts. The version box sits 34 pixels above the bottom, so it moves
// with title_picture_height.
std::vector<TitleLine> title_lines(TitleLanguage language) {
    const bool english = language == TitleLanguage::english;
    const QFont sub_font("DejaVu Sans", 12);
    const QFont small_font("DejaVu Sans", 9);
    return {
        // Unclipped: the longer subtitle still ends clear of the drawing.
        {sub_font, QColor(225, 238, 250), QRect(36, 140, title_picture_width - 36, 24),
         english ? "Industrial automation trainer" : "Simulatore per l'automazione industriale"},
        {small_font, QColor(190, 215, 235), QRect(36, 166, 330, 20),
         english ? "Pneumatics \u00b7 Electropneumatics \u00b7 PLC \u00b7 3D work cells"
                 : "Pneumatica \u00b7 Elettropneumatica \u00b7 PLC \u00b7 Celle 3D"},
        {small_font, QColor(170, 200, 225), QRect(36, 230, 320, 20),
         english ? "Draw, simulate and test automation circuits."
                 : "Disegna, simula e verifica circuiti di automazione."},
        {small_font, QColor(170, 200, 225), QRect(36, title_picture_height - 34, 200, 20),
         QString::fromStdString((english ? "Version " : "Versione ") + versione_programma())},
    };
}

// Paints over the background it is given, so the caller can reuse one title_background for each
// language. Each line is left-aligned and centred vertically in its box.
QPixmap title_picture(QPixmap background, TitleLanguage language) {
    QPixmap pm = std::move(background);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    for (const TitleLine& line : title_lines(language)) {
        p.setFont(line.font);
        p.setPen(line.colour);
        p.drawText(line.box, Qt::AlignLeft | Qt::AlignVCenter, line.text);
    }
    return pm;
}

// The two boxes sit in the top 12 pixels, at x 13 to 21 and 26 to 34. These fall inside the bands
// that the handle's press treats as layout (13 to 23) and close (from 25).
QPixmap handle_picture(int width, int height, bool vertical) {
    QPixmap pm(width, height);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(44, 88, 150));
    g.setColorAt(1, QColor(28, 62, 112));
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(210, 225, 245));
    // Grip dots.
    for (int x = 3; x < 11; x += 3)
        for (int y = 3; y < 12; y += 3)
            p.drawPoint(x, y);
    // Layout box (13..23): turns the panel.
    p.drawRect(13, 2, 9, 9);
    // The mark inside the layout box is a horizontal bar when vertical is true and a vertical bar
    // otherwise.
    if (vertical)
        p.drawLine(15, 6, 20, 6);
    else
        p.drawLine(17, 4, 17, 9);
    // Close box (25..): hides the panel.
    p.drawRect(26, 2, 9, 9);
    p.drawLine(28, 4, 33, 9);
    p.drawLine(33, 4, 28, 9);
    return pm;
}

// A red cross-hair in a circle on a 32-pixel transparent square; when front is false, a diagonal
// stroke is added across it.
QPixmap aiming_picture(bool front) {
    QPixmap pm = blank(32, 32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.drawEllipse(QPointF(16, 16), 10, 10);
    p.drawLine(16, 1, 16, 31);
    p.drawLine(1, 16, 31, 16);
    if (!front) p.drawLine(6, 26, 26, 6);
    return pm;
}

// Chooses a drawing by button name, and several names share one picture, such as the three 3D
// names. A name that is not listed draws its first letter.
QIcon tool_glyph(const std::string& name) {
    QPixmap pm = blank(20, 20);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 52, 70);
    const QColor blue(40, 110, 200);
    const QColor green(30, 150, 70);
    p.setPen(QPen(ink, 1.4));
    // setPixelSize overrides the point size, so size is in pixels. The lambda also sets the pen,
    // so strokes drawn after it in the same branch take its colour.
    auto text = [&](const char* t, int size, QColor c) {
        QFont f("DejaVu Sans", size, QFont::Bold);
        f.setPixelSize(size);
        p.setFont(f);
        p.setPen(c);
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, t);
    };
    // A white sheet with its top right corner cut off.
    auto page = [&] {
        p.setBrush(Qt::white);
        p.drawPolygon(
            QPolygonF({QPointF(4, 2), QPointF(12, 2), QPointF(16, 6), QPointF(16, 18), QPointF(4, 18)}));
    };
    // A glass centred at (8, 8) with a thick handle; the 1.4 pen is restored before the minus
    // stroke, and plus adds the vertical stroke.
    auto lens = [&](bool plus) {
        p.setBrush(QColor(225, 238, 255));
        p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
        p.setPen(QPen(ink, 2.4));
        p.drawLine(QPointF(12, 12), QPointF(17.5, 17.5));
        p.setPen(QPen(ink, 1.4));
        p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
        if (plus) p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
    };
    if (name == "b_nuovo") {
        page();
    } else if (name == "b_open" || name == "b_open_2") {
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(QRectF(2, 6, 16, 11));
        p.drawRect(QRectF(2, 4, 6, 2));
        // The second open button adds a blue arrow pointing down.
        if (name == "b_open_2") {
            p.setPen(QPen(blue, 2));
            p.drawLine(QPointF(10, 8), QPointF(10, 15));
            p.drawLine(QPointF(7, 12), QPointF(10, 15));
            p.drawLine(QPointF(13, 12), QPointF(10, 15));
        }
    } else if (name == "b_save" || name == "b_save_2" || name == "b_save_3") {
        p.setBrush(blue);
        p.drawRect(QRectF(3, 3, 14, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3, 8, 5));
        if (name == "b_save_2") text("+", 10, Qt::white);
        if (name == "b_save_3") {
            p.setPen(QPen(Qt::white, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(6, 10, 8, 5));
        }
    } else if (name == "b_print") {
        p.setBrush(QColor(200, 205, 215));
        p.drawRect(QRectF(2, 8, 16, 7));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 3, 10, 5));
        p.drawRect(QRectF(5, 13, 10, 5));
    } else if (name == "b_report") {
        page();
        for (int y = 7; y <= 15; y += 3)
            p.drawLine(6, y, 14, y);
    } else if (name == "b_copy") {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 3, 9, 11));
        p.drawRect(QRectF(8, 6, 9, 11));
    } else if (name == "b_cut") {
        p.drawEllipse(QPointF(6, 15), 2.5, 2.5);
        p.drawEllipse(QPointF(14, 15), 2.5, 2.5);
        p.drawLine(QPointF(7, 13), QPointF(14, 2));
        p.drawLine(QPointF(13, 13), QPointF(6, 2));
    } else if (name == "b_paste") {
        p.setBrush(QColor(200, 160, 100));
        p.drawRect(QRectF(3, 4, 12, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 8, 9, 10));
    } else if (name == "b_modifica") {
        p.setPen(QPen(QColor(200, 140, 40), 3));
        p.drawLine(QPointF(4, 16), QPointF(15, 5));
        p.setPen(QPen(ink, 1.2));
        p.drawLine(QPointF(3, 17), QPointF(5, 15));
    } else if (name == "b_sel_all") {
        p.setPen(QPen(ink, 1.2, Qt::DashLine));
        p.drawRect(QRectF(3, 3, 14, 14));
    } else if (name == "b_delete") {
        p.setPen(QPen(QColor(200, 40, 40), 2.4));
        p.drawLine(QPointF(5, 5), QPointF(15, 15));
        p.drawLine(QPointF(15, 5), QPointF(5, 15));
    } else if (name == "b_undo" || name == "b_redo") {
        const bool undo = name == "b_undo";
        p.setPen(QPen(blue, 2));
        QPainterPath path;
        // Undo and redo are mirror images about x 10: each x becomes 20 minus itself, so the start
        // is at 15 or 5 and the head at 4 or 16.
        path.moveTo(undo ? 15 : 5, 15);
        path.cubicTo(undo ? 17 : 3, 6, undo ? 8 : 12, 4, undo ? 4 : 16, 8);
        p.drawPath(path);
        p.drawLine(QPointF(undo ? 4 : 16, 8), QPointF(undo ? 4 : 16, 3));
        p.drawLine(QPointF(undo ? 4 : 16, 8), QPointF(undo ? 9 : 11, 8));
    } else if (name == "b_pneu") {
        p.setBrush(QColor(225, 238, 255));
        p.drawRect(QRectF(2, 6, 11, 8));
        p.drawLine(QPointF(6, 6), QPointF(6, 14));
        p.drawLine(QPointF(6, 10), QPointF(18, 10));
    } else if (name == "b_elett") {
        p.setBrush(QColor(250, 200, 40));
        p.drawPolygon(QPolygonF({QPointF(11, 1), QPointF(4, 11), QPointF(9, 11), QPointF(7, 19),
                                 QPointF(15, 8), QPointF(10, 8)}));
    } else if (name == "b_plc") {
        text("PLC", 8, ink);
    } else if (name == "b_3D" || name == "tridime_2" || name == "tridime") {
        p.setBrush(QColor(200, 220, 245));
        p.drawPolygon(QPolygonF({QPointF(3, 7), QPointF(10, 3), QPointF(17, 7), QPointF(17, 15),
                                 QPointF(10, 19), QPointF(3, 15)}));
        p.drawLine(QPointF(3, 7), QPointF(10, 11));
        p.drawLine(QPointF(17, 7), QPointF(10, 11));
        p.drawLine(QPointF(10, 11), QPointF(10, 19));
    } else if (name == "sop_2" || name == "sop") {
        p.setBrush(QColor(200, 220, 245));
        p.drawRect(QRectF(4, 4, 12, 12));
        p.drawEllipse(QPointF(10, 10), 3, 3);
    } else if (name == "b_testo") {
        text("A", 14, ink);
    } else if (name == "b_diagnosi") {
        p.setPen(QPen(green, 2.4));
        p.drawLine(QPointF(3, 10), QPointF(8, 15));
        p.drawLine(QPointF(8, 15), QPointF(17, 4));
    } else if (name == "b_sim") {
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawPolygon(QPolygonF({QPointF(5, 3), QPointF(17, 10), QPointF(5, 17)}));
    } else if (name == "b_sim_passo") {
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawPolygon(QPolygonF({QPointF(3, 3), QPointF(13, 10), QPointF(3, 17)}));
        p.drawRect(QRectF(14, 3, 3, 14));
    } else if (name == "b_sim_stop" || name == "b_sim_passo_stop") {
        // While a run lasts the start buttons stop it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30));
        p.drawRect(QRectF(4, 4, 12, 12));
        if (name == "b_sim_passo_stop") {
            p.setBrush(Qt::white);
            p.drawRect(QRectF(12, 5, 2, 10));
        }
    } else if (name == "b_ridisegna") {
        p.setPen(QPen(blue, 2));
        // Angles are in sixteenths of a degree, so the arc starts at 30 degrees and sweeps 300,
        // leaving a gap on the right where the arrow head goes.
        p.drawArc(QRectF(3, 3, 14, 14), 30 * 16, 300 * 16);
        p.drawLine(QPointF(16, 3), QPointF(16, 8));
        p.drawLine(QPointF(16, 8), QPointF(11, 8));
    } else if (name == "b_zoom_piu" || name == "z_piu_3d") {
        lens(true);
    } else if (name == "b_zoom_meno" || name == "z_meno_3d") {
        lens(false);
    } else if (name == "b_zoom_all" || name == "b_zoom_win") {
        lens(false);
        p.setPen(QPen(ink, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 1, 18, 18));
    } else if (name == "b_color" || name == "b_color_3D") {
        const QColor c[4] = {QColor(220, 50, 50), QColor(40, 160, 60), QColor(40, 100, 220),
                             QColor(240, 200, 40)};
        // i % 2 picks the column and i / 2 the row, giving a 2x2 block of 7-pixel squares from (3,
        // 3); for example, i = 3 lands at (10, 10).
        for (int i = 0; i < 4; ++i) {
            p.setBrush(c[i]);
            p.drawRect(QRectF(3 + (i % 2) * 7, 3 + (i / 2) * 7, 7, 7));
        }
        if (name == "b_color_3D") text("3D", 8, Qt::white);
    } else if (name == "b_gri") {
        p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
        // A 4 by 4 grid of round dots from 4 to 16, spaced 4 apart.
        for (int x = 4; x <= 16; x += 4)
            for (int y = 4; y <= 16; y += 4)
                p.drawPoint(x, y);
    } else if (name == "b_lin" || name == "b_lin_3") {
        for (int v = 4; v <= 16; v += 4) {
            p.drawLine(v, 2, v, 18);
            p.drawLine(2, v, 18, v);
        }
    } else if (name == "b_snap") {
        p.setPen(QPen(QColor(200, 40, 40), 3));
        // The half arc from 180 to 360 degrees is the lower half; the two short lines carry its
        // ends up, making a red U shape.
        p.drawArc(QRectF(4, 3, 12, 12), 180 * 16, 180 * 16);
        p.drawLine(QPointF(4, 9), QPointF(4, 4));
        p.drawLine(QPointF(16, 9), QPointF(16, 4));
    } else if (name == "Pul_2D") {
        text("2D", 9, ink);
    } else if (name == "Pul_3D") {
        text("3D", 9, ink);
    } else if (name == "scroll_3") {
        p.setPen(QPen(ink, 1.6));
        p.drawLine(10, 2, 10, 18);
        p.drawLine(2, 10, 18, 10);
        p.drawLine(10, 2, 7, 5);
        p.drawLine(10, 2, 13, 5);
        p.drawLine(10, 18, 7, 15);
        p.drawLine(10, 18, 13, 15);
    } else {
        // The fallback draws the name's first character in the centre of the glyph.
        text(name.substr(0, 1).c_str(), 11, ink);
    }
    // The icon is built from this single 20-pixel pixmap.
    return QIcon(pm);
}
