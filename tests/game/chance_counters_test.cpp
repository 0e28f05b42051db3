/*
 * Checks the range of the game's chance counters by running them on the virtual clock. A table
 * names each counter, how to reach it in its window, and its lowest value, highest value and step.
 * One loop then advances the scheduler tick by tick, collects the values seen in a set and
 * compares the set with the table. All cases share one game, so the later counters have already
 * been running when their turn comes.
 */
#include "game/activities/colosseum_window.h"
#include "game/activities/laboratory_window.h"
#include "game/activities/oracle_window.h"
#include "game/life/creation_window.h"
#include "game/life/reproduction_window.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace mrv {
namespace {

// Every source of chance of the game, as its window makes it: the values it runs through from the
// start of the program, tick by tick of its own timer.
class ChanceCountersTest : public testing::GameTest {
  protected:
    void SetUp() override { start(); }
};

TEST_F(ChanceCountersTest, EachRunsThroughItsWholeRangeAndNothingElse) {
    // The counter is reached through a function because the table is built apart from any
    // particular game. The bounds are inclusive, and step is the distance between neighbouring
    // values.
    struct Case {
        const char* name;
        std::function<CounterCell&(Game&)> counter;
        std::int32_t lowest;
        std::int32_t highest;
        std::int32_t step;
    };
    const Case cases[] = {
        {"agerandom", [](Game& game) -> CounterCell& { return game.novo().agerandom; }, 50, 200, 1},
        {"hrandom", [](Game& game) -> CounterCell& { return game.novo().hrandom; }, 0, 50, 1},
        {"nomenum", [](Game& game) -> CounterCell& { return game.repro().nomenum; }, 0, 50, 1},
        {"sexim", [](Game& game) -> CounterCell& { return game.repro().sexim; }, 1, 2, 1},
        {"humidade", [](Game& game) -> CounterCell& { return game.repro().humidade; }, 16, 24, 1},
        {"enca", [](Game& game) -> CounterCell& { return game.repro().enca; }, 1, 3, 1},
        {"colosseum random", [](Game& game) -> CounterCell& { return game.luta().random; }, 5, 20, 1},
        {"btiporand", [](Game& game) -> CounterCell& { return game.luta().btiporand; }, 1, 10, 1},
        {"bposrand", [](Game& game) -> CounterCell& { return game.luta().bposrand; }, 1, 3, 1},
        {"bforrand", [](Game& game) -> CounterCell& { return game.luta().bforrand; }, 1, 100, 1},
        // 1, 8, ..., 498: the ball's 10 only ever comes from a move of the mouse.
        {"brand", [](Game& game) -> CounterCell& { return game.luta().brand; }, 1, 498, 7},
        {"dura", [](Game& game) -> CounterCell& { return game.luta().dura; }, 5, 10, 1},
        {"oracle random", [](Game& game) -> CounterCell& { return game.taro().random; }, 1, 5, 1},
        {"fase", [](Game& game) -> CounterCell& { return game.taro().fase; }, 1, 3, 1},
        {"sn", [](Game& game) -> CounterCell& { return game.taro().sn; }, 1, 2, 1},
        {"carta", [](Game& game) -> CounterCell& { return game.taro().carta; }, 1, 22, 1},
        {"Edit1", [](Game& game) -> CounterCell& { return game.glifo().Edit1; }, 1, 13, 1},
        {"Edit2", [](Game& game) -> CounterCell& { return game.glifo().Edit2; }, 1, 13, 1},
        {"Edit3", [](Game& game) -> CounterCell& { return game.glifo().Edit3; }, 1, 13, 1},
        {"Edit4", [](Game& game) -> CounterCell& { return game.glifo().Edit4; }, 1, 13, 1},
        {"Edit5", [](Game& game) -> CounterCell& { return game.glifo().Edit5; }, 1, 13, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const CounterCell& counter = test.counter(*game);
        // An interval below the timer floor is raised to it, so that one advance matches one tick
        // of the counter.
        const Millis tick = std::max(counter.clock().interval(), kTimerFloorMs);
        // Both ends count, hence the + 1: brand gives (498 - 1) / 7 + 1 = 72 values, and sexim
        // gives 2.
        const std::int32_t values = (test.highest - test.lowest) / test.step + 1;
        std::set<std::int32_t> seen;
        // Two full rounds, 144 ticks for brand, cover the range whatever value the counter stands
        // at when its case begins.
        for (std::int32_t i = 0; i < 2 * values; ++i) {
            scheduler.advance(tick);
            seen.insert(counter.value());
        }
        // The size is asserted first because the set must not be empty when its ends are read
        // below. A failure here ends the whole test, so the cases after it do not run.
        ASSERT_EQ(static_cast<std::int32_t>(seen.size()), values);
        EXPECT_EQ(*seen.begin(), test.lowest);
        EXPECT_EQ(*seen.rbegin(), test.highest);
        // The size and both ends could match with values off the grid. For brand, 8 passes because
        // 8 - 1 is a multiple of 7, while 10 would fail.
        for (const std::int32_t value : seen) EXPECT_EQ((value - test.lowest) % test.step, 0) << value;
    }
}

}  // namespace
}  // namespace mrv
