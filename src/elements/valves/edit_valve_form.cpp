/*
 * Builds the valve edit dialog's widgets at fixed pixel places, and sets their captions in English
 * or Italian. The two- and three-position variants of a group sit on the same rectangle, and
 * whichever is on show covers the other. The constructor builds each group's read-only "Old"
 * fields next to its "New" choices and stores every widget in a member, which the handlers and
 * voci read later. apri_modifica_valvola records the slot in valvola_corrente before showing the
 * dialog, so every reader of that global sees the valve chosen.
 */
#include "elements/valves/edit_valve_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <tuple>

#include "elements/valves/valve_controls.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"

using namespace valve_controls;

// Zero is outside the range 1 to max_valvole - 1 that valvola_modificabile and disegna_anteprima
// accept, so until a dialog is opened the preview draws nothing.
int valvola_corrente = 0;

namespace {

// Every "Old" text field is made here, at the same 21-pixel height as the combo boxes from
// casella, so old and new values line up row by row.
QLineEdit* sola_lettura(QWidget* g, const char* nome, int x, int y, int w) {
    QLineEdit* e = crea<QLineEdit>(g, nome, x, y, w, 21);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus); // the stored values cannot take the focus, so cannot be edited
    tinta(e, false);
    return e;
}

// NoInsert stops Enter from adding the typed text to the list, so the list holds only entries put
// there by code. currentText still returns what was typed, and that is what voci reads.
QComboBox* casella(QWidget* g, const char* nome, int x, int y, int w) {
    QComboBox* c = crea<QComboBox>(g, nome, x, y, w, 21);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// An orientation button with its picture beside it.
QRadioButton* orientamento(QWidget* g, const char* nome, const char* nome_figura, int x, QLabel*& figura) {
    // The button sits at y 52 and its 44 by 52 picture starts 18 pixels to its right and 16
    // higher. For x 76 the picture spans 94 to 138, so the next button at 140 stays clear. The
    // picture label is handed back through the reference, straight into the caller's member.
    QRadioButton* b = crea<QRadioButton>(g, nome, x, 52, 18, 20);
    figura = crea<QLabel>(g, nome_figura, x + 18, 36, 44, 52);
    figura->setAlignment(Qt::AlignCenter);
    return b;
}

} // namespace

// Slot 0 and slots from max_valvole up are rejected before indexing. An empty name marks a slot
// with no valve, and numero_vie 10 marks a contact, which is not edited here.
bool valvola_modificabile(int i) {
    if (i < 1 || i >= max_valvole) return false;
    const valvola& v = valvole[static_cast<size_t>(i)];
    return !v.get_nome().empty() && v.get_numero_vie() != 10;
}

// The slot is recorded even when edit_valvola tests false and no dialog opens.
void apri_modifica_valvola(int i) {
    valvola_corrente = i;
    if (edit_valvola) show_modal(edit_valvola);
}

