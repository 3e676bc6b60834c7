#pragma once
// Small helpers the sheet painters share: truncation of fractional pixel coordinates, grid to
// pixel conversion and the valve orientation tags.
#include <QPoint>
#include <string>

#include "drawing/tag.h"
#include "sheet/globals.h"
#include "model/store.h"

// A coordinate with a fractional part is computed in floating point and truncated toward zero.
inline int truncate_toward_zero(double v) {
    return static_cast<int>(v);
}

// Pixel of a grid position on the sheet picture.
inline int pixel_x(int gx) {
    return gx * passo_griglia - scostamento_x;
}
inline int pixel_y(int gy) {
    return gy * passo_griglia - scostamento_y;
}

// The label rule: the scroll offset is taken in whole grid steps. Kept by a painter for the many
// labels of its pass, the offsets' whole grid steps are worked out once instead of two divisions a
// label.
class LabelGrid {
  public:
    LabelGrid()
        : p_(passo_griglia), x0_(p_ != 0 ? scostamento_x / p_ * p_ : 0),
          y0_(p_ != 0 ? scostamento_y / p_ * p_ : 0) {}
    QPoint operator()(int gx, int gy) const { return {gx * p_ - x0_, gy * p_ - y0_}; }

  private:
    int p_, x0_, y0_;
};

// The label rule for one label.
inline QPoint label_position(int gx, int gy) {
    return LabelGrid()(gx, gy);
}

enum class Orientamento { ori_nor, ori_cap, ver_des, ver_sin, altro };

inline Orientamento parse_orientation(const std::string& tag) {
    if (tag_is(tag, "ori_nor")) return Orientamento::ori_nor;
    if (tag_is(tag, "ori_cap")) return Orientamento::ori_cap;
    if (tag_is(tag, "ver_des")) return Orientamento::ver_des;
    if (tag_is(tag, "ver_sin")) return Orientamento::ver_sin;
    return Orientamento::altro;
}

inline bool orizzontale(Orientamento o) {
    return o == Orientamento::ori_nor || o == Orientamento::ori_cap;
}

// Names the program generates itself begin with prefisso_interno and are never shown.
inline bool is_internal_name(const std::string& nome) {
    return nome.size() > prefisso_interno.size() &&
           nome.compare(0, prefisso_interno.size(), prefisso_interno) == 0;
}
