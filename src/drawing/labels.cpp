#include "drawing/labels.h"

#include <QString>
#include <algorithm>

#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "drawing/sheet_canvas.h"
#include "drawing/sheet_geometry.h"
#include "drawing/standard_colours.h"
#include "model/store.h"
#include "platform/canvas.h"

bool colour_by_name(const std::string& nome, QColor& colore) {
    using namespace colori;
    const std::pair<const char*, const QColor*> tabella[] = {
        {"Black", &clBlack},   {"Green", &clGreen},   {"Navy", &clNavy},       {"Red", &clRed},
        {"Yellow", &clYellow}, {"White", &clWhite},   {"Aqua", &clAqua},       {"Purple", &clPurple},
        {"Gray", &clGray},     {"Silver", &clSilver}, {"Fuchsia", &clFuchsia}, {"Maroon", &clMaroon},
        {"Olive", &clOlive},   {"Teal", &clTeal},     {"Lime", &clLime},
    };
    for (const auto& [n, c] : tabella) {
        if (nome == n) {
            colore = *c;
            return true;
        }
    }
    return false;
}

void scrivi_testo_riquadrato(const std::string& testo, int x, int y, const QColor& colore) {
    Canvas& c = sheet_canvas();
    c.text_out(x, y, testo);
    const int n = utf16_length(testo);
    const int s = c.font.size;
    const int q = s / 4;
    c.pen.colour = colore;
    const int b = truncate_toward_zero(y + 1.5 * s);
    // One font size per character estimates the width; short texts at size 8 get a wider box.
    int l = x - q;
    int r = x + n * s;
    if (s == 8) {
        l = x - 2 * q;
        if (n <= 2) r += q;
    }
    c.move_to(l, y);
    c.line_to(r, y);
    c.line_to(r, b);
    c.line_to(l, b);
    c.line_to(l, y);
}

LabelsOutside::LabelsOutside(const Canvas& c)
    : canvas_(c), never_(etichette_riquadrate == "si" || !c.wholly_outside(-2, -2, -1, -1)),
      around_(never_ ? 0 : 8 * modulo_griglia + 2 * c.text_height({})) {
    widest_.fill(-1);
}

bool LabelsOutside::operator()(std::span<const QPoint> places, size_t longest) {
    if (never_ || places.empty()) return false;
    const QPoint first = places.front();
    int left = first.x(), right = left, top = first.y(), bottom = top;
    for (const QPoint& p : places) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    constexpr size_t far = 1 << 16; // no label is this long: drawn as it is
    constexpr int far_place = 1 << 28;
    if (longest > far || left < -far_place || top < -far_place || right > far_place || bottom > far_place)
        return false;
    int widest;
    if (longest < widest_.size()) {
        int& known = widest_[longest];
        if (known < 0) known = canvas_.widest_text(longest);
        widest = known;
    } else {
        widest = canvas_.widest_text(longest);
    }
    const int reach = around_ + widest;
    return canvas_.wholly_outside(left - reach, top - reach, right + reach, bottom + reach);
}

int utf16_length(const std::string& s) {
    for (const char ch : s)
        if (static_cast<unsigned char>(ch) >= 0x80) return static_cast<int>(QString::fromStdString(s).size());
    return static_cast<int>(s.size());
}

void imposta_carattere_zoom() {
    CanvasFont& f = sheet_canvas().font;
    switch (livello_zoom) {
    case 1:
        f.name = "Small Fonts";
        f.size = 5;
        break;
    case 2:
        f.name = "Small Fonts";
        f.size = 7;
        break;
    case 3:
    case 4:
        f.size = 10;
        break;
    case 5:
        f.size = 12;
        break;
    case 6:
        f.size = 14;
        break;
    default:
        break;
    }
}

void disegna_testi() {
    Canvas& c = sheet_canvas();
    const CanvasFont salvato = c.font;
    if (vista_3d == 1) c.brush.colour = colore_sfondo_3d;
    for (int i = 1; i < max_testi; ++i) {
        const labella& t = testi[static_cast<size_t>(i)];
        if (t.get_presente() != 1) continue;
        const QPoint p = label_position(t.get_x(), t.get_y());
        const std::string testo = t.get_testo();
        const int dimensione = t.get_dimensione();
        if (t.get_stile() == "Bold") c.font.bold = true;
        if (t.get_stile() == "Underline") c.font.underline = true;
        QColor colore = c.font.colour;
        if (t.get_selezionato() == 1)
            colore = colore_attivo;
        else
            colour_by_name(t.get_colore(), colore);
        c.font.colour = colore;
        c.font.name = t.get_carattere();
        c.font.size = dimensione;
        const std::string& vis = t.get_visibilita();
        if ((vis == "due" && vista_3d == 0) || (vis == "tre" && vista_3d == 1) || vis == "cinque")
            c.text_out(p.x(), p.y(), testo);
        if (t.get_bordato() == 1) scrivi_testo_riquadrato(testo, p.x(), p.y(), colore);
        c.font = salvato;
    }
    c.font.colour = colore_inattivo;
}

void disegna_etichette_logici() {
    Canvas& c = sheet_canvas();
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        if (l.get_presente() != 1) continue;
        const std::string& tipo = l.get_tipo();
        const int f = l.get_famiglia();
        const bool temporizzatore = tipo == "ton" || tipo == "tof" || tipo == "rto" || tipo == "impulso" ||
                                    tipo == "ritardo_ins" || tipo == "ritardo_dis" ||
                                    tipo == "ritardo_ins_uno" || tipo == "ritardo_dis_uno" ||
                                    tipo == "ritardo_doppio";
        if (!(f == 1 || f == 2 || f == 3 || temporizzatore)) continue;
        // Every logic slot has its label in the store, so every slot shows it.
        const labella& e = etichette_logici[static_cast<size_t>(i)];
        if (e.get_presente() != 1) continue;
        c.font.colour = e.get_selezionato() == 1 ? colore_attivo : colore_inattivo;
        const QPoint p = label_position(e.get_x(), e.get_y());
        c.text_out(p.x(), p.y(), l.get_nome());
        c.font.colour = colore_inattivo;
    }
}
