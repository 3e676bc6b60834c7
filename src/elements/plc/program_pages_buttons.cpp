// The pages of PLC push-buttons and wired push-buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "elements/plc/plc_apply.h"
#include "elements/plc/program_form.h"
#include "elements/plc/program_widgets.h"
#include "model/store.h"
#include "sheet/globals.h"

using namespace plc_widgets;

namespace {

// Returns the combo's current text, which may be typed rather than picked, so callers compare it
// to stored names exactly as it stands.
std::string testo_di(const QComboBox* c) {
    return c->currentText().toStdString();
}

// The operable elements of the circuits, in slot order: "" all, "pneu" valves, "elet" contacts.
void riempi_comandi_manuali(QComboBox* c, const std::string& energia) {
    // The list and its edit text are emptied before the filter is checked, so an unknown energy
    // leaves an empty list rather than the previous items.
    c->clear();
    c->clearEditText();
    if (!energia.empty() && energia != "pneu" && energia != "elet") return;
    // Slots run from 1 to max_valvole - 1; slot 0 is never listed.
    for (int k = 1; k < max_valvole; ++k) {
        const valvola& v = valvole[static_cast<size_t>(k)];
        // Unnamed slots count as empty and are skipped.
        if (v.get_nome().empty()) continue;
        const int vie = v.get_numero_vie();
        const std::string& a = v.get_comando_sinistro();
        // An element is offered as a valve when it has 2 to 5 ways and a LEVA or BOTTONE left
        // command, and as a contact when it has exactly 10 ways and a LEVA or PULSANTE left
        // command. For example, a 3-way valve with BOTTONE appears under "" and "pneu", while a
        // 10-way element with BOTTONE appears under neither.
        const bool valvola_ok = vie >= 2 && vie <= 5 && (a == "LEVA" || a == "BOTTONE");
        const bool contatto_ok = vie == 10 && (a == "LEVA" || a == "PULSANTE");
        // The way counts of the two tests never overlap, so each element is added at most once per
        // call.
        if ((energia.empty() || energia == "pneu") && valvola_ok) c->addItem(QString::fromStdString(v.get_nome()));
        if ((energia.empty() || energia == "elet") && contatto_ok) c->addItem(QString::fromStdString(v.get_nome()));
    }
    // Adding the first item makes it current, so the edit text is cleared again and the field
    // starts blank until the user picks a name.
    c->clearEditText();
}

// The features of the element chosen in a pick list: energy, mode and the 3D picture.
void caratteristiche(const std::string& nome, QLabel* energia, QLabel* tipo, QLabel* immagine, bool modifica) {
    // Both features are looked up by the chosen name: "cosa" gives the energy and "tipo" gives the
    // command kind.
    const std::string cosa = caratteristica_comando_manuale("cosa", nome);
    const std::string k = caratteristica_comando_manuale("tipo", nome);
    // The energy label is written only when an energy is found; otherwise it keeps its last text
    // until the empty-type branch below clears it.
    if (!cosa.empty()) {
        // Any energy other than "pneumatico" is shown as electric.
        const bool pn = cosa == "pneumatico";
        // Only English and Italian are handled; any other language leaves the label as it was.
        if (lingua_corrente == "Inglese")
            energia->setText(pn ? (modifica ? "Energy: Pneumatic" : "Energy: Pneumatic ")
                                : (modifica ? "Energy: Electric" : "Energy: Electric "));
        else if (lingua_corrente == "Italiano")
            energia->setText(pn ? "Energia: Pneumatica" : "Energia: Elettrica");
    }
    // With no command kind, the picture is blanked and both labels are cleared, even if an energy
    // was written just above.
    if (k.empty()) {
        mostra(immagine, vuota(), "vuota");
        energia->clear();
        tipo->clear();
        return;
    }
    // The English caption tests for LEVA, while the Italian one tests for BOTTONE or PULSANTE.
    if (lingua_corrente == "Inglese")
        tipo->setText(k == "LEVA" ? "Type: Bistable" : "Type: Monostable");
    else if (lingua_corrente == "Italiano")
        tipo->setText(k == "BOTTONE" || k == "PULSANTE" ? "Tipo: Monostabile" : "Tipo: Bistabile");
    // The 3D picture depends only on LEVA: a lever shows the bistable figure and every other kind
    // shows the monostable one.
    const bool bista = k == "LEVA";
    mostra(immagine, figura_pulsante_3d(bista), bista ? "figura_bista_3D" : "figura_mono_3D");
}

} // namespace

