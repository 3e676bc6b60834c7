// The timer page of the logic dialog in its two layouts: pneumatic timers (one or two inputs,
// six kinds, four orientations for two inputs) and PLC timers (ton, tof, rto).
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "drawing/logic_preview.h"
#include "elements/form_controls.h"
#include "elements/logic/logic_form.h"
#include "elements/logic/page_controls.h"
#include "elements/properties/property_widgets.h" // didascalia
#include "elements/logic/timer_apply.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"

namespace {

// These tags are the button names that tipo_temporizzatore_pneumatico expects.
Scelte pulsanti_tipo(const Tlogica& f) {
    return {{f.but_impulso, "impulso"}, {f.but_rit_ins, "rit_ins"}, {f.but_rit_dis, "rit_dis"}, {f.but_doppio, "doppio"}};
}

// The buttons are named su and giu, but their tags are the shared orientation tags sop and sot, in
// the order sop, sot, des, sin.
Scelte orientamenti_timer(const Tlogica& f) {
    return {{f.T_su, "sop"}, {f.T_giu, "sot"}, {f.T_des, "des"}, {f.T_sin, "sin"}};
}

// The picture name is passed apart from the kind, because timer picture names do not follow the
// kind tag.
void mostra_figura(QLabel* immagine, const std::string& nome, const std::string& tipo, const std::string& o) {
    metti_figura(immagine, nome, figura_logico(tipo, o, immagine->width(), immagine->height()));
}

} // namespace

