// The PLC dialog: each mode brings its page to the front in a form of its size, the pages are
// prepared from the records, and the OKs read the controls.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "elements/plc/program_form.h"
#include "elements/plc/program_widgets.h"
#include "platform/forms/application.h"
#include "plc_fixture.h"

namespace {

class ProgramForm : public PlcFixture {
  protected:
    // Sets the global modo_programma before disponi_dialogo_programma lays out the page for it,
    // then FormActivate fills the controls. The order matters: the layout reads the mode, and the
    // tests read controls only after activation. i is the slot an edit page shows.
    void apri(const std::string& modo, int i = 0) {
        modo_programma = modo;
        d.disponi_dialogo_programma(i);
        d.FormActivate();
    }
    // One dialog serves every case of a looping test, so each apri lays out the same object again.
    // A control that a page does not refill keeps what an earlier case left in it.
    TProgram d;
};

// Push-button 1 is wired and 2 is PLC, so "modifica_pulsante" brings up BoxEditPul for slot 2 and
// box_edit_cablato for slot 1. The three size groups are 344x242 for the new block and call pages,
// 344x353 or 354 for single pages, and 472x441 for the pages that compare old and new.
TEST_F(ProgramForm, EachModeShowsItsPageInAFormOfItsSize) {
    pulsanti[1].set_presente(1);
    pulsanti[1].set_nome("V1");
    pulsanti[1].set_tipo("cablato");
    pulsanti[2].set_presente(1);
    pulsanti[2].set_nome("SB");
    pulsanti[2].set_tipo("plc");
    // Each case pairs a mode and a slot with a pointer-to-member naming the group box that must
    // come to the front, and with the dialog size that mode must set.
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
        // The case's slot goes both into the global edit index and into apri's argument. Whichever
        // one the page reads, it points at the same push-button.
        indice_pulsante_in_modifica = c.pulsante;
        apri(c.modo, c.pulsante);
        // d.*c.pagina resolves the member pointer on this dialog. The active page must be that
        // very box, and it must sit at (8, 8) inside the form.
        EXPECT_EQ(d.pagina_attiva(), d.*c.pagina);
        EXPECT_EQ((d.*c.pagina)->pos(), QPoint(8, 8));
        EXPECT_EQ(d.size(), c.forma);
    }
}

// Each case pairs a mode with the label member that must hold its picture and the picture's name
// as plc_widgets::nome_figura reports it.
TEST_F(ProgramForm, TheNewBlockAndCallPagesShowTheirPictures) {
    const struct {
        const char* modo;
        QLabel* TProgram::*figura;
        const char* nome;
    } casi[] = {{"nuovo", &TProgram::Image2, "blocco"}, {"nuova_call", &TProgram::Image1, "chiamata"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo);
        apri(c.modo);
        const QLabel* figura = d.*c.figura;
        ASSERT_NE(figura, nullptr);
        // isVisibleTo is relative to the active page. The label counts as shown when the page is
        // shown, even though the dialog itself is never shown in this test.
        EXPECT_TRUE(figura->isVisibleTo(d.pagina_attiva()));
        EXPECT_FALSE(figura->pixmap().isNull());
        EXPECT_EQ(plc_widgets::nome_figura(figura), c.nome);
    }
}

