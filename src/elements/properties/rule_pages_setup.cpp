// The set-up, refreshes and OKs of the counter, timer, relay coil and contact pages, and their
// openers.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>
#include <utility>
#include <vector>

#include "elements/logic/page_controls.h"
#include "elements/properties/property_editor_form.h"
#include "elements/properties/property_services.h"
#include "elements/properties/property_widgets.h"
#include "elements/properties/rule_pages_apply.h"
#include "elements/properties/rule_pages_form.h"
#include "model/name_checks_circuit.h"
#include "model/name_lists.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/globals.h"

int indice_contatore_in_modifica = 0;
int indice_temporizzatore_in_modifica = 0;
int indice_rele_in_modifica = 0;
int indice_contatto_in_modifica = 0;

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

std::string testo(const QLineEdit* e) {
    return e->text().toStdString();
}

std::string testo(const QComboBox* c) {
    return c->currentText().toStdString();
}

bool it() {
    return lingua_corrente == "Italiano";
}

// Checks the radio of the stored tag (its click runs when it was not checked).
void spunta(std::initializer_list<std::pair<QRadioButton*, const char*>> radio, const std::string& tag) {
    for (const auto& [r, t] : radio)
        if (tag == t) r->setChecked(true);
}

// The names a contact or coil of the kind may take, in the page's own box; what the user typed
// stays.
void riempi(QComboBox* box, const std::vector<std::string>& nomi) {
    const QString scritto = box->currentText();
    box->clear();
    for (const std::string& n : nomi) box->addItem(q(n));
    box->setCurrentIndex(-1);
    box->setEditText(scritto);
}

template <typename A> auto* in(A& a, int i) {
    return i >= 1 && i < static_cast<int>(a.size()) ? &a[static_cast<size_t>(i)] : nullptr;
}

bool timer_plc(const std::string& t) {
    return t == "ton" || t == "tof" || t == "rto";
}

} // namespace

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
    const logico* e = in(logici, indice_contatore_in_modifica);
    if (!e) return;
    const int fam = e->get_famiglia();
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
    for (QGroupBox* g : {Group_old_termini, Group_new_termini, Group_new_tipo, Group_new_operazione}) g->hide();
    (fam == 1 ? radio_cont_pne : radio_cont_elet)->setChecked(true);
    snap5->setVisible(fam != 1);
    snap5->setChecked(e->get_soggetto_snap() == 1);
    new_co_ori->setVisible(fam == 1);
    if (fam >= 4) {
        // A comparison or an operation: the terms cover the counter's controls.
        const bool op = fam == 5;
        didascalia(f, op ? " Edit PLC Mathematical Operation" : " Edit PLC Comparison",
                   op ? " Modifica Operazione Matematica PLC" : " Modifica Confronto PLC");
        Group_old_termini->show();
        Group_new_termini->show();
        Group_new_tipo->setVisible(!op);
        Group_new_operazione->setVisible(op);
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
        auto termine = [](const std::string& nome, int n) { return q(nome.empty() ? std::to_string(n) : nome); };
        old_term_1->setText(termine(e->get_nome_primo_operando(), e->get_primo_operando()));
        old_term_2->setText(termine(e->get_nome_secondo_operando(), e->get_secondo_operando()));
        old_term_3->setText(op ? q(e->get_destinazione()) : QString());
        for (QLineEdit* t : {new_term_1, new_term_2, new_term_3}) t->clear();
        // A kind of no radio must not take the kind of the element opened before.
        uncheck_all({uguale, diverso, maggiore, maggiore_o_uguale, minore, minore_o_uguale});
        uncheck_all({add, sub, mul, div});
        spunta({{uguale, "uguale"}, {diverso, "diverso"}, {maggiore, "maggiore"}, {minore, "minore"},
                {maggiore_o_uguale, "maggiore_uguale"}, {minore_o_uguale, "minore_uguale"}, {add, "addizione"},
                {sub, "sottrazione"}, {mul, "moltiplicazione"}, {div, "divisione"}},
               e->get_tipo());
        mostra_figura(new_cont, e->get_tipo() == "addizione" ? "add" : e->get_tipo() == "sottrazione" ? "sub"
                                : e->get_tipo() == "moltiplicazione" ? "mul" : e->get_tipo() == "divisione" ? "div"
                                                                                                             : e->get_tipo());
        copia_figura(new_cont, old_cont);
        gruppo_edit_contatore->raise();
        return;
    }
    for (QWidget* w : {static_cast<QWidget*>(tipo_cont), static_cast<QWidget*>(new_nu), static_cast<QWidget*>(Label_nome_3),
                       static_cast<QWidget*>(Testo_old_3), static_cast<QWidget*>(Group_new_nome),
                       static_cast<QWidget*>(edit_visua_nome)})
        w->show();
    RadioButton1->setVisible(fam == 3);
    Testo_old_3->setText(q(e->get_nome()));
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
    didascalia(old_nu, e->get_tipo() == "conta_su" ? "Maximum Value" : e->get_tipo() == "conta_giu" ? "Initial Value" : "Set Value",
               e->get_tipo() == "conta_su" ? " Valore Massimo " : e->get_tipo() == "conta_giu" ? " Valore Iniziale " : "Costante di Conteggio");
    aggiorna_tipo_contatore();
    copia_figura(new_cont, old_cont);
    if (fam == 3 && up_counter->isChecked()) {
        old_nu->hide();
        old_impostato->hide();
    }
    gruppo_edit_contatore->raise();
}

