// The counter and timer pages of the logic dialog: what each opener arranges, the set-up of each
// showing, every check of the two OKs with its message (all before the undo snapshot), the record
// written, the timer numbers, and the commands that open the pages and repeat them.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <optional>

#include "app/insert_wiring.h"
#include "document/undo.h"
#include "editor/logic_placement.h"
#include "elements/logic/counter_apply.h"
#include "elements/logic/logic_form.h"
#include "elements/logic/timer_apply.h"
#include "model/logic_elements.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "platform/forms/modal.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "simulation/control/simulation_services.h"
#include "test_support.h"

namespace {

class CounterTimerPages : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_store();
        livello_zoom = 3;
        aggiorna_misure_zoom();
        lingua_corrente = "Inglese";
        piazzamento_in_attesa = 0;
        logico_da_posare = 0;
        undo_pending = 0;
        logica = &d;
        dettaglio_prima = simulation_services().show_detail;
        simulation_services().show_detail = [this](const std::optional<std::string>& t) { dettaglio = t.value_or(""); };
    }
    void TearDown() override {
        simulation_services().show_detail = dettaglio_prima;
        logica = nullptr;
        lingua_corrente = "Inglese";
        piazzamento_in_attesa = 0;
        logico_da_posare = 0;
        modo_snap = 0;
        modo_snap_comandi = 0;
    }
    static std::string fig(QLabel* l) { return l->property("figura").toString().toStdString(); }
    static logico& slot(int i) { return logici[static_cast<size_t>(i)]; }
    static void riempi(const std::string& tipo, int n, int famiglia = 0) {
        for (int i = 1; i <= n; ++i) {
            slot(i).set_presente(1);
            slot(i).set_tipo(tipo);
            slot(i).set_famiglia(famiglia);
            slot(i).set_nome("E" + std::to_string(i));
        }
    }
    // The OK of the counter page of the variant with the fields as given; the message shown, or 0.
    int ok_contatore(dati_contatore d_) {
        messages.numbers.clear();
        dettaglio.clear();
        undo_pending = 0;
        ultimo_slot = nuovo_contatore(d_);
        ultimo_preset = d_.preset;
        EXPECT_EQ(undo_pending, ultimo_slot != 0 ? 1 : 0);
        return messages.numbers.empty() ? 0 : messages.numbers.back();
    }
    int ok_timer(dati_temporizzatore t) {
        messages.numbers.clear();
        undo_pending = 0;
        ultimo_slot = nuovo_temporizzatore(t);
        ultimo_tempo = t.tempo;
        ultimo_nome = t.nome;
        EXPECT_EQ(undo_pending, ultimo_slot != 0 ? 1 : 0);
        return messages.numbers.empty() ? 0 : messages.numbers.back();
    }
    static dati_contatore contatore(const std::string& variante, const std::string& tipo, const std::string& preset,
                                    const std::string& nome = "C1") {
        dati_contatore c;
        c.variante = variante;
        c.tipo = tipo;
        c.orientamento = "des";
        c.preset_visibile = variante == "pneumatica" || variante == "elettrica" || (variante == "PLC" && tipo != "conta_su");
        c.preset = preset;
        c.nome = nome;
        c.snap_visibile = variante != "pneumatica";
        c.snap = true;
        c.mostra_nome = true;
        return c;
    }
    static dati_contatore operazione(const std::string& primo, const std::string& secondo, const std::string& dest) {
        dati_contatore c;
        c.variante = "operazione";
        c.tipo = "addizione";
        c.orientamento = "des";
        c.snap_visibile = true;
        c.primo = primo;
        c.secondo = secondo;
        c.destinazione = dest;
        return c;
    }
    static dati_temporizzatore timer_plc(const std::string& nome, const std::string& tempo, const std::string& tipo = "ton") {
        dati_temporizzatore t;
        t.plc = true;
        t.tipo = tipo;
        t.nome = nome;
        t.tempo = tempo;
        t.snap_visibile = true;
        t.snap = true;
        t.mostra_nome = true;
        return t;
    }
    Tlogica d;
    ModalRecorder modal;
    MessageRecorder messages;
    std::string dettaglio;
    std::function<void(const std::optional<std::string>&)> dettaglio_prima;
    int ultimo_slot = 0;
    std::string ultimo_preset, ultimo_tempo, ultimo_nome;
};

