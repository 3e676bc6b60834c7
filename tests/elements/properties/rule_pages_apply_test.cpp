// The OKs of the counter, comparison, timer, relay coil and contact pages, without the dialog:
// each chain in its order, the trimmed name checked and written alike, timer numbers, indicator
// lamps and the PLC push-button of a push-button contact.
#include <functional>
#include <string>
#include <vector>

#include "elements/logic/electric_apply.h"
#include "elements/properties/rule_pages_apply.h"
#include "model/logic_elements.h"
#include "model/message_recorder.h"
#include "property_fixture.h"
#include "sheet/globals.h"
#include "sheet/zoom_geometry.h"
#include "simulation/control/simulation_services.h"

namespace {

// Adds detail-line recording to the base fixture, plus helpers that fill one slot of the global
// element tables with a known record at fixed coordinates.
class RulePages : public PropertyFixture {
  protected:
    void SetUp() override {
        PropertyFixture::SetUp();
        // An empty optional is logged as an empty string, so a detail call without text still
        // shows up as one entry.
        simulation_services().show_detail = [this](const std::optional<std::string>& t) { dettagli.push_back(t.value_or("")); };
    }
    void TearDown() override {
        // Unhooked before the base TearDown runs, the reverse of the order used in SetUp.
        simulation_services().show_detail = nullptr;
        PropertyFixture::TearDown();
    }
    // Logic slot i becomes present with the given kind, name and family (2 unless given), at (20,
    // 30). Label positions are checked against this point: the counter rename expects its name
    // label at (21, 27).
    logico& logico_in(int i, const char* tipo, const char* nome, int famiglia = 2) {
        logico& l = logici[static_cast<size_t>(i)];
        l.set_presente(1);
        l.set_tipo(tipo);
        l.set_nome(nome);
        l.set_famiglia(famiglia);
        l.set_x(20);
        l.set_y(30);
        return l;
    }
    // The lamp's type decides whether a counter or timer rename reaches it. The tests show that
    // "contatore" and "temporizzatore" lamps follow the rename, while "plc" and "cablato" lamps
    // keep the old name.
    lampada& spia(int k, const char* nome, const char* tipo) {
        lampada& l = lampade[static_cast<size_t>(k)];
        l.set_presente(1);
        l.set_nome(nome);
        l.set_tipo(tipo);
        l.set_indirizzo("Q0.1");
        return l;
    }
    // Builds a relay coil in a cylinder slot. The coil kind goes in the first limit-switch field
    // and the name is repeated in the second. A "1" in sensor name 1 marks a PLC coil. The coil
    // sits at (40, 50), the origin from which time-label offsets are measured.
    cilindro& bobina(int i, const char* nome, const char* kind, bool plc = false) {
        cilindro& c = cilindri[static_cast<size_t>(i)];
        c.set_tipo("triplo");
        c.set_nome(nome);
        c.set_primo_finecorsa(kind);
        c.set_secondo_finecorsa(nome);
        c.set_nome_sensore_1(plc ? "1" : "");
        c.set_x(40);
        c.set_y(50);
        return c;
    }
    // Builds a contact in a valve slot with 10 ways and its command in the left command field.
    // Passing 1 position gives the PLC-input record used in the PLC-input tests.
    valvola& contatto(int i, const char* nome, const char* comando, int posizioni = 2) {
        valvola& v = valvole[static_cast<size_t>(i)];
        v.set_numero_vie(10);
        v.set_nome(nome);
        v.set_comando_sinistro(comando);
        v.set_numero_posizioni(posizioni);
        v.set_tipo("A");
        v.set_orientamento("sotto");
        return v;
    }
    // Sums the occupancy flags, so it is the count of timer numbers taken. A double timer or
    // double-timer coil counts 2.
    int numeri_dati() const {
        int n = 0;
        for (u8 f : numeri_timer_occupati) n += f;
        return n;
    }
    // Its numbers are cleared before each case, so an expectation sees only the messages of that
    // one call.
    MessageRecorder messaggi;
    std::vector<std::string> dettagli;
};

// Range is 1 to 99, with 479 for text that is not a valid number and 478 for a number out of
// range. "0" counts as invalid, not out of range. Leading zeros are accepted at any length. A
// twenty-digit value is reported as out of range, not wrapped. On failure v keeps its -1.
TEST(NumberField, DigitsRangeAndOverlongStrings) {
    struct Caso {
        const char* testo;
        int esito, valore;
    } casi[] = {{"05", 0, 5}, {"99", 0, 99}, {"0", 479, -1}, {"1a", 479, -1}, {"", 479, -1},
                {"100", 478, -1}, {"0000000000000000000007", 0, 7}, {"99999999999999999999", 478, -1}};
    for (const Caso& c : casi) {
        int v = -1;
        EXPECT_EQ(esito_numero(c.testo, 1, 99, 479, 478, v), c.esito) << c.testo;
        EXPECT_EQ(v, c.valore) << c.testo;
    }
}

// Each refused case must raise exactly one message and write nothing. The name is checked against
// a timer and a solenoid, then for a comma, and only then is the value checked. An empty value is
// refused here only for the down counter.
TEST_F(RulePages, CounterChainRefusesInItsOrderAndWritesNothing) {
    logico& e = logico_in(3, "conta_su", "C1");
    e.set_valore_preimpostato(5);
    logico_in(4, "ton", "T9", 0);
    cilindri[2].set_nome("Y1");
    cilindri[2].set_tipo("quadro");
    struct Caso {
        const char *nome, *valore, *tipo;
        int messaggio;
    } casi[] = {{"T9", "", "conta_su", 653},   {"Y1", "", "conta_su", 500},     {"C,2", "", "conta_su", 41},
                {"", "12a", "conta_su", 477},  {"", "0", "conta_su", 477},      {"", "10000", "conta_su", 475},
                {"", "99999999999999", "conta_su", 475},
                {"", "", "conta_giu", 477}};
    for (const Caso& c : casi) {
        messaggi.numbers.clear();
        // Only the new name, value and kind vary between cases; the old name stays "C1".
        EXPECT_FALSE(applica_contatore({3, false, c.valore, c.nome, "C1", std::string(c.tipo), std::nullopt, true, true, false}))
            << c.nome << c.valore;
        ASSERT_EQ(messaggi.numbers.size(), 1u);
        EXPECT_GE(messaggi.numbers[0], 1);
        // The solenoid clash only has to give one positive message number, whichever it is.
        if (c.messaggio != 500) {
            EXPECT_EQ(messaggi.numbers[0], c.messaggio) << c.nome << c.valore;
        }
    }
    // Proves the chain wrote nothing: no undo snapshot is pending and kind and preset keep their
    // values.
    EXPECT_EQ(undo_pending, 0);
    EXPECT_EQ(e.get_tipo(), "conta_su");
    EXPECT_EQ(e.get_valore_preimpostato(), 5);
}

TEST_F(RulePages, CounterRenameReachesEveryIndicatorLampOfItsKindAndUninstallEmptiesThemAll) {
    logico_in(6, "conta_giu", "C1").set_valore_preimpostato(4);
    spia(1, "C1", "contatore");
    spia(2, "C1", "plc");
    spia(3, "C1", "contatore");
    spia(4, "C1", "contatore");
    // Both strings are trimmed: " 0007 " reads as 7 and " C2 " becomes C2. For this down counter
    // both the preset and the current value become 7.
    ASSERT_TRUE(applica_contatore({6, false, " 0007 ", " C2 ", "C1", std::string("conta_giu"), std::nullopt, true, false, true}));
    const logico& e = logici[6];
    EXPECT_EQ(e.get_nome(), "C2");
    EXPECT_EQ(e.get_valore_preimpostato(), 7);
    EXPECT_EQ(e.get_valore_corrente(), 7);
    for (int k : {1, 3, 4}) {
        EXPECT_EQ(lampade[static_cast<size_t>(k)].get_nome(), "C2");
        EXPECT_EQ(etichette_nome_lampade[static_cast<size_t>(k)].get_testo(), "C2");
        // The address label of each renamed indicator lamp shows the logic slot index, 6.
        EXPECT_EQ(etichette_indirizzo_lampade[static_cast<size_t>(k)].get_testo(), "6");
    }
    EXPECT_EQ(lampade[2].get_nome(), "C1"); // a PLC lamp of that name is no indicator
    EXPECT_EQ(etichette_logici[6].get_presente(), 1);
    // With the element at (20, 30) at zoom 3, the name label lands one unit right and three up.
    EXPECT_EQ(etichette_logici[6].get_x(), 21);
    EXPECT_EQ(etichette_logici[6].get_y(), 27);

    // Uninstall needs only the index and the delete flag; every other field keeps its default.
    VociContatore via;
    via.indice = 6;
    via.elimina = true;
    ASSERT_TRUE(applica_contatore(via));
    EXPECT_EQ(e.get_presente(), 0);
    for (int k : {1, 3, 4}) {
        const lampada& l = lampade[static_cast<size_t>(k)];
        EXPECT_EQ(l.get_presente(), 0);
        EXPECT_EQ(l.get_nome(), "");
        EXPECT_EQ(l.get_tipo(), "");
        EXPECT_EQ(l.get_indirizzo(), "");
    }
    EXPECT_EQ(lampade[2].get_presente(), 1);
    // Neither the rename nor the uninstall shows any message.
    EXPECT_TRUE(messaggi.numbers.empty());
}

TEST_F(RulePages, CounterKindSetsTheCurrentValue) {
    logico& e = logico_in(2, "conta_giu", "C1");
    e.set_valore_preimpostato(9);
    e.set_orientamento("des");
    e.set_famiglia(1);
    // Switching to an up counter resets the current value to 0, while the preset of 9 stays. The
    // new orientation is taken from the optional field.
    ASSERT_TRUE(applica_contatore({2, false, "", "", "C1", std::string("conta_su"), std::string("sot"), false, true, false}));
    EXPECT_EQ(e.get_tipo(), "conta_su");
    EXPECT_EQ(e.get_valore_corrente(), 0);
    EXPECT_EQ(e.get_valore_preimpostato(), 9);
    EXPECT_EQ(e.get_orientamento(), "sot");
    EXPECT_EQ(e.get_soggetto_snap(), 0); // the snap box is hidden on a pneumatic counter
}

// Each term may be a number or a counter name. A timer name is refused with a detail line that
// says which term it was. A comma gives 41, and an overlong number is out of range just like
// 10000.
TEST_F(RulePages, ComparisonTermsWithTheirDetailLines) {
    logico& e = logico_in(5, "uguale", "", 4);
    e.set_primo_operando(3);
    logico_in(7, "conta_su", "CNT", 3);
    logico_in(8, "ton", "TT", 0);
    struct Caso {
        const char *t1, *t2;
        int messaggio;
        const char* dettaglio;
    } casi[] = {{"1,2", "", 41, nullptr},
                {"10000", "", 668, nullptr},
                {"99999999999", "", 668, nullptr},
                {"TT", "", 664, "First term: TT"},
                {"CNT", "TT", 664, "Second term: TT"}};
    for (const Caso& c : casi) {
        messaggi.numbers.clear();
        dettagli.clear();
        // The failing cases give no destination, so each case checks the terms alone.
        EXPECT_FALSE(applica_confronto({5, false, c.t1, c.t2, "", std::nullopt, false}));
        EXPECT_EQ(messaggi.numbers, std::vector<int>{c.messaggio}) << c.t1 << c.t2;
        EXPECT_EQ(dettagli, c.dettaglio ? std::vector<std::string>{c.dettaglio} : std::vector<std::string>{});
    }
    EXPECT_EQ(undo_pending, 0);
    // " CNT " is trimmed and stored as the first operand's name, with the numeric operand set to
    // 0. "9999" is stored as a number, and the destination text "7" is dropped.
    ASSERT_TRUE(applica_confronto({5, false, " CNT ", "9999", "7", std::string("minore"), true}));
    EXPECT_EQ(e.get_primo_operando(), 0);
    EXPECT_EQ(e.get_nome_primo_operando(), "CNT");
    EXPECT_EQ(e.get_secondo_operando(), 9999);
    EXPECT_EQ(e.get_destinazione(), ""); // a comparison has no destination
    EXPECT_EQ(e.get_tipo(), "minore");
    // A number replaces the stored name. An empty second term leaves the previous 9999 in place.
    ASSERT_TRUE(applica_confronto({5, false, "12", "", "", std::nullopt, true}));
    EXPECT_EQ(e.get_primo_operando(), 12);
    EXPECT_EQ(e.get_nome_primo_operando(), "");
    EXPECT_EQ(e.get_secondo_operando(), 9999);
}

// An operation (family 5) checks its destination. A bare number is refused first, then a timer
// name. With the language set to Italian, the detail line comes out in Italian.
TEST_F(RulePages, OperationDestinationChecks) {
    logico& e = logico_in(5, "addizione", "", 5);
    logico_in(8, "ton", "TT", 0);
    lingua_corrente = "Italiano";
    EXPECT_FALSE(applica_confronto({5, false, "", "", "7", std::nullopt, false}));
    EXPECT_FALSE(applica_confronto({5, false, "", "", "TT", std::nullopt, false}));
    EXPECT_EQ(messaggi.numbers, (std::vector<int>{584, 664}));
    EXPECT_EQ(dettagli, std::vector<std::string>{"Destinazione: TT"});
    ASSERT_TRUE(applica_confronto({5, false, "", "", "NUOVO", std::string("divisione"), false}));
    EXPECT_EQ(e.get_destinazione(), "NUOVO");
    EXPECT_EQ(e.get_tipo(), "divisione");
}

// The old name is read from the slot's current record, so the slot must be filled before this is
// called.
VociTemporizzatore timer(int i, const char* tipo, const char* on = "", const char* off = "", bool doppio = false) {
    VociTemporizzatore v;
    v.indice = i;
    v.tipo = tipo;
    v.tempo = on;
    v.secondo_tempo = off;
    v.doppio = doppio;
    v.nome_vecchio = logici[static_cast<size_t>(i)].get_nome();
    return v;
}

// The timer already holds a number from take_timer_number before the cases run. Each bad ON or OFF
// time, and a double timer with both times empty, is refused with one message.
TEST_F(RulePages, TimerTimesAndTheMissingDelay) {
    logico& e = logico_in(4, "ritardo_ins", "T1");
    e.set_ritardo_impostato(6);
    e.set_numero(take_timer_number(false));
    struct Caso {
        const char *on, *off;
        bool doppio;
        int messaggio;
    } casi[] = {{"0", "", false, 479}, {"1a", "", false, 479}, {"100", "", false, 478},
                {"", "", true, 480},   {"", "7 ", true, 479},  {"", "100", true, 478}};
    for (const Caso& c : casi) {
        messaggi.numbers.clear();
        EXPECT_FALSE(applica_temporizzatore(timer(4, c.doppio ? "ritardo_doppio" : "ritardo_ins", c.on, c.off, c.doppio)));
        EXPECT_EQ(messaggi.numbers, std::vector<int>{c.messaggio}) << c.on << "|" << c.off;
    }
    EXPECT_EQ(undo_pending, 0);
    // ON time trimmed; the OFF delay of 7 makes it a double-delay timer with two numbers.
    ASSERT_TRUE(applica_temporizzatore(timer(4, "ritardo_doppio", " 05 ", "7", true)));
    EXPECT_EQ(e.get_tipo(), "ritardo_doppio");
    EXPECT_EQ(e.get_ritardo_impostato(), 5);
    EXPECT_EQ(e.get_ritardo_residuo(), 5);
    EXPECT_EQ(e.get_secondo_ritardo_residuo(), 7);
    // The timer's own number 1 is reused together with 2 for the pair, so exactly two numbers are
    // taken.
    EXPECT_EQ(e.get_numero(), 1);
    EXPECT_EQ(numeri_dati(), 2);
}

TEST_F(RulePages, TimerNumbersGivenBackAndTakenAgain) {
    // Numbers 1, 2 and 5 out, the edited timer holding 5: a pair takes 3 and 4 and frees 5.
    numeri_timer_occupati[1] = numeri_timer_occupati[2] = numeri_timer_occupati[5] = 1;
    logico& e = logico_in(4, "ritardo_ins_uno", "T1");
    e.set_numero(5);
    e.set_ritardo_impostato(2);
    ASSERT_TRUE(applica_temporizzatore(timer(4, "ritardo_doppio", "", "3", true)));
    // 3 is the lowest free number whose successor, 4, is also free. The old single number 5 is
    // released.
    EXPECT_EQ(e.get_numero(), 3);
    EXPECT_EQ(numeri_timer_occupati[4], 1);
    EXPECT_EQ(numeri_timer_occupati[5], 0);
}

TEST_F(RulePages, TimerPairsStopAt98AndNoFreePairKeepsTheOldNumber) {
    // Numbers 1 to 97 are taken, leaving only 98 and 99 free.
    for (int n = 1; n < 98; ++n) numeri_timer_occupati[static_cast<size_t>(n)] = 1;
    logico& e = logico_in(4, "ritardo_ins_uno", "T1");
    e.set_numero(50);
    e.set_ritardo_impostato(2);
    // 98 and 99 are the only pair: 50 is given back.
    ASSERT_TRUE(applica_temporizzatore(timer(4, "ritardo_doppio", "", "3", true)));
    EXPECT_EQ(e.get_numero(), 98);
    EXPECT_EQ(numeri_timer_occupati[99], 1);
    EXPECT_EQ(numeri_timer_occupati[50], 0);
    // Going back to a single-number timer takes the lowest free number, which is 50, the one just
    // released.
    ASSERT_TRUE(applica_temporizzatore(timer(4, "ritardo_ins_uno")));
    EXPECT_EQ(e.get_numero(), 50);
    // 98 free, 99 taken by another timer: no pair (99 has no partner inside the table).
    numeri_timer_occupati[99] = 1;
    // The snapshot lets the test prove that a refused change leaves the whole number table
    // untouched.
    const auto prima = numeri_timer_occupati;
    EXPECT_FALSE(applica_temporizzatore(timer(4, "ritardo_doppio", "", "3", true)));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{791});
    EXPECT_EQ(e.get_tipo(), "ritardo_ins_uno");
    EXPECT_EQ(e.get_numero(), 50);
    EXPECT_EQ(numeri_timer_occupati, prima);
}

