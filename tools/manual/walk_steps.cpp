/*
 * Drives the manuals' walks through the program as a user would. Dialog controls are found by the
 * caption the chapter names, and only among widgets nothing covers. Places given by the rulers
 * become grid points and paint-box pixels, and each click is refused when a panel covers it or it
 * falls outside the window. Walk sends menu commands and fills each dialog from inside the handler
 * its recorder calls when the dialog is shown. Messages the program shows go to the observer at
 * each step.
 */
#include "walk_steps.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <cstdlib>

#include "app/main_window.h"
#include "app/save_dialog.h"
#include "device_press.h"
#include "editor/selection_box.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "ticks.h"

namespace walking {

namespace {

// Top-left corner in the window's coordinates, so widgets with different parents can be compared.
QPoint corner_of(QWidget* w) {
    return w->mapTo(w->window(), QPoint(0, 0));
}

// Only a line edit that is not read-only, or an editable combo box, counts as a text box.
bool editable(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->isEditable();
    return false;
}

// The text box of a box with that caption (its first), or the one beside or under a label with it.
QWidget* field(QWidget* scope, const QString& caption) {
    // Candidates are the shown, enabled, editable boxes. A group box whose caption matches wins
    // first, with its first candidate in search order.
    std::vector<QWidget*> boxes;
    for (QWidget* w : shown_in<QWidget>(scope))
        if (editable(w) && w->isEnabled()) boxes.push_back(w);
    for (QGroupBox* g : shown_in<QGroupBox>(scope))
        if (plain(g->title()) == caption)
            for (QWidget* w : boxes)
                if (g->isAncestorOf(w)) return w;
    // Label fallback: the nearest box to the right (within 12 px up or down) or below (up to 32
    // px, within 40 px across). Distance is squared. Example: a label at (10,20) and a box at
    // (80,22) give dx 70, dy 2, so it is beside at 4904.
    for (QLabel* l : shown_in<QLabel>(scope)) {
        QString text = plain(l->text());
        if (text.endsWith(':')) text.chop(1);
        if (text != caption) continue;
        const QPoint p = corner_of(l);
        QWidget* best = nullptr;
        int distance = 1 << 30;
        for (QWidget* w : boxes) {
            const QPoint q = corner_of(w);
            const int dx = q.x() - p.x(), dy = q.y() - p.y();
            const bool beside = dx > 0 && std::abs(dy) <= 12,
                       under = dy > 0 && dy <= 32 && std::abs(dx) <= 40;
            if ((beside || under) && dx * dx + dy * dy < distance) {
                distance = dx * dx + dy * dy;
                best = w;
            }
        }
        // A matching label with no box near it lets the search go on to the next label.
        if (best) return best;
    }
    throw WalkError("no text box '" + caption.toStdString() + "' in " + scope->objectName().toStdString());
}

} // namespace

// Removes every '&', so "&Open " becomes "Open".
QString plain(QString s) {
    s.remove('&');
    return s.trimmed();
}

bool seen(QWidget* w) {
    QWidget* top = w->window();
    // The widget must be visible within its window and have its centre inside the window.
    if (!w->isVisibleTo(top) || !top->rect().contains(QRect(corner_of(w), w->size()).center())) return false;
    const QPoint centre = QRect(corner_of(w), w->size()).center();
    // Climbs from the widget to its window. At each level, any later sibling that covers the
    // centre and does not contain the widget hides it, because later children are stacked above
    // earlier ones.
    for (QWidget* a = w; a != top; a = a->parentWidget()) {
        const QObjectList& siblings = a->parentWidget()->children();
        for (qsizetype k = siblings.indexOf(a) + 1; k < siblings.size(); ++k) {
            auto* s = qobject_cast<QWidget*>(siblings[k]);
            if (s && s->isVisibleTo(top) && QRect(corner_of(s), s->size()).contains(centre) &&
                !s->isAncestorOf(w))
                return false;
        }
    }
    return true;
}

// The first shown group box with the caption; none throws.
QGroupBox* group(QWidget* scope, const QString& caption) {
    for (QGroupBox* g : shown_in<QGroupBox>(scope))
        if (plain(g->title()) == caption) return g;
    throw WalkError("no box '" + caption.toStdString() + "' in " + scope->objectName().toStdString());
}
QAbstractButton* control(QWidget* scope, const QString& caption) {
    // The first shown button with the caption decides: if it is greyed out, this throws instead of
    // looking for another.
    for (QAbstractButton* b : shown_in<QAbstractButton>(scope))
        if (plain(b->text()) == caption) {
            if (!b->isEnabled()) throw WalkError("'" + caption.toStdString() + "' is greyed out");
            return b;
        }
    throw WalkError("no control '" + caption.toStdString() + "' in " + scope->objectName().toStdString());
}
void choose(QWidget* scope, const QString& caption) {
    control(scope, caption)->click();
}

// setText does not emit textEdited, so it is emitted by hand for code that listens only to user
// edits. Anything else field returns is an editable combo box.
void type(QWidget* scope, const QString& caption, const QString& text) {
    QWidget* w = field(scope, caption);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        emit e->textEdited(text);
    } else {
        auto* c = static_cast<QComboBox*>(w);
        c->setEditText(text);
    }
}