// Defaults for a new block: width "3", snap on, and a title with a leading space. A width of 11 is
// refused with 589 and the field keeps the typed value. Once the width is corrected to 4, the
// block lands in slot 1 of the empty store, and the plain "nuovo" mode leaves principale at 0.
TEST_F(ProgramForm, NewBlockPageRefusesAndKeepsWhatWasTyped) {
    apri("nuovo");
    EXPECT_EQ(comando_corrente, "nuovo_blocco_plc");
    EXPECT_EQ(d.campo_larghezza->text(), "3");
    EXPECT_TRUE(d.snap_prog->isChecked());
    EXPECT_EQ(d.windowTitle(), " New Block");
    d.campo_nome->setText("B1");
    d.campo_larghezza->setText("11");
    // The recorder collects every message number raised while it lives. Exactly one, 589, must
    // appear.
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
    // The block is created through the apply path, not the dialog. It takes slot 1 of the empty
    // store, which indice_programma_in_modifica then names.
    ASSERT_TRUE(ok_nuovo_blocco({"OB1", "5", false, true}));
    indice_programma_in_modifica = 1;
    apri("modifica_main");
    EXPECT_EQ(d.windowTitle(), " Modifica Programma Principale");
    EXPECT_EQ(d.CheckBox3->text(), "Elimina Programma");
    EXPECT_EQ(d.Edit1->text(), "OB1");
    EXPECT_EQ(d.Edit2->text(), "5");
    EXPECT_FALSE(d.CheckBox2->isChecked());
    // The edit page shows the stored name and width. Edit5 stays empty and CheckBox2 stays off.
    EXPECT_TRUE(d.Edit5->text().isEmpty());

    // Name, address and colour of a PLC lamp. "blu" must come back as the checked blu_edit radio,
    // the picture "figura_blu" on both sides, and a colour property of (0, 255, 255).
    SceltaLampada s{"HL", "Q1.0", "blu"};
    ASSERT_TRUE(ok_nuova_lampada(s));
    indice_lampada_in_modifica = 1;
    apri("modifica_lampada_plc");
    EXPECT_TRUE(d.blu_edit->isChecked());
    EXPECT_EQ(plc_widgets::nome_figura(d.old_lampada), "figura_blu");
    EXPECT_EQ(plc_widgets::nome_figura(d.figura_edit_lampada), "figura_blu");
    EXPECT_EQ(d.Campo_prima_colore_lamp->property("colore").value<QColor>(), QColor(0, 255, 255));
    EXPECT_EQ(d.Campo_prima_nome_lamp->text(), "HL");
    // Only the new address is changed. Button11Click writes it into lampade[1], which is the lamp
    // the edit index names.
    d.Campo_dopo_indirizzo_lamp->setText("Q1.1");
    d.Button11Click();
    EXPECT_EQ(lampade[1].get_indirizzo(), "Q1.1");
}

