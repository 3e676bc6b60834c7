// The pages of PLC lamps and related lamps.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "drawing/plc_painters.h"
#include "elements/plc/plc_apply.h"
#include "elements/plc/program_form.h"
#include "elements/plc/program_widgets.h"
#include "elements/plc_objects.h"
#include "model/store.h"
#include "sheet/globals.h"

using namespace plc_widgets;

namespace {

// Joins the colour word a lamp record stores to the names recorded for its pictures, so one word
// gives both the painted colour and the picture name.
struct Colore {
    const char* parola;     // as a lamp of `lampade` stores it
    // Recorded by mostra on the lamp preview label of the PLC lamp pages.
    const char* figura;     // the lamp picture's name
    // Recorded on the picture of related-lamp pages instead of figura.
    const char* patacca;    // the related lamp's patch picture
};
// Five colours; the words are distinct, so colore_per never depends on this order.
const Colore colori_lampada[] = {{"verde", "figura_verde", "pata_verde"},
                                 {"giallo", "figura_gialla", "pata_gialla"},
                                 {"rosso", "figura_rossa", "pata_rossa"},
                                 {"blu", "figura_blu", "pata_blu"},
                                 {"bianco", "figura_bianca", "pata_bianca"}};

// Exact, case-sensitive match on the word; a word outside the table, for example "Verde", gives
// nullptr.
const Colore* colore_per(const std::string& parola) {
    for (const Colore& c : colori_lampada)
        if (parola == c.parola) return &c;
    return nullptr;
}

// For an unknown word nothing is drawn, so the label keeps whatever picture it had before.
void mostra_lampada(QLabel* immagine, const std::string& parola) {
    if (const Colore* c = colore_per(parola)) mostra(immagine, figura_lampada(colore_lampada_plc(parola)), c->figura);
}

// The colour preview of a related lamp for the circuit lamp the pick list names (untrimmed).
void anteprima_spia(const std::string& nome, QLineEdit* campione, QLabel* immagine, const QColor& fondo) {
    // Holds the last matching lamp with a known colour, because later matches overwrite earlier
    // ones.
    const Colore* trovato = nullptr;
    // Index 0 of cilindri is skipped, as in every scan in this file.
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (c.get_tipo() != "lampada" || c.get_nome() != nome) continue;
        // The colour word comes from the lamp's first limit-switch value converted by
        // colore_lampada_italiano; a value that converts to no table word leaves trovato
        // unchanged.
        if (const Colore* k = colore_per(colore_lampada_italiano(c.get_primo_finecorsa()))) trovato = k;
    }
    // No lamp of that name: the sample takes the caller's background and the picture is blanked,
    // so an earlier preview does not stay on screen.
    if (trovato == nullptr) {
        dipingi(campione, fondo);
        mostra(immagine, vuota(), "vuota");
        return;
    }
    // The sample and the picture both use the colour looked up from the table word, so they always
    // agree.
    const QColor colore = colore_lampada_plc(trovato->parola);
    dipingi(campione, colore);
    mostra(immagine, figura_lampada(colore), trovato->patacca);
}

// Fills a pick list with the names of the circuit lamps; unnamed entries are skipped and repeated
// names are listed once per entry.
void elenca_lampade(QComboBox* c) {
    c->clear();
    c->clearEditText();
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& k = cilindri[static_cast<size_t>(i)];
        if (!k.get_nome().empty() && k.get_tipo() == "lampada") c->addItem(QString::fromStdString(k.get_nome()));
    }
    // Adding the first item to an empty combo box makes it current, which would show it in the
    // editable text; clearing again leaves no lamp chosen until the user picks one.
    c->clearEditText();
}

} // namespace

