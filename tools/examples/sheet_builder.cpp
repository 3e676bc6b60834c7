/*
 * Drives the real editor offscreen to build example sheets: it starts the program's forms over a
 * temporary copy of the data folders, then each Sheet method works through the editor's own
 * commands, simulated mouse events and dialog functions, and reads the result back from the
 * program's global element arrays. Callers give points in described rows, and the file shifts them
 * by the ruler rows on the way in and out. After every step, check turns any dialog the
 * ModalRecorder caught into an ExampleError. Placing an element is a feedback loop: drop it, see
 * where it landed, undo, correct the pointer and drop again.
 */
#include "sheet_builder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <set>

#include "app/forms.h"
#include "app/frame_services.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "document/open.h"
#include "document/save.h"
#include "editor/plc_placement.h"
#include "sheet/placement.h"
#include "elements/logic/logic_apply.h"
#include "elements/properties/page_apply.h"
#include "elements/symbols/symbol_apply.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "sheet/globals.h"
#include "simulation/engine/port_geometry.h"
#include "simulation/engine/symbol_ports.h"

namespace {

// Catches the modal dialogs the program opens and answers them from `replies`; check reads and
// clears its records, so it must exist from startup to close.
std::unique_ptr<ModalRecorder> recorder;
// The program folder for the whole run: a temporary copy of the data's A and C folders, removed
// with this pointer at close.
std::unique_ptr<QTemporaryDir> folder;

// The rows at the top of the sheet lie under the ruler: the examples are drawn that many rows
// lower than they are described, and the ports are read back in the described rows.
constexpr int rows_under_ruler = 3;

// Described (10, 5) becomes (10, 8) on the sheet; described is its inverse.
P on_sheet(P p) {
    return {p.x, p.y + rows_under_ruler};
}
P described(P p) {
    return {p.x, p.y - rows_under_ruler};
}

// Engine points are in pixels: dividing by the grid step truncates to a grid point, which is then
// shifted back to described rows.
P on_grid(engine::Punto p) {
    return described({p.x / passo_griglia, p.y / passo_griglia});
}

std::string shown(P p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// The paint-box pixel of a grid point of the sheet.
int pixel_x(int x) {
    // Pixel column of a grid column, less the horizontal scroll; Sheet's constructor zeroes both
    // scroll offsets so these match what the paint box shows.
    return x * passo_griglia - scostamento_x;
}
int pixel_y(int y) {
    return y * passo_griglia + scarto_verticale - scostamento_y;
}

void copy_folder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QString& f : QDir(from).entryList(QDir::Files))
        QFile::copy(from + "/" + f, to + "/" + f);
}

// Captures the array by reference, so it must be one of the program's global arrays that outlive
// the returned lambda.
template <typename Array> auto position_in(Array& a) {
    return [&a](int i) { return P{a[static_cast<size_t>(i)].get_x(), a[static_cast<size_t>(i)].get_y()}; };
}

// The source a command has just made waits in the frame, selected.
int waiting_source() {
    // Scans from the top index down and returns the first present, selected source; index 0 is
    // never returned as a source, and 0 makes place throw "not made".
    for (int i = max_sorgenti - 1; i >= 1; --i)
        if (sorgenti[static_cast<size_t>(i)].get_presente() == 1 &&
            sorgenti[static_cast<size_t>(i)].get_selezionato() == 1)
            return i;
    return 0;
}

// Indices from 1: line compares this set before and after drawing to find the line it made.
std::set<int> lines_in_use() {
    std::set<int> s;
    for (int l = 1; l < max_linee; ++l)
        if (linee[static_cast<size_t>(l)].get_presente() == 1) s.insert(l);
    return s;
}

// Any net other than pneumatic or electric gets the PLC item.
const char* line_item(Net n) {
    return n == Net::pneumatic ? "Line" : n == Net::electric ? "linea_e" : "linea_plc";
}
const char* junction_item(Net n) {
    return n == Net::pneumatic ? "Junction" : n == Net::electric ? "giunzione_e" : "giunzione_plc";
}

} // namespace

