// The counter, timer, relay coil and contact pages driven through the dialog: every such element
// of the fixtures opened and OK pressed unchanged keeps the document as it was, and the page's
// controls reach the records.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "document/containers.h"
#include "editor/picking_records.h"
#include "editor/plc_search_opener.h"
#include "document/open.h"
#include "document/save.h"
#include "document/writer.h"
#include "elements/properties/property_editor_form.h"
#include "elements/properties/property_openers.h"
#include "elements/properties/property_pictures.h"
#include "elements/properties/rule_pages_form.h"
#include "model/message_recorder.h"
#include "platform/forms/modal.h"
#include "property_fixture.h"

namespace {

class RulePageDialogs : public PropertyFixture {
  protected:
    void SetUp() override {
        PropertyFixture::SetUp();
        // The page openers reach the dialog through the global edit_linea, so pointing it at this
        // test's own editor is what lets apri_e_premi recognise the dialog by its address.
        edit_linea = &editor;
    }
    void TearDown() override {
        // Cleared before the base teardown so the global no longer points at the editor member
        // once the fixture is destroyed.
        edit_linea = nullptr;
        PropertyFixture::TearDown();
    }
    // Opens through `apri`, lets `agisci` work on the page and presses `ok`.
    void apri_e_premi(std::function<void()> apri, const char* ok, std::function<void()> agisci = {}) {
        // The recorder's on_form hook runs for the dialogs shown while it lives. Any dialog other
        // than the editor is passed over, so only the rule page is acted on.
        ModalRecorder modal;
        modal.on_form = [&](QDialog* d) {
            if (d != &editor) return;
            if (agisci) agisci();
            // A null ok leaves the dialog with no button pressed, for tests that only inspect a
            // page. Otherwise the name must be one of the buttons of the page that is open:
            // Button12 for the timer, Button10 for the counter, OK_edit_rele or Button15 for the
            // coil, Button13 or Button14 for the contact.
            if (ok) d->findChild<QPushButton*>(ok)->click();
        };
        // Called only after the hook is set, so the modal dialog that apri shows is caught.
        apri();
    }
    PagineRegole& p() { return *editor.regole; }

