/*
 * Checks that a test clock overrides wall_seconds until cleared, and that open_with_viewer passes
 * its path to a replaceable launcher and returns what that launcher returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/shell.h"

TEST(Clock, TestClockReplacesWallTimeUntilCleared) {
    double real = wall_seconds();
    EXPECT_GT(real, 1.5e9) << "seconds since 1970";
    set_test_clock(12.5);
    EXPECT_EQ(wall_seconds(), 12.5);
    set_test_clock(13.0);
    EXPECT_EQ(wall_seconds(), 13.0);
    clear_test_clock();
    // Once cleared, the real clock is read again, so the time is no earlier than the first
    // reading.
    EXPECT_GE(wall_seconds(), real);
}

TEST(Shell, ViewerLauncherIsReplaceable) {
    std::vector<std::string> opened;
    set_viewer_launcher([&](const std::string& path) {
        opened.push_back(path);
        return path != "/missing.pdf";
    });
    EXPECT_TRUE(open_with_viewer("/data/B/manuale.pdf"));
    EXPECT_FALSE(open_with_viewer("/missing.pdf"));
    // Put back before the test ends, since the launcher above holds a reference to the local
    // vector.
    set_viewer_launcher([](const std::string&) { return true; }); // the test main's guard again
    EXPECT_EQ(opened, (std::vector<std::string> {"/data/B/manuale.pdf", "/missing.pdf"}));
}
