// The controls of the counter, timer, relay coil and contact pages, and their clicks.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "elements/properties/property_editor_form.h"
#include "elements/properties/property_widgets.h"
#include "elements/properties/rule_pages_common.h"
#include "elements/properties/rule_pages_form.h"
#include "model/store.h"

namespace {

using R = QRadioButton;
using C = QCheckBox;
using P = QPushButton;

// Every new-value box made through this helper is a one-line QLineEdit with 24 as its last
// geometry argument, so only the parent, name, x, y and width vary. The IEC terminal and reference
// boxes call controllo directly to get 20 instead.
QLineEdit* campo(QWidget* g, const char* nome, int x, int y, int w) {
    return controllo<QLineEdit>(g, nome, x, y, w, 24);
}

// The overload of the control's own kind: a radio's or check box's Click also runs when code
// checks it.
template <typename B> void clic(B* b, std::function<void()> h) {
    on_click(b, std::move(h));
}

} // namespace

// The form pointer is stored before the four builders run. Each builder parents its page on f
// through pagina_editor and wires Cancel to f->chiudi.
PagineRegole::PagineRegole(Tedit_linea* form) : f(form) {
    crea_contatore();
    crea_temporizzatore();
    crea_rele();
    crea_contatto();
}

// Hides the group box of each of the four pages, so a caller can then show one page on its own.
void PagineRegole::nascondi() {
    for (QGroupBox* p : {gruppo_edit_contatore, gruppo_edit_temporizzatore, _edit_rele, gruppo_edit_contatto}) p->hide();
}