    Tedit_linea editor;
    MessageRecorder messaggi;
};

// One element to try: how to open its page, the button that confirms it, and a label for failure
// messages.
struct Apertura {
    std::function<void()> apri;
    const char* ok;
    std::string nome;
};

// Scans the coil, valve and logic arrays from slot 1 and gathers three groups of elements. The
// first group is named coils of kind "triplo". The second is named valves with 10 ways, which are
// the contacts. The third is present logic elements that open as a counter or a timer.
std::vector<Apertura> elementi_con_regole() {
    std::vector<Apertura> a;
    for (int i = 1; i < max_cilindri; ++i) {
        const cilindro& c = cilindri[static_cast<size_t>(i)];
        if (c.get_tipo() == "triplo" && !c.get_nome().empty())
            a.push_back({[i] { pagina_rele_aperta(i); }, "OK_edit_rele", "coil " + c.get_nome()});
    }
    for (int i = 1; i < max_valvole; ++i) {
        const valvola& v = valvole[static_cast<size_t>(i)];
        if (v.get_numero_vie() == 10 && !v.get_nome().empty())
            a.push_back({[i] { pagina_contatto_aperta(i); }, "Button14", "contact " + v.get_nome()});
    }
    for (int i = 1; i < max_logici; ++i) {
        const logico& l = logici[static_cast<size_t>(i)];
        if (l.get_presente() != 1) continue;
        // The page is opened here only to learn elemento_in_modifica. That is why the caller wraps
        // the listing in a ModalRecorder that presses nothing.
        if (apri_editor_selezionato("porta", i) && (elemento_in_modifica == "contatore" || elemento_in_modifica == "temporizzatore"))
            a.push_back({[i] { apri_editor_selezionato("porta", i); }, elemento_in_modifica == "contatore" ? "Button10" : "Button12",
                         l.get_tipo() + " " + l.get_nome()});
    }
    return a;
}

// A plain relay coil K1 in slot 1 and a plain PLC output OUT in slot 2.
void bobine() {
    for (int i : {1, 2}) {
        cilindri[static_cast<size_t>(i)].set_tipo("triplo");
        cilindri[static_cast<size_t>(i)].set_primo_finecorsa("mono");
    }
    cilindri[1].set_nome("K1");
    cilindri[2].set_nome("OUT");
    // The first sensor name is all that sets the PLC output OUT apart from the relay coil K1. The
    // other tests build their PLC outputs the same way.
    cilindri[2].set_nome_sensore_1("1");
}

TEST_F(RulePageDialogs, UnchangedOkKeepsEveryFixtureElement) {
    int provati = 0;
    const QStringList file = QDir(QUORVANE_FIXTURES).entryList({"*.pn2"}, QDir::Files);
    // Each fixture file is loaded once per language, so every element is tried with both sets of
    // captions.
    for (const char* lingua : {"Inglese", "Italiano"}) {
        for (const QString& f : file) {
            // The store is emptied before each load so that slots from the previous file do not
            // survive into this one.
            reset_store();
            ASSERT_TRUE(carica_da_percorso((QString(QUORVANE_FIXTURES) + "/" + f).toStdString()));
            lingua_corrente = lingua;
            std::vector<Apertura> elenco;
            {
                ModalRecorder quieto; // listing opens the logic pages once
                elenco = elementi_con_regole();
            }
            for (const Apertura& a : elenco) {
                // documento() gives the document's text. Equal text before and after shows that OK
                // pressed on an untouched page wrote nothing.
                const std::string prima = documento();
                apri_e_premi(a.apri, a.ok);
                EXPECT_EQ(documento(), prima) << f.toStdString() << " " << a.nome << " " << lingua;
                // A confirmed page closes the editor.
                EXPECT_TRUE(editor.isHidden());
                ++provati;
            }
        }
    }
    // Guards against an empty loop: the fixtures in both languages together must yield more than
    // 20 openings.
    EXPECT_GT(provati, 20);
    // No OK in the whole run may raise a message.
    EXPECT_TRUE(messaggi.numbers.empty());
}

TEST_F(RulePageDialogs, TimerPageTurnsATimerIntoADoubleDelay) {
    logico& e = logici[3];
    e.set_presente(1);
    e.set_tipo("ritardo_ins");
    e.set_nome("T1");
    e.set_orientamento("sin");
    e.set_ritardo_impostato(4);
    e.set_numero(1);
    // Timer number 1 is marked busy to match set_numero(1), as a loaded document would have it.
    numeri_timer_occupati[1] = 1;
    apri_e_premi([] { pagina_temporizzatore_aperta(3); }, "Button12", [&] {
        // 426 is the height the editor takes for the timer page.
        EXPECT_EQ(editor.height(), 426);
        EXPECT_TRUE(p().due_input->isChecked());
        EXPECT_TRUE(p().T_sin->isChecked());
        EXPECT_EQ(p().Edit8->text(), "T1");
        // One input plus the double delay is the combination the stored kind turns into,
        // "ritardo_doppio".
        p().uno_input->setChecked(true);
        p().but_doppio->setChecked(true);
        // The ON box shows the stored 4. The OFF box starts empty because the stored on-delay has
        // no second time, so 7 is typed there.
        EXPECT_EQ(p().ON_tempo->text(), "4");
        EXPECT_TRUE(p().OFF_tempo->text().isEmpty());
        p().OFF_tempo->setText("7");
        // Edit7 takes the new name. The surrounding spaces are trimmed, so the record gets "T2".
        p().Edit7->setText(" T2 ");
    });
    EXPECT_EQ(e.get_tipo(), "ritardo_doppio");
    EXPECT_EQ(e.get_secondo_ritardo_impostato(), 7);
    EXPECT_EQ(e.get_nome(), "T2");
    EXPECT_EQ(e.get_numero(), 1);
    // The double delay keeps number 1 and also occupies number 2.
    EXPECT_EQ(numeri_timer_occupati[2], 1);
    EXPECT_TRUE(messaggi.numbers.empty());
}

// The set-up checks the stored kind's radios; only a radio that changes runs its refresh, so a
// double-delay timer opened again shows empty time boxes, and an OK with them empty keeps both.
TEST_F(RulePageDialogs, TimerPageFillsTheTimeBoxesOnlyWhereARadioChanges) {
    logico& e = logici[3];
    e.set_presente(1);
    e.set_tipo("ritardo_doppio");
    e.set_nome("T1");
    e.set_ritardo_impostato(5);
    e.set_secondo_ritardo_impostato(3);
    e.set_numero(1);
    numeri_timer_occupati[1] = numeri_timer_occupati[2] = 1;
    // Button11 cancels here, so the 9 typed into the ON box must not reach the record. The final
    // checks still see 5.
    apri_e_premi([] { pagina_temporizzatore_aperta(3); }, "Button11", [&] {
        EXPECT_TRUE(p().but_doppio->isChecked());
        EXPECT_EQ(p().ON_tempo->text(), "5");
        EXPECT_EQ(p().OFF_tempo->text(), "3");
        p().ON_tempo->setText("9");
    });
    apri_e_premi([] { pagina_temporizzatore_aperta(3); }, "Button12", [&] {
        EXPECT_TRUE(p().ON_tempo->text().isEmpty());
        EXPECT_TRUE(p().OFF_tempo->text().isEmpty());
        EXPECT_FALSE(p().OFF_tempo->isHidden());
        EXPECT_EQ(p().old_temp->property("figura").toString(), "rit_doppio_grande");
    });
    // OK with both time boxes empty keeps the stored kind and both times.
    EXPECT_EQ(e.get_tipo(), "ritardo_doppio");
    EXPECT_EQ(e.get_ritardo_impostato(), 5);
    EXPECT_EQ(e.get_secondo_ritardo_impostato(), 3);
    EXPECT_TRUE(messaggi.numbers.empty());
}

// A PLC output offers no time: its stored kind, checked in the hidden coil group, hides the time
// boxes that a timer coil opened before had shown.
TEST_F(RulePageDialogs, PlcOutputAfterATimerCoilShowsNoTime) {
    cilindro& k = cilindri[1];
    k.set_tipo("triplo");
    k.set_nome("K1");
    k.set_primo_finecorsa("timer_on");
    k.set_tempo_timer(4);
    cilindro& o = cilindri[2];
    o.set_tipo("triplo");
    o.set_nome("OUT");
    o.set_nome_sensore_1("1");
    o.set_nome_sensore_2("Q0.0");
    o.set_primo_finecorsa("set");
    // Button15 closes the coil page without writing. This first opening only leaves the time block
    // shown for the next check.
    apri_e_premi([] { pagina_rele_aperta(1); }, "Button15",
                 [&] { EXPECT_TRUE(p().blocco_tempi->isVisibleTo(p()._edit_rele)); });
    apri_e_premi([] { pagina_rele_aperta(2); }, "Button15", [&] {
        EXPECT_TRUE(p().Radio_set->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{p().blocco_tempi, p().old_tempo_rele, p().Label_time})
            EXPECT_FALSE(w->isVisibleTo(p()._edit_rele)) << w->objectName().toStdString();
        // The coil's picture follows the stored "set" kind of a PLC output.
        EXPECT_EQ(p()._figura_rele->property("figura").toString(), "set_PLC");
    });
}

// What the old column shows by the contact's kind, and the captions of the IEC controls, in
// either language.
TEST_F(RulePageDialogs, ContactPageOldValuesAndIecCaptionsByKind) {
    // comando is the contact's left command, azionamento whether the Actings group shows, and
    // positivo and foglio are the expected IEC captions.
    struct Caso {
        const char* comando;
        const char* lingua;
        const char* tempo; // the caption of the delayed contact's old time, nullptr where none shows
        bool azionamento;
        const char* positivo;
        const char* foglio;
    } casi[] = {{"TIMER_RITAP", "Inglese", " Time (sec) ", false, "Positive", "Page Number"},
                {"TIMER_RICHIUS", "Italiano", " Tempo (sec) ", false, "Positivo", "N. Foglio"},
                {"PULSANTE", "Italiano", nullptr, true, "Positivo", "N. Foglio"},
                {"CONTATTO", "Italiano", nullptr, false, "Positivo", "N. Foglio"},
                {"CONTATTO", "Inglese", nullptr, false, "Positive", "Page Number"}};
    for (const Caso& c : casi) {
        // Each case starts from an empty store and rebuilds contact K1 in slot 3 with its own
        // command and language.
        reset_store();
        lingua_corrente = c.lingua;
        valvola& v = valvole[3];
        v.set_numero_vie(10);
        v.set_nome("K1");
        v.set_comando_sinistro(c.comando);
        v.set_numero_posizioni(2);
        v.set_tipo("A");
        const std::string caso = std::string(c.comando) + " " + c.lingua;
        // Button13 closes the contact page without writing.
        apri_e_premi([] { pagina_contatto_aperta(3); }, "Button13", [&] {
            QWidget* pagina = p().gruppo_edit_contatto;
            auto* etichetta_tempo = pagina->findChild<QLabel*>("old_numero_contatto");
            auto* tempo = pagina->findChild<QLineEdit*>("old_numero_campo");
            ASSERT_TRUE(etichetta_tempo && tempo);
            EXPECT_EQ(etichetta_tempo->isVisibleTo(pagina), c.tempo != nullptr) << caso;
            EXPECT_EQ(tempo->isVisibleTo(pagina), c.tempo != nullptr) << caso;
            if (c.tempo) {
                EXPECT_EQ(etichetta_tempo->text(), c.tempo) << caso;
            }
            // No case gives the contact a time, so the old time box is empty even where it shows.
            EXPECT_TRUE(tempo->text().isEmpty()) << caso;
            EXPECT_EQ(p().Actings->isVisibleTo(pagina), c.azionamento) << caso;
            // Ticking edit_iec brings up the IEC fields whose captions are checked next.
            p().edit_iec->setChecked(true);
            EXPECT_EQ(pagina->findChild<QLabel*>("Label25")->text(), c.positivo) << caso;
            EXPECT_EQ(pagina->findChild<QLabel*>("Label33")->text(),
                      std::string(c.lingua) == "Italiano" ? "Negativo" : "Negative") << caso;
            EXPECT_EQ(pagina->findChild<QLabel*>("Label36")->text(), c.foglio) << caso;
            EXPECT_EQ(pagina->findChild<QLabel*>("Label37")->text(),
                      std::string(c.lingua) == "Italiano" ? "Coordinata" : "Coordinate") << caso;
        });
    }
}

// A click on a choice of the timer, coil and contact pages runs the page's refresh and then
// leaves the keyboard focus on the dialog's hidden sink.
TEST_F(RulePageDialogs, AClickOnAChoiceLeavesTheFocusOnTheSink) {
    logico& t = logici[3];
    t.set_presente(1);
    t.set_tipo("ritardo_ins");
    t.set_orientamento("des");
    bobine();
    valvole[3].set_numero_vie(10);
    valvole[3].set_nome("K1");
    valvole[3].set_comando_sinistro("CONTATTO");
    valvole[3].set_tipo("A");
    // The radios are fetched through a function, so they are read from the page while it is open.
    struct Caso {
        std::function<void()> apri;
        const char* annulla;
        std::function<std::vector<QRadioButton*>()> scelte;
    } casi[] = {
        {[] { pagina_temporizzatore_aperta(3); }, "Button11",
         [this] { return std::vector<QRadioButton*>{p().T_sin, p().but_rit_dis, p().uno_input, p().but_doppio}; }},
        {[] { pagina_rele_aperta(1); }, "Button15", [this] { return std::vector<QRadioButton*>{p().rele_on, p().set}; }},
        {[] { pagina_rele_aperta(2); }, "Button15", [this] { return std::vector<QRadioButton*>{p().Radio_reset}; }},
        {[] { pagina_contatto_aperta(3); }, "Button13",
         [this] { return std::vector<QRadioButton*>{p().N_C, p()._finecorsa, p()._pulsante, p().Bistable}; }},
    };
    for (const Caso& c : casi) {
        apri_e_premi(c.apri, c.annulla, [&] {
            // Keyboard focus moves only inside a shown, active window, so the editor is shown and
            // activated first.
            editor.show();
            QApplication::setActiveWindow(&editor);
            for (QRadioButton* r : c.scelte()) {
                // Focus is put on the cancel button before each click, so the check sees it move
                // to prendi_fuoco.
                editor.findChild<QPushButton*>(c.annulla)->setFocus();
                // On its indicator: a radio takes a click only on its indicator and caption.
                QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(8, r->height() / 2));
                EXPECT_TRUE(r->isChecked()) << r->objectName().toStdString();
                EXPECT_EQ(editor.focusWidget(), editor.prendi_fuoco) << r->objectName().toStdString();
            }
        });
    }
}