// With PLC set, the rename follows only the "temporizzatore" lamps, and uninstalling empties their
// type and address. The "cablato" lamp keeps both its name and its presence.
TEST_F(RulePages, TimerRenameReachesEveryIndicatorLampAndUninstallEmptiesThemFully) {
    logico& e = logico_in(4, "ton", "T1", 0);
    for (int k : {1, 2, 3}) spia(k, "T1", "temporizzatore");
    spia(4, "T1", "cablato");
    VociTemporizzatore v = timer(4, "tof", "12");
    v.plc = true;
    v.nome = "T2";
    v.mostra_nome = true;
    ASSERT_TRUE(applica_temporizzatore(v));
    EXPECT_EQ(e.get_tipo(), "tof");
    EXPECT_EQ(e.get_ritardo_residuo(), 12);
    EXPECT_EQ(e.get_numero(), 0); // PLC timers take no number
    for (int k : {1, 2, 3}) EXPECT_EQ(lampade[static_cast<size_t>(k)].get_nome(), "T2");
    EXPECT_EQ(lampade[4].get_nome(), "T1");

    VociTemporizzatore via;
    via.indice = 4;
    via.elimina = true;
    ASSERT_TRUE(applica_temporizzatore(via));
    for (int k : {1, 2, 3}) {
        EXPECT_EQ(lampade[static_cast<size_t>(k)].get_presente(), 0);
        EXPECT_EQ(lampade[static_cast<size_t>(k)].get_tipo(), "");
        EXPECT_EQ(lampade[static_cast<size_t>(k)].get_indirizzo(), "");
    }
    EXPECT_EQ(lampade[4].get_presente(), 1); // a related lamp is no indicator
}

