/*
 * Builds previews by drawing twice: first into a recording canvas to find the box of the points
 * drawn, then onto an image with the scroll offsets moved so that box is centred. These functions
 * leave scostamento_x and scostamento_y as they set them.
 */
#include "drawing/preview_extent.h"

#include "platform/canvas.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"

QRect drawn_extent(const std::function<void(Canvas&)>& draw) {
    Canvas misura;
    misura.set_recording(true);
    misura.pen.colour = colore_inattivo;
    misura.brush.colour = colore_sfondo;
    draw(misura);
    QRect r;
    for (const CanvasOp& op : misura.ops()) {
        // A move only places the pen and draws nothing, so it does not widen the box.
        if (op.kind == CanvasOp::move_to) continue;
        for (const QPoint& p : op.points)
            r = r.isNull() ? QRect(p, QSize(1, 1)) : r.united(QRect(p, QSize(1, 1)));
    }
    return r;
}

QImage centred_preview(int larghezza, int altezza, const std::function<void(Canvas&)>& draw) {
    QImage img(larghezza, altezza, QImage::Format_RGB32);
    img.fill(colore_sfondo);
    scostamento_x = scostamento_y = 0;
    const QRect r = drawn_extent(draw);
    if (r.isNull()) return img;
    // A box centred at x 300 in an image 200 wide gives an offset of 200, so that centre is drawn
    // at x 100.
    scostamento_x = r.center().x() - larghezza / 2;
    scostamento_y = r.center().y() - altezza / 2;
    Canvas c(&img);
    c.pen.colour = colore_inattivo;
    c.brush.colour = colore_sfondo;
    draw(c);
    c.end_paint();
    return img;
}

int fitting_zoom(int larghezza, int altezza, const std::function<void(Canvas&)>& draw) {
    for (int livello = 6; livello > 1; --livello) {
        const LivelloZoomProvvisorio zoom(livello);
        scostamento_x = scostamento_y = 0;
        const QRect r = drawn_extent(draw);
        // Each level from 6 down to 2 is measured with zero offsets; the first whose extent fits
        // with a pixel to spare on each side wins, else level 1.
        if (r.width() <= larghezza - 2 && r.height() <= altezza - 2) return livello;
    }
    return 1;
}
