// The pages of logic units, memories, sequencers, solenoids and lamps: controls and their clicks.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "elements/properties/property_editor_form.h"
#include "elements/properties/property_widgets.h"

namespace {

using R = QRadioButton;
using C = QCheckBox;
using P = QPushButton;

} // namespace

void Tedit_linea::crea_pagine_logiche() {
    gruppo_edit_porta = pagina_editor(this, "gruppo_edit_porta");
    // The Old and New boxes each hold a picture frame at the same spot; blocco_porta draws both
    // from the stored unit, while aggiorna_figura_porta redraws only figura, so the old picture
    // stays fixed while the user changes radios.
    GroupBox14 = gruppo(gruppo_edit_porta, "GroupBox14", 16, 16, 120, 110, " Old ");
    old_figura = riquadro_figura(GroupBox14, "old_figura", 15, 20, 90, 80);
    GroupBox15 = gruppo(gruppo_edit_porta, "GroupBox15", 16, 132, 120, 110, " New ");
    figura = riquadro_figura(GroupBox15, "figura", 15, 20, 90, 80);
    GroupBox17 = gruppo(gruppo_edit_porta, "GroupBox17", 144, 16, 200, 270, " Type ");
    // All ten kinds share one group, so at most one is checked; the pressure valves' box is only
    // a title behind their two buttons.
    GroupBox28 = gruppo(GroupBox17, "GroupBox28", 6, 186, 188, 78, " Pressure Valves ");
    // Tipo stores the address of the member that will own each radio, so one loop can create every
    // type radio and write it back into its own field.
    struct Tipo {
        QRadioButton** r;
        const char* nome;
        const char* testo;
        int y;
        bool visibile;
    };
    // The hidden kinds share rows in pairs (nand and nor at 118, ori and andi at 142), so they
    // overlap only while invisible. The pressure pair at 206 and 232 lies inside GroupBox28, which
    // spans 186 to 264 in GroupBox17's coordinates; the lower radio ends at 254.
    const Tipo tipi[] = {
        {&yes, "yes", "X = A", 22, true},           {&not_, "not", "X = \u0100", 46, true},
        {&or_, "or", "X = A + B ", 70, true},       {&and_, "and", "X = A * B ", 94, true},
        {&nand, "nand", "X = A * B ", 118, false},  {&nor, "nor", "X = A + B ", 118, false},
        {&ori, "ori", "X = A + B ", 142, false},    {&andi, "andi", "X = A * B ", 142, false},
        {&or_press, "or_press", "X = A + B", 206, true}, {&and_press, "and_press", "X = A * B", 232, true},
    };
    // Each pass writes the new radio through t.r into its member, so later code reaches it by
    // name. A click on any type radio redraws the new picture.
    for (const Tipo& t : tipi) {
        *t.r = bottone<R>(GroupBox17, t.nome, 16, t.y, 150, 22, t.testo);
        (*t.r)->setVisible(t.visibile);
        on_click(*t.r, [this] { aggiorna_figura_porta(); });
    }
    // lower() puts the pressure box under its siblings in GroupBox17, so the two pressure radios
    // drawn over its area stay on top and clickable.
    GroupBox28->lower();
    GroupBox16 = gruppo(gruppo_edit_porta, "GroupBox16", 352, 16, 153, 130, " Orientation ");
    Rdes = bottone<R>(GroupBox16, "Rdes", 16, 22, 60, 22, ">");
    Rsin = bottone<R>(GroupBox16, "Rsin", 16, 48, 60, 22, "<");
    Rsop = bottone<R>(GroupBox16, "Rsop", 16, 74, 60, 22, "/\\");
    Rsot = bottone<R>(GroupBox16, "Rsot", 16, 100, 60, 22, "\\/");
    // The orientation radios sit in their own box, so their checked state is separate from the
    // type radios. aggiorna_figura_porta draws only once both a type and an orientation are
    // checked.
    for (QRadioButton* r : {Rdes, Rsin, Rsop, Rsot})
        on_click(r, [this] { aggiorna_figura_porta(); });
    // Button8Click reads this box as the delete flag for the unit.
    elimina_4 = bottone<C>(gruppo_edit_porta, "elimina_4", 352, 160, 160, 25, " Uninstall Component ");
    Button6 = bottone<P>(gruppo_edit_porta, "Button6", 352, 284, 73, 25, " Cancel ");
    Button8 = bottone<P>(gruppo_edit_porta, "Button8", 432, 284, 73, 25, "OK");
    // OK applies the page through Button8Click, which then closes it; Cancel only closes, so the
    // stored unit is left as it was.
    on_click(static_cast<QAbstractButton*>(Button8), [this] { Button8Click(); });
    on_click(static_cast<QAbstractButton*>(Button6), [this] { chiudi(); });

    // The memory page repeats the logic page's layout: Old and New pictures on the left, Type and
    // Orientation boxes beside them, and OK and Cancel at the same place.
    gruppo_edit_memoria = pagina_editor(this, "gruppo_edit_memoria");
    QQQQ = gruppo(gruppo_edit_memoria, "QQQQ", 16, 16, 120, 110, " Old ");
    old_figurone = riquadro_figura(QQQQ, "old_figurone", 15, 20, 90, 80);
    mem_new = gruppo(gruppo_edit_memoria, "mem_new", 16, 132, 120, 110, " New ");
    new_figurone = riquadro_figura(mem_new, "new_figurone", 15, 20, 90, 80);
    mem_tipo = gruppo(gruppo_edit_memoria, "mem_tipo", 144, 16, 230, 130, " Type ");
    Uscite_2 = bottone<R>(mem_tipo, "Uscite_2", 12, 22, 210, 22, "2 Outputs");
    Uscite_1 = bottone<R>(mem_tipo, "Uscite_1", 12, 48, 210, 22, "1 Output");
    Uscite_1_dis = bottone<R>(mem_tipo, "Uscite_1_dis", 12, 74, 210, 22, "1 Output (Reset Prevalent)");
    Uscite_1_att = bottone<R>(mem_tipo, "Uscite_1_att", 12, 100, 210, 22, "1 Output (Set Prevalent)");
    mem_ori = gruppo(gruppo_edit_memoria, "mem_ori", 382, 16, 123, 130, " Orientation ");
    _des = bottone<R>(mem_ori, "_des", 16, 22, 60, 22, ">");
    _sin = bottone<R>(mem_ori, "_sin", 16, 48, 60, 22, "<");
    _sop = bottone<R>(mem_ori, "_sop", 16, 74, 60, 22, "/\\");
    _sot = bottone<R>(mem_ori, "_sot", 16, 100, 60, 22, "\\/");
    // All eight radios, four types and four orientations, share one handler. Because the two sets
    // have different parents, one of each can be checked at once.
    for (QRadioButton* r : {Uscite_2, Uscite_1, Uscite_1_dis, Uscite_1_att, _des, _sin, _sop, _sot})
        on_click(r, [this] { aggiorna_figura_memoria(); });
    // OK_4Click reads this box as the memory's delete flag.
    elimina_5 = bottone<C>(gruppo_edit_memoria, "elimina_5", 144, 160, 200, 25, "Uninstall Memory");
    Cancel_4 = bottone<P>(gruppo_edit_memoria, "Cancel_4", 352, 284, 73, 25, "Cancel");
    OK_4 = bottone<P>(gruppo_edit_memoria, "OK_4", 432, 284, 73, 25, "OK");
    on_click(static_cast<QAbstractButton*>(OK_4), [this] { OK_4Click(); });
    on_click(static_cast<QAbstractButton*>(Cancel_4), [this] { chiudi(); });

    // The sequencer page shows the stored module count as read-only text and takes the new count
    // in new_moduli as free text, which OK_5Click passes on as a string.
    gruppo_edit_sequenziatore = pagina_editor(this, "gruppo_edit_sequenziatore");
    seq_prima = gruppo(gruppo_edit_sequenziatore, "seq_prima", 16, 16, 240, 130, " Old ");
    Label20 = etichetta(seq_prima, "Label20", 12, 22, 120, 20, "Modules");
    old_moduli = casella_vecchia(seq_prima, "old_moduli", 140, 20, 60, 24);
    old_frasc = riquadro_figura(seq_prima, "old_frasc", 12, 50, 120, 72);
    seq_poi = gruppo(gruppo_edit_sequenziatore, "seq_poi", 264, 16, 241, 130, " New ");
    Label21 = etichetta(seq_poi, "Label21", 12, 22, 130, 20, "Modules (Max 30)");
    new_moduli = controllo<QLineEdit>(seq_poi, "new_moduli", 150, 20, 60, 24);
    new_frasc = riquadro_figura(seq_poi, "new_frasc", 12, 50, 120, 72);
    seq_ori = gruppo(gruppo_edit_sequenziatore, "seq_ori", 16, 152, 489, 57, " Orientation ");
    des_w = bottone<R>(seq_ori, "des_w", 24, 22, 60, 22, ">");
    sin_w = bottone<R>(seq_ori, "sin_w", 124, 22, 60, 22, "<");
    sop_w = bottone<R>(seq_ori, "sop_w", 224, 22, 60, 22, "/\\");
    sot_w = bottone<R>(seq_ori, "sot_w", 324, 22, 60, 22, "\\/");
    // Side orientations (des, sin) use the "seq_ver_" pictures and up and down (sop, sot) use
    // "seq_or_", the same mapping as figura_sequenziatore.
    const std::pair<QRadioButton*, const char*> figure_seq[] = {
        {des_w, "seq_ver_des"}, {sin_w, "seq_ver_sin"}, {sop_w, "seq_or_sop"}, {sot_w, "seq_or_sot"}};
    for (const auto& [r, nome] : figure_seq)
        on_click(r, [this, nome = std::string(nome)] {
            mostra_figura(new_frasc, nome);
            prendi_fuoco->setFocus();
        });
    elimina_6 = bottone<C>(gruppo_edit_sequenziatore, "elimina_6", 24, 220, 250, 25, " Uninstall Sequencer ");
    Cancel_5 = bottone<P>(gruppo_edit_sequenziatore, "Cancel_5", 352, 284, 73, 25, "Cancel");
    OK_5 = bottone<P>(gruppo_edit_sequenziatore, "OK_5", 432, 284, 73, 25, "OK");
    on_click(static_cast<QAbstractButton*>(OK_5), [this] { OK_5Click(); });
    on_click(static_cast<QAbstractButton*>(Cancel_5), [this] { chiudi(); });
}

