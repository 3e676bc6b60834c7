/*
 * Sets up and drives the whole program for the example tests. SetUp copies the shipped data
 * folders into a temporary program folder, resets the globals an earlier test left, builds the
 * forms, shows the main window and starts the program; TearDown destroys the forms and clears the
 * folder and the test clock. Play advances a test clock by 0.016 s before each call of the main
 * window's timer handler and stops the real timer after it, so ticks happen only when a test asks;
 * press and release send mouse events at a device's point. The free functions find cylinders,
 * lamps, logic elements and valves by name in the global arrays, from slot 1.
 */
#include "examples_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

#include "app/examples.h"
#include "app/forms.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/tick.h"
#include "device_press.h"
#include "document/containers.h"
#include "editor/manual_devices.h"
#include "model/store.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "test_support.h"

namespace {

// Only the files at the top of the folder are copied; subfolders are skipped, and QFile::copy
// leaves a file already at the target in place.
void copy_folder(const std::string& from, const std::string& to) {
    QDir().mkpath(QString::fromStdString(to));
    const QDir d(QString::fromStdString(from));
    for (const QString& f : d.entryList(QDir::Files))
        QFile::copy(d.filePath(f), QString::fromStdString(to) + "/" + f);
}

} // namespace

void ExamplesTest::SetUp() {
    reset_store();
    folder = make_temp_folder();
    // The program folder is set before the copies and before the forms and the program start, so
    // they work on the temporary folder.
    set_program_folder(folder);
    for (const char* sub : {"A", "C", "D", "D3"})
        copy_folder(std::string(QUORVANE_DATA) + "/" + sub, join_path(folder, sub));
    // The window of an earlier test is gone, and the example it played or the run with it.
    larghezza_finestra = altezza_finestra = 0;
    simulazione_in_corso = 0;
    esempio_in_corso = 0;
    // copia gets a fresh Tcopia so nothing an earlier test wrote into it carries over.
    copia = Tcopia();
    crea_forme();
    Form1->resize(1600, 1000);
    Form1->show();
    avvia_programma();
    // modal is cleared last so it holds only what the tests trigger, not what start-up showed.
    modal.clear();
}

void ExamplesTest::TearDown() {
    distruggi_forme();
    set_program_folder("");
    clear_test_clock();
}

std::string ExamplesTest::examples_folder() const {
    return join_path(folder, "D");
}

std::string ExamplesTest::cells_folder() const {
    return join_path(folder, "D3");
}

// 60 ticks move clock_ from 1000.0 to 1000.96.
void Play::tick(int n) {
    for (int k = 0; k < n; ++k) {
        clock_ += 0.016;
        set_test_clock(clock_);
        Form1->Timer1Timer();
        // Only these ticks run: the window's own timer stays still between them.
        Form1->Timer1->stop();
    }
}

void Play::press(const std::string& name) {
    const QPoint p = press_point(name);
    // press_point gives a negative x for an unknown device; the assertion leaves press before any
    // event is sent. The point is kept so release lets go where the press went down.
    ASSERT_GE(p.x(), 0) << "no device " << name << " to press";
    pressed_x_ = p.x();
    pressed_y_ = p.y();
    send_mouse(QEvent::MouseButtonPress, p, Qt::LeftButton);
}

void Play::release() {
    send_mouse(QEvent::MouseButtonRelease, QPoint(pressed_x_, pressed_y_), Qt::NoButton);
}

// With the defaults a click takes 6 ticks, 96 ms of the clock.
void Play::click(const std::string& name, int hold, int after) {
    press(name);
    tick(hold);
    release();
    tick(after);
}

// The condition is checked before each tick, so 0 means it held already; after limit ticks it is
// checked once more, giving limit or -1.
int Play::until(const std::function<bool()>& condition, int limit) {
    for (int k = 0; k < limit; ++k) {
        if (condition()) return k;
        tick();
    }
    return condition() ? limit : -1;
}

