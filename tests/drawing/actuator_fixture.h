#pragma once
// A recording sheet with the globals the actuator painters read set to known values, and a
// helper that makes one actuator.
#include <string>

#include "drawing_fixture.h"
#include "model/store.h"

class ActuatorTest : public DrawingTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    cilindro& attuatore(int i, const std::string& tipo, const std::string& orientamento, int x = 10,
                        int y = 10, const std::string& nome = "A1");
    // The segments drawn since the last clear, and clearing them.
    void pulisci() { canvas.clear_ops(); }
};
