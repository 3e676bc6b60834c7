// The pages of counter and timer indicators.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "drawing/plc_indicator_links.h"
#include "elements/plc/plc_apply.h"
#include "elements/plc/program_form.h"
#include "elements/plc/program_widgets.h"
#include "model/store.h"

using namespace plc_widgets;

namespace {

// Shorthand for turning a std::string into a QString for the labels.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// The six logic-element kinds treated as pneumatic timers.
bool timer_pneumatico(const std::string& t) {
    return t == "impulso" || t == "ritardo_ins" || t == "ritardo_dis" || t == "ritardo_ins_uno" ||
           t == "ritardo_dis_uno" || t == "ritardo_doppio";
}
// The three logic-element kinds treated as PLC timers.
bool timer_plc(const std::string& t) {
    return t == "ton" || t == "tof" || t == "rto";
}
// A coil counts as a timer only when it is named, has the type "triplo" and its first end-switch
// field holds one of the three timer kinds.
bool bobina_timer(const cilindro& c) {
    const std::string& k = c.get_primo_finecorsa();
    return !c.get_nome().empty() && c.get_tipo() == "triplo" &&
           (k == "timer_on" || k == "timer_off" || k == "timer_impulso");
}

// The words that describe a timer or counter: the pick lists' panels have theirs, and an edit
// page describes the indicator's own timer or counter in words of its own.
enum class Parole { elenco, scheda };

// Coils map timer_on and timer_off to their own captions, and anything else to Flashing. Logic
// timers group ton with the two pneumatic ON kinds, and tof with the two OFF kinds. rto and
// impulso have their own captions, and every remaining kind, ritardo_doppio included, reads as
// ON/OFF.
std::string tipo_timer(const std::string& t, bool bobina, Parole p) {
    const bool scheda = p == Parole::scheda;
    if (bobina) {
        if (t == "timer_on")
            return lingua("Timer Type: ON Delay", scheda ? "Tipo Temporizzatore: Ritardo all'Azionamento"
                                                         : "Tipo Temporizzatore: Ritardo alla Eccitazione");
        if (t == "timer_off")
            return lingua("Timer Type: OFF Delay", scheda
                                                       ? "Tipo Temporizzatore: Ritardo alla Disattivazione"
                                                       : "Tipo Temporizzatore: Ritardo alla Diseccitazione");
        return lingua("Timer Type: Flashing", "Tipo Temporizzatore: ad Impulso");
    }
    if (t == "ton" || t == "ritardo_ins" || t == "ritardo_ins_uno")
        return lingua("Timer Type: ON Delay", "Tipo Temporizzatore: Ritardo all'Attivazione");
    if (t == "tof" || t == "ritardo_dis" || t == "ritardo_dis_uno")
        return lingua("Timer Type: OFF Delay", "Tipo Temporizzatore: Ritardo alla Disattivazione");
    if (t == "rto")
        return lingua("Timer Type: Retentive ON Delay",
                      scheda ? "Tipo Temporizzatore: Ritardo all'Attivazione Ritentivo"
                             : "Tipo Temporizzatore: Ritardo alla Att. Ritentivo");
    if (t == "impulso") return lingua("Timer Type: Single Shot", "Tipo Temporizzatore: Impulso");
    return lingua("Timer Type: ON/OFF Delay", "Tipo Temporizzatore: Ritardo alla Att. ed alla Dis.");
}

// For example, secondi("Time Interval: ", ..., 5) in English gives "Time Interval: 5 seconds".
std::string secondi(const char* en, const char* it, int n) {
    return lingua(en, it) + std::to_string(n) + lingua(" seconds", " secondi");
}

// On the pick lists' panels a timer coil's line capitalises "Tempo" and a logic timer's does not.
std::string intervallo(int n, bool bobina, Parole p) {
    return secondi("Time Interval: ",
                   bobina || p == Parole::scheda ? "Intervallo di Tempo: " : "Intervallo di tempo: ", n);
}

// The features panel of a timer picked by name (untrimmed): coils first, then PLC timers, then
// pneumatic ones.
void caratteristiche_timer(const std::string& nome, QLabel* energia, QLabel* tipo, QLabel* valore,
                           QLabel* valore_2, Parole p) {
    // The first three labels are shown and cleared on every call. The second value line is hidden
    // and is shown again only for a ritardo_doppio timer.
    for (QLabel* l : {energia, tipo, valore}) {
        l->show();
        l->clear();
    }
    valore_2->hide();
    valore_2->clear();
    bool trovato = false;
    // Coils are searched first, with no break, so if several coils share the name the last one's
    // data stays on the labels.
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (!bobina_timer(c) || c.get_nome() != nome) continue;
        trovato = true;
        energia->setText(q(lingua("Component Type: Coil", "Tipo Componente: Relè")));
        tipo->setText(q(tipo_timer(c.get_primo_finecorsa(), true, p)));
        valore->setText(q(intervallo(c.get_tempo_timer(), true, p)));
    }
    // Pass 0 looks at PLC timers and pass 1 at pneumatic ones. A coil match skips both passes, and
    // a pass-0 match skips pass 1. Within a pass, a later element with the same name overwrites
    // the earlier one.
    for (int pass = 0; pass < 2 && !trovato; ++pass) {
        for (int i = 1; i < max_logici; ++i) {
            const logico& l = logici[static_cast<size_t>(i)];
            const bool adatto = pass == 0 ? timer_plc(l.get_tipo()) : timer_pneumatico(l.get_tipo());
            if (l.get_presente() != 1 || !adatto || l.get_nome() != nome) continue;
            trovato = true;
            energia->setText(q(pass == 0 ? lingua("Component Type: PLC", "Tipo Componente: PLC")
                                         : lingua("Component Type: Pneumatic", "Tipo Componente: Pneumatico")));
            tipo->setText(q(tipo_timer(l.get_tipo(), false, p)));
            const bool doppio = l.get_tipo() == "ritardo_doppio";
            const std::string t2 = std::to_string(l.get_secondo_ritardo_impostato());
            // On an edit page a double-delay timer shows its ON delay in seconds and its OFF delay
            // as a bare number. On the pick-list panels it shows the usual interval line plus a
            // "Second Time Interval" line.
            if (doppio && p == Parole::scheda) {
                valore->setText(
                    q(secondi("ON Delay: ", "Ritardo alla Attivazione: ", l.get_ritardo_impostato())));
                valore_2->setText(q(lingua("OFF Delay: ", "Ritardo alla Disattivazione: ") + t2));
            } else {
                valore->setText(q(intervallo(l.get_ritardo_impostato(), false, p)));
                if (doppio)
                    valore_2->setText(
                        q(lingua("Second Time Interval: ", "Secondo Intervallo di Tempo: ") + t2));
            }
            // If no timer bears the name, the three labels stay visible but empty.
            if (doppio) valore_2->show();
        }
    }
}

