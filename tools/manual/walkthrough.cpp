#include "walkthrough.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

#include "app/main_window.h"
#include "app/open_dialog.h"
#include "app/save_dialog.h"
#include "device_press.h"
#include "drawing/redraw.h"
#include "editor/hit_tests.h"
#include "editor/picking_records.h"
#include "editor/selection_box.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/forms/file_controls.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "sheet/marked_points.h"
#include "sheet_builder.h"
#include "ticks.h"

namespace {

// --- the dialogs, through the captions the chapters name ---

QString plain(QString s) {
    s.remove('&');
    return s.trimmed();
}

QPoint corner_of(QWidget* w) {
    return w->mapTo(w->window(), QPoint(0, 0));
}

// What the user sees of a dialog: a control inside the dialog's edges and not under a page laid
// over it (the dialogs keep their other pages beside them, or under the page in use).
bool seen(QWidget* w) {
    QWidget* top = w->window();
    if (!w->isVisibleTo(top) || !top->rect().contains(QRect(corner_of(w), w->size()).center())) return false;
    const QPoint centre = QRect(corner_of(w), w->size()).center();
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

template <typename W> std::vector<W*> shown_in(QWidget* scope) {
    std::vector<W*> r;
    for (W* w : scope->findChildren<W*>())
        if (seen(w)) r.push_back(w);
    return r;
}

// The box, button, radio button or check box the chapter names by its caption.
QGroupBox* group(QWidget* scope, const QString& caption) {
    for (QGroupBox* g : shown_in<QGroupBox>(scope))
        if (plain(g->title()) == caption) return g;
    throw WalkError("no box '" + caption.toStdString() + "' in " + scope->objectName().toStdString());
}
QAbstractButton* control(QWidget* scope, const QString& caption) {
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

bool editable(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->isEditable();
    return false;
}

// The text box of a box with that caption (its first), or the one beside or under a label with it.
QWidget* field(QWidget* scope, const QString& caption) {
    std::vector<QWidget*> boxes;
    for (QWidget* w : shown_in<QWidget>(scope))
        if (editable(w) && w->isEnabled()) boxes.push_back(w);
    for (QGroupBox* g : shown_in<QGroupBox>(scope))
        if (plain(g->title()) == caption)
            for (QWidget* w : boxes)
                if (g->isAncestorOf(w)) return w;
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
        if (best) return best;
    }
    throw WalkError("no text box '" + caption.toStdString() + "' in " + scope->objectName().toStdString());
}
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
    return x * passo_griglia - scostamento_x;
}
int pixel_y(int y) {
    return y * passo_griglia + scarto_verticale - scostamento_y;
}
// The chapters name a place by the numbers of the rulers, the upper one for the column and the
// left one for the row; the walks' grid points, as the examples describe them, leave out the rows
// under the upper ruler.
constexpr int rows_under_ruler = 3;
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

// What the student sees of the sheet, and where a click reaches it: inside the window, not under
// a panel.
QWidget* on_top_at(Place at) {
    QWidget* box = Form1->PaintBox1;
    return Form1->childAt(box->mapTo(Form1, pixel(at)));
}
bool in_view(Place at) {
    QWidget* top = on_top_at(at);
    return top && (top == Form1->PaintBox1 || Form1->PaintBox1->isAncestorOf(top));
}

void within_reach(Place at, const std::string& step) {
    if (in_view(at)) return;
    QWidget* top = on_top_at(at);
    throw WalkError(step + ": " + shown(at) + " lies " +
                    (top ? "under " + top->objectName().toStdString() : std::string("outside the window")));
}

void click_at(Place at, const std::string& step) {
    const QPoint q = pixel(at);
    within_reach(at, step);
    send_mouse(QEvent::MouseMove, q, Qt::NoButton);
    send_mouse(QEvent::MouseButtonPress, q, Qt::LeftButton);
    send_mouse(QEvent::MouseButtonRelease, q, Qt::NoButton);
}

// A terminal or port where the chapter says it lands.
void lands(const std::string& step, const char* what, P got, Place promised) {
    if (place_of(got) != promised)
        throw WalkError(step + ": " + what + " landed at " + shown(place_of(got)) + ", not at " + shown(promised));
}

// The number a panel of the status bar shows after its '=' ("Zoom 2D = 3", "X = 40").
int number_shown(int panel) {
    const std::string s = Form1->status(panel);
    const size_t k = s.find('=');
    return k == std::string::npos ? 0 : std::atoi(s.c_str() + k + 1);
}
int zoom_shown() {
    return number_shown(1);
}

// A slot in use, by each array's own rule: cylinders, coils and valves by their name.
bool in_use(const cilindro& c) {
    return !c.get_nome().empty();
}
bool in_use(const valvola& v) {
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
                                        const std::function<void(QDialog*)>& fill, const QString& ok = "OK") {
        ModalRecorder r;
        QDialog* shown = nullptr;
        std::string error;
        r.on_form = [&](QDialog* d) {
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
        std::vector<ModalRecord> over;
        for (const ModalRecord& m : r.records)
            if (m.name != shown->objectName().toStdString()) over.push_back(m);
        return over;
    }
    // The same, closed by its button: a message over the dialog fails the step.
    void dialog(const char* item, const std::string& step, const std::function<void(QDialog*)>& fill,
                const QString& ok = "OK") {
        for (const ModalRecord& m : answers_to(item, step, fill, ok))
            throw WalkError(step + ": the program showed " + m.name + " " + std::to_string(m.number) + " " +
                            m.text);
    }

    // Clicks the sheet where the chapter says, for the element waiting in its frame; the slot it
    // took in `a`.
    template <typename Array>
    int put_down(Array& a, const std::set<int>& before, Place at, const std::string& step) {
        click_at(at, step);
        for (int i : present(a))
            if (!before.count(i)) return i;
        throw WalkError(step + ": nothing was put down");
    }

    // A menu command with no dialog of its own, recorded with what it shows.
    void command(const char* item) {
        QAction* a = Form1->item(item);
        if (!a) throw WalkError(std::string("no menu item ") + item);
        if (!a->isEnabled()) throw WalkError(std::string("menu item ") + item + " is greyed out");
        a->trigger();
    }

    // View > Zoom > Zoom + or Zoom -- until the status bar shows the level.
    void zoom_to(int level) {
        for (int k = 0; k < 6 && zoom_shown() != level; ++k)
            command(zoom_shown() < level ? "Zoom_piu" : "Zoom_meno");
        if (zoom_shown() != level) throw WalkError("the status bar does not come to zoom " + std::to_string(level));
    }
    // 3D > Zoom + or Zoom - until the status bar shows the 3D zoom level.
    void zoom_3d_to(int level) {
        for (int k = 0; k < 6 && number_shown(6) != level; ++k)
            command(number_shown(6) < level ? "Zoom1" : "Zoom2");
        if (number_shown(6) != level)
            throw WalkError("the status bar does not come to 3D zoom " + std::to_string(level));
    }
    void zoom_in(int level) {
        command("Zoom_piu");
        if (zoom_shown() != level) throw WalkError("Zoom + did not give zoom " + std::to_string(level));
    }

    // Presses a manual device where the chapter says, on the device as it is drawn now. A hand
    // is not exact: a press a few pixels beside the place must reach the device too.
    void press_device_at(const std::string& device, Place at, const std::string& step) {
        within_reach(at, step);
        constexpr int slack = 3;
        for (int dy = -slack; dy <= slack; dy += slack)
            for (int dx = -slack; dx <= slack; dx += slack)
                if (!press_operates(device, pixel(at) + QPoint(dx, dy)))
                    throw WalkError(step + ": a click at " + shown(at) +
                                    (dx || dy ? " or just beside it" : "") + " does not reach " + device);
        pressed_ = pixel(at);
        send_mouse(QEvent::MouseButtonPress, pressed_, Qt::LeftButton);
    }
    void release() { send_mouse(QEvent::MouseButtonRelease, pressed_, Qt::NoButton); }
    // Clicks a button of the 3D screen on its picture, where a press operates it.
    void click_lever_on_screen(const std::string& button, const std::string& step) {
        pressed_ = press_point(button);
        if (pressed_.x() < 0) throw WalkError(step + ": no button " + button + " to click");
        send_mouse(QEvent::MouseButtonPress, pressed_, Qt::LeftButton);
        tick(3);
        release();
    }
    void click_device_at(const std::string& device, Place at, const std::string& step) {
        press_device_at(device, at, step);
        tick(3);
        release();
    }

    // Simulation > Verify Circuit; the observer sees its message box as `picture`.
    void verify(const std::string& picture) {
        recorder_.on_form = [this, picture, seen = false](QDialog* d) mutable {
            if (seen) return;
            seen = true;
            o_.dialog(picture, d);
        };
        command("b_diagnosi_menu");
        recorder_.on_form = nullptr;
    }

    // File > Save As into the program's folder, under the name the chapter gives.
    void save_as(const std::string& step, const char* english, const char* italiano) {
        dialog("Saveas", step, [&](QDialog* d) {
            static_cast<Tsave*>(d)->apri_cartella(program_folder());
            type(d, t("Save As", "Salva Con Nome"), t(english, italiano));
        });
    }

    void step(const std::string& name) {
        o_.step(name, recorder_.records);
        recorder_.clear();
    }
    // A step with what a dialog's button showed over it.
    void step(const std::string& name, const std::vector<ModalRecord>& shown) { o_.step(name, shown); }

  private:
    WalkObserver& o_;
    bool italian_;
    Sheet sheet_;
    ModalRecorder recorder_; // messages of Verify, Start and Stop, handed to the observer
    QPoint pressed_;
};

} // namespace

