// The pictures of the manual of the work cell.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/main_window.h"
#include "document/open.h"
#include "editor/edit_commands.h"
#include "elements/cell/cartesian_robot_edit_form.h"
#include "elements/cell/cartesian_robot_form.h"
#include "elements/cell/conveyor_edit_form.h"
#include "elements/cell/conveyor_form.h"
#include "elements/cell/cylindrical_robot_form.h"
#include "manual_pictures.h"
#include "model/store.h"
#include "picture_support.h"
#include "platform/paths.h"
#include "sheet/globals.h"

namespace {

// Opens a work cell of the examples as a document: its circuit and its devices, to be edited.
void open_cell_document(const char* file) {
    quietly([file] { carica_da_percorso(join_path(join_path(program_folder(), "D3"), file)); });
}


// Fills the control of that name when the dialog has it (the feeder's and station's dialogs are
// filled by name alone).
void type_into(QWidget& d, const char* name, const QString& text) {
    if (auto* e = d.findChild<QLineEdit*>(name)) e->setText(text);
    if (auto* c = d.findChild<QComboBox*>(name)) c->setEditText(text);
}
void tick_box(QWidget& d, const char* name) {
    if (auto* c = d.findChild<QCheckBox*>(name)) c->setChecked(true);
}

// The preview of a robot dialog for each of a few layouts, side by side in one figure.
template <typename Dialog>
void layouts(PictureSet& pictures, const char* item, const char* name,
             std::initializer_list<std::function<void(Dialog&)>> choices) {
    int k = 0;
    for (const auto& choose : choices) {
        QImage preview;
        dialog_picture([item] { menu_command(item); },
                       [&](QDialog* d) {
                           auto& r = *static_cast<Dialog*>(d);
                           choose(r);
                           preview = r.figura->grab().toImage();
                       });
        forget_pending_command();
        pictures.save(QString("%1-%2").arg(name).arg(++k), preview);
    }
}

// The circuits of a sheet picture without the lines of text under them: the rows above the
// lowest blank band, wider than the gaps between two lines of text, that parts them.
int height_above_text(const QImage& sheet) {
    const QRgb background = sheet.pixel(0, 0);
    auto blank = [&](int y) {
        for (int x = 0; x < sheet.width(); ++x)
            if (sheet.pixel(x, y) != background) return false;
        return true;
    };
    int y = sheet.height() - 1;
    while (y > 0 && blank(y)) // the margin
        --y;
    for (int run = 0; y > 0; --y) {
        run = blank(y) ? run + 1 : 0;
        if (run == 18) return y + 12;
    }
    return sheet.height();
}

} // namespace

