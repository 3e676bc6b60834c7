// Counter and timer indicators: the element they follow, kept as a slot number in the hidden
// address label, read back defensively.
#include "drawing/plc_indicator_links.h"
#include "elements/plc/plc_lamp_slots.h"
#include "plc_fixture.h"

namespace {

using Indicators = PlcFixture;

// Same as the helper of the button tests, without the trace label.
template <typename F> void rifiuta(F&& ok, int messaggio) {
    undo_pending = 0;
    MessageRecorder m;
    EXPECT_FALSE(ok());
    EXPECT_EQ(m.numbers, std::vector<int>{messaggio});
    EXPECT_EQ(undo_pending, 0);
}

TEST_F(Indicators, CounterIndicatorKeepsTheCounterSlot) {
    circuito();
    rifiuta([] { return ok_nuovo_indicatore_contatore({"  ", true, true, false}); }, 487);
    // T1 is not a counter, so it gives 726.
    rifiuta([] { return ok_nuovo_indicatore_contatore({"T1", true, true, false}); }, 726);
    ASSERT_TRUE(ok_nuovo_indicatore_contatore({" C1 ", true, true, false}));
    EXPECT_EQ(undo_pending, 1);
    const lampada& l = lampade[1];
    EXPECT_EQ(l.get_tipo(), "contatore");
    EXPECT_EQ(l.get_nome(), "C1");
    // The address label holds the counter's slot number as text, 7 for C1, and is hidden.
    EXPECT_EQ(etichette_indirizzo_lampade[1].get_testo(), "7");
    EXPECT_EQ(etichette_indirizzo_lampade[1].get_presente(), 0);
    EXPECT_EQ(etichette_nome_lampade[1].get_presente(), 1);
    // A second indicator for a counter that already has one gives 729.
    rifiuta([] { return ok_nuovo_indicatore_contatore({"C1", true, true, false}); }, 729);

    // Edit: another counter; the one it shows already is accepted; a refusal takes no snapshot.
    logici[12].set_presente(1);
    logici[12].set_nome("C2");
    logici[12].set_tipo("conta_giu");
    logici[12].set_famiglia(3);
    ASSERT_TRUE(ok_nuovo_indicatore_contatore({"C2", true, true, false}));
    // Indicator 2 already shows C2, so moving indicator 1 onto it gives 729, while C1, which it
    // already shows, is accepted.
    rifiuta([] { return ok_modifica_indicatore_contatore(1, {"C2", true, true, false}); }, 729);
    rifiuta([] { return ok_modifica_indicatore_contatore(1, {"XX", true, true, false}); }, 726);
    ASSERT_TRUE(ok_modifica_indicatore_contatore(1, {"C1", true, false, false}));
    EXPECT_EQ(l.get_snap(), 0);
    // Emptying lamp slot 2 frees C2, and the link text then becomes "12".
    svuota_lampada(2);
    ASSERT_TRUE(ok_modifica_indicatore_contatore(1, {"C2", true, true, false}));
    EXPECT_EQ(etichette_indirizzo_lampade[1].get_testo(), "12");
    EXPECT_EQ(etichette_nome_lampade[1].get_testo(), "C2");
    undo_pending = 0;
    ASSERT_TRUE(ok_modifica_indicatore_contatore(1, {"", true, true, true}));
    EXPECT_EQ(undo_pending, 1); // deleting is an undo step
    EXPECT_TRUE(l.get_nome().empty());
}

TEST_F(Indicators, TimerIndicatorPrefersLogicTimersThenCoils) {
    circuito();
    rifiuta([] { return ok_nuovo_indicatore_timer({"C1", true, true, false}); }, 727);
    // KT is found as a coil in cilindri slot 5, so the lookup reports slot 5 with bobina set.
    ASSERT_TRUE(ok_nuovo_indicatore_timer({"KT", true, true, false}));
    EXPECT_EQ(etichette_indirizzo_lampade[1].get_testo(), "5"); // its slot in `cilindri`
    bool bobina = false;
    EXPECT_EQ(elemento_indicatore(1, bobina), 5);
    EXPECT_TRUE(bobina);
    posa_oggetti_plc(10 * passo_griglia, 12 * passo_griglia);
    // T1 is a logic timer in slot 9, so bobina comes back false.
    ASSERT_TRUE(ok_nuovo_indicatore_timer({"T1", true, true, false}));
    EXPECT_EQ(elemento_indicatore(2, bobina), 9);
    EXPECT_FALSE(bobina);
    rifiuta([] { return ok_modifica_indicatore_timer(1, {"T1", true, true, false}); }, 729);
    // An empty name keeps the timer shown, KT.
    ASSERT_TRUE(ok_modifica_indicatore_timer(1, {"", true, false, false}));
    EXPECT_EQ(lampade[1].get_snap(), 0);
    EXPECT_EQ(lampade[1].get_nome(), "KT");
}

TEST_F(Indicators, LinksReadBackFromDocumentsAreCheckedAndRederivedByName) {
    circuito();
    ASSERT_TRUE(ok_nuovo_indicatore_contatore({"C1", true, true, false}));
    labella& link = etichette_indirizzo_lampade[1];
    bool bobina = false;
    const struct {
        const char* testo;
        int atteso;
    } casi[] = {{"7", 7},   {"", 7},  {"abc", 7},  {"-7", 7},  {"99999999999999999999", 7}, {"400", 7},
                {"0", 7},   {"9", 7}, {" 7", 7},  {"7x", 7}};
    // Every row expects 7: text that is not a valid slot, or that points at a slot holding
    // something other than C1, falls back to finding C1 by name.
    for (const auto& c : casi) {
        link.set_testo(c.testo);
        EXPECT_EQ(elemento_indicatore(1, bobina), c.atteso) << c.testo; // slot 9 is a timer, not C1
    }
    // 399 is returned, while 400 and an eleven-digit text give 0, the value for no slot.
    EXPECT_EQ(slot_da_testo("399", max_logici), 399);
    EXPECT_EQ(slot_da_testo("400", max_logici), 0);
    EXPECT_EQ(slot_da_testo("12345678901", max_logici), 0);
    // Once the counter is gone, neither the text nor the name finds it, so the result is 0.
    logici[7].set_presente(0); // the counter went away
    link.set_testo("7");
    EXPECT_EQ(elemento_indicatore(1, bobina), 0);
}

} // namespace