// A kind click offers the names the coil may take as the circuit stands now: a PLC output those
// on the PLC side, a relay coil those of the contacts. What is typed in the box stays.
TEST_F(RulePageDialogs, AKindClickRefillsTheCoilsNameList) {
    // bobina is the coil slot to open, tipo the kind radio to click, and nomi the exact list
    // expected afterwards.
    struct Caso {
        int bobina;
        std::function<QRadioButton*()> tipo;
        QStringList nomi;
    } casi[] = {
        {1, [this] { return p().rele_on; }, {"K1", "K9"}},
        {2, [this] { return p().Radio_set; }, {"P1", "OUT", "OUT2"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.bobina);
        // Each case starts from an empty store rebuilt by bobine.
        reset_store();
        bobine();
        valvole[1].set_numero_vie(10);
        valvole[1].set_nome("K1");
        valvole[1].set_comando_sinistro("CONTATTO");
        valvole[1].set_numero_posizioni(2);
        // The PLC push button P1 gives the PLC side a name, which only the PLC output's list
        // offers.
        pulsanti[1].set_presente(1);
        pulsanti[1].set_tipo("plc");
        pulsanti[1].set_nome("P1");
        const int i = c.bobina;
        apri_e_premi([i] { pagina_rele_aperta(i); }, "Button15", [&] {
            // Drawn while the page is open: only the refill can offer them.
            valvole[2] = valvole[1];
            valvole[2].set_nome("K9");
            cilindri[3] = cilindri[2];
            cilindri[3].set_nome("OUT2");
            // An X typed before the click must still be in the box after the refill.
            p().nome_rele->setEditText("X");
            c.tipo()->click();
            QStringList visti;
            for (int k = 0; k < p().nome_rele->count(); ++k) visti << p().nome_rele->itemText(k);
            // For the relay coil, the contact names K1 and K9 are offered. For the PLC output, P1,
            // OUT and OUT2 are offered, in that order.
            EXPECT_EQ(visti, c.nomi);
            EXPECT_EQ(p().nome_rele->currentText(), "X");
        });
    }
}

TEST_F(RulePageDialogs, PlcInputKeepsItsChecksAfterTest) {
    valvola& c = valvole[2];
    c.set_numero_vie(10);
    c.set_nome("IN1");
    c.set_comando_sinistro("CONTATTO");
    c.set_numero_posizioni(1);
    // One position plus an address on the right command makes this contact the PLC input IN1, at
    // I0.1.
    c.set_comando_destro("I0.1");
    c.set_tipo("A");
    cilindri[4].set_tipo("triplo");
    cilindri[4].set_nome("K4");
    // The search window hides the address box behind the page's back.
    installa_controllo_plc([this] {
        elemento_in_modifica = "check";
        p().nome_indirizzo->hide();
    });
    apri_e_premi([] { pagina_contatto_aperta(2); }, "Button14", [&] {
        // GroupBox45 is not shown for a PLC input.
        EXPECT_FALSE(p().GroupBox45->isVisibleTo(p().gruppo_edit_contatto));
        p().nome_contatto->setCurrentText("K4");
        p().box_indirizzo->click();
        // After the search returns, the page tag is back to "contatto", although the search had
        // set "check".
        EXPECT_EQ(elemento_in_modifica, "contatto");
    });
    // The search is uninstalled so later tests do not run this callback.
    installa_controllo_plc(nullptr);
    EXPECT_EQ(messaggi.numbers.size(), 1u); // a relay coil's name is no PLC input's
    // The refused name leaves the record untouched.
    EXPECT_EQ(c.get_nome(), "IN1");
}

TEST_F(RulePageDialogs, RelayCoilAfterAPlcOutputIgnoresTheOldAddress) {
    cilindro& o = cilindri[1];
    o.set_tipo("triplo");
    o.set_nome("OUT");
    o.set_nome_sensore_1("1");
    o.set_nome_sensore_2("Q0.0");
    o.set_primo_finecorsa("mono");
    cilindro& k = cilindri[2];
    k.set_tipo("triplo");
    k.set_nome("K2");
    k.set_primo_finecorsa("mono");
    k.set_orientamento("sotto");
    // The PLC output's page is opened and Q0.0 is typed, but no button is pressed. The typed
    // address stays in indirizzo_rele for the next opening.
    apri_e_premi([] { pagina_rele_aperta(1); }, nullptr, [&] { p().indirizzo_rele->setText("Q0.0"); });
    apri_e_premi([] { pagina_rele_aperta(2); }, "OK_edit_rele", [&] {
        // The plain relay coil opens with the "rele" tag, not the PLC output's.
        EXPECT_EQ(elemento_in_modifica, "rele");
        EXPECT_TRUE(p().rele_norm->isChecked());
        EXPECT_FALSE(p().blocco_tempi->isVisibleTo(p()._edit_rele));
        // Checking rele_on shows the time block, so 12 can be typed. OK stores the result as
        // "timer_on".
        p().rele_on->setChecked(true);
        EXPECT_TRUE(p().blocco_tempi->isVisibleTo(p()._edit_rele));
        p().tempo_rele->setText("12");
    });
    EXPECT_EQ(k.get_nome(), "K2");
    EXPECT_EQ(k.get_primo_finecorsa(), "timer_on");
    EXPECT_EQ(k.get_tempo_timer(), 12);
    EXPECT_EQ(k.get_orientamento(), "sotto");
    // The coil that became a timer takes timer number 1.
    EXPECT_EQ(k.get_numero_timer(), 1);
    EXPECT_TRUE(messaggi.numbers.empty());
}

TEST_F(RulePageDialogs, ContactPageOffersTheCoilsAndKeepsWhatIsTyped) {
    cilindro& k = cilindri[2];
    k.set_tipo("triplo");
    k.set_nome("K2");
    k.set_primo_finecorsa("mono");
    valvola& c = valvole[3];
    c.set_numero_vie(10);
    c.set_nome("K1");
    c.set_comando_sinistro("CONTATTO");
    c.set_numero_posizioni(2);
    c.set_tipo("A");
    c.set_orientamento("sotto");
    apri_e_premi([] { pagina_contatto_aperta(3); }, "Button14", [&] {
        // 796 is the editor's width for the contact page.
        EXPECT_EQ(editor.width(), 796);
        EXPECT_TRUE(p()._contatto->isChecked());
        // The only coil, K2, is first in the name list.
        EXPECT_EQ(p().nome_contatto->findText("K2"), 0);
        p().nome_contatto->setEditText("K2");
        // Switching to normally closed refreshes the page. The typed name must survive that
        // refresh, and the kind changes from "A" to "B".
        p().N_C->setChecked(true);
        EXPECT_EQ(p().nome_contatto->currentText(), "K2");
        EXPECT_EQ(p()._figura_contatto->property("figura").toString(), "contatto_NC");
    });
    EXPECT_EQ(c.get_nome(), "K2");
    EXPECT_EQ(c.get_tipo(), "B");
    EXPECT_TRUE(messaggi.numbers.empty());
}

TEST_F(RulePageDialogs, ComparisonPageWritesTermsAndKind) {
    logico& e = logici[5];
    e.set_presente(1);
    // Family 4 makes the logic element a comparison, which opens on the counter page.
    e.set_famiglia(4);
    e.set_tipo("maggiore");
    e.set_nome_primo_operando("C1");
    e.set_secondo_operando(10);
    lingua_corrente = "Italiano";
    apri_e_premi([] { pagina_contatore_aperta(5); }, "Button10", [&] {
        EXPECT_EQ(editor.windowTitle(), " Modifica Confronto PLC");
        EXPECT_EQ(p().old_term_1->text(), "C1");
        EXPECT_EQ(p().old_term_2->text(), "10");
        EXPECT_TRUE(p().maggiore->isChecked());
        // A two-term comparison has no third term.
        EXPECT_FALSE(p().new_term_3->isVisibleTo(p().gruppo_edit_contatore));
        p().minore_o_uguale->setChecked(true);
        // The spaces are trimmed and the value is stored as 25. minore_o_uguale writes the kind
        // "minore_uguale".
        p().new_term_2->setText(" 25 ");
    });
    EXPECT_EQ(e.get_tipo(), "minore_uguale");
    EXPECT_EQ(e.get_secondo_operando(), 25);
    EXPECT_EQ(e.get_nome_primo_operando(), "C1");
}

// The old preset's caption follows the PLC counter's kind, and a click on a kind or an
// orientation leaves the keyboard focus on no control of the page.
TEST_F(RulePageDialogs, CounterPagePresetCaptionsAndFocus) {
    struct Caso {
        int famiglia;
        const char* tipo;
        const char* vecchio;
        const char* nuovo;
    };
    // Only family 3's old caption lacks the padding spaces. The new box's title is padded in every
    // case.
    const Caso casi[] = {
        {3, "conta_giu", "Valore Iniziale", " Valore Iniziale "},
        {3, "conta_doppio", "Costante di Conteggio", " Costante di Conteggio "},
        {2, "conta_giu", " Valore Iniziale ", " Valore Iniziale "},
        {1, "conta_su", " Valore Massimo ", " Valore Massimo "},
    };
    lingua_corrente = "Italiano";
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo + std::string(" ") + std::to_string(c.famiglia));
        logico& e = logici[5];
        e.set_presente(1);
        e.set_famiglia(c.famiglia);
        e.set_tipo(c.tipo);
        e.set_orientamento("des");
        // No button is pressed. The captions are read from the page after the call returns.
        apri_e_premi([] { pagina_contatore_aperta(5); }, nullptr);
        EXPECT_EQ(p().old_nu->text().toStdString(), c.vecchio);
        EXPECT_EQ(p().new_nu->title().toStdString(), c.nuovo);
    }
    // The editor is shown and activated again, because focus moves only in an active window.
    editor.show();
    QApplication::setActiveWindow(&editor);
    for (QRadioButton* r : {p().c_sin, p().down_counter, p().up_counter}) {
        p().Testo_new_3->setFocus();
        // A click at the widget's centre, which is assumed to fall on the radio's indicator or
        // caption.
        QTest::mouseClick(r, Qt::LeftButton);
        EXPECT_EQ(editor.focusWidget(), editor.prendi_fuoco) << r->objectName().toStdString();
    }
    // After the clicks on c_sin and then up_counter, the picture is that of an up counter turned
    // left.
    EXPECT_EQ(p().new_cont->property("figura").toString(), "cup_sin");
    // Hidden again so the shown editor does not carry over past this test.
    editor.hide();
}