Tedit_valvola::Tedit_valvola(QWidget* parent) : Form("edit_valvola", parent) {
    // The same size as GroupBox2 at 0,0, which fills the whole window and parents every group.
    setFixedSize(836, 556);
    setWindowTitle(" Edit Valve");
    // A 10 by 10 focus sink: fuoco moves keyboard focus here, away from the editable fields. It is
    // created before GroupBox2, so that later sibling stacks above it.
    prendi_fuoco = crea<QPushButton>(this, "prendi_fuoco", 20, 20, 10, 10);
    prendi_fuoco->setFlat(true);
    GroupBox2 = crea<QGroupBox>(this, "GroupBox2", 0, 0, 836, 556);
    GroupBox2->setAutoFillBackground(true); // covers prendi_fuoco
    QWidget* g = GroupBox2;

    box_nome = crea<QGroupBox>(g, "box_nome", 8, 4, 300, 72, " Name ");
    old_1 = crea<QLabel>(box_nome, "old_1", 8, 20, 40, 16, "Old");
    old_name = sola_lettura(box_nome, "old_name", 56, 18, 234);
    new_1 = crea<QLabel>(box_nome, "new_1", 8, 46, 40, 16, "New");
    new_name = casella(box_nome, "new_name", 56, 44, 160);
    cancel_1 = crea<QPushButton>(box_nome, "cancel_1", 222, 43, 68, 23, "Cancel");

    // Old and new type are both radio buttons, captioned elsewhere. voci treats old_type checked
    // as keeping the stored type.
    box_tipo = crea<QGroupBox>(g, "box_tipo", 8, 80, 300, 72, " Type ");
    old_2 = crea<QLabel>(box_tipo, "old_2", 8, 20, 40, 16, "Old");
    old_type = crea<QRadioButton>(box_tipo, "old_type", 56, 18, 234, 20);
    new_2 = crea<QLabel>(box_tipo, "new_2", 8, 46, 40, 16, "New");
    new_type = crea<QRadioButton>(box_tipo, "new_type", 56, 44, 234, 20);

    // Four port counts are offered. voci and the two-position preview read them in different
    // orders, which only matters if more than one is checked.
    box_vie = crea<QGroupBox>(g, "box_vie", 8, 156, 300, 48, " Ports ");
    old_3 = crea<QLabel>(box_vie, "old_3", 8, 20, 30, 16, "Old");
    old_vie = sola_lettura(box_vie, "old_vie", 40, 18, 30);
    new_3 = crea<QLabel>(box_vie, "new_3", 82, 20, 30, 16, "New");
    new_vie_2 = crea<QRadioButton>(box_vie, "new_vie_2", 118, 18, 40, 20, "2");
    new_vie_3 = crea<QRadioButton>(box_vie, "new_vie_3", 162, 18, 40, 20, "3");
    new_vie_4 = crea<QRadioButton>(box_vie, "new_vie_4", 206, 18, 40, 20, "4");
    new_vie_5 = crea<QRadioButton>(box_vie, "new_vie_5", 250, 18, 40, 20, "5");

    // Held for the handlers and the OK; never shown.
    GroupBox3 = crea<QGroupBox>(g, "GroupBox3", 8, 208, 300, 48, " Posizioni ");
    Label1 = crea<QLabel>(GroupBox3, "Label1", 8, 20, 40, 16, "Prima");
    old_posizioni = sola_lettura(GroupBox3, "old_posizioni", 50, 18, 30);
    Label2 = crea<QLabel>(GroupBox3, "Label2", 90, 20, 40, 16, "Dopo");
    due = crea<QRadioButton>(GroupBox3, "due", 136, 18, 40, 20, "2");
    tre = crea<QRadioButton>(GroupBox3, "tre", 180, 18, 40, 20, "3");
    GroupBox3->hide();

    // Same rectangle as the hidden GroupBox3, so only this group shows at that spot.
    box_NAC = crea<QGroupBox>(g, "box_NAC", 8, 208, 300, 48, " Type ");
    old_4 = crea<QLabel>(box_NAC, "old_4", 8, 20, 40, 16, "Old");
    old_tipo_AB = crea<QRadioButton>(box_NAC, "old_tipo_AB", 56, 18, 70, 20);
    new_7 = crea<QLabel>(box_NAC, "new_7", 150, 20, 40, 16, "New");
    new_tipo_AB = crea<QRadioButton>(box_NAC, "new_tipo_AB", 196, 18, 70, 20);

    // The left side gets four new choices and the right three, matching the tags
    // valore_new_azio_sin_1 to 4 and valore_new_azio_des_1 to 3.
    box_cont = crea<QGroupBox>(g, "box_cont", 8, 260, 300, 188, " Controls  ");
    box_sin = crea<QGroupBox>(box_cont, "box_sin", 8, 18, 138, 162, " Left ");
    old_5 = crea<QLabel>(box_sin, "old_5", 8, 18, 60, 16, "Old");
    old_azio_sin = crea<QRadioButton>(box_sin, "old_azio_sin", 8, 34, 124, 20);
    new_4 = crea<QLabel>(box_sin, "new_4", 8, 58, 60, 16, "New");
    new_azio_sin_1 = crea<QRadioButton>(box_sin, "new_azio_sin_1", 8, 74, 124, 20);
    new_azio_sin_2 = crea<QRadioButton>(box_sin, "new_azio_sin_2", 8, 94, 124, 20);
    new_azio_sin_3 = crea<QRadioButton>(box_sin, "new_azio_sin_3", 8, 114, 124, 20);
    new_azio_sin_4 = crea<QRadioButton>(box_sin, "new_azio_sin_4", 8, 134, 124, 20);
    box_des = crea<QGroupBox>(box_cont, "box_des", 154, 18, 138, 162, " Right ");
    old_6 = crea<QLabel>(box_des, "old_6", 8, 18, 60, 16, "Old");
    old_azio_des = crea<QRadioButton>(box_des, "old_azio_des", 8, 34, 124, 20);
    new_6 = crea<QLabel>(box_des, "new_6", 8, 58, 60, 16, "New");
    new_azio_des_1 = crea<QRadioButton>(box_des, "new_azio_des_1", 8, 74, 124, 20);
    new_azio_des_2 = crea<QRadioButton>(box_des, "new_azio_des_2", 8, 94, 124, 20);
    new_azio_des_3 = crea<QRadioButton>(box_des, "new_azio_des_3", 8, 114, 124, 20);

    // tre_posizioni tests whether this group is visible. Showing or hiding it is what switches
    // voci and the preview between three and two positions.
    box_cont_3 = crea<QGroupBox>(g, "box_cont_3", 320, 208, 300, 240, " Caratteristiche ");
    box_cont_3->setAutoFillBackground(true); // covers the two-position groups while on show
    GroupBox4 = crea<QGroupBox>(box_cont_3, "GroupBox4", 8, 18, 284, 104, " Tipo ");
    Label5 = crea<QLabel>(GroupBox4, "Label5", 8, 20, 40, 16, "Prima");
    vecchio_tipo = sola_lettura(GroupBox4, "vecchio_tipo", 56, 18, 220);
    Label6 = crea<QLabel>(GroupBox4, "Label6", 8, 44, 40, 16, "Dopo");
    cen_chi = crea<QRadioButton>(GroupBox4, "cen_chi", 56, 42, 220, 18, "A centri chiusi");
    cen_ape = crea<QRadioButton>(GroupBox4, "cen_ape", 56, 60, 220, 18, "A centri aperti");
    cen_blo = crea<QRadioButton>(GroupBox4, "cen_blo", 56, 78, 220, 18, "A centri in pressione");
    GroupBox5 = crea<QGroupBox>(box_cont_3, "GroupBox5", 8, 124, 284, 110, " Azionamenti ");
    Label7 = crea<QLabel>(GroupBox5, "Label7", 8, 20, 40, 16, "Prima");
    vecchio_az = sola_lettura(GroupBox5, "vecchio_az", 56, 18, 220);
    Label8 = crea<QLabel>(GroupBox5, "Label8", 8, 44, 40, 16, "Dopo");
    pne_mol = crea<QRadioButton>(GroupBox5, "pne_mol", 56, 42, 220, 16, "Pneumatico con ritorno a molla");
    ele_mol = crea<QRadioButton>(GroupBox5, "ele_mol", 56, 58, 220, 16, "Elettrico con ritorno a molla");
    lev_mol = crea<QRadioButton>(GroupBox5, "lev_mol", 56, 74, 220, 16, "A leva con ritorno a molla");
    lev_lev = crea<QRadioButton>(GroupBox5, "lev_lev", 56, 90, 220, 16, "A leva");

    // Cabling starts checked. voci reports both the checked state and the enabled state of each
    // connection button.
    GroupBox7 = crea<QGroupBox>(g, "GroupBox7", 8, 452, 300, 46, " Collegamenti Elettrici ");
    Radio_cab = crea<QRadioButton>(GroupBox7, "Radio_cab", 12, 18, 120, 20, "Cablaggi");
    Radio_plc = crea<QRadioButton>(GroupBox7, "Radio_plc", 150, 18, 120, 20, "PLC");
    Radio_cab->setChecked(true);

    // An untitled frame holding only the uninstall box, read into m.elimina.
    GroupBox1 = crea<QGroupBox>(g, "GroupBox1", 8, 502, 300, 46);
    elimina = crea<QCheckBox>(GroupBox1, "elimina", 12, 16, 270, 20, "Uninstall Valve");

    // Image1 starts 2 pixels in, leaving room for the sunken frame. disegna_anteprima sizes the
    // symbol to Image1's 266 by 192.
    Panel1 = crea<QLabel>(g, "Panel1", 316, 8, 270, 196);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setStyleSheet("QLabel#Panel1 { background: white; }");
    Image1 = crea<QLabel>(Panel1, "Image1", 2, 2, 266, 192);
    valv = crea<QLabel>(Panel1, "valv", 107, 78, 56, 40);
    azio_sin = crea<QLabel>(Panel1, "azio_sin", 80, 78, 27, 40);
    azio_des = crea<QLabel>(Panel1, "azio_des", 163, 78, 27, 40);
    molla_sin = crea<QLabel>(Panel1, "molla_sin", 24, 140, 49, 25);
    molla_des = crea<QLabel>(Panel1, "molla_des", 180, 140, 49, 25);
    sop = crea<QLabel>(Panel1, "sop", 0, 0, 44, 52);
    sot = crea<QLabel>(Panel1, "sot", 0, 0, 44, 52);
    sin = crea<QLabel>(Panel1, "sin", 0, 0, 44, 52);
    des = crea<QLabel>(Panel1, "des", 0, 0, 44, 52);
    // The named images keep the preview's layout; the symbol itself is drawn whole into Image1
    // by the sheet's painters, so they stay transparent.
    for (QLabel* l : {valv, azio_sin, azio_des, molla_sin, molla_des})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Kept only as named images at 0,0, never shown.
    for (QLabel* l : {sop, sot, sin, des})
        l->hide();

    // box_orien_3 goes on this same rectangle next and fills its background, so in three-position
    // mode it covers the two-position orientations.
    box_orien = crea<QGroupBox>(g, "box_orien", 316, 208, 270, 96, " Orientation ");
    Label3 = crea<QLabel>(box_orien, "Label3", 8, 18, 40, 16, "Old");
    Label4 = crea<QLabel>(box_orien, "Label4", 76, 18, 40, 16, "New");
    old_or = orientamento(box_orien, "old_or", "fig_old_or", 6, fig_old_or);
    new_or_1 = orientamento(box_orien, "new_or_1", "fig_new_or_1", 76, fig_new_or_1);
    new_or_2 = orientamento(box_orien, "new_or_2", "fig_new_or_2", 140, fig_new_or_2);
    new_or_3 = orientamento(box_orien, "new_or_3", "fig_new_or_3", 204, fig_new_or_3);
    box_orien_3 = crea<QGroupBox>(g, "box_orien_3", 316, 208, 270, 96, " Orientation ");
    box_orien_3->setAutoFillBackground(true);
    old_7 = crea<QLabel>(box_orien_3, "old_7", 6, 18, 40, 16, "Old");
    // Same 44 by 52 size and y 36 as the pictures made by orientamento, so the old picture lines
    // up with the new ones.
    old_pos = crea<QLabel>(box_orien_3, "old_pos", 4, 36, 44, 52);
    old_pos->setAlignment(Qt::AlignCenter);
    new_5 = crea<QLabel>(box_orien_3, "new_5", 56, 18, 40, 16, "New");
    // These buttons are 54 pixels apart, and a 44-wide picture at x + 18 would run 8 pixels into
    // the next button.
    ori_nor = orientamento(box_orien_3, "ori_nor", "sop__", 52, sop__);
    ori_cap = orientamento(box_orien_3, "ori_cap", "sot__", 106, sot__);
    ver_sin = orientamento(box_orien_3, "ver_sin", "sin__", 160, sin__);
    ver_des = orientamento(box_orien_3, "ver_des", "des__", 214, des__);
    // Narrowing to 36 fixes the overlap. For ori_nor at 52, the picture now spans 70 to 106,
    // ending where ori_cap's button begins.
    for (QLabel* f : {sop__, sot__, sin__, des__})
        f->resize(36, 52);

    // Show and Name/Address choices for the valve name and each control's label. voci reads the
    // checked states.
    box_label = crea<QGroupBox>(g, "box_label", 316, 308, 270, 140, " Labels ");
    eti_nome = crea<QCheckBox>(box_label, "eti_nome", 10, 18, 250, 20, "Show Valve Name");
    GroupBox6 = crea<QGroupBox>(box_label, "GroupBox6", 8, 40, 254, 46, " Left Control ");
    eti_primo = crea<QCheckBox>(GroupBox6, "eti_primo", 8, 18, 90, 20, "Show");
    RadioButton3 = crea<QRadioButton>(GroupBox6, "RadioButton3", 100, 18, 70, 20, "Name");
    Radio_p1 = crea<QRadioButton>(GroupBox6, "Radio_p1", 172, 18, 80, 20, "Address");
    GroupBox8 = crea<QGroupBox>(box_label, "GroupBox8", 8, 88, 254, 46, " Right Control ");
    eti_secondo = crea<QCheckBox>(GroupBox8, "eti_secondo", 8, 18, 90, 20, "Show");
    RadioButton5 = crea<QRadioButton>(GroupBox8, "RadioButton5", 100, 18, 70, 20, "Name");
    Radio_p2 = crea<QRadioButton>(GroupBox8, "Radio_p2", 172, 18, 80, 20, "Address");

    // Builds one 234 by 196 column at x 594 with a Name box (y 18, 80 high) and a PLC Address box
    // (y 104, 84 high), and returns all three boxes for std::tie to unpack. Called at y 4 and y
    // 204, the columns stack with a 4-pixel gap, since 4 + 196 = 200.
    auto lato = [g](const char* nome, int y, const char* titolo, const char* nome_box, const char* ind_box) {
        QGroupBox* b = crea<QGroupBox>(g, nome, 594, y, 234, 196, titolo);
        QGroupBox* n = crea<QGroupBox>(b, nome_box, 8, 18, 218, 80, " Name ");
        QGroupBox* a = crea<QGroupBox>(b, ind_box, 8, 104, 218, 84, " PLC Address ");
        return std::tuple{b, n, a};
    };
    std::tie(box_label_uno, Box_nome_sin, Box_ind_sin) = lato("box_label_uno", 4, " Left Control ", "Box_nome_sin", "Box_ind_sin");
    old_8 = crea<QLabel>(Box_nome_sin, "old_8", 8, 20, 40, 16, "Old");
    old_eti_primo = sola_lettura(Box_nome_sin, "old_eti_primo", 50, 18, 160);
    new_8 = crea<QLabel>(Box_nome_sin, "new_8", 8, 48, 40, 16, "New");
    new_eti_primo = casella(Box_nome_sin, "new_eti_primo", 50, 46, 96);
    cancel_2 = crea<QPushButton>(Box_nome_sin, "cancel_2", 150, 45, 60, 23, "Cancel");
    Label11 = crea<QLabel>(Box_ind_sin, "Label11", 8, 20, 40, 16, "Old");
    Edit1 = sola_lettura(Box_ind_sin, "Edit1", 50, 18, 160);
    Label12 = crea<QLabel>(Box_ind_sin, "Label12", 8, 50, 40, 16, "New");
    // A plain line edit, not a combo box. voci reads its text.
    new_plc_primo = crea<QLineEdit>(Box_ind_sin, "new_plc_primo", 50, 48, 96, 21);
    Button2 = crea<QPushButton>(Box_ind_sin, "Button2", 150, 47, 60, 23, "Cancel");
    std::tie(box_label_due, Box_nome_des, Box_ind_des) = lato("box_label_due", 204, " Right Control  ", "Box_nome_des", "Box_ind_des");
    old_9 = crea<QLabel>(Box_nome_des, "old_9", 8, 20, 40, 16, "Old");
    old_eti_secondo = sola_lettura(Box_nome_des, "old_eti_secondo", 50, 18, 160);
    new_9 = crea<QLabel>(Box_nome_des, "new_9", 8, 48, 40, 16, "New");
    new_eti_secondo = casella(Box_nome_des, "new_eti_secondo", 50, 46, 96);
    cancel_3 = crea<QPushButton>(Box_nome_des, "cancel_3", 150, 45, 60, 23, "Cancel");
    Label9 = crea<QLabel>(Box_ind_des, "Label9", 8, 20, 40, 16, "Old");
    Edit3 = sola_lettura(Box_ind_des, "Edit3", 50, 18, 160);
    Label10 = crea<QLabel>(Box_ind_des, "Label10", 8, 50, 40, 16, "New");
    new_plc_secondo = crea<QLineEdit>(Box_ind_des, "new_plc_secondo", 50, 48, 96, 21);
    Button1 = crea<QPushButton>(Box_ind_des, "Button1", 150, 47, 60, 23, "Cancel");
    // Until replaced, these combos carry their own object names as edit text, and voci returns
    // that text as the new label.
    new_eti_primo->setEditText("new_eti_primo");
    new_eti_secondo->setEditText("new_eti_secondo");
    // An initializer_list deduces a single element type, so the combo boxes and line edits are all
    // cast to QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(new_name), static_cast<QWidget*>(new_eti_primo),
                       static_cast<QWidget*>(new_eti_secondo), static_cast<QWidget*>(new_plc_primo),
                       static_cast<QWidget*>(new_plc_secondo)})
        tinta(w, true);
    // All three already share QComboBox*, so no cast is needed.
    for (QComboBox* c : {new_name, new_eti_primo, new_eti_secondo})
        stile(c, true);

    // Both buttons end 8 pixels from the right edge: 728 + 100 = 828 of 836.
    cancel_4 = crea<QPushButton>(g, "cancel_4", 620, 512, 100, 32, "Cancel");
    OK = crea<QPushButton>(g, "OK", 728, 512, 100, 32, "OK");
    // Called last, once every member pointer is set, so both calls see the complete widget tree.
    collega();
    group_radio_buttons(this);
}