void set_up_offscreen_process() {
    // The platform is set only if the caller has none, while the C locale is forced; both must be
    // in place before QApplication is built, as main does.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", "C", 1);
    std::setlocale(LC_ALL, "C");
}

// The settings folder must be filled and named before the forms are created and the program
// starts, since startup reads it; the recorder exists first so startup dialogs are caught.
void start_program_for_examples(const std::string& data) {
    QLocale::setDefault(QLocale::c());
    set_viewer_launcher([](const std::string&) { return true; }); // no desktop viewer ever starts
    install_layer_services();
    recorder = std::make_unique<ModalRecorder>();
    folder = std::make_unique<QTemporaryDir>();
    const QString c = folder->path();
    const QString d = QString::fromStdString(data);
    copy_folder(d + "/A", c + "/A");
    copy_folder(d + "/C", c + "/C");
    set_program_folder(c.toStdString());
    crea_forme();
    // Tall enough that a click reaches a drawing running below the height of a screen.
    Form1->resize(1600, 1600);
    Form1->show();
    avvia_programma();
    recorder->clear();
}

void restart_program_for_examples() {
    distruggi_forme();
    // What a new process holds before it reads the settings files.
    regione.clear();
    etichettatura_contatti.clear();
    crea_forme();
    Form1->resize(1600, 1600);
    Form1->show();
    avvia_programma();
    recorder->clear();
}

void close_program_for_examples() {
    // Forms go before the program folder is unset and the temporary copy is deleted.
    distruggi_forme();
    set_program_folder("");
    recorder.reset();
    folder.reset();
}

Sheet::Sheet(const std::string& regione) {
    // New asks whether to save the sheet before; the queued no answers it, and the queue is
    // emptied so no later dialog gets that reply.
    recorder->replies = {answer_no}; // the sheet before is not saved
    Form1->NewClick();
    recorder->replies.clear();
    // "USA" selects the American symbols, any other non-empty region the letteral one, and an
    // empty one keeps the program's current set.
    if (regione == "USA")
        Form1->USAClick();
    else if (!regione.empty())
        Form1->letteraleClick();
    scostamento_x = scostamento_y = 0;
    recorder->clear();
}

// Every dialog recorded since the last clear counts as a failure: numbered messages are listed by
// number, others by name and text. The records are cleared before throwing, so the next check
// starts empty.
void Sheet::check(const char* what) const {
    if (recorder->records.empty()) return;
    std::string m = std::string(what) + ": the sheet showed";
    for (const ModalRecord& r : recorder->records)
        m += " " + (r.number >= 0 ? "message " + std::to_string(r.number) : "'" + r.name + "' " + r.text);
    recorder->clear();
    throw ExampleError(m);
}

// The events the window system would deliver to the sheet, sent straight to it: the pointer may
// stand over the selection frame, which hangs under it while an element waits.
void send_mouse(QEvent::Type t, int X, int Y, Qt::MouseButton b, Qt::MouseButtons held) {
    const QPointF p(X, Y);
    // The global position is mapped from the paint box, since the event carries both.
    QMouseEvent e(t, p, Form1->PaintBox1->mapToGlobal(p), b, held, Qt::NoModifier);
    QApplication::sendEvent(Form1->PaintBox1, &e);
}

void Sheet::move(int X, int Y) const {
    send_mouse(QEvent::MouseMove, X, Y, Qt::NoButton, Qt::NoButton);
}

void Sheet::click(int X, int Y, bool right) const {
    // The pointer is moved first so the sheet sees it there before the press, as a real click
    // would.
    move(X, Y);
    const Qt::MouseButton b = right ? Qt::RightButton : Qt::LeftButton;
    send_mouse(QEvent::MouseButtonPress, X, Y, b, b);
    send_mouse(QEvent::MouseButtonRelease, X, Y, b, Qt::NoButton);
}

void Sheet::command(const char* item) const {
    // A missing action throws instead of silently doing nothing.
    QAction* a = Form1->item(item);
    if (!a) throw ExampleError(std::string("no menu item ") + item);
    a->trigger();
}