// Builds the four lamp pages at the same place on the form; prepara_lampade later brings forward
// the one that modo_programma asks for.
void TProgram::crea_pagine_lampade() {
    // Page for a new PLC lamp.
    box_nuova_lampada = gruppo(this, "box_nuova_lampada", 8, 8, 321, 305);
    righe_nuovo(box_nuova_lampada, NOMINATO(label_nome_lamp), NOMINATO(campo_nome_lamp), NOMINATO(label_indi_lamp),
                NOMINATO(campo_indi_lamp));
    figura_nuova_lampada = figura(box_nuova_lampada, "figura_nuova_lampada", 220, 30, 56, 56);
    box_color_lamp = gruppo(box_nuova_lampada, "box_color_lamp", 16, 110, 292, 66);
    verde = scelta(box_color_lamp, "verde", 8, 18, 74);
    giallo = scelta(box_color_lamp, "giallo", 100, 18, 74);
    rosso = scelta(box_color_lamp, "rosso", 192, 18, 74);
    blu = scelta(box_color_lamp, "blu", 8, 42, 74);
    bianco = scelta(box_color_lamp, "bianco", 100, 42, 74);
    // Colour samples sit just right of their radio buttons, so each name is paired by position:
    // Edit9 green, Edit10 yellow, Edit7 red, Edit8 blue, Edit11 white.
    Edit9 = campo_fisso(box_color_lamp, "Edit9", 84, 16, 16);
    Edit10 = campo_fisso(box_color_lamp, "Edit10", 176, 16, 16);
    Edit7 = campo_fisso(box_color_lamp, "Edit7", 268, 16, 16);
    Edit8 = campo_fisso(box_color_lamp, "Edit8", 84, 40, 16);
    Edit11 = campo_fisso(box_color_lamp, "Edit11", 176, 40, 16);
    // Painted once here, since the samples of the new-lamp page never change; the pairs must match
    // the positions above.
    for (const auto& [campione, parola] : {std::pair{Edit9, "verde"}, std::pair{Edit10, "giallo"},
                                           std::pair{Edit7, "rosso"}, std::pair{Edit8, "blu"},
                                           std::pair{Edit11, "bianco"}})
        dipingi(campione, colore_lampada_plc(parola));
    piede_nuovo(box_nuova_lampada, NOMINATO(box_eti_lamp), NOMINATO(eti_nome_lamp), NOMINATO(eti_indi_lamp),
                NOMINATO(snap_lamp), NOMINATO(Button10), NOMINATO(Cancel_lamp));
    // Every colour choice redraws the preview of the new lamp.
    for (QRadioButton* r : {verde, giallo, rosso, blu, bianco}) on_click(r, [this] { aggiorna_figura_nuova_lampada(); });
    on_click(Button10, [this] { Button10Click(); });
    on_click(Cancel_lamp, [this] { CancelClick(); });

    // Page for editing a PLC lamp: PrimaLamp shows the stored values read-only, DopoLamp takes the
    // new ones.
    BoxEditLamp = gruppo(this, "BoxEditLamp", 8, 8, 450, 393);
    PrimaLamp = gruppo(BoxEditLamp, "PrimaLamp", 8, 16, 210, 320);
    righe_modifica(PrimaLamp, true, NOMINATO(Label_prima_nome_lamp), NOMINATO(Campo_prima_nome_lamp),
                   NOMINATO(Label_prima_indirizzo_lamp), NOMINATO(Campo_prima_indirizzo_lamp));
    Label_prima_colore_lamp = scritta(PrimaLamp, "Label_prima_colore_lamp", 8, 102, 190);
    Campo_prima_colore_lamp = campo_fisso(PrimaLamp, "Campo_prima_colore_lamp", 8, 120, 60);
    etichette_modifica(PrimaLamp, true, NOMINATO(Group_old_label_lamp), NOMINATO(label_old_name_lamp),
                       NOMINATO(label_old_address_lamp), NOMINATO(Check_old_lamp));
    old_lampada = figura(PrimaLamp, "old_lampada", 70, 264, 56, 50);
    DopoLamp = gruppo(BoxEditLamp, "DopoLamp", 228, 16, 214, 320);
    righe_modifica(DopoLamp, false, NOMINATO(Label_dopo_nome_lamp), NOMINATO(Campo_dopo_nome_lamp),
                   NOMINATO(Label_dopo_indirizzo_lamp), NOMINATO(Campo_dopo_indirizzo_lamp));
    // Here white sits on the second row and red beside it, unlike the new-lamp page;
    // prepara_lampade paints these samples each time the page opens.
    Group_edit_colori = gruppo(DopoLamp, "Group_edit_colori", 8, 102, 198, 86);
    verde_edit = scelta(Group_edit_colori, "verde_edit", 8, 18, 74);
    giallo_edit = scelta(Group_edit_colori, "giallo_edit", 100, 18, 74);
    bianco_edit = scelta(Group_edit_colori, "bianco_edit", 8, 40, 74);
    rosso_edit = scelta(Group_edit_colori, "rosso_edit", 100, 40, 74);
    blu_edit = scelta(Group_edit_colori, "blu_edit", 8, 62, 74);
    campo_verde_edit = campo_fisso(Group_edit_colori, "campo_verde_edit", 84, 16, 16);
    campo_giallo_edit = campo_fisso(Group_edit_colori, "campo_giallo_edit", 176, 16, 16);
    campo_bianco_edit = campo_fisso(Group_edit_colori, "campo_bianco_edit", 84, 38, 16);
    campo_rosso_edit = campo_fisso(Group_edit_colori, "campo_rosso_edit", 176, 38, 16);
    campo_blu_edit = campo_fisso(Group_edit_colori, "campo_blu_edit", 84, 60, 16);
    etichette_modifica(DopoLamp, false, NOMINATO(Group_new_label_lamp), NOMINATO(label_new_name_lamp),
                       NOMINATO(label_new_address_lamp), NOMINATO(Check_new_lamp));
    figura_edit_lampada = figura(DopoLamp, "figura_edit_lampada", 70, 264, 56, 50);
    piede_modifica(BoxEditLamp, NOMINATO(CheckBox8), NOMINATO(Button11), NOMINATO(cancel_edit_lamp));
    for (QRadioButton* r : {verde_edit, giallo_edit, bianco_edit, rosso_edit, blu_edit})
        on_click(r, [this] { aggiorna_figura_lampada_modificata(); });
    on_click(Button11, [this] { Button11Click(); });
    on_click(cancel_edit_lamp, [this] { CancelClick(); });

    // Page for a new related lamp, which is chosen by name from the circuit lamps.
    group_related_lamp = gruppo(this, "group_related_lamp", 8, 8, 321, 307);
    GroupBox11 = gruppo(group_related_lamp, "GroupBox11", 8, 16, 305, 240);
    Label12 = scritta(GroupBox11, "Label12", 8, 20, 280);
    nome_spia = elenco(GroupBox11, "nome_spia", 8, 38, 200);
    Label13 = scritta(GroupBox11, "Label13", 8, 70, 280);
    // Colour sample of the chosen lamp, painted by anteprima_spia.
    patacca = campo_fisso(GroupBox11, "patacca", 8, 90, 60);
    // Under its caption, as on the edit page.
    pata = figura(GroupBox11, "pata", 90, 90, 48, 44);
    CheckBox10 = spunta(GroupBox11, "CheckBox10", 8, 140);
    CheckBox11 = spunta(GroupBox11, "CheckBox11", 8, 164);
    Button15 = bottone(group_related_lamp, "Button15", "OK", 150, 272);
    Button16 = bottone(group_related_lamp, "Button16", "Cancel", 234, 272);
    // Each change of the pick list refreshes the colour sample and picture through
    // nome_spiaChange.
    collega_elenco(nome_spia, &TProgram::nome_spiaChange, true);
    on_click(Button15, [this] { Button15Click(); });
    on_click(Button16, [this] { CancelClick(); });

    // Page for editing a related lamp; the old side uses fixed checkboxes so its values cannot be
    // toggled.
    box_edit_lamp = gruppo(this, "box_edit_lamp", 8, 8, 449, 393);
    box__prima = gruppo(box_edit_lamp, "box__prima", 8, 16, 210, 320);
    Label14 = scritta(box__prima, "Label14", 8, 18, 190);
    Edit6 = campo_fisso(box__prima, "Edit6", 8, 36, 190);
    Image5 = figura(box__prima, "Image5", 70, 70, 48, 44);
    eti_eti = spunta_fissa(box__prima, "eti_eti", 8, 130);
    snap_snap = spunta_fissa(box__prima, "snap_snap", 8, 154);
    box__dopo = gruppo(box_edit_lamp, "box__dopo", 228, 16, 213, 320);
    GroupBox13 = gruppo(box__dopo, "GroupBox13", 8, 16, 198, 170);
    seleziona_nuovo = scritta(GroupBox13, "seleziona_nuovo", 8, 20, 185);
    nuovo_nome_spia = elenco(GroupBox13, "nuovo_nome_spia", 8, 38, 180);
    colore_nuovo = scritta(GroupBox13, "colore_nuovo", 8, 70, 185);
    new_patacca = campo_fisso(GroupBox13, "new_patacca", 8, 100, 60);
    new_lamp_edit = figura(GroupBox13, "new_lamp_edit", 90, 90, 48, 44);
    edit_label_name = spunta(box__dopo, "edit_label_name", 8, 200);
    edit_snap = spunta(box__dopo, "edit_snap", 8, 224);
    // The uninstall checkbox gets a width of 220 for its longer caption.
    piede_modifica(box_edit_lamp, NOMINATO(elimina_rif), NOMINATO(Button17), NOMINATO(Button18), 220);
    collega_elenco(nuovo_nome_spia, &TProgram::nuovo_nome_spiaChange, true);
    on_click(Button17, [this] { Button17Click(); });
    on_click(Button18, [this] { CancelClick(); });
}

