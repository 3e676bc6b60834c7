// The main window's tool bar and menus: every button and item runs its command, so that the tool
// bar and the menus stay in step.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <set>

#include "app/colours_dialog.h"
#include "app/component_panels.h"
#include "app/examples.h"
#include "app/edit_frame.h"
#include "app/insert_wiring.h"
#include "app/main_window.h"
#include "app/menu_table.h"
#include "app/pending_commands.h"
#include "app/plc_commands.h"
#include "document/load_services.h"
#include "elements/cell/cell_forms.h"
#include "drawing/redraw.h"
#include "platform/forms/modal.h"
#include "reports/plc_labels.h"
#include "reports/report_forms.h"
#include "app/run_panels.h"
#include "simulation/control/diagnosis.h"
#include "simulation/control/run_control.h"

namespace {

using Handler = void (TForm1::*)();

// Pairs a control name with a TForm1 member function; wire_commands calls it on the main window
// through a pointer to member.
struct Wire {
    const char* control; // tool button, panel button or menu item
    Handler handler;
};

// Names are looked up at wiring time. A name may be a tool button, a menu item or both, and each
// control found is connected to the handler, so b_sim and b_sim_menu both reach b_simClick. Names
// with no control are skipped without error. Many names share a handler; for example Memory,
// memoria_e and the three memory buttons all run MemoryClick.
const Wire wires[] = {
    // Files and reports.
    {"b_nuovo", &TForm1::b_nuovoClick},
    {"New", &TForm1::NewClick},
    {"b_open", &TForm1::b_openClick},
    {"Open", &TForm1::OpenClick},
    {"b_open_2", &TForm1::b_open_2Click},
    {"Import", &TForm1::ImportClick},
    {"b_save", &TForm1::b_saveClick},
    {"Save", &TForm1::SaveClick},
    {"b_save_2", &TForm1::b_save_2Click},
    {"Saveas", &TForm1::SaveasClick},
    {"b_save_3", &TForm1::b_save_3Click},
    {"SaveSelection", &TForm1::SaveSelectionClick},
    {"b_print", &TForm1::b_printClick},
    {"Print", &TForm1::PrintClick},
    {"b_report", &TForm1::b_reportClick},
    {"Report1", &TForm1::Report1Click},
    {"b_reportage", &TForm1::b_reportageClick},
    {"Reportage", &TForm1::ReportageClick},
    {"b_nomi", &TForm1::b_nomiClick},
    {"nomi_plc", &TForm1::nomi_plcClick},
    {"b_indirizzi", &TForm1::b_indirizziClick},
    {"indirizzi_plc", &TForm1::indirizzi_plcClick},
    {"Exit", &TForm1::ExitClick},
    // Editing.
    {"b_copy", &TForm1::b_copyClick},
    {"Copy", &TForm1::CopyClick},
    {"b_cut", &TForm1::b_cutClick},
    {"Cut", &TForm1::CutClick},
    {"b_sel_all", &TForm1::b_sel_allClick},
    {"Select_all", &TForm1::Select_allClick},
    {"b_delete", &TForm1::b_deleteClick},
    {"Delete", &TForm1::DeleteClick},
    {"b_undo", &TForm1::b_undoClick},
    {"Undo", &TForm1::UndoClick},
    {"b_redo", &TForm1::b_redoClick},
    {"Redo", &TForm1::RedoClick},
    {"Units", &TForm1::UnitsClick},
    {"modifica", &TForm1::modificaClick},
    {"b_modifica", &TForm1::b_modificaClick},
    // Component panels.
    {"b_pneu", &TForm1::b_pneuClick},
    {"b_pneu_menu", &TForm1::b_pneu_menuClick},
    {"b_simboli_PN", &TForm1::b_simboli_PNClick},
    {"b_simboli_PN_menu", &TForm1::b_simboli_PN_menuClick},
    {"Cylinder", &TForm1::CylinderClick},
    {"b_cil_pan", &TForm1::b_cil_panClick},
    {"Valve", &TForm1::ValveClick},
    {"b_valve_pan", &TForm1::b_valve_panClick},
    {"Text", &TForm1::TextClick},
    {"b_testo", &TForm1::b_testoClick},
    {"menu_motore", &TForm1::menu_motoreClick},
    {"b_motore", &TForm1::b_motoreClick},
    {"menu_contatto_motore", &TForm1::menu_contatto_motoreClick},
    {"b_motore_euro", &TForm1::b_motore_euroClick},
    {"b_motore_usa", &TForm1::b_motore_usaClick},
    {"Memory", &TForm1::MemoryClick},
    {"memoria_e", &TForm1::MemoryClick},
    {"b_Memory_pan", &TForm1::MemoryClick},
    {"b_Memory_e", &TForm1::MemoryClick},
    {"b_Memory_e_USA", &TForm1::MemoryClick},
    {"LogicUnits1", &TForm1::LogicUnits1Click},
    {"b_logica_pan", &TForm1::LogicUnits1Click},
    {"logic_e", &TForm1::logic_eClick},
    {"b_logica_e", &TForm1::logic_eClick},
    {"b_logica_e_USA", &TForm1::logic_eClick},
    {"Sequencer1", &TForm1::Sequencer1Click},
    {"Sequencer", &TForm1::Sequencer1Click},
    {"b_sequen_pan", &TForm1::Sequencer1Click},
    {"Counter", &TForm1::CounterClick},
    {"b_cont_pan", &TForm1::CounterClick},
    {"Timer", &TForm1::TimerClick},
    {"b_temp_pan", &TForm1::TimerClick},
    {"counter_e", &TForm1::counter_eClick},
    {"b_cont_e", &TForm1::counter_eClick},
    {"b_cont_e_USA", &TForm1::counter_eClick},
    {"b_2", &TForm1::counter_eClick},
    {"SpeedButton18", &TForm1::counter_eClick},
    {"contatore_plc", &TForm1::contatore_plcClick},
    {"b_counter", &TForm1::contatore_plcClick},
    {"confronto_plc", &TForm1::confronto_plcClick},
    {"b_conf", &TForm1::confronto_plcClick},
    {"operazione_plc", &TForm1::operazione_plcClick},
    {"b_oper", &TForm1::operazione_plcClick},
    {"temporizzatore_plc", &TForm1::temporizzatore_plcClick},
    {"b_timer", &TForm1::temporizzatore_plcClick},
    {"rip_ultimo", &TForm1::rip_ultimoClick},
    {"b_elett", &TForm1::b_elettClick},
    {"b_plc", &TForm1::b_plcClick},
    {"b_plc_menu", &TForm1::b_plc_menuClick},
    {"b_3D", &TForm1::b_3DClick},
    {"b_3D_menu", &TForm1::b_3D_menuClick},
    {"b_cart", &TForm1::b_cartClick},
    {"RobotCartesiano1", &TForm1::RobotCartesiano1Click},
    {"b_cil", &TForm1::cilindrico_newClick},
    {"RobotCilindrico1", &TForm1::RobotCilindrico1Click},
    {"b_trasp", &TForm1::b_traspClick},
    {"trasportatoreLineare1", &TForm1::trasportatoreLineare1Click},
    {"b_rot", &TForm1::b_rotClick},
    {"trasportatoreRotativo1", &TForm1::trasportatoreRotativo1Click},
    {"b_alim", &TForm1::b_alimClick},
    {"Alimentatore1", &TForm1::Alimentatore1Click},
    {"b_scar", &TForm1::b_scarClick},
    {"Scarico1", &TForm1::Scarico1Click},
    // Simulation.
    {"b_sim", &TForm1::b_simClick},
    {"b_sim_menu", &TForm1::b_simClick},
    {"b_sim_passo", &TForm1::b_sim_passoClick},
    {"b_sim_passo_menu", &TForm1::b_sim_passoClick},
    {"b_diagnosi", &TForm1::b_diagnosiClick},
    {"b_diagnosi_menu", &TForm1::b_diagnosiClick},
    // View.
    {"b_color", &TForm1::b_colorClick},
    {"Colors", &TForm1::ColorsClick},
    {"b_ridisegna", &TForm1::b_ridisegnaClick},
    {"Ridis", &TForm1::RidisClick},
    {"b_zoom_piu", &TForm1::b_zoom_piuClick},
    {"Zoom_piu", &TForm1::Zoom_piuClick},
    {"z_piu_3d", &TForm1::b_zoom_piuClick},
    {"Zoom1", &TForm1::b_zoom_piuClick},
    {"b_zoom_meno", &TForm1::b_zoom_menoClick},
    {"Zoom_meno", &TForm1::Zoom_menoClick},
    {"z_meno_3d", &TForm1::b_zoom_menoClick},
    {"Zoom2", &TForm1::b_zoom_menoClick},
    {"b_zoom_all", &TForm1::b_zoom_allClick},
    {"ZoomAll", &TForm1::ZoomAllClick},
    {"b_zoom_win", &TForm1::b_zoom_winClick},
    {"ZoomWin", &TForm1::ZoomWinClick},
    {"b_gri", &TForm1::b_griClick},
    {"Show", &TForm1::ShowClick},
    {"b_lin", &TForm1::b_linClick},
    {"Show2", &TForm1::Show2Click},
    {"b_snap", &TForm1::b_snapClick},
    // The 3D view.
    {"Pul_2D", &TForm1::Pul_2DClick},
    {"Pul_3D", &TForm1::Pul_3DClick},
    {"tridime", &TForm1::tridimeClick},
    {"tridime_2", &TForm1::tridime_2Click},
    {"Vista3D1", &TForm1::Vista3D1Click},
    {"sop", &TForm1::sopClick},
    {"sop_2", &TForm1::sop_2Click},
    {"Vistadallalto1", &TForm1::Vistadallalto1Click},
    {"dav", &TForm1::davClick},
    {"die", &TForm1::dieClick},
    {"des", &TForm1::desClick},
    {"sin", &TForm1::sinClick},
    {"sot", &TForm1::sotClick},
    {"_zoom_men", &TForm1::_zoom_menClick},
    {"_zoom_piu", &TForm1::_zoom_piuClick},
    {"assi", &TForm1::assiClick},
    {"assi_mir", &TForm1::assi_mirClick},
    {"scroll_3", &TForm1::scroll_3Click},
    {"b_lin_3", &TForm1::b_lin_3Click},
    {"griglia_3", &TForm1::griglia_3Click},
    {"b_color_3D", &TForm1::b_color_3DClick},
    {"Colori_3", &TForm1::Colori_3Click},
    {"sub_snap", &TForm1::sub_snapClick},
    {"Show1", &TForm1::Show1Click},
    {"show_cursor", &TForm1::show_cursorClick},
    {"show_selection", &TForm1::show_selectionClick},
    {"show_line", &TForm1::show_lineClick},
    {"Show_button_bar", &TForm1::Show_button_barClick},
    {"screen_2", &TForm1::screen_2Click},
    // Settings.
    {"USA", &TForm1::USAClick},
    {"letterale", &TForm1::letteraleClick},
    {"iec", &TForm1::iecClick},
    {"Europe", &TForm1::EuropeClick},
    {"label_si", &TForm1::label_siClick},
    {"label_no", &TForm1::label_noClick},
    {"convenzionale", &TForm1::convenzionaleClick},
    {"iso", &TForm1::isoClick},
    {"Nessuno", &TForm1::NessunoClick},
    {"con_let", &TForm1::con_letClick},
    {"con_iso", &TForm1::con_isoClick},
    {"nomor", &TForm1::nomorClick},
    {"iecmor", &TForm1::iecmorClick},
    {"grid_rif", &TForm1::grid_rifClick},
    {"incrocio", &TForm1::incrocioClick},
    {"triangolo", &TForm1::triangoloClick},
    {"Palla", &TForm1::PallaClick},
    // Language, examples, help.
    {"English", &TForm1::EnglishClick},
    {"Italian", &TForm1::ItalianClick},
    {"Chiudi1", &TForm1::Chiudi1Click},
    {"Chiudi2", &TForm1::Chiudi2Click},
    {"Help_2", &TForm1::Help_2Click},
    {"Help_3", &TForm1::Help_3Click},
    {"b_about", &TForm1::b_aboutClick},
};

// Wired by the main window itself; the 3D menu's "Scroll" item only shows the scroll button's text
// and has no command.
const std::set<std::string> own_wiring = {"b_elett_menu", "Scroll1"};

} // namespace