void PagineRegole::aggiorna_tipo_contatore() {
    const logico* e = in(logici, indice_contatore_in_modifica);
    if (!e || e->get_famiglia() >= 4) return;
    const bool pne = radio_cont_pne->isChecked();
    const bool plc = e->get_famiglia() == 3;
    new_co_ori->setVisible(pne);
    const std::string lingua = it() ? "_ita" : "_ing";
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
    if (plc) {
        new_nu->setVisible(!up_counter->isChecked());
        if (RadioButton1->isChecked()) didascalia(new_nu, " Set Value ", " Costante di Conteggio ");
    }
}

void PagineRegole::Button10Click() {
    const int i = indice_contatore_in_modifica;
    const logico* e = in(logici, i);
    if (!e) return;
    bool ok;
    if (e->get_famiglia() >= 4) {
        VociConfronto v{i, elimina_7->isChecked(), testo(new_term_1), testo(new_term_2), testo(new_term_3),
                        prima_scelta({{uguale, "uguale"}, {diverso, "diverso"}, {maggiore, "maggiore"}, {minore, "minore"},
                                {maggiore_o_uguale, "maggiore_uguale"}, {minore_o_uguale, "minore_uguale"}}),
                        snap5->isChecked()};
        if (e->get_famiglia() == 5)
            v.tipo = prima_scelta({{add, "addizione"}, {sub, "sottrazione"}, {mul, "moltiplicazione"}, {div, "divisione"}});
        ok = applica_confronto(v);
    } else {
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
    const logico* e = in(logici, indice_temporizzatore_in_modifica);
    if (!e) return;
    elimina_8->setChecked(false);
    didascalia(elimina_8, "Uninstall Timer", "Elimina Temporizzatore");
    const std::string& t = e->get_tipo();
    // Tall for the pneumatic and electric timers, whose name boxes sit under the page.
    const bool alto = !timer_plc(t);
    f->setFixedSize(543, alto ? 426 : 369);
    gruppo_edit_temporizzatore->resize(521, alto ? 378 : 321);
    Button11->move(Button11->x(), alto ? 337 : 280);
    Button12->move(Button12->x(), alto ? 337 : 280);
    GroupBox35->move(GroupBox35->x(), alto ? 333 : 276);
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
        didascalia(rto, "Retentive Timer ON", "Ritardo all'Attivazione Ritentivo");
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
    const bool due = t == "impulso" || t == "ritardo_ins" || t == "ritardo_dis";
    (due ? due_input : uno_input)->setChecked(true);
    spunta({{but_impulso, "impulso"}, {but_rit_ins, "ritardo_ins"}, {but_rit_dis, "ritardo_dis"}, {but_rit_ins, "ritardo_ins_uno"},
            {but_rit_dis, "ritardo_dis_uno"}, {but_doppio, "ritardo_doppio"}},
           t);
    spunta({{T_des, "des"}, {T_sin, "sin"}, {T_giu, "sot"}, {T_su, "sop"}}, e->get_orientamento());
    aggiorna_tipo_temporizzatore();
    aggiorna_figura_temporizzatore();
    copia_figura(fig_timer, old_temp);
    const bool doppio = t == "ritardo_doppio";
    old_impostato_timer_due->setVisible(doppio);
    label_old_due->setVisible(doppio);
    old_impostato_timer_due->setText(QString::number(e->get_secondo_ritardo_impostato()));
    didascalia(old_tamarro, doppio ? "ON Delay Interval" : "Time Interval", doppio ? "Ritardo alla inserzione" : "Intervallo");
    didascalia(label_old_due, "OFF Delay Interval", "Ritardo alla disinserzione");
}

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
        ON_tempo->move(56, 48);
        ON_tempo->clear();
    }
}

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

