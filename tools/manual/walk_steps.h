#pragma once
// What the walks of the manuals are made of, the circuits' walks and the cell's alike: the dialogs
// filled through the captions the chapters name, places named by the rulers' numbers and clicked,
// and one walk's course from step to step with what the program showed on the way.
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet_builder.h"
#include "walkthrough.h"

class QAbstractButton;
class QDialog;
class QGroupBox;

namespace walking {

// --- the dialogs, through the captions the chapters name ---

// A caption as the user reads it: without its shortcut mark and the blanks around it.
QString plain(QString s);
// What the user sees of a dialog: a control inside the dialog's edges and not under a page laid
// over it (the dialogs keep their other pages beside them, or under the page in use).
bool seen(QWidget* w);
template <typename W> std::vector<W*> shown_in(QWidget* scope) {
    std::vector<W*> r;
    for (W* w : scope->findChildren<W*>())
        if (seen(w)) r.push_back(w);
    return r;
}
// The box, button, radio button or check box the chapter names by its caption.
QGroupBox* group(QWidget* scope, const QString& caption);
QAbstractButton* control(QWidget* scope, const QString& caption);
void choose(QWidget* scope, const QString& caption);
// Types into the text box of a box with that caption (its first), or the one beside or under a
// label with it.
void type(QWidget* scope, const QString& caption, const QString& text);

// --- the sheet ---

int pixel_x(int x);
int pixel_y(int y);
// A place as the rulers name it, and the walks' grid point there.
Place place_of(P p);
P grid_of(Place p);
QPoint pixel(Place p);
std::string shown(Place p);

// What the student sees of the sheet, and where a click reaches it: inside the window, not under
// a panel. `at` is a paint-box pixel; `named` the place the chapter gives for it.
bool in_view(QPoint at);
void within_reach(QPoint at, Place named, const std::string& step);
// A click of the left button at the paint-box pixel, once it is within reach.
void click_pixel(QPoint at, Place named, const std::string& step);

// A terminal or port where the chapter says it lands.
void lands(const std::string& step, const char* what, P got, Place promised);

// The number a panel of the status bar shows after its '=' ("Zoom 2D = 3", "X = 40").
int number_shown(int panel);

// A slot in use, by each array's own rule: cylinders, coils and valves by their name.
inline bool in_use(const cilindro& c) {
    return !c.get_nome().empty();
}
inline bool in_use(const valvola& v) {
    return !v.get_nome().empty();
}
template <typename Record> bool in_use(const Record& r) {
    return r.get_presente() == 1;
}
template <typename Array> std::set<int> present(const Array& a) {
    std::set<int> s;
    for (size_t i = 1; i < a.size(); ++i)
        if (in_use(a[i])) s.insert(static_cast<int>(i));
    return s;
}

// One walk: the chapter's language, its observer, and what the program showed since the last step.
class Walk {
  public:
    // The sheet is emptied (File > New) before the messages are recorded; the zoom, the symbols
    // and the port numbers stay as the chapters before left them.
    Walk(WalkObserver& o, bool italian) : o_(o), italian_(italian), sheet_("") {}

    QString t(const char* english, const char* italiano) const {
        return QString::fromUtf8(italian_ ? italiano : english);
    }
    Sheet& sheet() { return sheet_; }

    // A menu command that opens a dialog: `fill` sets its controls as the chapter says, the
    // observer sees it, and its button `ok` is clicked; what the program showed over the dialog.
    std::vector<ModalRecord> answers_to(const char* item, const std::string& step,
                                        const std::function<void(QDialog*)>& fill, const QString& ok = "OK");
    // The same, closed by its button: a message over the dialog fails the step.
    void dialog(const char* item, const std::string& step, const std::function<void(QDialog*)>& fill,
                const QString& ok = "OK");

    // Clicks the sheet where the chapter says, for the element waiting in its frame; the slot it
    // took in `a`.
    template <typename Array>
    int put_down(Array& a, const std::set<int>& before, Place at, const std::string& step) {
        click_pixel(pixel(at), at, step);
        for (int i : present(a))
            if (!before.count(i)) return i;
        throw WalkError(step + ": nothing was put down");
    }

    // A menu command with no dialog of its own, recorded with what it shows.
    void command(const char* item);

    // View > Zoom > Zoom + or Zoom -- until the status bar shows the level.
    void zoom_to(int level);
    // 3D > Zoom + or Zoom - until the status bar shows the 3D zoom level.
    void zoom_3d_to(int level);
    void zoom_in(int level);

    // Presses a manual device where the chapter says, on the device as it is drawn now. A hand
    // is not exact: a press a few pixels beside the place must reach the device too.
    void press_device_at(const std::string& device, Place at, const std::string& step);
    void release();
    // Clicks a button of the 3D screen on its picture, where a press operates it.
    void click_lever_on_screen(const std::string& button, const std::string& step);
    void click_device_at(const std::string& device, Place at, const std::string& step);

    // Simulation > Verify Circuit; the observer sees its message box as `picture`.
    void verify(const std::string& picture);

    // File > Save As into the program's folder, under the name the chapter gives.
    void save_as(const std::string& step, const char* english, const char* italiano);

    void step(const std::string& name);
    // A step with what a dialog's button showed over it.
    void step(const std::string& name, const std::vector<ModalRecord>& shown) { o_.step(name, shown); }

  private:
    WalkObserver& o_;
    bool italian_;
    Sheet sheet_;
    ModalRecorder recorder_; // messages of Verify, Start and Stop, handed to the observer
    QPoint pressed_;
};

// A pole of the power source, + or -, on a terminal: its point lands three grid steps right of
// the click and two below it.
void pole(Walk& w, bool plus, P terminal, const std::string& step);

} // namespace walking