// Lays out three variants in one page: counter, comparison and arithmetic operation. Their type
// groups (tipo_cont, Group_new_tipo, Group_new_operazione) sit on the same spot, and the terms
// groups cover the preset and name boxes in both columns. Which of the overlapping sets shows is
// left to the code that prepares the page.
void PagineRegole::crea_contatore() {
    QGroupBox* p = gruppo_edit_contatore = pagina_editor(f, "gruppo_edit_contatore");
    vecchio_cont = gruppo(p, "vecchio_cont", 16, 16, 160, 250, " Old ");
    old_cont = riquadro_figura(vecchio_cont, "old_cont", 27, 20, 104, 104);
    old_nu = etichetta(vecchio_cont, "old_nu", 12, 140, 140, 18);
    old_impostato = casella_vecchia(vecchio_cont, "old_impostato", 12, 160, 136, 24);
    Label_nome_3 = etichetta(vecchio_cont, "Label_nome_3", 12, 192, 140, 18, "Name");
    Testo_old_3 = casella_vecchia(vecchio_cont, "Testo_old_3", 12, 212, 136, 24);
    // Placed over old_nu, the old preset and the old name in the same Old column, for the
    // comparison and operation variants.
    Group_old_termini = gruppo(vecchio_cont, "Group_old_termini", 4, 130, 152, 116, " Terms ");
    et_old_1 = etichetta(Group_old_termini, "et_old_1", 6, 16, 140, 14);
    old_term_1 = casella_vecchia(Group_old_termini, "old_term_1", 6, 30, 140, 22);
    et_old_2 = etichetta(Group_old_termini, "et_old_2", 6, 52, 140, 14);
    old_term_2 = casella_vecchia(Group_old_termini, "old_term_2", 6, 66, 140, 22);
    et_old_3 = etichetta(Group_old_termini, "et_old_3", 6, 88, 60, 14);
    old_term_3 = casella_vecchia(Group_old_termini, "old_term_3", 66, 88, 80, 22);

    nuovo_cont = gruppo(p, "nuovo_cont", 184, 16, 321, 250, " New ");
    // The x is given as the page x of 200 minus the group's own x of 184, so the picture sits 16
    // into nuovo_cont.
    new_cont = riquadro_figura(nuovo_cont, "new_cont", 200 - 184, 20, 104, 104);
    tipo_cont = gruppo(nuovo_cont, "tipo_cont", 128, 14, 186, 96, " Type ");
    up_counter = bottone<R>(tipo_cont, "up_counter", 8, 18, 170, 22, "Up Counter");
    down_counter = bottone<R>(tipo_cont, "down_counter", 8, 42, 170, 22, "Down Counter");
    RadioButton1 = bottone<R>(tipo_cont, "RadioButton1", 8, 66, 170, 22, "Up and Down Counter");
    // A 10 by 10 group at y 200 inside a 96-high parent, hidden here. The pneumatic and electric
    // radios act as stored state, and checking them from code still runs their click.
    GroupBox26 = gruppo(tipo_cont, "GroupBox26", 0, 200, 10, 10);
    radio_cont_pne = bottone<R>(GroupBox26, "radio_cont_pne", 0, 0, 5, 5, "Pneumatic");
    radio_cont_elet = bottone<R>(GroupBox26, "radio_cont_elet", 0, 5, 5, 5, "Electric");
    GroupBox26->hide();
    // Any type or family change re-derives the counter through aggiorna_tipo_contatore, so the
    // hidden family radios take part just like the visible type radios.
    for (R* r : {up_counter, down_counter, RadioButton1, radio_cont_pne, radio_cont_elet})
        clic(r, [this] { aggiorna_tipo_contatore(); });
    new_co_ori = gruppo(nuovo_cont, "new_co_ori", 128, 112, 186, 50, " Orientation ");
    c_des = bottone<R>(new_co_ori, "c_des", 8, 20, 40, 22, ">");
    c_sin = bottone<R>(new_co_ori, "c_sin", 52, 20, 40, 22, "<");
    c_sop = bottone<R>(new_co_ori, "c_sop", 96, 20, 40, 22, "/\\");
    c_sot = bottone<R>(new_co_ori, "c_sot", 140, 20, 40, 22, "\\/");
    // The orientation radios go through the same full refresh as the type, not only a picture
    // redraw.
    for (R* r : {c_des, c_sin, c_sop, c_sot})
        clic(r, [this] { aggiorna_tipo_contatore(); });
    new_nu = gruppo(nuovo_cont, "new_nu", 8, 164, 150, 50);
    new_impostato = campo(new_nu, "new_impostato", 8, 20, 60);
    etichetta(new_nu, "Label_max", 74, 24, 70, 18, "(Max 9999)");
    Group_new_nome = gruppo(nuovo_cont, "Group_new_nome", 164, 164, 150, 50, " Name ");
    Testo_new_3 = campo(Group_new_nome, "Testo_new_3", 8, 20, 134);
    snap5 = bottone<C>(nuovo_cont, "snap5", 8, 220, 150, 22);
    edit_visua_nome = bottone<C>(nuovo_cont, "edit_visua_nome", 164, 220, 150, 22, "Show Name");
    // Spans the area of both the preset group and the name group (y 126 to 218). This is where a
    // comparison or operation shows its two terms and its destination.
    Group_new_termini = gruppo(nuovo_cont, "Group_new_termini", 4, 126, 312, 92, " Terms ");
    et_new_1 = etichetta(Group_new_termini, "et_new_1", 6, 18, 120, 16);
    new_term_1 = campo(Group_new_termini, "new_term_1", 130, 14, 170);
    et_new_2 = etichetta(Group_new_termini, "et_new_2", 6, 42, 120, 16);
    new_term_2 = campo(Group_new_termini, "new_term_2", 130, 38, 170);
    et_new_3 = etichetta(Group_new_termini, "et_new_3", 6, 66, 120, 16);
    new_term_3 = campo(Group_new_termini, "new_term_3", 130, 62, 170);
    Group_new_tipo = gruppo(nuovo_cont, "Group_new_tipo", 128, 14, 186, 110, " Type ");
    // Holds the address of the member pointer, so one loop can both create each radio and store it
    // in its field. The object name is also the key that the click handler turns into a picture
    // name.
    struct Voce {
        R** r;
        const char* nome;
        const char* testo;
    };
    const Voce confronti[] = {{&uguale, "uguale", "Equal"},
                              {&diverso, "diverso", "Not Equal"},
                              {&maggiore, "maggiore", "Greater Than"},
                              {&maggiore_o_uguale, "maggiore_o_uguale", "Greater Than or Equal"},
                              {&minore, "minore", "Less Than"},
                              {&minore_o_uguale, "minore_o_uguale", "Less Than or Equal"}};
    // The radios are 15 high on a 16 step. The six land at y 14, 30, 46, 62, 78 and 94, and the
    // last ends at 109, just inside the 110-high group.
    int y = 14;
    for (const Voce& v : confronti) {
        *v.r = bottone<R>(Group_new_tipo, v.nome, 8, y, 170, 15, v.testo);
        y += 16;
    }
    Group_new_operazione = gruppo(nuovo_cont, "Group_new_operazione", 128, 14, 186, 110, " Type ");
    const Voce operazioni[] = {
        {&add, "add", "Addition"}, {&sub, "sub", "Subtraction"}, {&mul, "mul", "Multiplication"}, {&div, "div", "Division"}};
    // The radios here are 20 high on a 22 step, at y 18, 40, 62 and 84. The last ends at 104,
    // within the 110 height.
    y = 18;
    for (const Voce& v : operazioni) {
        *v.r = bottone<R>(Group_new_operazione, v.nome, 8, y, 170, 20, v.testo);
        y += 22;
    }
    // Each comparison or operation radio shows the picture named after itself, except the two
    // or-equal radios, whose picture names drop the "_o". So "maggiore_o_uguale" shows
    // "maggiore_uguale", "minore_o_uguale" shows "minore_uguale", and "add" shows "add".
    for (R* r : {uguale, diverso, maggiore, maggiore_o_uguale, minore, minore_o_uguale, add, sub, mul, div})
        clic(r, [this, r] { mostra_figura(new_cont, r->objectName().toStdString() == "maggiore_o_uguale" ? "maggiore_uguale"
                                                     : r->objectName().toStdString() == "minore_o_uguale" ? "minore_uguale"
                                                                                                          : r->objectName().toStdString()); });
    // Holds the Uninstall check box, which pagina_contatore_aperta clears on each opening.
    GroupBox33 = gruppo(p, "GroupBox33", 16, 272, 200, 40);
    elimina_7 = bottone<C>(GroupBox33, "elimina_7", 8, 12, 186, 22, "Uninstall Counter");
    annulla_cont = bottone<P>(p, "annulla_cont", 352, 284, 73, 25, "Cancel");
    Button10 = bottone<P>(p, "Button10", 432, 284, 73, 25, "OK");
    // The cast makes clic's template argument QAbstractButton, so the handler is wired through
    // on_click's overload for the base button type.
    clic(static_cast<QAbstractButton*>(Button10), [this] { Button10Click(); });
    // Cancel only closes the form, without running any apply.
    clic(static_cast<QAbstractButton*>(annulla_cont), [this] { f->chiudi(); });
}