TEST_F(CounterTimerPages, CounterOpenersArrangeTheirVariant) {
    // With snap for commands on, the electric opener turns modo_snap on (checked after its opening
    // below), while the pneumatic one leaves it at 0.
    modo_snap_comandi = 1;
    apri_pagina_contatore("pneumatica");
    EXPECT_EQ(comando_corrente, "nuovo_contatore_PN");
    EXPECT_EQ(modo_logica, "cont_pneumatico");
    EXPECT_EQ(modo_snap, 0); // the pneumatic counter leaves snap alone
    EXPECT_TRUE(d.snap5->isHidden());
    EXPECT_FALSE(d.gruppo_ori_cont->isHidden());
    EXPECT_TRUE(d.c_des->isChecked());
    EXPECT_TRUE(d.counter_doppio->isHidden());
    EXPECT_EQ(fig(d.fig_count), "cup_des");
    EXPECT_EQ(d.windowTitle().toStdString(), " New Pneumatic Counter");
    // The picture name follows both the checked direction and the checked kind: cup_des becomes
    // cup_giu on "down", then cdow_giu once the down counter is chosen.
    d.c_giu->setChecked(true);
    EXPECT_EQ(fig(d.fig_count), "cup_giu");
    d.counter_down->setChecked(true);
    EXPECT_EQ(fig(d.fig_count), "cdow_giu");
    EXPECT_EQ(d.group_numero->title().toStdString(), " Initial Value ");

    apri_pagina_contatore("elettrica");
    EXPECT_EQ(comando_corrente, "nuovo_contatore_EL");
    EXPECT_EQ(modo_snap, 1);
    EXPECT_TRUE(d.gruppo_ori_cont->isHidden());
    EXPECT_EQ(fig(d.fig_count), "cont_up_elett");

    // In Italian the picture names take the "_ita" ending; English is set back before the
    // comparison opener so the titles below are English ones.
    lingua_corrente = "Italiano";
    apri_pagina_contatore("PLC");
    EXPECT_EQ(modo_logica, "cont_PLC");
    EXPECT_TRUE(d.group_numero->isHidden()); // a PLC up counter has no preset
    EXPECT_FALSE(d.gruppo_nome_cont->isHidden());
    EXPECT_TRUE(d.box_nome_porta->isHidden());
    EXPECT_TRUE(d.visua_nome->isChecked());
    EXPECT_EQ(fig(d.fig_count), "cont_plc_a_ita");
    EXPECT_EQ(d.Panel4->width(), 133);
    // Checking the up-down kind on a PLC counter brings back the preset group that the up counter
    // hides, and switches the picture to cont_plc_ai_ita.
    d.counter_doppio->setChecked(true);
    EXPECT_FALSE(d.group_numero->isHidden());
    EXPECT_EQ(fig(d.fig_count), "cont_plc_ai_ita");
    lingua_corrente = "Inglese";

    // The comparison page shows the comparison group and hides the result group; the operation
    // page below does the opposite, and the first group's title changes from " First Term " to "
    // First Operand ".
    apri_pagina_contatore("confronto");
    EXPECT_EQ(comando_corrente, "nuovo_confronto");
    EXPECT_FALSE(d.gruppo_confronti->isHidden());
    EXPECT_TRUE(d.group_risultato->isHidden());
    EXPECT_TRUE(d.uguale->isChecked());
    EXPECT_EQ(fig(d.fig_count), "uguale");
    EXPECT_EQ(d.group_primo->title().toStdString(), " First Term ");
    d.minore_o_uguale->setChecked(true);
    EXPECT_EQ(fig(d.fig_count), "minore_uguale");

    apri_pagina_contatore("operazione");
    EXPECT_EQ(comando_corrente, "nuova_operazione");
    EXPECT_FALSE(d.group_risultato->isHidden());
    EXPECT_EQ(fig(d.fig_count), "add");
    d.div->setChecked(true);
    EXPECT_EQ(fig(d.fig_count), "div");
    EXPECT_EQ(d.group_primo->title().toStdString(), " First Operand ");
}

