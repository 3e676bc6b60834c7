// The pictures of the walk-through chapters: each walk followed as its chapter gives it (the
// steps its test follows too), its dialogs grabbed once filled and the sheet after each step.
#include <QDialog>
#include <functional>
#include <set>

#include "app/main_window.h"
#include "device_press.h"
#include "document/open.h"
#include "drawing/redraw.h"
#include "editor/edit_commands.h"
#include "editor/selection_state.h"
#include "manual_pictures.h"
#include "model/store.h"
#include "picture_support.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "sheet_builder.h"
#include "walkthrough.h"

namespace {

// Saves the dialogs and the sheet of the walk's steps that its chapter shows, under the steps'
// names.
// The sheet of a step as `picture` takes it (the sheet cropped to what is drawn, unless it says
// otherwise).
class PictureWalk : public WalkObserver {
  public:
    PictureWalk(
        PictureSet& pictures, std::set<std::string> shown,
        std::function<QImage(const std::string&)> picture =
            [](const std::string&) { return sheet_picture(); })
        : pictures_(pictures), shown_(std::move(shown)), picture_(std::move(picture)) {}
    void dialog(const std::string& step, QDialog* d) override {
        if (shown_.count(step)) pictures_.save(QString::fromStdString(step), framed(d));
    }
    void step(const std::string& step, const std::vector<ModalRecord>&) override {
        if (shown_.count(step)) pictures_.save(QString::fromStdString(step), picture_(step));
    }

  private:
    PictureSet& pictures_;
    std::set<std::string> shown_;
    std::function<QImage(const std::string&)> picture_;
};

// The plan from above with its grid, which leaves nothing to crop to: the squares of the line,
// one more all round, down to the row of the button under it. The sheet's picture starts
// scarto_verticale above the paint box's pixels that the button's area is measured in.
QImage plan_around_the_line() {
    ridisegna_circuito();
    Form1->image_canvas.end_paint();
    constexpr int square = 56;
    const SquareSpan feeder = squares_of("F1"), station = squares_of("U1");
    const QRect button = press_area("V1");
    const int top = (feeder.from.row - 1) * square,
              bottom = ((button.bottom() - scarto_verticale) / square + 1) * square;
    const QRect area((feeder.from.column - 1) * square, top,
                     (station.to.column - feeder.from.column + 3) * square, bottom - top);
    return Form1->Image1.copy(area & Form1->Image1.rect());
}

// The editor that a right click (or Modify) opens on the one element selected.
QImage editor_of(auto& records, int slot) {
    return dialog_picture(
        [&records, slot] {
            deseleziona_tutto();
            records[static_cast<size_t>(slot)].set_selezionato(1);
            Form1->modificaClick();
        },
        {});
}

template <typename Array> int named(const Array& a, const std::string& name) {
    if (const int i = named_in(a, name)) return i;
    throw std::runtime_error("no element " + name);
}

} // namespace

void walkthrough_pictures(PictureSet& pictures) {
    PictureWalk first(pictures, {"first-cylinder", "first-valve", "first-placed", "first-iso", "first-verify",
                                 "first-connected", "first-verify-message", "first-ready", "first-running"});
    first_pneumatic_circuit(first, pictures.italian());
    PictureWalk relay(pictures, {"relay-valve", "relay-pneumatic", "relay-s1", "relay-a1", "relay-coil",
                                 "relay-solenoid", "relay-plus", "relay-placed", "relay-running"});
    first_relay_circuit(relay, pictures.italian());
    PictureWalk plc(pictures, {"plc-first-block", "plc-first-button", "plc-first-lamp", "plc-first-input",
                               "plc-first-timer", "plc-first-placed", "plc-first-wired", "plc-first-counting",
                               "plc-first-lit"});
    first_plc_program(plc, pictures.italian());
}

void first_circuit_pictures(PictureSet& pictures) {
    // The document the first chapter saved. The rest of the manual shows the sheet at the zoom
    // the program starts with (the PLC chapter left the next one), no port numbers, and the
    // European symbols.
    const std::string first = join_path(program_folder(), pictures.italian() ? "primo.pn2" : "first.pn2");
    quietly([&first] {
        carica_da_percorso(first);
        menu_command("Zoom_meno");
        menu_command("Nessuno");
        menu_command("letterale");
    });

    // The window and the editors of the first circuit's elements.
    pictures.save("window", window_picture());
    pictures.save("edit-valve", editor_of(valvole, named(valvole, "V1")));
    pictures.save("edit-cylinder", editor_of(cilindri, named(cilindri, "A")));
    // The bill of materials of this circuit, with the air pipe counted.
    pictures.save("report", dialog_picture([] { menu_command("Report1"); }, {}));

    // A timer's editor, on a new sheet, left empty again for the pictures that follow.
    Sheet f("Europa");
    dati_temporizzatore t;
    t.tipo = "ritardo_ins_uno";
    t.nome = "T1";
    t.tempo = "3";
    t.mostra_nome = true;
    const int timer = f.timer(t, {70, 24});
    pictures.save("edit-timer", editor_of(logici, timer));
    quietly([] { menu_command("Undo"); });
}

void cell_walkthrough_pictures(PictureSet& pictures) {
    PictureWalk cell(
        pictures, {"cell-motor-placed", "cell-feeder", "cell-conveyor", "cell-button-placed", "cell-running"},
        [](const std::string& step) {
            return step == "cell-button-placed" ? plan_around_the_line() : sheet_picture();
        });
    WalkObserver first_chapter; // the document the cell's chapter opens
    first_pneumatic_circuit(first_chapter, pictures.italian());
    first_cell(cell, pictures.italian());
}