TEST_F(ProgramForm, PickListsAndFeaturePanels) {
    circuito();
    apri("nuovo_pulsante_cablato");
    // The list offers only wired manual commands from circuito(), so FC, whose command is
    // FINECORSA, stays out.
    ASSERT_EQ(d.nome_pul->count(), 2); // the lever valve and the push-button contact, not FC
    EXPECT_EQ(d.nome_pul->itemText(0), "V1");
    EXPECT_FALSE(d.rif_pneu->isChecked());
    // Filtering by "elet" leaves one entry. Typing S1 then fills the energy and type lines for
    // that push-button contact.
    d.filtra_comandi_manuali("elet");
    ASSERT_EQ(d.nome_pul->count(), 1);
    d.nome_pul->setEditText("S1");
    EXPECT_EQ(d.Label3->text(), "Energy: Electric ");
    EXPECT_EQ(d.Label6->text(), "Type: Monostable");

    apri("nuovo_timer_rife");
    // C1 is a counter and is left out. The logic timer T1 comes before the timer coil KT, so the
    // list holds exactly these two.
    ASSERT_EQ(d.elenco_temp->count(), 2);
    EXPECT_EQ(d.elenco_temp->itemText(0), "T1"); // logic timers before the timer coils
    EXPECT_EQ(d.elenco_temp->itemText(1), "KT");
    d.elenco_temp->setEditText("T1");
    // T1 is a "ritardo_doppio" element with delays 5 and 3. The second line carries no unit, and
    // its label is shown only for this two-delay kind.
    EXPECT_EQ(d.temp_valore->text(), "Time Interval: 5 seconds");
    EXPECT_EQ(d.temp_valore_2->text(), "Second Time Interval: 3");
    EXPECT_FALSE(d.temp_valore_2->isHidden());

    // The Italian lines of a logic timer and of a timer coil differ in one capital.
    lingua_corrente = "Italiano";
    // As "rto" the type line uses the short form "Ritardo alla Att. Ritentivo". KT is picked
    // before T1 so that T1 is picked anew after the language change, which rewrites its lines in
    // Italian.
    logici[9].set_tipo("rto");
    d.elenco_temp->setEditText("KT");
    d.elenco_temp->setEditText("T1");
    EXPECT_EQ(d.temp_tipo->text(), "Tipo Temporizzatore: Ritardo alla Att. Ritentivo");
    EXPECT_EQ(d.temp_valore->text(), "Intervallo di tempo: 5 secondi");
    d.elenco_temp->setEditText("KT");
    // The timer coil's line reads "Intervallo di Tempo" where the logic timer's reads "Intervallo
    // di tempo".
    EXPECT_EQ(d.temp_valore->text(), "Intervallo di Tempo: 4 secondi");
    lingua_corrente = "Inglese";

    apri("nuovo_contatore_rife");
    // The value line stays hidden until a counter is picked. C1, counting up with preset 10, shows
    // "Maximum Value:10" with no space after the colon.
    EXPECT_TRUE(d.cont_valore->isHidden());
    d.elenco_cont->setEditText("C1");
    EXPECT_EQ(d.cont_valore->text(), "Maximum Value:10");
    // With snapping on, Button19Click creates the counter indicator in the first free lamp slot,
    // which is 1 here.
    d.rife_snap->setChecked(true);
    d.Button19Click();
    EXPECT_EQ(lampade[1].get_tipo(), "contatore");

    indice_lampada_in_modifica = 1;
    // The edit page reads lampade[1] back. Its new-side list offers the only counter in the store,
    // C1.
    apri("modifica_lampada_contatore");
    EXPECT_EQ(d.Edit12->text(), "C1");
    EXPECT_EQ(d.old_cont_tipo->text(), "Count Type: Up");
    EXPECT_EQ(d.new_elenco_cont->count(), 1);

    apri("nuovo_related_lamp");
    // H1 is a red circuit lamp, so its preview is "pata_rossa". The name with a trailing space
    // matches no lamp and shows "vuota".
    d.nome_spia->setEditText("H1");
    EXPECT_EQ(plc_widgets::nome_figura(d.pata), "pata_rossa");
    d.nome_spia->setEditText("H1 "); // the preview does not trim
    EXPECT_EQ(plc_widgets::nome_figura(d.pata), "vuota");
}