// Builds four pages, all placed at the same spot on the form: new PLC button, edit PLC button,
// edit wired button and new wired button. prepara_pulsanti later brings one of them forward and
// fills it, so this must run first.
void TProgram::crea_pagine_pulsanti() {
    box_nuovo_pulsante = gruppo(this, "box_nuovo_pulsante", 8, 8, 321, 305);
    righe_nuovo(box_nuovo_pulsante, NOMINATO(label_nome_pul), NOMINATO(campo_nome_pul), NOMINATO(label_indirizzo_pul),
                NOMINATO(campo_indirizzo_pul));
    figura_pulsante = figura(box_nuovo_pulsante, "figura_pulsante", 220, 30, 60, 56);
    box_pul = gruppo(box_nuovo_pulsante, "box_pul", 16, 112, 140, 64);
    mono_pul = scelta(box_pul, "mono_pul", 8, 18, 125);
    bista_pul = scelta(box_pul, "bista_pul", 8, 40, 125);
    box_contatto = gruppo(box_nuovo_pulsante, "box_contatto", 168, 112, 140, 64);
    pul_na = scelta(box_contatto, "pul_na", 8, 18);
    pul_nc = scelta(box_contatto, "pul_nc", 8, 40);
    piede_nuovo(box_nuovo_pulsante, NOMINATO(GroupBox6), NOMINATO(Check_nome_pul), NOMINATO(Check_indi_pul),
                NOMINATO(snap_pul), NOMINATO(Button7), NOMINATO(Button6));
    // Switching between monostable and bistable redraws the preview picture at once.
    on_click(mono_pul, [this] { aggiorna_figura_nuovo_pulsante(); });
    on_click(bista_pul, [this] { aggiorna_figura_nuovo_pulsante(); });
    on_click(Button7, [this] { Button7Click(); });
    // Every page's cancel button shares CancelClick.
    on_click(Button6, [this] { CancelClick(); });

    // The edit page has an Old column (PrimaPul) whose fields are fixed and a New column (DopoPul)
    // whose controls are editable; Button9Click reads only the New column.
    BoxEditPul = gruppo(this, "BoxEditPul", 8, 8, 450, 393);
    PrimaPul = gruppo(BoxEditPul, "PrimaPul", 8, 16, 210, 320);
    righe_modifica(PrimaPul, true, NOMINATO(Label_prima_nome_pul), NOMINATO(Campo_prima_nome_pul),
                   NOMINATO(Label_prima_indirizzo_pul), NOMINATO(Campo_prima_indirizzo_pul));
    Label_prima_tipo_pul = scritta(PrimaPul, "Label_prima_tipo_pul", 8, 102, 190);
    Campo_prima_tipo_pul = campo_fisso(PrimaPul, "Campo_prima_tipo_pul", 8, 120, 190);
    Label_prima_contatto = scritta(PrimaPul, "Label_prima_contatto", 8, 144, 190);
    Campo_prima_contatto = campo_fisso(PrimaPul, "Campo_prima_contatto", 8, 162, 60);
    etichette_modifica(PrimaPul, true, NOMINATO(Group_old_label), NOMINATO(label_old_name), NOMINATO(label_old_address),
                       NOMINATO(Check_old_pul));
    figura_pulsante_vecchia = figura(PrimaPul, "figura_pulsante_vecchia", 70, 264, 60, 50);
    DopoPul = gruppo(BoxEditPul, "DopoPul", 228, 16, 214, 320);
    righe_modifica(DopoPul, false, NOMINATO(Label_dopo_nome_pul), NOMINATO(Campo_dopo_nome_pul),
                   NOMINATO(Label_dopo_indirizzo_pul), NOMINATO(Campo_dopo_indirizzo_pul));
    Group_new_tipo = gruppo(DopoPul, "Group_new_tipo", 8, 102, 198, 44);
    new_mono = scelta(Group_new_tipo, "new_mono", 4, 20, 98);
    new_bista = scelta(Group_new_tipo, "new_bista", 102, 20, 92);
    Group_nuovo_contatto = gruppo(DopoPul, "Group_nuovo_contatto", 8, 148, 198, 40);
    new_na = scelta(Group_nuovo_contatto, "new_na", 8, 18, 80);
    new_nc = scelta(Group_nuovo_contatto, "new_nc", 100, 18, 80);
    etichette_modifica(DopoPul, false, NOMINATO(Group_new_label), NOMINATO(Check_label_nome),
                       NOMINATO(Check_label_indirizzo), NOMINATO(Check_new_pul));
    figura_pulsante_nuova = figura(DopoPul, "figura_pulsante_nuova", 70, 264, 60, 50);
    piede_modifica(BoxEditPul, NOMINATO(CheckBox7), NOMINATO(Button9), NOMINATO(cancel_pul));
    // Only the New column's picture follows the type radios; the Old picture is drawn once in
    // prepara_pulsanti.
    on_click(new_mono, [this] { aggiorna_figura_pulsante_modificato(); });
    on_click(new_bista, [this] { aggiorna_figura_pulsante_modificato(); });
    on_click(Button9, [this] { Button9Click(); });
    on_click(cancel_pul, [this] { CancelClick(); });

    box_edit_cablato = gruppo(this, "box_edit_cablato", 8, 8, 449, 393);
    box_cab_prima = gruppo(box_edit_cablato, "box_cab_prima", 8, 16, 210, 320);
    label_cab_nome = scritta(box_cab_prima, "label_cab_nome", 8, 18, 190);
    edit_cab_nome = campo_fisso(box_cab_prima, "edit_cab_nome", 8, 36, 190);
    label_cab_tipo = scritta(box_cab_prima, "label_cab_tipo", 8, 60, 190);
    edit_cab_tipo = campo_fisso(box_cab_prima, "edit_cab_tipo", 8, 78, 190);
    Edit3 = campo_fisso(box_cab_prima, "Edit3", 8, 106, 190);
    old_cab_nome = spunta_fissa(box_cab_prima, "old_cab_nome", 8, 136);
    old_cab_snap = spunta_fissa(box_cab_prima, "old_cab_snap", 8, 160);
    Image3 = figura(box_cab_prima, "Image3", 70, 190, 60, 50);
    box_cab_dopo = gruppo(box_edit_cablato, "box_cab_dopo", 228, 16, 213, 320);
    Label9 = scritta(box_cab_dopo, "Label9", 8, 18, 200);
    Combo_nome_new = elenco(box_cab_dopo, "Combo_nome_new", 8, 36, 190);
    Tipo_new = gruppo(box_cab_dopo, "Tipo_new", 8, 62, 198, 40);
    new_cab_pneu = scelta(Tipo_new, "new_cab_pneu", 8, 18, 95);
    new_cab_ele = scelta(Tipo_new, "new_cab_ele", 100, 18, 95);
    // The energy filter is hidden on this page, so Combo_nome_new is filled with both kinds by
    // prepara_pulsanti. Its radio handlers stay connected but cannot be reached.
    Tipo_new->hide();
    // The features' caption is wider than the box in Italian: it stands above the frame, where it
    // can take two lines.
    titolo_GroupBox8 = scritta_due_righe(box_cab_dopo, "titolo_GroupBox8", 8, 72, 198, Qt::AlignBottom);
    GroupBox8 = gruppo(box_cab_dopo, "GroupBox8", 8, 104, 198, 64);
    Label7 = scritta(GroupBox8, "Label7", 8, 20, 185);
    Label8 = scritta(GroupBox8, "Label8", 8, 40, 185);
    eti_nome_cab_dopo = spunta(box_cab_dopo, "eti_nome_cab_dopo", 8, 176);
    new_cab_snap = spunta(box_cab_dopo, "new_cab_snap", 8, 200);
    Image4 = figura(box_cab_dopo, "Image4", 70, 226, 60, 50);
    // Two lines where the caption needs them, under the picture it names.
    Label11 = scritta_due_righe(box_cab_dopo, "Label11", 8, 288, 200, Qt::AlignTop);
    piede_modifica(box_edit_cablato, NOMINATO(CheckBox9), NOMINATO(Button14), NOMINATO(Button13));
    // Picking a name refreshes the features panel Label7/Label8 and the picture Image4.
    collega_elenco(Combo_nome_new, &TProgram::Combo_nome_newChange, true);
    on_click(new_cab_pneu, [this] { riempi_comandi_manuali(Combo_nome_new, "pneu"); });
    on_click(new_cab_ele, [this] { riempi_comandi_manuali(Combo_nome_new, "elet"); });
    on_click(Button14, [this] { Button14Click(); });
    on_click(Button13, [this] { CancelClick(); });

    box_pulsante_cablato = gruppo(this, "box_pulsante_cablato", 8, 8, 321, 307);
    GroupBox7 = gruppo(box_pulsante_cablato, "GroupBox7", 8, 16, 305, 240);
    tipo_cab = gruppo(GroupBox7, "tipo_cab", 8, 18, 289, 40);
    rif_pneu = scelta(tipo_cab, "rif_pneu", 8, 18, 120);
    rif_elet = scelta(tipo_cab, "rif_elet", 140, 18, 120);
    Label10 = scritta(GroupBox7, "Label10", 8, 64, 280);
    nome_pul = elenco(GroupBox7, "nome_pul", 8, 82, 200);
    gruppo_scelta = gruppo(GroupBox7, "gruppo_scelta", 8, 110, 289, 70);
    Label3 = scritta(gruppo_scelta, "Label3", 8, 20, 200);
    Label6 = scritta(gruppo_scelta, "Label6", 8, 42, 200);
    figura_pulsante_cablato = figura(gruppo_scelta, "figura_pulsante_cablato", 224, 14, 56, 50);
    eti_nome_cab = spunta(GroupBox7, "eti_nome_cab", 8, 190);
    snap_cab = spunta(GroupBox7, "snap_cab", 8, 214);
    Button12 = bottone(box_pulsante_cablato, "Button12", "OK", 150, 272);
    Button8 = bottone(box_pulsante_cablato, "Button8", "Cancel", 234, 272);
    // Picking a name fills Label3/Label6 and the 3D picture for the selected element.
    collega_elenco(nome_pul, &TProgram::nome_pulChange, true);
    // The energy radios narrow the list through riempi_comandi_manuali; each click rebuilds the
    // list from the store.
    on_click(rif_pneu, [this] { filtra_comandi_manuali("pneu"); });
    on_click(rif_elet, [this] { filtra_comandi_manuali("elet"); });
    on_click(Button12, [this] { Button12Click(); });
    on_click(Button8, [this] { CancelClick(); });
}

