#pragma once
// The one seam for every modal show: a form's modal show, a plain message box and a question.
// Tests install a ModalRecorder, which records what would have been shown and answers from a
// script, so that no test ever blocks on a dialog.
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QDialog;

enum class Buttons { ok, ok_cancel, yes_no, yes_no_cancel };
// The picture beside a question's text.
enum class BoxIcon { none, question };

// The answer of a modal show: which button closed it.
enum Answer : int { answer_none = 0, answer_ok = 1, answer_cancel = 2, answer_yes = 6, answer_no = 7 };

// Shows the form modally: runs its Activate (when it is a Form), then waits until it is hidden.
// Returns the dialog's result code.
int show_modal(QDialog* form);
// Tells the boxes and questions whether to caption their buttons in Italian.
void set_italian_buttons(std::function<bool()> italian);

// A plain message box with an OK button.
void message_box(const std::string& testo, const std::string& titolo);
// A question; returns the answer (answer_ok, answer_cancel, answer_yes, answer_no).
int ask(const std::string& testo, const std::string& titolo, Buttons buttons,
        BoxIcon icon = BoxIcon::question);
// The question before a file that exists is replaced by one being saved; true to replace it.
bool ask_replace_file(bool italiano);

// What one modal show was.
struct ModalRecord {
    enum Kind { form, box, question };
    Kind kind;
    std::string name; // form: its object name
    std::string text; // form: what the form reports as its text (see Form::recorded_text); else the box text
    std::string caption; // window title
    int number = -1;     // form: what the form reports as its number (a message number), else -1
    Buttons buttons = Buttons::ok;
    BoxIcon icon = BoxIcon::none; // a question's picture
};

// Replaces every modal show while it lives. Forms get their Activate run, then `on_form` (if
// set) is called with the form, as if the user acted on it, and the form is taken as closed.
// Questions take their answers from `replies` in order; with none left, a question is answered
// with its first button (OK or Yes).
class ModalRecorder {
  public:
    ModalRecorder();
    ~ModalRecorder();
    ModalRecorder(const ModalRecorder&) = delete;
    ModalRecorder& operator=(const ModalRecorder&) = delete;

    std::vector<ModalRecord> records;
    std::deque<int> replies;
    std::function<void(QDialog*)> on_form;

    // Numbers reported by the forms shown (message numbers), in order.
    std::vector<int> numbers() const;
    bool shown(const std::string& form_name) const;
    void clear() { records.clear(); }

  private:
    ModalRecorder* previous_;
};