void PagineRegole::Button12Click() {
    VociTemporizzatore v;
    v.indice = indice_temporizzatore_in_modifica;
    v.elimina = elimina_8->isChecked();
    v.plc = !Gruppo_timer_plc->isHidden();
    if (v.plc) {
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
        v.doppio = but_doppio->isChecked() && !but_doppio->isHidden();
        if (due_input->isChecked())
            v.tipo = prima_scelta({{but_impulso, "impulso"}, {but_rit_ins, "ritardo_ins"}, {but_rit_dis, "ritardo_dis"}});
        else if (uno_input->isChecked())
            v.tipo = prima_scelta({{but_rit_ins, "ritardo_ins_uno"}, {but_rit_dis, "ritardo_dis_uno"}, {but_doppio, "ritardo_doppio"}});
        v.orientamento = prima_scelta({{T_des, "des"}, {T_sin, "sin"}, {T_giu, "sot"}, {T_su, "sop"}});
        v.mostra_nome = visua_PN->isChecked();
    }
    if (applica_temporizzatore(v)) f->chiudi();
}

// ---- Relay and PLC output coils ----------------------------------------------------------------

void PagineRegole::blocco_rele(bool plc) {
    const cilindro* c = in(cilindri, indice_rele_in_modifica);
    if (!c) return;
    elimina_10->setChecked(false);
    tempo_rele->clear();
    nome_rele->setCurrentText("");
    didascalia(f, plc ? " Edit PLC Output " : " Edit Coil ", plc ? " Modifica Output PLC " : " Modifica Relè ");
    didascalia(GroupBox47, " Old ", " Prima ");
    didascalia(GroupBox49, " New ", " Dopo ");
    didascalia(GroupBox51, "Name", "Nome");
    didascalia(Label_nome_rele, "Name", "Nome");
    didascalia(Label_time, "Time (sec)", "Tempo (sec)");
    didascalia(elimina_10, "Uninstall Component", "Elimina Componente");
    didascalia(Button15, "Cancel", "Annulla");
    didascalia(snap2, "Subjected To Snap", "Soggetto Allo Snap");
    for (QWidget* w : {static_cast<QWidget*>(Group_new_rele), static_cast<QWidget*>(Label_indir_rele),
                       static_cast<QWidget*>(old_indirizzo_rele), static_cast<QWidget*>(label_indirizzo_rele),
                       static_cast<QWidget*>(indirizzo_rele), static_cast<QWidget*>(label_rele),
                       static_cast<QWidget*>(gruppo_rele_plc)})
        w->setVisible(plc);
    GroupBox50->setVisible(!plc);
    const std::string& k = c->get_primo_finecorsa();
    // A kind of no radio ("timer_doppio", "bista") keeps its kind at the OK.
    uncheck_all({rele_norm, rele_off, rele_on, rele_impulso, set, reset});
    uncheck_all({Radio_uscita, Radio_set, Radio_reset});
    spunta({{rele_norm, "mono"}, {set, "set"}, {reset, "reset"}, {rele_on, "timer_on"}, {rele_off, "timer_off"},
            {rele_impulso, "timer_impulso"}},
           k);
    (c->get_orientamento() == "sotto" ? rele_vert : rele_destra)->setChecked(true);
    snap2->setChecked(c->get_soggetto_snap() == 1);
    old_tempo_rele->setText(QString::number(c->get_tempo_timer()));
    aggiorna_figura_rele();
    if (plc) {
        indirizzo_rele->clear();
        didascalia(Radio_uscita, "Output", "Uscita");
        didascalia(label_rele, " Label ", " Etichetta ");
        didascalia(eti_indir_rele, "Address", "Indirizzo");
        didascalia(eti_nome_rele, "Name", "Nome");
        didascalia(Label_indir_rele, "Address", "Indirizzo");
        didascalia(label_indirizzo_rele, "Address", "Indirizzo");
        spunta({{Radio_uscita, "mono"}, {Radio_set, "set"}, {Radio_reset, "reset"}}, k);
        old_nome_rele->setText(ha_prefisso_interno(c->get_nome()) == 1 ? QString() : q(c->get_nome()));
        old_indirizzo_rele->setText(q(c->get_nome_sensore_2()));
        if (c->get_nome_sensore_3() == c->get_nome()) eti_nome_rele->setChecked(true);
        else if (c->get_nome_sensore_3() == c->get_nome_sensore_2()) eti_indir_rele->setChecked(true);
        if (!eti_indir_rele->isChecked() && !eti_nome_rele->isChecked()) eti_nome_rele->setChecked(true);
        static const char* const figure[] = {"rele_PLC", "set_PLC", "reset_PLC"};
        mostra_figura(_figura_rele, figure[k == "set" ? 1 : k == "reset" ? 2 : 0]);
        riempi(nome_rele, nomi_per_elenco("edit_rele", "PLC"));
    } else {
        old_nome_rele->setText(q(c->get_nome()));
    }
    copia_figura(_figura_rele, old_fig_rele);
    _edit_rele->raise();
}