namespace {

struct Stroke {
    std::string name;
    int last = 0; // 0 in, 7 out
};

// Only named cylinders of kind semplice or doppio are watched; a rod between its ends at the start
// counts as in.
std::vector<Stroke> cylinders() {
    std::vector<Stroke> c;
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& k = cilindri[static_cast<size_t>(i)];
        if (!k.get_nome().empty() && (k.get_tipo() == "semplice" || k.get_tipo() == "doppio"))
            c.push_back({k.get_nome(), k.get_avanzamento_stelo() == 7 ? 7 : 0});
    }
    return c;
}

// A stroke is recorded only when the rod reaches the end other than the last one seen: readings 0,
// 3, 7, 7 record a single "+".
void note_strokes(std::vector<Stroke>& c, std::vector<std::string>& seen) {
    for (Stroke& s : c) {
        const int r = rod(s.name);
        if ((r == 0 || r == 7) && r != s.last) {
            seen.push_back(s.name + (r == 7 ? "+" : "-"));
            s.last = r;
        }
    }
}

} // namespace

// The cylinders are read afresh at each call, so only strokes ending during these ticks are
// reported.
std::vector<std::string> Play::strokes(int ticks) {
    std::vector<Stroke> c = cylinders();
    std::vector<std::string> seen;
    for (int k = 0; k < ticks; ++k) {
        tick();
        note_strokes(c, seen);
    }
    return seen;
}

// The count is checked only between ticks, so one tick may push the result past count, and running
// out of limit may leave fewer.
std::vector<std::string> Play::strokes_until(size_t count, int limit) {
    std::vector<Stroke> c = cylinders();
    std::vector<std::string> seen;
    for (int k = 0; k < limit && seen.size() < count; ++k) {
        tick();
        note_strokes(c, seen);
    }
    return seen;
}

// The first slot with the name wins; without one a failure is recorded and -1 returned.
int rod(const std::string& name) {
    for (int i = 1; i < max_cilindri; ++i)
        if (cilindri[static_cast<size_t>(i)].get_nome() == name)
            return cilindri[static_cast<size_t>(i)].get_avanzamento_stelo();
    ADD_FAILURE() << "no cylinder " << name;
    return -1;
}

// Unlike rod, an unknown name records no failure and reads as not energised.
bool energised(const std::string& name) {
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (c.get_nome() == name && c.get_stato_pressione() == "carico") return true;
    }
    return false;
}

bool lamp_lit(const std::string& name) {
    for (int i = 1; i < max_lampade; ++i) {
        const lampada& l = lampade[static_cast<size_t>(i)];
        if (l.get_presente() == 1 && l.get_nome() == name) return l.get_accesa() == 1;
    }
    ADD_FAILURE() << "no lamp " << name;
    return false;
}

namespace {

// Both value_of and logic_output rely on it: on nullptr they give -1 and false.
const logico* logic_named(const std::string& name) {
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        if (l.get_presente() == 1 && l.get_nome() == name) return &l;
    }
    ADD_FAILURE() << "no logic element " << name;
    return nullptr;
}

} // namespace

int value_of(const std::string& name) {
    const logico* l = logic_named(name);
    return l ? l->get_valore_corrente() : -1;
}

bool logic_output(const std::string& name) {
    const logico* l = logic_named(name);
    return l && l->get_uscita() == 1;
}

// With no element of the kind, slot 0 is returned after the failure, so callers still get a
// reference to read.
const logico& logic_of_kind(const std::string& tipo) {
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        if (l.get_presente() == 1 && l.get_tipo() == tipo) return l;
    }
    ADD_FAILURE() << "no logic element of kind " << tipo;
    return logici[0];
}

// An unknown valve gives an empty string after the failure.
std::string position_of(const std::string& valve) {
    for (int i = 1; i < max_valvole; ++i)
        if (valvole[static_cast<size_t>(i)].get_nome() == valve)
            return valvole[static_cast<size_t>(i)].get_posizione();
    ADD_FAILURE() << "no valve " << valve;
    return {};
}