// Radio buttons under one parent are mutually exclusive, so at most one is checked; if none is,
// the preview is left unchanged.
void TProgram::aggiorna_figura_nuova_lampada() {
    const std::pair<QRadioButton*, const char*> ordine[] = {
        {rosso, "rosso"}, {bianco, "bianco"}, {giallo, "giallo"}, {verde, "verde"}, {blu, "blu"}};
    for (const auto& [r, parola] : ordine)
        if (r->isChecked()) return mostra_lampada(figura_nuova_lampada, parola);
}

void TProgram::aggiorna_figura_lampada_modificata() {
    const std::pair<QRadioButton*, const char*> ordine[] = {
        {rosso_edit, "rosso"}, {bianco_edit, "bianco"}, {giallo_edit, "giallo"}, {verde_edit, "verde"}, {blu_edit, "blu"}};
    for (const auto& [r, parola] : ordine)
        if (r->isChecked()) return mostra_lampada(figura_edit_lampada, parola);
}

// Refills the pick list of the new related-lamp page from the current circuit lamps.
void TProgram::elenca_lampade_circuito() {
    elenca_lampade(nome_spia);
}

// Uses the current text of the editable list, typed or picked; the button colour of the palette
// matches the background campo_fisso gives, so a name with no lamp looks like an empty field.
void TProgram::nome_spiaChange() {
    anteprima_spia(nome_spia->currentText().toStdString(), patacca, pata, palette().color(QPalette::Button));
}

