// The new-valve dialog: defaults, the interplay of its controls, the preview pictures, the checks
// of OK in their order (all before the undo snapshot), and the placement click.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "document/load_services.h"
#include "document/undo.h"
#include "drawing/valve_preview.h"
#include "editor/editor_services.h"
#include "editor/valve_placement.h"
#include "elements/valves/new_valve_form.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "sheet/edit_state.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "test_support.h"

namespace {

// Each test gets a Tnew_valve that SetUp has already activated, so its controls start from their
// defaults; tests that change the store or the language activate it again.
class NewValve : public ::testing::Test {
  protected:
    // FormActivate runs last, after the store and the globals are reset, so the dialog reads the
    // state every test starts from; tests that add cylinders or switch lingua_corrente call it
    // again so the lists and captions follow.
    void SetUp() override {
        reset_store();
        livello_zoom = 3;
        aggiorna_misure_zoom();
        scostamento_x = scostamento_y = 0;
        lingua_corrente = "Inglese";
        piazzamento_in_attesa = 0;
        nuova_valvola_da_posare = 0;
        undo_pending = 0;
        d.FormActivate();
    }
    // The language and the two pending flags are globals that outlive the fixture; they are put
    // back so a later test does not start with a placement waiting.
    void TearDown() override {
        lingua_corrente = "Inglese";
        piazzamento_in_attesa = 0;
        nuova_valvola_da_posare = 0;
    }
    // figura is called through the class, so it is static; it returns the picture name a preview
    // label was given, which the tests compare instead of pixels.
    std::string fig(QLabel* l) { return Tnew_valve::figura(l); }
    Tnew_valve d;
};

TEST_F(NewValve, ActivationDefaultsAndPreview) {
    EXPECT_EQ(comando_corrente, "nuova_valvola");
    EXPECT_TRUE(d.distribution->isChecked());
    EXPECT_TRUE(d.vie_5->isChecked());
    EXPECT_TRUE(d.due_pos->isChecked());
    EXPECT_TRUE(d.A->isChecked());
    EXPECT_TRUE(d.ori_nor->isChecked());
    EXPECT_TRUE(d.pneumatic_left->isChecked());
    EXPECT_TRUE(d.pneumatic_right->isChecked());
    // The two button choices are disabled while the sides are pneumatic, yet button_cab is already
    // the checked one.
    EXPECT_FALSE(d.button_cab->isEnabled());
    EXPECT_FALSE(d.button_plc->isEnabled());
    EXPECT_TRUE(d.button_cab->isChecked());
    EXPECT_FALSE(d.nom_sin->isEnabled());
    EXPECT_EQ(fig(d.valv), "V5_A_SU");
    // The 56 by 40 valve picture is centred in a 209 by 203 area: 209/2 - 28 = 76 and 203/2 - 20 =
    // 81 in integer division.
    EXPECT_EQ(d.valv->geometry(), QRect(209 / 2 - 28, 203 / 2 - 20, 56, 40));
    EXPECT_EQ(fig(d.azio_sin), "PN_SU_LEFT");
    EXPECT_EQ(fig(d.azio_des), "PN_SU_RIGTH");
    // The right actuator picture starts right after the valve's 56-pixel width, at the same y.
    EXPECT_EQ(d.azio_des->pos(), QPoint(d.valv->x() + 56, d.valv->y()));
}

TEST_F(NewValve, InterplayOfTheControls) {
    // Three positions with 3 ways leave only the closed centre: 2 ways and cen_ape are disabled
    // and cen_chi is chosen.
    d.tre_pos->setChecked(true);
    d.vie_3->setChecked(true);
    EXPECT_FALSE(d.vie_2->isEnabled());
    EXPECT_TRUE(d.cen_chi->isChecked());
    EXPECT_FALSE(d.cen_ape->isEnabled());
    EXPECT_EQ(fig(d.valv), "SU_3_3_chiusi");
    EXPECT_TRUE(d.caratteristiche->isVisibleTo(&d));
    d.vie_4->setChecked(true);
    EXPECT_TRUE(d.cen_ape->isEnabled());
    // Back at two positions 2 ways is offered again; choosing it disables tre_pos and gives B the
    // English caption NO.
    d.due_pos->setChecked(true);
    EXPECT_TRUE(d.vie_2->isEnabled());
    d.vie_2->setChecked(true);
    EXPECT_FALSE(d.tre_pos->isEnabled());
    EXPECT_EQ(d.B->text(), "NO");
    // With ver_des and B the valve picture becomes V2_NA_DESTRA.
    d.ver_des->setChecked(true);
    d.B->setChecked(true);
    EXPECT_EQ(fig(d.valv), "V2_NA_DESTRA");

    // Choosing lever checks nothing and disables spring and eti_primo_sol.
    d.lever->setChecked(true);
    EXPECT_TRUE(d.nothing->isChecked());
    EXPECT_FALSE(d.spring->isEnabled());
    EXPECT_FALSE(d.eti_primo_sol->isEnabled());
    // With ver_sin the pictures swap labels: the lever picture lands in azio_des and the empty one
    // in azio_sin.
    d.ver_sin->setChecked(true);
    EXPECT_EQ(fig(d.azio_des), "LEVA_SIN");
    EXPECT_EQ(fig(d.azio_sin), "VUOTA_DESTRA");

    // Electric checks eti_primo_sol and electric_right and enables button_plc; the address fields
    // nome_sin and nome_des are enabled only while button_plc is the chosen one.
    d.electric_left->setChecked(true);
    EXPECT_TRUE(d.eti_primo_sol->isChecked());
    EXPECT_TRUE(d.electric_right->isChecked());
    EXPECT_TRUE(d.button_plc->isEnabled());
    d.button_plc->setChecked(true);
    EXPECT_TRUE(d.nome_sin->isEnabled());
    EXPECT_TRUE(d.nome_des->isEnabled());
    d.button_cab->setChecked(true);
    EXPECT_FALSE(d.nome_sin->isEnabled());

    // limit_switch forces 3 ways, disables 5 ways and checks rotella and spring; going back to
    // distribution disables and unchecks rotella.
    d.limit_switch->setChecked(true);
    EXPECT_TRUE(d.vie_3->isChecked());
    EXPECT_FALSE(d.vie_5->isEnabled());
    EXPECT_TRUE(d.rotella->isChecked());
    EXPECT_TRUE(d.spring->isChecked());
    d.distribution->setChecked(true);
    EXPECT_FALSE(d.rotella->isEnabled());
    EXPECT_FALSE(d.rotella->isChecked());
}

// The Name list of the limit switches and sensors is offered to that kind of valve only: in the
// plain field of a distribution valve neither the arrow keys nor the wheel reach it.
TEST_F(NewValve, NameListOnlyForTheLimitSwitchKind) {
    // One double cylinder with its two limit names gives the Name list two entries once
    // FormActivate runs again.
    cilindri[1].set_nome("A");
    cilindri[1].set_tipo("doppio");
    cilindri[1].set_primo_finecorsa("a0");
    cilindri[1].set_secondo_finecorsa("a1");
    d.FormActivate();
    ASSERT_EQ(d.Name->count(), 2);
    // In distribution mode neither the Down key nor one wheel step of -120 changes the empty
    // current text.
    QTest::keyClick(d.Name, Qt::Key_Down);
    QWheelEvent ruota(QPointF(5, 5), d.Name->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(d.Name, &ruota);
    EXPECT_EQ(d.Name->currentText(), "");
    d.limit_switch->setChecked(true);
    // After the switch to limit_switch the same key picks the first entry, a0.
    QTest::keyClick(d.Name, Qt::Key_Down);
    EXPECT_EQ(d.Name->currentText(), "a0");
}

TEST_F(NewValve, ItalianCaptions) {
    // FormActivate must run again for the captions to follow lingua_corrente; B's caption is read
    // after a change of ways and ele_mol's after tre_pos, so those are set again as the controls
    // change.
    lingua_corrente = "Italiano";
    d.FormActivate();
    EXPECT_EQ(d.windowTitle(), " Nuova Valvola");
    EXPECT_EQ(d.limit_switch->text(), "Fine Corsa / Sensore");
    d.vie_3->setChecked(true);
    EXPECT_EQ(d.B->text(), "NA");
    d.tre_pos->setChecked(true);
    EXPECT_EQ(d.ele_mol->text(), "Elettrico con ritorno a molla");
}

TEST_F(NewValve, RefusalsComeBeforeTheSnapshotAndKeepTheTyping) {
    struct Caso {
        const char* nome;
        std::function<void(Tnew_valve&)> prepara;
        int messaggio;
    };
    // V9 sits in slot 3 so the duplicate-name case has a name to collide with, while slot 1 stays
    // free and shows whether OK wrote anything.
    valvole[3].set_nome("V9");
    const std::vector<Caso> casi = {
        {"empty name", [](Tnew_valve& f) { f.Name->setEditText("   "); }, 459},
        {"comma", [](Tnew_valve& f) { f.Name->setEditText("V,1"); }, 41},
        {"pasted line break", [](Tnew_valve& f) { f.Name->setEditText("V\n1"); }, 845},
        {"too long", [](Tnew_valve& f) { f.Name->setEditText(QString(201, QChar(u'\u00e9'))); }, 907},
        {"valve name used", [](Tnew_valve& f) { f.Name->setEditText("V9"); }, 458},
        {"same actuator names",
         [](Tnew_valve& f) {
             // The two actuator names differ only by surrounding spaces, and OK still refuses them
             // as the same.
             f.Name->setEditText("V1");
             f.nome_primo_sol->setEditText("P");
             f.nome_secondo_sol->setEditText(" P ");
         },
         501},
        {"electric without a name",
         [](Tnew_valve& f) {
             // Electric with both solenoid labels unchecked leaves the electric side without a
             // name.
             f.Name->setEditText("V1");
             f.electric_left->setChecked(true);
             f.eti_primo_sol->setChecked(false);
             f.eti_secondo_sol->setChecked(false);
         },
         520},
        {"equal addresses",
         [](Tnew_valve& f) {
             // Both sides electric with PLC buttons and the same address Q0.1 on each, so only the
             // address comparison refuses it.
             f.Name->setEditText("V1");
             f.electric_left->setChecked(true);
             f.electric_right->setChecked(true);
             f.button_plc->setChecked(true);
             f.nome_primo_sol->setEditText("Y1");
             f.nome_secondo_sol->setEditText("Y2");
             f.nome_sin->setText("Q0.1");
             f.nome_des->setText("Q0.1");
         },
         599},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case starts on a freshly activated dialog so the settings of the case before do not
        // leak in.
        d.FormActivate();
        c.prepara(d);
        // The text is read after prepara and before OK so the check after OK shows the typing was
        // kept as it was.
        const QString scritto = d.Name->currentText();
        // The recorder is made right before OK so it holds only OK's messages; exactly one number
        // per case also shows the checks stop at the first refusal.
        MessageRecorder messaggi;
        d.OKClick();
        EXPECT_EQ(messaggi.numbers, std::vector<int>{c.messaggio});
        EXPECT_EQ(undo_pending, 0);
        EXPECT_EQ(nuova_valvola_da_posare, 0);
        EXPECT_EQ(d.Name->currentText(), scritto);
        EXPECT_TRUE(valvole[1].get_nome().empty());
    }
}

// Equal addresses are not refused when both sides are inactive; esito_nuova_valvola gives 0 for
// this choice.
TEST_F(NewValve, DisabledAddressesAreNotCompared) {
    SceltaNuovaValvola s;
    s.nome = "V1";
    s.indirizzo_sinistro = s.indirizzo_destro = "Q0.1";
    s.indirizzo_sinistro_attivo = false;
    s.indirizzo_destro_attivo = false;
    EXPECT_EQ(esito_nuova_valvola(scelta_pulita(s)), 0);
}

// Slots 1 to max_valvole - 1 all get names, so no free slot is left for the new valve.
TEST_F(NewValve, FullArrayIsRefusedWithoutAnUndoPoint) {
    for (int i = 1; i < max_valvole; ++i)
        valvole[static_cast<size_t>(i)].set_nome("X" + std::to_string(i));
    d.Name->setEditText("V1");
    MessageRecorder messaggi;
    d.OKClick();
    // The full array gives its one message and undo_pending stays 0, so this check also comes
    // before the snapshot.
    EXPECT_EQ(messaggi.numbers, std::vector<int>{469});
    EXPECT_EQ(undo_pending, 0);
}

// Slot 1 is taken, so the accepted valve goes to slot 2; its name is stored trimmed, with the
// default 5 ways and PN on both sides, selected and at x -100 until placed.
TEST_F(NewValve, AcceptedValveWaitsInTheFrameAndTheClickPlacesIt) {
    valvole[1].set_nome("V0");
    d.Name->setEditText("  V1 ");
    d.eti_nome->setChecked(true);
    MessageRecorder messaggi;
    d.OKClick();
    EXPECT_TRUE(messaggi.numbers.empty());
    const valvola& v = valvole[2];
    EXPECT_EQ(v.get_nome(), "V1");
    EXPECT_EQ(v.get_numero_vie(), 5);
    EXPECT_EQ(v.get_comando_sinistro(), "PN");
    EXPECT_EQ(v.get_comando_destro(), "PN");
    EXPECT_EQ(v.get_x(), -100);
    EXPECT_EQ(v.get_selezionato(), 1);
    EXPECT_EQ(undo_pending, 1);
    EXPECT_EQ(nuova_valvola_da_posare, 1);
    EXPECT_EQ(indice_valvola_da_posare, 2);
    // The click is in pixels: with grid step g, (10g + 3, 6g + 1) lands the valve at (10, 6), the
    // remainders dropped.
    const int g = passo_griglia;
    EXPECT_TRUE(posa_elementi_nuovi(10 * g + 3, 6 * g + 1, 80, 60));
    EXPECT_EQ(v.get_x(), 10);
    EXPECT_EQ(v.get_y(), 6);
    EXPECT_EQ(nuova_valvola_da_posare, 0);
    // eti_nome was checked before OK, so placing also gives slot 2's name label the text.
    EXPECT_EQ(etichette_nome_valvola[2].get_testo(), "V1");
    // Once placed nothing is pending, so a second click places nothing and returns false.
    EXPECT_FALSE(posa_elementi_nuovi(0, 0, 80, 60));
}

// OK shows the circuit view, refused or not; an accepted valve binds the manual valves to the
// PLC push-buttons of their names, and closing the dialog hands the focus to the main window.
TEST_F(NewValve, OkShowsTheCircuitViewBindsPushButtonsAndHandsTheFocusBack) {
    // focus_sheet is replaced with a counter so the test can see each time the focus goes back to
    // the sheet.
    reset_editor_services();
    reset_document_services();
    int fuoco = 0;
    document_services().focus_sheet = [&fuoco] { ++fuoco; };
    // A lever valve and the PLC push-button of its name, not bound yet (as a document opens).
    valvole[1].set_nome("S1");
    valvole[1].set_numero_vie(3);
    valvole[1].set_numero_posizioni(2);
    valvole[1].set_comando_sinistro("LEVA");
    pulsanti[1].set_nome("S1");
    pulsanti[1].set_presente(1);
    pulsanti[1].set_tipo("plc");
    // vista_3d starts at 1 so its drop to 0 shows OK switched to the circuit view.
    vista_3d = 1;
    MessageRecorder messaggi;
    d.OKClick();
    // The empty name is refused with its message; the view still switches, but the focus stays and
    // the lever valve stays unbound.
    EXPECT_EQ(messaggi.numbers, std::vector<int>{459});
    EXPECT_EQ(vista_3d, 0);
    EXPECT_EQ(fuoco, 0);
    EXPECT_EQ(valvole[1].get_pulsante_plc(), 0);

    // Accepted: no new message, valve 1 gets pulsante_plc 1, the push-button points back to valve
    // 1, and the focus goes back once; Cancel hands it back again.
    d.Name->setEditText("V2");
    d.OKClick();
    EXPECT_EQ(messaggi.numbers, std::vector<int>{459});
    EXPECT_EQ(valvole[1].get_pulsante_plc(), 1);
    EXPECT_EQ(pulsanti[1].get_indice_valvola(), 1);
    EXPECT_EQ(fuoco, 1);
    d.CancelClick();
    EXPECT_EQ(fuoco, 2);
    // The services are reset so the lambda, which holds the local fuoco by reference, does not
    // outlive this test.
    reset_document_services();
}

// Three positions turned down with ori_cap store CHIUSI on the left and PNE_MOL on the right; a
// click at grid cell 10 places it modulo_griglia / g cells further right.
TEST_F(NewValve, ThreePositionValveTurnedDownLandsAModuleRight) {
    d.tre_pos->setChecked(true);
    d.ori_cap->setChecked(true);
    d.Name->setEditText("V3");
    d.OKClick();
    ASSERT_EQ(nuova_valvola_da_posare, 1);
    EXPECT_EQ(valvole[1].get_comando_sinistro(), "CHIUSI");
    EXPECT_EQ(valvole[1].get_comando_destro(), "PNE_MOL");
    const int g = passo_griglia;
    posa_elementi_nuovi(10 * g, 6 * g, 80, 60);
    EXPECT_EQ(valvole[1].get_x(), 10 + modulo_griglia / g);
}

} // namespace
// The preview is drawn by the sheet's painters and leaves the borrowed slot as it was.
TEST(ValvePreview, DrawsTheValveAndGivesTheSlotBack) {
    reset_store();
    valvole[max_valvole - 1].set_nome("KEEP");
    QImage i = figura_valvola(5, 2, "A", "PN", "PN", "ori_nor", 206, 200);
    // Every pixel that is not white counts, so a single drawn pixel is enough to pass.
    int scuri = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (i.pixelColor(x, y) != QColor(Qt::white)) ++scuri;
    EXPECT_GT(scuri, 0);
    EXPECT_EQ(valvole[max_valvole - 1].get_nome(), "KEEP");
}

// A contact's name label: beside it when drawn "destra", below when "sotto"; a PLC contact's
// (one position) stands 2 lower either way.
TEST(ContactNameLabel, PlacedByOrientationAndKind) {
    // The valve stands at (20, 30): destra puts the label at (+2, -6), sotto at (-4, +2) for two
    // positions.
    struct Caso {
        const char* orientamento;
        int posizioni, x, y;
    };
    const Caso casi[] = {{"destra", 2, 22, 24}, {"destra", 1, 22, 26}, {"sotto", 2, 16, 32}, {"sotto", 1, 16, 34}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.orientamento) + " " + std::to_string(c.posizioni));
        reset_store();
        valvola& v = valvole[1];
        v.set_nome("K1");
        v.set_numero_vie(10);
        v.set_numero_posizioni(c.posizioni);
        v.set_x(20);
        v.set_y(30);
        posiziona_etichetta_nome_valvola(1, 5, c.orientamento, "K1");
        EXPECT_EQ(etichette_nome_valvola[1].get_x(), c.x);
        EXPECT_EQ(etichette_nome_valvola[1].get_y(), c.y);
    }
}
