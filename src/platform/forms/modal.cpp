/*
 * Routes every modal show through one place. While a ModalRecorder lives, forms, message boxes and
 * questions are recorded and answered at once, without blocking. Otherwise they run as a real exec
 * or QMessageBox. Recorders stack: each saves the previous one when it is built and restores it
 * when destroyed, so nested recorders must end in reverse order. Button captions are set after
 * each box is built, from the language callback given to set_italian_buttons.
 */
#include "platform/forms/modal.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <utility>

#include "platform/forms/form.h"

namespace {
// The innermost live recorder, or null when no recorder is installed.
ModalRecorder* recorder = nullptr;
std::function<bool()> italian_buttons;

// Button captions in the program's language, not the system's.
void caption_buttons(QMessageBox& box) {
    // With no callback installed, the captions stay English.
    const bool it = italian_buttons && italian_buttons();
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, it ? "Annulla" : "Cancel"},
        {QMessageBox::Yes, it ? "S\u00ec" : "Yes"},
        {QMessageBox::No, "No"}};
    for (const auto& [which, text] : captions)
        if (QAbstractButton* b = box.button(which)) b->setText(QString::fromUtf8(text));
}

void run_activate(QDialog* form) {
    // A plain QDialog has no Activate to run.
    if (auto* f = dynamic_cast<Form*>(form)) f->FormActivate();
}
} // namespace

ModalRecorder::ModalRecorder() : previous_(recorder) {
    recorder = this;
}
ModalRecorder::~ModalRecorder() {
    recorder = previous_;
}

// Entries with number -1 are skipped: forms that report none, and boxes and questions, which keep
// the default -1.
std::vector<int> ModalRecorder::numbers() const {
    std::vector<int> out;
    for (const auto& r : records)
        if (r.number >= 0) out.push_back(r.number);
    return out;
}

bool ModalRecorder::shown(const std::string& form_name) const {
    for (const auto& r : records)
        if (r.kind == ModalRecord::form && r.name == form_name) return true;
    return false;
}

int show_modal(QDialog* form) {
    // A null form counts as answer_none (0).
    if (!form) return 0;
    if (recorder) {
        ModalRecorder* rec = recorder;
        // Activate runs before the record is made, so the recorded text and number reflect what
        // Activate set.
        run_activate(form);
        ModalRecord r{
            ModalRecord::form, form->objectName().toStdString(), {}, form->windowTitle().toStdString()};
        if (auto* f = dynamic_cast<Form*>(form)) {
            r.text = f->recorded_text();
            r.number = f->recorded_number();
        }
        rec->records.push_back(r);
        // on_form may act on the form, for example by calling done(). The form is then hidden if
        // it is still shown, and result() returns whatever code was left.
        if (rec->on_form) rec->on_form(form);
        if (form->isVisible()) form->hide();
        return form->result();
    }
    run_activate(form);
    // exec blocks until the form is hidden and returns its result code.
    return form->exec();
}

void message_box(const std::string& testo, const std::string& titolo) {
    if (recorder) {
        recorder->records.push_back({ModalRecord::box, {}, testo, titolo});
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(titolo), QString::fromStdString(testo),
                    QMessageBox::Ok);
    caption_buttons(box);
    box.exec();
}

int ask(const std::string& testo, const std::string& titolo, Buttons buttons, BoxIcon icon) {
    if (recorder) {
        recorder->records.push_back({ModalRecord::question, {}, testo, titolo, -1, buttons, icon});
        // Scripted replies are used from front to back, one per question.
        if (!recorder->replies.empty()) {
            int reply = recorder->replies.front();
            recorder->replies.pop_front();
            return reply;
        }
        // Example: ok_cancel with no replies left answers answer_ok (1); yes_no answers answer_yes
        // (6).
        return buttons == Buttons::yes_no || buttons == Buttons::yes_no_cancel ? answer_yes : answer_ok;
    }
    QMessageBox::StandardButtons set;
    switch (buttons) {
    case Buttons::ok:
        set = QMessageBox::Ok;
        break;
    case Buttons::ok_cancel:
        set = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case Buttons::yes_no:
        set = QMessageBox::Yes | QMessageBox::No;
        break;
    case Buttons::yes_no_cancel:
        set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    }
    QMessageBox box(icon == BoxIcon::question ? QMessageBox::Question : QMessageBox::NoIcon,
                    QString::fromStdString(titolo), QString::fromStdString(testo), set);
    caption_buttons(box);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return answer_ok;
    case QMessageBox::Yes:
        return answer_yes;
    case QMessageBox::No:
        return answer_no;
    case QMessageBox::Cancel:
        return answer_cancel;
    default:
        // Any other return maps to answer_no (7) for yes_no and to answer_cancel (2) for the other
        // button sets.
        return buttons == Buttons::yes_no ? answer_no : answer_cancel; // closed with Esc or the close box
    }
}

bool ask_replace_file(bool italiano) {
    const char* testo = italiano ? "Esiste un file con questo nome. Sovrascriverlo?"
                                 : "The file already exists. Overwrite the existing file?";
    // Only OK counts as replacing; Cancel or a closed box gives false.
    return ask(testo, "Message", Buttons::ok_cancel) == answer_ok;
}

void set_italian_buttons(std::function<bool()> italian) {
    // The callback is called again for each box, so a later language change applies to the next
    // box shown.
    italian_buttons = std::move(italian);
}