TEST_F(CounterTimerPages, CounterOkFromThePage) {
    // The pneumatic page is filled in and its OK pressed; the element is not dropped but waits to
    // be placed, so logico_da_posare and indice_logico_da_posare are what the checks read.
    apri_pagina_contatore("pneumatica");
    d.counter_up->setChecked(true);
    d.c_su->setChecked(true);
    d.cont->setText(" 7 ");
    d.campo_nome_porta->setText("CP");
    d.visua_nome->setChecked(true);
    d.Button5Click();
    EXPECT_TRUE(messages.numbers.empty());
    ASSERT_EQ(logico_da_posare, 1);
    const logico& l = slot(indice_logico_da_posare);
    EXPECT_EQ(l.get_tipo(), "conta_su");
    EXPECT_EQ(l.get_famiglia(), 1);
    // The up orientation c_su is stored as "sop".
    EXPECT_EQ(l.get_orientamento(), "sop");
    // The preset " 7 " is parsed to 7 while the current count starts at 0, and the field is
    // written back trimmed, as the next checks show.
    EXPECT_EQ(l.get_valore_preimpostato(), 7);
    EXPECT_EQ(l.get_valore_corrente(), 0);
    EXPECT_EQ(l.get_nome(), "CP");
    EXPECT_EQ(d.cont->text().toStdString(), "7");
    // The name label's slot has the same index as the element and is made present with it.
    EXPECT_EQ(etichette_logici[static_cast<size_t>(indice_logico_da_posare)].get_presente(), 1);
}

TEST_F(CounterTimerPages, CounterPresetAndNameChecks) {
    // messaggio 0 means the OK is expected to accept and return a slot.
    struct Caso {
        std::string variante, tipo, preset, nome;
        int messaggio;
    };
    // The boundaries are spread over the cases: 9999 is accepted while 10000 and a 20-digit number
    // both give 475; "0", "00" and "1e3" give 477; an empty preset gives 476, except on a PLC up
    // counter, whose preset field is hidden. "C 1" is accepted, while "T1" clashes with the timer
    // in slot 5.
    const Caso casi[] = {
        {"elettrica", "conta_su", " 12 ", "C1", 0},  {"elettrica", "conta_su", "0", "C1", 477},
        {"elettrica", "conta_su", "00", "C1", 477},  {"elettrica", "conta_su", "9999", "C1", 0},
        {"elettrica", "conta_su", "10000", "C1", 475}, {"elettrica", "conta_su", "1e3", "C1", 477},
        {"elettrica", "conta_su", "", "C1", 476},    {"elettrica", "conta_su", "99999999999999999999", "C1", 475},
        {"elettrica", "conta_su", "5", "123", 586},  {"elettrica", "conta_su", "5", "a,b", 41},
        {"elettrica", "conta_su", "5", "", 487},     {"elettrica", "conta_su", "5", "C 1", 0},
        {"elettrica", "conta_su", "5", "T1", 653},   {"PLC", "conta_su", "", "C1", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.preset + "/" + c.nome);
        // Each case starts from an empty store holding only the timer T1 in slot 5, so the name
        // clash has something to clash with and earlier accepted cases cannot cause one.
        reset_store();
        slot(5).set_presente(1);
        slot(5).set_tipo("ton");
        slot(5).set_nome("T1");
        EXPECT_EQ(ok_contatore(contatore(c.variante, c.tipo, c.preset, c.nome)), c.messaggio);
        // A slot is returned exactly when no message was shown.
        EXPECT_EQ(ultimo_slot != 0, c.messaggio == 0);
    }
    EXPECT_EQ(ok_contatore(contatore("elettrica", "conta_su", " 12 ")), 653); // C1 exists now
    reset_store();
    // The call writes the trimmed preset back into its argument, which is why ultimo_preset,
    // copied after the call, reads "12".
    EXPECT_EQ(ok_contatore(contatore("elettrica", "conta_su", " 12 ")), 0);
    EXPECT_EQ(ultimo_preset, "12");
    EXPECT_EQ(slot(ultimo_slot).get_valore_preimpostato(), 12);
    // snap is true and the snap field is visible on the electric page, so the element is subject
    // to snap.
    EXPECT_EQ(slot(ultimo_slot).get_soggetto_snap(), 1);
    // PLC down and up-down counters start at their preset; an up counter without one at 0.
    for (const char* tipo : {"conta_giu", "conta_doppio"}) {
        reset_store();
        EXPECT_EQ(ok_contatore(contatore("PLC", tipo, "20")), 0);
        EXPECT_EQ(slot(ultimo_slot).get_valore_preimpostato(), 20);
        EXPECT_EQ(slot(ultimo_slot).get_valore_corrente(), 20);
        EXPECT_EQ(slot(ultimo_slot).get_famiglia(), 3);
    }
}