// --- what the student watches ---

int rod_of(const std::string& name) {
    for (const cilindro& c : cilindri)
        if (c.get_nome() == name) return c.get_avanzamento_stelo();
    return -1;
}

bool under_current(const std::string& name) {
    for (const cilindro& c : cilindri)
        if (c.get_nome() == name) return c.get_stato_pressione() == "carico";
    return false;
}

bool plc_lamp_lit(const std::string& name) {
    for (const lampada& l : lampade)
        if (l.get_presente() == 1 && l.get_nome() == name) return l.get_accesa() == 1;
    return false;
}

int seconds_shown(const std::string& name) {
    for (const logico& l : logici)
        if (l.get_presente() == 1 && l.get_nome() == name) return l.get_ritardo_residuo();
    return -1;
}

QColor colour_of_line(int l) {
    ridisegna_circuito();
    Form1->image_canvas.end_paint();
    // The middle of the line's longest segment, away from the labels beside its ends.
    const tracciato& t = tracciati[static_cast<size_t>(l)];
    int x = 0, y = 0, longest = -1;
    for (int k = 1; k < t.get_numero_vertici(); ++k) {
        const int length = std::abs(t.get_x(k + 1) - t.get_x(k)) + std::abs(t.get_y(k + 1) - t.get_y(k));
        if (length <= longest) continue;
        longest = length;
        x = (pixel_x(t.get_x(k)) + pixel_x(t.get_x(k + 1))) / 2;
        // The sheet's picture holds the ruler's strip too: its rows start at its top.
        y = (t.get_y(k) + t.get_y(k + 1)) * passo_griglia / 2 - scostamento_y;
    }
    const QImage& image = Form1->Image1;
    // A line is a pixel or two wide: the colour it shows near its middle.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (!image.rect().contains(p)) continue;
            const QColor c = image.pixelColor(p);
            if (c == colore_carica || c == colore_scarica) return c;
        }
    return image.rect().contains(x, y) ? image.pixelColor(x, y) : QColor();
}

std::vector<Place> corners_of(int l) {
    // A line keeps its vertices in the rulers' numbers.
    const tracciato& t = tracciati[static_cast<size_t>(l)];
    std::vector<Place> corners;
    for (int k = 2; k < t.get_numero_vertici(); ++k)
        corners.push_back({t.get_x(k), t.get_y(k)});
    return corners;
}