// If neither radio is checked, the picture is left as it was.
void TProgram::aggiorna_figura_nuovo_pulsante() {
    if (mono_pul->isChecked())
        mostra(figura_pulsante, figura_pulsante_plc(false), "figura_mono");
    else if (bista_pul->isChecked())
        mostra(figura_pulsante, figura_pulsante_plc(true), "figura_bista");
}

// Checks the New column's radios; with neither checked, figura_pulsante_nuova is left unchanged.
void TProgram::aggiorna_figura_pulsante_modificato() {
    if (new_mono->isChecked())
        mostra(figura_pulsante_nuova, figura_pulsante_plc(false), "figura_mono");
    else if (new_bista->isChecked())
        mostra(figura_pulsante_nuova, figura_pulsante_plc(true), "figura_bista");
}

// An empty energy lists valves and contacts together.
void TProgram::elenca_comandi_manuali() {
    riempi_comandi_manuali(nome_pul, "");
}

void TProgram::filtra_comandi_manuali(const std::string& energia) {
    riempi_comandi_manuali(nome_pul, energia);
}

// Passing false here and true in Combo_nome_newChange changes only the English energy caption.
void TProgram::nome_pulChange() {
    caratteristiche(testo_di(nome_pul), Label3, Label6, figura_pulsante_cablato, false);
}