// One page with two layouts: the pneumatic and electric controls, and Gruppo_timer_plc for ton,
// tof and rto timers, which covers almost the whole page (505 by 262 from 8,8).
void PagineRegole::crea_temporizzatore() {
    QGroupBox* p = gruppo_edit_temporizzatore = pagina_editor(f, "gruppo_edit_temporizzatore");
    old_timer = gruppo(p, "old_timer", 16, 16, 150, 250, " Old ");
    old_temp = riquadro_figura(old_timer, "old_temp", 15, 20, 120, 100);
    old_tamarro = etichetta(old_timer, "old_tamarro", 8, 126, 136, 18, "Time Interval");
    old_impostato_timer = casella_vecchia(old_timer, "old_impostato_timer", 8, 144, 60, 24);
    label_old_due = etichetta(old_timer, "label_old_due", 8, 172, 136, 18);
    old_impostato_timer_due = casella_vecchia(old_timer, "old_impostato_timer_due", 8, 190, 60, 24);
    edit_temp = gruppo(p, "edit_temp", 172, 16, 333, 250, " New ");
    fig_timer = riquadro_figura(edit_temp, "fig_timer", 8, 20, 120, 100);
    temp_tipo = gruppo(edit_temp, "temp_tipo", 134, 14, 192, 150, " Type ");
    but_impulso = bottone<R>(temp_tipo, "but_impulso", 8, 18, 180, 20, "Single-Shot Timer");
    but_rit_ins = bottone<R>(temp_tipo, "but_rit_ins", 8, 40, 180, 20, "ON Delay Timer");
    but_rit_dis = bottone<R>(temp_tipo, "but_rit_dis", 8, 62, 180, 20, "OFF Delay Timer");
    but_doppio = bottone<R>(temp_tipo, "but_doppio", 8, 84, 180, 20, "ON/OFF Delay Timer");
    // The input-count radios sit inside the type group, below the four kind radios.
    GroupBox4 = gruppo(temp_tipo, "GroupBox4", 8, 106, 176, 38);
    uno_input = bottone<R>(GroupBox4, "uno_input", 8, 12, 80, 20, "1 Input");
    due_input = bottone<R>(GroupBox4, "due_input", 90, 12, 80, 20, "2 Inputs");
    // A kind or input-count click first re-derives the timer kind, then redraws the picture, then
    // moves focus to the form's prendi_fuoco control, away from the clicked radio.
    for (R* r : {uno_input, due_input, but_impulso, but_rit_ins, but_rit_dis, but_doppio})
        clic(r, [this] {
            aggiorna_tipo_temporizzatore();
            aggiorna_figura_temporizzatore();
            f->prendi_fuoco->setFocus();
        });
    inter = gruppo(edit_temp, "inter", 8, 124, 122, 100, " New Time Interval ");
    ON_label = etichetta(inter, "ON_label", 6, 30, 80, 18);
    OFF_label = etichetta(inter, "OFF_label", 6, 72, 80, 18);
    ON_tempo = campo(inter, "ON_tempo", 56, 48, 30);
    OFF_tempo = campo(inter, "OFF_tempo", 88, 64, 30);
    gruppo_ori_temp = gruppo(edit_temp, "gruppo_ori_temp", 134, 168, 192, 48, " Orientation ");
    T_des = bottone<R>(gruppo_ori_temp, "T_des", 8, 20, 40, 20, ">");
    T_sin = bottone<R>(gruppo_ori_temp, "T_sin", 52, 20, 40, 20, "<");
    T_su = bottone<R>(gruppo_ori_temp, "T_su", 96, 20, 40, 20, "/\\");
    T_giu = bottone<R>(gruppo_ori_temp, "T_giu", 140, 20, 40, 20, "\\/");
    // Orientation affects only the picture, so the kind refresh is skipped here.
    for (R* r : {T_des, T_sin, T_su, T_giu})
        clic(r, [this] {
            aggiorna_figura_temporizzatore();
            f->prendi_fuoco->setFocus();
        });
    // Both name groups start at y 500, below the page. pagina_temporizzatore_aperta moves them up
    // to y 274 and shows them only for a pneumatic or electric timer.
    box_name_4 = gruppo(p, "box_name_4", 16, 500, 150, 50, " Old Name ");
    Edit8 = casella_vecchia(box_name_4, "Edit8", 8, 20, 134, 24);
    box_name_3 = gruppo(p, "box_name_3", 172, 500, 170, 50, " New Name ");
    Edit7 = campo(box_name_3, "Edit7", 8, 20, 154);
    visua_PN = bottone<C>(p, "visua_PN", 352, 290, 150, 22, "Label Name");
    GroupBox35 = gruppo(p, "GroupBox35", 16, 276, 200, 40);
    elimina_8 = bottone<C>(GroupBox35, "elimina_8", 8, 12, 186, 22, "Uninstall Timer");
    Button11 = bottone<P>(p, "Button11", 352, 280, 73, 25, "Cancel");
    Button12 = bottone<P>(p, "Button12", 432, 280, 73, 25, "OK");
    clic(static_cast<QAbstractButton*>(Button12), [this] { Button12Click(); });
    clic(static_cast<QAbstractButton*>(Button11), [this] { f->chiudi(); });

    // Built after the pneumatic controls, so as a later sibling it is drawn above them when shown.
    // It is hidden at the end of this builder.
    Gruppo_timer_plc = gruppo(p, "Gruppo_timer_plc", 8, 8, 505, 262);
    prima = gruppo(Gruppo_timer_plc, "prima", 8, 8, 160, 246, " Old ");
    figura_prima_plc = riquadro_figura(prima, "figura_prima_plc", 14, 20, 130, 110);
    Label_prima_nome = etichetta(prima, "Label_prima_nome", 8, 136, 140, 18, "Name");
    Edit_prima_nome = casella_vecchia(prima, "Edit_prima_nome", 8, 154, 140, 24);
    Label_prima_tempo = etichetta(prima, "Label_prima_tempo", 8, 186, 140, 18, "Constant Timer");
    Edit_prima_tempo = casella_vecchia(prima, "Edit_prima_tempo", 8, 204, 60, 24);
    dopo = gruppo(Gruppo_timer_plc, "dopo", 176, 8, 320, 246, " New ");
    Image_timer_plc = riquadro_figura(dopo, "Image_timer_plc", 8, 20, 130, 110);
    GroupBox_tipo = gruppo(dopo, "GroupBox_tipo", 146, 14, 168, 100, " Type ");
    ton = bottone<R>(GroupBox_tipo, "ton", 8, 18, 156, 20, "Timer ON-Delay");
    tof = bottone<R>(GroupBox_tipo, "tof", 8, 40, 156, 20, "Timer OFF-Delay");
    // Room for two lines: the Italian caption does not fit one.
    rto = bottone<R>(GroupBox_tipo, "rto", 8, 62, 156, 32, "Retentive Timer ON");
    // The PLC timer picture is the radio's name plus a language suffix. With Italiano current, tof
    // shows "tof_ita"; otherwise it shows "tof_ing".
    for (R* r : {ton, tof, rto})
        clic(r, [this, r] { mostra_figura(Image_timer_plc, r->objectName().toStdString() + (lingua_corrente == "Italiano" ? "_ita" : "_ing")); });
    Group_dopo_nome = gruppo(dopo, "Group_dopo_nome", 8, 136, 150, 50, " Name ");
    Edit_dopo_nome = campo(Group_dopo_nome, "Edit_dopo_nome", 8, 20, 134);
    Group_dopo_tempo = gruppo(dopo, "Group_dopo_tempo", 164, 136, 150, 50, " Constant Timer ");
    Edit_dopo_tempo = campo(Group_dopo_tempo, "Edit_dopo_tempo", 8, 20, 60);
    Check_snap = bottone<C>(dopo, "Check_snap", 8, 194, 150, 22, "Subjected To Snap");
    // Parented on the page, not on Gruppo_timer_plc, so hiding the PLC group leaves this check box
    // as it is.
    editlab_temp = bottone<C>(p, "editlab_temp", 184, 222, 150, 22, "Show Name");
    Gruppo_timer_plc->hide();
}

