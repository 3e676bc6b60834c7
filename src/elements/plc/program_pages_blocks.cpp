// The pages of program blocks and block calls.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "elements/plc/plc_apply.h"
#include "elements/plc/program_form.h"
#include "elements/plc/program_widgets.h"
#include "model/store.h"
#include "sheet/globals.h"

using namespace plc_widgets;

// Builds the four pages of blocks and calls, each placed at (8, 8), with each page's OK tied to
// its own handler and each Cancel to CancelClick. On each edit page the Old group shows the record
// as it is and the New group takes the changes.
void TProgram::crea_pagine_blocchi() {
    Box_new = gruppo(this, "Box_new", 8, 8, 321, 193);
    Label_nome = scritta(Box_new, "Label_nome", 16, 24, 200);
    campo_nome = campo(Box_new, "campo_nome", 16, 42, 200);
    Image2 = figura(Box_new, "Image2", 228, 18, 80, 50);
    // The block figure is set once here; FormActivate does not reset it.
    mostra(Image2, figura_blocco(), "blocco");
    Label_larghezza = scritta(Box_new, "Label_larghezza", 16, 72, 300);
    campo_larghezza = campo(Box_new, "campo_larghezza", 16, 90, 60);
    snap_prog = spunta(Box_new, "snap_prog", 16, 122);
    OK = bottone(Box_new, "OK", "OK", 150, 156);
    Cancel = bottone(Box_new, "Cancel", "Cancel", 234, 156);
    on_click(OK, [this] { OKClick(); });
    on_click(Cancel, [this] { CancelClick(); });

    // The edit page is taller (305) than the new page (193) so that it can hold both groups, in
    // line with the 353 form height it is given.
    Box_Edit = gruppo(this, "Box_Edit", 8, 8, 321, 305);
    GroupBox2 = gruppo(Box_Edit, "GroupBox2", 8, 16, 305, 100);
    Label1 = scritta(GroupBox2, "Label1", 8, 18, 120);
    Edit1 = campo_fisso(GroupBox2, "Edit1", 130, 16);
    Label2 = scritta(GroupBox2, "Label2", 8, 46, 120);
    Edit2 = campo_fisso(GroupBox2, "Edit2", 130, 44, 60);
    CheckBox2 = spunta_fissa(GroupBox2, "CheckBox2", 8, 74);
    GroupBox3 = gruppo(Box_Edit, "GroupBox3", 8, 122, 305, 120);
    Label4 = scritta(GroupBox3, "Label4", 8, 18, 120);
    Edit4 = campo(GroupBox3, "Edit4", 130, 16);
    Label5 = scritta(GroupBox3, "Label5", 8, 42, 295);
    Edit5 = campo(GroupBox3, "Edit5", 8, 62, 60);
    CheckBox1 = spunta(GroupBox3, "CheckBox1", 8, 94);
    CheckBox3 = spunta(Box_Edit, "CheckBox3", 16, 250);
    Button2 = bottone(Box_Edit, "Button2", "OK", 150, 272);
    Button1 = bottone(Box_Edit, "Button1", "Cancel", 234, 272);
    on_click(Button2, [this] { Button2Click(); });
    on_click(Button1, [this] { CancelClick(); });

    Box_new_call = gruppo(this, "Box_new_call", 8, 8, 321, 193);
    Label_call = scritta(Box_new_call, "Label_call", 16, 24, 200);
    nome_call = campo(Box_new_call, "nome_call", 16, 42, 200);
    Image1 = figura(Box_new_call, "Image1", 228, 18, 80, 50);
    mostra(Image1, figura_chiamata(), "chiamata");
    // Apart from the name, the snap box is the only option of a new call.
    Check_call = spunta(Box_new_call, "Check_call", 16, 80);
    Button4 = bottone(Box_new_call, "Button4", "OK", 150, 156);
    annulla_call = bottone(Box_new_call, "annulla_call", "Cancel", 234, 156);
    on_click(Button4, [this] { Button4Click(); });
    on_click(annulla_call, [this] { CancelClick(); });

    GroupBox1 = gruppo(this, "GroupBox1", 8, 8, 321, 305);
    GroupBox4 = gruppo(GroupBox1, "GroupBox4", 8, 16, 305, 90);
    Label_old_blocco = scritta(GroupBox4, "Label_old_blocco", 8, 18, 150);
    campo_vecchio_blocco = campo_fisso(GroupBox4, "campo_vecchio_blocco", 8, 36);
    CheckBox4 = spunta_fissa(GroupBox4, "CheckBox4", 8, 64);
    GroupBox5 = gruppo(GroupBox1, "GroupBox5", 8, 112, 305, 90);
    Label_new_blocco = scritta(GroupBox5, "Label_new_blocco", 8, 18, 150);
    campo_nuovo_blocco = campo(GroupBox5, "campo_nuovo_blocco", 8, 36);
    CheckBox5 = spunta(GroupBox5, "CheckBox5", 8, 64);
    CheckBox6 = spunta(GroupBox1, "CheckBox6", 16, 214);
    Button5 = bottone(GroupBox1, "Button5", "OK", 150, 272);
    Button3 = bottone(GroupBox1, "Button3", "Cancel", 234, 272);
    on_click(Button5, [this] { Button5Click(); });
    on_click(Button3, [this] { CancelClick(); });
}