bool line_command_waiting() {
    return comando_linea_attivo == 1;
}

namespace {

// The places from `from` to `to` at whose pixel of the sheet `falls_on` holds, as the rulers
// measure them. The hit tests take the sheet's pixels: the paint box's and the scroll offsets.
Extent places_hit(Place from, Place to, const std::function<bool(QPoint)>& falls_on) {
    Extent e{{1 << 20, 1 << 20}, {-1, -1}};
    for (int column = from.column; column <= to.column; ++column)
        for (int row = std::max(0, from.row); row <= to.row; ++row) {
            if (!falls_on(pixel({column, row}) + QPoint(scostamento_x, scostamento_y))) continue;
            e.from = {std::min(e.from.column, column), std::min(e.from.row, row)};
            e.to = {std::max(e.to.column, column), std::max(e.to.row, row)};
        }
    return e;
}

} // namespace

Extent body_of(const std::string& name) {
    for (size_t i = 1; i < cilindri.size(); ++i) {
        const cilindro& c = cilindri[i];
        if (c.get_nome() != name) continue;
        // The cylinder keeps its place in the rulers' numbers; its body lies around it.
        return places_hit({c.get_x() - 20, c.get_y() - 10}, {c.get_x() + 20, c.get_y() + 20},
                          [i](QPoint q) { return clic_su_cilindro(static_cast<int>(i), q.x(), q.y()) != 0; });
    }
    return {};
}

Extent bar_of(const std::string& name) {
    for (size_t i = 1; i < programmi.size(); ++i) {
        const programma& p = programmi[i];
        if (p.get_presente() != 1 || p.get_nome() != name) continue;
        // The block keeps the left end of its bar in the rulers' numbers; seven grid steps of
        // bar for each element of its width.
        const int length = 7 * p.get_larghezza();
        return places_hit(
            {p.get_x() - 5, p.get_y() - 10}, {p.get_x() + length + 5, p.get_y() + 10},
            [i](QPoint q) { return clic_su_programma(static_cast<int>(i), q.x(), q.y()) != 0; });
    }
    return {};
}

bool operates(const std::string& device, Place at) {
    return press_operates(device, pixel(at));
}

bool operates(const std::string& device, double column, double row) {
    const double g = passo_griglia;
    return press_operates(device,
                          {static_cast<int>(std::lround(column * g)) - scostamento_x,
                           static_cast<int>(std::lround(row * g)) + scarto_verticale - scostamento_y});
}

QRect text_on_sheet(const std::string& text) {
    Canvas recorded;
    recorded.set_recording(true);
    redraw_onto(recorded);
    for (const CanvasOp& op : recorded.ops()) {
        if (op.kind != CanvasOp::text_out || op.text != text) continue;
        Canvas measure;
        measure.font = op.font;
        // A press at the paint box's (X, Y) reaches the picture's (X, Y - scarto_verticale).
        const QPoint corner = op.points.at(0) + QPoint(0, scarto_verticale);
        return {corner, QSize(measure.text_width(text), measure.text_height(text))};
    }
    return {};
}

Place status_bar_at(Place at) {
    send_mouse(QEvent::MouseMove, pixel(at), Qt::NoButton);
    return {number_shown(2), number_shown(3)};
}

std::vector<int> hidden_ruler_numbers() {
    // A row's number stands at the left edge, centred on the row, from 7 pixels in; the visible
    // sheet ends at the horizontal scroll bar.
    QWidget* box = Form1->PaintBox1;
    const int bottom = Form1->ScrollBar_or->mapTo(Form1, QPoint(0, 0)).y();
    std::vector<int> hidden;
    for (int row = 10; box->mapTo(Form1, QPoint(0, pixel_y(row))).y() < bottom; row += 10)
        for (const int x : {9, 13, 17})
            if (QWidget* top = Form1->childAt(box->mapTo(Form1, QPoint(x, pixel_y(row))));
                top != box && !box->isAncestorOf(top)) {
                hidden.push_back(row);
                break;
            }
    return hidden;
}

