// The set-up, refreshes and OKs of the counter page (counters, PLC comparisons and operations)
// and of the timer page.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>
#include <utility>
#include <vector>

#include "elements/logic/page_controls.h"
#include "elements/properties/property_editor_form.h"
#include "elements/properties/property_widgets.h"
#include "elements/properties/rule_pages_apply.h"
#include "elements/properties/rule_pages_common.h"
#include "elements/properties/rule_pages_form.h"
#include "model/name_checks_circuit.h"
#include "model/name_lists.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"


using namespace pagine_regole;

// All four start at 0. Whoever opens a page stores the element's index here first, because the
// set-up and OK read the index and never receive it as an argument.
int indice_contatore_in_modifica = 0;
int indice_temporizzatore_in_modifica = 0;
int indice_rele_in_modifica = 0;
int indice_contatto_in_modifica = 0;


// "rele" and "rele_PLC" share one page and differ only in the flag. An unknown tag returns false
// and changes nothing. A known tag returns true even when the set-up found no element and left the
// page as it was.
bool PagineRegole::imposta(const std::string& tag) {
    if (tag == "contatore") blocco_contatore();
    else if (tag == "temporizzatore") blocco_temporizzatore();
    else if (tag == "rele" || tag == "rele_PLC") blocco_rele(tag == "rele_PLC");
    else if (tag == "contatto") blocco_contatto();
    else return false;
    return true;
}

// ---- Counters, comparisons and operations ------------------------------------------------------

