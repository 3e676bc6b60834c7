// The pages of the property editor: their controls and what each control's click does.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "elements/properties/page_apply.h"
#include "elements/properties/property_editor_form.h"
#include "elements/properties/property_widgets.h"
#include "sheet/globals.h"

namespace {

using R = QRadioButton;
using C = QCheckBox;
using P = QPushButton;

} // namespace

// Builds the line and junction pages. Each page is a group box from pagina_editor holding controls
// at fixed coordinates. Its OK is wired to the page's handler and its Cancel to chiudi, which only
// hides the dialog.
void Tedit_linea::crea_pagine_linea() {
    gruppo_edita_linea = pagina_editor(this, "gruppo_edita_linea");
    // These English captions are only the initial text; FormActivate replaces them by language
    // through didascalia.
    Tipo_linea = gruppo(gruppo_edita_linea, "Tipo_linea", 16, 24, 489, 105, " Graphic ");
    // Solid and Dash are radios in the same group box, so checking one unchecks the other; the
    // line opener checks one from the stored stroke.
    Solid = bottone<R>(Tipo_linea, "Solid", 24, 28, 400, 25, "Solid   __________");
    Dash = bottone<R>(Tipo_linea, "Dash", 24, 64, 400, 25, "Dash  _  _ _ _ _ _ _");
    GroupBox19 = gruppo(gruppo_edita_linea, "GroupBox19", 16, 140, 489, 57);
    lin_snap = bottone<C>(GroupBox19, "lin_snap", 24, 20, 300, 25, "Subjected To Snap");
    GroupBox1 = gruppo(gruppo_edita_linea, "GroupBox1", 16, 208, 489, 57);
    elimina = bottone<C>(GroupBox1, "elimina", 24, 20, 300, 25, "Uninstall Line");
    Cancel = bottone<P>(gruppo_edita_linea, "Cancel", 352, 284, 73, 25, "Cancel");
    OK = bottone<P>(gruppo_edita_linea, "OK", 432, 284, 73, 25, "OK");
    // OK runs OKClick on the page's values; Cancel only hides the dialog and returns the focus,
    // writing nothing.
    on_click(static_cast<QAbstractButton*>(OK), [this] { OKClick(); });
    on_click(static_cast<QAbstractButton*>(Cancel), [this] { chiudi(); });

    gruppo_edita_giunzione = pagina_editor(this, "gruppo_edita_giunzione");
    GroupBox20 = gruppo(gruppo_edita_giunzione, "GroupBox20", 16, 24, 489, 57);
    giun_snap = bottone<C>(GroupBox20, "giun_snap", 24, 20, 300, 25, "Subjected To Snap");
    GroupBox3 = gruppo(gruppo_edita_giunzione, "GroupBox3", 16, 96, 489, 57);
    elimina_3 = bottone<C>(GroupBox3, "elimina_3", 24, 20, 300, 25, "Uninstall Junction");
    // Cancel and OK sit at x 352 and 432, y 284, the same places as on the line page.
    Cancel_3 = bottone<P>(gruppo_edita_giunzione, "Cancel_3", 352, 284, 73, 25, "Cancel");
    OK_3 = bottone<P>(gruppo_edita_giunzione, "OK_3", 432, 284, 73, 25, "OK");
    on_click(static_cast<QAbstractButton*>(OK_3), [this] { OK_3Click(); });
    on_click(static_cast<QAbstractButton*>(Cancel_3), [this] { chiudi(); });
}