// The time "0" is refused before anything is written, so the name label of slot 4 is never made
// present even though the page asks to show the name.
TEST_F(RulePages, PlcTimerChangesNothingBeforeItsChecksPass) {
    logico_in(4, "ton", "T1", 0);
    VociTemporizzatore v = timer(4, "ton", "0");
    v.plc = true;
    v.mostra_nome = true;
    EXPECT_FALSE(applica_temporizzatore(v));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{479});
    EXPECT_EQ(etichette_logici[4].get_presente(), 0);
}

// The old name is read from the cylinder's current record, so build the coil first.
VociRele rele(int i, const char* nome, const char* kind) {
    VociRele v;
    v.indice = i;
    v.nome = nome;
    v.nome_vecchio = cilindri[static_cast<size_t>(i)].get_nome();
    v.tipo = kind;
    return v;
}

// The leading space is trimmed before the clash check, so " K1" meets coil 1's K1 and is refused
// with 500, and coil 2 keeps K2.
TEST_F(RulePages, CoilNameIsTrimmedBeforeItIsChecked) {
    bobina(1, "K1", "mono");
    bobina(2, "K2", "mono");
    EXPECT_FALSE(applica_rele(rele(2, " K1", "mono")));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{500});
    EXPECT_EQ(cilindri[2].get_nome(), "K2");
}