// Makes the element and drops it with a click so that it lands at `at`. The waiting element's
// frame follows the pointer and the element lands at a fixed offset from the frame's corner, an
// offset that depends on its kind: a first drop shows it, Undo takes the element back, and the
// next drop moves the frame to where the element lands at `at`. (The frame's size may differ
// from one making to the next, so the frame is read, not the pointer.)
template <typename Make, typename Where>
int Sheet::place(Make make, Where where, P at, int unit, const char* what) {
    // A unit other than 1 means grid placement on the circuit sheet; unit 1 is a placement on the
    // plan in raw coordinates.
    const int g = unit;
    const bool grid = unit != 1;
    // On the grid the first try aims the pointer at the target's pixel; on the plan the pointer
    // starts at a fixed spot and gets up to eight tries.
    int X = grid ? pixel_x(at.x) : 800, Y = grid ? pixel_y(at.y) : 500;
    bool known = false;
    P offset, last;
    const int attempts = grid ? 3 : 8;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Each try makes a fresh element, since Undo takes the last drop's element back.
        const int i = make();
        check(what);
        if (i <= 0) throw ExampleError(std::string(what) + ": not made");
        move(X, Y);
        // Grid correction: a landing is frame/g + offset, so the frame must stand at (at −
        // offset)·g. Say g is 10, the first frame stood at 95 and the element landed at 12: offset
        // is 12 − 9 = 3; now with the frame at 95, X moves by (10 − 3)·10 − 95 = −25, the frame
        // goes to 70 and the element lands at 7 + 3 = 10.
        if (known && grid) {
            X += (at.x - offset.x) * g - riquadro_selezione_x;
            Y += (at.y - offset.y) * g - riquadro_selezione_y;
            move(X, Y);
        } else if (known) {
            X += at.x - last.x;
            Y += at.y - last.y;
            move(X, Y);
        }
        // The frame is read before the click, where it stood when the element was dropped.
        const P frame{riquadro_selezione_x, riquadro_selezione_y};
        click(X, Y);
        check(what);
        const P p = where(i);
        if (p == at) return i;
        if (attempt == attempts - 1)
            throw ExampleError(std::string(what) + " landed at " + shown(grid ? described(p) : p) + ", not " +
                               shown(grid ? described(at) : at));
        known = true;
        // Frame pixels divided by the unit truncate, so the offset holds any remainder the next
        // try repeats.
        offset = {p.x - frame.x / g, p.y - frame.y / g};
        last = p;
        // Undo takes the missed element back, and check catches any dialog it raised before the
        // next try.
        Form1->UndoClick();
        check(what);
    }
    return 0;
}

int Sheet::cylinder(const VociNuovoCilindro& v, P at) {
    // The target is converted to sheet rows here, and `where` reads the landing back in sheet
    // rows, so both sides compare alike.
    return place([&] { return crea_cilindro(v); }, position_in(cilindri), on_sheet(at), passo_griglia,
                 "cylinder");
}

int Sheet::valve(const SceltaNuovaValvola& s, P at) {
    return place([&] { return crea_nuova_valvola(s); }, position_in(valvole), on_sheet(at), passo_griglia,
                 "valve");
}

int Sheet::contact(const DatiContatto& d, P at) {
    return place(
        [&] {
            // Each try gets its own copy of the data, as the maker takes it by non-const
            // reference.
            DatiContatto c = d;
            return nuovo_contatto(c);
        },
        position_in(valvole), on_sheet(at), passo_griglia, "contact");
}

int Sheet::coil(const DatiRele& d, P at) {
    return place(
        [&] {
            DatiRele c = d;
            return nuova_bobina(c);
        },
        position_in(cilindri), on_sheet(at), passo_griglia, "coil");
}

int Sheet::solenoid(const DatiSolenoide& d, P at) {
    return place(
        [&] {
            DatiSolenoide c = d;
            return nuovo_solenoide(c);
        },
        position_in(cilindri), on_sheet(at), passo_griglia, "solenoid");
}