void PagineRegole::blocco_contatore() {
    // When no element is found, the page keeps whatever the previous open left in it.
    const logico* e = in(logici, indice_contatore_in_modifica);
    if (!e) return;
    // The captions show the families in use: 1 pneumatic, 2 electric, 3 PLC counter, 4 PLC
    // comparison, 5 PLC operation.
    const int fam = e->get_famiglia();
    // The new-value boxes are cleared so the entries from the element opened before do not reach
    // this one's OK.
    Testo_new_3->clear();
    new_impostato->clear();
    elimina_7->setChecked(false);
    didascalia(snap5, "Subjected To Snap", "Soggetto Allo Snap");
    didascalia(vecchio_cont, " Old ", " Prima ");
    didascalia(nuovo_cont, " New ", " Dopo ");
    didascalia(annulla_cont, "Cancel", "Annulla");
    didascalia(Group_new_nome, " Name ", " Nome ");
    old_nu->show();
    old_impostato->show();
    old_impostato->setText(QString::number(e->get_valore_preimpostato()));
    // All four term and kind groups are hidden first. The comparison branch shows again only the
    // ones it needs, so none survive from an earlier open.
    for (QGroupBox* g : {Group_old_termini, Group_new_termini, Group_new_tipo, Group_new_operazione}) g->hide();
    (fam == 1 ? radio_cont_pne : radio_cont_elet)->setChecked(true);
    // Button10Click passes !snap5->isHidden() to the apply step, so hiding the box here tells it
    // that snap does not apply to a pneumatic counter.
    snap5->setVisible(fam != 1);
    snap5->setChecked(e->get_soggetto_snap() == 1);
    // Orientation only matters for the pneumatic preview; aggiorna_tipo_contatore sets this again
    // from the family radio.
    new_co_ori->setVisible(fam == 1);
    // Families 4 and 5 reuse the counter page. Their terms replace the counter's type, value and
    // name controls, and the function returns before the counter set-up runs.
    if (fam >= 4) {
        // A comparison or an operation: the terms cover the counter's controls.
        const bool op = fam == 5;
        didascalia(f, op ? " Edit PLC Mathematical Operation" : " Edit PLC Comparison",
                   op ? " Modifica Operazione Matematica PLC" : " Modifica Confronto PLC");
        Group_old_termini->show();
        Group_new_termini->show();
        // A comparison shows the comparison radios and an operation shows the operation radios;
        // both groups share the caption " Type ".
        Group_new_tipo->setVisible(!op);
        Group_new_operazione->setVisible(op);
        // Only an operation has a third term, its destination.
        for (QWidget* w : {static_cast<QWidget*>(et_old_3), static_cast<QWidget*>(et_new_3), static_cast<QWidget*>(old_term_3),
                           static_cast<QWidget*>(new_term_3)})
            w->setVisible(op);
        for (QWidget* w : {static_cast<QWidget*>(Label_nome_3), static_cast<QWidget*>(Testo_old_3),
                           static_cast<QWidget*>(Group_new_nome), static_cast<QWidget*>(RadioButton1),
                           static_cast<QWidget*>(edit_visua_nome), static_cast<QWidget*>(tipo_cont), static_cast<QWidget*>(new_nu)})
            w->hide();
        for (QGroupBox* g : {Group_old_termini, Group_new_termini}) didascalia(g, " Terms ", " Termini ");
        for (QGroupBox* g : {Group_new_tipo, Group_new_operazione}) didascalia(g, " Type ", " Tipo ");
        didascalia(et_old_1, op ? "First Operand" : "First", op ? "Primo Operando" : "Primo");
        didascalia(et_old_2, op ? "Second Operand" : "Second", op ? "Secondo Operando" : "Secondo");
        didascalia(et_new_1, op ? "First Operand" : "First", op ? "Primo Operando" : "Primo");
        didascalia(et_new_2, op ? "Second Operand" : "Second", op ? "Secondo Operando" : "Secondo");
        didascalia(et_old_3, "Destination", "Destinazione");
        didascalia(et_new_3, "Destination", "Destinazione");
        didascalia(uguale, "Equal", "Uguale");
        didascalia(diverso, "Not Equal", "Diverso");
        didascalia(maggiore, "Greater Than", "Maggiore");
        didascalia(maggiore_o_uguale, "Greater Than or Equal", "Maggiore o Uguale");
        didascalia(minore, "Less Than", "Minore");
        didascalia(minore_o_uguale, "Less Than or Equal", "Minore o Uguale");
        didascalia(add, "Addition", "Addizione");
        didascalia(sub, "Subtraction", "Sottrazione");
        didascalia(mul, "Multiplication", "Moltiplicazione");
        didascalia(div, "Division", "Divisione");
        didascalia(elimina_7, "Uninstall Component", "Elimina Componente");
        // An operand is shown by its name, or by its number when the name is empty. For example, a
        // name of "" with operand 7 gives "7".
        auto termine = [](const std::string& nome, int n) { return q(nome.empty() ? std::to_string(n) : nome); };
        old_term_1->setText(termine(e->get_nome_primo_operando(), e->get_primo_operando()));
        old_term_2->setText(termine(e->get_nome_secondo_operando(), e->get_secondo_operando()));
        // A comparison has no destination, so its third box is emptied rather than left with an
        // old value.
        old_term_3->setText(op ? q(e->get_destinazione()) : QString());
        for (QLineEdit* t : {new_term_1, new_term_2, new_term_3}) t->clear();
        // A kind of no radio must not take the kind of the element opened before.
        uncheck_all({uguale, diverso, maggiore, maggiore_o_uguale, minore, minore_o_uguale});
        uncheck_all({add, sub, mul, div});
        // Both the comparison and the operation pairs are passed, since the stored kind string
        // alone tells which group it belongs to.
        spunta({{uguale, "uguale"}, {diverso, "diverso"}, {maggiore, "maggiore"}, {minore, "minore"},
                {maggiore_o_uguale, "maggiore_uguale"}, {minore_o_uguale, "minore_uguale"}, {add, "addizione"},
                {sub, "sottrazione"}, {mul, "moltiplicazione"}, {div, "divisione"}},
               e->get_tipo());
        // Operation kinds map to short figure keys, while comparison kinds are used as they are.
        // For example, "moltiplicazione" draws "mul" and "maggiore" draws "maggiore".
        mostra_figura(new_cont, e->get_tipo() == "addizione" ? "add" : e->get_tipo() == "sottrazione" ? "sub"
                                : e->get_tipo() == "moltiplicazione" ? "mul" : e->get_tipo() == "divisione" ? "div"
                                                                                                             : e->get_tipo());
        // The old preview is taken from the new one just drawn, so before any edit both show the
        // element as stored.
        copia_figura(new_cont, old_cont);
        // The counter group is raised above the other pages that share the form.
        gruppo_edit_contatore->raise();
        return;
    }
    // These counter controls may have been hidden by an earlier comparison open, so they are shown
    // again explicitly.
    for (QWidget* w : {static_cast<QWidget*>(tipo_cont), static_cast<QWidget*>(new_nu), static_cast<QWidget*>(Label_nome_3),
                       static_cast<QWidget*>(Testo_old_3), static_cast<QWidget*>(Group_new_nome),
                       static_cast<QWidget*>(edit_visua_nome)})
        w->show();
    RadioButton1->setVisible(fam == 3);
    Testo_old_3->setText(q(e->get_nome()));
    // etichette_logici is indexed in parallel with logici. Its presence flag drives the show-name
    // box.
    edit_visua_nome->setChecked(etichette_logici[static_cast<size_t>(indice_contatore_in_modifica)].get_presente() == 1);
    didascalia(f, fam == 1 ? " Edit Pneumatic Counter" : fam == 2 ? " Edit Electric Counter" : " Edit PLC Counter",
               fam == 1 ? " Modifica Contatore Pneumatico" : fam == 2 ? " Modifica Contatore Elettrico" : " Modifica Contatore PLC");
    didascalia(tipo_cont, " Type ", " Tipo ");
    didascalia(up_counter, "Up Counter", "Conta Avanti");
    didascalia(down_counter, "Down Counter", "Conta Indietro");
    didascalia(RadioButton1, "Up and Down Counter", "Conta Avanti e Indietro");
    didascalia(new_co_ori, " Orientation ", " Orientamento ");
    didascalia(Label_nome_3, "Name", "Nome");
    didascalia(edit_visua_nome, "Show Name", "Visualizza Nome");
    didascalia(elimina_7, "Uninstall Counter", "Elimina Contatore");
    spunta({{c_des, "des"}, {c_sin, "sin"}, {c_sot, "sot"}, {c_sop, "sop"}}, e->get_orientamento());
    spunta({{up_counter, "conta_su"}, {down_counter, "conta_giu"}, {RadioButton1, "conta_doppio"}}, e->get_tipo());
    // The caption follows the stored kind. In English, "conta_su" gives "Maximum Value",
    // "conta_giu" gives "Initial Value" and "conta_doppio" gives "Set Value". The Italian caption
    // is chosen by a separate chain with the same three outcomes.
    didascalia(old_nu, e->get_tipo() == "conta_su" ? "Maximum Value" : e->get_tipo() == "conta_giu" ? "Initial Value" : "Set Value",
               e->get_tipo() == "conta_su"    ? " Valore Massimo "
               : e->get_tipo() != "conta_giu" ? "Costante di Conteggio"
               : fam == 3                     ? "Valore Iniziale"
                                              : " Valore Iniziale ");
    // The refresh draws the new preview from the radios just set, and the next line copies it into
    // the old preview.
    aggiorna_tipo_contatore();
    copia_figura(new_cont, old_cont);
    // A PLC up counter has no preset value to show, matching the refresh, which hides new_nu in
    // the same case.
    if (fam == 3 && up_counter->isChecked()) {
        old_nu->hide();
        old_impostato->hide();
    }
    gruppo_edit_contatore->raise();
}