// Connects the controls in this order: the insert commands, the table above, the examples, the PLC
// commands, and last a fallback for whatever is left. The fallback skips only names already in
// wired, so running it earlier would give controls that also get a real handler a second
// connection to comando_in_arrivo.
void TForm1::wire_commands() {
    // Starting from own_wiring keeps b_elett_menu and Scroll1 out of the fallback.
    std::set<std::string> wired = own_wiring;
    collega_comandi_inserimento(this, wired);
    for (const Wire& w : wires) {
        // The member pointer is copied into the lambda together with this, so each connection
        // keeps its own handler after the loop has moved on.
        const Handler h = w.handler;
        bool found = false;
        if (QToolButton* b = tool_button(w.control)) {
            QObject::connect(b, &QToolButton::clicked, this, [this, h] { (this->*h)(); });
            found = true;
        }
        // A name that is a menu gets no triggered connection; only plain items run a handler.
        if (!menu(w.control))
            if (QAction* a = item(w.control)) {
                QObject::connect(a, &QAction::triggered, this, [this, h] { (this->*h)(); });
                found = true;
            }
        // Names connected here are recorded so the fallback loops below leave them alone.
        if (found) wired.insert(w.control);
    }
    // The examples and PLC wiring return the names they connected; adding them keeps those
    // controls out of the fallback as well.
    for (const std::string& name : collega_esempi()) wired.insert(name);
    for (const std::string& name : collega_comandi_plc()) wired.insert(name);

    // Every other menu item and button belongs to a command of a later part of the program.
    for (int i = 0; i < menu_entry_count; ++i) {
        const std::string name = menu_entries[i].name;
        if (wired.count(name) || menu(name)) continue;
        if (QAction* a = item(name))
            QObject::connect(a, &QAction::triggered, this, [name] { comando_in_arrivo(name + "Click"); });
    }
    // Searches every tool button under client at any depth. A button is wired only when
    // tool_button returns that same object for its name, so when several buttons share a name,
    // only the one the lookup finds gets the fallback.
    for (QToolButton* b : client->findChildren<QToolButton*>()) {
        const std::string name = b->objectName().toStdString();
        if (wired.count(name) || tool_button(name) != b) continue;
        // name is captured by value, so the lambda keeps its own copy after the loop's string is
        // gone.
        QObject::connect(b, &QToolButton::clicked, this, [name] { comando_in_arrivo(name + "Click"); });
    }

    // These push buttons are wired directly, because neither the table nor the fallback loops look
    // at push buttons.
    QObject::connect(prendi_fuoco, &QPushButton::clicked, this, [this] { prendi_fuocoClick(); });
    QObject::connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    QObject::connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    QObject::connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    collega_maniglie();
}

