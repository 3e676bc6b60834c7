/*
 * Implements the Form base class and the free helpers that attach handlers to controls. Each
 * on_click and on_change helper moves the handler into a lambda that ignores the signal's
 * arguments. The lambda is connected with the control itself as context, so the connection ends
 * when the control is destroyed. on_enter adds a focus filter that the control owns. uncheck_all
 * and group_radio_buttons adjust radio exclusivity without firing handlers.
 */
#include "platform/forms/form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <map>

Form::Form(const char* name, QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(name));
}

void Form::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept(); // hides the form; it is never destroyed
}

void Form::reject() {
    // Going through close() makes Esc run closeEvent, and so FormClose. QDialog::reject then sets
    // the Rejected result and ends a modal exec.
    close();
    QDialog::reject();
}

void on_click(QCheckBox* box, std::function<void()> handler) {
    QObject::connect(box, &QCheckBox::toggled, box, [h = std::move(handler)](bool) { h(); });
}

void on_click(QRadioButton* button, std::function<void()> handler) {
    // In an exclusive group, toggled fires for both the button unchecked and the one checked, so
    // filtering on `on` leaves one call.
    QObject::connect(button, &QRadioButton::toggled, button, [h = std::move(handler)](bool on) {
        if (on) h();
    });
}

void on_click(QAbstractButton* button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, button, [h = std::move(handler)](bool) { h(); });
}

void on_change(QLineEdit* edit, std::function<void()> handler) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [h = std::move(handler)](const QString&) { h(); });
}

void on_change(QAbstractSlider* slider, std::function<void()> handler) {
    QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [h = std::move(handler)](int) { h(); });
}

void on_click(QComboBox* combo, std::function<void()> handler) {
    // activated is emitted only for the user's choice, not for setCurrentIndex.
    QObject::connect(combo, &QComboBox::activated, combo, [h = std::move(handler)](int) { h(); });
}

void on_click(QListWidget* list, std::function<void()> handler) {
    // itemClicked comes only from a mouse click, so setting the current row in code fires nothing.
    QObject::connect(list, &QListWidget::itemClicked, list,
                     [h = std::move(handler)](QListWidgetItem*) { h(); });
}

namespace {
class EnterFilter : public QObject {
  public:
    // The filter is a child of the control, so it is deleted along with the control.
    EnterFilter(QObject* parent, std::function<void()> h) : QObject(parent), handler(std::move(h)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        // Queued: a handler that moves the focus on must not do so inside the focus change itself.
        if (e->type() == QEvent::FocusIn) QMetaObject::invokeMethod(this, [this] { handler(); }, Qt::QueuedConnection);
        // Returning false lets the control still handle its own focus event.
        return false;
    }

  private:
    std::function<void()> handler;
};
} // namespace

void on_enter(QWidget* control, std::function<void()> handler) {
    control->installEventFilter(new EnterFilter(control, std::move(handler)));
}

void uncheck_all(std::initializer_list<QRadioButton*> group) {
    for (QRadioButton* b : group) {
        // Blocking signals keeps the on_click handlers from firing while the state changes.
        QSignalBlocker block(b);
        QButtonGroup* g = b->group();
        // An exclusive group will not let its checked button be unchecked. Exclusivity is
        // therefore switched off for the change and restored afterwards.
        const bool exclusive = g ? g->exclusive() : b->autoExclusive();
        if (g) g->setExclusive(false);
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
        if (g) g->setExclusive(exclusive);
    }
}

void group_radio_buttons(QWidget* root) {
    // Keyed by parent widget, so each parent gets one group. Each group is a child of that parent.
    std::map<QWidget*, QButtonGroup*> groups;
    for (QRadioButton* b : root->findChildren<QRadioButton*>()) {
        if (b->group()) continue;
        QButtonGroup*& g = groups[b->parentWidget()];
        if (!g) {
            g = new QButtonGroup(b->parentWidget());
            g->setExclusive(true);
        }
        g->addButton(b);
    }
}

void Form::centre_on_screen() {
    // With no primary screen the form stays where it is. Example: a 400×300 form on a work area
    // centred at (960,520) moves to (760,370).
    if (QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}
