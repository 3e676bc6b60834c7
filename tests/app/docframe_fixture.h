#pragma once
// Forms created, an empty sheet at zoom level 3 that counts as saved, no snapshot, English.
#include <string>

#include "app_fixture.h"

class DocframeTest : public AppTest {
  protected:
    void SetUp() override;
    // A double-acting cylinder in `slot` at (x, y) grid units.
    static void aggiungi_cilindro(int slot, const std::string& nome, int x, int y);
};