void pneumatic_panel_to_right_edge() {
    // The handle's grip, left of its two boxes; the handle keeps where it was gripped under the
    // pointer, and the window keeps the panel inside its edges.
    QWidget* grip = Form1->immagine_manico;
    const QPoint at(5, 18);
    QWidget* view_box = Form1->disposizioni;
    const QPoint to(Form1->width(), view_box->mapTo(Form1, QPoint(0, view_box->height())).y() + 20);
    const QPoint by = to - grip->mapTo(Form1, at);
    const auto send = [grip](QEvent::Type t, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(t, QPointF(p), grip->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(grip, &e);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, at + by, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at + by, Qt::LeftButton, Qt::NoButton);
}

namespace {

// Both circuits start as the first chapter does, at zoom 3: the cylinder A with its limit switch
// names a0 and a1 at speed 5, and the 5/2 distribution valve V1 below it, whose controls the
// caller chooses. The zoom goes up one level for the air and the lines.
struct Pneumatic {
    int cylinder, valve;
};
// The valve's squares are four grid steps wide.
constexpr int valve_square = 4;
constexpr Place cylinder_click{40, 9}, cylinder_left_port{35, 14}, cylinder_right_port{45, 14}, valve_click{42, 27},
                port_1{44, 32}, port_4{43, 26}, port_2{45, 26};
// Where the line from port 4 to the cylinder's left port turns: up from the port, across to the
// left, up again.
constexpr Place out_corners[] = {{43, 22}, {35, 22}};
// The lever of the first circuit's valve, at rest, on its stem.
constexpr Place lever_at_rest{36, 29};

Pneumatic cylinder_and_valve(Walk& w, const std::string& cylinder_step, const std::string& valve_step,
                             const std::function<void(QDialog*)>& controls) {
    w.zoom_to(3);
    std::set<int> before = present(cilindri);
    w.dialog("Cylinder", cylinder_step, [&](QDialog* d) {
        type(d, w.t("Cylinder Name", "Nome Cilindro"), "A");
        choose(d, w.t("Double Acting", "Doppio Effetto"));
        type(group(d, w.t("First Limit Switch", "Primo Finecorsa")), w.t("Name", "Nome"), "a0");
        type(group(d, w.t("Second Limit Switch", "Secondo Finecorsa")), w.t("Name", "Nome"), "a1");
        shown_in<QSlider>(group(d, w.t("Speed", "Velocità"))).at(0)->setValue(5);
    });
    const int c = w.put_down(cilindri, before, cylinder_click, "cylinder");
    lands("cylinder", "its left port", w.sheet().cylinder_port(c, true), cylinder_left_port);

    before = present(valvole);
    w.dialog("Valve", valve_step, [&](QDialog* d) {
        choose(d, w.t("Distribution", "Distribuzione"));
        choose(group(d, w.t("Ports", "Vie")), "5");
        choose(group(d, w.t("Positions", "Posizioni")), "2");
        type(d, w.t("Name", "Nome"), "V1");
        controls(d);
    });
    const int v = w.put_down(valvole, before, valve_click, "valve");
    lands("valve", "its port 1", w.sheet().supply(v), port_1);
    return {c, v};
}

// The air source on port 1: its point lands where the click is.
void air_on_port_1(Walk& w) {
    const std::set<int> before = present(sorgenti);
    w.command("Palla");
    const int s = w.put_down(sorgenti, before, port_1, "air source");
    lands("air source", "its point", w.sheet().source(s), port_1);
}

// The line from port 4 through its two corners to the cylinder's left port, which pushes the rod
// out.
int line_out(Walk& w, Pneumatic p) {
    Sheet& f = w.sheet();
    lands("line out", "port 4", f.out1(p.valve), port_4);
    return f.line(Net::pneumatic, {grid_of(port_4), grid_of(out_corners[0]), grid_of(out_corners[1]),
                                   grid_of(cylinder_left_port)});
}

// The line from port 2 straight up to the cylinder's right port, right above it.
int line_back(Walk& w, Pneumatic p) {
    Sheet& f = w.sheet();
    lands("line back", "port 2", f.out2(p.valve), port_2);
    lands("line back", "the right port", f.cylinder_port(p.cylinder, false), cylinder_right_port);
    return f.line(Net::pneumatic, {grid_of(port_2), grid_of(cylinder_right_port)});
}

} // namespace

// --- the first pneumatic circuit ---

void first_pneumatic_circuit(WalkObserver& o, bool italian) {
    Walk w(o, italian);
    WalkLines& lines = o.lines;

    // Steps 1 and 2: the cylinder and the valve.
    const Pneumatic p = cylinder_and_valve(w, "first-cylinder", "first-valve", [&](QDialog* d) {
        const QString lever = w.t("Lever", "Leva");
        choose(group(d, w.t("Left", "Sinistro")), lever);
        // The right column follows with a lever of its own and greys out its other choices.
        for (QAbstractButton* b : shown_in<QAbstractButton>(group(d, w.t("Right", "Destro"))))
            if (plain(b->text()) == lever ? !b->isChecked() : b->isEnabled())
                throw WalkError("the right column does not show the lever alone");
    });
    w.step("first-placed");

    // Step 3: the port numbers, the air and the lines, zoomed in.
    w.command("con_iso");
    w.zoom_in(4);
    w.step("first-iso");
    air_on_port_1(w);
    w.step("air placed");
    lines["out"] = line_out(w, p);
    w.verify("first-verify-message-522");
    w.step("first-verify");
    w.command("Ridis");
    w.step("redrawn");
    lines["back"] = line_back(w, p);
    w.step("first-connected");

    // Step 4: check and run. The lever, drawn on the valve's left end, moves with the valve one
    // square to the right when the valve switches, and back: the second click finds it there.
    w.verify("first-verify-message");
    w.step("verified");
    w.command("b_sim_menu");
    tick(10);
    w.step("first-ready");
    w.click_device_at("V1", lever_at_rest, "the lever");
    tick_until([] { return rod_of("A") == 7; });
    tick(3);
    w.step("first-running");
    w.click_device_at("V1", {lever_at_rest.column + valve_square, lever_at_rest.row}, "the lever again");
    tick_until([] { return rod_of("A") == 0; });
    tick(3);
    w.step("rod back");
    w.command("b_sim_menu");
    tick(2);
    w.step("stopped");

    // Saved as "first" ("primo"): the program adds ".pn2".
    w.save_as("first-save", "first", "primo");
    w.step("saved");
}

// --- the first relay circuit ---

namespace {

// A pole of the power source, + or -: its point lands three grid steps right of the click and two
// below it.
void pole(Walk& w, bool plus, P terminal, const std::string& step) {
    const std::set<int> before = present(sorgenti);
    w.dialog("Power", step, [&](QDialog* d) { choose(group(d, w.t("Pole", "Polo")), plus ? "+" : "--"); });
    const Place t = place_of(terminal);
    const int s = w.put_down(sorgenti, before, {t.column - 3, t.row - 2}, step);
    lands(step, "its point", w.sheet().source(s), t);
    // The command ends with the pole it places: each pole is chosen from the menu again.
    if (posa_in_attesa()) throw WalkError(step + ": another pole waits to be placed");
}

// A contact: its type ("Contact", "Button", "Limit Switch"), open or closed at rest, its name. It
// lands with its upper terminal at the click.
int contact(Walk& w, const QString& kind, bool open, const QString& name, Place at, const std::string& step) {
    const std::set<int> before = present(valvole);
    w.dialog("Contacts", step, [&](QDialog* d) {
        choose(d, kind);
        choose(d, open ? w.t("N.O.", "N.A.") : "N.C.");
        type(d, w.t("Name", "Nome"), name);
    });
    const int k = w.put_down(valvole, before, at, step);
    lands(step, "its upper terminal", w.sheet().supply(k), at);
    return k;
}

} // namespace

void first_relay_circuit(WalkObserver& o, bool italian) {
    Walk w(o, italian);
    WalkLines& lines = o.lines;
    Sheet& f = w.sheet();
    constexpr Net EL = Net::electric;

    // The cylinder and its solenoid valve, the air and the lines.
    const Pneumatic p = cylinder_and_valve(w, "relay-cylinder", "relay-valve", [&](QDialog* d) {
        choose(group(d, w.t("Left", "Sinistro")), w.t("Electric", "Elettrico"));
        choose(group(d, w.t("Right", "Destro")), w.t("Spring", "Molla"));
        type(group(d, w.t("Left Control", "Azionamento Sinistro")), w.t("Name", "Nome"), "Y1");
    });
    w.zoom_in(4);
    air_on_port_1(w);
    lines["out"] = line_out(w, p);
    lines["back"] = line_back(w, p);
    w.step("relay-pneumatic");

    // The European symbols, contacts marked with letters.
    w.command("letterale");
    w.step("relay-symbols");

    // The first rung: S1 and a0 in series, K1 beside them, a1, the coil K1.
    const int s1 = contact(w, w.t("Button", "Pulsante"), true, "S1", {75, 11}, "relay-s1");
    const int a0 = contact(w, w.t("Limit Switch", "Finecorsa"), true, "a0", {75, 21}, "relay-a0");
    const int k1 = contact(w, w.t("Contact", "Contatto"), true, "K1", {85, 11}, "relay-k1");
    const int a1 = contact(w, w.t("Limit Switch", "Finecorsa"), false, "a1", {75, 33}, "relay-a1");
    // Their lower terminals, seven grid steps under the upper ones, where the wires start.
    lands("relay-s1", "its lower terminal", f.out1(s1), {75, 18});
    lands("relay-a0", "its lower terminal", f.out1(a0), {75, 28});
    lands("relay-a1", "its lower terminal", f.out1(a1), {75, 40});
    // A coil and a solenoid standing upright land as a contact does, their upper terminal at the click.
    std::set<int> before = present(cilindri);
    w.dialog("Coil", "relay-coil", [&](QDialog* d) {
        choose(d, w.t("Coil", "Relè"));
        type(d, w.t("Name", "Nome"), "K1");
    });
    const int coil = w.put_down(cilindri, before, {75, 43}, "coil");
    lands("coil", "its upper terminal", f.cylinder_port(coil, true), {75, 43});
    // The second rung: K1 feeds the solenoid Y1.
    const int k1b = contact(w, w.t("Contact", "Contatto"), true, "K1", {95, 11}, "relay-k1b");
    lands("relay-k1b", "its lower terminal", f.out1(k1b), {95, 18});
    before = present(cilindri);
    w.dialog("Solenoids", "relay-solenoid", [&](QDialog* d) {
        type(d, w.t("Name", "Nome"), "Y1");
        choose(d, "|");
    });
    const int y1 = w.put_down(cilindri, before, {95, 23}, "solenoid");
    lands("solenoid", "its upper terminal", f.cylinder_port(y1, true), {95, 23});
    // The poles: + on the upper terminal of S1 and of each K1 contact, - on the lower terminal of
    // the coil and of the solenoid.
    for (const int k : {s1, k1, k1b})
        pole(w, true, f.supply(k), "relay-plus");
    for (const int k : {coil, y1})
        pole(w, false, f.cylinder_port(k, false), "relay-minus");
    // The wires, Electric > Line chosen for each.
    f.line(EL, {f.out1(s1), f.supply(a0)});
    w.step("relay-wire");
    lines["a0-a1"] = f.line(EL, {f.out1(a0), f.supply(a1)});
    // The branch of the first K1 down to row 31 and across onto the line between a0 and a1,
    // joined to it there.
    constexpr Place k1_lower{85, 18}, branch_corner{85, 31}, branch_end{75, 31};
    lands("relay-branch", "the lower terminal of K1", f.out1(k1), k1_lower);
    lines["k1-branch"] = f.line(EL, {grid_of(k1_lower), grid_of(branch_corner), grid_of(branch_end)});
    f.junction(EL, grid_of(branch_end));
    f.line(EL, {f.out1(a1), f.cylinder_port(coil, true)});
    lines["k1-y1"] = f.line(EL, {f.out1(k1b), f.cylinder_port(y1, true)});
    w.step("relay-placed");
    w.verify("relay-verify-message");
    w.step("relay-verified");

    // The run: S1 pressed and released, K1 holds itself, A goes out and, at a1, back; S1 again
    // for a second cycle. S1 is pressed on its push rod, at the end that meets the blade.
    constexpr Place s1_push_rod{74, 14};
    w.command("b_sim_menu");
    tick(10);
    w.step("relay-ready");
    w.press_device_at("S1", s1_push_rod, "S1");
    tick(5);
    w.release();
    tick_until([] { return rod_of("A") >= 4; });
    w.step("relay-running");
    tick_until([] { return rod_of("A") == 7; });
    w.step("relay-out");
    tick_until([] { return rod_of("A") == 0; });
    tick(3);
    w.step("relay-back");
    w.press_device_at("S1", s1_push_rod, "S1 again");
    tick(5);
    w.release();
    tick_until([] { return rod_of("A") >= 4; });
    w.step("relay-again");
    tick_until([] { return rod_of("A") == 0 && !under_current("K1"); });
    w.command("b_sim_menu");
    tick(2);
    w.step("relay-stopped");
    w.save_as("relay-save", "relay", "rele");
    w.step("relay-saved");
}

// --- the first PLC program ---

namespace {

// The program block, six elements wide, its bar centred across the click and running down from
// the click's row, its poles five rows below the click; the rung runs between the poles, 6 rows
// under them.
void plc_block(Walk& w) {
    w.zoom_to(3);
    const std::set<int> before = present(programmi);
    w.dialog("prog_princ", "plc-first-block", [&](QDialog* d) {
        type(d, w.t("Name", "Nome"), "Main");
        type(d, w.t("Width (N. components per Line: 3-10)", "Larghezza (N. Componenti per Linea: 3-10)"),
             "6");
    });
    const int block = w.put_down(programmi, before, {58, 7}, "block");
    lands("block", "its positive pole", w.sheet().block_pole(block, true), {37, 12});
    lands("block", "its negative pole", w.sheet().block_pole(block, false), {79, 12});
}

// The push-buttons of the panel, left of the block.
void plc_buttons(Walk& w) {
    const auto button = [&](const std::string& step, const char* name, const char* address, bool bistable,
                            Place at) {
        const std::set<int> before = present(pulsanti);
        w.dialog("pulsante_plc", step, [&](QDialog* d) {
            type(d, w.t("Name", "Nome"), name);
            type(d, w.t("Address", "Indirizzo"), address);
            choose(d, bistable ? w.t("Bistable", "Bistabile") : w.t("Monostable", "Monostabile"));
        });
        w.put_down(pulsanti, before, at, "push-button");
    };
    button("plc-first-button", "SB1", "I0.0", true, {27, 18});
    button("plc-first-button-2", "SB2", "I0.1", false, {27, 25});
}

// The lamp H1 on Q0.0, right of the block.
constexpr Place lamp_click{87, 18};
void plc_lamp(Walk& w) {
    const std::set<int> before = present(lampade);
    w.dialog("lampada_plc", "plc-first-lamp", [&](QDialog* d) {
        type(d, w.t("Name", "Nome"), "H1");
        type(d, w.t("Address", "Indirizzo"), "Q0.0");
        choose(d, w.t("Green", "Verde"));
    });
    w.put_down(lampade, before, lamp_click, "lamp");
}

// A contact by the name of its push-button: its left terminal lands three grid steps left of the
// click and one below it, its right terminal seven grid steps right of that.
int plc_input(Walk& w, const char* name, const std::string& step, Place click) {
    const std::set<int> before = present(valvole);
    w.dialog("input_plc", step, [&](QDialog* d) { type(d, w.t("Name", "Nome"), name); });
    const int in = w.put_down(valvole, before, click, "input");
    lands(step, "its left terminal", w.sheet().supply(in), {click.column - 3, click.row + 1});
    lands(step, "its right terminal", w.sheet().out1(in), {click.column + 4, click.row + 1});
    return in;
}

// The on-delay timer T1 of 3 seconds: its upper input three grid steps left of the click and one
// below it.
int plc_timer(Walk& w) {
    const std::set<int> before = present(logici);
    w.dialog("temporizzatore_plc", "plc-first-timer", [&](QDialog* d) {
        choose(d, w.t("ON Delay Timer", "Ritardo all'attivazione"));
        type(d, w.t("Name", "Nome"), "T1");
        type(d, w.t("Time Interval", "Intervallo di Tempo"), "3");
    });
    const int timer = w.put_down(logici, before, {55, 17}, "timer");
    lands("timer", "its input", w.sheet().logic_in(timer, 1), {52, 18});
    lands("timer", "its output", w.sheet().logic_out(timer), {59, 18});
    lands("timer", "its reset", w.sheet().logic_reset(timer), {52, 25});
    return timer;
}

// The output, waiting in its frame since its dialog (the coils in use before it in `before`), put
// down on the timer's output: its left terminal three grid steps left of the click and two below
// it, its right terminal seven grid steps right of that.
int plc_output_put_down(Walk& w, const std::set<int>& before) {
    const int out = w.put_down(cilindri, before, {62, 16}, "output");
    lands("output", "its left terminal", w.sheet().cylinder_port(out, true), {59, 18});
    lands("output", "its right terminal", w.sheet().cylinder_port(out, false), {66, 18});
    return out;
}

// The chapter up to its timer: the block, the push-buttons and, unless the output is to come
// before it, the lamp; then, zoomed in, the contact of SB1 and the timer.
void plc_up_to_the_timer(Walk& w, bool lamp) {
    plc_block(w);
    w.step("plc-block-placed");
    plc_buttons(w);
    if (lamp) plc_lamp(w);
    w.zoom_in(4);
    plc_input(w, "SB1", "plc-first-input", {44, 17});
    plc_timer(w);
}

// The four wires of the chapter by their places, PLC > Line chosen for each, and the junction
// where the second meets the rail.
void plc_wires(Walk& w, WalkLines& lines) {
    Sheet& f = w.sheet();
    constexpr Net PLC = Net::plc;
    const auto line = [&](std::initializer_list<Place> places) {
        std::vector<P> points;
        for (const Place& p : places)
            points.push_back(grid_of(p));
        return f.line(PLC, points);
    };
    lines["rail"] = line({{37, 12}, {37, 25}, {41, 25}});
    line({{37, 18}, {41, 18}});
    f.junction(PLC, grid_of({37, 18}));
    lines["sb1-t1"] = line({{48, 18}, {52, 18}});
    line({{48, 25}, {52, 25}});
    lines["output"] = line({{66, 18}, {79, 18}, {79, 12}});
}

} // namespace

void first_plc_program(WalkObserver& o, bool italian) {
    Walk w(o, italian);
    WalkLines& lines = o.lines;

    // The block, then the push-buttons and the lamp of the panel, left and right of it; the
    // rung: the contact SB1, the timer T1, the output H1 (its address found from the lamp); the
    // second rung: the contact SB2 on the timer's reset.
    plc_up_to_the_timer(w, true);
    const std::set<int> coils = present(cilindri);
    w.dialog("output_plc", "plc-first-output", [&](QDialog* d) { type(d, w.t("Name", "Nome"), "H1"); });
    plc_output_put_down(w, coils);
    plc_input(w, "SB2", "plc-first-input-2", {44, 24});
    w.step("plc-first-placed");
    plc_wires(w, lines);
    w.step("plc-first-wired");
    w.verify("plc-first-verify-message");
    w.step("plc-first-verified");

    // The run: SB1 switched on, T1 counts 3 seconds and lights H1; SB2 resets T1.
    w.command("b_sim_menu");
    tick(10);
    w.step("plc-first-ready");
    // SB1 is drawn mirrored while it is on: its knob, where it is clicked, moves to the right.
    // SB2 is pressed on its square and held a moment.
    constexpr Place sb1_off{26, 19}, sb1_on{31, 19}, sb2{26, 26};
    w.click_device_at("SB1", sb1_off, "SB1 on");
    tick(90);
    w.step("plc-first-counting");
    tick(60);
    w.step("plc-first-two-seconds");
    tick_until([] { return plc_lamp_lit("H1"); });
    tick(5);
    if (!in_view(lamp_click)) throw WalkError("the lamp H1 lies outside the window");
    w.step("plc-first-lit");
    w.click_device_at("SB1", sb1_on, "SB1 off");
    tick(10);
    w.step("plc-first-off");
    w.click_device_at("SB1", sb1_off, "SB1 on again");
    tick(120);
    w.step("plc-first-again");
    w.press_device_at("SB2", sb2, "SB2");
    tick(10);
    w.step("plc-first-reset");
    w.release();
    tick(250);
    w.step("plc-first-after-reset");
    w.click_device_at("SB1", sb1_on, "SB1 off after the reset");
    tick(10);
    w.click_device_at("SB1", sb1_off, "SB1 on after the reset");
    tick(250);
    w.step("plc-first-restarted");
    w.command("b_sim_menu");
    tick(2);
    w.step("plc-first-stopped");
    w.save_as("plc-first-save", "timer", "temporizzatore");
    w.step("plc-first-saved");
}

void plc_output_before_lamp(WalkObserver& o, bool italian, bool address_only) {
    Walk w(o, italian);
    plc_up_to_the_timer(w, false);
    const std::set<int> coils = present(cilindri);
    const std::vector<ModalRecord> shown =
        w.answers_to("output_plc", "plc-output-before-lamp", [&](QDialog* d) {
            if (address_only)
                type(d, w.t("Address", "Indirizzo"), "Q0.0");
            else
                type(d, w.t("Name", "Nome"), "H1");
        });
    w.step("plc-output-before-lamp", shown);
    if (!shown.empty()) return;
    plc_output_put_down(w, coils);
    plc_lamp(w);
    plc_input(w, "SB2", "plc-first-input-2", {44, 24});
    plc_wires(w, o.lines);
    w.verify("plc-merker-verify-message");
    w.step("plc-merker-verified");
    w.command("b_sim_menu");
    tick(10);
    w.step("plc-merker-start");
}

// --- the first work cell ---

namespace {

// The plan of the cell in the view from above, at its first 3D zoom: the cell's origin lies at
// (250, 324) of the paint box, and the grid's squares, the cell's modules, are 56 pixels wide
// with their sides at x = 56 i and y = 24 + 56 j.
constexpr int module = 56;
constexpr QPoint plan_origin{250, 324};

// The square of the view under a point of the plan.
Square square_at(double x, double y) {
    const QPoint p = QPoint(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))) + plan_origin;
    return {p.x() / module, (p.y() - scarto_verticale) / module};
}

