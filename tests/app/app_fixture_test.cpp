// The app fixture gives each test the sheet as the program starts it, whatever the test before
// left on.
#include "app/main_window.h"
#include "app_fixture.h"
#include "model/store.h"
#include "sheet/globals.h"

// The snap button turned on in one test stayed on in the next: its electric commands and moves
// then took the snap that test never chose.
TEST_F(AppTest, TheSnapAndItsButtonEndWithTheTestAndStartOff) {
    create_forms();
    Form1->b_snapClick();
    ASSERT_EQ(modo_snap, 1);
    ASSERT_EQ(modo_snap_comandi, 1);
    AppTest::TearDown();
    EXPECT_EQ(modo_snap, 0) << "left to a test without the fixture";
    EXPECT_EQ(modo_snap_comandi, 0) << "left to a test without the fixture";
    modo_snap = modo_snap_comandi = 1;
    AppTest::SetUp();
    EXPECT_EQ(modo_snap, 0);
    EXPECT_EQ(modo_snap_comandi, 0);
}