void PagineRegole::aggiorna_figura_rele() {
    if (Group_new_rele->isVisibleTo(_edit_rele)) return;
    rele_monosta->setChecked(true);
    const bool tempo = rele_off->isChecked() || rele_on->isChecked() || rele_impulso->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(blocco_tempi), static_cast<QWidget*>(old_tempo_rele), static_cast<QWidget*>(Label_time)})
        w->setVisible(tempo);
    riempi(nome_rele, nomi_per_elenco_rele());
    const bool v = rele_vert->isChecked();
    const char* nome = rele_norm->isChecked() ? (v ? "rele_vert" : "rele_usa")
                       : set->isChecked()     ? (v ? "set_ita" : "set_usa")
                       : reset->isChecked()   ? (v ? "reset_ita" : "reset_usa")
                       : rele_off->isChecked() ? (v ? "tempor_ita_off" : "tempor_usa_off")
                       : rele_on->isChecked()  ? (v ? "tempor_ita_on" : "tempor_usa_on")
                       : rele_impulso->isChecked() ? (v ? "impulso_ita" : "impulso_usa")
                                                   : nullptr;
    if (nome) mostra_figura(_figura_rele, nome);
}

void PagineRegole::gruppo_rele_plcClick() {
    if (property_services().open_plc_check) property_services().open_plc_check();
}

void PagineRegole::OK_edit_releClick() {
    VociRele v;
    v.indice = indice_rele_in_modifica;
    v.elimina = elimina_10->isChecked();
    v.uscita_plc = Group_new_rele->isVisibleTo(_edit_rele);
    v.nome = testo(nome_rele);
    v.nome_vecchio = testo(old_nome_rele);
    v.indirizzo = testo(indirizzo_rele);
    if (v.uscita_plc) {
        // The stored latch kinds, checked by the set-up in the coil group, decide who may share.
        v.tipo = prima_scelta({{Radio_uscita, "mono"}, {Radio_set, "set"}, {Radio_reset, "reset"}});
        v.etichetta_nome = eti_nome_rele->isChecked();
    } else {
        v.tipo = prima_scelta({{rele_off, "timer_off"}, {rele_on, "timer_on"}, {rele_impulso, "timer_impulso"}, {rele_norm, "mono"},
                         {set, "set"}, {reset, "reset"}});
        v.tempi_visibili = blocco_tempi->isVisibleTo(_edit_rele);
        v.tempo = testo(tempo_rele);
    }
    v.verticale = rele_vert->isChecked();
    v.snap = snap2->isChecked();
    if (applica_rele(v)) f->chiudi();
}