// Fills the page of the current mode with English and Italian captions and default values. Only
// the creating modes set comando_corrente; the edit pages leave it as it was.
void TProgram::prepara_blocchi() {
    const std::string& m = modo_programma;
    if (m == "nuova_call") {
        comando_corrente = "nuova_chiamata_blocco_plc";
        titolo(this, " New Block Call", " Nuova Chiamata Blocco");
        testo(Label_call, "Block Name", "Nome Blocco");
        testo(annulla_call, "Cancel", "Annulla");
        testo(Check_call, "Subjected to Snap", "Soggetto allo Snap");
        nome_call->clear();
        // A new call starts with an empty name and under snap.
        Check_call->setChecked(true);
        porta_avanti(Box_new_call, 344, 242);
    } else if (m == "modifica_chiamata") {
        titolo(this, " Edit Block Call", " Modifica Chiamata Blocco");
        testo(Label_old_blocco, "Old Block Name", "Vecchio Nome Blocco");
        testo(Label_new_blocco, "New Block Name", "Nuovo Nome Blocco");
        testo(Button3, "Cancel", "Annulla");
        testo(CheckBox4, "Subjected to Snap", "Soggetto allo Snap");
        testo(CheckBox5, "Subjected to Snap", "Soggetto allo Snap");
        testo(CheckBox6, "Uninstall Block", "Elimina Blocco");
        testo(GroupBox4, " Old ", " Prima ");
        testo(GroupBox5, " New ", " Dopo ");
        // The New block name starts empty at each opening. Both snap boxes start at the call's
        // current flag, so a snap of 1 checks both.
        campo_nuovo_blocco->clear();
        porta_avanti(GroupBox1, 344, 354);
        const int c = indice_chiamata_in_modifica;
        // An index out of range leaves the Old fields as the last opening left them.
        if (c >= 1 && c < max_chiamate) {
            const chiamata& k = chiamate[static_cast<size_t>(c)];
            campo_vecchio_blocco->setText(QString::fromStdString(k.get_nome_blocco()));
            CheckBox4->setChecked(k.get_snap() == 1);
            CheckBox5->setChecked(k.get_snap() == 1);
        }
        // Removal is unchecked at each opening, so it never carries over from an earlier one.
        CheckBox6->setChecked(false);
    } else if (m == "nuovo" || m == "nuovo_main") {
        comando_corrente = m == "nuovo" ? "nuovo_blocco_plc" : "nuovo_programma_principale";
        if (m == "nuovo")
            titolo(this, " New Block", " Nuovo Blocco");
        else
            titolo(this, " New Main Program", " Nuovo Programma Principale");
        testo(Label_nome, "Name", "Nome");
        testo(Label_larghezza, "Width (N. components per Line: 3-10)", "Larghezza (N. Componenti per Linea: 3-10)");
        testo(Cancel, "Cancel", "Annulla");
        testo(snap_prog, "Subjected to Snap", "Soggetto allo Snap");
        campo_nome->clear();
        snap_prog->setChecked(true);
        // The width starts at 3, the low end of the 3-10 range that the caption states.
        campo_larghezza->setText("3");
        porta_avanti(Box_new, 344, 242);
    } else if (m == "modifica" || m == "modifica_main") {
        porta_avanti(Box_Edit, 344, 353);
        // The new name and width start empty, while the Old group gets the block's name, width and
        // snap.
        Edit4->clear();
        Edit5->clear();
        const int b = indice_programma_in_modifica;
        if (b >= 1 && b < max_programmi) {
            const programma& p = programmi[static_cast<size_t>(b)];
            Edit1->setText(QString::fromStdString(p.get_nome()));
            Edit2->setText(QString::number(p.get_larghezza()));
            CheckBox2->setChecked(p.get_snap() == 1);
            // Both snap boxes start at the block's flag, so leaving CheckBox1 untouched keeps snap
            // as it was.
            CheckBox1->setChecked(p.get_snap() == 1);
        }
        // Removal starts unchecked at each opening.
        CheckBox3->setChecked(false);
        // Only the title and the removal caption differ between a block and the main program.
        if (m == "modifica") {
            titolo(this, " Edit Block", " Modifica Blocco");
            testo(CheckBox3, "Uninstall Block", "Elimina Blocco");
        } else {
            titolo(this, " Edit Main Program", " Modifica Programma Principale");
            testo(CheckBox3, "Uninstall Program", "Elimina Programma");
        }
        testo(GroupBox2, " Old ", " Prima ");
        testo(Label1, "Old Name", "Vecchio Nome");
        testo(Label2, "Old Width", "Vecchia Larghezza");
        testo(GroupBox3, " New ", " Dopo ");
        testo(Label4, "New Name", "Nuovo Nome");
        testo(Label5, "New Width (N. components per Line: 3-10)", "Nuova Larghezza (N. Componenti per Linea: 3-10)");
        testo(CheckBox1, "Subjected to Snap", "Soggetto allo Snap");
        testo(CheckBox2, "Subjected to Snap", "Soggetto allo Snap");
    }
}