// A name can be shared by a set coil and a mono or reset coil. A second coil of the same kind
// gives 546. "K5" against the existing "k5", and "1K" as a reset coil, both give 600.
TEST_F(RulePages, CoilsSharingANameAndTheCaseCheck) {
    bobina(1, "K1", "set");
    bobina(2, "K2", "mono");
    bobina(3, "k5", "mono");
    bobina(4, "1K", "set");
    struct Caso {
        const char *nome, *kind;
        int messaggio;
    } casi[] = {{"K1", "set", 546}, {"K1", "mono", 0},   {"K5", "mono", 600},
                {"1K", "reset", 600}, {"K1", "reset", 0}};
    for (const Caso& c : casi) {
        messaggi.numbers.clear();
        const bool ok = applica_rele(rele(2, c.nome, c.kind));
        EXPECT_EQ(ok, c.messaggio == 0) << c.nome << c.kind;
        EXPECT_EQ(messaggi.numbers, c.messaggio ? std::vector<int>{c.messaggio} : std::vector<int>{}) << c.nome << c.kind;
        // After each accepted rename coil 2 is rebuilt as K2 mono, so every case starts from the
        // same table.
        if (ok) bobina(2, "K2", "mono");
    }
}

// For a plain relay coil the address field is ignored, even when it matches an existing
// limit-switch address. Sensor name 2 stays empty.
TEST_F(RulePages, RelayCoilIgnoresTheHiddenAddressField) {
    cilindri[7].set_tipo("semplice");
    cilindri[7].set_nome("A");
    cilindri[7].set_primo_finecorsa("a0");
    cilindri[7].set_indirizzo_primo_finecorsa("I0.0");
    bobina(2, "K2", "mono");
    VociRele v = rele(2, "", "mono");
    v.indirizzo = "I0.0"; // left over from a PLC output page
    ASSERT_TRUE(applica_rele(v));
    EXPECT_EQ(cilindri[2].get_nome(), "K2");
    EXPECT_EQ(cilindri[2].get_nome_sensore_2(), "");
}

