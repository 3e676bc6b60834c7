// The walk-throughs of the manual of circuits, followed to their end in both languages: every
// step through its menu command and dialog with the values its chapter gives, and at each step
// what the chapter says the student sees.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/main_window.h"
#include "model/store.h"
#include "sheet/globals.h"
#include "sheet_builder.h"
#include "walkthrough.h"

namespace {

class WalkthroughTest : public ::testing::TestWithParam<bool> {
  protected:
    static void SetUpTestSuite() { start_program_for_examples(QUORVANE_DATA); }
    static void TearDownTestSuite() { close_program_for_examples(); }
    // Each walk starts from the program as it starts: zoom level 3, no port numbers.
    void SetUp() override {
        while (livello_zoom > 3)
            Form1->item("Zoom_meno")->trigger();
        Form1->item("Nessuno")->trigger();
        if (GetParam())
            Form1->ItalianClick();
        else
            Form1->EnglishClick();
    }
};

struct Printer : WalkObserver {
    void step(const std::string& s, const std::vector<ModalRecord>& shown) override {
        std::printf("STEP %s run=%d rod=%d K1=%d Y1=%d H1=%d T1=%d\n", s.c_str(), simulazione_in_corso, rod_of("A"), under_current("K1"), under_current("Y1"), plc_lamp_lit("H1"), timer_value("T1"));
        for (const ModalRecord& r : shown)
            std::printf("   shown %s %d %s\n", r.name.c_str(), r.number, r.text.c_str());
    }
};

TEST_P(WalkthroughTest, FirstPneumaticCircuit) {
    Printer p;
    WalkLines lines;
    try {
        lines = first_pneumatic_circuit(p, GetParam());
    } catch (const WalkError& e) {
        FAIL() << e.what();
    }
}

TEST_P(WalkthroughTest, FirstRelayCircuit) {
    Printer p;
    try {
        first_relay_circuit(p, GetParam());
    } catch (const WalkError& e) {
        FAIL() << e.what();
    }
}

TEST_P(WalkthroughTest, FirstPlcProgram) {
    Printer p;
    try {
        first_plc_program(p, GetParam());
    } catch (const WalkError& e) {
        FAIL() << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WalkthroughTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Italian" : "English"; });

} // namespace