// Builds the air source and electric pole pages; on both, a click on any option radio redraws the
// new-figure preview.
void Tedit_linea::crea_pagine_sorgente() {
    gruppo_edita_sorgente = pagina_editor(this, "gruppo_edita_sorgente");
    box_posizione = gruppo(gruppo_edita_sorgente, "box_posizione", 16, 20, 489, 161, " Orientation ");
    box_old = gruppo(box_posizione, "box_old", 12, 20, 150, 130, " Old ");
    old_sorgente = riquadro_figura(box_old, "old_sorgente", 35, 30, 80, 80);
    box_new = gruppo(box_posizione, "box_new", 176, 20, 300, 130, " New ");
    new_sorgente = riquadro_figura(box_new, "new_sorgente", 16, 30, 80, 80);
    // The four orientation radios have no text; the arrow labels that the loop below places beside
    // them show the direction.
    ori_nor = bottone<R>(box_new, "ori_nor", 120, 24, 16, 20);
    ori_cap = bottone<R>(box_new, "ori_cap", 120, 50, 16, 20);
    ver_sin = bottone<R>(box_new, "ver_sin", 120, 76, 16, 20);
    ver_des = bottone<R>(box_new, "ver_des", 120, 102, 16, 20);
    // The three arrays are read at the same index: the label's object name, its arrow glyph and
    // the radio it stands beside.
    const char* frecce[] = {"sop", "sot__", "sin__", "des"};
    const char* segni[] = {"\u2191", "\u2193", "\u2190", "\u2192"};
    QRadioButton* orientamenti[] = {ori_nor, ori_cap, ver_sin, ver_des};
    for (int k = 0; k < 4; ++k) {
        // Label k sits at y 24 + 26k, level with its radio: k = 2 gives 76, beside ver_sin.
        QLabel* f = etichetta(box_new, frecce[k], 140, 24 + 26 * k, 20, 20, segni[k]);
        // The labels take no focus, so tabbing skips them.
        f->setFocusPolicy(Qt::NoFocus);
        on_click(orientamenti[k], [this] { aggiorna_figura_sorgente(); });
    }
    simbolo_pne = gruppo(gruppo_edita_sorgente, "simbolo_pne", 16, 188, 489, 57, " Change Symbol ");
    // Each shape radio has an empty caption, with a glyph label to its right.
    bottone_palla = bottone<R>(simbolo_pne, "bottone_palla", 24, 22, 40, 25);
    etichetta(simbolo_pne, "Image25", 64, 22, 30, 25, "\u25cf");
    bottone_triangolo = bottone<R>(simbolo_pne, "bottone_triangolo", 200, 22, 40, 25);
    etichetta(simbolo_pne, "Image28", 240, 22, 30, 25, "\u25b2");
    // The shape chosen becomes the default of new sources at once.
    on_click(bottone_palla, [this] {
        forma_sorgente_predefinita = "palla";
        aggiorna_figura_sorgente();
    });
    on_click(bottone_triangolo, [this] {
        forma_sorgente_predefinita = "triangolo";
        aggiorna_figura_sorgente();
    });
    elimina_sorcio = bottone<C>(gruppo_edita_sorgente, "elimina_sorcio", 24, 256, 250, 25, "Uninstall Source");
    // Clicking the delete box moves the focus to the out-of-view prendi_fuoco button.
    on_click(elimina_sorcio, [this] { prendi_fuoco->setFocus(); });
    Cancel_2 = bottone<P>(gruppo_edita_sorgente, "Cancel_2", 352, 284, 73, 25, "Cancel");
    OK_2 = bottone<P>(gruppo_edita_sorgente, "OK_2", 432, 284, 73, 25, "OK");
    on_click(static_cast<QAbstractButton*>(OK_2), [this] { OK_2Click(); });
    on_click(static_cast<QAbstractButton*>(Cancel_2), [this] { chiudi(); });

    // The pole page repeats the source page's layout: the old figure on the left, the new figure
    // and its option radios on the right.
    _edit_electric_sor = pagina_editor(this, "_edit_electric_sor");
    GroupBox54 = gruppo(_edit_electric_sor, "GroupBox54", 16, 20, 150, 160, " Old ");
    _old_fig_polo = riquadro_figura(GroupBox54, "_old_fig_polo", 25, 30, 100, 100);
    GroupBox61 = gruppo(_edit_electric_sor, "GroupBox61", 176, 20, 329, 230, " New ");
    _figura_polo = riquadro_figura(GroupBox61, "_figura_polo", 12, 30, 100, 100);
    polo_vert = bottone<R>(GroupBox61, "polo_vert", 124, 30, 16, 20);
    etichetta(GroupBox61, "Image26", 142, 30, 20, 20, "\u2195");
    polo_oriz = bottone<R>(GroupBox61, "polo_oriz", 124, 60, 16, 20);
    etichetta(GroupBox61, "Image27", 142, 60, 20, 20, "\u2194");
    // box_segno and GroupBox18 each hold one pair of radios, so orientation, sign and symbol are
    // three independent choices.
    box_segno = gruppo(GroupBox61, "box_segno", 180, 20, 137, 70, " Pole ");
    piu_polo = bottone<R>(box_segno, "piu_polo", 12, 20, 100, 20, "+");
    meno_polo = bottone<R>(box_segno, "meno_polo", 12, 44, 100, 20, "--");
    GroupBox18 = gruppo(GroupBox61, "GroupBox18", 180, 96, 137, 70, " Symbol ");
    // let and num set VociPolo::lettere: let checked gives letters, otherwise numbers.
    let = bottone<R>(GroupBox18, "let", 12, 20, 120, 20, "+ / ");
    num = bottone<R>(GroupBox18, "num", 12, 44, 120, 20, "24V / 0V");
    snap_cor = bottone<C>(GroupBox61, "snap_cor", 12, 190, 250, 25, "Subjected To Snap");
    for (QRadioButton* r : {polo_vert, polo_oriz, piu_polo, meno_polo, let, num})
        on_click(r, [this] { aggiorna_figura_polo(); });
    // OK here is Button18 and Cancel is Button17, at the same places as on the other pages.
    elimina_12 = bottone<C>(_edit_electric_sor, "elimina_12", 24, 256, 250, 25, "Uninstall Component");
    Button17 = bottone<P>(_edit_electric_sor, "Button17", 352, 284, 73, 25, "Cancel");
    Button18 = bottone<P>(_edit_electric_sor, "Button18", 432, 284, 73, 25, "OK");
    on_click(static_cast<QAbstractButton*>(Button18), [this] { Button18Click(); });
    on_click(static_cast<QAbstractButton*>(Button17), [this] { chiudi(); });
}