// A horizontal coil turned timer coil gets its time label where a new timed coil has it, at
// every zoom level.
TEST_F(RulePages, ATimeLabelStandsWhereTheNewCoilDialogPutsIt) {
    // The level is saved and restored because the loop changes the global zoom for each pass.
    const int zoom = livello_zoom;
    for (int livello = 1; livello <= 6; ++livello) {
        SCOPED_TRACE(livello);
        livello_zoom = livello;
        aggiorna_misure_zoom();
        bobina(2, "K2", "mono").set_orientamento("destra");
        // Each pass clears the label first and frees number 1 again. That way the offset is
        // measured on a fresh label, and the pass does not run out of timer numbers.
        etichette_primo_finecorsa[2] = labella{};
        release_timer_number(1, false);
        VociRele v = rele(2, "", "timer_on");
        v.verticale = false;
        v.tempi_visibili = true;
        v.tempo = "3";
        ASSERT_TRUE(applica_rele(v));
        // The expected offset comes from the same helper the new-coil dialog uses, here for a
        // horizontal coil, added to the coil's (40, 50).
        const Scarto atteso = scarto_tempo_bobina(false);
        EXPECT_EQ(etichette_primo_finecorsa[2].get_x(), 40 + atteso.dx);
        EXPECT_EQ(etichette_primo_finecorsa[2].get_y(), 50 + atteso.dy);
    }
    livello_zoom = zoom;
    aggiorna_misure_zoom();
}