int Sheet::lamp(const DatiLampada& d, P at) {
    return place(
        [&] {
            DatiLampada c = d;
            return nuova_lampada_circuito(c);
        },
        position_in(cilindri), on_sheet(at), passo_griglia, "lamp");
}

int Sheet::pole(bool piu, P at) {
    return place(
        [&] {
            // nuovo_polo returns nothing used here, so the pole is found as the selected source
            // waiting in the frame.
            nuovo_polo(piu, true, false);
            return waiting_source();
        },
        position_in(sorgenti), on_sheet(at), passo_griglia, "pole");
}

int Sheet::air(P at, const std::string& orientamento) {
    const int s = place(
        [&] {
            // The toolbar button makes the air source; it is then found the same way as a pole.
            Form1->tool_button("b_sorgente_pan")->click();
            return waiting_source();
        },
        position_in(sorgenti), on_sheet(at), passo_griglia, "air source");
    // The source lands in its default orientation; only a different wanted one is applied
    // afterwards, and that change is checked on its own.
    if (sorgenti[static_cast<size_t>(s)].get_orientamento() != orientamento) {
        VociSorgenteAria v;
        v.indice = s;
        v.orientamento = orientamento;
        applica_sorgente_aria(v);
        check("air source turned");
    }
    return s;
}

int Sheet::gate(const std::string& tipo, const std::string& orientamento, P at) {
    return place([&] { return nuova_porta_logica(tipo, orientamento); }, position_in(logici), on_sheet(at),
                 passo_griglia, "logic unit");
}

int Sheet::memory(const std::string& tipo, const std::string& orientamento, P at) {
    return place([&] { return nuova_memoria(tipo, orientamento); }, position_in(logici), on_sheet(at),
                 passo_griglia, "memory");
}

int Sheet::sequencer(int moduli, const std::string& orientamento, P at) {
    return place(
        [&] {
            std::string n = std::to_string(moduli);
            return nuovo_sequenziatore(n, orientamento);
        },
        position_in(logici), on_sheet(at), passo_griglia, "sequencer");
}

int Sheet::timer(const dati_temporizzatore& d, P at) {
    return place(
        [&] {
            dati_temporizzatore c = d;
            return nuovo_temporizzatore(c);
        },
        position_in(logici), on_sheet(at), passo_griglia, "timer");
}

int Sheet::counter(const dati_contatore& d, P at) {
    return place(
        [&] {
            dati_contatore c = d;
            return nuovo_contatore(c);
        },
        position_in(logici), on_sheet(at), passo_griglia, "counter");
}

int Sheet::symbol(const std::string& tipo, const std::string& orientamento, P at) {
    return place([&] { return nuovo_simbolo(tipo, orientamento); }, position_in(simboli), on_sheet(at),
                 passo_griglia, "symbol");
}

int Sheet::text(const std::string& testo, P at, const std::string& colore) {
    VociNuovoTesto v;
    v.testo = testo;
    v.carattere = "Arial";
    v.dimensione = "10";
    v.colore = colore;
    v.stile = "Normal";
    v.visibilita = "due";
    return place([&] { return applica_nuovo_testo(v); }, position_in(testi), on_sheet(at), passo_griglia,
                 "text");
}

int Sheet::block(const std::string& nome, int larghezza, bool principale, P at) {
    return place(
        [&] {
            SceltaNuovoBlocco s;
            s.nome = nome;
            s.larghezza = std::to_string(larghezza);
            s.snap = false;
            s.principale = principale;
            // A refused dialog gives 0, which place reports as not made; otherwise the program's
            // index of the new block.
            return ok_nuovo_blocco(s) ? indice_nuovo_programma : 0;
        },
        position_in(programmi), on_sheet(at), passo_griglia, "block");
}

int Sheet::call(const std::string& blocco, P at) {
    return place([&] { return ok_nuova_chiamata(blocco, false) ? indice_nuova_chiamata : 0; },
                 position_in(chiamate), on_sheet(at), passo_griglia, "block call");
}