// The features panel of a counter picked by name (untrimmed); hidden when no counter bears it.
void caratteristiche_contatore(const std::string& nome, QLabel* energia, QLabel* tipo, QLabel* valore,
                               Parole parole) {
    // The labels are made visible but not cleared, so text from an earlier pick stays wherever
    // this call writes nothing.
    for (QLabel* l : {energia, tipo, valore}) l->show();
    bool trovato = false;
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        // Any present logic element with the name is examined, not only counters; the type and
        // value lines are written only for the three counter kinds.
        if (l.get_presente() != 1 || l.get_nome() != nome) continue;
        const int f = l.get_famiglia();
        if (f == 1) energia->setText(q(lingua("Component Type: Pneumatic", "Tipo Componente: Pneumatico")));
        if (f == 2) energia->setText(q(lingua("Component Type: Electric", "Tipo Componente: Elettrico")));
        if (f == 3) energia->setText(q(lingua("Component Type: PLC", "Tipo Componente: PLC")));
        // Only families 1 to 3 count as a match; with any other family the panel ends up hidden
        // unless another element matches.
        if (f >= 1 && f <= 3) trovato = true;
        const std::string& t = l.get_tipo();
        // The edit page puts a blank between the caption and the preset; the panels do not.
        const std::string p =
            (parole == Parole::scheda ? " " : "") + std::to_string(l.get_valore_preimpostato());
        if (t == "conta_su") {
            tipo->setText(q(lingua("Count Type: Up", "Tipo Conteggio: in Avanti")));
            // A PLC up counter has no maximum line; the next call shows the label again through
            // the loop at the top.
            if (f == 3)
                valore->hide();
            else
                valore->setText(q(lingua("Maximum Value:", "Valore Massimo:") + p));
        } else if (t == "conta_giu" || t == "conta_doppio") {
            tipo->setText(q(t == "conta_giu" ? lingua("Count Type: Down", "Tipo Conteggio: all'Indietro")
                                             : lingua("Count Type: Up and Down",
                                                      "Tipo Conteggio: in Avanti ed all'Indietro")));
            valore->setText(q(lingua("Initial Value:", "Valore Iniziale:") + p));
        }
    }
    if (!trovato)
        for (QLabel* l : {energia, tipo, valore}) l->hide();
}