void TProgram::nuovo_nome_spiaChange() {
    anteprima_spia(nuovo_nome_spia->currentText().toStdString(), new_patacca, new_lamp_edit,
                   palette().color(QPalette::Button));
}

// Sets up the page that modo_programma names; the four tests compare against different strings, so
// at most one block runs and an unknown mode changes nothing. Only the two new-item modes set
// comando_corrente.
void TProgram::prepara_lampade() {
    const std::string& m = modo_programma;
    if (m == "modifica_lampada_cablata") {
        const int i = indice_lampada_in_modifica;
        // Brings the related-lamp edit page forward, passing 472 and 441, and starts with
        // uninstall unchecked.
        porta_avanti(box_edit_lamp, 472, 441);
        elimina_rif->setChecked(false);
        // With an index of 0 or outside max_lampade, the old-value fields keep whatever an earlier
        // opening put in them.
        if (i >= 1 && i < max_lampade) {
            const lampada& l = lampade[static_cast<size_t>(i)];
            Edit6->setText(QString::fromStdString(l.get_nome()));
            // A stored colour outside the table leaves Image5 as it was.
            if (const Colore* c = colore_per(l.get_colore()))
                mostra(Image5, figura_lampada(colore_lampada_plc(l.get_colore())), c->patacca);
            // Only a stored 1 counts as on; the new side starts from the same values, so OK
            // without changes keeps them.
            snap_snap->setChecked(l.get_snap() == 1);
            edit_snap->setChecked(l.get_snap() == 1);
            eti_eti->setChecked(l.get_mostra_nome() == 1);
            edit_label_name->setChecked(l.get_mostra_nome() == 1);
        }
        // The new side always starts empty: blank picture, plain sample and a pick list with
        // nothing chosen.
        mostra(new_lamp_edit, vuota(), "vuota");
        dipingi(new_patacca, palette().color(QPalette::Button));
        elenca_lampade(nuovo_nome_spia);
        titolo(this, " Edit Related Lamp ", " Modifica Lampada di Riferimento");
        testo(box__prima, " Old ", " Prima ");
        testo(box__dopo, " New ", " Dopo ");
        testo(Label14, "Name", "Nome");
        testo(snap_snap, "Subjected to Snap", "Soggetto allo Snap");
        testo(eti_eti, "Label Name", "Etichetta Nome");
        testo(seleziona_nuovo, "Select an Indicator Light", "Seleziona una Spia Luminosa");
        testo(colore_nuovo, "Color of the Selected Component", "Colore del Componente Selezionato");
        testo(GroupBox13, " Related Lamp in 3D Screen ", " Lampada di Riferimento nello Schermo 3D ");
        testo(edit_label_name, "Label Name", "Etichetta Nome");
        testo(edit_snap, "Subjected to Snap", "Soggetto allo Snap");
        testo(elimina_rif, "Uninstall the Lamp", "Disinstalla la Lampada");
    }
    if (m == "nuovo_related_lamp") {
        comando_corrente = "nuovo_related_lamp";
        elenca_lampade_circuito();
        porta_avanti(group_related_lamp, 344, 353);
        titolo(this, " New Related Lamp", " Nuova Lampada di Riferimento");
        testo(Label12, "Select an Indicator Light", "Seleziona una Spia Luminosa");
        testo(Label13, "Color of the Selected Component", "Colore del Componente Selezionato");
        testo(CheckBox10, "Label Name", "Etichetta Nome");
        testo(CheckBox11, "Subjected to Snap", "Soggetto allo Snap");
        testo(GroupBox11, " Related Lamp in 3D Screen ", " Lampada di Riferimento nello Schermo 3D ");
    }
    // Defaults of a new lamp: snap on, yellow, both labels shown, empty name and address.
    if (m == "nuova_lampada") {
        comando_corrente = "nuova_lampada_plc";
        porta_avanti(box_nuova_lampada, 344, 353);
        snap_lamp->setChecked(true);
        giallo->setChecked(true);
        // Called here so the preview shows the default yellow choice as soon as the page appears.
        aggiorna_figura_nuova_lampada();
        eti_nome_lamp->setChecked(true);
        eti_indi_lamp->setChecked(true);
        campo_nome_lamp->clear();
        campo_indi_lamp->clear();
        titolo(this, " New Lamp", " Nuova Lampada");
        testo(bianco, "White", "Bianco");
        testo(giallo, "Yellow", "Giallo");
        testo(verde, "Green", "Verde");
        testo(rosso, "Red", "Rosso");
        testo(blu, "Blue", "Blu");
        testo(box_color_lamp, " Color ", " Colore ");
        testo(label_indi_lamp, "Address", "Indirizzo");
        testo(label_nome_lamp, "Name", "Nome");
        testo(Cancel_lamp, "Cancel", "Annulla");
        testo(box_eti_lamp, " Labels ", " Etichette ");
        testo(eti_nome_lamp, "Name", "Nome");
        testo(eti_indi_lamp, "Address", "Indirizzo");
        testo(snap_lamp, "Subjected to Snap", "Soggetto allo Snap");
    }
    // Sets up the PLC lamp edit page from the lamp at indice_lampada_in_modifica.
    if (m == "modifica_lampada_plc") {
        const int i = indice_lampada_in_modifica;
        porta_avanti(BoxEditLamp, 472, 441);
        const PaginaModifica pagina = pagina_modifica_lampada();
        const std::pair<QLineEdit*, const char*> campioni[] = {{campo_verde_edit, "verde"},
                                                               {campo_giallo_edit, "giallo"},
                                                               {campo_bianco_edit, "bianco"},
                                                               {campo_rosso_edit, "rosso"},
                                                               {campo_blu_edit, "blu"}};
        // The colour samples are repainted on each opening.
        for (const auto& [campione, parola] : campioni) dipingi(campione, colore_lampada_plc(parola));
        if (i >= 1 && i < max_lampade) {
            const lampada& l = lampade[static_cast<size_t>(i)];
            riempi_modifica(pagina, l.get_nome(), l.get_indirizzo(), l.get_mostra_nome() == 1,
                            l.get_mostra_indirizzo() == 1, l.get_snap() == 1);
            const std::pair<QRadioButton*, const char*> radio[] = {{verde_edit, "verde"},
                                                                   {giallo_edit, "giallo"},
                                                                   {bianco_edit, "bianco"},
                                                                   {rosso_edit, "rosso"},
                                                                   {blu_edit, "blu"}};
            // Checks the radio button of the stored colour and shows it on the old side; a colour
            // matching no button leaves the old sample, old picture and the radio choice as an
            // earlier opening left them.
            for (const auto& [r, parola] : radio) {
                if (l.get_colore() != parola) continue;
                dipingi(Campo_prima_colore_lamp, colore_lampada_plc(parola));
                r->setChecked(true);
                mostra_lampada(old_lampada, parola);
                break;
            }
        }
        // Runs after the radio choice above, so the new-side preview starts as the stored colour.
        aggiorna_figura_lampada_modificata();
        titolo(this, " Edit Lamp ", " Modifica Lampada ");
        didascalie_modifica(pagina);
        testo(Label_prima_colore_lamp, "Color", "Colore");
        testo(Group_edit_colori, " Color ", " Colore ");
        testo(CheckBox8, "Uninstall Lamp", "Elimina Lampada");
        testo(verde_edit, "Green", "Verde");
        testo(giallo_edit, "Yellow", "Giallo");
        testo(bianco_edit, "White", "Bianco");
        testo(rosso_edit, "Red", "Rosso");
        testo(blu_edit, "Blue", "Blu");
    }
}

