#include "drawing/preview_extent.h"

#include "platform/canvas.h"
#include "sheet/globals.h"

QRect drawn_extent(const std::function<void(Canvas&)>& draw) {
    Canvas misura;
    misura.set_recording(true);
    misura.pen.colour = colore_inattivo;
    misura.brush.colour = colore_sfondo;
    draw(misura);
    QRect r;
    for (const CanvasOp& op : misura.ops()) {
        if (op.kind == CanvasOp::move_to) continue;
        for (const QPoint& p : op.points)
            r = r.isNull() ? QRect(p, QSize(1, 1)) : r.united(QRect(p, QSize(1, 1)));
    }
    return r;
}
