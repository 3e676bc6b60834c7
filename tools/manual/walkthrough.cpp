#include "walkthrough.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>
#include <functional>
#include <set>

#include "app/main_window.h"
#include "app/save_dialog.h"
#include "device_press.h"
#include "drawing/redraw.h"
#include "model/store.h"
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
// The sheet's grid points are described as the examples describe them: the rows under the ruler
// are not counted.
constexpr int rows_under_ruler = 3;
QPoint pixel(P p) {
    return {pixel_x(p.x), pixel_y(p.y + rows_under_ruler)};
}

void click_at(P p) {
    const QPoint q = pixel(p);
    send_mouse(QEvent::MouseMove, q, Qt::NoButton);
    send_mouse(QEvent::MouseButtonPress, q, Qt::LeftButton);
    send_mouse(QEvent::MouseButtonRelease, q, Qt::NoButton);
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
    // The sheet is emptied (File > New) before the messages are recorded; the electric symbols
    // are the American ones, as the program ships.
    Walk(WalkObserver& o, bool italian) : o_(o), italian_(italian), sheet_("USA") {}

    QString t(const char* english, const char* italiano) const {
        return QString::fromUtf8(italian_ ? italiano : english);
    }
    Sheet& sheet() { return sheet_; }

    // A menu command that opens a dialog: `fill` sets its controls as the chapter says, the
    // observer sees it, and its button `ok` closes it. A message over the dialog fails the step.
    void dialog(const char* item, const std::string& step, const std::function<void(QDialog*)>& fill,
                const QString& ok = "OK") {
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
        for (const ModalRecord& m : r.records)
            if (m.name != shown->objectName().toStdString())
                throw WalkError(step + ": the program showed " + m.name + " " + std::to_string(m.number) +
                                " " + m.text);
    }

    // Clicks the sheet where the element waiting in its frame goes; the slot it took in `a`.
    template <typename Array>
    int put_down(Array& a, const std::set<int>& before, P at, const std::string& step) {
        click_at(at);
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

    void press(const std::string& device) {
        pressed_ = press_point(device);
        if (pressed_.x() < 0) throw WalkError("no device " + device + " to click");
        send_mouse(QEvent::MouseButtonPress, pressed_, Qt::LeftButton);
    }
    void release() { send_mouse(QEvent::MouseButtonRelease, pressed_, Qt::NoButton); }
    void click_device(const std::string& device) {
        press(device);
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

    void step(const std::string& name) {
        o_.step(name, recorder_.records);
        recorder_.clear();
    }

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

int seconds_left(const std::string& name) {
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

namespace {

// Both circuits start as the first chapter does: the cylinder A with its limit switch names a0
// and a1 at speed 5, and the 5/2 distribution valve V1 below it, whose controls the caller chooses.
int cylinder_a(Walk& w, const std::string& step) {
    const std::set<int> before = present(cilindri);
    w.dialog("Cylinder", step, [&](QDialog* d) {
        type(d, w.t("Cylinder Name", "Nome Cilindro"), "A");
        choose(d, w.t("Double Acting", "Doppio Effetto"));
        type(group(d, w.t("First Limit Switch", "Primo Finecorsa")), w.t("Name", "Nome"), "a0");
        type(group(d, w.t("Second Limit Switch", "Secondo Finecorsa")), w.t("Name", "Nome"), "a1");
        shown_in<QSlider>(group(d, w.t("Speed", "Velocità"))).at(0)->setValue(5);
    });
    return w.put_down(cilindri, before, {40, 6}, "cylinder");
}

int valve_v1(Walk& w, const std::string& step, const std::function<void(QDialog*)>& controls) {
    const std::set<int> before = present(valvole);
    w.dialog("Valve", step, [&](QDialog* d) {
        choose(d, w.t("Distribution", "Distribuzione"));
        choose(group(d, w.t("Ports", "Vie")), "5");
        choose(group(d, w.t("Positions", "Posizioni")), "2");
        type(d, w.t("Name", "Nome"), "V1");
        controls(d);
    });
    return w.put_down(valvole, before, {42, 24}, "valve");
}

} // namespace

// --- the first pneumatic circuit ---

void first_pneumatic_circuit(WalkObserver& o, bool italian) {
    Walk w(o, italian);
    WalkLines& lines = o.lines;
    Sheet& f = w.sheet();

    // Step 1: the cylinder.
    const int c = cylinder_a(w, "first-cylinder");
    w.step("cylinder placed");

    // Step 2: the valve.
    const int v = valve_v1(w, "first-valve", [&](QDialog* d) {
        choose(group(d, w.t("Left", "Sinistro")), w.t("Lever", "Leva"));
    });
    w.step("first-placed");

    // Step 3: the port numbers, the air and the lines, zoomed in.
    w.command("con_iso");
    w.command("Zoom_piu");
    w.step("first-iso");
    std::set<int> before = present(sorgenti);
    w.command("Palla");
    w.put_down(sorgenti, before, f.supply(v), "air source");
    w.step("air placed");
    lines["out"] = f.via_row(Net::pneumatic, f.out1(v), f.cylinder_port(c, true), 19);
    w.verify("first-verify-message-522");
    w.step("first-verify");
    w.command("Ridis");
    lines["back"] = f.via_row(Net::pneumatic, f.out2(v), f.cylinder_port(c, false), 17);
    w.step("first-connected");

    // Step 4: check and run.
    w.verify("first-verify-message");
    w.step("verified");
    w.command("b_sim_menu");
    tick(10);
    w.step("first-ready");
    w.click_device("V1");
    tick_until([] { return rod_of("A") == 7; });
    tick(3);
    w.step("first-running");
    w.click_device("V1");
    tick_until([] { return rod_of("A") == 0; });
    tick(3);
    w.step("rod back");
    w.command("b_sim_menu");
    tick(2);
    w.step("stopped");

    // Saved as "first" ("primo"): the program adds ".pn2".
    w.dialog("Saveas", "first-save", [&](QDialog* d) {
        static_cast<Tsave*>(d)->apri_cartella(program_folder());
        type(d, w.t("Save As", "Salva Con Nome"), w.t("first", "primo"));
    });
    w.step("saved");
}

// --- the first relay circuit ---

namespace {

// A pole of the power source, + or -.
void pole(Walk& w, bool plus, P at, const std::string& step) {
    const std::set<int> before = present(sorgenti);
    w.dialog("Power", step, [&](QDialog* d) { choose(group(d, w.t("Pole", "Polo")), plus ? "+" : "--"); });
    w.put_down(sorgenti, before, at, step);
}

// A contact: its type ("Contact", "Button", "Limit Switch"), open or closed at rest, its name.
int contact(Walk& w, const QString& kind, bool open, const QString& name, P at, const std::string& step) {
    const std::set<int> before = present(valvole);
    w.dialog("Contacts", step, [&](QDialog* d) {
        choose(d, kind);
        choose(d, open ? w.t("N.O.", "N.A.") : "N.C.");
        type(d, w.t("Name", "Nome"), name);
    });
    return w.put_down(valvole, before, at, step);
}

} // namespace

void first_relay_circuit(WalkObserver& o, bool italian) {
    Walk w(o, italian);
    WalkLines& lines = o.lines;
    Sheet& f = w.sheet();
    constexpr Net PN = Net::pneumatic, EL = Net::electric;
    w.command("letterale"); // the European symbols, contacts marked with letters

    // The cylinder and its solenoid valve.
    const int c = cylinder_a(w, "relay-cylinder");
    const int v = valve_v1(w, "relay-valve", [&](QDialog* d) {
        choose(group(d, w.t("Left", "Sinistro")), w.t("Electric", "Elettrico"));
        choose(group(d, w.t("Right", "Destro")), w.t("Spring", "Molla"));
        type(group(d, w.t("Left Control", "Azionamento Sinistro")), w.t("Name", "Nome"), "Y1");
    });
    w.command("Zoom_piu");
    std::set<int> before = present(sorgenti);
    w.command("Palla");
    w.put_down(sorgenti, before, f.supply(v), "air source");
    lines["out"] = f.via_row(PN, f.out1(v), f.cylinder_port(c, true), 19);
    lines["back"] = f.via_row(PN, f.out2(v), f.cylinder_port(c, false), 17);
    w.step("relay-pneumatic");

    // The first rung: S1 and a0 in series, K1 beside them, a1, the coil K1.
    const int s1 = contact(w, w.t("Button", "Pulsante"), true, "S1", {75, 8}, "relay-s1");
    const int a0 = contact(w, w.t("Limit Switch", "Finecorsa"), true, "a0", {75, 18}, "relay-a0");
    const int k1 = contact(w, w.t("Contact", "Contatto"), true, "K1", {85, 8}, "relay-k1");
    const int a1 = contact(w, w.t("Limit Switch", "Finecorsa"), false, "a1", {75, 30}, "relay-a1");
    before = present(cilindri);
    w.dialog("Coil", "relay-coil", [&](QDialog* d) {
        choose(d, w.t("Coil", "Relé"));
        type(d, w.t("Name", "Nome"), "K1");
    });
    const int coil = w.put_down(cilindri, before, {78, 40}, "coil");
    // The second rung: K1 feeds the solenoid Y1.
    const int k1b = contact(w, w.t("Contact", "Contatto"), true, "K1", {95, 8}, "relay-k1b");
    before = present(cilindri);
    w.dialog("Solenoids", "relay-solenoid", [&](QDialog* d) {
        type(d, w.t("Name", "Nome"), "Y1");
        choose(d, "|");
    });
    const int y1 = w.put_down(cilindri, before, {98, 20}, "solenoid");
    // The poles: + on the upper terminal of S1 and of each K1 contact, - on the lower terminal of
    // the coil and of the solenoid. A pole's point lies 3 steps right and 2 down of the click.
    for (const int k : {s1, k1, k1b}) {
        const P t = f.supply(k);
        pole(w, true, {t.x - 3, t.y - 2}, "relay-plus");
    }
    for (const int k : {coil, y1}) {
        const P t = f.cylinder_port(k, false);
        pole(w, false, {t.x - 3, t.y - 2}, "relay-minus");
    }
    // The wires.
    f.line(EL, {f.out1(s1), f.supply(a0)});
    lines["a0-a1"] = f.line(EL, {f.out1(a0), f.supply(a1)});
    f.line(EL, {f.out1(k1), {f.out1(k1).x, 28}, {f.out1(a0).x, 28}});
    f.junction(EL, {f.out1(a0).x, 28});
    f.line(EL, {f.out1(a1), f.cylinder_port(coil, true)});
    lines["k1-y1"] = f.line(EL, {f.out1(k1b), f.cylinder_port(y1, true)});
    w.step("relay-placed");
    w.verify("relay-verify-message");
    w.step("relay-verified");

    // The run: S1 pressed and released, K1 holds itself, A goes out and, at a1, back.
    w.command("b_sim_menu");
    tick(10);
    w.step("relay-ready");
    w.press("S1");
    tick(5);
    w.release();
    tick_until([] { return rod_of("A") >= 4; });
    w.step("relay-running");
    tick_until([] { return rod_of("A") == 7; });
    w.step("relay-out");
    tick_until([] { return rod_of("A") == 0; });
    tick(3);
    w.step("relay-back");
    w.command("b_sim_menu");
    tick(2);
    w.step("relay-stopped");
}

// --- the first PLC program ---

void first_plc_program(WalkObserver& o, bool italian) {
    Walk w(o, italian);
    WalkLines& lines = o.lines;
    Sheet& f = w.sheet();
    constexpr Net PLC = Net::plc;

    // The program block, six elements wide; the rung runs between its poles, 6 rows under them.
    std::set<int> before = present(programmi);
    w.dialog("prog_princ", "plc-first-block", [&](QDialog* d) {
        type(d, w.t("Name", "Nome"), "Main");
        type(d, w.t("Width (N. components per Line: 3-10)", "Larghezza (N. Componenti per Linea: 3-10)"),
             "6");
    });
    const int block = w.put_down(programmi, before, {58, 4}, "block");
    const P plus = f.block_pole(block, true), minus = f.block_pole(block, false);
    const int x = plus.x, row = plus.y + 6;

    // The push-button and the lamp of the panel, left and right of the block.
    before = present(pulsanti);
    w.dialog("pulsante_plc", "plc-first-button", [&](QDialog* d) {
        type(d, w.t("Name", "Nome"), "SB1");
        type(d, w.t("Address", "Indirizzo"), "I0.0");
        choose(d, w.t("Bistable", "Bistabile"));
    });
    w.put_down(pulsanti, before, {x - 10, row}, "push-button");
    before = present(pulsanti);
    w.dialog("pulsante_plc", "plc-first-button-2", [&](QDialog* d) {
        type(d, w.t("Name", "Nome"), "SB2");
        type(d, w.t("Address", "Indirizzo"), "I0.1");
        choose(d, w.t("Monostable", "Monostabile"));
    });
    w.put_down(pulsanti, before, {x - 10, row + 7}, "push-button");
    before = present(lampade);
    w.dialog("lampada_plc", "plc-first-lamp", [&](QDialog* d) {
        type(d, w.t("Name", "Nome"), "H1");
        type(d, w.t("Address", "Indirizzo"), "Q0.0");
        choose(d, w.t("Green", "Verde"));
    });
    w.put_down(lampade, before, {minus.x + 8, row}, "lamp");
    w.command("Zoom_piu");

    // The rung: the contact SB1, the timer T1, the output H1.
    before = present(valvole);
    w.dialog("input_plc", "plc-first-input", [&](QDialog* d) { type(d, w.t("Name", "Nome"), "SB1"); });
    const int in = w.put_down(valvole, before, {x + 7, row - 1}, "input");
    before = present(logici);
    w.dialog("temporizzatore_plc", "plc-first-timer", [&](QDialog* d) {
        choose(d, w.t("ON Delay Timer", "Ritardo all'attivazione"));
        type(d, w.t("Name", "Nome"), "T1");
        type(d, w.t("Time Interval", "Intervallo di Tempo"), "3");
    });
    const int timer = w.put_down(logici, before, {x + 19, row - 1}, "timer");
    before = present(cilindri);
    w.dialog("output_plc", "plc-first-output", [&](QDialog* d) { type(d, w.t("Name", "Nome"), "H1"); });
    const int out = w.put_down(cilindri, before, {x + 26, row}, "output");
    if (!(f.cylinder_port(out, true) == f.logic_out(timer)))
        throw WalkError("the output is not on the timer's output");
    // The second rung: the contact SB2 on the timer's reset.
    before = present(valvole);
    w.dialog("input_plc", "plc-first-input-2", [&](QDialog* d) { type(d, w.t("Name", "Nome"), "SB2"); });
    const int reset = w.put_down(valvole, before, {x + 7, row + 6}, "input");
    w.step("plc-first-placed");
    f.line(PLC, {plus, {x, row + 7}, f.supply(reset)});
    f.line(PLC, {{x, row}, f.supply(in)});
    f.junction(PLC, {x, row});
    f.line(PLC, {f.out1(in), f.logic_in(timer, 1)});
    f.line(PLC, {f.out1(reset), f.logic_reset(timer)});
    lines["output"] = f.line(PLC, {f.cylinder_port(out, false), {minus.x, row}, minus});
    w.step("plc-first-wired");
    w.verify("plc-first-verify-message");
    w.step("plc-first-verified");

    // The run: SB1 switched on, T1 counts 3 seconds and lights H1; SB2 resets T1.
    w.command("b_sim_menu");
    tick(10);
    w.step("plc-first-ready");
    w.click_device("SB1");
    tick(90);
    w.step("plc-first-counting");
    tick_until([] { return plc_lamp_lit("H1"); });
    tick(5);
    w.step("plc-first-lit");
    w.click_device("SB1");
    tick(10);
    w.step("plc-first-off");
    w.click_device("SB1");
    tick(120);
    w.step("plc-first-again");
    w.press("SB2");
    tick(10);
    w.step("plc-first-reset");
    w.release();
    tick(250);
    w.step("plc-first-after-reset");
    w.click_device("SB1");
    tick(10);
    w.click_device("SB1");
    tick(250);
    w.step("plc-first-restarted");
    w.command("b_sim_menu");
    tick(2);
    w.step("plc-first-stopped");
    (void)PLC;
}
