/*
 * Finds where a mouse press operates a manual device by running the device's own press handler at
 * each pixel of a box around it and undoing what the press changed. `device_named` finds the
 * device's slot, `operated_at` tries one pixel, and `pressing_pixels` scans the box row by row.
 * The public functions pick the middle hit, the bounding rectangle or a single pixel's answer from
 * that scan. `send_mouse` delivers the event itself to the paint box.
 */
#include "device_press.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRect>
#include <vector>

#include "app/main_window.h"
#include "editor/manual_devices.h"
#include "model/store.h"
#include "sheet/globals.h"

namespace {

// At most one field is nonzero, the found slot; all zero means no device, since slot 0 is never
// searched.
struct Device {
    int valve = 0, button = 0, symbol = 0;
};

// A push-button, lever (three-position ones too) or contact by its name; a shut-off valve by its kind.
Device device_named(const std::string& name) {
    // Symbols are searched before push-buttons and valves, so a symbol whose kind equals a
    // button's or valve's name wins.
    for (int i = 1; i < max_simboli; ++i)
        if (simboli[static_cast<size_t>(i)].get_presente() == 1 &&
            simboli[static_cast<size_t>(i)].get_tipo() == name)
            return {0, 0, i};
    for (int i = 1; i < max_pulsanti; ++i)
        if (pulsanti[static_cast<size_t>(i)].get_presente() == 1 &&
            pulsanti[static_cast<size_t>(i)].get_nome() == name)
            return {0, i};
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        const std::string &c = v.get_comando_sinistro(), &d = v.get_comando_destro();
        if (v.get_nome() == name &&
            (c == "BOTTONE" || c == "LEVA" || c == "PULSANTE" || d == "LEV_LEV" || d == "LEV_MOL"))
            return {i, 0};
    }
    return {};
}

// Whether a press at the paint-box pixel operates the device; the device is left as it was.
bool operated_at(const Device& d, int X, int Y) {
    const size_t v = static_cast<size_t>(d.valve), b = static_cast<size_t>(d.button),
                 s = static_cast<size_t>(d.symbol);
    if (d.valve) {
        valvola& k = valvole[v];
        // Both positions are saved because the handler may change either; restoring both leaves
        // the valve exactly as it was.
        const std::string before = k.get_posizione(), kept = k.get_posizione_memorizzata();
        // Valves and symbols get the pixel shifted by `scostamento_x`/`scostamento_y`; a PLC
        // button gets it unshifted.
        aziona_valvola(d.valve, X + scostamento_x, Y + scostamento_y);
        const bool hit = k.get_posizione() != before;
        k.set_posizione(before);
        k.set_posizione_memorizzata(kept);
        return hit;
    }
    if (d.button) {
        pulsante& p = pulsanti[b];
        const u8 before = p.get_premuto();
        premi_pulsante(d.button, X, Y);
        const bool hit = p.get_premuto() != before;
        p.set_premuto(before);
        return hit;
    }
    simbolo& r = simboli[s];
    const u8 before = r.get_azionato();
    aziona_regolatore(d.symbol, X + scostamento_x, Y + scostamento_y);
    const bool hit = r.get_azionato() != before;
    r.set_azionato(before);
    return hit;
}

// The paint-box pixels around the device's place where a press operates it, row by row.
std::vector<QPoint> pressing_pixels(const std::string& name) {
    const Device d = device_named(name);
    if (d.valve == 0 && d.button == 0 && d.symbol == 0) return {};
    const size_t v = static_cast<size_t>(d.valve), b = static_cast<size_t>(d.button),
                 s = static_cast<size_t>(d.symbol);
    const int g = passo_griglia;
    const int x = d.valve ? valvole[v].get_x() : d.button ? pulsanti[b].get_x() : simboli[s].get_x();
    const int y = d.valve ? valvole[v].get_y() : d.button ? pulsanti[b].get_y() : simboli[s].get_y();
    std::vector<QPoint> hits;
    // The box runs from 6 grid steps above to 12 below the device's point and from 10 left to 12
    // right; with a step of 10 that is 181 rows of 221 pixels, each one tried.
    for (int Y = (y - 6) * g + scarto_verticale; Y <= (y + 12) * g + scarto_verticale; ++Y)
        for (int X = (x - 10) * g; X <= (x + 12) * g; ++X)
            if (operated_at(d, X, Y)) hits.push_back({X, Y});
    return hits;
}

} // namespace

QPoint press_point(const std::string& name) {
    const std::vector<QPoint> hits = pressing_pixels(name);
    if (hits.empty()) return {-1, -1};
    // The middle hit in row order: with 5 hits, index 2.
    return hits[hits.size() / 2];
}

QRect press_area(const std::string& name) {
    QRect area;
    for (const QPoint& p : pressing_pixels(name))
        area |= QRect(p, QSize(1, 1));
    return area;
}

bool press_operates(const std::string& name, QPoint p) {
    const Device d = device_named(name);
    // The check comes first so `operated_at` never runs on an all-zero device.
    return (d.valve || d.button || d.symbol) && operated_at(d, p.x(), p.y());
}

void send_mouse(QEvent::Type t, QPoint p, Qt::MouseButtons held) {
    // The button is always the left one; `held` gives the buttons down, and the global position is
    // mapped from the paint box.
    QMouseEvent e(t, QPointF(p), Form1->PaintBox1->mapToGlobal(QPointF(p)), Qt::LeftButton, held,
                  Qt::NoModifier);
    QApplication::sendEvent(Form1->PaintBox1, &e);
}

