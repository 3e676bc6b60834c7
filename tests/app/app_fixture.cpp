/*
 * Gives each test a program folder of its own, holding two minimal catalogues, resets the globals
 * a previous test could leave set, and drives the main window as a user would. SetUp points the
 * program at a fresh temporary folder and clears the paths, the region, the snap, the sheet waits
 * and the current command. TearDown destroys the forms and restores the toolkit language, the
 * folder and the snap. The helpers (Save As through its dialog, zooming, listing enabled commands
 * or selected elements, making a valve or a cylinder) expect create_forms or start_shown to have
 * made Form1 first.
 */
#include "app_fixture.h"

#include <QAction>
#include <QDir>
#include <QString>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

#include "app/document_forms.h"
#include "app/forms.h"
#include "sheet/globals.h"
#include "app/main_window.h"
#include "app/menu_table.h"
#include "app/settings_files.h"
#include "app/startup.h"
#include "document/containers.h"
#include "editor/edit_commands.h"
#include "editor/picking_records.h"
#include "elements/actuators/cylinder_entries.h"
#include "elements/properties/page_apply.h"
#include "elements/valves/new_valve_apply.h"
#include "model/store.h"
#include "platform/forms/application.h"
#include "platform/paths.h"
#include "app/tick.h"
#include "test_support.h"

void AppTest::SetUp() {
    // The store is emptied before anything else, so no element of the previous test survives.
    reset_store();
    folder = make_temp_folder();
    set_program_folder(folder);
    QDir(QString::fromStdString(folder)).mkpath("A");
    QDir(QString::fromStdString(folder)).mkpath("C");
    // Each line is a three-digit message number and its text, so these catalogues word only
    // messages 0 to 2; fixtures that need more write their own.
    write_catalogue("A.exe", {"000Zero", "001One", "002Two"});
    write_catalogue("B.exe", {"000Zero", "001Uno", "002Due"});
    argomenti_programma.clear();
    cartella_programma.clear();
    cartella_dati.clear();
    cartella_esempi.clear();
    cartella_manuali.clear();
    regione.clear();
    etichettatura_contatti.clear();
    forma_sorgente_predefinita.clear();
    // The copy structure goes back to its default-constructed state.
    copia = Tcopia();
    larghezza_finestra = altezza_finestra = 0;
    modo_snap = modo_snap_comandi = 0; // the snap button, which the electric commands and moves obey
    // Nothing a previous test left waiting or armed on the sheet takes this test's clicks.
    azzera_attese_riquadro();
    azzera_stato_puntamento();
    comando_corrente.clear();
}

void AppTest::TearDown() {
    distruggi_forme();
    set_toolkit_italian(false); // a test left in Italian leaves the toolkit's texts to the next
    set_program_folder("");
    argomenti_programma.clear();
    modo_snap = modo_snap_comandi = 0; // nor to a test without the fixture
}

void AppTest::write_catalogue(const std::string& file, const std::vector<std::string>& lines,
                              std::string root) {
    // With no root, write_catalogue("A.exe", lines) writes <folder>/A/A.exe.
    if (root.empty()) root = folder;
    QDir(QString::fromStdString(root)).mkpath("A");
    std::string text;
    // Every line ends in CR LF, the last one too, as the shipped catalogues must.
    for (const auto& l : lines)
        text += l + "\r\n";
    write_file(join_path(join_path(root, "A"), file), text);
}

void AppTest::write_setting(const std::string& file, const std::string& content) {
    write_file(join_path(join_path(folder, "C"), file), content);
}

void AppTest::copy_shipped(const std::vector<std::string>& subfolders) {
    for (const std::string& sub : subfolders) {
        // Only the plain files of each shipped folder are copied, byte for byte; subfolders inside
        // it are not walked.
        const QDir shipped(QString::fromStdString(std::string(QUORVANE_DATA) + "/" + sub));
        const std::string target = join_path(folder, sub);
        QDir().mkpath(QString::fromStdString(target));
        for (const QString& f : shipped.entryList(QDir::Files))
            write_file(join_path(target, f.toStdString()), read_file(shipped.filePath(f).toStdString()));
    }
}

void AppTest::create_forms(std::vector<std::string> arguments) {
    argomenti_programma = std::move(arguments);
    crea_forme();
    // Each run starts from a 1280×900 window; start_shown then resizes it to what the test asks.
    Form1->resize(1280, 900);
}