// ---- Contacts ----------------------------------------------------------------------------------

namespace {

bool ingresso_plc(int i) {
    const valvola* v = in(valvole, i);
    return v && v->get_comando_sinistro() == "CONTATTO" && v->get_numero_posizioni() == 1;
}

} // namespace

void PagineRegole::colore_da_record() {
    const valvola* v = in(valvole, indice_contatto_in_modifica);
    if (!v) return;
    static const std::pair<const char*, const char*> colori[] = {
        {"WH", "#ffffff"}, {"YE", "#ffff00"}, {"GN", "#00ff00"}, {"RD", "#ff0000"}, {"BU", "#00ffff"}};
    QRadioButton* radio[] = {WH, YE, GN, RD, BU};
    uncheck_all({WH, YE, GN, RD, BU});
    prima_colore->setStyleSheet("");
    for (size_t k = 0; k < 5; ++k)
        if (v->get_colore_iec() == colori[k].first) {
            prima_colore->setStyleSheet(QString("background:%1").arg(colori[k].second));
            radio[k]->setChecked(true);
            break;
        }
}

void PagineRegole::blocco_contatto() {
    const int i = indice_contatto_in_modifica;
    const valvola* v = in(valvole, i);
    if (!v) return;
    f->setFixedSize(796, 369);
    gruppo_edit_contatto->resize(774, gruppo_edit_contatto->height());
    elimina_9->setChecked(false);
    edit_iec->setChecked(false);
    aggiorna_iec_contatto();
    for (QLineEdit* e : {prima_pos, prima_neg, dopo_pos, dopo_neg}) e->clear();
    prima_colore->setStyleSheet("");
    didascalia(f, " Edit Electric Component", " Modifica Componente Elettrico");
    didascalia(_contatto, " Contact", " Contatto");
    didascalia(_pulsante, " Button", " Pulsante");
    didascalia(_finecorsa, " Limit Switch", " Finecorsa");
    didascalia(_sensore, " Sensor", " Sensore");
    didascalia(Actings, "Acting", "Azionamento");
    didascalia(Label24, "Name", "Nome");
    didascalia(GroupBox43, " New ", " Dopo ");
    didascalia(GroupBox42, " Old ", " Prima ");
    didascalia(GroupBox46, "Name ", "Nome ");
    didascalia(group_box_no, " Type ", " Tipo ");
    didascalia(group_monosta, " Acting ", " Azionamento ");
    didascalia(N_O, "N.O.", "N.A.");
    didascalia(elimina_9, "Uninstall Component", "Elimina Componente");
    didascalia(Monostable, "Monostable", "Monostabile");
    didascalia(Bistable, "Bistable", "Bistabile");
    didascalia(bottone_indirizzo, "Address", "Indirizzo");
    didascalia(bottone_nome, "Name", "Nome");
    didascalia(label_old_indirizzo, "Address", "Indirizzo");
    didascalia(box_label, " Label ", " Etichetta ");
    didascalia(gruppo_morsetti, " Terminal Numbering ", " Numerazione Morsetti ");
    didascalia(gruppo_colore, " Color ", " Colore ");
    didascalia(gruppo_before, "Old", "Prima");
    didascalia(gruppo_later, "New", "Dopo");
    didascalia(rele_pul, "Related Coil", "Relè correlato");
    didascalia(box_prima, " Old ", " Prima ");
    didascalia(box_dopo, " New ", " Dopo ");
    didascalia(Snap1, "Subjected To Snap", "Soggetto Allo Snap");
    gruppo_edit_contatto->raise();
    nome_contatto->setCurrentText("");
    nome_indirizzo->clear();
    for (QWidget* w : {static_cast<QWidget*>(group_monosta), static_cast<QWidget*>(old_monosta_campo), static_cast<QWidget*>(Actings)})
        w->hide();
    const std::string& k = v->get_comando_sinistro();
    const bool plc = ingresso_plc(i);
    for (QWidget* w : {static_cast<QWidget*>(box_indirizzo), static_cast<QWidget*>(nome_indirizzo),
                       static_cast<QWidget*>(label_nome_indirizzo), static_cast<QWidget*>(box_label),
                       static_cast<QWidget*>(old_indirizzo), static_cast<QWidget*>(label_old_indirizzo)})
        w->setVisible(plc);
    GroupBox45->setVisible(!plc);
    GroupBox44->setVisible(!plc);
    if (plc) {
        didascalia(f, " Edit PLC Input", " Modifica Input PLC");
        didascalia(label_nome_indirizzo, "Address", "Indirizzo");
        old_nome_contatto->move(8, 160);
        Label24->move(8, 144);
        old_indirizzo->move(8, 112);
        label_old_indirizzo->move(8, 96);
        const std::string& eti = etichette_secondo_solenoide[static_cast<size_t>(i)].get_testo();
        if (eti == v->get_nome()) bottone_nome->setChecked(true);
        else if (eti == v->get_comando_destro()) bottone_indirizzo->setChecked(true);
        if (!bottone_nome->isChecked() && !bottone_indirizzo->isChecked()) bottone_nome->setChecked(true);
        old_indirizzo->setText(q(v->get_comando_destro()));
        old_nome_contatto->setText(ha_prefisso_interno(v->get_nome()) == 1 ? QString() : q(v->get_nome()));
    } else {
        old_nome_contatto->move(8, 112);
        Label24->move(8, 96);
        // A kind of no radio keeps its kind at the OK.
        uncheck_all({_contatto, _pulsante, _finecorsa, _sensore, _ritardo_ap, _ritardo_ch});
        if (k == "CONTATTO") _contatto->setChecked(true);
        else if (k == "PULSANTE" || k == "LEVA") {
            _pulsante->setChecked(true);
            (k == "PULSANTE" ? Monostable : Bistable)->setChecked(true);
            group_monosta->show();
            old_monosta_campo->show();
            Actings->show();
            old_monosta_campo->setText(k == "PULSANTE" ? (it() ? "Monostabile" : "Monostable") : (it() ? "Bistabile" : "Bistable"));
        } else if (k == "FINECORSA") _finecorsa->setChecked(true);
        else if (k == "SENSORE") _sensore->setChecked(true);
        else if (k == "TIMER_RITAP") _ritardo_ap->setChecked(true);
        else if (k == "TIMER_RICHIUS") _ritardo_ch->setChecked(true);
        prima_pos->setText(q(v->get_morsetto_1()));
        prima_neg->setText(q(v->get_morsetto_2()));
        if (k == "PULSANTE" || k == "LEVA") colore_da_record();
        old_nome_contatto->setText(q(v->get_nome()));
        aggiorna_iec_contatto();
    }
    Snap1->setChecked(v->get_soggetto_snap() == 1);
    (v->get_tipo() == "A" ? N_O : N_C)->setChecked(true);
    aggiorna_pagina_contatto();
    copia_figura(_figura_contatto, old_fig_contatto);
}

