#pragma once
// Free texts, the name labels of logic elements, and the text helpers the label painters share.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <array>
#include <span>
#include <string>

void disegna_testi();
// Free text i, as disegna_testi writes it when it shows.
void disegna_testo_libero(int i);
// Writes the text at (x, y) and a rectangle around it estimated from the font size; leaves the
// pen colour at `colore`.
void scrivi_testo_riquadrato(const std::string& testo, int x, int y, const QColor& colore);
void disegna_etichette_logici();

// The colour of a free text's colour name; false when the name is not one of the fifteen.
bool colour_by_name(const std::string& nome, QColor& colore);

class Canvas;
class labella;
// Puts the free text's font, its colour aside, on the canvas, over the font of the pass: the face
// it is written in.
void free_text_face(Canvas& c, const labella& t);

// What the skip tests ask of one font of the canvas: its text height and its widest texts by
// length, each asked once. The canvas must be in that font (colour aside) whenever it is asked.
class FontExtent {
  public:
    explicit FontExtent(const Canvas& c);
    FontExtent() = default; // to be assigned a font's before use
    int height() const { return height_; }
    // No text of this many bytes is wider. In line for a width asked before: the free texts and
    // the label painters ask it of every text or element a pass.
    int widest(const Canvas& c, size_t bytes) {
        if (bytes < widest_.size() && widest_[bytes] >= 0) return widest_[bytes];
        return measure(c, bytes);
    }
    // Where a text of so many bytes written at (x, y) may paint: its cell, and the cell's height
    // around it that the canvas keeps for glyphs reaching beyond it.
    QRect reach(const Canvas& c, int x, int y, size_t bytes) {
        const int h = height_;
        return QRect(QPoint(x - h, y - h), QPoint(x + widest(c, bytes) + h, y + 2 * h));
    }

  private:
    int measure(const Canvas& c, size_t bytes);

    int height_ = 0;
    std::array<int, 32> widest_; // by bytes, -1 until asked
};

// The test of whether the labels an element writes lie wholly outside the picture, for one
// painter's pass, which writes all its labels in one font.
class LabelsOutside {
  public:
    explicit LabelsOutside(const Canvas& c);
    // Whether the labels written about these places (the labels' places and the element's origin,
    // in grid steps), none longer than `longest` bytes (a bound: the longest may be shorter), lie
    // wholly outside the picture: a label painter writes each text, sign and terminal number within
    // eight modules of its place. False while a box is drawn around labels: the box leaves its
    // colour on the pen for what follows.
    bool operator()(std::span<const QPoint> places, size_t longest) {
        if (never_ || places.empty()) return false;
        if (longest >= by_length_.size()) return far_reaching(places, longest);
        const GridBounds& g = bounds(longest);
        // The places' bounding box against the bounds: a few moves for each place.
        int left = places.front().x(), right = left, top = places.front().y(), bottom = top;
        for (const QPoint& p : places.subspan(1)) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        return right <= g.left || bottom <= g.top || left >= g.right || top >= g.bottom;
    }

    // Whether a text written about this place may show on the picture however short it is: the
    // element's labels are then not wholly outside, wherever its other labels are and however long
    // (a longer text reaches farther). Asked first, it spares an element on the picture reading
    // its labels' places and lengths.
    bool reaches_in(QPoint place) {
        if (never_) return true;
        const GridBounds& g = bounds(0);
        return place.x() > g.left && place.y() > g.top && place.x() < g.right && place.y() < g.bottom;
    }

  private:
    // The grid lines on and beyond which a place's labels of one length lie outside the picture:
    // to its left when x <= left, and so on.
    struct GridBounds {
        int left, top, right, bottom;
        bool known = false;
    };
    const GridBounds& bounds(size_t longest) {
        GridBounds& g = by_length_[longest];
        if (!g.known) g = grid_bounds(longest);
        return g;
    }
    GridBounds grid_bounds(size_t longest);
    bool far_reaching(std::span<const QPoint> places, size_t longest);
    int reach(size_t longest) { return around_ + font_.widest(canvas_, longest); }

    const Canvas& canvas_;
    bool never_; // boxes drawn, no picture, or the canvas records
    int around_; // eight modules and two text heights
    FontExtent font_;
    int step_ = 0, first_column_ = 0, first_row_ = 0; // of the grid in the picture
    std::array<GridBounds, 32> by_length_{};
};

// The labels of the last element (of 1 to count - 1) whose labels set the pen position and the
// font colour whatever they were, and of those after it, are written even outside the picture, so
// that a pass leaves the state that writing every label leaves: that element, 1 when none is.
template <typename SetsPenAndColour> int first_written_always(int count, SetsPenAndColour sets) {
    for (int i = count - 1; i > 1; --i)
        if (sets(i)) return i;
    return 1;
}

// The length of a text in UTF-16 units, as the label boxes count characters.
int utf16_length(const std::string& s);