// Collects the new-lamp page into a SceltaLampada; the form closes only when ok_nuova_lampada
// accepts it, otherwise it stays open for corrections.
void TProgram::Button10Click() {
    SceltaLampada s;
    s.nome = campo_nome_lamp->text().toStdString();
    s.indirizzo = campo_indi_lamp->text().toStdString();
    const std::pair<QRadioButton*, const char*> ordine[] = {
        {bianco, "bianco"}, {giallo, "giallo"}, {rosso, "rosso"}, {verde, "verde"}, {blu, "blu"}};
    // The first checked button in this list gives the colour; with none checked, s.colore keeps
    // the value SceltaLampada starts with.
    for (const auto& [r, parola] : ordine)
        if (r->isChecked()) {
            s.colore = parola;
            break;
        }
    s.eti_nome = eti_nome_lamp->isChecked();
    s.eti_indirizzo = eti_indi_lamp->isChecked();
    s.snap = snap_lamp->isChecked();
    if (ok_nuova_lampada(s)) chiudi();
}

// Same as Button10Click for the edit page, adding the uninstall flag and the index of the lamp
// being edited.
void TProgram::Button11Click() {
    SceltaLampada s;
    s.nome = Campo_dopo_nome_lamp->text().toStdString();
    s.indirizzo = Campo_dopo_indirizzo_lamp->text().toStdString();
    const std::pair<QRadioButton*, const char*> ordine[] = {
        {verde_edit, "verde"}, {giallo_edit, "giallo"}, {bianco_edit, "bianco"}, {rosso_edit, "rosso"}, {blu_edit, "blu"}};
    for (const auto& [r, parola] : ordine)
        if (r->isChecked()) {
            s.colore = parola;
            break;
        }
    s.eti_nome = label_new_name_lamp->isChecked();
    s.eti_indirizzo = label_new_address_lamp->isChecked();
    s.snap = Check_new_lamp->isChecked();
    s.elimina = CheckBox8->isChecked();
    if (ok_modifica_lampada(indice_lampada_in_modifica, s)) chiudi();
}

