/*
 * Checks, on one 1280 by 1024 screen with a gap of 8, where placeBeside puts a second window.
 */
#include "ui/window_placement.h"

#include <gtest/gtest.h>

namespace mrv::ui {
namespace {

TEST(WindowPlacement, BesideTheMainWindowWhereItCoversLeastOfItAndInsideTheScreen) {
    struct Case {
        const char* what;
        QRect main;
        QSize size;
        QPoint expected;
    };
    // The game's main window at the top left of a 1280 by 1024 screen, as a desktop first maps it.
    const QRect topLeft(0, 0, 478, 490);
    // The gap is counted from x plus width: 478 + 8 = 486 in the first case. In the second, 486 +
    // 800 would pass 1280, so the window moves back to 480. In the fourth, 1024 - 580 = 444, which
    // covers the main window's last 46 rows.
    const Case cases[] = {
        {"room to the right", topLeft, {490, 326}, {486, 0}},
        {"to the right, closer than the gap", topLeft, {800, 430}, {480, 0}},
        {"too wide for the right, room below", topLeft, {910, 485}, {0, 498}},
        {"room nowhere: below, over its bottom edge only", topLeft, {1155, 580}, {0, 444}},
        {"larger than the screen", topLeft, {1400, 1100}, {0, 0}},
        {"a main window on the right leaves room to its left", {800, 100, 478, 490}, {300, 200}, {492, 100}},
        {"a main window low on the screen leaves room above", {0, 600, 478, 424}, {900, 400}, {0, 192}},
    };
    const QRect screen(0, 0, 1280, 1024);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const QPoint at = placeBeside(test.main, test.size, screen, 8);
        EXPECT_EQ(at, test.expected);
    }
}

}  // namespace
}  // namespace mrv::ui