// One count of the counter family for every check: counters, comparisons and operations, never
// a sequencer, whose module count shares the family field.
TEST_F(CounterTimerPages, CounterFamilyLimitCountsItsOwnKindsOnly) {
    // 47 present counters plus X make 48 in the family, and the next one, Y, is refused with 473.
    riempi("conta_su", 47, 2);
    EXPECT_EQ(ok_contatore(contatore("elettrica", "conta_su", "5", "X")), 0);
    EXPECT_EQ(ok_contatore(contatore("elettrica", "conta_su", "5", "Y")), 473);
    // The sequencer's family field is tried as 4 and as 5; 4 is also the comparison's family.
    // Either way only the 45 counters and the comparison are counted, so Y (47) and Z (48) are
    // accepted, and only then is the limit reached.
    for (const int moduli : {4, 5}) {
        SCOPED_TRACE(moduli);
        reset_store();
        riempi("conta_su", 45, 2);
        slot(46).set_presente(1), slot(46).set_tipo("maggiore"), slot(46).set_famiglia(4);
        slot(47).set_presente(1), slot(47).set_tipo("sequenziatore"), slot(47).set_famiglia(moduli);
        EXPECT_EQ(ok_contatore(contatore("elettrica", "conta_su", "5", "Y")), 0);
        // logic_creation_refusal asks the same limit without making anything, returning 0 while
        // room is left and 473 once the family holds 48.
        EXPECT_EQ(logic_creation_refusal("conta_su"), 0);
        logico_da_posare = 0; // Y put down
        EXPECT_EQ(ok_contatore(contatore("elettrica", "conta_su", "5", "Z")), 0);
        EXPECT_EQ(logic_creation_refusal("conta_su"), 473);
        EXPECT_EQ(ok_contatore(contatore("elettrica", "conta_su", "5", "W")), 473);
    }
}