void Tlogica::crea_pagina_temporizzatore() {
    Group_timer = crea_pagina("Group_timer");
    QGroupBox* g = Group_timer;
    // The page starts at the full pneumatic height of 327. imposta_temporizzatore shrinks it to
    // 257 when the name box is hidden.
    g->resize(377, 327);
    // Pneumatic layout.
    gruppo_temp = crea<QGroupBox>(g, "gruppo_temp", 8, 12, 209, 135, " Type ");
    // The input-count radios get their own box, so they exclude each other but not the four kind
    // radios.
    GroupBox8 = crea<QGroupBox>(gruppo_temp, "GroupBox8", 8, 16, 193, 37);
    uno_input = crea<QRadioButton>(GroupBox8, "uno_input", 8, 12, 85, 20, "1 Input");
    due_input = crea<QRadioButton>(GroupBox8, "due_input", 100, 12, 85, 20, "2 Inputs");
    but_impulso = crea<QRadioButton>(gruppo_temp, "but_impulso", 12, 58, 190, 18, "Single-Shot Timer");
    but_rit_ins = crea<QRadioButton>(gruppo_temp, "but_rit_ins", 12, 76, 190, 18, "ON Delay Timer");
    but_rit_dis = crea<QRadioButton>(gruppo_temp, "but_rit_dis", 12, 94, 190, 18, "OFF Delay Timer");
    but_doppio = crea<QRadioButton>(gruppo_temp, "but_doppio", 12, 112, 190, 18, "ON/OFF Delay Timer");
    gruppo_int_temp = crea<QGroupBox>(g, "gruppo_int_temp", 8, 152, 209, 72, " Time Interval (Max 99 sec) ");
    ON_label = crea<QLabel>(gruppo_int_temp, "ON_label", 8, 20, 78, 17, "ON Delay");
    OFF_label = crea<QLabel>(gruppo_int_temp, "OFF_label", 8, 46, 78, 17, "OFF Delay");
    ON_tempo = crea<QLineEdit>(gruppo_int_temp, "ON_tempo", 88, 18, 57, 21);
    OFF_tempo = crea<QLineEdit>(gruppo_int_temp, "OFF_tempo", 88, 44, 57, 21);
    gruppo_ori_temp = crea<QGroupBox>(g, "gruppo_ori_temp", 224, 152, 145, 72, " Orientation ");
    T_su = crea<QRadioButton>(gruppo_ori_temp, "T_su", 0, 0, 0, 0);
    T_des = crea<QRadioButton>(gruppo_ori_temp, "T_des", 0, 0, 0, 0);
    T_giu = crea<QRadioButton>(gruppo_ori_temp, "T_giu", 0, 0, 0, 0);
    T_sin = crea<QRadioButton>(gruppo_ori_temp, "T_sin", 0, 0, 0, 0);
    radio_orientamento(gruppo_ori_temp, T_des, 2, 12, 22, "Image13");
    radio_orientamento(gruppo_ori_temp, T_sin, 3, 12, 46, "Image14");
    radio_orientamento(gruppo_ori_temp, T_su, 0, 80, 22, "Image15");
    radio_orientamento(gruppo_ori_temp, T_giu, 1, 80, 46, "Image16");
    box_timer_x = crea<QGroupBox>(g, "box_timer_x", 8, 228, 209, 50, " Name ");
    Edit6 = crea<QLineEdit>(box_timer_x, "Edit6", 12, 20, 185, 21);
    Panel6 = pannello(g, "Panel6", 224, 12, 137);
    fig_timer = crea<QLabel>(Panel6, "fig_timer", 1, 1, 134, 134);
    // PLC layout.
    Group_temp_plc = crea<QGroupBox>(g, "Group_temp_plc", 8, 12, 209, 205);
    Group_temp_plc->setAutoFillBackground(true); // covers the pneumatic kind box
    GroupBox3 = crea<QGroupBox>(Group_temp_plc, "GroupBox3", 8, 12, 193, 84, " Type ");
    ton = crea<QRadioButton>(GroupBox3, "ton", 8, 18, 180, 20, "ON Delay Timer");
    tof = crea<QRadioButton>(GroupBox3, "tof", 8, 38, 180, 20, "OFF Delay Timer");
    rto = crea<QRadioButton>(GroupBox3, "rto", 8, 58, 180, 20, "Retentive Timer ON");
    GroupBox4 = crea<QGroupBox>(Group_temp_plc, "GroupBox4", 8, 100, 193, 48, " Name ");
    nome_tim_plc = crea<QLineEdit>(GroupBox4, "nome_tim_plc", 8, 18, 177, 21);
    gruppo_plc_temp = crea<QGroupBox>(Group_temp_plc, "gruppo_plc_temp", 8, 152, 193, 48, " Time Interval ");
    tempo_plc = crea<QLineEdit>(gruppo_plc_temp, "tempo_plc", 8, 18, 57, 21);
    // Panel5 and Panel6 share the position 224,12 at different sizes, and each opener shows only
    // one of them.
    Panel5 = pannello(g, "Panel5", 224, 12, 145);
    Image_timer_plc = crea<QLabel>(Panel5, "Image_timer_plc", 1, 1, 142, 142);
    Check_plc = crea<QCheckBox>(g, "Check_plc", 224, 190, 145, 17, "Subjected to Snap");
    // Both.
    vislab_temp = crea<QCheckBox>(g, "vislab_temp", 224, 257, 145, 17, "Show Name");
    cancel_temp = crea<QPushButton>(g, "cancel_temp", 200, 288, 81, 25, "Cancel");
    Button8 = crea<QPushButton>(g, "Button8", 288, 288, 81, 25, "OK");
    // Clicking an input count also re-lays the page, because it changes which kinds can be chosen.
    for (QRadioButton* r : {but_impulso, but_rit_ins, but_rit_dis, but_doppio, uno_input, due_input})
        on_click(r, [this] {
            aggiorna_pagina_temporizzatore();
            prendi_fuoco->setFocus();
        });
    for (QRadioButton* r : {T_su, T_des, T_giu, T_sin})
        on_click(r, [this] {
            aggiorna_figura_temporizzatore();
            prendi_fuoco->setFocus();
        });
    // PLC kind clicks redraw the preview but leave the focus where it is.
    for (QRadioButton* r : {ton, tof, rto})
        on_click(r, [this] { aggiorna_figura_timer_plc(); });
    on_click(static_cast<QAbstractButton*>(Button8), [this] { Button8Click(); });
    on_click(static_cast<QAbstractButton*>(cancel_temp), [this] { annulla(); });
}

