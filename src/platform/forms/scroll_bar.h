#pragma once
// A scroll bar that keeps the picture of its last paint and shows it again while nothing it
// draws has changed: the sheet's bars are hidden in the 3D view and shown again by every switch
// back, and the style paints a tall bar through fills that wake a pool of threads for every
// gradient. The picture is kept only when the bar's paint covers every pixel opaquely, so it
// shows exactly what a paint would; while a mouse button is down on the bar, or the pointer is
// over it, the bar paints as it always does.
#include <QImage>
#include <QScrollBar>
#include <QStyleOptionSlider>

class ScrollBar : public QScrollBar {
  public:
    using QScrollBar::QScrollBar;

    // The paints that drew the bar afresh (not from the kept picture).
    int fresh_paints() const { return fresh_paints_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QStyleOptionSlider shown_;
    QImage picture_; // null when the last paint was not kept
    bool pressed_ = false;
    bool opaque_ = true; // the style's paint of this bar covers it whole
    int fresh_paints_ = 0;
};