// --- the sheet ---

int pixel_x(int x) {
    // Grid column times the grid step, less the horizontal scroll. Rows also add the sheet's
    // vertical offset.
    return x * passo_griglia - scostamento_x;
}
int pixel_y(int y) {
    return y * passo_griglia + scarto_verticale - scostamento_y;
}
// The chapters name a place by the numbers of the rulers, the upper one for the column and the
// left one for the row; the walks' grid points, as the examples describe them, leave out the rows
// under the upper ruler.
constexpr int rows_under_ruler = 3;
// Grid point (5, 2) is ruler place (5, 5); grid_of undoes it.
Place place_of(P p) {
    return {p.x, p.y + rows_under_ruler};
}
P grid_of(Place p) {
    return {p.column, p.row - rows_under_ruler};
}
QPoint pixel(Place p) {
    return {pixel_x(p.column), pixel_y(p.row)};
}
std::string shown(Place p) {
    return std::to_string(p.column) + ", " + std::to_string(p.row);
}

namespace {

// Maps the paint-box pixel into the main window and returns the child widget there. It is null
// outside the window.
QWidget* on_top_at(QPoint at) {
    QWidget* box = Form1->PaintBox1;
    return Form1->childAt(box->mapTo(Form1, at));
}

} // namespace

bool in_view(QPoint at) {
    QWidget* top = on_top_at(at);
    // The pixel is in view only when the widget on top is the paint box or lies inside it.
    return top && (top == Form1->PaintBox1 || Form1->PaintBox1->isAncestorOf(top));
}

// The error names the covering widget, or says the place is outside the window.
void within_reach(QPoint at, Place named, const std::string& step) {
    if (in_view(at)) return;
    QWidget* top = on_top_at(at);
    throw WalkError(step + ": " + shown(named) + " lies " +
                    (top ? "under " + top->objectName().toStdString() : std::string("outside the window")));
}