// Every timer and counter kind, in both languages, must fill the old-side labels of its edit page.
// Each text must fit whole in its label, and the new side must fit as well.
TEST_F(ProgramForm, EditPagesDescribeEveryTimerAndCounterInTheirOwnWords) {
    // The element the indicator shows (a timer coil for a "timer_" kind, else a logic element of
    // the family given), and the old side's lines: component, kind, value, second value; an
    // empty line is a hidden label, and a counter has no second value.
    struct Lingua {
        const char* energia;
        const char* tipo;
        const char* valore;
        const char* valore_2;
    };
    // valore_2 is "" when the label must be hidden and nullptr for counters. For counters the
    // label pointer itself is nullptr, so the loop skips the entry before reading the text.
    const struct {
        const char* tipo;
        int famiglia;
        Lingua en, it;
    } casi[] = {
        {"timer_on",
         0,
         {"Component Type: Coil", "Timer Type: ON Delay", "Time Interval: 99 seconds", ""},
         {"Tipo Componente: Relè", "Tipo Temporizzatore: Ritardo all'Azionamento",
          "Intervallo di Tempo: 99 secondi", ""}},
        {"timer_off",
         0,
         {"Component Type: Coil", "Timer Type: OFF Delay", "Time Interval: 99 seconds", ""},
         {"Tipo Componente: Relè", "Tipo Temporizzatore: Ritardo alla Disattivazione",
          "Intervallo di Tempo: 99 secondi", ""}},
        {"timer_impulso",
         0,
         {"Component Type: Coil", "Timer Type: Flashing", "Time Interval: 99 seconds", ""},
         {"Tipo Componente: Relè", "Tipo Temporizzatore: ad Impulso", "Intervallo di Tempo: 99 secondi", ""}},
        {"ton",
         3,
         {"Component Type: PLC", "Timer Type: ON Delay", "Time Interval: 99 seconds", ""},
         {"Tipo Componente: PLC", "Tipo Temporizzatore: Ritardo all'Attivazione",
          "Intervallo di Tempo: 99 secondi", ""}},
        {"tof",
         3,
         {"Component Type: PLC", "Timer Type: OFF Delay", "Time Interval: 99 seconds", ""},
         {"Tipo Componente: PLC", "Tipo Temporizzatore: Ritardo alla Disattivazione",
          "Intervallo di Tempo: 99 secondi", ""}},
        {"rto",
         3,
         {"Component Type: PLC", "Timer Type: Retentive ON Delay", "Time Interval: 99 seconds", ""},
         {"Tipo Componente: PLC", "Tipo Temporizzatore: Ritardo all'Attivazione Ritentivo",
          "Intervallo di Tempo: 99 secondi", ""}},
        {"impulso",
         1,
         {"Component Type: Pneumatic", "Timer Type: Single Shot", "Time Interval: 99 seconds", ""},
         {"Tipo Componente: Pneumatico", "Tipo Temporizzatore: Impulso", "Intervallo di Tempo: 99 secondi",
          ""}},
        {"ritardo_ins",
         1,
         {"Component Type: Pneumatic", "Timer Type: ON Delay", "Time Interval: 99 seconds", ""},
         {"Tipo Componente: Pneumatico", "Tipo Temporizzatore: Ritardo all'Attivazione",
          "Intervallo di Tempo: 99 secondi", ""}},
        {"ritardo_ins_uno",
         1,
         {"Component Type: Pneumatic", "Timer Type: ON Delay", "Time Interval: 99 seconds", ""},
         {"Tipo Componente: Pneumatico", "Tipo Temporizzatore: Ritardo all'Attivazione",
          "Intervallo di Tempo: 99 secondi", ""}},
        {"ritardo_dis",
         1,
         {"Component Type: Pneumatic", "Timer Type: OFF Delay", "Time Interval: 99 seconds", ""},
         {"Tipo Componente: Pneumatico", "Tipo Temporizzatore: Ritardo alla Disattivazione",
          "Intervallo di Tempo: 99 secondi", ""}},
        {"ritardo_dis_uno",
         1,
         {"Component Type: Pneumatic", "Timer Type: OFF Delay", "Time Interval: 99 seconds", ""},
         {"Tipo Componente: Pneumatico", "Tipo Temporizzatore: Ritardo alla Disattivazione",
          "Intervallo di Tempo: 99 secondi", ""}},
        {"ritardo_doppio",
         1,
         {"Component Type: Pneumatic", "Timer Type: ON/OFF Delay", "ON Delay: 99 seconds", "OFF Delay: 98"},
         {"Tipo Componente: Pneumatico", "Tipo Temporizzatore: Ritardo alla Att. ed alla Dis.",
          "Ritardo alla Attivazione: 99 secondi", "Ritardo alla Disattivazione: 98"}},
        {"conta_su",
         1,
         {"Component Type: Pneumatic", "Count Type: Up", "Maximum Value: 9999", nullptr},
         {"Tipo Componente: Pneumatico", "Tipo Conteggio: in Avanti", "Valore Massimo: 9999", nullptr}},
        {"conta_su",
         3,
         {"Component Type: PLC", "Count Type: Up", "", nullptr},
         {"Tipo Componente: PLC", "Tipo Conteggio: in Avanti", "", nullptr}},
        {"conta_giu",
         2,
         {"Component Type: Electric", "Count Type: Down", "Initial Value: 9999", nullptr},
         {"Tipo Componente: Elettrico", "Tipo Conteggio: all'Indietro", "Valore Iniziale: 9999", nullptr}},
        {"conta_doppio",
         3,
         {"Component Type: PLC", "Count Type: Up and Down", "Initial Value: 9999", nullptr},
         {"Tipo Componente: PLC", "Tipo Conteggio: in Avanti ed all'Indietro", "Valore Iniziale: 9999",
          nullptr}},
    };
    // A label's text shows whole at the program's font, on the lines the label has room for.
    const QFontMetrics fm(dialog_font());
    // The text is measured at the label's content width in a 100000-pixel-tall box, so only the
    // width limits the wrapping. Both the needed width and height must stay within contentsRect.
    // For example, a wrapping label 15 pixels high fails on text that needs two 15-pixel lines,
    // because 30 > 15.
    auto intera = [&fm](const QLabel* l) {
        const QRect spazio = l->contentsRect();
        const QSize serve = fm.boundingRect(QRect(0, 0, spazio.width(), 100000),
                                            l->wordWrap() ? Qt::TextWordWrap : 0, l->text())
                                .size();
        return serve.width() <= spazio.width() && serve.height() <= spazio.height();
    };
    for (const auto& c : casi) {
        const std::string tipo = c.tipo;
        // The prefix chooses the setup. "timer_" stores a timer coil in cilindri[4]; any other
        // kind stores a logic element in logici[4]. "conta_" chooses the counter pages.
        const bool bobina = tipo.starts_with("timer_"), contatore = tipo.starts_with("conta_");
        // The store is reset for each case, so one case's X element or lamp cannot linger into the
        // next.
        reset_store();
        if (bobina) {
            cilindri[4].set_nome("X");
            cilindri[4].set_tipo("triplo");
            cilindri[4].set_primo_finecorsa(tipo);
            cilindri[4].set_tempo_timer(99);
        } else {
            logico& l = logici[4];
            l.set_presente(1);
            l.set_nome("X");
            l.set_tipo(tipo);
            l.set_famiglia(c.famiglia);
            // All three values are set whatever the kind, so each page shows only the ones its
            // kind uses: 99 for the delay, 98 for the second delay, 9999 for the preset.
            l.set_ritardo_impostato(99);
            l.set_secondo_ritardo_impostato(98);
            l.set_valore_preimpostato(9999);
        }
        lampade[1].set_presente(1);
        lampade[1].set_nome("X");
        lampade[1].set_tipo(contatore ? "contatore" : "temporizzatore");
        indice_lampada_in_modifica = 1;
        // The page is reopened for each language, because the labels are filled when it opens.
        for (const auto& [lingua, righe] : {std::pair{"Inglese", c.en}, std::pair{"Italiano", c.it}}) {
            SCOPED_TRACE(tipo + " " + std::to_string(c.famiglia) + " " + lingua);
            lingua_corrente = lingua;
            apri(contatore ? "modifica_lampada_contatore" : "modifica_lampada_temporizzatore", 1);
            const std::pair<QLabel*, const char*> attese[] = {
                {contatore ? d.old_cont_energia : d.old_temp_energia, righe.energia},
                {contatore ? d.old_cont_tipo : d.old_temp_tipo, righe.tipo},
                {contatore ? d.old_cont_valore : d.old_temp_valore, righe.valore},
                {contatore ? nullptr : d.old_temp_valore_2, righe.valore_2}};
            for (const auto& [etichetta, testo] : attese) {
                if (etichetta == nullptr) continue;
                const QString atteso = QString::fromUtf8(testo);
                // A label must be hidden exactly when its expected text is empty. The streamed
                // text names the failing line.
                EXPECT_EQ(etichetta->isHidden(), atteso.isEmpty()) << testo;
                if (atteso.isEmpty()) continue;
                EXPECT_EQ(etichetta->text(), atteso);
                EXPECT_TRUE(intera(etichetta)) << testo;
            }
            // The new side, in the pick list's words, fits beside it.
            (contatore ? d.new_elenco_cont : d.new_elenco_temp)->setEditText("X");
            for (QLabel* l : {d.new_cont_energia, d.new_cont_tipo, d.new_cont_valore, d.titolo_GroupBox18,
                              d.new_temp_energia, d.new_temp_tipo, d.new_temp_valore, d.new_temp_valore_2})
                EXPECT_TRUE(l->isHidden() || intera(l)) << l->text().toStdString();
        }
    }
}

} // namespace