void TProgram::Combo_nome_newChange() {
    caratteristiche(testo_di(Combo_nome_new), Label7, Label8, Image4, true);
}

// Fills the page that matches modo_programma. The three modes are distinct strings, so at most one
// block runs.
void TProgram::prepara_pulsanti() {
    const std::string& m = modo_programma;
    if (m == "nuovo_pulsante_cablato") {
        // comando_corrente is set only for the two "new" modes; the edit mode leaves it unchanged.
        comando_corrente = "nuovo_pulsante_cablato";
        porta_avanti(box_pulsante_cablato, 344, 353);
        eti_nome_cab->setChecked(true);
        titolo(this, " New Related Button", " Nuovo Pulsante di Riferimento");
        testo(eti_nome_cab, "Label Name", "Etichetta Nome");
        testo(tipo_cab, " Type ", " Tipo ");
        testo(rif_pneu, " Pneumatic", " Pneumatico");
        testo(rif_elet, "Electric", "Elettrico");
        testo(gruppo_scelta, " Features of the Selected Component ", " Caratteristiche del Componente Selezionato ");
        testo(Label10, " Select a Button or a Lever ", " Seleziona un Pulsante o una Leva ");
        testo(GroupBox7, " Related Button in 3D Screen ", " Pulsante di Riferimento nello Schermo 3D ");
        testo(snap_cab, "Subjected to Snap", "Soggetto allo Snap");
        // Neither energy radio is checked and the list holds both kinds, so the list and the
        // radios agree when the page opens.
        uncheck_all({rif_pneu, rif_elet});
        elenca_comandi_manuali();
    }
    if (m == "modifica_pulsante") {
        // Slot 0 and indices at or past max_pulsanti are rejected by returning, which leaves the
        // edit pages unfilled.
        const int p = indice_pulsante_in_modifica;
        if (p < 1 || p >= max_pulsanti) return;
        const pulsante& b = pulsanti[static_cast<size_t>(p)];
        // Only the type "cablato" opens the wired edit page; every other type opens the PLC edit
        // page.
        if (b.get_tipo() == "cablato") {
            titolo(this, " Edit Related Button ", " Modifica Pulsante di Riferimento");
            CheckBox9->setChecked(false);
            porta_avanti(box_edit_cablato, 472, 441);
            edit_cab_nome->setText(QString::fromStdString(b.get_nome()));
            // Finds the first element whose name matches the button's name. If none matches, the
            // type, mode and Image3 fields keep whatever they showed before.
            for (int k = 1; k < max_valvole; ++k) {
                const valvola& v = valvole[static_cast<size_t>(k)];
                if (v.get_nome() != b.get_nome()) continue;
                // A 10-way element is shown as electric and any other as pneumatic, matching the
                // contact test in riempi_comandi_manuali.
                const bool elettrico = v.get_numero_vie() == 10;
                edit_cab_tipo->setText(QString::fromStdString(elettrico ? lingua("Electric", "Elettrico")
                                                                         : lingua("Pneumatic", "Pneumatico")));
                const bool leva = v.get_comando_sinistro() == "LEVA";
                Edit3->setText(QString::fromStdString(leva ? lingua("Bistable", "Bistabile")
                                                           : lingua("Monostable", "Monostabile")));
                mostra(Image3, figura_pulsante_3d(leva), leva ? "figura_bista_3D" : "figura_mono_3D");
                break;
            }
            // The stored flags count as set only when equal to 1. The Old and New checkboxes start
            // out equal, so leaving them untouched keeps the current settings.
            old_cab_nome->setChecked(b.get_mostra_nome() == 1);
            eti_nome_cab_dopo->setChecked(b.get_mostra_nome() == 1);
            old_cab_snap->setChecked(b.get_snap() == 1);
            new_cab_snap->setChecked(b.get_snap() == 1);
            testo(label_cab_tipo, "Type", "Tipo");
            testo(label_cab_nome, "Name", "Nome");
            testo(old_cab_nome, "Label", "Etichetta Nome");
            testo(old_cab_snap, "Subjected To Snap", "Soggetto allo Snap");
            testo(new_cab_pneu, "Pneumatic", "Pneumatico");
            testo(new_cab_ele, "Electric", "Elettrico");
            testo(Tipo_new, " Type ", " Tipo ");
            testo(Label9, "Select a Button or a Lever ", "Seleziona un Pulsante o una Leva ");
            testo(eti_nome_cab_dopo, "Show Label", "Etichetta Nome");
            testo(new_cab_snap, "Subjected To Snap", "Soggetto allo Snap");
            testo(CheckBox9, "Uninstall Button", "Elimina Pulsante");
            testo(box_cab_prima, " Old ", " Prima ");
            testo(box_cab_dopo, " New ", " Dopo ");
            testo(titolo_GroupBox8, " Features of the Selected Component ",
                  " Caratteristiche del Componente Selezionato ");
            testo(Label11, "Related Component in 3D Screen", "Pulsante di Riferimento nello Schermo 3D");
            testo(Button13, "Cancel", "Annulla");
            uncheck_all({new_cab_pneu, new_cab_ele});
            // The New list is rebuilt with both kinds and no name selected, so Button14Click reads
            // whatever the user picks or types.
            riempi_comandi_manuali(Combo_nome_new, "");
        } else {
            titolo(this, " Edit PLC Button ", " Modifica Pulsante PLC ");
            porta_avanti(BoxEditPul, 472, 441);
            // The shared name, address, label and snap widgets are bundled so riempi_modifica and
            // didascalie_modifica can fill them with the same code as other edit pages.
            const PaginaModifica pagina = pagina_modifica_pulsante();
            riempi_modifica(pagina, b.get_nome(), b.get_indirizzo(), b.get_mostra_nome() == 1,
                            b.get_mostra_indirizzo() == 1, b.get_snap() == 1);
            // Only the mode "mono" counts as monostable; any other value is treated as bistable.
            // figura_pulsante_plc takes true for bistable, hence the negation.
            const bool mono = b.get_modo() == "mono";
            (mono ? new_mono : new_bista)->setChecked(true);
            mostra(figura_pulsante_vecchia, figura_pulsante_plc(!mono), mono ? "figura_mono" : "figura_bista");
            // The New picture is redrawn only after the matching radio has been checked above.
            aggiorna_figura_pulsante_modificato();
            // Only "NA" is shown as a normally open contact; any other value shows and selects NC.
            if (b.get_contatto() == "NA") {
                Campo_prima_contatto->setText(QString::fromStdString(lingua("NO", "NA")));
                new_na->setChecked(true);
            } else {
                Campo_prima_contatto->setText("NC");
                new_nc->setChecked(true);
            }
            Campo_prima_tipo_pul->setText(QString::fromStdString(mono ? lingua("Monostable", "Monostabile")
                                                                      : lingua("Bistable", "Bistabile")));
            testo(Label_prima_contatto, "Contact", "Contatto");
            testo(Group_nuovo_contatto, " Contact ", " Contatto ");
            testo(new_na, "NO", "NA");
            testo(new_nc, "NC", "NC");
            didascalie_modifica(pagina);
            testo(Label_prima_tipo_pul, "Type", "Tipo");
            testo(Group_new_tipo, " Type ", " Tipo ");
            testo(new_mono, "Monostable", "Monostabile");
            testo(new_bista, "Bistable", "Bistabile");
            testo(CheckBox7, "Uninstall Button", "Elimina Pulsante");
        }
    }
    // The new PLC button page starts as bistable, normally open, snapped and with both labels
    // shown. The picture is refreshed after bista_pul is checked so it matches the defaults.
    if (m == "nuovo_pulsante") {
        comando_corrente = "nuovo_pulsante_plc";
        porta_avanti(box_nuovo_pulsante, 344, 353);
        snap_pul->setChecked(true);
        bista_pul->setChecked(true);
        aggiorna_figura_nuovo_pulsante();
        Check_nome_pul->setChecked(true);
        Check_indi_pul->setChecked(true);
        pul_na->setChecked(true);
        titolo(this, " New PLC Button", " Nuovo Pulsante PLC");
        testo(mono_pul, "Monostable", "Monostabile");
        testo(bista_pul, "Bistable", "Bistabile");
        testo(box_pul, " Type ", " Tipo ");
        testo(label_indirizzo_pul, "Address", "Indirizzo");
        testo(label_nome_pul, "Name", "Nome");
        testo(Button6, "Cancel", "Annulla");
        testo(GroupBox6, " Labels ", " Etichette ");
        testo(Check_nome_pul, "Name", "Nome");
        testo(Check_indi_pul, "Address", "Indirizzo");
        testo(snap_pul, "Subjected to Snap", "Soggetto allo Snap");
        testo(box_contatto, " Contact ", " Contatto ");
        testo(pul_na, "NO", "NA");
        testo(pul_nc, "NC", "NC");
        // Clears the group box's own title and empties the name and address fields left from the
        // last use.
        box_nuovo_pulsante->setTitle("");
        campo_indirizzo_pul->clear();
        campo_nome_pul->clear();
    }
}