int Sheet::plc_button(const SceltaPulsante& s, P at) {
    return place([&] { return ok_nuovo_pulsante(s) ? indice_nuovo_pulsante : 0; }, position_in(pulsanti),
                 on_sheet(at), passo_griglia, "PLC push-button");
}

int Sheet::plc_lamp(const SceltaLampada& s, P at) {
    return place([&] { return ok_nuova_lampada(s) ? lampada_da_posare : 0; }, position_in(lampade),
                 on_sheet(at), passo_griglia, "PLC lamp");
}

int Sheet::motor_contact(const VociNuovoContattoMotore& v, P at) {
    return place([&] { return applica_nuovo_contatto_motore(v); }, position_in(cilindri), on_sheet(at),
                 passo_griglia, "motor contact");
}

int Sheet::motor(const VociNuovoMotore& v, P at) {
    return place([&] { return applica_nuovo_motore(v); }, position_in(cilindri), on_sheet(at), passo_griglia,
                 "motor");
}

namespace {

// A device body's anchor corner, or a plate's centre, on the plan.
P anchor_of_body(int corpo) {
    // Vertex 13 of the body is taken as its anchor; the plan coordinates are truncated to whole
    // units.
    const punto q = cilindri_3d[static_cast<size_t>(corpo)].get_vertice(13);
    return P{static_cast<int>(q.get_x()), static_cast<int>(q.get_y())};
}
P centre_of_plate(int k) {
    const piastra& b = piastre[static_cast<size_t>(k)];
    return P{static_cast<int>(b.get_x()), static_cast<int>(b.get_y())};
}

} // namespace

// A cell device's dialog OK shows the cell first; the device hangs in the frame under the pointer
// and a click on the plan puts it down. The circuit view comes back for what is drawn next.
template <typename Make, typename Where>
int Sheet::place_on_plan(Make make, Where where, P at, const char* what) {
    // Each try opens the cell view before making, since the device's dialog needs it, and the unit
    // of 1 compares landings in plan units with no row shift.
    const int i = place(
        [&] {
            Form1->Pan_3DClick();
            return make();
        },
        where, at, 1, what);
    // Run only after a successful place: a throw from place leaves the cell view shown.
    Form1->Pan_2DClick();
    return i;
}

int Sheet::cartesian_robot(const VociRobotCartesiano& v, P at) {
    return place_on_plan(
        [&] { return crea_robot_cartesiano(v); },
        [](int r) { return anchor_of_body(elenco_robot[static_cast<size_t>(r)].get_parte_base_f()); }, at,
        "cartesian robot");
}

int Sheet::cylindrical_robot(const VociRobotCilindrico& v, P at) {
    return place_on_plan(
        [&] { return crea_robot_cilindrico(v); },
        [](int r) { return centre_of_plate(elenco_robot[static_cast<size_t>(r)].get_parte_base()); }, at,
        "cylindrical robot");
}

int Sheet::feeder(const VociAlimentatore& v, P at) {
    return place_on_plan(
        [&] { return crea_alimentatore(v); },
        [](int i) { return anchor_of_body(alimentatori[static_cast<size_t>(i)].get_indice_corpo()); }, at,
        "feeder");
}

int Sheet::unloader(const VociScaricatore& v, P at) {
    return place_on_plan(
        [&] { return crea_scaricatore(v); },
        [](int i) { return anchor_of_body(scaricatori[static_cast<size_t>(i)].get_indice_corpo()); }, at,
        "unloading station");
}

int Sheet::conveyor(const VociTrasportatore& v, P at) {
    // Linear conveyors are found by their body's anchor, rotary ones by their plate's centre, so
    // the same `at` means a different point for each.
    auto where = [&v](int i) {
        if (v.lineare)
            return anchor_of_body(trasportatori_lineari[static_cast<size_t>(i)].get_indice_corpo());
        return centre_of_plate(trasportatori_rotativi[static_cast<size_t>(i)].get_indice_piastra());
    };
    return place_on_plan([&] { return crea_trasportatore(v); }, where, at,
                         v.lineare ? "linear conveyor" : "rotary conveyor");
}

