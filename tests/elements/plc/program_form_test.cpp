// The PLC dialog: each mode brings its page to the front in a form of its size, the pages are
// prepared from the records, and the OKs read the controls.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "elements/plc/program_form.h"
#include "elements/plc/program_widgets.h"
#include "plc_fixture.h"

namespace {

class ProgramForm : public PlcFixture {
  protected:
    void apri(const std::string& modo, int i = 0) {
        modo_programma = modo;
        d.disponi_dialogo_programma(i);
        d.FormActivate();
    }
    TProgram d;
};

TEST_F(ProgramForm, EachModeShowsItsPageInAFormOfItsSize) {
    pulsanti[1].set_presente(1);
    pulsanti[1].set_nome("V1");
    pulsanti[1].set_tipo("cablato");
    pulsanti[2].set_presente(1);
    pulsanti[2].set_nome("SB");
    pulsanti[2].set_tipo("plc");
    const struct {
        const char* modo;
        int pulsante;
        QGroupBox* TProgram::*pagina;
        QSize forma;
    } casi[] = {
        {"nuovo", 0, &TProgram::Box_new, {344, 242}},
        {"nuovo_main", 0, &TProgram::Box_new, {344, 242}},
        {"modifica", 0, &TProgram::Box_Edit, {344, 353}},
        {"nuova_call", 0, &TProgram::Box_new_call, {344, 242}},
        {"modifica_chiamata", 0, &TProgram::GroupBox1, {344, 354}},
        {"nuovo_pulsante", 0, &TProgram::box_nuovo_pulsante, {344, 353}},
        {"modifica_pulsante", 2, &TProgram::BoxEditPul, {472, 441}},
        {"modifica_pulsante", 1, &TProgram::box_edit_cablato, {472, 441}},
        {"nuova_lampada", 0, &TProgram::box_nuova_lampada, {344, 353}},
        {"modifica_lampada_plc", 0, &TProgram::BoxEditLamp, {472, 441}},
        {"nuovo_related_lamp", 0, &TProgram::group_related_lamp, {344, 353}},
        {"modifica_lampada_cablata", 0, &TProgram::box_edit_lamp, {472, 441}},
        {"nuovo_pulsante_cablato", 0, &TProgram::box_pulsante_cablato, {344, 353}},
        {"nuovo_timer_rife", 0, &TProgram::group_timer, {344, 353}},
        {"modifica_lampada_temporizzatore", 0, &TProgram::box_edit_temp, {472, 441}},
        {"nuovo_contatore_rife", 0, &TProgram::group_counter, {344, 353}},
        {"modifica_lampada_contatore", 0, &TProgram::box_edit_cont, {472, 441}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo);
        indice_pulsante_in_modifica = c.pulsante;
        apri(c.modo, c.pulsante);
        EXPECT_EQ(d.pagina_attiva(), d.*c.pagina);
        EXPECT_EQ((d.*c.pagina)->pos(), QPoint(8, 8));
        EXPECT_EQ(d.size(), c.forma);
    }
}

TEST_F(ProgramForm, NewBlockPageRefusesAndKeepsWhatWasTyped) {
    apri("nuovo");
    EXPECT_EQ(comando_corrente, "nuovo_blocco_plc");
    EXPECT_EQ(d.campo_larghezza->text(), "3");
    EXPECT_TRUE(d.snap_prog->isChecked());
    EXPECT_EQ(d.windowTitle(), " New Block");
    d.campo_nome->setText("B1");
    d.campo_larghezza->setText("11");
    MessageRecorder m;
    d.OKClick();
    EXPECT_EQ(m.numbers, std::vector<int>{589});
    EXPECT_EQ(d.campo_larghezza->text(), "11");
    d.campo_larghezza->setText("4");
    d.OKClick();
    EXPECT_EQ(programmi[1].get_larghezza(), 4);
    EXPECT_EQ(programmi[1].get_principale(), 0);
}

TEST_F(ProgramForm, ItalianCaptionsAndEditPagesFilledFromTheRecords) {
    lingua_corrente = "Italiano";
    ASSERT_TRUE(ok_nuovo_blocco({"OB1", "5", false, true}));
    indice_programma_in_modifica = 1;
    apri("modifica_main");
    EXPECT_EQ(d.windowTitle(), " Modifica Programma Principale");
    EXPECT_EQ(d.CheckBox3->text(), "Elimina Programma");
    EXPECT_EQ(d.Edit1->text(), "OB1");
    EXPECT_EQ(d.Edit2->text(), "5");
    EXPECT_FALSE(d.CheckBox2->isChecked());
    EXPECT_TRUE(d.Edit5->text().isEmpty());

    SceltaLampada s{"HL", "Q1.0", "blu"};
    ASSERT_TRUE(ok_nuova_lampada(s));
    indice_lampada_in_modifica = 1;
    apri("modifica_lampada_plc");
    EXPECT_TRUE(d.blu_edit->isChecked());
    EXPECT_EQ(plc_widgets::nome_figura(d.old_lampada), "figura_blu");
    EXPECT_EQ(plc_widgets::nome_figura(d.figura_edit_lampada), "figura_blu");
    EXPECT_EQ(d.Campo_prima_colore_lamp->property("colore").value<QColor>(), QColor(0, 255, 255));
    EXPECT_EQ(d.Campo_prima_nome_lamp->text(), "HL");
    d.Campo_dopo_indirizzo_lamp->setText("Q1.1");
    d.Button11Click();
    EXPECT_EQ(lampade[1].get_indirizzo(), "Q1.1");
}

TEST_F(ProgramForm, PickListsAndFeaturePanels) {
    circuito();
    apri("nuovo_pulsante_cablato");
    ASSERT_EQ(d.nome_pul->count(), 2); // the lever valve and the push-button contact, not FC
    EXPECT_EQ(d.nome_pul->itemText(0), "V1");
    EXPECT_FALSE(d.rif_pneu->isChecked());
    d.filtra_comandi_manuali("elet");
    ASSERT_EQ(d.nome_pul->count(), 1);
    d.nome_pul->setEditText("S1");
    EXPECT_EQ(d.Label3->text(), "Energy: Electric ");
    EXPECT_EQ(d.Label6->text(), "Type: Monostable");

    apri("nuovo_timer_rife");
    ASSERT_EQ(d.elenco_temp->count(), 2);
    EXPECT_EQ(d.elenco_temp->itemText(0), "T1"); // logic timers before the timer coils
    EXPECT_EQ(d.elenco_temp->itemText(1), "KT");
    d.elenco_temp->setEditText("T1");
    EXPECT_EQ(d.temp_valore->text(), "Time Interval: 5 seconds");
    EXPECT_EQ(d.temp_valore_2->text(), "Second Time Interval: 3");
    EXPECT_FALSE(d.temp_valore_2->isHidden());

    // The Italian lines of a logic timer and of a timer coil differ in one capital.
    lingua_corrente = "Italiano";
    logici[9].set_tipo("rto");
    d.elenco_temp->setEditText("KT");
    d.elenco_temp->setEditText("T1");
    EXPECT_EQ(d.temp_tipo->text(), "Tipo Temporizzatore: Ritardo alla Att. Ritentivo");
    EXPECT_EQ(d.temp_valore->text(), "Intervallo di tempo: 5 secondi");
    d.elenco_temp->setEditText("KT");
    EXPECT_EQ(d.temp_valore->text(), "Intervallo di Tempo: 4 secondi");
    lingua_corrente = "Inglese";

    apri("nuovo_contatore_rife");
    EXPECT_TRUE(d.cont_valore->isHidden());
    d.elenco_cont->setEditText("C1");
    EXPECT_EQ(d.cont_valore->text(), "Maximum Value:10");
    d.rife_snap->setChecked(true);
    d.Button19Click();
    EXPECT_EQ(lampade[1].get_tipo(), "contatore");

    indice_lampada_in_modifica = 1;
    apri("modifica_lampada_contatore");
    EXPECT_EQ(d.Edit12->text(), "C1");
    EXPECT_EQ(d.old_cont_tipo->text(), "Count Type: Up");
    EXPECT_EQ(d.new_elenco_cont->count(), 1);

    apri("nuovo_related_lamp");
    d.nome_spia->setEditText("H1");
    EXPECT_EQ(plc_widgets::nome_figura(d.pata), "pata_rossa");
    d.nome_spia->setEditText("H1 "); // the preview does not trim
    EXPECT_EQ(plc_widgets::nome_figura(d.pata), "vuota");
}

} // namespace