// An empty time gives 489. A leading space, 10000 or an overlong number gives 490, and a comma
// gives 41. A time of 0 is accepted for a coil.
TEST_F(RulePages, CoilTimesAndNumbers) {
    cilindro& c = bobina(2, "K2", "mono");
    struct Caso {
        const char* tempo;
        int messaggio;
    } casi[] = {{"", 489}, {" 5", 490}, {"1,2", 41}, {"10000", 490}, {"99999999999", 490}};
    for (const Caso& k : casi) {
        messaggi.numbers.clear();
        VociRele v = rele(2, "", "timer_on");
        v.tempi_visibili = true;
        v.tempo = k.tempo;
        EXPECT_FALSE(applica_rele(v)) << k.tempo;
        EXPECT_EQ(messaggi.numbers, std::vector<int>{k.messaggio}) << k.tempo;
    }
    VociRele v = rele(2, "", "timer_on");
    v.tempi_visibili = true;
    v.tempo = "0";
    ASSERT_TRUE(applica_rele(v));
    EXPECT_EQ(c.get_numero_timer(), 1);
    EXPECT_EQ(c.get_tempo_timer(), 0);
    EXPECT_EQ(etichette_primo_finecorsa[2].get_presente(), 1);
    // At zoom 3 the time label sits 5 units left of the coil's x of 40.
    EXPECT_EQ(etichette_primo_finecorsa[2].get_x(), 35);
    // A timer coil becoming a plain coil gives its number back.
    ASSERT_TRUE(applica_rele(rele(2, "", "mono")));
    EXPECT_EQ(c.get_numero_timer(), 0);
    EXPECT_EQ(numeri_dati(), 0);
    // Every number out: a plain coil cannot become a timer coil.
    for (int n = 1; n < max_numeri_timer; ++n) numeri_timer_occupati[static_cast<size_t>(n)] = 1;
    // v is reused with time "3", so the only new obstacle is the full number table.
    v.tempo = "3";
    messaggi.numbers.clear();
    EXPECT_FALSE(applica_rele(v));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{791});
    EXPECT_EQ(c.get_primo_finecorsa(), "mono");
    // Uninstalling a timer coil gives its number back.
    numeri_timer_occupati.fill(0);
    // With the table emptied, the same request now succeeds and takes exactly one number.
    ASSERT_TRUE(applica_rele(v));
    ASSERT_EQ(numeri_dati(), 1);
    VociRele via = rele(2, "", "mono");
    via.elimina = true;
    ASSERT_TRUE(applica_rele(via));
    EXPECT_EQ(numeri_dati(), 0);
    EXPECT_EQ(c.get_nome(), "");
}

// The name of a PLC output is the internal prefix plus its address, so "Q0.5" makes "#_Q0.5". The
// address is also written to sensor names 2 and 3.
TEST_F(RulePages, PlcOutputNamedFromItsAddress) {
    prefisso_interno = "#_";
    bobina(3, "#_Q0.0", "mono", true).set_nome_sensore_2("Q0.0");
    bobina(4, "OUT", "mono", true);
    VociRele v = rele(3, "", "set");
    v.uscita_plc = true;
    v.indirizzo = "Q0.5";
    v.etichetta_nome = false;
    ASSERT_TRUE(applica_rele(v));
    const cilindro& c = cilindri[3];
    EXPECT_EQ(c.get_nome(), "#_Q0.5");
    EXPECT_EQ(c.get_nome_sensore_2(), "Q0.5");
    EXPECT_EQ(c.get_nome_sensore_3(), "Q0.5");
    EXPECT_EQ(c.get_primo_finecorsa(), "set");
    // Two PLC outputs may share a name.
    v = rele(3, "OUT", "mono");
    v.uscita_plc = true;
    ASSERT_TRUE(applica_rele(v));
    EXPECT_EQ(c.get_nome(), "OUT");
}

// The old name is read from the valve slot, so build the contact first. Kind "A" and orientation
// "sotto" match the contatto helper.
VociContatto contatto_voci(int i, const char* nome, const char* comando) {
    VociContatto v;
    v.indice = i;
    v.nome = nome;
    v.nome_vecchio = valvole[static_cast<size_t>(i)].get_nome();
    v.comando = comando;
    v.tipo = "A";
    v.orientamento = "sotto";
    return v;
}

