// The valve edit dialog: the activation shows the stored valve (an unchanged OK changes nothing,
// on every valve of the fixtures), the refusals of OK by number, and what OK and the uninstall
// write, with the linked PLC push-button and one undo snapshot.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

#include "document/containers.h"
#include "document/load_services.h"
#include "document/open.h"
#include "document/undo.h"
#include "document/writer.h"
#include "elements/valves/edit_valve_form.h"
#include "model/message_recorder.h"
#include "model/store.h"
#include "platform/text_list.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "test_support.h"

namespace {

// The valves and their labels as the document writes them.
std::string righe_valvole() {
    // Tests the valve edit dialog Tedit_valvola against the global store. Each test loads a
    // fixture or builds a sheet with circuito, opens a valve through apri (valvola_corrente, then
    // FormActivate), changes widgets and calls OKClick. Results are read from store fields
    // directly, or as the text lines scrivi_valvole writes, compared before and after OK. Refusals
    // are seen as the numbers MessageRecorder collects. SetUp fixes zoom, offsets and the language
    // "Inglese", and the expected widget texts in the tests depend on that language.
    annulla_disponibile = 0;
    scrivi_ripeti = 0;
    // The lines are read back from target_list(0) after scrivi_valvole(0). The list is cleared
    // before writing so the snapshot holds only these lines, and cleared after so the next call
    // starts empty. Both flags above are zeroed first, so every snapshot is written from the same
    // flag state.
    TextList& t = target_list(0);
    t.clear();
    scrivi_valvole(0);
    std::string s;
    for (int i = 0; i < t.count(); ++i)
        s += t[i] + "\n";
    t.clear();
    return s;
}

// Marks a label present with its text, position and content "nome", the form each label takes in
// these sheets.
void metti_etichetta(labella& e, const char* testo, int x, int y) {
    e.set_presente(1);
    e.set_testo(testo);
    e.set_x(x);
    e.set_y(y);
    e.set_contenuto("nome");
}

// Fills slot i of the global valves, with x = 10 * i and y = 30. For example, valve 3 sits at x
// 30, and its name label at (30, 28). The OK test checks that x is kept after a rename. The
// reference is returned so callers can add PLC addresses.
valvola& metti_valvola(int i, const char* nome, int vie, int pos, const char* sin, const char* des) {
    valvola& v = valvole[static_cast<size_t>(i)];
    v.set_nome(nome);
    v.set_numero_vie(vie);
    v.set_numero_posizioni(pos);
    v.set_tipo("A");
    v.set_comando_sinistro(sin);
    v.set_comando_destro(des);
    v.set_orientamento("ori_nor");
    v.set_posizione("NO");
    v.set_etichetta_sinistra("nome");
    v.set_etichetta_destra("nome");
    v.set_x(10 * i);
    v.set_y(30);
    metti_etichetta(etichette_nome_valvola[static_cast<size_t>(i)], nome, 10 * i, 28);
    return v;
}

// The coil name goes into the first sensor name. A "doppio" cylinder gets orientation
// "ori_des_vie_sotto" and every other kind "sotto".
void metti_attuatore(int i, const char* nome, const char* tipo, const char* bobina = "") {
    cilindro& c = cilindri[static_cast<size_t>(i)];
    c.set_nome(nome);
    c.set_tipo(tipo);
    c.set_nome_sensore_1(bobina);
    c.set_orientamento(std::string(tipo) == "doppio" ? "ori_des_vie_sotto" : "sotto");
}

class EditValve : public ::testing::Test {
  public:
    // The save question is always answered no, so loading a fixture gets an answer without a
    // prompt. aggiorna_misure_zoom must follow livello_zoom, since it recomputes the measures from
    // that level. edit_valvola points the global at this fixture's dialog.
    void SetUp() override {
        reset_store();
        reset_document_services();
        document_services().ask_to_save = [](bool) { return SaveAnswer::no; };
        livello_zoom = 3;
        aggiorna_misure_zoom();
        scostamento_x = scostamento_y = 0;
        lingua_corrente = "Inglese";
        undo_pending = 0;
        edit_valvola = &d;
    }
    void TearDown() override {
        // The global is cleared so it does not point at the dialog once the fixture is destroyed.
        // The language is restored because some tests switch to "Italiano".
        edit_valvola = nullptr;
        lingua_corrente = "Inglese";
    }
    // valvola_corrente must be set before FormActivate, which shows that valve. Calling apri again
    // rereads the store, so widget changes made without OK are dropped.
    void apri(int i) {
        valvola_corrente = i;
        d.FormActivate();
    }
    // A sheet with one element of every kind a name or address can collide with.
    void circuito() {
        // Cylinder A's limit switches a0 and a1 are names a limit-switch valve may take but a
        // distribution valve may not (458). The "triplo" entries Y1 and Y2 with coil "1" are what
        // the PLC label lists offer, K2 with "2" is not offered, and "quadro" S9 is the solenoid
        // offered when cabled.
        metti_attuatore(1, "A", "doppio");
        cilindri[1].set_primo_finecorsa("a0");
        cilindri[1].set_secondo_finecorsa("a1");
        metti_attuatore(2, "Y1", "triplo", "1");
        metti_attuatore(3, "Y2", "triplo", "1");
        metti_attuatore(4, "S9", "quadro");
        metti_attuatore(5, "K2", "triplo", "2");
        // 1: two positions, both controls electric, through the PLC.
        valvola& v1 = metti_valvola(1, "V1", 5, 2, "ELETTRICO", "ELETTRICO");
        v1.set_indirizzo_sinistro("Q0.0");
        v1.set_indirizzo_destro("Q0.1");
        metti_etichetta(etichette_primo_solenoide[1], "Y1", 6, 31);
        metti_etichetta(etichette_secondo_solenoide[1], "Y2", 22, 31);
        // 2: pneumatic pilots P1 and P2.
        metti_valvola(2, "V2", 5, 2, "PN", "PN");
        metti_etichetta(etichette_primo_solenoide[2], "P1", 16, 31);
        metti_etichetta(etichette_secondo_solenoide[2], "P2", 32, 31);
        // 3: lever with spring return, the worked example's valve.
        metti_valvola(3, "V3", 3, 2, "LEVA", "MOLLA");
        // 4: three positions, electric with springs, through the PLC.
        valvola& v4 = metti_valvola(4, "V4", 5, 3, "CHIUSI", "ELE_MOL");
        v4.set_indirizzo_sinistro("Q1.0");
        v4.set_indirizzo_destro("Q1.1");
        metti_etichetta(etichette_primo_solenoide[4], "Y1", 36, 31);
        metti_etichetta(etichette_secondo_solenoide[4], "Y2", 52, 31);
        // 5: another valve's PLC address.
        valvola& v5 = metti_valvola(5, "V5", 3, 2, "ELETTRICO", "MOLLA");
        v5.set_indirizzo_sinistro("Q0.5");
        metti_etichetta(etichette_primo_solenoide[5], "Y1", 46, 31);
        // Two timers of different types, so a name clash with each gives a different number: 600
        // for "ton" T1 and 653 for "ritardo_ins" T2.
        logici[1].set_nome("T1");
        logici[1].set_tipo("ton");
        logici[1].set_presente(1);
        logici[2].set_nome("T2");
        logici[2].set_tipo("ritardo_ins");
        logici[2].set_presente(1);
        // A PLC push-button named PB, whose name a valve may not take (458).
        pulsanti[1].set_nome("PB");
        pulsanti[1].set_presente(1);
        pulsanti[1].set_tipo("plc");
    }
    // Sets the editable text without selecting a list item, the way typing into the combo would.
    static void testo(QComboBox* c, const char* t) { c->setEditText(t); }
    // The "New" button of a side whose tag is `tag`.
    QRadioButton* bottone(bool destro, const std::string& tag) {
        if (!destro) {
            const std::pair<QRadioButton*, std::string*> b[] = {{d.new_azio_sin_1, &d.valore_new_azio_sin_1},
                                                                {d.new_azio_sin_2, &d.valore_new_azio_sin_2},
                                                                {d.new_azio_sin_3, &d.valore_new_azio_sin_3},
                                                                {d.new_azio_sin_4, &d.valore_new_azio_sin_4}};
            for (auto [r, t] : b)
                if (*t == tag) return r;
        } else {
            const std::pair<QRadioButton*, std::string*> b[] = {{d.new_azio_des_1, &d.valore_new_azio_des_1},
                                                                {d.new_azio_des_2, &d.valore_new_azio_des_2},
                                                                {d.new_azio_des_3, &d.valore_new_azio_des_3}};
            for (auto [r, t] : b)
                if (*t == tag) return r;
        }
        return nullptr;
    }
    Tedit_valvola d;
    MessageRecorder messaggi;
};

// Runs both languages over every .pn2 fixture and every valve that valvola_modificabile accepts,
// checking that an untouched OK writes identical lines. reset_store before each load keeps one
// file's valves out of the next.
TEST_F(EditValve, UnchangedOkKeepsEveryValveOfTheFixtures) {
    int provate = 0;
    const QStringList file = QDir(QUORVANE_FIXTURES).entryList({"*.pn2"}, QDir::Files);
    for (const char* lingua : {"Inglese", "Italiano"}) {
        lingua_corrente = lingua;
        for (const QString& f : file) {
            reset_store();
            ASSERT_TRUE(carica_da_percorso((QString(QUORVANE_FIXTURES) + "/" + f).toStdString()));
            for (int i = 1; i < max_valvole; ++i) {
                if (!valvola_modificabile(i)) continue;
                const std::string prima = righe_valvole();
                const std::string nome = valvole[static_cast<size_t>(i)].get_nome();
                apri(i);
                d.OKClick();
                EXPECT_EQ(righe_valvole(), prima) << f.toStdString() << " " << nome << " " << lingua;
                ++provate;
            }
        }
    }
    // At least 21 valves must have been tried, so the loop cannot pass on fixtures that hold no
    // editable valve.
    EXPECT_GT(provate, 20);
    EXPECT_TRUE(messaggi.numbers.empty());
}

TEST_F(EditValve, ActivationShowsTheStoredValve) {
    circuito();
    apri(3); // lever with spring return
    EXPECT_EQ(d.old_name->text(), "V3");
    EXPECT_TRUE(d.old_type->isChecked());
    EXPECT_EQ(d.old_type->text(), "Distribution");
    EXPECT_EQ(d.new_type->text(), "Limit Switch / Sensor");
    EXPECT_TRUE(d.new_vie_3->isChecked());
    EXPECT_EQ(d.old_tipo_AB->text(), "NC");
    EXPECT_EQ(d.new_tipo_AB->text(), "NO");
    EXPECT_TRUE(d.old_azio_sin->isChecked());
    EXPECT_EQ(d.old_azio_sin->text(), "Lever");
    EXPECT_TRUE(d.old_azio_des->isChecked());
    EXPECT_EQ(d.old_azio_des->text(), "Spring");
    EXPECT_EQ(d.new_azio_des_3->text(), "Lever"); // "Nothing" reads as a lever
    EXPECT_TRUE(d.new_azio_des_3->isEnabled());
    EXPECT_FALSE(d.new_azio_des_1->isEnabled());
    EXPECT_FALSE(d.box_label_uno->isVisibleTo(&d));
    EXPECT_FALSE(d.Radio_plc->isEnabled());
    EXPECT_EQ(Tedit_valvola::figura(d.valv), "V3_NC_SU");
    EXPECT_EQ(Tedit_valvola::figura(d.azio_sin), "LEVA_SU");
    EXPECT_EQ(Tedit_valvola::figura(d.azio_des), "MOLLA_SU");
    // Lever alone: "Nothing" on the right, and the spring goes.
    d.new_azio_des_3->setChecked(true);
    EXPECT_FALSE(d.old_azio_des->isChecked());
    EXPECT_EQ(Tedit_valvola::figura(d.azio_des), "vuota");

    // The language is switched before apri, so activation builds Italian texts, including the
    // title with its leading space.
    lingua_corrente = "Italiano";
    apri(1);
    EXPECT_EQ(d.windowTitle(), " Modifica Valvola");
    EXPECT_EQ(d.old_azio_sin->text(), "Elettrico");
    EXPECT_TRUE(d.Radio_plc->isChecked());
    EXPECT_TRUE(d.box_label_uno->isVisibleTo(&d));
    EXPECT_TRUE(d.box_label_due->isVisibleTo(&d));
    EXPECT_TRUE(d.new_plc_primo->isEnabled());
    EXPECT_EQ(d.Edit1->text(), "Q0.0");
    EXPECT_EQ(d.old_eti_secondo->text(), "Y2");
    EXPECT_EQ(d.new_eti_primo->count(), 2); // the PLC output coils Y1 and Y2

    apri(4); // three positions
    EXPECT_TRUE(d.tre_posizioni());
    EXPECT_TRUE(d.cen_chi->isChecked());
    EXPECT_TRUE(d.ele_mol->isChecked());
    EXPECT_EQ(d.vecchio_az->text(), "Elettrico con ritorno a molla");
    EXPECT_FALSE(d.new_vie_2->isEnabled());
    EXPECT_TRUE(d.Radio_plc->isChecked());
    EXPECT_EQ(Tedit_valvola::figura(d.valv), "SU_5_3_chiusi");
    // A lever on both sides of a three-position valve hides the first label box and disables the
    // PLC, as a lever does on two positions.
    d.lev_lev->setChecked(true);
    EXPECT_FALSE(d.box_label_uno->isVisibleTo(&d));
    EXPECT_FALSE(d.Radio_plc->isEnabled());
    EXPECT_EQ(Tedit_valvola::figura(d.molla_sin), "vuota");
}

TEST_F(EditValve, ControlRefreshKeepsTheChoicesConsistent) {
    circuito();
    // A second sensor s2 on cylinder A adds a third name to the limit-switch list, shown last.
    cilindri[1].set_sensore_2_presente(1);
    cilindri[1].set_nome_sensore_2("s2");
    // A roller valve: a limit switch offered the cylinders' limit switches and sensors as names.
    metti_valvola(6, "a0", 3, 2, "ROTELLA", "MOLLA");
    apri(6);
    EXPECT_EQ(d.old_type->text(), "Limit Switch / Sensor");
    EXPECT_EQ(d.new_type->text(), "Distribution");
    EXPECT_TRUE(d.new_vie_3->isChecked());
    for (QRadioButton* b : {d.new_vie_2, d.new_vie_4, d.new_vie_5, d.new_azio_sin_1, d.new_azio_des_1})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(d.GroupBox6->isVisibleTo(&d));
    ASSERT_EQ(d.new_name->count(), 3);
    EXPECT_EQ(d.new_name->itemText(2), "s2");
    // Made a distribution valve: the roller goes and the first alternatives are chosen.
    d.new_type->setChecked(true);
    EXPECT_FALSE(d.old_azio_sin->isEnabled());
    EXPECT_FALSE(d.old_azio_sin->isChecked());
    EXPECT_TRUE(d.new_azio_sin_1->isChecked());
    EXPECT_EQ(d.valore_new_azio_sin_1, "Button");
    EXPECT_TRUE(d.new_vie_2->isEnabled());

    // A pneumatic valve made a limit switch: three ports, roller and spring.
    apri(2);
    d.new_type->setChecked(true);
    EXPECT_TRUE(d.new_vie_3->isChecked());
    EXPECT_FALSE(d.new_vie_5->isEnabled());
    EXPECT_EQ(d.valore_new_azio_sin_4, "Roller");
    EXPECT_TRUE(d.new_azio_sin_4->isChecked());
    EXPECT_FALSE(d.box_label_uno->isVisibleTo(&d));
    testo(d.new_name, "a1"); // a limit switch may take a limit switch's name
    d.OKClick();
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(valvole[2].get_nome(), "a1");
    EXPECT_EQ(valvole[2].get_comando_sinistro(), "ROTELLA");
    EXPECT_EQ(valvole[2].get_comando_destro(), "MOLLA");
    EXPECT_EQ(valvole[2].get_numero_vie(), 3);
    // With a roller there is no control label, so the stored P1 label of V2 is removed.
    EXPECT_EQ(etichette_primo_solenoide[2].get_presente(), 0);

    // A lever on the left leaves only "Nothing" on the right, and no control labels.
    apri(1);
    bottone(false, "Lever")->setChecked(true);
    EXPECT_TRUE(bottone(true, "Nothing")->isChecked());
    EXPECT_FALSE(d.old_azio_des->isEnabled());
    EXPECT_EQ(d.azionamento_destro_scelto, "Nothing");
    EXPECT_FALSE(d.box_label_due->isVisibleTo(&d));
    EXPECT_FALSE(d.GroupBox8->isVisibleTo(&d));
    EXPECT_FALSE(d.Radio_plc->isEnabled());
    EXPECT_FALSE(d.new_plc_primo->isEnabled());

    // Cabling lists the solenoids, the PLC the output coils numbered "1".
    apri(1);
    d.Radio_cab->setChecked(true);
    ASSERT_EQ(d.new_eti_primo->count(), 1);
    EXPECT_EQ(d.new_eti_primo->itemText(0), "S9");
    EXPECT_FALSE(d.new_plc_secondo->isEnabled());
    d.Radio_plc->setChecked(true);
    EXPECT_EQ(d.new_eti_secondo->count(), 2);
    EXPECT_TRUE(d.new_plc_secondo->isEnabled());
}

// One refused OK. caso names the case in failure output, valvola is the slot opened, cambia
// changes widgets between activation and OK, and messaggio is the only number expected.
struct Rifiuto {
    const char* caso;
    int valvola;
    std::function<void(EditValve&, Tedit_valvola&)> cambia;
    int messaggio;
};

class EditValveChecks : public EditValve {
  public:
    // Store and sheet are rebuilt for each case so no earlier case leaks in. The snapshot is taken
    // after cambia, so only what OK writes is compared. A refusal must leave the typed name as
    // typed, raise exactly one message and leave undo_pending at 0.
    void prova(const Rifiuto& r) {
        reset_store();
        circuito();
        messaggi.numbers.clear();
        apri(r.valvola);
        r.cambia(*this, d);
        const std::string prima = righe_valvole();
        const QString digitato = d.new_name->currentText();
        d.OKClick();
        EXPECT_EQ(righe_valvole(), prima) << r.caso;
        EXPECT_EQ(d.new_name->currentText(), digitato) << r.caso;
        ASSERT_EQ(messaggi.numbers.size(), 1u) << r.caso;
        EXPECT_EQ(messaggi.numbers[0], r.messaggio) << r.caso;
        EXPECT_EQ(undo_pending, 0) << r.caso;
    }
};

TEST_F(EditValveChecks, EachRefusalHasItsNumber) {
    using E = EditValve;
    using D = Tedit_valvola;
    const Rifiuto casi[] = {
        // name checks, both kinds
        {"name with a comma", 1, [](E&, D& d) { E::testo(d.new_name, "V,9"); }, 41},
        {"name of a cylinder", 1, [](E&, D& d) { E::testo(d.new_name, "A"); }, 458},
        {"name of another valve", 1, [](E&, D& d) { E::testo(d.new_name, "V2"); }, 458},
        {"name of a PLC push-button", 1, [](E&, D& d) { E::testo(d.new_name, "PB"); }, 458},
        {"name of a PLC timer", 1, [](E&, D& d) { E::testo(d.new_name, "T1"); }, 600},
        {"name of a timer", 1, [](E&, D& d) { E::testo(d.new_name, "T2"); }, 653},
        {"name of a limit switch", 1, [](E&, D& d) { E::testo(d.new_name, "a0"); }, 458},
        {"name of a pilot", 1, [](E&, D& d) { E::testo(d.new_name, "P1"); }, 495},
        {"three positions, name of a pilot", 4, [](E&, D& d) { E::testo(d.new_name, "P2"); }, 495},
        // actuator names, two positions
        {"left pilot of another valve", 1, [](E&, D& d) { E::testo(d.new_eti_primo, "P1"); }, 491},
        {"right pilot of another valve", 1, [](E&, D& d) { E::testo(d.new_eti_secondo, "P2"); }, 492},
        {"left name with a comma", 1, [](E&, D& d) { E::testo(d.new_eti_primo, "Y,1"); }, 41},
        {"left name with a line break", 1, [](E&, D& d) { E::testo(d.new_eti_primo, "Y\n1"); }, 845},
        {"name with a tab", 1, [](E&, D& d) { E::testo(d.new_name, "V\t9"); }, 845},
        {"left name of a solenoid on the PLC", 1, [](E&, D& d) { E::testo(d.new_eti_primo, "S9"); }, 493},
        {"left name of a PLC timer", 1, [](E&, D& d) { E::testo(d.new_eti_primo, "T1"); }, 634},
        {"right name of a PLC timer", 1, [](E&, D& d) { E::testo(d.new_eti_secondo, "T1"); }, 636},
        {"same names left and right", 1, [](E&, D& d) { E::testo(d.new_eti_primo, "Y2"); }, 501},
        {"left electric without a name", 5,
         [](E&, D& d) {
             // V5's left label holds "Y1"; a cabled valve with an empty label text.
             d.old_eti_primo->clear();
         },
         520},
        // addresses, two positions
        {"left address used", 1, [](E&, D& d) { d.new_plc_primo->setText("Q0.5"); }, 592},
        {"right address used, right name unchanged", 1, [](E&, D& d) { d.new_plc_secondo->setText("Q0.5"); },
         593},
        {"right address with a comma", 1, [](E&, D& d) { d.new_plc_secondo->setText("Q,1"); }, 41},
        {"right address with a line break", 1, [](E&, D& d) { d.new_plc_secondo->setText("Q\r1"); }, 845},
        {"same address both sides", 1,
         [](E&, D& d) {
             // Q3.0 is used nowhere else, so the only clash is between the two sides (599), unlike
             // Q0.5, which V5 holds (592, 593).
             d.new_plc_primo->setText("Q3.0");
             d.new_plc_secondo->setText("Q3.0");
         },
         599},
        {"same address as the other side's stored one", 1,
         [](E&, D& d) { d.new_plc_secondo->setText("Q0.0"); }, 593},
        {"left address required on the PLC", 5, [](E&, D& d) { d.Edit1->clear(); }, 573},
        {"right address required on the PLC", 1, [](E&, D& d) { d.Edit3->clear(); }, 574},
        // controls
        {"pneumatic left, nothing right", 2, [](E& e, D&) { e.bottone(true, "Nothing")->setChecked(true); },
         754},
        // three positions
        {"three positions, left name of a PLC timer", 4, [](E&, D& d) { E::testo(d.new_eti_primo, "T1"); },
         634},
        {"three positions, right name of a PLC timer", 4, [](E&, D& d) { E::testo(d.new_eti_secondo, "T1"); },
         636},
        {"three positions, PLC and a solenoid", 4, [](E&, D& d) { E::testo(d.new_eti_secondo, "S9"); }, 637},
        {"three positions, cabled and a PLC coil", 4,
         [](E&, D& d) {
             // Once cabled, Y1, a PLC coil name, is refused on the right.
             d.Radio_cab->setChecked(true);
             E::testo(d.new_eti_secondo, "Y1");
         },
         636},
        {"three positions, right address used, name unchanged", 4,
         [](E&, D& d) { d.new_plc_secondo->setText("Q0.5"); }, 593},
        {"three positions, same address both sides", 4, [](E&, D& d) { d.new_plc_primo->setText("Q1.1"); },
         592},
        {"three positions, same new address both sides", 4,
         [](E&, D& d) {
             // As in the two-position case, a fresh address on both sides gives 599.
             d.new_plc_primo->setText("Q4.0");
             d.new_plc_secondo->setText("Q4.0");
         },
         599},
        {"three positions, electric without a name", 4, [](E&, D& d) { d.old_eti_secondo->clear(); }, 521},
    };
    // All cases run in one test. prova resets the store each time, and caso tells which case
    // failed.
    for (const Rifiuto& r : casi)
        prova(r);
}

TEST_F(EditValve, OkWritesTheValveItsLabelsAndItsPushButton) {
    circuito();
    // V3 is worked from the PLC push-button of the same name.
    pulsanti[2].set_nome("V3");
    pulsanti[2].set_presente(1);
    pulsanti[2].set_tipo("plc");
    pulsanti[2].set_modo("mono");
    etichette_nome_pulsanti[2].set_testo("V3");
    etichette_nome_pulsanti[2].set_presente(1);
    valvole[3].set_pulsante_plc(2);
    apri(3);
    // The surrounding spaces are trimmed, so the stored name is "V30".
    testo(d.new_name, " V30 ");
    d.new_or_2->setChecked(true); // "ver_des"
    d.OKClick();
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(valvole[3].get_nome(), "V30");
    EXPECT_EQ(valvole[3].get_orientamento(), "ver_des");
    EXPECT_EQ(valvole[3].get_comando_destro(), "MOLLA");
    EXPECT_EQ(pulsanti[2].get_nome(), "V30");
    // After OK the linked button's mode is "bista", where it was "mono" before.
    EXPECT_EQ(pulsanti[2].get_modo(), "bista");
    EXPECT_EQ(etichette_nome_pulsanti[2].get_testo(), "V30");
    EXPECT_EQ(etichette_nome_valvola[3].get_testo(), "V30");
    EXPECT_EQ(etichette_nome_valvola[3].get_x(), 30); // kept where it was
    // One undo snapshot is taken for the whole OK, valve and button together.
    EXPECT_EQ(undo_pending, 1);

    // A pneumatic pilot in place of the lever: the push-button goes.
    apri(3);
    bottone(false, "Pneumatic")->setChecked(true);
    testo(d.new_eti_primo, "P9");
    d.OKClick();
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(valvole[3].get_comando_sinistro(), "PN");
    EXPECT_EQ(valvole[3].get_pulsante_plc(), 0);
    EXPECT_EQ(pulsanti[2].get_presente(), 0);
    EXPECT_EQ(etichette_nome_pulsanti[2].get_presente(), 0);
    EXPECT_EQ(etichette_primo_solenoide[3].get_testo(), "P9");

    // A hidden name label shown again is placed beside the valve with the valve's own name.
    etichette_nome_valvola[2].set_presente(0);
    apri(2);
    d.eti_nome->setChecked(true);
    d.OKClick();
    EXPECT_EQ(etichette_nome_valvola[2].get_presente(), 1);
    EXPECT_EQ(etichette_nome_valvola[2].get_testo(), "V2");
    EXPECT_EQ(etichette_nome_valvola[2].get_x(), valvole[2].get_x());

    // A control whose label box goes loses its label, its text, its label kind and its address.
    apri(5);
    bottone(false, "Button")->setChecked(true);
    d.OKClick();
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(valvole[5].get_comando_sinistro(), "BOTTONE");
    EXPECT_EQ(etichette_primo_solenoide[5].get_presente(), 0);
    EXPECT_EQ(etichette_primo_solenoide[5].get_testo(), "");
    EXPECT_EQ(valvole[5].get_etichetta_sinistra(), "");
    EXPECT_EQ(valvole[5].get_indirizzo_sinistro(), "");

    // Cabling empties both PLC addresses.
    apri(1);
    d.Radio_cab->setChecked(true);
    d.OKClick();
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(valvole[1].get_indirizzo_sinistro(), "");
    EXPECT_EQ(valvole[1].get_indirizzo_destro(), "");
}

TEST_F(EditValve, UninstallRemovesTheValveAndItsPushButtonInOneUndo) {
    circuito();
    pulsanti[2].set_nome("V3");
    pulsanti[2].set_presente(1);
    pulsanti[2].set_tipo("plc");
    // The link is set both ways, valve 3 to button 2 and button 2 to valve 3, before the
    // uninstall.
    pulsanti[2].set_indice_valvola(3);
    etichette_nome_pulsanti[2].set_presente(1);
    valvole[3].set_pulsante_plc(2);
    apri(3);
    testo(d.new_name, "A"); // ignored: nothing is checked on an uninstall
    d.elimina->setChecked(true);
    d.OKClick();
    EXPECT_TRUE(messaggi.numbers.empty());
    EXPECT_EQ(valvole[3].get_nome(), "");
    EXPECT_EQ(etichette_nome_valvola[3].get_presente(), 0);
    EXPECT_EQ(pulsanti[2].get_presente(), 0);
    EXPECT_EQ(etichette_nome_pulsanti[2].get_presente(), 0);
    // Valve and push-button are removed under a single undo snapshot.
    EXPECT_EQ(undo_pending, 1);
    // One restore brings back both the valve's name and the button's.
    ripristina_undo();
    EXPECT_EQ(valvole[3].get_nome(), "V3");
    EXPECT_EQ(pulsanti[2].get_nome(), "V3");
}

} // namespace