int Sheet::line(Net n, const std::vector<P>& vertici) {
    // Repeated points and the middle of three points in a row are no vertices of their own.
    std::vector<P> v;
    // E.g. {(0,0), (0,0), (0,5), (0,9), (4,9)} keeps (0,0), (0,9), (4,9): the repeat is skipped
    // and (0,5) drops out as the middle of a straight run.
    for (const P& p : vertici) {
        if (!v.empty() && v.back() == p) continue;
        if (v.size() >= 2) {
            const P& a = v[v.size() - 2];
            const P& b = v.back();
            if ((a.x == b.x && b.x == p.x) || (a.y == b.y && b.y == p.y)) v.pop_back();
        }
        v.push_back(p);
    }
    if (v.size() < 2) throw ExampleError("a line needs two vertices");
    // After that cleanup each segment must change exactly one coordinate; a diagonal throws before
    // anything is drawn.
    for (size_t k = 1; k < v.size(); ++k)
        if ((v[k].x != v[k - 1].x) == (v[k].y != v[k - 1].y))
            throw ExampleError("line segment " + shown(v[k - 1]) + " - " + shown(v[k]) + " is not straight");
    // The lines present before drawing are noted so the new one can be told apart.
    const std::set<int> before = lines_in_use();
    for (P& p : v)
        p = on_sheet(p);
    command(line_item(n));
    for (const P& p : v)
        click(pixel_x(p.x), pixel_y(p.y));
    // The right click on the last vertex ends the line.
    click(pixel_x(v.back().x), pixel_y(v.back().y), true);
    check("line");
    // Only a new line with exactly these vertices, in order, counts; the program's vertex numbers
    // start at 1.
    for (int l : lines_in_use()) {
        if (before.count(l)) continue;
        const tracciato& t = tracciati[static_cast<size_t>(l)];
        bool same = t.get_numero_vertici() == static_cast<int>(v.size());
        for (size_t k = 0; same && k < v.size(); ++k)
            same = t.get_x(static_cast<int>(k) + 1) == v[k].x && t.get_y(static_cast<int>(k) + 1) == v[k].y;
        if (same) return l;
    }
    // Otherwise every new line's vertices, in described rows, go into the error to show what was
    // drawn instead.
    std::string got;
    for (int l : lines_in_use()) {
        if (before.count(l)) continue;
        const tracciato& t = tracciati[static_cast<size_t>(l)];
        got += " [";
        for (int k = 1; k <= t.get_numero_vertici(); ++k)
            got += shown(described({t.get_x(k), t.get_y(k)}));
        got += "]";
    }
    throw ExampleError("line from " + shown(described(v.front())) + " to " + shown(described(v.back())) +
                       " did not draw:" + got);
}

int Sheet::connect(Net n, P a, P b, bool across_first) {
    // Points sharing a row or column give a straight line; else an L: from (2, 3) to (8, 9) across
    // first turns at (8, 3), otherwise at (2, 9).
    if (a.x == b.x || a.y == b.y) return line(n, {a, b});
    return line(n, {a, across_first ? P{b.x, a.y} : P{a.x, b.y}, b});
}

int Sheet::junction(Net n, P wanted) {
    const P at = on_sheet(wanted);
    command(junction_item(n));
    click(pixel_x(at.x), pixel_y(at.y));
    check("junction");
    // The highest index at exactly that point is taken, which is the one just made if none stood
    // there before.
    for (int i = max_giunzioni - 1; i >= 1; --i) {
        const giunzione& g = giunzioni[static_cast<size_t>(i)];
        if (g.get_presente() == 1 && g.get_x() == at.x && g.get_y() == at.y) return i;
    }
    throw ExampleError("junction at " + shown(wanted) + " did not land");
}