void Tlogica::aggiorna_pagina_temporizzatore() {
    // With one input, the single-shot kind and the orientation box are hidden. If no visible kind
    // is checked, the ON delay is chosen.
    if (uno_input->isChecked()) {
        but_impulso->hide();
        but_doppio->show();
        gruppo_ori_temp->hide();
        if (!but_rit_ins->isChecked() && !but_rit_dis->isChecked() && !but_doppio->isChecked())
            but_rit_ins->setChecked(true); // its click runs this again
    } else if (due_input->isChecked()) {
        but_impulso->show();
        but_doppio->hide();
        gruppo_ori_temp->show();
        if (!but_impulso->isChecked() && !but_rit_ins->isChecked() && !but_rit_dis->isChecked())
            but_rit_ins->setChecked(true);
    }
    // Two inputs draw by the checked orientation. One input always draws a right-facing "_grande"
    // picture of the checked kind.
    if (due_input->isChecked()) {
        aggiorna_figura_temporizzatore();
    } else if (uno_input->isChecked()) {
        if (but_rit_ins->isChecked()) mostra_figura(fig_timer, "rit_attiv_grande", "ritardo_ins_uno", "des");
        if (but_rit_dis->isChecked()) mostra_figura(fig_timer, "rit_dis_grande", "ritardo_dis_uno", "des");
        if (but_doppio->isChecked()) mostra_figura(fig_timer, "rit_doppio_grande", "ritardo_doppio", "des");
    }
    // Both time fields appear only when the ON/OFF kind is visible and checked, that is, with one
    // input.
    if (!but_doppio->isHidden() && but_doppio->isChecked()) {
        for (QWidget* w : {static_cast<QWidget*>(ON_tempo), static_cast<QWidget*>(ON_label),
                           static_cast<QWidget*>(OFF_tempo), static_cast<QWidget*>(OFF_label)})
            w->show();
        ON_tempo->move(88, 18);
        OFF_tempo->move(88, 44);
        // Captions are set only for the two known languages; any other keeps the current text.
        if (lingua_corrente == "Inglese") {
            ON_label->setText("ON Delay");
            OFF_label->setText("OFF Delay");
        } else if (lingua_corrente == "Italiano") {
            ON_label->setText("Rit. alla att.");
            OFF_label->setText("Rit. alla dis.");
        }
    } else {
        // Only the ON field stays, moved to 56,28 without its label.
        ON_label->hide();
        OFF_tempo->hide();
        OFF_label->hide();
        ON_tempo->show();
        ON_tempo->move(56, 28);
    }
}

void Tlogica::aggiorna_figura_temporizzatore() {
    // Only the three two-input kinds are read. With the ON/OFF kind or nothing checked, it returns
    // without redrawing.
    const auto pulsante = prima_scelta({{but_impulso, "impulso"}, {but_rit_ins, "rit_ins"}, {but_rit_dis, "rit_dis"}});
    if (!pulsante) return;
    static const std::pair<const char*, const char*> suffissi[] = {{"sop", "_su"}, {"sot", "_giu"}, {"des", "_des"}, {"sin", "_sin"}};
    const auto o = prima_scelta(orientamenti_timer(*this));
    // Trace: rit_dis with "sin" shows picture "rit_dis_sin" of kind "ritardo_dis". With no
    // orientation checked, o is empty, no suffix matches, and nothing is drawn.
    for (const auto& [ori, suffisso] : suffissi)
        if (o == ori)
            mostra_figura(fig_timer, *pulsante + suffisso, tipo_temporizzatore_pneumatico(true, *pulsante), ori);
}