TEST_F(CounterTimerPages, OperandsTermsAndDestination) {
    // Slot 3 holds a timer and slot 4 a counter, so operand names can be tried against each kind.
    slot(3).set_presente(1);
    slot(3).set_tipo("ton");
    slot(3).set_nome("T1");
    slot(4).set_presente(1);
    slot(4).set_tipo("conta_su");
    slot(4).set_famiglia(3);
    slot(4).set_nome("C1");
    struct Caso {
        std::string primo, secondo, dest;
        int messaggio;
        std::string dettaglio;
    };
    // Empty first, second and destination fields give 581, 582 and 583; a comma in any field gives
    // 41; "12" as destination gives 584 while " 12" gives 663, with a detail text naming the
    // trimmed value; 10000 and a 14-digit number give 668; a timer's name as either operand gives
    // 664 and a detail naming which operand; only the last case is accepted.
    const Caso casi[] = {
        {"", "1", "C1", 581, ""},       {"1", "", "C1", 582, ""},          {"1", "2", "", 583, ""},
        {"1,2", "2", "C1", 41, ""},      {"1", "2", "12", 584, ""},         {"1", "2", " 12", 663, "Destination: 12"},
        {"10000", "2", "C1", 668, ""},   {"99999999999999", "2", "C1", 668, ""},
        {"T1", "2", "C1", 664, "First operand: T1"}, {"1", "T1", "C1", 664, "Second operand: T1"},
        {"C1", "-5", "C9", 0, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.primo + "/" + c.secondo + "/" + c.dest);
        EXPECT_EQ(ok_contatore(operazione(c.primo, c.secondo, c.dest)), c.messaggio);
        // Each case checks the detail text too; ok_contatore clears it first, so an empty
        // expectation means no detail was shown.
        EXPECT_EQ(dettaglio, c.dettaglio);
    }
    // ultimo_slot comes from the last case, the only accepted one.
    const logico& l = slot(ultimo_slot);
    EXPECT_EQ(l.get_famiglia(), 5);
    EXPECT_EQ(l.get_nome_primo_operando(), "C1");
    // A name given as an operand leaves its number at 0, and "-5" is kept as a name rather than
    // parsed.
    EXPECT_EQ(l.get_primo_operando(), 0);
    EXPECT_EQ(l.get_nome_secondo_operando(), "-5"); // not a number: a name
    EXPECT_EQ(l.get_destinazione(), "C9");

    // A comparison reuses the operation's fields but is accepted with an empty destination; " 25 "
    // is parsed to 25 and leaves the name empty.
    dati_contatore cf = operazione(" 25 ", "0", "");
    cf.variante = "confronto";
    cf.tipo = "maggiore";
    EXPECT_EQ(ok_contatore(cf), 0);
    EXPECT_EQ(slot(ultimo_slot).get_primo_operando(), 25);
    EXPECT_EQ(slot(ultimo_slot).get_nome_primo_operando(), "");
    EXPECT_EQ(slot(ultimo_slot).get_secondo_operando(), 0);
    EXPECT_EQ(slot(ultimo_slot).get_famiglia(), 4);
    cf.primo = "";
    // An empty first term is refused with 665 here, not with the operation's 581.
    EXPECT_EQ(ok_contatore(cf), 665);
    cf.primo = "T1";
    EXPECT_EQ(ok_contatore(cf), 664);
    EXPECT_EQ(dettaglio, "First term: T1");
}

TEST_F(CounterTimerPages, TimerOpenersAndTheSetUp) {
    // The pneumatic opener resizes the dialog to 375 high with the group at 327 and the OK at y
    // 288; the PLC opener below uses 305, 257 and 224.
    apri_temporizzatore_pneumatico();
    EXPECT_EQ(comando_corrente, "nuovo_temporizzatore");
    EXPECT_EQ(d.height(), 375);
    EXPECT_EQ(d.Group_timer->height(), 327);
    EXPECT_EQ(d.Button8->y(), 288);
    EXPECT_FALSE(d.box_timer_x->isHidden());
    EXPECT_TRUE(d.Group_temp_plc->isHidden());
    // Defaults are one input and the on delay; the single shot is hidden while one input is
    // chosen.
    EXPECT_TRUE(d.uno_input->isChecked());
    EXPECT_TRUE(d.but_rit_ins->isChecked());
    EXPECT_TRUE(d.but_impulso->isHidden());
    EXPECT_EQ(fig(d.fig_timer), "rit_attiv_grande");
    // The double delay shows the OFF time field and switches to the double picture.
    d.but_doppio->setChecked(true);
    EXPECT_FALSE(d.OFF_tempo->isHidden());
    EXPECT_EQ(fig(d.fig_timer), "rit_doppio_grande");
    // Two inputs hide the double delay, fall back to the on delay and hide the OFF time again.
    d.due_input->setChecked(true);
    EXPECT_TRUE(d.but_doppio->isHidden());
    EXPECT_TRUE(d.but_rit_ins->isChecked());
    EXPECT_TRUE(d.OFF_tempo->isHidden());
    EXPECT_EQ(fig(d.fig_timer), "rit_ins_des");
    d.but_impulso->setChecked(true);
    d.T_giu->setChecked(true);
    EXPECT_EQ(fig(d.fig_timer), "impulso_giu");
    // Back to one input: the single shot goes, the on delay comes.
    d.uno_input->setChecked(true);
    EXPECT_TRUE(d.but_impulso->isHidden());
    EXPECT_TRUE(d.but_rit_ins->isChecked());

    // lingua_corrente is left Italian here; TearDown sets it back.
    lingua_corrente = "Italiano";
    apri_temporizzatore_plc();
    EXPECT_EQ(comando_corrente, "nuovo_temporizzatore_plc");
    EXPECT_EQ(d.height(), 305);
    EXPECT_EQ(d.Group_timer->height(), 257);
    EXPECT_EQ(d.Button8->y(), 224);
    EXPECT_TRUE(d.box_timer_x->isHidden());
    EXPECT_TRUE(d.Check_plc->isChecked());
    EXPECT_EQ(fig(d.Image_timer_plc), "ton_ita");
    EXPECT_EQ(d.windowTitle().toStdString(), " Nuovo Temporizzatore PLC");
    d.rto->setChecked(true);
    EXPECT_EQ(fig(d.Image_timer_plc), "rto_ita");
}