void Sheet::drag_label(const labella& l, P wanted, const char* what) {
    // The label is a reference into the program's array, so after the drag it shows where the
    // label went.
    if (l.get_presente() != 1) throw ExampleError(std::string("no ") + what);
    const P at = on_sheet(wanted);
    // Taken a little inside its text, dropped as far from there as the label has to go.
    const int X = pixel_x(l.get_x()) + 2, Y = pixel_y(l.get_y()) + 2;
    const int dX = (at.x - l.get_x()) * passo_griglia, dY = (at.y - l.get_y()) * passo_griglia;
    move(X, Y);
    send_mouse(QEvent::MouseButtonPress, X, Y, Qt::LeftButton, Qt::LeftButton);
    // The move carries the held left button so the sheet treats it as a drag.
    send_mouse(QEvent::MouseMove, X + dX, Y + dY, Qt::NoButton, Qt::LeftButton);
    send_mouse(QEvent::MouseButtonRelease, X + dX, Y + dY, Qt::LeftButton, Qt::NoButton);
    check(what);
    if (!(P{l.get_x(), l.get_y()} == at))
        throw ExampleError(std::string(what) + " landed at " + shown(described({l.get_x(), l.get_y()})) +
                           ", not " + shown(wanted));
}

void Sheet::move_time_label(int coil, P at) {
    // Coil labels for the time are read from the array of first limit switch labels.
    drag_label(etichette_primo_finecorsa[static_cast<size_t>(coil)], at, "time label");
}

void Sheet::move_name_label(int valve, P at) {
    drag_label(etichette_nome_valvola[static_cast<size_t>(valve)], at, "name label");
}

void Sheet::move_logic_label(int logic, P at) {
    drag_label(etichette_logici[static_cast<size_t>(logic)], at, "logic label");
}

P Sheet::name_label(int valve) const {
    const labella& l = etichette_nome_valvola[static_cast<size_t>(valve)];
    return described({l.get_x(), l.get_y()});
}