// chiusura_in_corso is set to 0 before nuova_attrezzatura runs, so the new equipment is started
// with it cleared whatever its earlier value.
void TForm1::b_nuovoClick() {
    chiusura_in_corso = 0;
    nuova_attrezzatura();
}
void TForm1::b_openClick() { apri(); }
void TForm1::b_open_2Click() { importa(); }
void TForm1::b_saveClick() { salva_attrezzatura(""); }
void TForm1::b_save_2Click() { salva_come(); }
void TForm1::b_save_3Click() { salva_selezione(); }
void TForm1::b_reportClick() { show_modal(Report); }
void TForm1::Report1Click() { show_modal(Report); }
void TForm1::b_reportageClick() { apri_report_plc(); }
void TForm1::ReportageClick() { apri_report_plc(); }
// "nomi" and "indirizzi" choose which listing mostra_nomi_indirizzi_plc shows; the button and the
// menu item of each pass the same string.
void TForm1::b_nomiClick() { mostra_nomi_indirizzi_plc("nomi"); }
void TForm1::nomi_plcClick() { mostra_nomi_indirizzi_plc("nomi"); }
void TForm1::b_indirizziClick() { mostra_nomi_indirizzi_plc("indirizzi"); }
void TForm1::indirizzi_plcClick() { mostra_nomi_indirizzi_plc("indirizzi"); }
// sincronizza_riquadro runs after avvia_copia, so it sees the state the copy leaves; cut follows
// the same order.
void TForm1::b_copyClick() { avvia_copia(); sincronizza_riquadro(); }
void TForm1::CopyClick() { avvia_copia(); sincronizza_riquadro(); }
void TForm1::b_cutClick() { avvia_taglio(); sincronizza_riquadro(); }
void TForm1::CutClick() { avvia_taglio(); sincronizza_riquadro(); }
void TForm1::b_sel_allClick() { seleziona_tutto(); }
void TForm1::Select_allClick() { seleziona_tutto(); }
void TForm1::b_deleteClick() { elimina_selezione(); }
void TForm1::DeleteClick() { elimina_selezione(); }
// una_passata lives for the whole call: it is built before ripristina_undo and destroyed after it
// returns, so its construction and destruction bracket the restore.
void TForm1::b_undoClick() {
    const RedrawBatch una_passata;
    ripristina_undo();
}
// The same bracketing applies to redo.
void TForm1::b_redoClick() {
    const RedrawBatch una_passata;
    ripristina_redo();
}
void TForm1::b_pneuClick() { alterna_pannello_pneumatico(); }
void TForm1::b_pneu_menuClick() { alterna_pannello_pneumatico(); }
void TForm1::b_elettClick() { alterna_pannello_elettrico(); }
void TForm1::b_plcClick() { alterna_pannello_plc(); }
void TForm1::b_plc_menuClick() { alterna_pannello_plc(); }
// Runs the same toggle as b_plcClick and b_plc_menuClick.
void TForm1::ToolButton2Click() { alterna_pannello_plc(); }
void TForm1::b_3DClick() { alterna_pannello_3d(); }
void TForm1::b_3D_menuClick() { alterna_pannello_3d(); }
void TForm1::b_cartClick() { nuovo_robot_cartesiano(); }
void TForm1::RobotCartesiano1Click() { nuovo_robot_cartesiano(); }
// The b_cil table entry points here, and this runs the same creator as RobotCilindrico1Click.
void TForm1::cilindrico_newClick() { nuovo_robot_cilindrico(); }
void TForm1::RobotCilindrico1Click() { nuovo_robot_cilindrico(); }
void TForm1::b_traspClick() { nuovo_trasportatore_lineare(); }
void TForm1::trasportatoreLineare1Click() { nuovo_trasportatore_lineare(); }
void TForm1::b_rotClick() { nuovo_trasportatore_rotativo(); }
void TForm1::trasportatoreRotativo1Click() { nuovo_trasportatore_rotativo(); }
void TForm1::b_alimClick() { apri_nuovo_alimentatore(); }
void TForm1::Alimentatore1Click() { apri_nuovo_alimentatore(); }
void TForm1::b_scarClick() { apri_nuovo_scaricatore(); }
void TForm1::Scarico1Click() { apri_nuovo_scaricatore(); }
// The two simulation buttons differ only in the mode string passed; each has a menu name in the
// table that reaches the same handler.
void TForm1::b_simClick() { avvia_arresta_simulazione("continua"); }
void TForm1::b_sim_passoClick() { avvia_arresta_simulazione("passo-passo"); }
void TForm1::b_diagnosiClick() { esegui_diagnosi(); }
void TForm1::b_colorClick() { show_modal(colori); }
void TForm1::ColorsClick() { show_modal(colori); }

