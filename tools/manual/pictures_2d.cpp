// The pictures of the manual of circuits.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <stdexcept>

#include "app/component_panels.h"
#include "app/heading_dialog.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "document/open.h"
#include "editor/edit_commands.h"
#include "editor/selection_state.h"
#include "elements/actuators/new_cylinder_form.h"
#include "elements/logic/electric_pages.h"
#include "elements/logic/logic_form.h"
#include "elements/plc/program_form.h"
#include "elements/properties/motor_forms.h"
#include "elements/properties/property_editor_form.h"
#include "elements/symbols/contact_references_form.h"
#include "elements/valves/new_valve_form.h"
#include "manual_pictures.h"
#include "model/store.h"
#include "picture_support.h"
#include "platform/forms/modal.h"
#include "platform/paths.h"
#include "sheet/globals.h"
#include "sheet_builder.h"

namespace {

constexpr Net PN = Net::pneumatic;

// One component panel alone, laid out in a row, with its handle over it: drawn from the two
// widgets themselves, so that nothing the window stacks over them (the other panels, which the
// start-up piles in one place) shows in its picture.
QImage panel_picture(void (*lay_out)(const std::string&), QWidget* panel, QWidget* handle) {
    // The panel is laid out in a row, grabbed, then laid out vertically again.
    lay_out("orizzontale");
    QImage out = panel->grab().toImage();
    QPainter p(&out);
    // The handle is painted at its position relative to the panel's, so it lands where the window
    // places it. Painting is clipped to the panel's image.
    p.drawPixmap(handle->pos() - panel->pos(), handle->grab());
    p.end();
    lay_out("verticale");
    return out;
}

// The tool bar's buttons in two rows, cut at the simulation buttons, so that they stay legible on
// the page.
QImage tool_bar_picture() {
    QToolBar* bar = Form1->ToolBar1;
    const QImage whole = bar->grab().toImage();
    int end = 0;
    for (QWidget* w : bar->findChildren<QToolButton*>())
        if (w->isVisible()) end = std::max(end, w->geometry().right() + 3);
    // The first row ends 2 pixels left of the b_diagnosi button, so that button starts the second
    // row.
    const int cut = Form1->tool_button("b_diagnosi")->geometry().left() - 2;
    // As wide as the longer of the two rows, with a 6-pixel gap between them. A cut at 400 and an
    // end at 700 give rows 400 and 300 wide in a 400-wide image.
    QImage out(std::max(cut, end - cut), whole.height() * 2 + 6, QImage::Format_RGB32);
    // Filled with the bar's top-left pixel, so the gap and the end of the shorter row match the
    // bar's own background.
    out.fill(whole.pixel(0, 0));
    QPainter p(&out);
    p.drawImage(0, 0, whole.copy(0, 0, cut, whole.height()));
    p.drawImage(0, whole.height() + 6, whole.copy(cut, 0, end - cut, whole.height()));
    return out;
}

// The status bar in two rows, cut at the panel that stands across its middle, so that its texts
// stay legible on the page.
QImage status_bar_picture() {
    QWidget* bar = Form1->StatusBar1;
    const QImage whole = bar->grab().toImage();
    int cut = whole.width() / 2;
    // Only the bar's direct children are checked. A visible one that spans the cut moves the cut
    // to its left edge, so no panel is split. In an 800-wide bar, the cut starts at 400; a panel
    // from 350 to 500 moves it to 350, giving rows 350 and 450 wide in a 450-wide image.
    for (const QWidget* w : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w->geometry().left() < cut && w->geometry().right() > cut)
            cut = w->geometry().left();
    QImage out(std::max(cut, whole.width() - cut), whole.height() * 2 + 4, QImage::Format_RGB32);
    out.fill(whole.pixel(0, 0));
    QPainter p(&out);
    p.drawImage(0, 0, whole.copy(0, 0, cut, whole.height()));
    p.drawImage(0, whole.height() + 4, whole.copy(cut, 0, whole.width() - cut, whole.height()));
    return out;
}

PagineElettriche& electric() {
    // Reached through `logica`, for controls that the fill lambdas set and that are not members of
    // the dialog class they are given.
    return *logica->elettriche;
}

} // namespace

void window_pictures(PictureSet& pictures) {
    // The main window's captions are gathered first, before any dialog is opened.
    harvest_captions(Form1);
    // Dialogs the manual names the controls of but shows no picture of: their captions only.
    dialog_picture([] { menu_command("Open"); }, {});
    dialog_picture([] { menu_command("grid_rif"); }, {});
    // Clears anything the grid dialog, left without OK, may have left waiting.
    forget_pending_command();
    // The cover is drawn in the set's language.
    pictures.save("cover", title_picture(title_background(), pictures.italian() ? TitleLanguage::italian : TitleLanguage::english).toImage());
    pictures.save("toolbar", tool_bar_picture());
    pictures.save("statusbar", status_bar_picture());
    // Each panel is grabbed with its own handle, through its own lay-out function.
    pictures.save("panel-pneumatic",
                  panel_picture(disponi_pannello_pneumatico, Form1->Panel_pneu, Form1->manico));
    pictures.save("panel-electric",
                  panel_picture(disponi_pannello_elettrico, Form1->Panel_elett, Form1->manico_e));
    pictures.save("panel-plc", panel_picture(disponi_pannello_plc, Form1->Panel_plc, Form1->manico_plc));
    pictures.save("panel-3d", panel_picture(disponi_pannello_3d, Form1->Panel_3d, Form1->manico_3d));
}