void cell_pictures(PictureSet& pictures) {
    // The robots' dialogs over the circuit of the cartesian robot's cell, whose cylinders the
    // actuator lists offer.
    open_cell_document("2.pn2");
    pictures.save("cartesian-dialog", creation_page<Tcartesiano_new>("RobotCartesiano1", [](Tcartesiano_new& r) {
        r.nome_cart->setText("R2");
        r.base_mobile->setChecked(true);
        r.corsa_base->setText("3");
        const auto pos = r.liste_pos();
        const char* drives[] = {"X", "Z", "Y", "W", "G"};
        for (size_t k = 0; k < pos.size(); ++k)
            pos[k]->setEditText(drives[k]);
    }));
    layouts<Tcartesiano_new>(pictures, "RobotCartesiano1", "cartesian-layout",
                             {[](Tcartesiano_new& r) { r.base_X->setChecked(true); },
                              [](Tcartesiano_new& r) { r.base_Y->setChecked(true); },
                              [](Tcartesiano_new& r) {
                                  r.base_X->setChecked(true);
                                  r.monte_des_die->setChecked(true);
                                  r.braccio_die_des->setChecked(true);
                              },
                              [](Tcartesiano_new& r) {
                                  r.base_X->setChecked(true);
                                  r.pinze_B->setChecked(true);
                              }});
    pictures.save("cylindrical-dialog", creation_page<Tcilindrico_new>("RobotCilindrico1", [](Tcilindrico_new& r) {
        r.nome_cil->setText("R2");
        const auto pos = r.liste_pos();
        const char* drives[] = {"B", "H", "Y", "W", "G"};
        for (size_t k = 0; k < pos.size(); ++k)
            pos[k]->setEditText(drives[k]);
    }));
    layouts<Tcilindrico_new>(pictures, "RobotCilindrico1", "cylindrical-layout",
                             {[](Tcilindrico_new& r) { r.sin->setChecked(true); },
                              [](Tcilindrico_new& r) { r.des->setChecked(true); },
                              [](Tcilindrico_new& r) { r.dav->setChecked(true); },
                              [](Tcilindrico_new& r) { r.die->setChecked(true); }});
    for (int r = 1; r < max_robot; ++r)
        if (!elenco_robot[static_cast<size_t>(r)].get_nome().empty()) {
            pictures.save("cartesian-edit", dialog_picture([r] { apri_modifica_cartesiano(r); }, {}));
            break;
        }

    // The devices of a line of pieces, over the transfer line's circuit.
    open_cell_document("4.pn2");
    pictures.save("linear-dialog", creation_page<Ttrasportatore_new>("trasportatoreLineare1", [](Ttrasportatore_new& t) {
        t.campo_nome->setText("L2");
        t.lunghezza->setText("4");
        t.campo_pos->setEditText("B");
        t.metti_sensore->setChecked(true);
        t.pneumatic->setChecked(true);
        t.nome_sensore_1->setEditText("s1");
        t.posizio_sensore->setText("2");
    }));
    pictures.save("rotary-dialog", creation_page<Ttrasportatore_new>("trasportatoreRotativo1", [](Ttrasportatore_new& t) {
        t.campo_nome->setText("R1");
        t.campo_pos->setEditText("C");
    }));
    pictures.save("feeder-dialog", creation_page<QDialog>("Alimentatore1", [](QDialog& d) {
        type_into(d, "nome", "F2");
        type_into(d, "attu_nome", "A");
    }));
    pictures.save("station-dialog", creation_page<QDialog>("Scarico1", [](QDialog& d) {
        type_into(d, "nome_scarico", "U2");
        tick_box(d, "installa_sensor_sca");
        type_into(d, "nome_sensore_sca", "u2");
    }));
    pictures.save("timer-indicator", creation_page<QDialog>("Tempor1", [](QDialog&) {}));
    for (int t = 1; t < 50; ++t)
        if (!trasportatori_lineari[static_cast<size_t>(t)].get_nome().empty()) {
            pictures.save("conveyor-edit", dialog_picture([t] { apri_modifica_trasportatore(true, t); }, {}));
            break;
        }
    pictures.save("screen-colour", creation_page<QDialog>("Colori_3", [](QDialog&) {}));

    // The buttons, lamps and counters the 3D screen repeats, over the faulty items indicator.
    open_cell_document("3.pn2");
    pictures.save("counter-indicator", creation_page<QDialog>("Contator1", [](QDialog&) {}));
    pictures.save("related-button", creation_page<QDialog>("Pulsante1", [](QDialog&) {}));
    pictures.save("related-lamp", creation_page<QDialog>("Lampada1", [](QDialog&) {}));

    // The example cells playing in the 3D view, and the transfer line seen both ways.
    const char* cells[] = {"uno", "due", "tre", "quattro", "cinque", "sei"};
    const int ticks[] = {260, 260, 700, 500, 600, 600};
    for (int k = 0; k < 6; ++k) {
        open_example((std::string(cells[k]) + "_3D").c_str());
        menu_command("Vista3D1");
        tick(ticks[k]);
        pictures.save(QString("demo3d-%1").arg(k + 1), sheet_picture());
        if (k == 5) {
            pictures.save("view-perspective", sheet_picture());
            menu_command("Vistadallalto1");
            tick(2);
            pictures.save("view-above", sheet_picture());
        }
        close_example();
    }
    // The main window with the transfer line open as a document, seen from above.
    // At a size whose captions stay legible on the page.
    open_cell_document("6.pn2");
    window_size(1000, 680);
    Form1->Pan_3DClick();
    menu_command("Vistadallalto1");
    menu_command("Zoom2"); // the whole line in the smaller window
    tick(2);
    pictures.save("window-3d", window_picture());
    menu_command("Zoom1");
    Form1->Pan_2DClick();
    window_size(1280, 800);
    // The first two of the three circuits, side by side as on the sheet, without the text.
    open_example("due_2D");
    tick(120);
    const QImage circuits = sheet_picture();
    pictures.save("demo3d-2d", circuits.copy(0, 0, circuits.width() * 2 / 3, height_above_text(circuits)));
    close_example();
}
