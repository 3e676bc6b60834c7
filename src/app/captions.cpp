/*
 * Sets the texts of the main window's menu actions and tool-bar hints for English or Italian; any
 * other language leaves captions and hints as they are. Most captions come from the shared menu
 * table, picked by flags: applica_didascalie_menu takes entries with none of menu_kept,
 * menu_by_hints or menu_state, while applica_suggerimenti takes the menu_by_hints ones together
 * with the tool-bar hint table. Toggle captions and grid or snap hints name the action a click
 * would do next, so they are read from the global flags and must be set again whenever those flags
 * change.
 */
#include "app/captions.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <QToolButton>

#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/menu_table.h"
#include "app/startup.h"
#include "document/save.h"
#include "model/store.h"

namespace {

// A name with no action in the window is skipped; the text is read as UTF-8 so non-ASCII
// characters in the tables keep their form.
void caption(const char* name, const char* english, const char* italian, bool english_language) {
    if (QAction* a = Form1->item(name)) a->setText(QString::fromUtf8(english_language ? english : italian));
}

void hint(const char* name, const char* english, const char* italian, bool english_language) {
    QToolButton* b = Form1->tool_button(name);
    const QString text = QString::fromUtf8(english_language ? english : italian);
    // The same hint again changes nothing; setting it would still send the change to the button.
    if (b && b->toolTip() != text) b->setToolTip(text);
}

} // namespace

void applica_didascalie_menu(const std::string& lingua) {
    const bool en = lingua == "Inglese";
    if (!en && lingua != "Italiano") {
        // The file-name panel loses its label; the rest stays as it is.
        QString name = QString::fromStdString(Form1->status(0)).trimmed().mid(10, 100).trimmed();
        Form1->set_status(0, name.toStdString());
        return;
    }
    QString name = QString::fromStdString(Form1->status(0)).trimmed().mid(10, 100).trimmed();
    // The name is kept and only the label around it is rebuilt in the new language.
    Form1->set_status(0, document_name_text(lingua, name.toStdString()));

    for (int i = 0; i < menu_entry_count; ++i) {
        const MenuEntry& e = menu_entries[i];
        // Entries with menu_by_hints are set by applica_suggerimenti, and the Show or Hide
        // captions below come from state, so setting them here would be overwritten or wrong.
        if (e.flags & (menu_kept | menu_by_hints | menu_state)) continue;
        caption(e.name, e.english, e.italian, en);
    }
    const bool grid = griglia_visibile == 1;
    caption("Show", grid ? "&Hide" : "&Show", grid ? "&Nascondi" : "&Mostra", en);
    caption("Show2", grid ? "&Hide" : "&Show", grid ? "&Nascondi" : "&Mostra", en);
    auto flag = [&](const char* name, bool shown) {
        caption(name, shown ? "&Hide" : "&Show", shown ? "&Nascondi" : "&Mostra", en);
    };
    flag("Show1", righelli_visibili == 1);
    flag("show_cursor", mostra_linee_cursore == 1);
    flag("show_selection", mostra_linee_trascinamento == 1);
    flag("show_line", mostra_linee_nuova_linea == 1);
    flag("Show_button_bar", !Form1->CoolBar1->isHidden());
    // This caption differs from the other toggles: no accelerator, and Visualizza rather than
    // Mostra in Italian.
    const bool screen = !Form1->disposizioni->isHidden();
    caption("screen_2", screen ? "Hide" : "Show", screen ? "Nascondi" : "Visualizza", en);
    const bool reference = griglia_riferimento == "si";
    caption("grid_rif", reference ? "Edit Reference Grid" : "New Reference Grid",
            reference ? "Modifica Griglia di Riferimento" : "Nuova Griglia di Riferimento", en);
    caption("snap_menu", "S&nap For Electric Components", "S&nap Per Componenti Elettrici", en);
}

void aggiorna_didascalie_griglia_snap() {
    const bool en = lingua_corrente == "Inglese";
    if (!en && lingua_corrente != "Italiano") return;
    // Each grid hint reads Hide only when the grid is visible in that mode: with a visible lines
    // grid, b_gri offers "Show Grid (Points Mode)" and b_lin "Hide Grid (Lines Mode)".
    const bool dots = griglia_visibile == 1 && tipo_griglia == "PUNTI";
    const bool lines = griglia_visibile == 1 && tipo_griglia == "LINEE";
    hint("b_gri", dots ? "Hide Grid (Points Mode)" : "Show Grid (Points Mode)",
         dots ? "Nascondi Griglia (Punti)" : "Mostra Griglia (Punti)", en);
    hint("b_lin", lines ? "Hide Grid (Lines Mode)" : "Show Grid (Lines Mode)",
         lines ? "Nascondi Griglia (Linee)" : "Mostra Griglia (Linee)", en);
    const bool snap = modo_snap == 1;
    hint("b_snap", snap ? "Reset Snap For Electric Components" : "Set Snap For Electric Components",
         snap ? "Rimuovi Snap Per Componenti Elettrici" : "Imposta Snap Per Componenti Elettrici", en);
    caption("snap_menu", "S&nap For Electric Components", "S&nap Per Componenti Elettrici", en);
    caption("sub_snap", snap ? "&Reset" : "&Set", snap ? "&Rimuovi" : "&Imposta", en);
    const bool griglia_3d = griglia_3d_visibile == 1;
    hint("b_lin_3", griglia_3d ? "Hide Grid" : "Show Grid",
         griglia_3d ? "Nascondi Griglia" : "Mostra Griglia", en);
    caption("griglia_3", griglia_3d ? "Hide Grid" : "Show Grid",
            griglia_3d ? "Nascondi Griglia" : "Mostra Griglia", en);
}

// The grid and snap hints follow lingua_corrente, not the argument, so the global must already
// hold the new language for all hints to agree.
void applica_suggerimenti(const std::string& lingua) {
    aggiorna_didascalie_griglia_snap();
    const bool en = lingua == "Inglese";
    if (!en && lingua != "Italiano") return;
    for (int i = 0; i < tool_bar_hint_count; ++i)
        hint(tool_bar_hints[i].name, tool_bar_hints[i].english, tool_bar_hints[i].italian, en);
    for (int i = 0; i < menu_entry_count; ++i) {
        const MenuEntry& e = menu_entries[i];
        if (e.flags & menu_by_hints) caption(e.name, e.english, e.italian, en);
    }
    Form1->Pan_2D->setToolTip(en ? "Show Pneumatic, Electropneumatic and PLC Circuits"
                                 : "Visualizza Circuiti Pneumatici, Elettropneumatici e PLC");
    Form1->Pan_3D->setToolTip(en ? "Show Tridimensional Machines" : "Visualizza Macchine Tridimensionali");
    // If the panel has no child label named Label6, this text is skipped.
    if (QLabel* l = Form1->disposizioni->findChild<QLabel*>("Label6")) l->setText(en ? "Screen View" : "Vista Schermo");
}