void element_pictures(PictureSet& pictures) {
    // Each page is opened by its menu item and filled as a user would fill it. It is then grabbed
    // and left by creation_page with nothing made.
    pictures.save("valve-3pos", creation_page<Tnew_valve>("Valve", [](Tnew_valve& v) {
        v.tre_pos->setChecked(true);
        v.vie_5->setChecked(true);
        v.cen_chi->setChecked(true);
        v.ele_mol->setChecked(true);
        v.Name->setEditText("V2");
        v.nome_primo_sol->setEditText("Y1");
        v.nome_secondo_sol->setEditText("Y2");
        v.eti_nome->setChecked(true);
    }));
    pictures.save("cylinder-sensors", creation_page<Tnew_cilindro>("Cylinder", [](Tnew_cilindro& c) {
        c.Name->setText("B");
        c.combo_primo_fin->setEditText("b0");
        c.combo_secondo_fin->setEditText("b1");
        c.sensori->setChecked(true);
        c.EL_sensors->setChecked(true);
        for (int k = 0; k < 3; ++k) {
            // The index is cast because the dialog's arrays are indexed by size_t. The sensors are
            // named s1, s2 and s3 from k + 1.
            c.bottone[static_cast<size_t>(k)]->setChecked(true);
            c.nome_sensore[static_cast<size_t>(k)]->setEditText(QString("s%1").arg(k + 1));
        }
    }));
    pictures.save("symbols", creation_page<QDialog>("b_simboli_PN_menu", [](QDialog&) {}));
    pictures.save("logic-units", creation_page<Tlogica>("LogicUnits1", [](Tlogica& l) { l.and_->setChecked(true); }));
    pictures.save("memory", creation_page<Tlogica>("Memory", [](Tlogica&) {}));
    pictures.save("sequencer", creation_page<Tlogica>("Sequencer1", [](Tlogica& l) { l.numero->setText("4"); }));
    pictures.save("timer", creation_page<Tlogica>("Timer", [](Tlogica& l) {
        l.uno_input->setChecked(true);
        l.but_rit_ins->setChecked(true);
        l.ON_tempo->setText("3");
        l.Edit6->setText("T1");
    }));
    pictures.save("counter", creation_page<Tlogica>("Counter", [](Tlogica& l) {
        l.counter_up->setChecked(true);
        l.cont->setText("3");
        l.campo_nome_porta->setText("C1");
        l.visua_nome->setChecked(true);
    }));
    // The PLC down counter: the captions of its page only.
    creation_page<Tlogica>("contatore_plc", [](Tlogica& l) { l.counter_down->click(); });
    pictures.save("power", creation_page<Tlogica>("Power", [](Tlogica&) {}));
    pictures.save("contact", creation_page<Tlogica>("Contacts", [](Tlogica& l) {
        // These controls are reached through the electric pages and not through the Tlogica given
        // to the lambda.
        electric()._contatto->setChecked(true);
        electric().N_O->setChecked(true);
        l.nome_contatto->setEditText("K1");
    }));
    pictures.save("coil", creation_page<Tlogica>("Coil", [](Tlogica& l) {
        electric().rele_norm->setChecked(true);
        l.nome_rele->setEditText("K1");
    }));
    pictures.save("solenoid", creation_page<Tlogica>("Solenoids", [](Tlogica&) { electric().nome_solenoide->setEditText("Y1"); }));
    pictures.save("lamp", creation_page<Tlogica>("lampone", [](Tlogica&) {
        electric().lamp_green->setChecked(true);
        electric().nome_lamp->setText("H1");
        electric().bottone_nome->setChecked(true);
    }));
    pictures.save("motor", creation_page<Tmotore_nuovo>("menu_motore", [](Tmotore_nuovo& m) {
        m.testo->setText("M1");
        m.nome_contatto->setEditText("KM1");
        m.label->setChecked(true);
    }));
    pictures.save("cross-reference", creation_page<Targo>("incrocio", [](Targo& a) {
        a.na1->setText("3-B");
        a.na2->setText("7-C");
        a.nc1->setText("4-D");
    }));

    // PLC.
    pictures.save("plc-block", creation_page<TProgram>("prog_princ", [](TProgram& p) {
        p.campo_nome->setText("Main");
        p.campo_larghezza->setText("4");
    }));
    pictures.save("plc-call", creation_page<TProgram>("chiamata_blocco_plc", [](TProgram& p) { p.nome_call->setText("Block1"); }));
    pictures.save("plc-input", creation_page<Tlogica>("input_plc", [](Tlogica& l) {
        l.nome_contatto->setEditText("SB1");
        electric().indirizzo_contatto->setText("I0.0");
    }));
    pictures.save("plc-output", creation_page<Tlogica>("output_plc", [](Tlogica& l) {
        l.nome_rele->setEditText("H1");
        electric().indirizzo_rele->setText("Q0.0");
    }));
    pictures.save("plc-timer", creation_page<Tlogica>("temporizzatore_plc", [](Tlogica& l) {
        l.ton->setChecked(true);
        l.nome_tim_plc->setText("T1");
        l.tempo_plc->setText("3");
    }));
    pictures.save("plc-compare", creation_page<Tlogica>("confronto_plc", [](Tlogica& l) {
        l.maggiore_o_uguale->setChecked(true);
        l.campo_primo->setText("C1");
        l.campo_secondo->setText("20");
    }));
    pictures.save("plc-math", creation_page<Tlogica>("operazione_plc", [](Tlogica& l) {
        l.add->setChecked(true);
        l.campo_primo->setText("C1");
        l.campo_secondo->setText("5");
        l.campo_risultato->setText("C1");
    }));
    pictures.save("plc-button", creation_page<TProgram>("pulsante_plc", [](TProgram& p) {
        p.campo_nome_pul->setText("SB1");
        p.campo_indirizzo_pul->setText("I0.0");
        p.mono_pul->setChecked(true);
    }));
    pictures.save("plc-lamp", creation_page<TProgram>("lampada_plc", [](TProgram& p) {
        p.campo_nome_lamp->setText("H1");
        p.campo_indi_lamp->setText("Q0.0");
        p.verde->setChecked(true);
    }));
    // `pictures` is captured so that the sample text is typed in the set's language.
    pictures.save("text", creation_page<Tedit_linea>("Text", [&pictures](Tedit_linea& e) {
        e.nuovo_testo->setText(pictures.tr("Press S1 to start the cycle", "Premi S1 per avviare il ciclo"));
    }));
    pictures.save("colours", creation_page<QDialog>("Colors", [](QDialog&) {}));
    // Opened by show_modal directly, not by a menu item, so no pending command is dropped after
    // it.
    pictures.save("print", dialog_picture([] { show_modal(disponibile); }, {}));
}