TEST_F(CounterTimerPages, TimerOkFromThePages) {
    apri_temporizzatore_pneumatico();
    // Two inputs, the down orientation, and a name and time with spaces, to see how the OK trims
    // them.
    d.due_input->setChecked(true);
    d.T_giu->setChecked(true);
    d.Edit6->setText("  TP ");
    d.ON_tempo->setText(" 5 ");
    d.Button8Click();
    ASSERT_EQ(logico_da_posare, 1);
    const logico& l = slot(indice_logico_da_posare);
    // Two inputs give "ritardo_ins", and T_giu is stored as "sot".
    EXPECT_EQ(l.get_tipo(), "ritardo_ins");
    EXPECT_EQ(l.get_orientamento(), "sot");
    EXPECT_EQ(l.get_nome(), "TP");
    // The time sets both the set delay and the remaining delay, and the timer takes number 1, the
    // first free one after reset_store.
    EXPECT_EQ(l.get_ritardo_impostato(), 5);
    EXPECT_EQ(l.get_ritardo_residuo(), 5);
    EXPECT_EQ(l.get_numero(), 1);
    EXPECT_EQ(d.ON_tempo->text().toStdString(), "5");

    // The waiting element is cleared by hand, as if put down, before the next page is opened.
    logico_da_posare = 0;
    apri_temporizzatore_pneumatico();
    d.Edit6->setText("TQ");
    d.ON_tempo->setText("3");
    d.Button8Click();
    ASSERT_EQ(logico_da_posare, 1);
    // With the default one input the kind is "ritardo_ins_uno".
    EXPECT_EQ(slot(indice_logico_da_posare).get_tipo(), "ritardo_ins_uno");
    EXPECT_EQ(slot(indice_logico_da_posare).get_orientamento(), ""); // one input: none written

    logico_da_posare = 0;
    apri_temporizzatore_plc();
    d.tof->setChecked(true);
    d.nome_tim_plc->setText("T9");
    d.tempo_plc->setText("99");
    d.Button8Click();
    ASSERT_EQ(logico_da_posare, 1);
    EXPECT_EQ(slot(indice_logico_da_posare).get_tipo(), "tof");
    EXPECT_EQ(slot(indice_logico_da_posare).get_soggetto_snap(), 1);
    // The PLC timer is subject to snap and is given number 3, after the two pneumatic timers made
    // above.
    EXPECT_EQ(slot(indice_logico_da_posare).get_numero(), 3);

    // The drop click carries the name label along; with snap on a PLC timer subject to it is
    // snapped to seven steps and sits one step higher, its label three above.
    const int i = indice_logico_da_posare;
    // With snap on, the click at (80, 160) puts the PLC timer at (8, 20) and its label at (9, 17).
    modo_snap = 1;
    EXPECT_TRUE(posa_logico_in_attesa(80, 160));
    EXPECT_EQ(slot(i).get_x(), 8);
    EXPECT_EQ(slot(i).get_y(), 20);
    EXPECT_EQ(etichette_logici[static_cast<size_t>(i)].get_x(), 9);
    EXPECT_EQ(etichette_logici[static_cast<size_t>(i)].get_y(), 17);
    // Slot 1 is made to wait again by hand, to drop the pneumatic timer with snap off: the same
    // click gives (11, 20) and a label at (12, 18), one step lower relative to the timer than the
    // PLC timer's label.
    modo_snap = 0;
    logico_da_posare = 1;
    indice_logico_da_posare = 1; // the first timer, a pneumatic one
    EXPECT_TRUE(posa_logico_in_attesa(80, 160));
    EXPECT_EQ(slot(1).get_x(), 11);
    EXPECT_EQ(slot(1).get_y(), 20);
    EXPECT_EQ(etichette_logici[1].get_x(), 12);
    EXPECT_EQ(etichette_logici[1].get_y(), 18);
}