// The figure key is built from the family, the kind radio, the language and, for pneumatic, the
// orientation. For example, pneumatic up with c_sop draws "cup_su", and PLC down in Italian draws
// "cont_plc_i_ita".
void PagineRegole::aggiorna_tipo_contatore() {
    const logico* e = in(logici, indice_contatore_in_modifica);
    // Comparisons and operations draw their figure in the set-up and have no counter radios to
    // follow.
    if (!e || e->get_famiglia() >= 4) return;
    // The family radio is read, not the stored family, so switching between pneumatic and electric
    // changes the preview at once.
    const bool pne = radio_cont_pne->isChecked();
    const bool plc = e->get_famiglia() == 3;
    new_co_ori->setVisible(pne);
    const std::string lingua = it() ? "_ita" : "_ing";
    // "sop" and "sot" become "su" and "giu" in figure keys. With no orientation checked, a
    // pneumatic preview is not redrawn.
    const char* ori = c_des->isChecked() ? "des" : c_sin->isChecked() ? "sin" : c_sop->isChecked() ? "su" : c_sot->isChecked() ? "giu" : nullptr;
    if (up_counter->isChecked()) {
        didascalia(new_nu, " Maximum Value ", " Valore Massimo ");
        if (plc) mostra_figura(new_cont, "cont_plc_a" + lingua);
        else if (!pne) mostra_figura(new_cont, "cont_up_elett");
        else if (ori) mostra_figura(new_cont, std::string("cup_") + ori);
    } else if (down_counter->isChecked()) {
        didascalia(new_nu, " Initial Value ", " Valore Iniziale ");
        if (plc) mostra_figura(new_cont, "cont_plc_i" + lingua);
        else if (!pne) mostra_figura(new_cont, "cont_dow_elett");
        else if (ori) mostra_figura(new_cont, std::string("cdow_") + ori);
    } else if (RadioButton1->isChecked()) {
        mostra_figura(new_cont, "cont_plc_ai" + lingua);
    }
    // Only a PLC counter changes the new-value box here: hidden for up, captioned " Set Value "
    // for up-and-down.
    if (plc) {
        new_nu->setVisible(!up_counter->isChecked());
        if (RadioButton1->isChecked()) didascalia(new_nu, " Set Value ", " Costante di Conteggio ");
    }
    f->prendi_fuoco->setFocus();
}