void AppTest::start_shown(int width, int height) {
    // The settings file that selects the European set.
    write_setting("rrr.exe", "Europa\r\n");
    create_forms();
    Form1->resize(width, height);
    Form1->show();
    avvia_programma();
    // With the stored width zeroed, the one tick called here lays the sheet out for the window
    // just shown.
    larghezza_finestra = 0;
    Form1->Timer1Timer();
    // Dialogs recorded during startup are dropped, so a test sees only its own.
    modal.clear();
}

std::map<std::string, bool> AppTest::commands_enabled() {
    std::map<std::string, bool> stato;
    for (const QToolButton* b : Form1->ToolBar1->findChildren<QToolButton*>()) {
        const std::string nome = b->objectName().toStdString();
        // Buttons with no name, and the toolkit's internal ones whose names start with qt_, are
        // skipped; a key reads like "button b_sim".
        if (!nome.empty() && !nome.starts_with("qt_")) stato["button " + nome] = b->isEnabled();
    }
    // These two view buttons are not on the tool bar, so they are read by name.
    for (const char* nome : {"tridime", "sop"})
        stato[std::string("button ") + nome] = Form1->is_enabled(nome);
    for (int i = 0; i < menu_entry_count; ++i)
        stato[std::string("menu ") + menu_entries[i].name] = Form1->is_enabled(menu_entries[i].name);
    return stato;
}

std::vector<std::string> AppTest::commands_changed(const std::map<std::string, bool>& now,
                                                   const std::map<std::string, bool>& before) {
    std::vector<std::string> names;
    for (const auto& [name, enabled] : now)
        if (before.at(name) != enabled) names.push_back(name + (enabled ? " on" : " off"));
    return names;
}

std::string AppTest::save_as(const std::string& cartella, const std::string& nome) {
    // When the recorder sees the dialog, it opens the folder, types the name and presses OK; the
    // hook is cleared afterwards, so later dialogs are not answered too.
    modal.on_form = [cartella, nome](QDialog*) {
        save->apri_cartella(cartella);
        save->singolo->setText(QString::fromStdString(nome));
        save->OKClick();
    };
    Form1->item("Saveas")->trigger();
    modal.on_form = nullptr;
    return read_file(join_path(cartella, nome));
}

void AppTest::zoom_to(int livello) {
    // A step that changes nothing (the 3D view shown) ends the walk.
    for (int prima = 0; livello_zoom != livello && livello_zoom != prima;) {
        prima = livello_zoom;
        if (livello_zoom < livello)
            Form1->b_zoom_piuClick();
        else
            Form1->b_zoom_menoClick();
    }
}

void AppTest::texts_at_ladder_ends() {
    // Text 1 gets the smallest size and text 2 the largest.
    for (const auto& [indice, dimensione] : {std::pair{1, "8"}, std::pair{2, "72"}}) {
        VociModificaTesto v;
        v.indice = indice;
        v.dimensione = dimensione;
        ASSERT_TRUE(applica_modifica_testo(v));
    }
}

std::vector<std::string> AppTest::selected_elements() {
    std::vector<std::string> found;
    auto scan = [&found](const char* kind, const auto& array) {
        // Slot 0 is skipped; names are the kind plus the slot, as in "valve 2".
        for (size_t s = 1; s < array.size(); ++s)
            if (array[s].get_selezionato() == 1) found.push_back(kind + std::to_string(s));
    };
    scan("cylinder ", cilindri);
    scan("valve ", valvole);
    scan("line ", linee);
    scan("source ", sorgenti);
    scan("block ", programmi);
    scan("robot ", elenco_robot);
    return found;
}

int make_new_valve(const std::string& name) {
    SceltaNuovaValvola s;
    s.nome = name;
    // From a string, not a literal: GCC 12 at -O3 takes the literal's copy for a read of an unset
    // string (-Wmaybe-uninitialized).
    s.comando_sinistro = s.comando_destro = std::string("PN");
    s.tipo = "A";
    s.orientamento = "ori_nor";
    return crea_nuova_valvola(s);
}

int make_new_cylinder(const std::string& name) {
    VociNuovoCilindro v;
    v.nome = name;
    // Limit switches are the lowercase name followed by 0 and 1: "A" gives "a0" and "a1".
    const QString switches = QString::fromStdString(name).toLower();
    v.primo_fin = (switches + "0").toStdString();
    v.secondo_fin = (switches + "1").toStdString();
    return crea_cilindro(v);
}