void example_pictures(PictureSet& pictures) {
    // Each example plays a while, so that its lines show what carries air or current.
    auto playing = [&](const char* item, const char* name, int ticks) {
        open_example(item);
        tick(ticks);
        pictures.save(name, sheet_picture());
    };
    // Examples are opened one over another without closing. open_example answers "no" to the
    // questions, so nothing is saved from the one before.
    playing("Ciclo6", "demo-sequencer", 140);
    playing("_17", "symbols-eu", 40);
    playing("_29", "symbols-us", 40);
    playing("_20", "demo-electro", 60);
    // The PLC cycle caught while A stands out on its limit switch a1: the rung of a1 conducts.
    open_example("cic_47");
    // The cycle idles for 30 ticks, then SB1 is held for 3 ticks and released to start it.
    tick(30);
    press("SB1");
    tick(3);
    release();
    const auto rod_out = [] {
        // True as soon as any cylinder's rod advancement equals 7.
        for (const cilindro& c : cilindri)
            if (c.get_avanzamento_stelo() == 7) return true;
        return false;
    };
    // tick_until returning false stops the run, so no picture of a cycle that never moved is
    // saved.
    if (!tick_until(rod_out)) throw std::runtime_error("plc-running: no rod came out");
    // Two further ticks before the grab, with a tighter margin of 4 pixels.
    tick(2);
    pictures.save("plc-running", sheet_picture(4));
    harvest_captions(Form1); // the commands' captions while a circuit runs
    // The PLC report of the last example, on the sheet as a document.
    close_example();
    quietly([] { carica_esempio_2d(join_path(join_path(program_folder(), "D"), "47.pn0")); });
    // The report dialog is grabbed with no filling.
    pictures.save("plc-report", dialog_picture([] { menu_command("Reportage"); }, {}));

    // The main window with a small circuit open, at a size whose captions stay legible on the page.
    quietly([] { carica_esempio_2d(join_path(join_path(program_folder(), "D"), "12.pn0")); });
    // The picture is taken in a smaller window, then the window goes back to the 1280×800 that
    // start_program set.
    window_size(1000, 680);
    pictures.save("main-window", window_picture());
    window_size(1280, 800);
    // The step button is clicked once before the captions are harvested and once after. The
    // harvest therefore sees the window between the two clicks.
    quietly([] { Form1->b_sim_passoClick(); });
    harvest_captions(Form1); // the commands' captions while a circuit runs step by step
    quietly([] { Form1->b_sim_passoClick(); });
}