// The picture name is the kind plus a language suffix, so tof in English gives "tof_ing". Any
// other language, or no kind checked, leaves the preview unchanged.
void aggiorna_figura_timer_plc_modifica(QLabel* immagine, QRadioButton* ton, QRadioButton* tof, QRadioButton* rto) {
    const char* lingua = lingua_corrente == "Inglese" ? "_ing" : lingua_corrente == "Italiano" ? "_ita" : nullptr;
    const auto t = prima_scelta({{ton, "ton"}, {tof, "tof"}, {rto, "rto"}});
    if (!lingua || !t) return;
    mostra_figura(immagine, *t + lingua, *t, "des");
}

void Tlogica::aggiorna_figura_timer_plc() {
    aggiorna_figura_timer_plc_modifica(Image_timer_plc, ton, tof, rto);
}

void Tlogica::Button8Click() {
    dati_temporizzatore d;
    // The layout is read from whether the PLC group is hidden, which the two openers set.
    d.plc = !Group_temp_plc->isHidden();
    if (d.plc) {
        // With no PLC kind checked, the kind is empty and the checks that follow decide.
        d.tipo = prima_scelta({{ton, "ton"}, {tof, "tof"}, {rto, "rto"}}).value_or("");
        d.nome = nome_tim_plc->text().toStdString();
        d.tempo = tempo_plc->text().toStdString();
        d.snap_visibile = !Check_plc->isHidden();
        d.snap = Check_plc->isChecked();
    } else {
        const bool due = due_input->isChecked();
        d.tipo = tipo_temporizzatore_pneumatico(due, prima_scelta(pulsanti_tipo(*this)).value_or(""));
        // Only two-input timers carry an orientation.
        if (due) d.orientamento = prima_scelta(orientamenti_timer(*this));
        d.nome = Edit6->text().toStdString();
        d.tempo = ON_tempo->text().toStdString();
        // The second time counts only when its field is visible, that is, for the one-input ON/OFF
        // kind.
        d.secondo_visibile = !OFF_tempo->isHidden();
        d.secondo_tempo = OFF_tempo->text().toStdString();
    }
    d.mostra_nome = vislab_temp->isChecked();
    const int slot = nuovo_temporizzatore(d);
    // The trimmed texts stay in their boxes, also after a refusal.
    (d.plc ? nome_tim_plc : Edit6)->setText(QString::fromStdString(d.nome));
    (d.plc ? tempo_plc : ON_tempo)->setText(QString::fromStdString(d.tempo));
    // The OFF text is written back only when it was read and trimmed.
    if (d.secondo_visibile) OFF_tempo->setText(QString::fromStdString(d.secondo_tempo));
    // A slot of 0 means refused; the dialog stays open with the trimmed texts.
    if (slot == 0) return;
    hide();
}

void Tlogica::imposta_temporizzatore() {
    // For any command other than the pneumatic one, the name box is hidden and the page shrinks
    // from 327 to 257. The buttons move up from 288 to 224.
    if (comando_corrente != "nuovo_temporizzatore") {
        box_timer_x->hide();
        Group_timer->resize(377, 257);
        cancel_temp->move(cancel_temp->x(), 224);
        Button8->move(Button8->x(), 224);
    }
    // Starts on one input, ON delay and right-facing, then lays out the page and preview to match.
    uno_input->setChecked(true);
    but_rit_ins->setChecked(true);
    T_des->setChecked(true);
    aggiorna_pagina_temporizzatore();
}

namespace {

// Both openers use this step, which also clears the time fields and modo_logica.
void didascalie_comuni(Tlogica& f) {
    didascalia(f.vislab_temp, "Show Name", "Visualizza Nome");
    didascalia(f.cancel_temp, "Cancel", "Annulla");
    f.ON_tempo->clear();
    f.OFF_tempo->clear();
    modo_logica.clear();
}

} // namespace