// The same page serves relay coils and PLC outputs. GroupBox50 (coil kinds) and Group_new_rele
// (PLC output kinds) share one spot, blocco_rele shows one of them, and uscita_plc reads which one
// is visible.
void PagineRegole::crea_rele() {
    QGroupBox* p = _edit_rele = pagina_editor(f, "_edit_rele");
    GroupBox47 = gruppo(p, "GroupBox47", 16, 16, 150, 250, " Old ");
    old_fig_rele = riquadro_figura(GroupBox47, "old_fig_rele", 15, 20, 120, 90);
    Label_indir_rele = etichetta(GroupBox47, "Label_indir_rele", 8, 114, 130, 16, "Address");
    old_indirizzo_rele = casella_vecchia(GroupBox47, "old_indirizzo_rele", 8, 130, 134, 22);
    Label_nome_rele = etichetta(GroupBox47, "Label_nome_rele", 8, 156, 130, 16, "Name");
    old_nome_rele = casella_vecchia(GroupBox47, "old_nome_rele", 8, 172, 134, 22);
    Label_time = etichetta(GroupBox47, "Label_time", 8, 198, 130, 16, "Time (sec)");
    old_tempo_rele = casella_vecchia(GroupBox47, "old_tempo_rele", 8, 214, 60, 22);
    GroupBox49 = gruppo(p, "GroupBox49", 172, 16, 333, 250, " New ");
    GroupBox50 = gruppo(GroupBox49, "GroupBox50", 8, 14, 184, 140);
    rele_norm = bottone<R>(GroupBox50, "rele_norm", 3, 14, 179, 20, "Coil");
    rele_off = bottone<R>(GroupBox50, "rele_off", 3, 34, 179, 20, "OFF Delay");
    rele_on = bottone<R>(GroupBox50, "rele_on", 3, 54, 179, 20, "ON Delay");
    rele_impulso = bottone<R>(GroupBox50, "rele_impulso", 3, 74, 179, 20, "Pulse");
    set = bottone<R>(GroupBox50, "set", 3, 94, 179, 20, "Latch");
    reset = bottone<R>(GroupBox50, "reset", 3, 114, 179, 20, "Unlatch");
    // Each coil kind click redraws the picture and decides whether the time box shows.
    for (R* r : {rele_norm, rele_off, rele_on, rele_impulso, set, reset})
        clic(r, [this] { aggiorna_figura_rele(); });
    Group_new_rele = gruppo(GroupBox49, "Group_new_rele", 8, 14, 180, 90);
    Radio_uscita = bottone<R>(Group_new_rele, "Radio_uscita", 8, 16, 168, 20, "Output");
    Radio_set = bottone<R>(Group_new_rele, "Radio_set", 8, 38, 168, 20, "Latch");
    Radio_reset = bottone<R>(Group_new_rele, "Radio_reset", 8, 60, 168, 20, "Unlatch");
    for (R* r : {Radio_uscita, Radio_set, Radio_reset})
        clic(r, [this] { aggiorna_figura_uscita_plc(); });
    // Tiny groups at y 400, outside the 250-high New group, so their radios lie outside the
    // visible area and hold state only. rele_vert is read by the OK, and rele_monosta is reset by
    // the refreshes.
    GroupBox52 = gruppo(GroupBox49, "GroupBox52", 8, 400, 10, 10);
    rele_monosta = bottone<R>(GroupBox52, "rele_monosta", 0, 0, 5, 5, "Monostable");
    rele_bista = bottone<R>(GroupBox52, "rele_bista", 0, 5, 5, 5, "Bistable");
    GroupBox53 = gruppo(GroupBox49, "GroupBox53", 20, 400, 10, 10);
    rele_vert = bottone<R>(GroupBox53, "rele_vert", 0, 0, 5, 5);
    rele_destra = bottone<R>(GroupBox53, "rele_destra", 0, 5, 5, 5);
    _figura_rele = riquadro_figura(GroupBox49, "_figura_rele", 196, 20, 120, 90);
    GroupBox51 = etichetta(GroupBox49, "GroupBox51", 8, 158, 150, 16, "Name");
    // Editable, so a name can be typed freely or picked from the list that riempi fills.
    nome_rele = controllo<QComboBox>(GroupBox49, "nome_rele", 8, 174, 150, 24);
    nome_rele->setEditable(true);
    label_indirizzo_rele = etichetta(GroupBox49, "label_indirizzo_rele", 166, 158, 150, 16, "Address");
    indirizzo_rele = campo(GroupBox49, "indirizzo_rele", 166, 174, 150);
    // The box starts with its own object name as text. blocco_rele clears it when it sets up a PLC
    // output.
    indirizzo_rele->setText("indirizzo_rele");
    // Shown only for a timed coil kind. aggiorna_figura_rele toggles it together with the old time
    // box and its label.
    blocco_tempi = gruppo(GroupBox49, "blocco_tempi", 192, 112, 137, 44, " Time ");
    tempo_rele = campo(blocco_tempi, "tempo_rele", 4, 16, 36);
    Label28 = etichetta(blocco_tempi, "Label28", 43, 19, 93, 16, "(Max 9999 sec)");
    label_rele = gruppo(GroupBox49, "label_rele", 8, 202, 150, 44, " Label ");
    eti_indir_rele = bottone<R>(label_rele, "eti_indir_rele", 6, 18, 70, 20, "Address");
    eti_nome_rele = bottone<R>(label_rele, "eti_nome_rele", 78, 18, 68, 20, "Name");
    // A push button captioned Test that opens the PLC search through gruppo_rele_plcClick.
    gruppo_rele_plc = bottone<P>(GroupBox49, "gruppo_rele_plc", 166, 202, 60, 23, "Test");
    clic(static_cast<QAbstractButton*>(gruppo_rele_plc), [this] { gruppo_rele_plcClick(); });
    snap2 = bottone<C>(GroupBox49, "snap2", 166, 226, 160, 22);
    GroupBox48 = gruppo(p, "GroupBox48", 16, 272, 200, 40);
    elimina_10 = bottone<C>(GroupBox48, "elimina_10", 8, 12, 186, 22, "Uninstall Component");
    Button15 = bottone<P>(p, "Button15", 352, 284, 73, 25, "Cancel");
    OK_edit_rele = bottone<P>(p, "OK_edit_rele", 432, 284, 73, 25, "OK");
    clic(static_cast<QAbstractButton*>(OK_edit_rele), [this] { OK_edit_releClick(); });
    clic(static_cast<QAbstractButton*>(Button15), [this] { f->chiudi(); });
}