// Builds the new-text page and the text edit page.
void Tedit_linea::crea_pagine_testo() {
    gruppo_nuovo_testo = pagina_editor(this, "gruppo_nuovo_testo");
    GroupBox7 = gruppo(gruppo_nuovo_testo, "GroupBox7", 16, 16, 489, 57, " Text ");
    nuovo_testo = controllo<QLineEdit>(GroupBox7, "nuovo_testo", 12, 22, 465, 24);
    GroupBox6 = gruppo(gruppo_nuovo_testo, "GroupBox6", 16, 80, 489, 120, " Settings ");
    Label1 = etichetta(GroupBox6, "Label1", 12, 22, 110, 20, "Character");
    Label2 = etichetta(GroupBox6, "Label2", 132, 22, 110, 20, "Dimensions");
    Label3 = etichetta(GroupBox6, "Label3", 252, 22, 110, 20, "Color");
    Label4 = etichetta(GroupBox6, "Label4", 372, 22, 110, 20, "Style");
    ComboBox_stile = controllo<QComboBox>(GroupBox6, "ComboBox_stile", 12, 44, 113, 24);
    ComboBox_dimensioni = controllo<QComboBox>(GroupBox6, "ComboBox_dimensioni", 132, 44, 113, 24);
    ComboBox_colore = controllo<QComboBox>(GroupBox6, "ComboBox_colore", 252, 44, 113, 24);
    ComboBox_effetti = controllo<QComboBox>(GroupBox6, "ComboBox_effetti", 372, 44, 105, 24);
    // The combos are editable, so a value outside the list can be typed; page_apply.h holds the
    // accepted fonts, sizes, colours and styles.
    for (QComboBox* c : {ComboBox_stile, ComboBox_dimensioni, ComboBox_colore, ComboBox_effetti})
        c->setEditable(true);
    // ComboBox_stile takes the fonts and ComboBox_effetti the styles; pagina_nuovo_testo_aperta
    // fills the four combos from saved defaults in this same left-to-right order.
    for (const char* v : caratteri_testo) ComboBox_stile->addItem(v);
    for (const char* v : dimensioni_testo) ComboBox_dimensioni->addItem(v);
    // An empty entry and a one-space entry follow the sizes in the list.
    ComboBox_dimensioni->addItem("");
    ComboBox_dimensioni->addItem(" ");
    for (const char* v : colori_testo) ComboBox_colore->addItem(v);
    for (const char* v : stili_testo) ComboBox_effetti->addItem(v);
    ComboBox_stile->setCurrentText("");
    // The size starts at 8; the other three combos start blank.
    ComboBox_dimensioni->setCurrentText("8");
    ComboBox_colore->setCurrentText("");
    ComboBox_effetti->setCurrentText("");
    box_save = gruppo(GroupBox6, "box_save", 12, 76, 465, 36);
    // The opener ticks this box when saved defaults were read.
    save_set = bottone<C>(box_save, "save_set", 8, 8, 300, 22, "Save Settings");
    gruppo_visibilita = gruppo(gruppo_nuovo_testo, "gruppo_visibilita", 16, 206, 300, 57, " Scope ");
    due = bottone<R>(gruppo_visibilita, "due", 12, 22, 80, 25, "  2D");
    tre = bottone<R>(gruppo_visibilita, "tre", 100, 22, 80, 25, "  3D");
    // In a Qt caption, && shows one literal ampersand, so this reads "2D & 3D".
    cinque = bottone<R>(gruppo_visibilita, "cinque", 188, 22, 100, 25, "  2D && 3D");
    GroupBox22 = gruppo(gruppo_nuovo_testo, "GroupBox22", 324, 206, 181, 57);
    // FormActivate unchecks this box on every activation.
    bordato = bottone<C>(GroupBox22, "bordato", 12, 22, 150, 25, " Squared");
    cancel_text = bottone<P>(gruppo_nuovo_testo, "cancel_text", 352, 284, 73, 25, "Cancel");
    ok_text = bottone<P>(gruppo_nuovo_testo, "ok_text", 432, 284, 73, 25, "OK");
    on_click(static_cast<QAbstractButton*>(ok_text), [this] { ok_textClick(); });
    on_click(static_cast<QAbstractButton*>(cancel_text), [this] { chiudi(); });

    // Each property row pairs a read-only old box, filled by pagina_testo_aperta, with an editable
    // new combo and an X button that empties the new value.
    gruppo_edit_testo = pagina_editor(this, "gruppo_edit_testo");
    GroupBox8 = gruppo(gruppo_edit_testo, "GroupBox8", 8, 12, 505, 52, " Text ");
    Label5 = etichetta(GroupBox8, "Label5", 8, 22, 40, 20, "Old");
    campo_nome = casella_vecchia(GroupBox8, "campo_nome", 48, 20, 180, 24);
    Label6 = etichetta(GroupBox8, "Label6", 240, 22, 40, 20, "New");
    new_campo_nome = controllo<QLineEdit>(GroupBox8, "new_campo_nome", 280, 20, 180, 24);
    Button7 = bottone<P>(GroupBox8, "Button7", 466, 20, 30, 24, "X");
    // Holds one row's widgets as addresses of the dialog's fields with their object names, so one
    // loop builds all four rows.
    struct Riga {
        QGroupBox** box;
        const char* nome_box;
        const char* titolo;
        QLabel** vecchia_et;
        const char* nome_vecchia_et;
        QLineEdit** vecchia;
        const char* nome_vecchia;
        QLabel** nuova_et;
        const char* nome_nuova_et;
        QComboBox** nuova;
        const char* nome_nuova;
        QPushButton** svuota;
        const char* nome_svuota;
    };
    const Riga righe[] = {
        {&GroupBox9, "GroupBox9", " Character ", &Label7, "Label7", &campo_carattere, "campo_carattere", &Label8,
         "Label8", &new_campo_carattere, "new_campo_carattere", &Button1, "Button1"},
        {&GroupBox10, "GroupBox10", " Dimensions ", &Label9, "Label9", &campo_dimensioni, "campo_dimensioni",
         &Label10, "Label10", &new_campo_dimensioni, "new_campo_dimensioni", &Button2, "Button2"},
        {&GroupBox11, "GroupBox11", " Color ", &Label11, "Label11", &campo_colore, "campo_colore", &Label12,
         "Label12", &new_campo_colore, "new_campo_colore", &Button3, "Button3"},
        {&GroupBox12, "GroupBox12", " Style ", &Label13, "Label13", &campo_stile, "campo_stile", &Label14,
         "Label14", &new_campo_stile, "new_campo_stile", &Button4, "Button4"},
    };
    // Rows start at y 66 and step by 46: 66, 112, 158 and 204, the last ending at 248, just above
    // the scope group at 252.
    int y = 66;
    for (const Riga& r : righe) {
        *r.box = gruppo(gruppo_edit_testo, r.nome_box, 8, y, 505, 44, r.titolo);
        *r.vecchia_et = etichetta(*r.box, r.nome_vecchia_et, 8, 16, 40, 20, "Old");
        *r.vecchia = casella_vecchia(*r.box, r.nome_vecchia, 48, 14, 180, 24);
        *r.nuova_et = etichetta(*r.box, r.nome_nuova_et, 240, 16, 40, 20, "New");
        *r.nuova = controllo<QComboBox>(*r.box, r.nome_nuova, 280, 14, 180, 24);
        (*r.nuova)->setEditable(true);
        *r.svuota = bottone<P>(*r.box, r.nome_svuota, 466, 14, 30, 24, "X");
        y += 46;
    }
    for (const char* v : caratteri_testo) new_campo_carattere->addItem(v);
    // The sizes and colours here are literal lists, not the arrays the new-text page uses.
    for (const char* v : {"8", "10", "12", "14", "18", "24", "26", "36", "48", "72"}) new_campo_dimensioni->addItem(v);
    for (const char* v : {"Black", "Navy", "Red", "Green", "White", "Yellow", "Aqua"}) new_campo_colore->addItem(v);
    for (const char* v : stili_testo) new_campo_stile->addItem(v);
    // The X buttons only empty the new value; on OK an empty value keeps the old one.
    on_click(static_cast<QAbstractButton*>(Button7), [this] { new_campo_nome->clear(); });
    on_click(static_cast<QAbstractButton*>(Button1), [this] { new_campo_carattere->setCurrentText(""); });
    on_click(static_cast<QAbstractButton*>(Button2), [this] { new_campo_dimensioni->setCurrentText(""); });
    on_click(static_cast<QAbstractButton*>(Button3), [this] { new_campo_colore->setCurrentText(""); });
    on_click(static_cast<QAbstractButton*>(Button4), [this] { new_campo_stile->setCurrentText(""); });
    edit_scope = gruppo(gruppo_edit_testo, "edit_scope", 8, 252, 300, 64, " Scope ");
    old_scope = etichetta(edit_scope, "old_scope", 8, 16, 50, 18, " Old ");
    campo_edit_visi = casella_vecchia(edit_scope, "campo_edit_visi", 8, 34, 70, 22);
    new_scope = etichetta(edit_scope, "new_scope", 90, 16, 50, 18, " New ");
    // The opener checks one of these radios from the stored visibility.
    edit_2D = bottone<R>(edit_scope, "edit_2D", 90, 34, 60, 22, "2D");
    edit_3D = bottone<R>(edit_scope, "edit_3D", 150, 34, 60, 22, "3D");
    edit_5D = bottone<R>(edit_scope, "edit_5D", 210, 34, 85, 22, "2D && 3D");
    edit_bordo = gruppo(gruppo_edit_testo, "edit_bordo", 312, 252, 100, 64, " Squared ");
    label_bordo_old = etichetta(edit_bordo, "label_bordo_old", 8, 16, 40, 18, "Old");
    campo_bordo_old = casella_vecchia(edit_bordo, "campo_bordo_old", 8, 34, 40, 22);
    label_bordo_new = etichetta(edit_bordo, "label_bordo_new", 56, 16, 40, 18, "New");
    // This box has no caption; the New label above names it, and the opener checks it when the
    // text is bordered.
    pulsante_bordo_new = bottone<C>(edit_bordo, "pulsante_bordo_new", 60, 34, 20, 22);
    GroupBox13 = gruppo(gruppo_edit_testo, "GroupBox13", 416, 252, 97, 36);
    // FormActivate unchecks this box on every activation.
    erase_button = bottone<C>(GroupBox13, "erase_button", 4, 8, 92, 22, "Erase Text");
    // This page's Cancel and OK are narrower and sit at y 292, under the erase box, to the right
    // of the scope and border groups.
    Button5 = bottone<P>(gruppo_edit_testo, "Button5", 416, 292, 46, 24, "Cancel");
    OK_nuovo = bottone<P>(gruppo_edit_testo, "OK_nuovo", 466, 292, 46, 24, "OK");
    // OK runs OK_nuovoClick; Cancel only hides the dialog.
    on_click(static_cast<QAbstractButton*>(OK_nuovo), [this] { OK_nuovoClick(); });
    on_click(static_cast<QAbstractButton*>(Button5), [this] { chiudi(); });
}
