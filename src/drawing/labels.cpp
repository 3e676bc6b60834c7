#include "drawing/labels.h"

#include <QString>
#include <algorithm>

#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "drawing/grid_cut.h"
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

namespace {

struct TextBox {
    int l, r, b;
};

// The box around a text written at (x, y) in a font of `s` points: one font size per character
// estimates the width; short texts at size 8 get a wider box.
TextBox text_box(const std::string& testo, int x, int y, int s) {
    const int n = utf16_length(testo);
    const int q = s / 4;
    TextBox box{x - q, x + n * s, truncate_toward_zero(y + 1.5 * s)};
    if (s == 8) {
        box.l = x - 2 * q;
        if (n <= 2) box.r += q;
    }
    return box;
}

} // namespace

void scrivi_testo_riquadrato(const std::string& testo, int x, int y, const QColor& colore) {
    Canvas& c = sheet_canvas();
    c.text_out(x, y, testo);
    c.pen.colour = colore;
    const TextBox box = text_box(testo, x, y, c.font.size);
    c.move_to(box.l, y);
    c.line_to(box.r, y);
    c.line_to(box.r, box.b);
    c.line_to(box.l, box.b);
    c.line_to(box.l, y);
}

FontExtent::FontExtent(const Canvas& c) : height_(c.text_height({})) {
    widest_.fill(-1);
}

int FontExtent::measure(const Canvas& c, size_t bytes) {
    const int w = c.widest_text(bytes);
    if (bytes < widest_.size()) widest_[bytes] = w;
    return w;
}

LabelsOutside::LabelsOutside(const Canvas& c)
    : canvas_(c),
      never_(tag_is(etichette_riquadrate, "si") || passo_griglia <= 0 || !c.wholly_outside(-2, -2, -1, -1)),
      around_(never_ ? 0 : 8 * modulo_griglia), font_(c) {
    around_ += 2 * font_.height();
    if (never_) return;
    step_ = passo_griglia;
    first_column_ = scostamento_x / step_;
    first_row_ = scostamento_y / step_;
}

// A place at grid column x is at pixel (x - first column) * step, as label_position places it.
LabelsOutside::GridBounds LabelsOutside::grid_bounds(size_t longest) {
    const GridCut g(canvas_, step_, first_column_ * step_, first_row_ * step_, reach(longest));
    return {g.left, g.top, g.right, g.bottom, true};
}

bool LabelsOutside::far_reaching(std::span<const QPoint> places, size_t longest) {
    const QPoint first = places.front();
    int left = first.x(), right = left, top = first.y(), bottom = top;
    for (const QPoint& p : places) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // In pixels, as label_position places them.
    const long long s = step_, column = first_column_, row = first_row_;
    const long long l = (left - column) * s, r = (right - column) * s;
    const long long t = (top - row) * s, b = (bottom - row) * s;
    constexpr size_t far = 1 << 16; // no label is this long: drawn as it is
    constexpr long long far_place = 1 << 28;
    if (longest > far || l < -far_place || t < -far_place || r > far_place || b > far_place) return false;
    const int reach = this->reach(longest);
    return canvas_.wholly_outside(static_cast<int>(l) - reach, static_cast<int>(t) - reach,
                                  static_cast<int>(r) + reach, static_cast<int>(b) + reach);
}

int utf16_length(const std::string& s) {
    for (const char ch : s)
        if (static_cast<unsigned char>(ch) >= 0x80) return static_cast<int>(QString::fromStdString(s).size());
    return static_cast<int>(s.size());
}

// Puts the free text's font, its colour aside, on the canvas, over the font of the pass.
void free_text_face(Canvas& c, const labella& t) {
    const std::string& stile = t.get_stile();
    if (tag_is(stile, "Bold")) c.font.bold = true;
    if (tag_is(stile, "Underline")) c.font.underline = true;
    c.font.name = t.get_carattere();
    c.font.size = t.get_dimensione();
}

