#include "kit/counter_watch.h"

#include "kit/counter_cell.h"
#include "kit/scheduler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mrv {
namespace {

// The steps until `cell` next shows `target`, found by stepping it one by one; every counter below comes back
// to each of its values well within the limit.
std::optional<std::int64_t> steppedUntil(const CounterCell& cell, std::int32_t target, std::int64_t limit) {
    const std::int32_t from = cell.value();
    for (std::int64_t ticks = 1; ticks <= limit; ++ticks) {
        if (cell.advanced(from, ticks) == target) return ticks;
    }
    return std::nullopt;
}

TEST(CounterCellClosedForm, TicksUntilAValueAgreeWithSteppingForEveryStartAndTarget) {
    struct Case {
        const char* name;
        std::int32_t step;
        WrapRule rule;
        std::int32_t lowest;
        std::int32_t highest;
    };
    const Case cases[] = {
        {"colosseum random", 1, WrapRule::equals(21, 5), 0, 25},
        // brand from its low values (its ball at 10), and around its wrap.
        {"colosseum brand", 7, WrapRule::above(500, 1), 0, 40},
        {"colosseum brand", 7, WrapRule::above(500, 1), 480, 510},
        {"colosseum dura", 1, WrapRule::above(10, 5), 0, 14},
        {"reproduction sexim", 1, WrapRule::equals(3, 1), 0, 5},
        {"a reset onto a value off the cycle", 3, WrapRule::equals(20, 2), 0, 25},
        {"a reset above its own limit", 2, WrapRule::above(10, 40), 0, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualScheduler clock;
        Timer timer(clock, 1);
        CounterCell cell(timer, c.lowest, c.step, c.rule);
        for (std::int32_t start = c.lowest; start <= c.highest; ++start) {
            cell.store(start);
            for (std::int32_t target = c.lowest; target <= c.highest; ++target) {
                ASSERT_EQ(cell.ticksUntil(target), steppedUntil(cell, target, 200))
                    << "from " << cell.value() << " to " << target;
            }
        }
    }
}

// brand of the colosseum: 1, +7 every 15 ms, above 500 back to 1; its ball comes up at 10.
struct BallRig {
    BallRig() { watch.setEnabled(true); }
    VirtualScheduler clock;
    Timer timer{clock, 1};
    CounterCell brand{timer, 1, 7, WrapRule::above(500, 1)};
    std::vector<std::pair<Millis, std::int32_t>> rang;
    CounterWatch watch{clock, brand, 10, [this] { rang.emplace_back(clock.now(), brand.value()); }};
};

TEST(CounterWatch, ACounterThatNeverComesToTheValueSetsNoAlarm) {
    BallRig rig;
    EXPECT_FALSE(rig.watch.armed());
    rig.clock.advance(60'000);
    EXPECT_TRUE(rig.rang.empty());
    // 8 goes on to 15: it passes 10 without landing on it.
    rig.brand.store(8);
    EXPECT_FALSE(rig.watch.armed());
}

TEST(CounterWatch, ANudgeOntoTheValueRingsAtOnceAndOneThatLeadsToItRingsAtThatStep) {
    BallRig rig;
    rig.clock.advance(15);
    // 8, nudged twice: 10 at once.
    rig.brand.nudge(1);
    rig.brand.nudge(1);
    EXPECT_EQ(rig.rang, (std::vector<std::pair<Millis, std::int32_t>>{{15, 10}}));
    EXPECT_FALSE(rig.watch.armed());
    // At 30 ms it shows 17; stored 3, the step at 45 ms makes it 10.
    rig.clock.advance(15);
    rig.brand.store(3);
    EXPECT_TRUE(rig.watch.armed());
    rig.clock.advance(100);
    EXPECT_EQ(rig.rang, (std::vector<std::pair<Millis, std::int32_t>>{{15, 10}, {45, 10}}));
    EXPECT_FALSE(rig.watch.armed());
}

TEST(CounterWatch, AnAlarmCloserThanTheFloorStillRingsWithinItsStep) {
    BallRig rig;
    // 5 ms before the step at 15 ms: the alarm keeps the floor and rings at 25 ms, while 10 still shows.
    rig.clock.advance(10);
    rig.brand.store(3);
    rig.clock.advance(30);
    EXPECT_EQ(rig.rang, (std::vector<std::pair<Millis, std::int32_t>>{{25, 10}}));
}

TEST(CounterWatch, ASwitchedOffWatchNeitherRingsNorWakes) {
    BallRig rig;
    rig.watch.setEnabled(false);
    rig.brand.store(3);
    EXPECT_FALSE(rig.watch.armed());
    rig.brand.store(10);
    rig.clock.advance(1000);
    EXPECT_TRUE(rig.rang.empty());
    // Switched on with 3 showing, it rings at the next step only.
    rig.brand.store(3);
    rig.watch.setEnabled(true);
    rig.clock.advance(1000);
    ASSERT_EQ(rig.rang.size(), 1U);
    EXPECT_EQ(rig.rang[0].second, 10);
}

}  // namespace
}  // namespace mrv