// Builds the contact page and, from x 527 onward, the IEC controls, which only fit once
// blocco_contatto widens the page to 774.
void PagineRegole::crea_contatto() {
    QGroupBox* p = gruppo_edit_contatto = pagina_editor(f, "gruppo_edit_contatto");
    GroupBox42 = gruppo(p, "GroupBox42", 16, 16, 150, 250, " Old ");
    old_fig_contatto = riquadro_figura(GroupBox42, "old_fig_contatto", 15, 20, 120, 70);
    // The address pair and the name pair are created on the same spot. blocco_contatto moves them
    // apart for a PLC input and keeps the name there otherwise.
    label_old_indirizzo = etichetta(GroupBox42, "label_old_indirizzo", 8, 96, 130, 16, "Address");
    old_indirizzo = casella_vecchia(GroupBox42, "old_indirizzo", 8, 112, 134, 22);
    Label24 = etichetta(GroupBox42, "Label24", 8, 96, 130, 16, "Name");
    old_nome_contatto = casella_vecchia(GroupBox42, "old_nome_contatto", 8, 112, 134, 22);
    // The acting pair here and the time pair below also share one spot. blocco_contatto shows at
    // most one of them, according to the stored kind.
    Actings = etichetta(GroupBox42, "Actings", 8, 144, 130, 16, "Acting");
    old_monosta_campo = casella_vecchia(GroupBox42, "old_monosta_campo", 8, 160, 134, 22);
    // Where a push-button shows its acting, a delayed contact shows its (empty) time.
    old_numero_contatto = etichetta(GroupBox42, "old_numero_contatto", 8, 144, 130, 16, "Time (sec)");
    old_numero_campo = casella_vecchia(GroupBox42, "old_numero_campo", 8, 160, 60, 22);
    GroupBox43 = gruppo(p, "GroupBox43", 172, 16, 341, 250, " New ");
    GroupBox45 = gruppo(GroupBox43, "GroupBox45", 8, 14, 160, 104);
    _contatto = bottone<R>(GroupBox45, "_contatto", 6, 12, 150, 20, " Contact");
    _pulsante = bottone<R>(GroupBox45, "_pulsante", 6, 34, 150, 20, " Button");
    _finecorsa = bottone<R>(GroupBox45, "_finecorsa", 6, 56, 150, 20, " Limit Switch");
    _sensore = bottone<R>(GroupBox45, "_sensore", 6, 78, 150, 20, " Sensor");
    // The delayed-contact radios sit below the 104-high group and are hidden, so the user cannot
    // pick them. blocco_contatto checks one for a stored delayed contact, and Button14Click reads
    // them.
    _ritardo_ap = bottone<R>(GroupBox45, "_ritardo_ap", 6, 200, 150, 20);
    _ritardo_ch = bottone<R>(GroupBox45, "_ritardo_ch", 6, 220, 150, 20);
    _ritardo_ap->hide();
    _ritardo_ch->hide();
    // These four kinds change which IEC controls apply (colour for a push-button, related coil for
    // a contact), so they also refresh the IEC part. The hidden delayed radios only refresh the
    // page.
    for (R* r : {_contatto, _pulsante, _finecorsa, _sensore})
        clic(r, [this] {
            aggiorna_pagina_contatto();
            aggiorna_iec_contatto();
        });
    for (R* r : {_ritardo_ap, _ritardo_ch})
        clic(r, [this] { aggiorna_pagina_contatto(); });
    GroupBox44 = gruppo(GroupBox43, "GroupBox44", 176, 14, 80, 60, " Orientation ");
    sotto = bottone<R>(GroupBox44, "sotto", 8, 16, 60, 20, "\\/");
    destra = bottone<R>(GroupBox44, "destra", 8, 36, 60, 20, ">");
    group_box_no = gruppo(GroupBox43, "group_box_no", 262, 14, 72, 60, " Type ");
    N_O = bottone<R>(group_box_no, "N_O", 8, 16, 60, 20, "N.O.");
    N_C = bottone<R>(group_box_no, "N_C", 8, 36, 60, 20, "N.C.");
    group_monosta = gruppo(GroupBox43, "group_monosta", 176, 78, 158, 40, " Acting ");
    Monostable = bottone<R>(group_monosta, "Monostable", 6, 16, 84, 20, "Monostable");
    Bistable = bottone<R>(group_monosta, "Bistable", 92, 16, 64, 20, "Bistable");
    // Orientation, N.O./N.C. and acting changes redraw the picture and refill the name list
    // through the page refresh.
    for (R* r : {sotto, destra, N_O, N_C, Monostable, Bistable})
        clic(r, [this] { aggiorna_pagina_contatto(); });
    _figura_contatto = riquadro_figura(GroupBox43, "_figura_contatto", 8, 124, 120, 70);
    GroupBox46 = etichetta(GroupBox43, "GroupBox46", 136, 122, 150, 16, "Name ");
    nome_contatto = controllo<QComboBox>(GroupBox43, "nome_contatto", 136, 138, 150, 24);
    nome_contatto->setEditable(true);
    label_nome_indirizzo = etichetta(GroupBox43, "label_nome_indirizzo", 136, 164, 150, 16, "Address");
    nome_indirizzo = campo(GroupBox43, "nome_indirizzo", 136, 180, 100);
    // Test opens the PLC search through box_indirizzoClick.
    box_indirizzo = bottone<P>(GroupBox43, "box_indirizzo", 240, 180, 50, 24, "Test");
    clic(static_cast<QAbstractButton*>(box_indirizzo), [this] { box_indirizzoClick(); });
    box_label = gruppo(GroupBox43, "box_label", 136, 206, 198, 40, " Label ");
    bottone_indirizzo = bottone<R>(box_label, "bottone_indirizzo", 6, 16, 90, 20, "Address");
    bottone_nome = bottone<R>(box_label, "bottone_nome", 100, 16, 90, 20, "Name");
    Snap1 = bottone<C>(GroupBox43, "Snap1", 8, 222, 126, 22);
    GroupBox41 = gruppo(p, "GroupBox41", 16, 272, 200, 40);
    elimina_9 = bottone<C>(GroupBox41, "elimina_9", 8, 12, 186, 22, "Uninstall Component");
    Button13 = bottone<P>(p, "Button13", 352, 284, 73, 25, "Cancel");
    Button14 = bottone<P>(p, "Button14", 432, 284, 73, 25, "OK");
    clic(static_cast<QAbstractButton*>(Button14), [this] { Button14Click(); });
    clic(static_cast<QAbstractButton*>(Button13), [this] { f->chiudi(); });

    // The IEC controls beside the page, in the wider dialog.
    edit_iec = bottone<C>(p, "edit_iec", 527, 16, 60, 22, "IEC");
    // Checking IEC shows the terminal group and, depending on the kind, the colour or related-coil
    // controls. Unchecking hides them all.
    clic(edit_iec, [this] { aggiorna_iec_contatto(); });
    gruppo_morsetti = gruppo(p, "gruppo_morsetti", 527, 44, 240, 84, " Terminal Numbering ");
    gruppo_before = gruppo(gruppo_morsetti, "gruppo_before", 6, 16, 112, 62, "Old");
    Label25 = etichetta(gruppo_before, "Label25", 4, 14, 56, 18, "Positive");
    prima_pos = casella_vecchia(gruppo_before, "prima_pos", 60, 14, 46, 20);
    Label31 = etichetta(gruppo_before, "Label31", 4, 38, 56, 18, "Negative");
    prima_neg = casella_vecchia(gruppo_before, "prima_neg", 60, 38, 46, 20);
    gruppo_later = gruppo(gruppo_morsetti, "gruppo_later", 122, 16, 112, 62, "New");
    Label32 = etichetta(gruppo_later, "Label32", 4, 14, 56, 18, "Positive");
    // The new terminal boxes are 20 high rather than campo's 24, so two rows fit in the 62-high
    // group.
    dopo_pos = controllo<QLineEdit>(gruppo_later, "dopo_pos", 60, 14, 46, 20);
    Label33 = etichetta(gruppo_later, "Label33", 4, 38, 56, 18, "Negative");
    dopo_neg = controllo<QLineEdit>(gruppo_later, "dopo_neg", 60, 38, 46, 20);
    gruppo_colore = gruppo(p, "gruppo_colore", 527, 132, 240, 72, " Color ");
    // Swatch of the stored colour. colore_da_record paints it and leaves it blank when the record
    // has no code from the table.
    prima_colore = casella_vecchia(gruppo_colore, "prima_colore", 8, 28, 30, 20);
    // Ties each colour radio and its swatch box to their members, as Voce does for the counter
    // radios.
    struct Colore {
        R** r;
        const char* nome;
        QLineEdit** campione;
        const char* nome_campione;
    };
    // Laid out in the order WH, RD, YE, BU, GN, which differs from colori_iec. colore_da_record
    // uses its own array in colori_iec order, so only the on-screen position follows this list.
    const Colore colori[] = {{&WH, "WH", &Edit14, "Edit14"},
                             {&RD, "RD", &Edit15, "Edit15"},
                             {&YE, "YE", &Edit16, "Edit16"},
                             {&BU, "BU", &Edit17, "Edit17"},
                             {&GN, "GN", &Edit18, "Edit18"}};
    // Steps of 37 from x 50 put the radios at 50, 87, 124, 161 and 198; the last ends at 234,
    // inside the 240-wide group. Each swatch sits 3 to the right of its radio's x.
    int x = 50;
    for (const Colore& c : colori) {
        *c.r = bottone<R>(gruppo_colore, c.nome, x, 28, 36, 20, c.nome);
        // The colour the code stands for, under its radio.
        *c.campione = casella_vecchia(gruppo_colore, c.nome_campione, x + 3, 50, 30, 14);
        (*c.campione)->setStyleSheet(QString("background:%1").arg(pagine_regole::colore_iec(c.nome)));
        x += 37;
    }
    // Checking Related Coil shows the old and new sheet and coordinate boxes through
    // rele_pulClick.
    rele_pul = bottone<C>(p, "rele_pul", 527, 186, 140, 22, "Related Coil");
    clic(rele_pul, [this] { rele_pulClick(); });
    // Both reference groups sit just below rele_pul (y 209, against its 186 to 208).
    // aggiorna_iec_contatto keeps them hidden until rele_pulClick shows them.
    box_prima = gruppo(p, "box_prima", 527, 209, 120, 84, " Old ");
    Label34 = etichetta(box_prima, "Label34", 4, 14, 110, 14, "Page Number");
    nu_fo_old = casella_vecchia(box_prima, "nu_fo_old", 4, 28, 110, 20);
    Label35 = etichetta(box_prima, "Label35", 4, 48, 110, 14, "Coordinate");
    co_re_old = casella_vecchia(box_prima, "co_re_old", 4, 62, 110, 20);
    box_dopo = gruppo(p, "box_dopo", 653, 209, 120, 84, " New ");
    Label36 = etichetta(box_dopo, "Label36", 4, 14, 110, 14, "Page Number");
    nu_fo_new = controllo<QLineEdit>(box_dopo, "nu_fo_new", 4, 28, 110, 20);
    Label37 = etichetta(box_dopo, "Label37", 4, 48, 110, 14, "Coordinate");
    co_re_new = controllo<QLineEdit>(box_dopo, "co_re_new", 4, 62, 110, 20);
}