void PagineRegole::aggiorna_pagina_contatto() {
    (regione == "Europa" ? sotto : destra)->setChecked(true);
    const bool eu = sotto->isChecked();
    const bool na = N_O->isChecked();
    const bool nc = N_C->isChecked();
    auto figura = [&](const char* a_eu, const char* a_us, const char* c_eu, const char* c_us) {
        if (na || nc) mostra_figura(_figura_contatto, na ? (eu ? a_eu : a_us) : (eu ? c_eu : c_us));
    };
    if (ingresso_plc(indice_contatto_in_modifica) && box_indirizzo->isVisibleTo(gruppo_edit_contatto)) {
        riempi(nome_contatto, nomi_per_elenco("edit", "PLC"));
        figura("contatto_NA_USA", "contatto_NA_USA", "contatto_NC_PLC", "contatto_NC_PLC");
        return;
    }
    group_monosta->setVisible(_pulsante->isChecked());
    if (_contatto->isChecked()) {
        riempi(nome_contatto, nomi_per_elenco("edit", "contatto"));
        figura("contatto_NA", "contatto_NA_USA", "contatto_NC", "contatto_NC_USA");
    } else if (_pulsante->isChecked()) {
        nome_contatto->clear();
        nome_contatto->setCurrentText("");
        if (Monostable->isChecked()) figura("pulsante_NA", "pulsante_NA_USA", "pulsante_NC", "pulsante_NC_USA");
        else figura("pulsante_NA_bista", "pulsante_NA_USA", "pulsante_NC_bista", "pulsante_NC_USA");
    } else if (_finecorsa->isChecked()) {
        riempi(nome_contatto, nomi_per_elenco("edit", "finecorsa"));
        figura("finecorsa_NA", "finecorsa_NA_USA", "finecorsa_NC", "finecorsa_NC_USA");
    } else if (_ritardo_ap->isChecked()) {
        riempi(nome_contatto, nomi_per_elenco("edit", "rit_ape"));
        figura("NA_ritardo_ape", "OFF_delay_NO", "NC_ritardo_ape", "ON_delay_NC");
    } else if (_ritardo_ch->isChecked()) {
        riempi(nome_contatto, nomi_per_elenco("edit", "rit_chiu"));
        figura("NA_ritardo_chi", "ON_delay_NO", "NC_ritardo_chi", "OFF_delay_NC");
    } else if (_sensore->isChecked()) {
        riempi(nome_contatto, nomi_per_elenco("edit", "sensore"));
        figura("sensore_NA", "finecorsa_NA_USA", "sensore_NC", "finecorsa_NC_USA");
    }
}