// Opens the dialog on the PLC layout. The PLC group covers the pneumatic type box, the interval
// box and Panel6 are hidden, and snap starts checked. "Show Name" moves up to 167.
void apri_temporizzatore_plc() {
    if (!logica) return;
    Tlogica& f = *logica;
    // comando_corrente is set before the page is shown, and imposta_temporizzatore reads it.
    comando_corrente = "nuovo_temporizzatore_plc";
    f.mostra_pagina(f.Group_timer);
    f.Group_temp_plc->show();
    f.gruppo_int_temp->hide();
    f.nome_tim_plc->clear();
    f.tempo_plc->clear();
    f.Panel5->show();
    f.Panel6->hide();
    f.Check_plc->show();
    f.Check_plc->setChecked(true);
    f.vislab_temp->move(f.vislab_temp->x(), 167);
    didascalia(&f, " New PLC Timer", " Nuovo Temporizzatore PLC");
    didascalia(f.ton, "ON Delay Timer", "Ritardo all'attivazione");
    didascalia(f.tof, "OFF Delay Timer", "Ritardo alla disattivazione");
    didascalia(f.rto, "Retentive Timer ON", "Ritardo all'attivazione Ritentivo");
    didascalia(f.GroupBox3, " Type ", " Tipo ");
    didascalia(f.GroupBox4, " Name ", " Nome ");
    didascalia(f.gruppo_plc_temp, " Time Interval ", " Intervallo di Tempo ");
    didascalia(f.Check_plc, "Subjected to Snap", "Soggetto allo Snap");
    didascalie_comuni(f);
    f.ton->setChecked(true);
    f.aggiorna_figura_timer_plc();
    f.vislab_temp->show();
    f.vislab_temp->setChecked(true);
    // The dialog is shown last, after every control is set.
    show_modal(logica);
}

// Opens the dialog on the pneumatic layout. It undoes what the PLC opener and
// imposta_temporizzatore changed: the name box is shown again, the page is back at 327 with the
// buttons at 288, and "Show Name" is back at 257.
void apri_temporizzatore_pneumatico() {
    if (!logica) return;
    Tlogica& f = *logica;
    comando_corrente = "nuovo_temporizzatore";
    f.mostra_pagina(f.Group_timer);
    f.Group_temp_plc->hide();
    f.gruppo_int_temp->show();
    f.Panel5->hide();
    f.Panel6->show();
    f.Check_plc->hide();
    f.vislab_temp->move(f.vislab_temp->x(), 257);
    didascalia(&f, " New Pneumatic Timer", " Nuovo Temporizzatore Pneumatico ");
    didascalia(f.gruppo_temp, " Type ", " Tipo ");
    didascalia(f.gruppo_int_temp, " Time Interval (Max 99 sec) ", " Intervallo (Max 99 sec) ");
    didascalia(f.gruppo_ori_temp, " Orientation ", " Orientamento ");
    didascalia(f.but_impulso, "Single-Shot Timer", "Impulso");
    didascalia(f.but_rit_ins, "ON Delay Timer", "Ritardo all'attivazione");
    didascalia(f.but_rit_dis, "OFF Delay Timer", "Ritardo alla disattivazione");
    didascalia(f.but_doppio, "ON/OFF Delay Timer", "Ritardo alla att. ed alla dis.");
    didascalia(f.uno_input, "1 Input", "1 Ingresso");
    didascalia(f.due_input, "2 Inputs", "2 Ingressi");
    didascalie_comuni(f);
    f.box_timer_x->show();
    // Only this opener sets the dialog's fixed size, to 400x375.
    f.setFixedSize(400, 375);
    f.Group_timer->resize(377, 327);
    didascalia(f.box_timer_x, " Name ", " Nome ");
    f.Edit6->clear();
    f.cancel_temp->move(f.cancel_temp->x(), 288);
    f.Button8->move(f.Button8->x(), 288);
    f.vislab_temp->show();
    f.vislab_temp->setChecked(true);
    show_modal(logica);
}