// " A1 " is trimmed and then meets the double cylinder A1 (488). The contact keeps K1.
TEST_F(RulePages, ContactNameTrimmedBeforeItsChecks) {
    cilindri[1].set_tipo("doppio");
    cilindri[1].set_nome("A1");
    contatto(3, "K1", "CONTATTO");
    EXPECT_FALSE(applica_contatto(contatto_voci(3, " A1 ", "CONTATTO")));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{488});
    EXPECT_EQ(valvole[3].get_nome(), "K1");
}

// A push-button may keep its own name while it changes command, but taking another push-button's
// name gives 500.
TEST_F(RulePages, PushButtonRetypesItsOwnNameButNoOther) {
    contatto(3, "S1", "PULSANTE");
    contatto(4, "S2", "PULSANTE");
    ASSERT_TRUE(applica_contatto(contatto_voci(3, "S1", "LEVA")));
    EXPECT_EQ(valvole[3].get_comando_sinistro(), "LEVA");
    EXPECT_FALSE(applica_contatto(contatto_voci(3, "S2", "PULSANTE")));
    EXPECT_EQ(messaggi.numbers, std::vector<int>{500});
}

// Becoming a push-button sets the linked PLC button's mode to mono and keeps its name. Becoming a
// limit switch unlinks button 2 and clears it.
TEST_F(RulePages, PushButtonBecomingALimitSwitchReleasesItsPlcButton) {
    contatto(3, "S1", "LEVA").set_pulsante_plc(2);
    pulsanti[2].set_presente(1);
    pulsanti[2].set_nome("S1");
    ASSERT_TRUE(applica_contatto(contatto_voci(3, "", "PULSANTE")));
    EXPECT_EQ(pulsanti[2].get_modo(), "mono");
    EXPECT_EQ(pulsanti[2].get_nome(), "S1");
    ASSERT_TRUE(applica_contatto(contatto_voci(3, "", "FINECORSA")));
    EXPECT_EQ(valvole[3].get_pulsante_plc(), 0);
    EXPECT_EQ(pulsanti[2].get_presente(), 0);
    EXPECT_EQ(pulsanti[2].get_nome(), "");
}

TEST_F(RulePages, PlcInputIsDecidedByTheRecord) {
    prefisso_interno = "#_";
    valvola& c = contatto(3, "#_I0.0", "CONTATTO", 1);
    c.set_comando_destro("I0.0");
    cilindri[1].set_tipo("triplo");
    cilindri[1].set_nome("K1");
    // Whatever the page's kind radios say, the input stays an input and its checks run.
    EXPECT_FALSE(applica_contatto(contatto_voci(3, "K1", "")));
    EXPECT_EQ(messaggi.numbers.size(), 1u);
    VociContatto v = contatto_voci(3, "", "");
    v.indirizzo = "I0.4";
    v.etichetta_indirizzo = true;
    // The new address renames the input to the prefix plus "I0.4" and stores the address in the
    // right command field. The left command and the address label follow.
    ASSERT_TRUE(applica_contatto(v));
    EXPECT_EQ(c.get_nome(), "#_I0.4");
    EXPECT_EQ(c.get_comando_destro(), "I0.4");
    EXPECT_EQ(c.get_comando_sinistro(), "CONTATTO");
    EXPECT_EQ(etichette_secondo_solenoide[3].get_testo(), "I0.4");
}

// The IEC colour field holds the reference as sheet-dash-column, here "3-B4". Each bad reference
// or terminal combination gives one message. A semicolon gives 759, whether it is in the column or
// in a terminal.
TEST_F(RulePages, ContactReferenceAndTerminalChecks) {
    contatto(3, "K1", "CONTATTO").set_colore_iec("3-B4");
    struct Caso {
        const char *f, *k, *fo, *ko, *pos, *neg;
        int messaggio;
    } casi[] = {{"1-2", "", "3", "B4", "", "", 756}, {"", "C;1", "3", "B4", "", "", 759},
                {"12", "", "", "", "", "", 758},      {"", "", "", "", "", "", 757},
                {"", "", "3", "B4", "", "14", 760},   {"", "", "3", "B4", "13", "", 761},
                {"", "", "3", "B4", "1;3", "14", 759}};
    for (const Caso& c : casi) {
        messaggi.numbers.clear();
        VociContatto v = contatto_voci(3, "", "CONTATTO");
        v.riferimento_visibile = true;
        v.nu_fo_new = c.f;
        v.co_re_new = c.k;
        v.nu_fo_old = c.fo;
        v.co_re_old = c.ko;
        v.morsetti_visibili = true;
        v.dopo_pos = c.pos;
        v.dopo_neg = c.neg;
        EXPECT_FALSE(applica_contatto(v));
        EXPECT_EQ(messaggi.numbers, std::vector<int>{c.messaggio}) << c.f << c.k << c.pos << c.neg;
    }
    VociContatto v = contatto_voci(3, "", "CONTATTO");
    v.riferimento_visibile = true;
    v.nu_fo_old = "3";
    v.co_re_old = "B4";
    // Only the column is new. The trimmed " C1 " is joined to the old sheet number 3.
    v.co_re_new = " C1 ";
    v.tipo = "B";
    ASSERT_TRUE(applica_contatto(v));
    EXPECT_EQ(valvole[3].get_colore_iec(), "3-C1"); // the old sheet number stays
    EXPECT_EQ(valvole[3].get_tipo(), "B");
}