// A pick from a page's list hands the keyboard focus to prendi_fuoco, but for the new timer
// indicator's list; typing in a list keeps the focus there, so that a name can be typed whole.
TEST_F(ProgramForm, APickFromAListHandsTheFocusOn) {
    // Lamps 1, 2 and 3 are wired, counter and timer indicators. Each edit case's elemento
    // therefore names a lamp of the kind its page expects.
    circuito();
    pulsanti[1].set_presente(1);
    pulsanti[1].set_nome("V1");
    pulsanti[1].set_tipo("cablato");
    lampade[1].set_presente(1);
    lampade[1].set_nome("H1");
    lampade[1].set_tipo("cablato");
    lampade[2].set_presente(1);
    lampade[2].set_nome("C1");
    lampade[2].set_tipo("contatore");
    lampade[3].set_presente(1);
    lampade[3].set_nome("T1");
    lampade[3].set_tipo("temporizzatore");
    const struct {
        const char* modo;
        // elemento is written into both the push-button and the lamp edit index, so one number
        // serves both kinds of edit page.
        int elemento; // the push-button or lamp an edit page shows
        QComboBox* TProgram::*elenco;
        bool cede;
    } casi[] = {
        {"nuovo_pulsante_cablato", 0, &TProgram::nome_pul, true},
        {"modifica_pulsante", 1, &TProgram::Combo_nome_new, true},
        {"nuovo_related_lamp", 0, &TProgram::nome_spia, true},
        {"modifica_lampada_cablata", 1, &TProgram::nuovo_nome_spia, true},
        {"nuovo_contatore_rife", 0, &TProgram::elenco_cont, true},
        {"modifica_lampada_contatore", 2, &TProgram::new_elenco_cont, true},
        {"nuovo_timer_rife", 0, &TProgram::elenco_temp, false},
        {"modifica_lampada_temporizzatore", 3, &TProgram::new_elenco_temp, true},
    };
    // The dialog is shown and made the active window so that key clicks and focus moves act as
    // they would in a user's window.
    d.show();
    QApplication::setActiveWindow(&d);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo);
        indice_pulsante_in_modifica = c.elemento;
        indice_lampada_in_modifica = c.elemento;
        apri(c.modo, c.elemento);
        QComboBox* elenco = d.*c.elenco;
        ASSERT_GT(elenco->count(), 0);
        elenco->setFocus();
        // Typing one character must leave the focus in the list.
        QTest::keyClicks(elenco, "X");
        EXPECT_EQ(d.focusWidget(), elenco);
        // setCurrentIndex does not emit activated, which Qt raises only for a user's pick, so the
        // signal is emitted by hand to stand for one.
        elenco->setCurrentIndex(0);
        emit elenco->activated(0);
        // cede chooses where the focus must land: prendi_fuoco after a pick, or still the list for
        // the new timer indicator.
        EXPECT_EQ(d.focusWidget(), c.cede ? static_cast<QWidget*>(d.prendi_fuoco) : elenco);
    }
    d.hide();
}
