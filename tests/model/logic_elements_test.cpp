// Creating logic elements: family limits, timer numbers, sequencer steps, slots.
#include <gtest/gtest.h>

#include "message_recorder.h"
#include "model/logic_elements.h"
#include "model/store.h"
#include "test_support.h"

namespace {
// Builds a record with only type, family and orientation "des" set and not marked present.
// Whatever create_logic_element does with presence, slot, number or family is left to it.
logico elemento(const std::string& tipo, int famiglia = 0) {
    logico l;
    l.set_tipo(tipo);
    l.set_famiglia(famiglia);
    l.set_orientamento("des");
    return l;
}

// Compares only presence, type and number. That is enough to show a refused creation wrote nothing
// into the slot it would have taken.
bool same_records(const logico& a, const logico& b) {
    return a.get_presente() == b.get_presente() && a.get_tipo() == b.get_tipo() &&
           a.get_numero() == b.get_numero();
}
} // namespace

// Each case fills one family to its limit with another kind of that family, then asks for one more
// element. For "and": 98 "yes" elements take slots 1 to 98. The "and" must then return 0, report
// only 470, leave slot 99 as it was, and leave the family count at 98.
TEST(LogicElements, FamilyLimitsAndTheirMessages) {
    struct Case {
        std::string tipo;
        int famiglia;
        int at_most;
        int message;
        std::string other_kind_in_family; // fills the family with another kind of it
    };
    const Case cases[] = {
        {"and", 0, 98, 470, "yes"},
        {"nand", 0, 98, 470, "or_press"}, // an uncounted gate is still refused when the gates are full
        {"mem_1", 0, 48, 471, "mem_2"},
        {"sequenziatore", 3, 48, 472, "sequenziatore"},
        {"conta_su", 1, 48, 473, "divisione"},
        {"uguale", 4, 48, 473, "conta_doppio"},
        {"impulso", 0, 48, 474, "ton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipo);
        reset_store();
        MessageRecorder messages;
        // Slots are expected to come out as 1, 2, 3 in order, so slot at_most + 1 is the one the
        // refused element would have used.
        for (int i = 0; i < c.at_most; ++i)
            ASSERT_EQ(create_logic_element(elemento(c.other_kind_in_family, c.famiglia)), i + 1);
        EXPECT_TRUE(messages.numbers.empty());
        // A copy taken before the refused creation, so the slot can be compared afterwards.
        const logico before = logici[static_cast<size_t>(c.at_most + 1)];
        EXPECT_EQ(create_logic_element(elemento(c.tipo, c.famiglia)), 0);
        EXPECT_EQ(messages.numbers, std::vector<int>{c.message});
        EXPECT_TRUE(same_records(logici[static_cast<size_t>(c.at_most + 1)], before));
        // The family count is taken through logic_family of the refused type, so it also checks
        // that the refused type maps into the family that was filled.
        EXPECT_EQ(count_family(logic_family(c.tipo)), c.at_most);
    }
}

// 120 "nor" elements are all accepted, and the gate family count stays at 0. A counted "and" is
// still accepted afterwards, so uncounted gates never use up the gate limit.
TEST(LogicElements, UncountedGatesDoNotFillTheGateFamily) {
    reset_store();
    for (int i = 0; i < 120; ++i)
        ASSERT_NE(create_logic_element(elemento("nor")), 0);
    EXPECT_EQ(count_family(LogicFamily::gates), 0);
    EXPECT_NE(create_logic_element(elemento("and")), 0);
}

// Every slot is marked present directly, while no family is anywhere near its limit. Both
// creations must fail with the full-array message 830, not a family message.
TEST(LogicElements, FullArrayBelowTheFamilyLimitIsRefusedWithItsOwnMessage) {
    reset_store();
    MessageRecorder messages;
    for (int i = 1; i < max_logici; ++i)
        logici[static_cast<size_t>(i)].set_presente(1); // e.g. a loaded document
    EXPECT_EQ(create_logic_element(elemento("mem_1")), 0);
    EXPECT_EQ(create_logic_element(elemento("ritardo_ins")), 0);
    EXPECT_EQ(messages.numbers, (std::vector<int>{830, 830}));
    // The refused timer must not keep a timer number: no number from 1 upward is marked taken.
    for (int n = 1; n < max_numeri_timer; ++n)
        EXPECT_EQ(numeri_timer_occupati[static_cast<size_t>(n)], 0);
}

// Numbers 1 and 3 are taken beforehand. A double timer needs two consecutive free numbers: 2 is
// free but 3 is not, so it gets 4 and marks both 4 and 5. A single timer then gets the lowest free
// number, 2. "ton" also draws a number and gets 6. A gate gets number 0.
TEST(LogicElements, TimerNumbering) {
    reset_store();
    numeri_timer_occupati[1] = 1;
    numeri_timer_occupati[3] = 1;
    const int doppio = create_logic_element(elemento("ritardo_doppio"));
    ASSERT_NE(doppio, 0);
    EXPECT_EQ(logici[static_cast<size_t>(doppio)].get_numero(), 4);
    EXPECT_EQ(numeri_timer_occupati[4], 1);
    EXPECT_EQ(numeri_timer_occupati[5], 1);
    const int semplice = create_logic_element(elemento("ritardo_dis_uno"));
    EXPECT_EQ(logici[static_cast<size_t>(semplice)].get_numero(), 2);
    const int plc = create_logic_element(elemento("ton"));
    EXPECT_EQ(logici[static_cast<size_t>(plc)].get_numero(), 6);
    EXPECT_EQ(logici[static_cast<size_t>(create_logic_element(elemento("and")))].get_numero(), 0);

    // Releasing a double number frees the number after it as well.
    release_timer_number(4, true);
    EXPECT_EQ(numeri_timer_occupati[4], 0);
    EXPECT_EQ(numeri_timer_occupati[5], 0);
    // Neither release may fault or change the table. After them, 1, 2, 3 and 6 are taken, so the
    // lowest free pair is again 4 and 5.
    release_timer_number(99, true); // the next number is past the table: ignored
    release_timer_number(-3, false);
    EXPECT_EQ(take_timer_number(true), 4);
}

// Every odd number below max_numeri_timer is taken, leaving only isolated even numbers. The double
// timer must fail with 791 and leave slot 1 empty. A single timer still gets slot 1 and number 2.
TEST(LogicElements, NoFreeTimerNumberRefusesTheTimer) {
    reset_store();
    MessageRecorder messages;
    for (int n = 1; n < max_numeri_timer; n += 2)
        numeri_timer_occupati[static_cast<size_t>(n)] = 1;
    // Single numbers are left, but no two consecutive ones.
    EXPECT_EQ(create_logic_element(elemento("ritardo_doppio")), 0);
    EXPECT_EQ(messages.numbers, std::vector<int>{791}); // no number free, not "48 timers"
    EXPECT_EQ(logici[1].get_presente(), 0);
    EXPECT_EQ(create_logic_element(elemento("ritardo_ins")), 1);
    EXPECT_EQ(logici[1].get_numero(), 2);
    // Number 99 is the last one given out.
    for (int n = 1; n < max_numeri_timer; ++n)
        numeri_timer_occupati[static_cast<size_t>(n)] = 1;
    numeri_timer_occupati[99] = 0;
    EXPECT_EQ(take_timer_number(true), 0);
    EXPECT_EQ(take_timer_number(false), 99);
    EXPECT_EQ(take_timer_number(false), 0);
}

// A down counter starts at its preset, 5. An up counter starts at 0 whatever current value the
// record carried. A sequencer requested with family 1 is stored with family 2, so creation sets
// the family from the type.
TEST(LogicElements, NewCountersAndSequencers) {
    reset_store();
    logico giu = elemento("conta_giu", 1);
    giu.set_valore_preimpostato(5);
    EXPECT_EQ(logici[static_cast<size_t>(create_logic_element(giu))].get_valore_corrente(), 5);
    logico su = elemento("conta_su", 1);
    su.set_valore_preimpostato(5);
    su.set_valore_corrente(3);
    EXPECT_EQ(logici[static_cast<size_t>(create_logic_element(su))].get_valore_corrente(), 0);
    EXPECT_EQ(logici[static_cast<size_t>(create_logic_element(elemento("sequenziatore", 1)))].get_famiglia(),
              2);
}

// Blanks around the entry and leading zeros are accepted, and "1" is raised to 2 steps. Anything
// above 30, including a number too long for an int, gets 481. Empty, blank, zero, signed, decimal
// or non-digit entries get 482. Each entry reports at most one message.
TEST(LogicElements, SequencerStepEntry) {
    const std::pair<std::string, int> accepted[] = {{"1", 2}, {"2", 2}, {"30", 30}, {" 12 ", 12}, {"007", 7}};
    const std::pair<std::string, int> refused[] = {{"31", 481},  {"100", 481}, {"99999999999999999999", 481},
                                                   {"", 482},    {"0", 482},   {"00", 482},
                                                   {"abc", 482}, {"-3", 482},  {"2.5", 482},
                                                   {"   ", 482}};
    for (const auto& [entry, steps] : accepted) {
        MessageRecorder messages;
        EXPECT_EQ(sequencer_steps_from_entry(entry), steps) << entry;
        EXPECT_TRUE(messages.numbers.empty()) << entry;
    }
    for (const auto& [entry, message] : refused) {
        MessageRecorder messages;
        EXPECT_EQ(sequencer_steps_from_entry(entry), 0) << entry;
        EXPECT_EQ(messages.numbers, std::vector<int>{message}) << entry;
    }
}

// Five gates fill slots 1 to 5. Overwriting slot 3 with a default record frees it, so the next
// element takes 3 and the one after takes 6.
TEST(LogicElements, LowestFreeSlotAfterARemovalInTheMiddle) {
    reset_store();
    for (int i = 0; i < 5; ++i)
        create_logic_element(elemento("and"));
    logici[3] = logico{};
    EXPECT_EQ(create_logic_element(elemento("or")), 3);
    EXPECT_EQ(create_logic_element(elemento("or")), 6);
}

// Slots 1 to 398 are marked present, so the sequencer must land in the last slot, 399.
TEST(LogicElements, LastSlotOwnsItsLabelStepTableAndTimerPhase) {
    reset_store();
    for (int i = 1; i < max_logici - 1; ++i)
        logici[static_cast<size_t>(i)].set_presente(1);
    const int slot = create_logic_element(elemento("sequenziatore", 30));
    ASSERT_EQ(slot, 399);
    // The side tables indexed by slot (label, step table, timer phase) must all accept index 399.
    etichette_logici[399].set_presente(1);
    etichette_logici[399].set_testo("S");
    fasi_temporizzatori[399] = "10";
    modulo_seq& passi = tabelle_seq[399];
    for (int k = 1; k <= max_passi_seq; ++k)
        passi.set_indice_ingresso(k, 1000 + k);
    // Setting the state of step 30 must not touch step 1, and every step from 1 to 30 keeps its
    // own index.
    passi.set_stato_ingresso(30, 1);
    EXPECT_EQ(passi.get_stato_ingresso(1), 0);
    EXPECT_EQ(passi.get_indice_ingresso(1), 1001);
    EXPECT_EQ(passi.get_indice_ingresso(30), 1030);
    // Steps outside 1..30 are neither stored nor read.
    passi.set_indice_ingresso(31, 7);
    passi.set_elemento_ingresso(0, "linea");
    EXPECT_EQ(passi.get_indice_ingresso(31), 0);
    EXPECT_EQ(passi.get_elemento_ingresso(0), "");
    // Slot 398's entries stay empty, so writes for slot 399 do not spill into the slot before it.
    EXPECT_EQ(tabelle_seq[398].get_indice_ingresso(1), 0);
    EXPECT_EQ(etichette_logici[398].get_presente(), 0);
    EXPECT_TRUE(fasi_temporizzatori[398].empty());
}