// The page is packed into a comparison or counter record. The form closes only when the apply step
// returns true; otherwise it stays open with the entries as typed.
void PagineRegole::Button10Click() {
    const int i = indice_contatore_in_modifica;
    const logico* e = in(logici, i);
    if (!e) return;
    bool ok;
    if (e->get_famiglia() >= 4) {
        // tipo starts from the comparison radios; for family 5 the next lines replace it with the
        // chosen operation.
        VociConfronto v{i, elimina_7->isChecked(), testo(new_term_1), testo(new_term_2), testo(new_term_3),
                        prima_scelta({{uguale, "uguale"}, {diverso, "diverso"}, {maggiore, "maggiore"}, {minore, "minore"},
                                {maggiore_o_uguale, "maggiore_uguale"}, {minore_o_uguale, "minore_uguale"}}),
                        snap5->isChecked()};
        if (e->get_famiglia() == 5)
            v.tipo = prima_scelta({{add, "addizione"}, {sub, "sottrazione"}, {mul, "moltiplicazione"}, {div, "divisione"}});
        ok = applica_confronto(v);
    } else {
        // The trimmed text is written back into the box, so the box shows exactly what was sent.
        // Testo_new_3 is the new name and Testo_old_3 the stored one. isHidden reports only an
        // explicit hide, so the snap flag does not depend on whether the page itself is on screen.
        new_impostato->setText(new_impostato->text().trimmed());
        VociContatore v{i,
                        elimina_7->isChecked(),
                        testo(new_impostato),
                        testo(Testo_new_3),
                        testo(Testo_old_3),
                        prima_scelta({{up_counter, "conta_su"}, {down_counter, "conta_giu"}, {RadioButton1, "conta_doppio"}}),
                        prima_scelta({{c_des, "des"}, {c_sin, "sin"}, {c_sot, "sot"}, {c_sop, "sop"}}),
                        !snap5->isHidden(),
                        snap5->isChecked(),
                        edit_visua_nome->isChecked()};
        ok = applica_contatore(v);
    }
    if (ok) f->chiudi();
}

// ---- Timers ------------------------------------------------------------------------------------