TEST_F(RulePages, KindsWithoutARadioAreKept) {
    cilindro& c = bobina(2, "K2", "timer_doppio");
    c.set_numero_timer(take_timer_number(true));
    VociRele r = rele(2, "", "");
    // No kind is chosen, so the coil keeps timer_doppio together with its number 1 and both
    // numbers taken.
    r.tipo.reset();
    ASSERT_TRUE(applica_rele(r));
    EXPECT_EQ(c.get_primo_finecorsa(), "timer_doppio");
    EXPECT_EQ(c.get_numero_timer(), 1);
    EXPECT_EQ(numeri_dati(), 2);
    valvola& v = contatto(3, "T1", "TIMER_IMPULSO");
    // An empty command keeps the contact's TIMER_IMPULSO command.
    ASSERT_TRUE(applica_contatto(contatto_voci(3, "", "")));
    EXPECT_EQ(v.get_comando_sinistro(), "TIMER_IMPULSO");
}

// One bearer of the name per row: the message the contact and the relay coil OKs give for it.
TEST_F(RulePages, ContactAndCoilChainsNameTheBearer) {
    struct Caso {
        const char* bearer;
        std::function<void()> metti;
        int contatto, bobina;
    };
    // Zero means the rename is accepted. A valve clashes with a contact (488) in a different way
    // than with a coil (500). A push-button contact's name may go to a contact but not to a coil.
    const Caso casi[] = {
        {"PLC input", [this] { contatto(8, "N", "CONTATTO", 1); }, 600, 600},
        {"PLC output", [this] { bobina(8, "N", "mono", true); }, 600, 600},
        {"pneumatic timer", [this] { logico_in(8, "ritardo_ins", "N"); }, 653, 653},
        {"solenoid", [] {
             cilindri[8].set_tipo("quadro");
             cilindri[8].set_nome("N");
         }, 500, 500},
        {"PLC push-button", [] {
             pulsanti[8].set_presente(1);
             pulsanti[8].set_tipo("plc");
             pulsanti[8].set_nome("N");
         }, 600, 600},
        {"lamp", [this] { spia(8, "N", "plc"); }, 600, 600},
        {"PLC counter", [this] { logico_in(8, "conta_su", "N", 3); }, 600, 600},
        {"PLC timer", [this] { logico_in(8, "ton", "N", 0); }, 600, 600},
        {"valve", [] {
             valvole[8].set_numero_vie(5);
             valvole[8].set_nome("N");
         }, 488, 500},
        {"push-button contact", [this] { contatto(8, "N", "PULSANTE"); }, 0, 500},
    };
    for (const Caso& c : casi) {
        for (bool su_bobina : {false, true}) {
            // The store is reset on each pass, so only one bearer of N exists. Contact 3 and coil
            // 2 are placed after the bearer, so slot 8 never overwrites them.
            reset_store();
            messaggi.numbers.clear();
            c.metti();
            contatto(3, "K1", "CONTATTO");
            bobina(2, "K2", "mono");
            const bool ok = su_bobina ? applica_rele(rele(2, "N", "mono")) : applica_contatto(contatto_voci(3, "N", "CONTATTO"));
            const int atteso = su_bobina ? c.bobina : c.contatto;
            EXPECT_EQ(ok, atteso == 0) << c.bearer << (su_bobina ? " coil" : " contact");
            EXPECT_EQ(messaggi.numbers, atteso ? std::vector<int>{atteso} : std::vector<int>{})
                << c.bearer << (su_bobina ? " coil" : " contact");
        }
    }
}

// Part 1 is the text before the first dash and part 2 is everything after it, later dashes
// included. Text with no dash gives an empty string for both parts.
TEST(RelatedCoilReference, SplitAtTheFirstDash) {
    EXPECT_EQ(parte_riferimento_rele("12-C3", 1), "12");
    EXPECT_EQ(parte_riferimento_rele("12-C3", 2), "C3");
    EXPECT_EQ(parte_riferimento_rele("1-2-3", 2), "2-3");
    EXPECT_EQ(parte_riferimento_rele("RD", 1), "");
    EXPECT_EQ(parte_riferimento_rele("RD", 2), "");
}

} // namespace