namespace {

bool free_text_shown(const labella& t) {
    const std::string& vis = t.get_visibilita();
    if (vis.size() == 3)
        return (tag_is(vis, "due") && vista_3d == 0) || (tag_is(vis, "tre") && vista_3d == 1);
    return tag_is(vis, "cinque");
}

// Puts the free text's colour on the canvas's font, which holds the colour of the pass; the colour.
QColor free_text_colour(Canvas& c, const labella& t) {
    QColor colore = c.font.colour;
    if (t.get_selezionato() == 1)
        colore = colore_attivo;
    else
        colour_by_name(t.get_colore(), colore);
    c.font.colour = colore;
    return colore;
}

void write_free_text(Canvas& c, const labella& t, bool shown, bool boxed, const QColor& colore) {
    const QPoint p = label_position(t.get_x(), t.get_y());
    if (shown) c.text_out(p.x(), p.y(), t.get_testo());
    if (boxed) scrivi_testo_riquadrato(t.get_testo(), p.x(), p.y(), colore);
}

// Which free texts lie wholly outside the picture, by the measures of the few fonts they use. A
// font and text length measured before are answered for before the canvas takes the text's font;
// the others once the canvas is in it, as it is to write the text.
class FreeTextsOutside {
  public:
    enum class Answer { inside, outside, unknown };
    explicit FreeTextsOutside(const Canvas& c) : never_(!c.wholly_outside(-2, -2, -1, -1)) {}
    // The canvas is in the font of the pass, or in the text's: unknown until that font and length
    // are measured.
    Answer known(const Canvas& c, const labella& t, bool boxed) {
        if (never_) return Answer::inside;
        const size_t bytes = t.get_testo().size();
        Font* f = find(face_of(c, t));
        if (!f || bytes >= f->known.size() || !f->known[bytes]) return Answer::unknown;
        return decide(c, t, boxed, f->extent, griglia_) ? Answer::outside : Answer::inside;
    }
    // The canvas is in the text's font.
    bool measured(Canvas& c, const labella& t, bool boxed) {
        if (never_) return false;
        const Face face = face_of(c, t);
        Font* f = find(face);
        if (!f) {
            f = &fonts_[used_ < fonts_.size() ? used_++ : next_++ % fonts_.size()];
            *f = Font{face, FontExtent(c), {}};
        }
        const size_t bytes = t.get_testo().size();
        if (bytes < f->known.size()) f->known[bytes] = true;
        return decide(c, t, boxed, f->extent, griglia_);
    }

  private:
    struct Face {
        const std::string* name = nullptr; // a text's own font name, kept for the pass
        long long key = 0;                 // size and styles in one number, compared first
        bool operator==(const Face& o) const { return key == o.key && *name == *o.name; }
    };
    struct Font {
        Face face;
        FontExtent extent;
        std::array<bool, 32> known{}; // the text lengths whose widest text is measured
    };
    // The text's font over the pass's: either the canvas's state gives the same.
    static Face face_of(const Canvas& c, const labella& t) {
        const std::string& stile = t.get_stile();
        const long long bold = c.font.bold || tag_is(stile, "Bold"), italic = c.font.italic;
        const long long underline = c.font.underline || tag_is(stile, "Underline");
        return {&t.get_carattere(),
                static_cast<long long>(t.get_dimensione()) << 3 | bold << 2 | italic << 1 | underline};
    }
    // The font of the text before is checked first: texts of one font tend to follow each other.
    Font* find(const Face& face) {
        if (used_ > 0 && fonts_[last_].face == face) return &fonts_[last_];
        for (size_t k = 0; k < used_; ++k)
            if (fonts_[k].face == face) {
                last_ = k;
                return &fonts_[k];
            }
        return nullptr;
    }
    // The extent's font was measured with texts of this length.
    static bool decide(const Canvas& c, const labella& t, bool boxed, FontExtent& f,
                       const LabelGrid& griglia) {
        const std::string& testo = t.get_testo();
        const QPoint p = griglia(t.get_x(), t.get_y());
        const int x = p.x(), y = p.y();
        const QRect cell = f.reach(c, x, y, testo.size());
        int left = cell.left(), top = cell.top(), right = cell.right(), bottom = cell.bottom();
        if (boxed) {
            const TextBox box = text_box(testo, x, y, t.get_dimensione());
            const int m = std::max(c.pen.width, 1) + 1;
            left = std::min({left, box.l - m, box.r - m});
            right = std::max({right, box.l + m, box.r + m});
            top = std::min({top, y - m, box.b - m});
            bottom = std::max({bottom, y + m, box.b + m});
        }
        return c.wholly_outside(left, top, right, bottom);
    }
    bool never_;
    LabelGrid griglia_;
    std::array<Font, 16> fonts_;
    size_t used_ = 0, next_ = 0, last_ = 0;
};

} // namespace