// Builds the solenoid page and then the lamp page, in the same Old-and-New layout as the logic
// pages, with OK and Cancel at the bottom right.
void Tedit_linea::crea_pagine_elettriche() {
    _edit_sole = pagina_editor(this, "_edit_sole");
    GroupBox55 = gruppo(_edit_sole, "GroupBox55", 16, 16, 200, 230, " Old ");
    Label26 = etichetta(GroupBox55, "Label26", 12, 22, 60, 20, "Name");
    old_nome_sol = casella_vecchia(GroupBox55, "old_nome_sol", 12, 42, 176, 24);
    old_fig_sol = riquadro_figura(GroupBox55, "old_fig_sol", 50, 74, 100, 90);
    mono_vecchio_label = etichetta(GroupBox55, "mono_vecchio_label", 12, 170, 100, 20, "Type");
    mono_vecchio = casella_vecchia(GroupBox55, "mono_vecchio", 12, 192, 176, 24);
    GroupBox56 = gruppo(_edit_sole, "GroupBox56", 224, 16, 281, 230, " New ");
    GroupBox60 = gruppo(GroupBox56, "GroupBox60", 8, 16, 265, 52, " Name ");
    nome_solenoide = controllo<QComboBox>(GroupBox60, "nome_solenoide", 8, 20, 249, 24);
    // Being editable, the name box takes a typed name as well as a picked one.
    nome_solenoide->setEditable(true);
    _figura_sol = riquadro_figura(GroupBox56, "_figura_sol", 8, 74, 100, 90);
    // The two direction radios have no caption of their own; the arrow labels beside them show
    // which is vertical and which is horizontal.
    sol_vert = bottone<R>(GroupBox56, "sol_vert", 116, 80, 16, 20);
    etichetta(GroupBox56, "Image15", 134, 80, 20, 20, "\u2195");
    sol_oriz = bottone<R>(GroupBox56, "sol_oriz", 116, 110, 16, 20);
    etichetta(GroupBox56, "Image16", 134, 110, 20, 20, "\u2194");
    on_click(sol_vert, [this] { aggiorna_figura_solenoide(); });
    on_click(sol_oriz, [this] { aggiorna_figura_solenoide(); });
    // gruppo_bista sits inside gruppo_tutti, so Right and Left are exclusive only with each other,
    // not with Monostable and Bistable.
    gruppo_tutti = gruppo(GroupBox56, "gruppo_tutti", 160, 70, 113, 130, " Symbol ");
    sole_mono = bottone<R>(gruppo_tutti, "sole_mono", 6, 18, 104, 20, "Monostable");
    sole_bista = bottone<R>(gruppo_tutti, "sole_bista", 6, 40, 104, 20, "Bistable");
    gruppo_bista = gruppo(gruppo_tutti, "gruppo_bista", 6, 62, 101, 62);
    destro = bottone<R>(gruppo_bista, "destro", 6, 10, 90, 20, "Right");
    sinistro = bottone<R>(gruppo_bista, "sinistro", 6, 34, 90, 20, "Left");
    // Monostable has one picture and no side, so the Right and Left choice is hidden.
    on_click(sole_mono, [this] {
        mostra_figura(_figura_sol, "sol_vert_pulito_val_mono");
        gruppo_bista->hide();
    });
    // Bistable shows the picture of the side already checked. If neither side is checked, it
    // checks destro, and this lambda draws nothing on that pass.
    on_click(sole_bista, [this] {
        if (destro->isChecked()) mostra_figura(_figura_sol, "sol_vert_pulito_val");
        else if (sinistro->isChecked()) mostra_figura(_figura_sol, "sol_vert_pulito_val_sini");
        else destro->setChecked(true);
        gruppo_bista->show();
    });
    on_click(destro, [this] { mostra_figura(_figura_sol, "sol_vert_pulito_val"); });
    on_click(sinistro, [this] { mostra_figura(_figura_sol, "sol_vert_pulito_val_sini"); });
    snap3 = bottone<C>(GroupBox56, "snap3", 8, 200, 250, 22, "Subjected To Snap");
    Group_segno_sole = gruppo(_edit_sole, "Group_segno_sole", 16, 250, 50, 30);
    elimina_11 = bottone<C>(_edit_sole, "elimina_11", 24, 256, 250, 25, "Uninstall Component");
    Button16 = bottone<P>(_edit_sole, "Button16", 352, 284, 73, 25, "Cancel");
    OK_sol = bottone<P>(_edit_sole, "OK_sol", 432, 284, 73, 25, "OK");
    on_click(static_cast<QAbstractButton*>(OK_sol), [this] { OK_solClick(); });
    on_click(static_cast<QAbstractButton*>(Button16), [this] { chiudi(); });

    // The lamp page's Old box shows colour, name and label as read-only text; the New box takes
    // the name, colour, label visibility and snap.
    _edit_lampada = pagina_editor(this, "_edit_lampada");
    GroupBox58 = gruppo(_edit_lampada, "GroupBox58", 16, 16, 200, 230, " Old ");
    Label29 = etichetta(GroupBox58, "Label29", 12, 22, 80, 20, "Color");
    old_colore_lampada = casella_vecchia(GroupBox58, "old_colore_lampada", 100, 20, 40, 24);
    Label27 = etichetta(GroupBox58, "Label27", 12, 56, 80, 20, "Name");
    old_nome_lampada = casella_vecchia(GroupBox58, "old_nome_lampada", 12, 76, 176, 24);
    Label30 = etichetta(GroupBox58, "Label30", 12, 110, 80, 20, "Label");
    old_label_lampada = casella_vecchia(GroupBox58, "old_label_lampada", 12, 130, 176, 24);
    GroupBox64 = gruppo(_edit_lampada, "GroupBox64", 224, 16, 281, 230, " New ");
    box_nome_lam = gruppo(GroupBox64, "box_nome_lam", 8, 16, 265, 52, " Name ");
    nome_lampada = controllo<QLineEdit>(box_nome_lam, "nome_lampada", 8, 20, 249, 24);
    _figura_lampada = riquadro_figura(GroupBox64, "_figura_lampada", 8, 76, 80, 80);
    GroupBox66 = gruppo(GroupBox64, "GroupBox66", 96, 72, 177, 100, " Color ");
    // Colore binds each colour radio's member and object name to its swatch edit's member and
    // name, plus the swatch background colour, where nullptr means the default style is kept.
    struct Colore {
        QRadioButton** r;
        const char* nome;
        QLineEdit** e;
        const char* nome_e;
        const char* rgb;
    };
    // White has no colour string, so its swatch keeps the default background.
    const Colore colori[] = {{&lamp_white, "lamp_white", &Edit1, "Edit1", nullptr},
                             {&lamp_red, "lamp_red", &Edit2, "Edit2", "#FF0000"},
                             {&lamp_yellow, "lamp_yellow", &Edit3, "Edit3", "#FFFF00"},
                             {&lamp_green, "lamp_green", &Edit4, "Edit4", "#00FF00"},
                             {&lamp_blue, "lamp_blue", &Edit5, "Edit5", "#00FFFF"}};
    // Each column steps 33 pixels, so the columns start at x = 8, 41, 74, 107 and 140. The last
    // 24-wide swatch ends at 164, inside the 177-wide Color box.
    int x = 8;
    for (const Colore& c : colori) {
        *c.r = bottone<R>(GroupBox66, c.nome, x, 24, 20, 20);
        *c.e = controllo<QLineEdit>(GroupBox66, c.nome_e, x, 50, 24, 24);
        (*c.e)->setReadOnly(true);
        (*c.e)->setFocusPolicy(Qt::NoFocus);
        if (c.rgb) (*c.e)->setStyleSheet(QString("background: %1;").arg(c.rgb));
        // Every colour radio shares one handler that redraws the lamp and then hands focus to
        // prendi_fuoco.
        on_click(*c.r, [this] {
            aggiorna_figura_lampada();
            prendi_fuoco->setFocus();
        });
        x += 33;
    }
    Check_visible = bottone<C>(GroupBox64, "Check_visible", 8, 176, 250, 22, "Show Label");
    snap4 = bottone<C>(GroupBox64, "snap4", 8, 200, 250, 22, "Subjected To Snap");
    // GroupBox40 frames only the uninstall checkbox below the New box.
    GroupBox40 = gruppo(_edit_lampada, "GroupBox40", 16, 252, 300, 36);
    elimina_13 = bottone<C>(GroupBox40, "elimina_13", 8, 8, 250, 22, "Uninstall Component");
    // Both checkboxes move focus to prendi_fuoco after a click, as the colour radios do.
    on_click(elimina_13, [this] { prendi_fuoco->setFocus(); });
    on_click(Check_visible, [this] { prendi_fuoco->setFocus(); });
    Button19 = bottone<P>(_edit_lampada, "Button19", 352, 284, 73, 25, "Cancel");
    Button20 = bottone<P>(_edit_lampada, "Button20", 432, 284, 73, 25, "OK");
    // OK goes through Button20Click; Cancel only closes.
    on_click(static_cast<QAbstractButton*>(Button20), [this] { Button20Click(); });
    on_click(static_cast<QAbstractButton*>(Button19), [this] { chiudi(); });
}