P Sheet::cylinder_port(int i, bool positive) const {
    return on_grid(porta_cilindro(i, positive));
}
P Sheet::out1(int v) const {
    return on_grid(uscita_1_valvola(v));
}
P Sheet::out2(int v) const {
    return on_grid(uscita_2_valvola(v));
}
P Sheet::supply(int v) const {
    return on_grid(alimentazione_valvola(v));
}
// Asking for a pilot the valve lacks throws instead of returning a stale point.
P Sheet::pilot(int v, bool left) const {
    const porte_pilota p = porte_pilota_valvola(v);
    if (!(left ? p.ha_sin : p.ha_des)) throw ExampleError("the valve has no such pilot");
    return on_grid(left ? p.sin : p.des);
}
P Sheet::logic_out(int i) const {
    return on_grid(uscita_logico(i));
}
P Sheet::logic_in(int i, int n) const {
    const porte_ingresso p = porte_ingresso_logico(i);
    if (!(n == 1 ? p.ha1 : p.ha2)) throw ExampleError("the logic unit has no such input");
    return on_grid(n == 1 ? p.p1 : p.p2);
}
P Sheet::memory_in(int i, bool left) const {
    engine::Punto p;
    if (!comando_memoria(i, left ? "sin" : "des", p)) throw ExampleError("the memory has no such input");
    return on_grid(p);
}
P Sheet::memory_out(int i, int n) const {
    return n == 1 ? on_grid({calcola_x_uscita_1_memoria(i), calcola_y_uscita_1_memoria(i)})
                  : on_grid({calcola_x_uscita_2_memoria(i), calcola_y_uscita_2_memoria(i)});
}
P Sheet::memory_supply(int i) const {
    return on_grid({calcola_x_alimentazione_memoria(i), calcola_y_alimentazione_memoria(i)});
}
P Sheet::timer_in(int i) const {
    engine::Punto p;
    if (!comando_ritardo(i, p)) throw ExampleError("the timer has no command input");
    return on_grid(p);
}
P Sheet::logic_supply(int i) const {
    return on_grid({calcola_porta_alimentazione_logico(i, "x"), calcola_porta_alimentazione_logico(i, "y")});
}
P Sheet::logic_reset(int i) const {
    return on_grid({calcola_porta_reset_logico(i, "x"), calcola_porta_reset_logico(i, "y")});
}
P Sheet::symbol_port(int i, int n) const {
    // Symbol ports are recomputed before reading and are already in grid units, so only the row
    // shift applies; any n other than 1 to 4 gives port 5.
    calcola_porte_simboli();
    const simbolo& s = simboli[static_cast<size_t>(i)];
    switch (n) {
    case 1:
        return described({s.get_x_porta_1(), s.get_y_porta_1()});
    case 2:
        return described({s.get_x_porta_2(), s.get_y_porta_2()});
    case 3:
        return described({s.get_x_porta_3(), s.get_y_porta_3()});
    case 4:
        return described({s.get_x_porta_4(), s.get_y_porta_4()});
    default:
        return described({s.get_x_porta_5(), s.get_y_porta_5()});
    }
}
P Sheet::sequencer_supply(int i) const {
    return on_grid({calcola_porta_alimentazione_sequenziatore(i, "x"),
                    calcola_porta_alimentazione_sequenziatore(i, "y")});
}
P Sheet::sequencer_emergency(int i) const {
    return on_grid(
        {calcola_porta_emergenza_sequenziatore(i, "x"), calcola_porta_emergenza_sequenziatore(i, "y")});
}
P Sheet::sequencer_starter(int i) const {
    return on_grid(
        {calcola_porta_starter_sequenziatore(i, "x"), calcola_porta_starter_sequenziatore(i, "y")});
}
P Sheet::step_out(int i, int k) const {
    return on_grid({calcola_porta_uscita_modulo(i, k, "x"), calcola_porta_uscita_modulo(i, k, "y")});
}
P Sheet::step_in(int i, int k) const {
    return on_grid({calcola_porta_ingresso_modulo(i, k, "x"), calcola_porta_ingresso_modulo(i, k, "y")});
}
P Sheet::block_pole(int b, bool piu) const {
    // The block's poles are ordinary sources, so their position is read from the sources array.
    const programma& p = programmi[static_cast<size_t>(b)];
    return source(piu ? p.get_indice_polo_piu() : p.get_indice_polo_meno());
}
P Sheet::source(int i) const {
    const sorgente& s = sorgenti[static_cast<size_t>(i)];
    return described({s.get_x(), s.get_y()});
}

// The lowest sheet row used by any line vertex, source, logic element (eight rows below its
// point), or PLC push-button or lamp (five rows), returned in described rows; an empty sheet gives
// −3.
int Sheet::lowest_row() const {
    int y = 0;
    for (int l : lines_in_use()) {
        const tracciato& t = tracciati[static_cast<size_t>(l)];
        for (int k = 1; k <= t.get_numero_vertici(); ++k)
            y = std::max(y, t.get_y(k));
    }
    for (const sorgente& s : sorgenti)
        if (s.get_presente() == 1) y = std::max(y, s.get_y());
    // A logic element's box may hang below the line it stands on, and so do a PLC push-button's
    // and lamp's pictures and labels below their point.
    for (const logico& g : logici)
        if (g.get_presente() == 1) y = std::max(y, g.get_y() + 8);
    for (const pulsante& b : pulsanti)
        if (b.get_presente() == 1) y = std::max(y, b.get_y() + 5);
    for (const lampada& l : lampade)
        if (l.get_presente() == 1) y = std::max(y, l.get_y() + 5);
    return described({0, y}).y;
}

void Sheet::save(const std::string& percorso) {
    // The file is written before check, so a failing dialog still leaves it on disk.
    if (!write_to_file(percorso, 0)) throw ExampleError("cannot write " + percorso);
    check("save");
}

// Saved, opened again and saved once more, so the file holds the sheet as the program makes it
// when it opens this document; main uses it for the work cells.
void Sheet::save_as_opened(const std::string& percorso) {
    save(percorso);
    if (!carica_pn2(0, percorso)) throw ExampleError("cannot read " + percorso);
    check("open");
    save(percorso);
}