// A move comes first, as a real pointer would. The release carries no held button.
void click_pixel(QPoint at, Place named, const std::string& step) {
    within_reach(at, named, step);
    send_mouse(QEvent::MouseMove, at, Qt::NoButton);
    send_mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    send_mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// Both sides are compared as ruler places.
void lands(const std::string& step, const char* what, P got, Place promised) {
    if (place_of(got) != promised)
        throw WalkError(step + ": " + what + " landed at " + shown(place_of(got)) + ", not at " +
                        shown(promised));
}

// Parses the text after the first '='; "Zoom 2D = 3" gives 3. No '=' gives 0.
int number_shown(int panel) {
    const std::string s = Form1->status(panel);
    const size_t k = s.find('=');
    return k == std::string::npos ? 0 : std::atoi(s.c_str() + k + 1);
}

namespace {

int zoom_shown() {
    return number_shown(1);
}

} // namespace

// --- one walk ---

std::vector<ModalRecord> Walk::answers_to(const char* item, const std::string& step,
                                          const std::function<void(QDialog*)>& fill, const QString& ok) {
    ModalRecorder r;
    QDialog* shown = nullptr;
    std::string error;
    r.on_form = [&](QDialog* d) {
        // Only the first form is filled. Later forms, messages over it, are just recorded.
        if (shown) return;
        shown = d;
        try {
            fill(d);
            o_.dialog(step, d);
            control(d, ok)->click();
        } catch (const WalkError& e) {
            error = e.what();
        }
    };
    command(item);
    if (!error.empty()) throw WalkError(step + ": " + error);
    if (!shown) throw WalkError(step + ": no dialog showed");
    // Every record not named like the dialog counts as a message shown over it.
    std::vector<ModalRecord> over;
    for (const ModalRecord& m : r.records)
        if (m.name != shown->objectName().toStdString()) over.push_back(m);
    return over;
}

// The first message shown over the dialog fails the step.
void Walk::dialog(const char* item, const std::string& step, const std::function<void(QDialog*)>& fill,
                  const QString& ok) {
    for (const ModalRecord& m : answers_to(item, step, fill, ok))
        throw WalkError(step + ": the program showed " + m.name + " " + std::to_string(m.number) + " " +
                        m.text);
}

// A missing or greyed-out item throws before anything is triggered.
void Walk::command(const char* item) {
    QAction* a = Form1->item(item);
    if (!a) throw WalkError(std::string("no menu item ") + item);
    if (!a->isEnabled()) throw WalkError(std::string("menu item ") + item + " is greyed out");
    a->trigger();
}

void Walk::zoom_to(int level) {
    // Up to six commands, each choosing its direction from the status bar. From 1 to 3 that is two
    // Zoom_piu. Then the level must match.
    for (int k = 0; k < 6 && zoom_shown() != level; ++k)
        command(zoom_shown() < level ? "Zoom_piu" : "Zoom_meno");
    if (zoom_shown() != level)
        throw WalkError("the status bar does not come to zoom " + std::to_string(level));
}

void Walk::zoom_3d_to(int level) {
    // Reads panel 6: Zoom1 when below the level, Zoom2 when above.
    for (int k = 0; k < 6 && number_shown(6) != level; ++k)
        command(number_shown(6) < level ? "Zoom1" : "Zoom2");
    if (number_shown(6) != level)
        throw WalkError("the status bar does not come to 3D zoom " + std::to_string(level));
}

// One Zoom_piu must give exactly the level.
void Walk::zoom_in(int level) {
    command("Zoom_piu");
    if (zoom_shown() != level) throw WalkError("Zoom + did not give zoom " + std::to_string(level));
}

// Nine points must all operate the device: offsets -3, 0 and 3 each way, the place included. Only
// then is the exact pixel pressed and kept for release.
void Walk::press_device_at(const std::string& device, Place at, const std::string& step) {
    within_reach(pixel(at), at, step);
    constexpr int slack = 3;
    for (int dy = -slack; dy <= slack; dy += slack)
        for (int dx = -slack; dx <= slack; dx += slack)
            if (!press_operates(device, pixel(at) + QPoint(dx, dy)))
                throw WalkError(step + ": a click at " + shown(at) + (dx || dy ? " or just beside it" : "") +
                                " does not reach " + device);
    pressed_ = pixel(at);
    send_mouse(QEvent::MouseButtonPress, pressed_, Qt::LeftButton);
}

void Walk::release() {
    send_mouse(QEvent::MouseButtonRelease, pressed_, Qt::NoButton);
}

// press_point marks a missing button with a negative x.
void Walk::click_lever_on_screen(const std::string& button, const std::string& step) {
    pressed_ = press_point(button);
    if (pressed_.x() < 0) throw WalkError(step + ": no button " + button + " to click");
    send_mouse(QEvent::MouseButtonPress, pressed_, Qt::LeftButton);
    // Three ticks let the running circuit see the press held before the release.
    tick(3);
    release();
}

void Walk::click_device_at(const std::string& device, Place at, const std::string& step) {
    press_device_at(device, at, step);
    tick(3);
    release();
}

void Walk::verify(const std::string& picture) {
    // One-shot handler: only the first form of Verify goes to the observer under the picture's
    // name. The handler is cleared once the command returns.
    recorder_.on_form = [this, picture, seen = false](QDialog* d) mutable {
        if (seen) return;
        seen = true;
        o_.dialog(picture, d);
    };
    command("b_diagnosi_menu");
    recorder_.on_form = nullptr;
}

// Opens the program's folder in the save dialog, then types the chapter's name into the field
// captioned in the walk's language.
void Walk::save_as(const std::string& step, const char* english, const char* italiano) {
    dialog("Saveas", step, [&](QDialog* d) {
        static_cast<Tsave*>(d)->apri_cartella(program_folder());
        type(d, t("Save As", "Salva Con Nome"), t(english, italiano));
    });
}

// The observer gets the messages since the last step, and the record starts afresh for the next
// one.
void Walk::step(const std::string& name) {
    o_.step(name, recorder_.records);
    recorder_.clear();
}

// Sources present before are kept so put_down finds the new slot. The click falls 3 columns left
// and 2 rows above the terminal: for a terminal at (20, 10) it is at (17, 8).
void pole(Walk& w, bool plus, P terminal, const std::string& step) {
    const std::set<int> before = present(sorgenti);
    w.dialog("Power", step, [&](QDialog* d) { choose(group(d, w.t("Pole", "Polo")), plus ? "+" : "--"); });
    const Place t = place_of(terminal);
    const int s = w.put_down(sorgenti, before, {t.column - 3, t.row - 2}, step);
    lands(step, "its point", w.sheet().source(s), t);
    // The command ends with the pole it places: each pole is chosen from the menu again.
    if (posa_in_attesa()) throw WalkError(step + ": another pole waits to be placed");
}

} // namespace walking

// --- what the student watches, in the circuits and in the cell ---

int rod_of(const std::string& name) {
    // The first cylinder with that name decides; none gives -1.
    for (const cilindro& c : cilindri)
        if (c.get_nome() == name) return c.get_avanzamento_stelo();
    return -1;
}

// True only when that cylinder's pressure state reads "carico"; false when no cylinder has the
// name.
bool under_current(const std::string& name) {
    for (const cilindro& c : cilindri)
        if (c.get_nome() == name) return c.get_stato_pressione() == "carico";
    return false;
}