// The squares a body covers on the plan: its top corners P10 (least x and y) and P12.
SquareSpan span_of_body(int corpo) {
    if (corpo < 1 || corpo >= max_cilindri_3d) return {};
    const cilindro3D& c = cilindri_3d[static_cast<size_t>(corpo)];
    const punto a = c.get_vertice(10), b = c.get_vertice(12);
    return {square_at(a.get_x(), a.get_y()), square_at(b.get_x() - 1, b.get_y() - 1)};
}

// The paint-box pixel where the status bar of the 3D view reads X and Y: eight pixels a unit
// across; down, eight a unit from the paint box's top, three units less.
QPoint plan_pixel(Place at) {
    return {at.column * 8, (at.row + 3) * 8 + scarto_verticale};
}

// A click in the 3D view where the status bar reads `at`.
void click_plan(Place at, const std::string& step) {
    const QPoint q = plan_pixel(at);
    QWidget* top = Form1->childAt(Form1->PaintBox1->mapTo(Form1, q));
    if (top != Form1->PaintBox1 && !Form1->PaintBox1->isAncestorOf(top))
        throw WalkError(
            step + ": " + shown(at) + " lies " +
            (top ? "under " + top->objectName().toStdString() : std::string("outside the window")));
    send_mouse(QEvent::MouseMove, q, Qt::NoButton);
    send_mouse(QEvent::MouseButtonPress, q, Qt::LeftButton);
    send_mouse(QEvent::MouseButtonRelease, q, Qt::NoButton);
}

