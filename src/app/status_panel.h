#pragma once
// A panel of the main window's status bar. It keeps its given width while the bar has room and
// gives way in a narrower window, first with the room its text leaves free; the last panel takes
// whatever width is left. A text that does not fit is shown whole in the panel's hint.
// The panel paints its text itself, as a label with a sunken frame does: a new text repaints this
// panel alone, and the bar is laid out again only when the text changes what the panel asks of
// it (the clock's next tick does not).
#include <QFrame>
#include <QStatusBar>
#include <vector>

class StatusPanel : public QFrame {
    Q_OBJECT
    // What the panel shows, for whatever reads the window from outside its code.
    Q_PROPERTY(QString text READ text)

  public:
    StatusPanel(int width, bool last, QWidget* parent = nullptr);

    // Sets the text and keeps the hint in step with it.
    void set_text(const QString& text);
    const QString& text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void update_hint();
    int text_width() const { return text_width_; } // the width that shows the text whole
    void measure();
    void check_digits();
    QString text_;
    // Where every digit has one advance, even beside a space, a text measures as its form (each
    // digit read as '0') does: the clock's next second has the same form and is not shaped again.
    bool digits_even_ = false;
    QString measured_form_;
    int text_advance_ = 0; // of the text alone
    int text_width_ = 0;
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
