#pragma once
// A panel of the main window's status bar. It keeps its given width while the bar has room and
// gives way in a narrower window, first with the room its text leaves free; the last panel takes
// whatever width is left. A text that does not fit is shown whole in the panel's hint.
#include <QLabel>
#include <QStatusBar>
#include <vector>

class StatusPanel : public QLabel {
  public:
    StatusPanel(int width, bool last, QWidget* parent = nullptr);

    // Sets the text and keeps the hint in step with it.
    void set_text(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void update_hint();
    int text_width() const; // the width that shows the text whole
    int width_;
    bool last_;
};

// The main window's status bar of panels: a panel whose text changes repaints itself, the others
// only when the bar's layout moves them.
class StatusBarOfPanels : public QStatusBar {
  public:
    using QStatusBar::QStatusBar;

  protected:
    bool event(QEvent* event) override;

  private:
    std::vector<QRect> places_; // of the panels, at the last layout
};