template <typename Array> int named_in(const Array& a, const std::string& name) {
    for (size_t i = 1; i < a.size(); ++i)
        if (a[i].get_nome() == name) return static_cast<int>(i);
    return 0;
}

void lands_on(const std::string& step, SquareSpan got, SquareSpan promised) {
    if (got == promised) return;
    const auto shown = [](SquareSpan s) {
        return std::to_string(s.from.column) + "," + std::to_string(s.from.row) + " to " +
               std::to_string(s.to.column) + "," + std::to_string(s.to.row);
    };
    throw WalkError(step + ": landed on the squares " + shown(got) + ", not on " + shown(promised));
}

// A device of the cell: its dialog filled as the chapter says, its OK, then the click on the plan
// where the status bar reads `at`; it lands on the squares the chapter promises.
void cell_device(Walk& w, const char* item, const std::string& step,
                 const std::function<void(QDialog*)>& fill, const std::string& name, Place at,
                 SquareSpan promised) {
    w.dialog(item, step, fill);
    click_plan(at, step);
    lands_on(step, squares_of(name), promised);
}

// The n-th choice of a box whose choices show pictures instead of captions.
void choose_nth(QWidget* box, size_t n) {
    const auto choices = shown_in<QAbstractButton>(box);
    if (choices.size() <= n) throw WalkError("too few choices in " + box->objectName().toStdString());
    choices[n]->click();
}

} // namespace