void PagineRegole::blocco_temporizzatore() {
    // The timer page has two layouts. A PLC timer fills Gruppo_timer_plc; any other timer fills
    // the pneumatic and electric controls beneath it.
    const logico* e = in(logici, indice_temporizzatore_in_modifica);
    if (!e) return;
    elimina_8->setChecked(false);
    didascalia(elimina_8, "Uninstall Timer", "Elimina Temporizzatore");
    const std::string& t = e->get_tipo();
    // Tall for the pneumatic and electric timers, whose name boxes sit under the page.
    const bool alto = !timer_plc(t);
    // The tall layout is 57 pixels taller than the short one: 426 against 369 for the form, 378
    // against 321 for the group, and 337 against 280 and 333 against 276 for the buttons and
    // GroupBox35, which all move down by the same amount.
    f->setFixedSize(543, alto ? 426 : 369);
    gruppo_edit_temporizzatore->resize(521, alto ? 378 : 321);
    Button11->move(Button11->x(), alto ? 337 : 280);
    Button12->move(Button12->x(), alto ? 337 : 280);
    GroupBox35->move(GroupBox35->x(), alto ? 333 : 276);
    // Showing or hiding Gruppo_timer_plc here is what Button12Click later reads to pick the PLC
    // path. The group is raised so it covers the non-PLC controls.
    if (timer_plc(t)) {
        editlab_temp->show();
        Gruppo_timer_plc->show();
        Gruppo_timer_plc->raise();
        editlab_temp->raise();
        Edit_dopo_nome->clear();
        Edit_dopo_tempo->clear();
        Edit_prima_nome->setText(q(e->get_nome()));
        Edit_prima_tempo->setText(QString::number(e->get_ritardo_impostato()));
        Check_snap->setChecked(e->get_soggetto_snap() == 1);
        editlab_temp->setChecked(etichette_logici[static_cast<size_t>(indice_temporizzatore_in_modifica)].get_presente() == 1);
        spunta({{ton, "ton"}, {tof, "tof"}, {rto, "rto"}}, t);
        // The PLC preview key is the kind plus the language, for example "tof_ita".
        mostra_figura(Image_timer_plc, t + (it() ? "_ita" : "_ing"));
        copia_figura(Image_timer_plc, figura_prima_plc);
        didascalia(f, " Edit PLC Timer", " Modifica Timer PLC");
        didascalia(prima, " Old ", " Prima ");
        didascalia(dopo, " New ", " Dopo ");
        didascalia(Label_prima_nome, "Name", "Nome");
        didascalia(Group_dopo_nome, " Name ", " Nome ");
        didascalia(Label_prima_tempo, "Constant Timer", "Costante di Tempo");
        didascalia(Group_dopo_tempo, " Constant Timer ", " Costante di Tempo ");
        didascalia(GroupBox_tipo, " Type ", " Tipo ");
        didascalia(ton, "Timer ON-Delay", "Ritardo all'Attivazione");
        didascalia(tof, "Timer OFF-Delay", "Ritardo alla Disattivazione");
        didascalia(rto, "Retentive Timer ON", "Ritardo all'Attivazione\nRitentivo");
        didascalia(editlab_temp, "Show Name", "Visualizza Nome");
        didascalia(Check_snap, "Subjected To Snap", "Soggetto Allo Snap");
        return;
    }
    Gruppo_timer_plc->hide();
    editlab_temp->hide();
    old_impostato_timer->setText(QString::number(e->get_ritardo_impostato()));
    ON_tempo->clear();
    OFF_tempo->clear();
    didascalia(f, " Edit Timer", " Modifica Temporizzatore");
    didascalia(old_timer, " Old ", " Prima ");
    didascalia(edit_temp, " New ", " Dopo ");
    didascalia(temp_tipo, " Type ", " Tipo ");
    didascalia(gruppo_ori_temp, " Orientation ", " Orientamento ");
    didascalia(inter, " New Time Interval ", " Nuovo Intervallo ");
    didascalia(but_impulso, "Single-Shot Timer", "Impulso");
    didascalia(but_rit_ins, "ON Delay Timer", "Ritardo all'attivazione");
    didascalia(but_rit_dis, "OFF Delay Timer", "Ritardo alla disattivazione");
    didascalia(but_doppio, "ON/OFF Delay Timer", "Ritardo alla att. ed alla dis.");
    didascalia(Button11, "Cancel", "Annulla");
    didascalia(uno_input, "1 Input", "1 Ingresso");
    didascalia(due_input, "2 Inputs", "2 Ingressi");
    // The three kinds without "_uno" use two inputs. Both "ritardo_ins" and "ritardo_ins_uno"
    // check but_rit_ins, and the input radio is what tells them apart; Button12Click rebuilds the
    // kind from both.
    const bool due = t == "impulso" || t == "ritardo_ins" || t == "ritardo_dis";
    (due ? due_input : uno_input)->setChecked(true);
    spunta({{but_impulso, "impulso"}, {but_rit_ins, "ritardo_ins"}, {but_rit_dis, "ritardo_dis"}, {but_rit_ins, "ritardo_ins_uno"},
            {but_rit_dis, "ritardo_dis_uno"}, {but_doppio, "ritardo_doppio"}},
           t);
    // Only a radio that changes runs its refresh: a timer opened again as the radios stand keeps
    // its preview, and its time boxes stay empty.
    spunta({{T_des, "des"}, {T_sin, "sin"}, {T_giu, "sot"}, {T_su, "sop"}}, e->get_orientamento());
    copia_figura(fig_timer, old_temp);
    // Only "ritardo_doppio" has a second delay. Its box is filled anyway and is just hidden for
    // the other kinds.
    const bool doppio = t == "ritardo_doppio";
    old_impostato_timer_due->setVisible(doppio);
    label_old_due->setVisible(doppio);
    old_impostato_timer_due->setText(QString::number(e->get_secondo_ritardo_impostato()));
    didascalia(old_tamarro, doppio ? "ON Delay Interval" : "Time Interval", doppio ? "Ritardo alla inserzione" : "Intervallo");
    didascalia(label_old_due, "OFF Delay Interval", "Ritardo alla disinserzione");
}

