#pragma once
// The program as it ships: its catalogues, settings and circuit examples in a program folder of
// its own, the main window shown. A Play runs the open example through the main window's tick
// on a clock that advances by the tick's 16 ms, and presses its push-buttons with the mouse.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/logico.h"
#include "platform/forms/modal.h"

class ExamplesTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The folders holding the shipped files of data/D and data/D3.
    std::string examples_folder() const;
    std::string cells_folder() const;

    std::string folder;
    ModalRecorder modal;
};

class Play {
  public:
    // Ticks of the main window; the clock moves 16 ms before each.
    void tick(int n = 1);
    // Presses the mouse on the named device (a push-button valve, lever, push-button contact or
    // PLC push-button, or a shut-off valve by its kind "far_nc") and keeps it pressed; release()
    // lets it go.
    void press(const std::string& name);
    void release();
    // A press held for `hold` ticks, then the release and `after` ticks.
    void click(const std::string& name, int hold = 3, int after = 3);
    // Ticks until the condition holds; the number of ticks it took, or -1 after `limit` ticks.
    int until(const std::function<bool()>& condition, int limit = 2000);
    // Ticks while recording the cylinders' strokes as they end ("A+" out, "A-" back in).
    std::vector<std::string> strokes(int ticks);
    // Ticks until `count` strokes have ended (or `limit` ticks): the strokes in order.
    std::vector<std::string> strokes_until(size_t count, int limit = 3000);
    double seconds() const { return clock_; }

  private:
    double clock_ = 1000.0;
    int pressed_x_ = 0, pressed_y_ = 0;
};

// The state that the examples teach, read from the elements by name.
int rod(const std::string& cylinder);     // 0 in .. 7 out
bool energised(const std::string& coil);  // a relay coil, solenoid or circuit lamp under current
bool lamp_lit(const std::string& lamp);   // a PLC lamp
int value_of(const std::string& counter); // the current value of a counter
bool logic_output(const std::string& name);
// The first logic element of a kind (a pneumatic timer or counter has no name in a ".pn0" file).
const logico& logic_of_kind(const std::string& tipo);
// "SI" operated, "NO" at rest.
std::string position_of(const std::string& valve);