Place status_bar_on_plan(Place at) {
    send_mouse(QEvent::MouseMove, plan_pixel(at), Qt::NoButton);
    return {number_shown(2), number_shown(3)};
}

SquareSpan squares_of(const std::string& device) {
    if (const int f = named_in(alimentatori, device))
        return span_of_body(alimentatori[static_cast<size_t>(f)].get_indice_corpo());
    if (const int u = named_in(scaricatori, device))
        return span_of_body(scaricatori[static_cast<size_t>(u)].get_indice_corpo());
    if (const int t = named_in(trasportatori_lineari, device))
        return span_of_body(trasportatori_lineari[static_cast<size_t>(t)].get_indice_corpo());
    return {};
}

std::vector<SquareSpan> pieces_in_cell() {
    std::vector<SquareSpan> p;
    for (size_t i = 1; i < pezzi.size(); ++i)
        if (!pezzi[i].get_nome().empty()) p.push_back(span_of_body(pezzi[i].get_indice_corpo()));
    return p;
}

void first_cell(WalkObserver& o, bool italian) {
    Walk w(o, italian);
    Sheet& f = w.sheet();

    // The first circuit, as its chapter saved it.
    w.dialog("Open", "cell-open", [&](QDialog* d) {
        auto* open = static_cast<TOpen_attrezzatura*>(d);
        open->DirectoryListBox1->set_folder(program_folder());
        open->FileListBox1->set_folder(program_folder());
        const QString name = w.t("first.pn2", "primo.pn2");
        const auto found = open->FileListBox1->findItems(name, Qt::MatchExactly);
        if (found.isEmpty()) throw WalkError("cell-open: no file " + name.toStdString() + " in the list");
        open->FileListBox1->setCurrentItem(found.front());
        open->FileListBox1Click();
    });
    w.zoom_to(4);
    w.command("letterale");
    w.step("cell-opened");

    // The motor contact KM1, fed by a + pole on its upper terminal and a -- pole on its lower one.
    std::set<int> before = present(cilindri);
    w.dialog("menu_contatto_motore", "cell-motor-contact",
             [&](QDialog* d) { type(d, w.t("Name", "Nome"), "KM1"); });
    // It lands as a contact does, its upper terminal at the click.
    const int km1 = w.put_down(cilindri, before, {58, 12}, "motor contact");
    lands("motor contact", "its upper terminal", f.cylinder_port(km1, true), {58, 12});
    lands("motor contact", "its lower terminal", f.cylinder_port(km1, false), {58, 19});
    pole(w, true, f.cylinder_port(km1, true), "cell-plus");
    pole(w, false, f.cylinder_port(km1, false), "cell-minus");
    // The motor M1 that KM1 switches on.
    before = present(cilindri);
    w.dialog("menu_motore", "cell-motor", [&](QDialog* d) {
        type(d, w.t("Name", "Nome"), "M1");
        choose(d, w.t("Cabling", "Cablato"));
        type(d, w.t("Contact Name", "Nome Contatto"), "KM1");
        shown_in<QSlider>(group(d, w.t("Speed", "Velocità"))).at(0)->setValue(2);
    });
    w.put_down(cilindri, before, {72, 12}, "motor");
    w.step("cell-motor-placed");

    // The plan, with its grid; the line of four squares, left to right: the feeder F1, pushed by
    // A, the belt L1 of two modules, run by M1, and the unloading station U1.
    w.command("Vistadallalto1");
    w.zoom_3d_to(3);
    if (griglia_3d_visibile == 0) w.command("griglia_3"); // the item reads Show Grid
    w.step("cell-plan");
    cell_device(w, "Alimentatore1", "cell-feeder",
                [&](QDialog* d) {
                    choose_nth(group(d, w.t("Orientation", "Orientamento")), 2);
                    type(d, w.t("Name", "Nome"), "F1");
                    type(d, w.t("Actuator", "Attuatore"), "A");
                },
                "F1", {66, 32}, {{9, 5}, {9, 5}});
    cell_device(w, "trasportatoreLineare1", "cell-conveyor",
                [&](QDialog* d) {
                    type(d, w.t("Name", "Nome"), "L1");
                    type(d, w.t("Length", "Lunghezza"), "2");
                    type(d, w.t("Actuator", "Attuatore"), "M1");
                },
                "L1", {77, 32}, {{10, 5}, {11, 5}});
    cell_device(w, "Scarico1", "cell-station", [&](QDialog* d) { type(d, w.t("Name", "Nome"), "U1"); }, "U1",
                {87, 32}, {{12, 5}, {12, 5}});
    w.step("cell-placed");

    // The button on the 3D screen that works the lever of V1.
    w.dialog("Pulsante1", "cell-button", [&](QDialog* d) {
        choose(d, w.t("Pneumatic", "Pneumatico"));
        type(d, w.t("Select a Button or a Lever", "Seleziona un Pulsante o una Leva"), "V1");
    });
    click_plan({70, 50}, "cell-button");
    w.step("cell-button-placed");

    // The run, in perspective and without the grid. The button's lever, clicked, throws the
    // lever of V1 as a click on the sheet does: A goes out and, at the end of its stroke, F1
    // pushes a piece onto the belt, which carries it into U1. Clicked again, A comes back and F1
    // pushes a second piece.
    w.command("griglia_3");
    w.command("Vista3D1");
    w.command("Zoom1");
    w.command("b_sim_menu");
    tick(10);
    w.step("cell-ready");
    const auto piece_through = [&](const std::string& pushed, const std::string& carried,
                                   const std::string& taken) {
        w.click_lever_on_screen("V1", pushed);
        if (!tick_until([] { return !pieces_in_cell().empty(); }, 300))
            throw WalkError(pushed + ": no piece came out");
        w.step(pushed);
        if (!tick_until([] { return !pieces_in_cell().empty() && pieces_in_cell().front().to.column == 12; },
                        600))
            throw WalkError(carried + ": the piece did not reach the station");
        w.step(carried);
        if (!tick_until([] { return pieces_in_cell().empty(); }, 600))
            throw WalkError(taken + ": the piece stayed");
        w.step(taken);
    };
    piece_through("cell-pushed", "cell-running", "cell-taken");
    piece_through("cell-pushed-again", "cell-running-again", "cell-taken-again");
    w.command("b_sim_menu");
    tick(2);
    w.step("cell-stopped");
    w.save_as("cell-save", "cell", "cella");
    w.step("cell-saved");
}