// One input offers the delay kinds including ON/OFF but no pulse or orientation. Two inputs offer
// pulse and the two delays with an orientation, defaulting to T_des. In both cases but_rit_ins is
// checked when none of the offered kinds is checked.
void PagineRegole::aggiorna_tipo_temporizzatore() {
    const logico* e = in(logici, indice_temporizzatore_in_modifica);
    if (!e) return;
    if (uno_input->isChecked()) {
        but_impulso->hide();
        but_doppio->show();
        gruppo_ori_temp->hide();
        if (!but_rit_ins->isChecked() && !but_rit_dis->isChecked() && !but_doppio->isChecked()) but_rit_ins->setChecked(true);
    } else {
        if (!T_su->isChecked() && !T_des->isChecked() && !T_giu->isChecked() && !T_sin->isChecked()) T_des->setChecked(true);
        but_impulso->show();
        but_doppio->hide();
        gruppo_ori_temp->show();
        if (!but_impulso->isChecked() && !but_rit_ins->isChecked() && !but_rit_dis->isChecked()) but_rit_ins->setChecked(true);
    }
    // The two delay boxes fill from the stored kind. An ON kind puts the first delay in ON, an OFF
    // kind puts it in OFF, and "ritardo_doppio" adds the second delay in OFF. For example, a
    // stored "ritardo_dis" of 5 leaves ON empty and puts 5 in OFF.
    if (!but_doppio->isHidden() && but_doppio->isChecked()) {
        for (QWidget* w : {static_cast<QWidget*>(ON_tempo), static_cast<QWidget*>(ON_label), static_cast<QWidget*>(OFF_tempo),
                           static_cast<QWidget*>(OFF_label)})
            w->show();
        didascalia(ON_label, "ON Delay", "Rit. alla att.");
        didascalia(OFF_label, "OFF Delay", "Rit. alla dis.");
        ON_tempo->move(88, 28);
        OFF_tempo->move(88, 64);
        const std::string& t = e->get_tipo();
        const QString r = QString::number(e->get_ritardo_impostato());
        const bool on = t == "impulso" || t == "ritardo_ins" || t == "ritardo_ins_uno" || t == "ritardo_doppio";
        const bool off = t == "ritardo_dis" || t == "ritardo_dis_uno";
        ON_tempo->setText(on ? r : QString());
        OFF_tempo->setText(off ? r : t == "ritardo_doppio" ? QString::number(e->get_secondo_ritardo_impostato()) : QString());
    } else {
        for (QWidget* w : {static_cast<QWidget*>(ON_label), static_cast<QWidget*>(OFF_tempo), static_cast<QWidget*>(OFF_label)}) w->hide();
        // With a single delay, only ON_tempo stays, centred and emptied; Button12Click reads it as
        // the delay.
        ON_tempo->move(56, 48);
        ON_tempo->clear();
    }
}