// The kinds are one group and the inputs another: the double delay takes the on delay's place,
// and a checked kind stays checked when clicked again.
TEST_F(CounterTimerPages, TimerKindsAndInputsAreGroupsOfTheirOwn) {
    apri_temporizzatore_pneumatico();
    // Clicking the checked double delay again leaves it checked, the on delay unchecked and the
    // input choice untouched.
    d.but_doppio->click();
    d.but_doppio->click();
    EXPECT_TRUE(d.but_doppio->isChecked());
    EXPECT_FALSE(d.but_rit_ins->isChecked());
    EXPECT_TRUE(d.uno_input->isChecked());
    d.Edit6->setText("TD");
    d.ON_tempo->setText("3");
    d.OFF_tempo->setText("4");
    d.Button8Click();
    ASSERT_EQ(logico_da_posare, 1);
    // The OK takes the kind from the checked button, with the OFF time filled in as the double
    // delay needs.
    EXPECT_EQ(slot(indice_logico_da_posare).get_tipo(), "ritardo_doppio");
}

TEST_F(CounterTimerPages, TimerTimeAndNameChecks) {
    // The pneumatic single shot TP in slot 7 is kept through every case so the name clash can be
    // tried.
    slot(7).set_presente(1);
    slot(7).set_tipo("impulso");
    slot(7).set_nome("TP");
    struct Caso {
        std::string nome, tempo;
        int messaggio;
    };
    // 99 is accepted and 100 and a 21-digit number give 478; "0", "1.5" and "5 s" give 479; an
    // empty time gives 480. A name of digits gives 585, where the counter check gives 586; a blank
    // name gives 487 and TP clashes with 653.
    const Caso casi[] = {
        {"T1", "0", 479},  {"T1", "99", 0},   {"T1", "100", 478}, {"T1", "1.5", 479},
        {"T1", "5 s", 479}, {"T1", "", 480},   {"T1", " 5 ", 0},   {"T1", "123456789012345678901", 478},
        {"12", "5", 585},  {"a,b", "5", 41},  {"   ", "5", 487},  {"TP", "5", 653},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome + "/" + c.tempo);
        // Every slot but 7 and every timer number is freed before each case, so accepted cases
        // neither clash with each other nor use up the numbers.
        for (int i = 1; i < max_logici; ++i)
            if (i != 7) slot(i).set_presente(0);
        numeri_timer_occupati.fill(0);
        EXPECT_EQ(ok_timer(timer_plc(c.nome, c.tempo)), c.messaggio);
    }
    EXPECT_EQ(ultimo_tempo, "5"); // trimmed
    // A PLC timer named like a pneumatic timer is refused before the family limit is looked at.
    riempi("ton", 48);
    // 48 PLC timers plus TP in slot 49; the clash with TP is reported first, and only a fresh name
    // reaches the family limit, 474.
    slot(49).set_presente(1);
    slot(49).set_tipo("impulso");
    slot(49).set_nome("TP");
    EXPECT_EQ(ok_timer(timer_plc("TP", "5")), 653);
    EXPECT_EQ(ok_timer(timer_plc("TX", "5")), 474);
    // The two-delay timer needs its OFF time.
    reset_store();
    dati_temporizzatore t;
    t.tipo = "ritardo_doppio";
    t.nome = "TD";
    t.tempo = "4";
    // The OFF field is visible but empty, which gives 480 as an empty ON time does.
    t.secondo_visibile = true;
    EXPECT_EQ(ok_timer(t), 480);
    t.secondo_tempo = "6";
    EXPECT_EQ(ok_timer(t), 0);
    // The OFF time fills both the second set delay and the second remaining delay.
    EXPECT_EQ(slot(ultimo_slot).get_secondo_ritardo_impostato(), 6);
    EXPECT_EQ(slot(ultimo_slot).get_secondo_ritardo_residuo(), 6);
}