// Takes the fields exactly as typed and leaves the checks to ok_nuovo_blocco. The dialog closes
// only when that function accepts, so a refused entry stays on screen for correction.
void TProgram::OKClick() {
    SceltaNuovoBlocco s;
    s.nome = campo_nome->text().toStdString();
    s.larghezza = campo_larghezza->text().toStdString();
    s.snap = snap_prog->isChecked();
    // The main-program flag comes from the mode and is true only for "nuovo_main".
    s.principale = modo_programma == "nuovo_main";
    if (ok_nuovo_blocco(s)) chiudi();
}

// Reads the New group only: snap comes from CheckBox1, not CheckBox2, which shows the old flag.
// The block edited is the one whose index apri_modifica_programma stored.
void TProgram::Button2Click() {
    SceltaModificaBlocco s;
    s.nome = Edit4->text().toStdString();
    s.larghezza = Edit5->text().toStdString();
    s.snap = CheckBox1->isChecked();
    s.elimina = CheckBox3->isChecked();
    if (ok_modifica_blocco(indice_programma_in_modifica, s)) chiudi();
}

void TProgram::Button4Click() {
    // Closes only when ok_nuova_chiamata accepts the name and the snap flag.
    if (ok_nuova_chiamata(nome_call->text().toStdString(), Check_call->isChecked())) chiudi();
}

void TProgram::Button5Click() {
    // Sends the New block name, the New snap box (CheckBox5, not the Old CheckBox4) and the
    // removal box for the call that apri_modifica_chiamata stored, and closes only on acceptance.
    if (ok_modifica_chiamata(indice_chiamata_in_modifica, campo_nuovo_blocco->text().toStdString(),
                             CheckBox5->isChecked(), CheckBox6->isChecked()))
        chiudi();
}