void disegna_testi() {
    Canvas& c = sheet_canvas();
    const CanvasFont salvato = c.font;
    if (vista_3d == 1) c.brush.colour = colore_sfondo_3d;
    FreeTextsOutside outside(c);
    // A text outside the picture is left out, unless no text after it sets the pen position: that
    // one is written last, where it still draws nothing, for the pen position it leaves.
    int last_left_out = 0;
    for (int i = 1; i < max_testi; ++i) {
        const labella& t = testi[static_cast<size_t>(i)];
        if (t.get_presente() != 1) continue;
        const bool shown = free_text_shown(t), boxed = t.get_bordato() == 1;
        if (!shown && !boxed) continue;
        const FreeTextsOutside::Answer answer = outside.known(c, t, boxed);
        const bool in_face = answer == FreeTextsOutside::Answer::unknown;
        if (in_face) free_text_face(c, t);
        if (in_face ? outside.measured(c, t, boxed) : answer == FreeTextsOutside::Answer::outside) {
            c.font = salvato;
            if (boxed) {
                c.pen.colour = free_text_colour(c, t);
                c.font.colour = salvato.colour;
            }
            last_left_out = i;
            continue;
        }
        if (!in_face) free_text_face(c, t);
        write_free_text(c, t, shown, boxed, free_text_colour(c, t));
        last_left_out = 0;
        c.font = salvato;
    }
    if (last_left_out != 0) {
        const labella& t = testi[static_cast<size_t>(last_left_out)];
        free_text_face(c, t);
        write_free_text(c, t, free_text_shown(t), t.get_bordato() == 1, free_text_colour(c, t));
        c.font = salvato;
    }
    c.font.colour = colore_inattivo;
}

void disegna_testo_libero(int i) {
    if (i < 1 || i >= max_testi) return;
    const labella& t = testi[static_cast<size_t>(i)];
    const bool shown = free_text_shown(t), boxed = t.get_bordato() == 1;
    if (t.get_presente() != 1 || (!shown && !boxed)) return;
    Canvas& c = sheet_canvas();
    const CanvasFont salvato = c.font;
    free_text_face(c, t);
    write_free_text(c, t, shown, boxed, free_text_colour(c, t));
    c.font = salvato;
}

namespace {

// The nine timer kinds, told apart by length first: every logic record is asked each pass.
bool timer_kind(const std::string& t) {
    switch (t.size()) {
    case 3:
        return tag_is(t, "ton") || tag_is(t, "tof") || tag_is(t, "rto");
    case 7:
        return tag_is(t, "impulso");
    case 11:
        return tag_is(t, "ritardo_ins") || tag_is(t, "ritardo_dis");
    case 14:
        return tag_is(t, "ritardo_doppio");
    case 15:
        return tag_is(t, "ritardo_ins_uno") || tag_is(t, "ritardo_dis_uno");
    default:
        return false;
    }
}

// The logic element's name label, when the element shows one: the counters, the comparisons, the
// operations and the timers.
const labella* logic_label(int i) {
    const logico& l = logici[static_cast<size_t>(i)];
    if (l.get_presente() != 1) return nullptr;
    const int f = l.get_famiglia();
    if (f != 1 && f != 2 && f != 3 && !timer_kind(l.get_tipo())) return nullptr;
    // Every logic slot has its label in the store, so every slot shows it.
    const labella& e = etichette_logici[static_cast<size_t>(i)];
    return e.get_presente() == 1 ? &e : nullptr;
}

// Each label shown writes its name and leaves the inactive colour.
bool logic_label_shown(int i) {
    return logic_label(i) != nullptr;
}

} // namespace

void disegna_etichette_logici() {
    Canvas& c = sheet_canvas();
    const bool cut = c.wholly_outside(-2, -2, -1, -1);
    FontExtent font;
    if (cut) font = FontExtent(c);
    const LabelGrid griglia;
    int always = 0; // looked for at the first label left out
    for (int i = 1; i < max_logici; ++i) {
        if (logici[static_cast<size_t>(i)].get_presente() != 1) continue;
        const labella* e = logic_label(i);
        if (!e) continue;
        const QPoint p = griglia(e->get_x(), e->get_y());
        const std::string& nome = logici[static_cast<size_t>(i)].get_nome();
        if (cut) {
            const QRect r = font.reach(c, p.x(), p.y(), nome.size());
            if (c.wholly_outside(r.left(), r.top(), r.right(), r.bottom())) {
                if (always == 0) always = first_written_always(max_logici, logic_label_shown);
                if (i < always) continue;
            }
        }
        c.font.colour = e->get_selezionato() == 1 ? colore_attivo : colore_inattivo;
        c.text_out(p.x(), p.y(), nome);
        c.font.colour = colore_inattivo;
    }
}