// Lists logic timers of both families in slot order first, then timer coils. Only present, named
// elements are listed.
void elenca_timer(QComboBox* c) {
    c->clear();
    c->clearEditText();
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        if (l.get_presente() == 1 && !l.get_nome().empty() && (timer_plc(l.get_tipo()) || timer_pneumatico(l.get_tipo())))
            c->addItem(q(l.get_nome()));
    }
    for (int i = 1; i < max_cilindri; ++i)
        if (bobina_timer(cilindri[static_cast<size_t>(i)])) c->addItem(q(cilindri[static_cast<size_t>(i)].get_nome()));
    // Clears the edit text that adding the first item filled in, so no timer is preselected.
    c->clearEditText();
}

// Only present, named elements of the three counter kinds are listed, in slot order.
void elenca_contatori(QComboBox* c) {
    c->clear();
    c->clearEditText();
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        const std::string& t = l.get_tipo();
        if (l.get_presente() == 1 && !l.get_nome().empty() && (t == "conta_su" || t == "conta_giu" || t == "conta_doppio"))
            c->addItem(q(l.get_nome()));
    }
    c->clearEditText();
}

} // namespace

// Builds four pages at the same spot on the form: new timer indicator, edit timer indicator, new
// counter indicator and edit counter indicator. prepara_indicatori brings one forward.
void TProgram::crea_pagine_indicatori() {
    group_timer = gruppo(this, "group_timer", 8, 8, 321, 305);
    coperchio_temp = gruppo(group_timer, "coperchio_temp", 8, 16, 305, 56);
    elenco_temp = elenco(coperchio_temp, "elenco_temp", 8, 22, 200);
    coperchio_3 = gruppo(group_timer, "coperchio_3", 8, 80, 305, 120);
    temp_energia = scritta(coperchio_3, "temp_energia", 8, 22, 290);
    temp_tipo = scritta(coperchio_3, "temp_tipo", 8, 44, 290);
    temp_valore = scritta(coperchio_3, "temp_valore", 8, 66, 290);
    temp_valore_2 = scritta(coperchio_3, "temp_valore_2", 8, 88, 290);
    temp_snap = spunta(group_timer, "temp_snap", 16, 214);
    Button23 = bottone(group_timer, "Button23", "OK", 150, 272);
    Button24 = bottone(group_timer, "Button24", "Cancel", 234, 272);
    collega_elenco(elenco_temp, &TProgram::elenco_tempChange, false);
    on_click(Button23, [this] { Button23Click(); });
    on_click(Button24, [this] { CancelClick(); });

    box_edit_temp = gruppo(this, "box_edit_temp", 8, 8, 449, 393);
    old_temp_rif = gruppo(box_edit_temp, "old_temp_rif", 8, 16, 210, 200);
    Name_old_temp = scritta(old_temp_rif, "Name_old_temp", 8, 18, 190);
    Edit13 = campo_fisso(old_temp_rif, "Edit13", 8, 36, 190);
    old_temp_energia = scritta(old_temp_rif, "old_temp_energia", 8, 70, 198);
    // A timer's kind can be wider than its box in Italian.
    old_temp_tipo = scritta_due_righe(old_temp_rif, "old_temp_tipo", 8, 92, 198, Qt::AlignTop);
    old_temp_valore = scritta(old_temp_rif, "old_temp_valore", 8, 124, 198);
    old_temp_valore_2 = scritta(old_temp_rif, "old_temp_valore_2", 8, 146, 198);
    new_temp_rif = gruppo(box_edit_temp, "new_temp_rif", 228, 16, 213, 200);
    Name_new_temp = scritta(new_temp_rif, "Name_new_temp", 8, 18, 198);
    new_elenco_temp = elenco(new_temp_rif, "new_elenco_temp", 8, 36, 190);
    // The features' caption is wider than the box in Italian: it stands above the frame, where it
    // can take two lines.
    titolo_GroupBox18 = scritta_due_righe(new_temp_rif, "titolo_GroupBox18", 8, 60, 198, Qt::AlignBottom);
    GroupBox18 = gruppo(new_temp_rif, "GroupBox18", 4, 92, 205, 102);
    new_temp_energia = scritta(GroupBox18, "new_temp_energia", 4, 8, 198);
    // The New column's timer kind also gets two lines, like the Old one.
    new_temp_tipo = scritta_due_righe(GroupBox18, "new_temp_tipo", 4, 28, 198, Qt::AlignTop);
    new_temp_valore = scritta(GroupBox18, "new_temp_valore", 4, 60, 198);
    new_temp_valore_2 = scritta(GroupBox18, "new_temp_valore_2", 4, 82, 198);
    GroupBox19 = gruppo(box_edit_temp, "GroupBox19", 8, 224, 433, 48);
    // The Old snap box only shows the stored value; the New one is editable and is read by
    // Button26Click.
    old_temp_snap = spunta_fissa(GroupBox19, "old_temp_snap", 8, 20, 150);
    new_temp_snap = spunta(GroupBox19, "new_temp_snap", 228, 20, 150);
    CheckBox15 = spunta(box_edit_temp, "CheckBox15", 16, 290, 250);
    Button26 = bottone(box_edit_temp, "Button26", "OK", 280, 360);
    Button25 = bottone(box_edit_temp, "Button25", "Cancel", 364, 360);
    collega_elenco(new_elenco_temp, &TProgram::new_elenco_tempChange, true);
    on_click(Button26, [this] { Button26Click(); });
    on_click(Button25, [this] { CancelClick(); });

    group_counter = gruppo(this, "group_counter", 8, 8, 321, 305);
    coperchio_cont = gruppo(group_counter, "coperchio_cont", 8, 16, 305, 56);
    elenco_cont = elenco(coperchio_cont, "elenco_cont", 8, 22, 200);
    coperchio_2 = gruppo(group_counter, "coperchio_2", 8, 80, 305, 100);
    cont_energia = scritta(coperchio_2, "cont_energia", 8, 22, 290);
    cont_tipo = scritta(coperchio_2, "cont_tipo", 8, 44, 290);
    cont_valore = scritta(coperchio_2, "cont_valore", 8, 66, 290);
    rife_snap = spunta(group_counter, "rife_snap", 16, 200);
    Button19 = bottone(group_counter, "Button19", "OK", 150, 272);
    Button20 = bottone(group_counter, "Button20", "Cancel", 234, 272);
    collega_elenco(elenco_cont, &TProgram::elenco_contChange, true);
    on_click(Button19, [this] { Button19Click(); });
    on_click(Button20, [this] { CancelClick(); });

    box_edit_cont = gruppo(this, "box_edit_cont", 8, 8, 449, 393);
    old_cont_rif = gruppo(box_edit_cont, "old_cont_rif", 8, 16, 210, 200);
    Name_old_cont = scritta(old_cont_rif, "Name_old_cont", 8, 18, 190);
    Edit12 = campo_fisso(old_cont_rif, "Edit12", 8, 36, 190);
    old_cont_energia = scritta(old_cont_rif, "old_cont_energia", 8, 70, 198);
    old_cont_tipo = scritta(old_cont_rif, "old_cont_tipo", 8, 92, 198);
    old_cont_valore = scritta(old_cont_rif, "old_cont_valore", 8, 114, 198);
    new_cont_rif = gruppo(box_edit_cont, "new_cont_rif", 228, 16, 213, 200);
    Name_new_cont = scritta(new_cont_rif, "Name_new_cont", 8, 18, 198);
    new_elenco_cont = elenco(new_cont_rif, "new_elenco_cont", 8, 36, 190);
    GroupBox15 = gruppo(new_cont_rif, "GroupBox15", 4, 62, 205, 110);
    new_cont_energia = scritta(GroupBox15, "new_cont_energia", 4, 18, 198);
    new_cont_tipo = scritta(GroupBox15, "new_cont_tipo", 4, 40, 198);
    new_cont_valore = scritta(GroupBox15, "new_cont_valore", 4, 62, 198);
    GroupBox9 = gruppo(box_edit_cont, "GroupBox9", 8, 224, 433, 48);
    old_cont_snap = spunta_fissa(GroupBox9, "old_cont_snap", 8, 20, 150);
    new_cont_snap = spunta(GroupBox9, "new_cont_snap", 228, 20, 150);
    CheckBox12 = spunta(box_edit_cont, "CheckBox12", 16, 290, 250);
    Button22 = bottone(box_edit_cont, "Button22", "OK", 280, 360);
    Button21 = bottone(box_edit_cont, "Button21", "Cancel", 364, 360);
    collega_elenco(new_elenco_cont, &TProgram::new_elenco_contChange, true);
    on_click(Button22, [this] { Button22Click(); });
    on_click(Button21, [this] { CancelClick(); });
}

