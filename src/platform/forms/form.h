#pragma once
// Base class of the dialog forms, and the control semantics every form relies on.
//
// A form is created once and lives until the program ends: closing it only hides it, and a modal
// show (show_modal) returns when the form is hidden. FormActivate runs each time the form is
// shown, called by the code that shows it (never from window-system activation, which differs
// between window systems and fires when the user comes back from another application).
#include <QDialog>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/forms/form_on_demand.h"

class QAbstractButton;
class QAbstractSlider;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

class Form : public QDialog {
    Q_OBJECT
  public:
    // `name` is the form's object name (the global it is reached by: "la2", "new_valve" ...).
    explicit Form(const char* name, QWidget* parent = nullptr);

    virtual void FormActivate() {}
    // Runs when the form is closed (close box, Esc, or code calling close()); the form is then hidden.
    virtual void FormClose() {}

    // What a test recorder notes when the form is shown: its main text and a number (a message
    // number), when the form has them.
    virtual std::string recorded_text() const { return {}; }
    virtual int recorded_number() const { return -1; }

    // Places the form at the centre of the screen's work area.
    void centre_on_screen();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Esc: close like the close box
};

// Handlers with the firing rules the forms are written for, settled once for every form:
// - a check box's Click runs whenever its checked state changes, also when code sets it;
void on_click(QCheckBox* box, std::function<void()> handler);
// - a radio button's Click runs once, for the button that became checked (by the user or by code);
void on_click(QRadioButton* button, std::function<void()> handler);
// - any other button's Click runs when the user clicks it (or code calls click());
void on_click(QAbstractButton* button, std::function<void()> handler);
// - an edit's Change runs whenever its text changes, also when code sets it;
void on_change(QLineEdit* edit, std::function<void()> handler);
// - a track bar's or scroll bar's Change runs whenever its position changes, also from code;
void on_change(QAbstractSlider* slider, std::function<void()> handler);
// - a combo box's or list box's Click runs only on the user's choice; setting the index in code
//   fires nothing.
void on_click(QComboBox* combo, std::function<void()> handler);
void on_click(QListWidget* list, std::function<void()> handler);

// - a control's Enter runs when it receives the keyboard focus (by click, Tab or code).
void on_enter(QWidget* control, std::function<void()> handler);

// Leaves a radio group with nothing checked (code can do this; the user cannot). Fires nothing.
void uncheck_all(std::initializer_list<QRadioButton*> group);

// Gives every radio button under `root` that is in no group yet an explicit exclusive group: the
// buttons that share a parent widget form one group, as the forms lay their groups out. (Left to
// itself Qt joins the radio buttons of a nested box to the group of the box around it.) Each form
// calls it once its controls are made.
void group_radio_buttons(QWidget* root);

// A form whose own content comes later: its class and object name, nothing else yet.
#define QV_SHELL_FORM(cls, name)                                                                             \
    class cls : public Form {                                                                                \
      public:                                                                                                \
        explicit cls(QWidget* parent = nullptr) : Form(#name, parent) {}                                     \
    }