void Tedit_valvola::fuoco() {
    prendi_fuoco->setFocus();
}

// isVisibleTo(this), unlike isVisible, answers the same while the dialog itself is still hidden,
// for example while it is filled before showing.
bool Tedit_valvola::tre_posizioni() const {
    return box_cont_3->isVisibleTo(this);
}

// An unset property gives an empty QVariant, whose toString is empty, hence "" for an image with
// no picture yet.
std::string Tedit_valvola::figura(const QWidget* immagine) {
    return immagine->property("figura").toString().toStdString();
}

void Tedit_valvola::cancel_4Click() {
    close();
}

void Tedit_valvola::OKClick() {
    // When applica_modifica_valvola returns false the dialog stays open, with all choices as they
    // were.
    if (applica_modifica_valvola(voci())) close();
}

void Tedit_valvola::didascalie() {
    // For any language other than these two, the function returns at once and the captions stay as
    // they are.
    const bool it = lingua_corrente == "Italiano";
    if (!it && lingua_corrente != "Inglese") return;
    // Picks one of two literals per caption. fromUtf8 keeps non-ASCII text intact.
    auto t = [it](const char* en, const char* ita) { return QString::fromUtf8(it ? ita : en); };
    setWindowTitle(t(" Edit Valve", " Modifica Valvola"));
    // Fifteen "Old" labels, including Label1 of the hidden GroupBox3. The list below has the
    // matching fifteen "New" labels.
    for (QLabel* l : {old_1, old_2, old_3, old_4, old_5, old_6, old_7, old_8, old_9, Label1, Label3, Label5, Label7,
                      Label9, Label11})
        l->setText(t("Old", "Prima"));
    for (QLabel* l : {new_1, new_2, new_3, new_4, new_5, new_6, new_7, new_8, new_9, Label2, Label4, Label6, Label8,
                      Label10, Label12})
        l->setText(t("New", "Dopo"));
    for (QPushButton* b : {cancel_1, cancel_2, cancel_3, cancel_4, Button1, Button2})
        b->setText(t("Cancel", "Annulla"));
    // Replaces every group title set in the constructor, some of which were built in Italian, such
    // as " Caratteristiche ", so both languages end up consistent.
    const std::pair<QGroupBox*, QString> titoli[] = {
        {box_nome, t(" Name ", " Nome ")},
        {Box_nome_sin, t(" Name ", " Nome ")},
        {Box_nome_des, t(" Name ", " Nome ")},
        {box_tipo, t(" Type ", " Tipo ")},
        {box_NAC, t(" Type ", " Tipo ")},
        {GroupBox4, t(" Type ", " Tipo ")},
        {box_vie, t(" Ports ", " Vie ")},
        {box_sin, t(" Left ", " Sinistro ")},
        {box_des, t(" Right ", " Destro ")},
        {box_orien, t(" Orientation ", " Orientamento ")},
        {box_orien_3, t(" Orientation ", " Orientamento ")},
        {GroupBox3, t(" Positions ", " Posizioni ")},
        {box_label_uno, t(" Left Control ", " Azionamento Sinistro ")},
        {GroupBox6, t(" Left Control ", " Azionamento Sinistro ")},
        {box_label_due, t(" Right Control ", " Azionamento Destro ")},
        {GroupBox8, t(" Right Control ", " Azionamento Destro ")},
        {box_label, t(" Labels ", " Etichette ")},
        {box_cont, t(" Controls ", " Azionamenti ")},
        {box_cont_3, t(" Features ", " Caratteristiche ")},
        {GroupBox5, t(" Actings ", " Azionamenti ")},
        {GroupBox7, t(" Electric Connections ", " Collegamenti Elettrici ")},
        {Box_ind_sin, t(" PLC Address ", " Indirizzo PLC ")},
        {Box_ind_des, t(" PLC Address ", " Indirizzo PLC ")},
    };
    for (const auto& [box, titolo] : titoli)
        box->setTitle(titolo);
    Radio_cab->setText(t("Cabling", "Cablaggi"));
    // The same in both languages.
    Radio_plc->setText("PLC");
    RadioButton3->setText(t("Name", "Nome"));
    RadioButton5->setText(t("Name", "Nome"));
    Radio_p1->setText(t("Address", "Indirizzo"));
    Radio_p2->setText(t("Address", "Indirizzo"));
    eti_nome->setText(t("Show Valve Name", "Mostra Nome Valvola"));
    eti_primo->setText(t("Show", "Visualizza"));
    eti_secondo->setText(t("Show", "Visualizza"));
    elimina->setText(t("Uninstall Valve", "Disinstalla Valvola"));
    cen_chi->setText(t("Closed ports", "A centri chiusi"));
    cen_ape->setText(t("Opened ports", "A centri aperti"));
    cen_blo->setText(t("Under pressure ports", "A centri in pressione"));
    pne_mol->setText(t("Pneumatic with springs", "Pneumatico con ritorno a molla"));
    ele_mol->setText(t("Electric with springs", "Elettrico con ritorno a molla"));
    lev_mol->setText(t("Lever with springs", "A leva con ritorno a molla"));
    lev_lev->setText(t("Lever", "A leva"));
}