// All four change handlers use the pick-list wording; only the Old column filled in
// prepara_indicatori uses the edit-page wording.
void TProgram::elenco_tempChange() {
    caratteristiche_timer(elenco_temp->currentText().toStdString(), temp_energia, temp_tipo, temp_valore,
                          temp_valore_2, Parole::elenco);
}

void TProgram::new_elenco_tempChange() {
    caratteristiche_timer(new_elenco_temp->currentText().toStdString(), new_temp_energia, new_temp_tipo,
                          new_temp_valore, new_temp_valore_2, Parole::elenco);
}

void TProgram::elenco_contChange() {
    caratteristiche_contatore(elenco_cont->currentText().toStdString(), cont_energia, cont_tipo, cont_valore,
                              Parole::elenco);
}

void TProgram::new_elenco_contChange() {
    caratteristiche_contatore(new_elenco_cont->currentText().toStdString(), new_cont_energia, new_cont_tipo,
                              new_cont_valore, Parole::elenco);
}

// The lamp index is range-checked once here and shared by both edit modes; slot 0 is invalid. The
// mode strings are distinct, so at most one block runs.
void TProgram::prepara_indicatori() {
    const std::string& m = modo_programma;
    const int i = indice_lampada_in_modifica;
    const bool valido = i >= 1 && i < max_lampade;
    if (m == "modifica_lampada_temporizzatore") {
        porta_avanti(box_edit_temp, 472, 441);
        titolo(this, " Edit Timer Indicator ", " Modifica Indicatore di Timer ");
        testo(old_temp_rif, " Old ", " Prima ");
        testo(new_temp_rif, " New ", " Dopo ");
        testo(Name_old_temp, "Timer Name", "Nome Temporizzatore");
        testo(Name_new_temp, "Select New Timer", "Seleziona un Nuovo Temporizzatore");
        testo(old_temp_snap, "Old", "Prima");
        testo(new_temp_snap, "New", "Dopo");
        testo(CheckBox15, "Uninstall Related Timer", "Elimina Riferimento");
        testo(titolo_GroupBox18, " Features of the Selected Timer ",
              " Caratteristiche del Temporizzatore Selezionato ");
        testo(GroupBox19, " Subjected to Snap ", " Soggetto allo Snap ");
        CheckBox15->setChecked(false);
        bool bobina = false;
        // With an invalid index or a zero result from elemento_indicatore, the Old column is left
        // unfilled while the rest of the page is still set up. The bobina output is not used here.
        const int t = valido ? elemento_indicatore(i, bobina) : 0;
        if (t != 0) {
            const lampada& l = lampade[static_cast<size_t>(i)];
            old_temp_snap->setChecked(l.get_snap() == 1);
            new_temp_snap->setChecked(l.get_snap() == 1);
            Edit13->setText(q(l.get_nome()));
            // The Old column is looked up by the lamp's stored name, so it shows the features of
            // whatever timer now bears that name.
            caratteristiche_timer(l.get_nome(), old_temp_energia, old_temp_tipo, old_temp_valore,
                                  old_temp_valore_2, Parole::scheda);
        }
        // The New panel is emptied and its list rebuilt, so nothing is selected until the user
        // picks a timer.
        for (QLabel* x : {new_temp_energia, new_temp_tipo, new_temp_valore, new_temp_valore_2}) x->clear();
        elenca_timer(new_elenco_temp);
    }
    if (m == "nuovo_timer_rife") {
        porta_avanti(group_timer, 344, 353);
        titolo(this, " New Timer Indicator ", " Nuovo Indicatore di Timer ");
        testo(coperchio_temp, " Select a Timer ", " Seleziona un Temporizzatore ");
        testo(coperchio_3, " Features of the Selected Timer ", " Caratteristiche del Temporizzatore Selezionato ");
        testo(temp_snap, "Subjected to Snap", "Soggetto allo Snap");
        // All four panel labels are emptied before the timer list is rebuilt.
        for (QLabel* x : {temp_energia, temp_tipo, temp_valore, temp_valore_2}) x->clear();
        elenca_timer(elenco_temp);
    }
    if (m == "modifica_lampada_contatore") {
        porta_avanti(box_edit_cont, 472, 441);
        titolo(this, " Edit Counter Indicator", " Modifica Indicatore di Conteggio ");
        testo(old_cont_rif, " Old ", " Prima ");
        testo(new_cont_rif, " New ", " Dopo ");
        testo(Name_old_cont, "Counter Name", "Nome Contatore");
        testo(Name_new_cont, "Select New Counter", "Seleziona un Nuovo Contatore");
        testo(old_cont_snap, "Old", "Prima");
        testo(new_cont_snap, "New", "Dopo");
        testo(CheckBox12, "Uninstall Related Counter", "Elimina Riferimento");
        testo(GroupBox15, " Features of the Selected Counter ", " Caratteristiche del Contatore Selezionato ");
        testo(GroupBox9, " Subjected to Snap ", " Soggetto allo Snap ");
        CheckBox12->setChecked(false);
        // The New panel is cleared before the Old column is filled, so leftovers from a previous
        // edit do not appear on the New side.
        for (QLabel* x : {new_cont_energia, new_cont_tipo, new_cont_valore}) x->clear();
        bool bobina = false;
        const int c = valido ? elemento_indicatore(i, bobina) : 0;
        if (c != 0) {
            const lampada& l = lampade[static_cast<size_t>(i)];
            old_cont_snap->setChecked(l.get_snap() == 1);
            new_cont_snap->setChecked(l.get_snap() == 1);
            Edit12->setText(q(l.get_nome()));
            caratteristiche_contatore(l.get_nome(), old_cont_energia, old_cont_tipo, old_cont_valore,
                                      Parole::scheda);
        }
        // The list is rebuilt with no counter selected; new_elenco_contChange fills the New panel
        // once a name is picked.
        elenca_contatori(new_elenco_cont);
    }
    if (m == "nuovo_contatore_rife") {
        porta_avanti(group_counter, 344, 353);
        titolo(this, " New Counter Indicator ", " Nuovo Indicatore di Conteggio ");
        testo(coperchio_cont, " Select a Counter ", " Seleziona un Contatore ");
        testo(coperchio_2, " Features of the Selected Counter ", " Caratteristiche del Contatore Selezionato ");
        testo(rife_snap, "Subjected to Snap", "Soggetto allo Snap");
        // The panel labels are not cleared here; they are refreshed when a counter is picked in
        // elenco_cont.
        elenca_contatori(elenco_cont);
    }
}

