// The pictures of the manual of circuits.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>

#include "app/component_panels.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/tick.h"
#include "elements/actuators/new_cylinder_form.h"
#include "elements/valves/new_valve_form.h"
#include "manual_pictures.h"
#include "model/store.h"
#include "picture_support.h"
#include "sheet_builder.h"

namespace {

constexpr Net PN = Net::pneumatic;

// The part of the main window that the widgets cover.
QImage window_part(std::initializer_list<QWidget*> widgets) {
    QRect r;
    for (QWidget* w : widgets)
        r |= QRect(w->mapTo(Form1, QPoint(0, 0)), w->size());
    return Form1->grab(r).toImage();
}

void command(const char* item) {
    QAction* a = Form1->item(item);
    if (!a) throw ExampleError(std::string("no menu item ") + item);
    a->trigger();
}

} // namespace

void window_pictures(PictureSet& pictures) {
    pictures.save("cover", title_picture(pictures.italian() ? TitleLanguage::italian : TitleLanguage::english).toImage());
    pictures.save("window", window_picture());
    pictures.save("toolbar", window_part({Form1->ToolBar1}));
    pictures.save("statusbar", window_part({Form1->StatusBar1}));
    disponi_pannello_pneumatico("orizzontale");
    disponi_pannello_elettrico("orizzontale");
    disponi_pannello_plc("orizzontale");
    disponi_pannello_3d("orizzontale");
    pictures.save("panel-pneumatic", window_part({Form1->manico, Form1->Panel_pneu}));
    pictures.save("panel-electric", window_part({Form1->manico_e, Form1->Panel_elett}));
    pictures.save("panel-plc", window_part({Form1->manico_plc, Form1->Panel_plc}));
    pictures.save("panel-3d", window_part({Form1->manico_3d, Form1->Panel_3d}));
    disponi_pannello_pneumatico("verticale");
    disponi_pannello_elettrico("verticale");
    disponi_pannello_plc("verticale");
    disponi_pannello_3d("verticale");
}

void first_circuit_pictures(PictureSet& pictures) {
    Sheet f("Europa");
    VociNuovoCilindro cylinder;
    pictures.save("first-cylinder", dialog_picture([] { command("Cylinder"); },
                                                   [](QDialog* d) {
                                                       auto* c = static_cast<Tnew_cilindro*>(d);
                                                       c->Name->setText("A");
                                                       c->doppio->setChecked(true);
                                                       c->combo_primo_fin->setEditText("a0");
                                                       c->combo_secondo_fin->setEditText("a1");
                                                   },
                                                   [&](QDialog* d) {
                                                       auto* c = static_cast<Tnew_cilindro*>(d);
                                                       cylinder = c->voci();
                                                       c->cancel4Click();
                                                   }));
    SceltaNuovaValvola valve;
    pictures.save("first-valve", dialog_picture([] { command("Valve"); },
                                                [](QDialog* d) {
                                                    auto* v = static_cast<Tnew_valve*>(d);
                                                    v->vie_5->setChecked(true);
                                                    v->due_pos->setChecked(true);
                                                    v->lever->setChecked(true);
                                                    v->Name->setEditText("V1");
                                                },
                                                [&](QDialog* d) {
                                                    auto* v = static_cast<Tnew_valve*>(d);
                                                    valve = v->scelta();
                                                    v->CancelClick();
                                                }));
    const int c = f.cylinder(cylinder, {20, 6});
    const int v = f.valve(valve, {22, 24});
    pictures.save("first-placed", sheet_picture());
    const P s = f.supply(v);
    f.air({s.x, s.y + 3});
    f.line(PN, {{s.x, s.y + 3}, s});
    f.via_row(PN, f.out1(v), f.cylinder_port(c, true), 19);
    f.via_row(PN, f.out2(v), f.cylinder_port(c, false), 17);
    pictures.save("first-connected", sheet_picture());
    pictures.save("window", window_picture());

    Form1->b_simClick();
    tick(10);
    pictures.save("first-ready", sheet_picture());
    press("V1");
    tick(2);
    release();
    tick_until([c] { return cilindri[static_cast<size_t>(c)].get_avanzamento_stelo() == 7; });
    tick(3);
    pictures.save("first-running", sheet_picture());
    Form1->b_simClick();
    tick(2);
}