void PagineRegole::aggiorna_iec_contatto() {
    const valvola* v = in(valvole, indice_contatto_in_modifica);
    auto senza_riferimento = [this] {
        for (QWidget* w : {static_cast<QWidget*>(rele_pul), static_cast<QWidget*>(box_prima), static_cast<QWidget*>(box_dopo)}) w->hide();
        rele_pul->setChecked(false);
    };
    if (!edit_iec->isChecked() || !v) {
        gruppo_morsetti->hide();
        gruppo_colore->hide();
        senza_riferimento();
        return;
    }
    gruppo_morsetti->show();
    if (_pulsante->isChecked()) {
        gruppo_colore->show();
        colore_da_record();
        senza_riferimento();
    } else if (_contatto->isChecked()) {
        gruppo_colore->hide();
        rele_pul->show();
        box_prima->hide();
        box_dopo->hide();
        box_prima->move(527, 209);
        box_dopo->move(653, 209);
        rele_pul->setChecked(!v->get_colore_iec().empty());
        if (rele_pul->isChecked()) rele_pulClick();
        nu_fo_new->clear();
        co_re_new->clear();
    } else {
        gruppo_colore->hide();
        senza_riferimento();
    }
}

void PagineRegole::rele_pulClick() {
    const valvola* v = in(valvole, indice_contatto_in_modifica);
    if (!rele_pul->isChecked() || !v) {
        box_prima->hide();
        box_dopo->hide();
        return;
    }
    box_prima->show();
    box_dopo->show();
    nu_fo_old->setText(q(parte_riferimento_rele(v->get_colore_iec(), 1)));
    co_re_old->setText(q(parte_riferimento_rele(v->get_colore_iec(), 2)));
}

void PagineRegole::box_indirizzoClick() {
    if (property_services().open_plc_check) property_services().open_plc_check();
    // The search window leaves the page as the user left it, address box included.
    elemento_in_modifica = "contatto";
}