// The name is the combo's text, typed or picked. The form closes only when
// ok_nuovo_indicatore_contatore returns true.
void TProgram::Button19Click() {
    SceltaCablato s;
    s.nome = elenco_cont->currentText().toStdString();
    s.snap = rife_snap->isChecked();
    if (ok_nuovo_indicatore_contatore(s)) chiudi();
}

// Sends the New name, snap and delete flag for the lamp at indice_lampada_in_modifica; the page
// stays open on failure.
void TProgram::Button22Click() {
    SceltaCablato s;
    s.nome = new_elenco_cont->currentText().toStdString();
    s.snap = new_cont_snap->isChecked();
    s.elimina = CheckBox12->isChecked();
    if (ok_modifica_indicatore_contatore(indice_lampada_in_modifica, s)) chiudi();
}

// Same as Button19Click for a timer indicator, reading elenco_temp and temp_snap.
void TProgram::Button23Click() {
    SceltaCablato s;
    s.nome = elenco_temp->currentText().toStdString();
    s.snap = temp_snap->isChecked();
    if (ok_nuovo_indicatore_timer(s)) chiudi();
}

// Same as Button22Click for a timer indicator, with the delete flag from CheckBox15.
void TProgram::Button26Click() {
    SceltaCablato s;
    s.nome = new_elenco_temp->currentText().toStdString();
    s.snap = new_temp_snap->isChecked();
    s.elimina = CheckBox15->isChecked();
    if (ok_modifica_indicatore_timer(indice_lampada_in_modifica, s)) chiudi();
}