// The name is the list's text, which can be typed and need not be a listed lamp;
// ok_nuova_lampada_cablata decides whether it is accepted.
void TProgram::Button15Click() {
    SceltaCablato s;
    s.nome = nome_spia->currentText().toStdString();
    s.eti_nome = CheckBox10->isChecked();
    s.snap = CheckBox11->isChecked();
    if (ok_nuova_lampada_cablata(s)) chiudi();
}

// Collects the related-lamp edit page and closes the form only if ok_modifica_lampada_cablata
// accepts the choice.
void TProgram::Button17Click() {
    SceltaCablato s;
    s.nome = nuovo_nome_spia->currentText().toStdString();
    s.eti_nome = edit_label_name->isChecked();
    s.snap = edit_snap->isChecked();
    s.elimina = elimina_rif->isChecked();
    if (ok_modifica_lampada_cablata(indice_lampada_in_modifica, s)) chiudi();
}

// Brace initialisation fills PaginaModifica's members in the order they are declared, so this list
// must follow that order; swapping two entries of the same type still compiles but mixes up the
// fields.
PaginaModifica TProgram::pagina_modifica_lampada() const {
    return {PrimaLamp,
            DopoLamp,
            Group_old_label_lamp,
            Group_new_label_lamp,
            Label_prima_nome_lamp,
            Label_prima_indirizzo_lamp,
            Label_dopo_nome_lamp,
            Label_dopo_indirizzo_lamp,
            Campo_prima_nome_lamp,
            Campo_prima_indirizzo_lamp,
            Campo_dopo_nome_lamp,
            Campo_dopo_indirizzo_lamp,
            label_old_name_lamp,
            label_old_address_lamp,
            Check_old_lamp,
            label_new_name_lamp,
            label_new_address_lamp,
            Check_new_lamp,
            CheckBox8,
            cancel_edit_lamp};
}