void PagineRegole::Button14Click() {
    VociContatto v;
    v.indice = indice_contatto_in_modifica;
    v.elimina = elimina_9->isChecked();
    v.nome = testo(nome_contatto);
    v.nome_vecchio = testo(old_nome_contatto);
    v.indirizzo = testo(nome_indirizzo);
    if (N_O->isChecked()) v.tipo = "A";
    else if (N_C->isChecked()) v.tipo = "B";
    v.orientamento = prima_scelta({{sotto, "sotto"}, {destra, "destra"}});
    v.comando = prima_scelta({{_contatto, "CONTATTO"},
                        {_pulsante, Monostable->isChecked() ? "PULSANTE" : "LEVA"},
                        {_finecorsa, "FINECORSA"},
                        {_ritardo_ap, "TIMER_RITAP"},
                        {_ritardo_ch, "TIMER_RICHIUS"},
                        {_sensore, "SENSORE"}})
                    .value_or("");
    v.etichetta_indirizzo = bottone_indirizzo->isChecked();
    v.morsetti_visibili = gruppo_morsetti->isVisibleTo(gruppo_edit_contatto);
    v.prima_pos = testo(prima_pos);
    v.prima_neg = testo(prima_neg);
    v.dopo_pos = testo(dopo_pos);
    v.dopo_neg = testo(dopo_neg);
    v.colore_visibile = gruppo_colore->isVisibleTo(gruppo_edit_contatto);
    v.colore = prima_scelta({{WH, "WH"}, {YE, "YE"}, {GN, "GN"}, {RD, "RD"}, {BU, "BU"}}).value_or("");
    v.riferimento_visibile = box_prima->isVisibleTo(gruppo_edit_contatto);
    v.nu_fo_old = testo(nu_fo_old);
    v.co_re_old = testo(co_re_old);
    v.nu_fo_new = testo(nu_fo_new);
    v.co_re_new = testo(co_re_new);
    v.snap = Snap1->isChecked();
    if (applica_contatto(v)) f->chiudi();
}

// ---- Openers -----------------------------------------------------------------------------------

namespace {

void apri(const char* tag, int& indice, int i, QGroupBox* PagineRegole::*pagina, const char* titolo) {
    elemento_in_modifica = tag;
    indice = i;
    if (!edit_linea || !edit_linea->regole) return;
    if (titolo) edit_linea->setWindowTitle(titolo);
    QGroupBox* p = edit_linea->regole->*pagina;
    p->move(8, 8);
    p->raise();
    edit_linea->nascondi_pagine();
    p->show();
    show_modal(edit_linea);
}

} // namespace

void pagina_contatore_aperta(int i) {
    if (i < 1 || i >= max_logici) return;
    if (edit_linea && edit_linea->regole) edit_linea->regole->elimina_7->setChecked(false);
    apri("contatore", indice_contatore_in_modifica, i, &PagineRegole::gruppo_edit_contatore, " Edit Counter");
}

void pagina_temporizzatore_aperta(int i) {
    if (i < 1 || i >= max_logici) return;
    indice_temporizzatore_in_modifica = i;
    if (edit_linea && edit_linea->regole) {
        PagineRegole& r = *edit_linea->regole;
        r.elimina_8->setChecked(false);
        const bool pneumatico = !timer_plc(logici[static_cast<size_t>(i)].get_tipo());
        // The tall layout of the pneumatic and electric timers shows the name boxes.
        r.box_name_3->setVisible(pneumatico);
        r.box_name_4->setVisible(pneumatico);
        r.visua_PN->setVisible(pneumatico);
        r.box_name_3->move(172, pneumatico ? 274 : 500);
        r.box_name_4->move(16, pneumatico ? 274 : 500);
        r.Edit7->clear();
        r.Edit8->setText(q(logici[static_cast<size_t>(i)].get_nome()));
        r.visua_PN->setChecked(etichette_logici[static_cast<size_t>(i)].get_presente() == 1);
        didascalia(r.box_name_3, " New Name ", " Nuovo Nome ");
        didascalia(r.box_name_4, " Old Name ", " Vecchio Nome ");
        didascalia(r.visua_PN, "Label Name", "Etichetta Nome");
    }
    apri("temporizzatore", indice_temporizzatore_in_modifica, i, &PagineRegole::gruppo_edit_temporizzatore, " Edit Timer");
}

void pagina_rele_aperta(int i) {
    if (i < 1 || i >= max_cilindri) return;
    const bool plc = cilindri[static_cast<size_t>(i)].get_nome_sensore_1() == "1";
    apri(plc ? "rele_PLC" : "rele", indice_rele_in_modifica, i, &PagineRegole::_edit_rele, nullptr);
}

void pagina_contatto_aperta(int i) {
    if (i < 1 || i >= max_valvole) return;
    apri("contatto", indice_contatto_in_modifica, i, &PagineRegole::gruppo_edit_contatto, nullptr);
}