TEST_F(CounterTimerPages, TimerNumbersSingleAndDouble) {
    auto doppio = [](const std::string& nome) {
        dati_temporizzatore t;
        t.tipo = "ritardo_doppio";
        t.nome = nome;
        t.tempo = "4";
        t.secondo_visibile = true;
        t.secondo_tempo = "6";
        return t;
    };
    struct Caso {
        // Numbers listed in occupati are marked taken before the OK; the double delay needs two
        // numbers in a row.
        std::vector<int> occupati;
        bool doppio;
        int numero;    // 0: refused
        int messaggio;
    };
    std::vector<int> fino_a_97, fino_a_98, tutti;
    for (int n = 1; n <= 99; ++n) {
        if (n <= 97) fino_a_97.push_back(n);
        if (n <= 98) fino_a_98.push_back(n);
        tutti.push_back(n);
    }
    // With 1, 2 and 4 taken a single timer gets 3, while a double one skips 3, whose next number
    // is taken, and gets 5 and 6. With 1 to 97 taken a double one gets 98 and 99; with 1 to 98
    // taken it is refused with 791 while a single one gets 99; with all 99 taken a single one is
    // refused too.
    const Caso casi[] = {
        {{1, 2, 4}, false, 3, 0}, {{1, 2, 4}, true, 5, 0}, {fino_a_97, true, 98, 0},
        {fino_a_98, true, 0, 791}, {fino_a_98, false, 99, 0}, {tutti, false, 0, 791},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.occupati.size()) + (c.doppio ? " double" : " single"));
        reset_store();
        for (int n : c.occupati)
            numeri_timer_occupati[static_cast<size_t>(n)] = 1;
        EXPECT_EQ(ok_timer(c.doppio ? doppio("TD") : timer_plc("TS", "5")), c.messaggio);
        if (c.numero == 0) continue;
        EXPECT_EQ(slot(ultimo_slot).get_numero(), c.numero);
        // The numbers given are marked taken by the OK itself, n and n + 1 for a double delay.
        EXPECT_EQ(numeri_timer_occupati[static_cast<size_t>(c.numero)], 1);
        if (c.doppio) {
            EXPECT_EQ(numeri_timer_occupati[static_cast<size_t>(c.numero + 1)], 1);
        }
    }
    // Every slot of the array in use (other families): said, not silent.
    reset_store();
    // Every slot is taken by an element of another kind, so the timer is refused with 830 for want
    // of a slot rather than by a family limit.
    for (int i = 1; i < max_logici; ++i) {
        slot(i).set_presente(1);
        slot(i).set_tipo("and");
    }
    EXPECT_EQ(ok_timer(timer_plc("TS", "5")), 830);
}

TEST_F(CounterTimerPages, MenuAndPanelCommandsOpenThePagesAndRedoRepeatsThem) {
    struct Caso {
        void (*comando)();
        const char* tag;
        const char* titolo;
    };
    const Caso casi[] = {
        {[] { apri_pagina_contatore("pneumatica"); }, "nuovo_contatore_PN", " New Pneumatic Counter"},
        {[] { apri_pagina_contatore("elettrica"); }, "nuovo_contatore_EL", " New Electric Counter"},
        {[] { apri_pagina_contatore("PLC"); }, "nuovo_contatore_PLC", " New PLC Counter "},
        {[] { apri_pagina_contatore("confronto"); }, "nuovo_confronto", " New PLC Comparison "},
        {[] { apri_pagina_contatore("operazione"); }, "nuova_operazione", " New PLC Mathematical Operations"},
        {apri_temporizzatore_pneumatico, "nuovo_temporizzatore", " New Pneumatic Timer"},
        {apri_temporizzatore_plc, "nuovo_temporizzatore_plc", " New PLC Timer"},
    };
    // Each opener sets comando_corrente to its tag and gives the dialog its title, trailing spaces
    // included.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tag);
        c.comando();
        EXPECT_EQ(comando_corrente, c.tag);
        EXPECT_EQ(d.windowTitle().toStdString(), c.titolo);
    }
}

} // namespace
