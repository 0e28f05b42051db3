#include "game/game.h"
#include "game/game_window.h"
#include "game/window_registry.h"
#include "tests/game/game_test.h"
#include "tests/support/unexplained_controls.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace mrv {
namespace {

// The laboratory's card backs hint at their cards only while a hand is dealt; the about box's two white
// dots are a secret the box keeps.
const std::map<std::string, std::set<std::string>> kExempt = {
    {"GlifoForm", {"t1", "t2", "t3", "t4", "t5"}},
    {"SobreForm", {"Shape5", "Shape6"}},
};

class WindowHintsTest : public testing::GameTest {};

TEST_F(WindowHintsTest, EveryControlThePlayerCanUseInEveryWindowTellsWhatItIsFor) {
    start();
    openCreature();
    for (const WindowEntry& entry : windowRegistry()) {
        const GameWindow& window = game->window(entry.id);
        const auto exempt = kExempt.find(window.name());
        EXPECT_EQ(testing::unexplainedControls(
                      window, exempt == kExempt.end() ? std::set<std::string>{} : exempt->second),
                  std::vector<std::string>{})
            << window.name();
    }
}

}  // namespace
}  // namespace mrv