// Copies every control of the new PLC button page into a SceltaPulsante. The form closes only when
// ok_nuovo_pulsante returns true; otherwise the page stays open with the entries kept.
void TProgram::Button7Click() {
    SceltaPulsante s;
    s.nome = campo_nome_pul->text().toStdString();
    s.indirizzo = campo_indirizzo_pul->text().toStdString();
    s.mono = mono_pul->isChecked();
    s.bista = bista_pul->isChecked();
    s.na = pul_na->isChecked();
    s.nc = pul_nc->isChecked();
    s.eti_nome = Check_nome_pul->isChecked();
    s.eti_indirizzo = Check_indi_pul->isChecked();
    s.snap = snap_pul->isChecked();
    if (ok_nuovo_pulsante(s)) chiudi();
}

// Reads the New column and the delete checkbox. The index is the one prepara_pulsanti
// range-checked when the page was opened.
void TProgram::Button9Click() {
    SceltaPulsante s;
    s.nome = Campo_dopo_nome_pul->text().toStdString();
    s.indirizzo = Campo_dopo_indirizzo_pul->text().toStdString();
    s.mono = new_mono->isChecked();
    s.bista = new_bista->isChecked();
    s.na = new_na->isChecked();
    s.nc = new_nc->isChecked();
    s.eti_nome = Check_label_nome->isChecked();
    s.eti_indirizzo = Check_label_indirizzo->isChecked();
    s.snap = Check_new_pul->isChecked();
    s.elimina = CheckBox7->isChecked();
    if (ok_modifica_pulsante(indice_pulsante_in_modifica, s)) chiudi();
}