// nascondi_punti_marcati is set to 1 before ridisegna_circuito runs. RidisClick calls this method,
// so the menu item always does exactly what the button does.
void TForm1::b_ridisegnaClick() {
    nascondi_punti_marcati = 1;
    ridisegna_circuito();
}
void TForm1::RidisClick() { b_ridisegnaClick(); }

// The table also routes z_piu_3d and Zoom1 here, and z_meno_3d and Zoom2 to b_zoom_menoClick.
void TForm1::b_zoom_piuClick() { zoom_piu(); }
void TForm1::Zoom_piuClick() { zoom_piu(); }
void TForm1::b_zoom_menoClick() { zoom_meno(); }
void TForm1::Zoom_menoClick() { zoom_meno(); }
void TForm1::b_zoom_allClick() { zoom_tutto(); }
void TForm1::ZoomAllClick() { zoom_tutto(); }
void TForm1::b_zoom_winClick() { zoom_finestra(); }
void TForm1::ZoomWinClick() { zoom_finestra(); }
// The button and the menu item of each grid style pass the same string to imposta_griglia.
void TForm1::b_griClick() { imposta_griglia("PUNTI"); }
void TForm1::ShowClick() { imposta_griglia("PUNTI"); }
void TForm1::b_linClick() { imposta_griglia("LINEE"); }
void TForm1::Show2Click() { imposta_griglia("LINEE"); }
// Shared by b_snap and the sub_snap menu item.
void TForm1::b_snapClick() { alterna_snap(); }
void TForm1::sub_snapClick() { alterna_snap(); }

void TForm1::Button7Click() {
    // A debugging aid: robot 1 in black on red, straight on the sheet picture.
    image_canvas.pen.colour = Qt::black;
    image_canvas.brush.colour = Qt::red;
    image_canvas.brush.style = BrushStyle::solid;
    disegna_robot(1);
}
// Button8 and Button9 redraw without setting nascondi_punti_marcati, unlike b_ridisegnaClick.
void TForm1::Button8Click() { ridisegna_circuito(); }
void TForm1::Button9Click() { ridisegna_circuito(); }
void TForm1::PaintBox1Paint() {}
void TForm1::UnitsClick() {}
