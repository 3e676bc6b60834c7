#pragma once
// An empty store on a recording sheet canvas at a chosen zoom level, with no scrolling and the
// mouse state of the sheet at rest.
#include <gtest/gtest.h>

#include "platform/canvas.h"

class EditorTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    void zoom(int livello);
    // Both scroll bars at `barre`, and the sheet's scroll offsets taken from them as the window
    // takes them (at zoom 1 the sheet is always one step in).
    static void barre_a(int barre);

    Canvas canvas;
};