// The name is the combo's text, so a typed name that matches no element still reaches
// ok_nuovo_pulsante_cablato.
void TProgram::Button12Click() {
    SceltaCablato s;
    s.nome = testo_di(nome_pul);
    s.eti_nome = eti_nome_cab->isChecked();
    s.snap = snap_cab->isChecked();
    if (ok_nuovo_pulsante_cablato(s)) chiudi();
}

// Same as Button12Click for the wired edit page, plus the delete flag from CheckBox9. The form
// closes only on success.
void TProgram::Button14Click() {
    SceltaCablato s;
    s.nome = testo_di(Combo_nome_new);
    s.eti_nome = eti_nome_cab_dopo->isChecked();
    s.snap = new_cab_snap->isChecked();
    s.elimina = CheckBox9->isChecked();
    if (ok_modifica_pulsante_cablato(indice_pulsante_in_modifica, s)) chiudi();
}

// The braces fill PaginaModifica by position, so this order must follow the order of its members.
PaginaModifica TProgram::pagina_modifica_pulsante() const {
    return {PrimaPul,
            DopoPul,
            Group_old_label,
            Group_new_label,
            Label_prima_nome_pul,
            Label_prima_indirizzo_pul,
            Label_dopo_nome_pul,
            Label_dopo_indirizzo_pul,
            Campo_prima_nome_pul,
            Campo_prima_indirizzo_pul,
            Campo_dopo_nome_pul,
            Campo_dopo_indirizzo_pul,
            label_old_name,
            label_old_address,
            Check_old_pul,
            Check_label_nome,
            Check_label_indirizzo,
            Check_new_pul,
            CheckBox7,
            cancel_pul};
}