TEST_F(RulePageDialogs, RightClickReleaseAndModifyOpenTheRulePages) {
    // The elements cover all four pages: a "ton" timer, a comparison, a PLC output, and a
    // push-button contact. Valve 7 has 4 ways, so it is no contact.
    logici[3].set_presente(1);
    logici[3].set_tipo("ton");
    logici[4].set_presente(1);
    logici[4].set_tipo("uguale");
    logici[4].set_famiglia(4);
    cilindri[5].set_tipo("triplo");
    cilindri[5].set_nome("OUT");
    cilindri[5].set_nome_sensore_1("1");
    valvole[6].set_numero_vie(10);
    valvole[6].set_nome("S1");
    valvole[6].set_comando_sinistro("PULSANTE");
    valvole[7].set_numero_vie(4);
    valvole[7].set_nome("V7");
    struct Caso {
        richiesta_modifica* richiesta;
        int indice;
        const char* tag;
    } richieste[] = {{&modifica_temporizzatore, 3, "temporizzatore"},
                     {&modifica_contatore, 4, "contatore"},
                     {&modifica_rele, 5, "rele_PLC"},
                     {&modifica_contatto, 6, "contatto"}};
    for (const Caso& c : richieste) {
        ModalRecorder modal;
        // A request is armed with attiva 1 and the slot. apri_editor_richiesto serves it, disarms
        // it, and sets the page tag.
        c.richiesta->attiva = 1;
        c.richiesta->indice = c.indice;
        EXPECT_TRUE(apri_editor_richiesto()) << c.tag;
        EXPECT_EQ(c.richiesta->attiva, 0);
        EXPECT_EQ(elemento_in_modifica, c.tag);
        EXPECT_TRUE(modal.shown("edit_linea"));
    }
    ModalRecorder modal;
    // Opening by selection also records the slot being edited.
    EXPECT_TRUE(apri_editor_selezionato("cilindro", 5));
    EXPECT_EQ(indice_rele_in_modifica, 5);
    EXPECT_TRUE(apri_editor_selezionato("valvola", 6));
    EXPECT_EQ(indice_contatto_in_modifica, 6);
    EXPECT_FALSE(apri_editor_selezionato("valvola", 7)); // a valve has its own dialog
}

TEST(RulePagePictures, EveryPictureThePagesNameIsDrawn) {
    const char* nomi[] = {"cup_des", "cdow_giu", "cont_up_elett", "cont_dow_elett", "cont_plc_a_ing", "cont_plc_ai_ita",
                          "impulso_su", "rit_ins_sin", "rit_dis_giu", "rit_attiv_grande", "rit_doppio_grande", "tof_ita",
                          "maggiore_uguale", "div", "rele_vert", "tempor_usa_off", "reset_PLC", "contatto_NC_PLC",
                          "pulsante_NA_bista", "OFF_delay_NC", "sensore_NA"};
    // Each name must give a drawing at 100 by 80. An empty optional marks a name with no drawing.
    for (const char* n : nomi) EXPECT_TRUE(figura_disegnata(n, 100, 80).has_value()) << n;
}

} // namespace