// Two inputs draw kind plus orientation, for example rit_dis with T_giu draws "rit_dis_giu". One
// input draws a fixed large figure with no orientation. Nothing is drawn while a needed radio is
// unchecked.
void PagineRegole::aggiorna_figura_temporizzatore() {
    if (due_input->isChecked()) {
        const char* k = but_impulso->isChecked() ? "impulso_" : but_rit_ins->isChecked() ? "rit_ins_" : but_rit_dis->isChecked() ? "rit_dis_" : nullptr;
        const char* o = T_des->isChecked() ? "des" : T_sin->isChecked() ? "sin" : T_su->isChecked() ? "su" : T_giu->isChecked() ? "giu" : nullptr;
        if (k && o) mostra_figura(fig_timer, std::string(k) + o);
    } else if (uno_input->isChecked()) {
        const char* k = but_rit_ins->isChecked() ? "rit_attiv_grande" : but_rit_dis->isChecked() ? "rit_dis_grande"
                        : but_doppio->isChecked() ? "rit_doppio_grande" : nullptr;
        if (k) mostra_figura(fig_timer, k);
    }
}

// The layout the set-up left visible decides which boxes are read. The form closes only when
// applica_temporizzatore returns true.
void PagineRegole::Button12Click() {
    VociTemporizzatore v;
    v.indice = indice_temporizzatore_in_modifica;
    v.elimina = elimina_8->isChecked();
    v.plc = !Gruppo_timer_plc->isHidden();
    if (v.plc) {
        // Trims are written back into the boxes so they show exactly what was sent.
        Edit_dopo_nome->setText(Edit_dopo_nome->text().trimmed());
        Edit_dopo_tempo->setText(Edit_dopo_tempo->text().trimmed());
        v.nome = testo(Edit_dopo_nome);
        v.nome_vecchio = testo(Edit_prima_nome);
        v.tempo = testo(Edit_dopo_tempo);
        v.tipo = prima_scelta({{ton, "ton"}, {tof, "tof"}, {rto, "rto"}});
        v.mostra_nome = editlab_temp->isChecked();
        v.snap_visibile = !Check_snap->isHidden();
        v.snap = Check_snap->isChecked();
    } else {
        Edit7->setText(Edit7->text().trimmed());
        ON_tempo->setText(ON_tempo->text().trimmed());
        v.nome = testo(Edit7);
        v.nome_vecchio = testo(Edit8);
        v.tempo = testo(ON_tempo);
        v.secondo_tempo = testo(OFF_tempo);
        // The hidden check keeps a but_doppio that is still checked from counting as the ON/OFF
        // kind under two inputs.
        v.doppio = but_doppio->isChecked() && !but_doppio->isHidden();
        if (due_input->isChecked())
            v.tipo = prima_scelta({{but_impulso, "impulso"}, {but_rit_ins, "ritardo_ins"}, {but_rit_dis, "ritardo_dis"}});
        else if (uno_input->isChecked())
            v.tipo = prima_scelta({{but_rit_ins, "ritardo_ins_uno"}, {but_rit_dis, "ritardo_dis_uno"}, {but_doppio, "ritardo_doppio"}});
        // Orientation is read even with one input, where its group is hidden.
        v.orientamento = prima_scelta({{T_des, "des"}, {T_sin, "sin"}, {T_giu, "sot"}, {T_su, "sop"}});
        v.mostra_nome = visua_PN->isChecked();
    }
    if (applica_temporizzatore(v)) f->chiudi();
}

