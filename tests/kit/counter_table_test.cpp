#include "kit/counter_cell.h"
#include "kit/scheduler.h"
#include "records/failure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mrv {
namespace {

// A counter as its window sets it up, read once `elapsedMs` after the program started.
struct CounterCase {
    const char* window;
    const char* name;
    Millis intervalMs;
    std::int32_t start;
    std::int32_t step;
    WrapRule rule;
    Millis elapsedMs;
    std::int32_t expected;
};

// Every chance counter of the game. Timers below the 15 ms floor tick once per 15 ms.
const CounterCase kCounters[] = {
    // creation window: agetimer 13 ms, htimer 17 ms
    // 15 ms floor: 2250 ms = 150 ticks; 50 + 150 = 200, one short of becoming 201.
    {"creation", "agerandom", 13, 50, 1, WrapRule::equals(201, 50), 2250, 200},
    // 2265 ms = 151 ticks; 50 + 151 = 201 -> 50 on the very tick.
    {"creation", "agerandom", 13, 50, 1, WrapRule::equals(201, 50), 2265, 50},
    // 3000 ms = 200 ticks; 50 at tick 151, 49 more -> 99.
    {"creation", "agerandom", 13, 50, 1, WrapRule::equals(201, 50), 3000, 99},
    // 17 ms is above the floor: 1000 ms = 58 ticks; 51 -> 0 at tick 51, 7 more -> 7.
    {"creation", "hrandom", 17, 0, 1, WrapRule::equals(51, 0), 1000, 7},

    // reproduction window: all four on Timer1, 1 ms
    // 15 ms floor: 1000 ms = 66 ticks; 51 -> 0 at tick 51, 15 more -> 15.
    {"reproduction", "nomenum", 1, 0, 1, WrapRule::equals(51, 0), 1000, 15},
    // 14 ms is short of the floor: no tick yet -> 1.
    {"reproduction", "sexim", 1, 1, 1, WrapRule::equals(3, 1), 14, 1},
    // 15 ms = 1 tick -> 2.
    {"reproduction", "sexim", 1, 1, 1, WrapRule::equals(3, 1), 15, 2},
    // 30 ms = 2 ticks; 1 + 2 = 3 -> 1.
    {"reproduction", "sexim", 1, 1, 1, WrapRule::equals(3, 1), 30, 1},
    // 1005 ms = 67 ticks; 1 at tick 2, then it alternates: 65 more, odd -> 2.
    {"reproduction", "sexim", 1, 1, 1, WrapRule::equals(3, 1), 1005, 2},
    // 1000 ms = 66 ticks; 25 -> 16 at tick 9, 57 = 6 x 9 + 3 more -> 19.
    {"reproduction", "humidade", 1, 16, 1, WrapRule::equals(25, 16), 1000, 19},
    // 1020 ms = 68 ticks; 4 -> 1 at tick 3, 65 = 21 x 3 + 2 more -> 3 (the legacy value).
    {"reproduction", "enca", 1, 1, 1, WrapRule::equals(4, 1), 1020, 3},

    // colosseum: all six on randomtimer, 1 ms
    // 15 ms floor: 10000 ms = 666 ticks; 21 -> 5 at tick 16, 650 = 40 x 16 + 10 more -> 15.
    {"colosseum", "random", 1, 5, 1, WrapRule::equals(21, 5), 10000, 15},
    // 1000 ms = 66 ticks; 11 > 10 -> 1 at tick 10, 56 = 5 x 10 + 6 more -> 7.
    {"colosseum", "btiporand", 1, 1, 1, WrapRule::above(10, 1), 1000, 7},
    // 1015 ms = 67 ticks; 4 > 3 -> 1 at tick 3, 64 = 21 x 3 + 1 more -> 2.
    {"colosseum", "bposrand", 1, 1, 1, WrapRule::above(3, 1), 1015, 2},
    // 2000 ms = 133 ticks; 101 > 100 -> 1 at tick 100, 33 more -> 34.
    {"colosseum", "bforrand", 1, 1, 1, WrapRule::above(100, 1), 2000, 34},
    // 2000 ms = 133 ticks; 1 + 71 x 7 = 498, 505 > 500 -> 1 at tick 72, 61 more -> 1 + 61 x 7 = 428.
    {"colosseum", "brand", 1, 1, 7, WrapRule::above(500, 1), 2000, 428},
    // 1030 ms = 68 ticks; 11 > 10 -> 5 at tick 6, 62 = 10 x 6 + 2 more -> 7.
    {"colosseum", "dura", 1, 5, 1, WrapRule::above(10, 5), 1030, 7},

    // oracle window: all four on randomtimer, 1 ms
    // 15 ms floor: 330 ms = 22 ticks; 6 -> 1 at tick 5, 17 = 3 x 5 + 2 more -> 3 (reading granted).
    {"oracle", "random", 1, 1, 1, WrapRule::equals(6, 1), 330, 3},
    // 22 ticks; 4 -> 1 at tick 3, 19 = 6 x 3 + 1 more -> 2.
    {"oracle", "fase", 1, 1, 1, WrapRule::equals(4, 1), 330, 2},
    // 22 ticks; 3 -> 1 at tick 2, 20 more, even -> 1.
    {"oracle", "sn", 1, 1, 1, WrapRule::equals(3, 1), 330, 1},
    // 600 ms = 40 ticks; 23 > 22 -> 1 at tick 22, 18 more -> 19.
    {"oracle", "carta", 1, 1, 1, WrapRule::above(22, 1), 600, 19},

    // laboratory, card counters Edit1..Edit5 on Timer5, Timer4, Timer2, Timer1, Timer3
    // 15 ms floor: 1000 ms = 66 ticks; 14 > 13 -> 1 at tick 13, 53 = 4 x 13 + 1 more -> 2.
    {"laboratory", "Edit1", 13, 1, 1, WrapRule::above(13, 1), 1000, 2},
    // 1000 ms = 58 ticks; 1 at tick 13, 45 = 3 x 13 + 6 more -> 7.
    {"laboratory", "Edit2", 17, 1, 1, WrapRule::above(13, 1), 1000, 7},
    // 1000 ms = 43 ticks; 1 at tick 13, 30 = 2 x 13 + 4 more -> 5.
    {"laboratory", "Edit3", 23, 1, 1, WrapRule::above(13, 1), 1000, 5},
    // 1000 ms = 21 ticks; 1 at tick 13, 8 more -> 9.
    {"laboratory", "Edit4", 47, 1, 1, WrapRule::above(13, 1), 1000, 9},
    // 2000 ms = 18 ticks; 1 at tick 13, 5 more -> 6.
    {"laboratory", "Edit5", 111, 1, 1, WrapRule::above(13, 1), 2000, 6},
    // laboratory, animal training: brandtimer 7 ms; weights 5, 50, 15, 15, 0 put the top at 86.
    // 15 ms floor: 2000 ms = 133 ticks; 87 > 86 -> 0 at tick 87, 46 more -> 46.
    {"laboratory", "brand", 7, 0, 1, WrapRule::above(86, 0), 2000, 46},
    // laboratory, card hints: cartastimer 1 ms turns the sign switch poi and the offset bar flu.
    // 15 ms floor: 1005 ms = 67 ticks; 3 -> 1 at tick 2, 65 more, odd -> 2.
    {"laboratory", "poi", 1, 1, 1, WrapRule::equals(3, 1), 1005, 2},
    // Intelligence 0 gives a hint spread of 10: bar bounds -10..11, resting at 0.
    // 1000 ms = 66 ticks; 11 -> -10 at tick 11, then 21 values a round: 55 = 2 x 21 + 13 -> 3.
    {"laboratory", "flu", 1, 0, 1, WrapRule::equals(11, -10), 1000, 3},

    // A program left running: hours or weeks in one advance must land exactly.
    // 10 h = 36,000,000 ms = 2,400,000 ticks; 50 at tick 151, 2,399,849 = 15,893 x 151 + 6 -> 56.
    {"creation", "agerandom", 13, 50, 1, WrapRule::equals(201, 50), 36'000'000, 56},
    // 10 h / 17 ms = 2,117,647 ticks; 0 at tick 51, 2,117,596 = 41,521 x 51 + 25 -> 25.
    {"creation", "hrandom", 17, 0, 1, WrapRule::equals(51, 0), 36'000'000, 25},
    // 10 h = 2,400,000 ticks; 1 at tick 72, 2,399,928 = 33,332 x 72 + 24 -> 1 + 24 x 7 = 169.
    {"colosseum", "brand", 1, 1, 7, WrapRule::above(500, 1), 36'000'000, 169},
    // 12 h / 111 ms = 389,189 ticks; 1 at tick 13, 389,176 = 29,936 x 13 + 8 -> 9.
    {"laboratory", "Edit5", 111, 1, 1, WrapRule::above(13, 1), 43'200'000, 9},
    // 40 days and 1 s, past 2^31 ms: 230,400,066 ticks; 1 at tick 72,
    // 230,399,994 = 3,199,999 x 72 + 66 -> 1 + 66 x 7 = 463.
    {"colosseum", "brand", 1, 1, 7, WrapRule::above(500, 1), 3'456'001'000, 463},
};

const CounterCase& counter(std::string_view window, std::string_view name) {
    for (const CounterCase& c : kCounters) {
        if (c.window == window && c.name == name) return c;
    }
    throw std::invalid_argument("no counter " + std::string(name) + " in " + std::string(window));
}

// One counter on its own timer, on a clock of its own that starts at 0.
struct Rig {
    explicit Rig(const CounterCase& c) : timer(clock, c.intervalMs), cell(timer, c.start, c.step, c.rule) {}

    VirtualScheduler clock;
    Timer timer;
    CounterCell cell;
};

TEST(CounterTable, EveryCounterOfTheGameLandsOnItsValue) {
    for (const CounterCase& c : kCounters) {
        SCOPED_TRACE(std::string(c.window) + " window, " + c.name + " after " + std::to_string(c.elapsedMs) +
                     " ms");
        Rig rig(c);
        rig.clock.advance(c.elapsedMs);
        EXPECT_EQ(rig.cell.value(), c.expected);
        // Every read within one damage step must see the same R, so reading cannot move it.
        EXPECT_EQ(rig.cell.value(), c.expected);
        EXPECT_EQ(rig.cell.text(), std::to_string(c.expected));
    }
}

TEST(CounterTable, StoreRebasesAndTakesTheWrapRuleAtOnce) {
    struct Case {
        const char* window;
        const char* name;
        Millis before;
        const char* stored;
        std::int32_t afterStore;
        Millis after;
        std::int32_t expected;
    };
    const Case cases[] = {
        // htimer: 100 ms = 5 ticks, 15 ms into the sixth period; "51" becomes 0 at once, and the
        // next step comes on the timer's own beat 2 ms later -> 1.
        {"creation", "hrandom", 100, "51", 0, 2, 1},
        // 50 + 1 = 51 -> 0 on that next tick.
        {"creation", "hrandom", 100, "50", 50, 2, 0},
        // Only becoming 51 wraps: 60 is already past it and keeps climbing.
        // 272 ms = 16 ticks, 11 after the store -> 71.
        {"creation", "hrandom", 100, "60", 60, 172, 71},
        // 600 > 500 -> 1 at once; one tick later 1 + 7 = 8.
        {"colosseum", "brand", 0, "600", 1, 15, 8},
        // 498 + 7 = 505 > 500 -> 1 on the first tick; the second -> 8.
        {"colosseum", "brand", 0, "498", 498, 30, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " window, " + c.name + " := " + c.stored);
        Rig rig(counter(c.window, c.name));
        rig.clock.advance(c.before);
        rig.cell.store(std::string_view(c.stored));
        EXPECT_EQ(rig.cell.value(), c.afterStore);
        rig.clock.advance(c.after);
        EXPECT_EQ(rig.cell.value(), c.expected);
    }
}

TEST(CounterTable, StoringTextThatIsNotANumberFailsAndLeavesTheCounterRunning) {
    Rig rig(counter("creation", "hrandom"));
    rig.clock.advance(100);
    try {
        rig.cell.store(std::string_view("abc"));
        ADD_FAILURE() << "stored";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "'abc' is not a valid integer value");
    }
    // 100 ms = 5 ticks; the next tick at 102 ms -> 6.
    EXPECT_EQ(rig.cell.value(), 5);
    rig.clock.advance(2);
    EXPECT_EQ(rig.cell.value(), 6);
}

TEST(CounterTable, StoppedTimerHoldsTheCounterAndStartingGoesOnFromIt) {
    // Saving a new creature stops agetimer while it reads the age factor.
    Rig rig(counter("creation", "agerandom"));
    rig.clock.advance(160);  // 10 ticks, 10 ms into the eleventh period -> 60
    rig.timer.stop();
    rig.clock.advance(100'000);
    EXPECT_EQ(rig.cell.value(), 60);
    rig.timer.start();
    // A started timer counts a whole period afresh; the 10 ms run before the stop are lost.
    rig.clock.advance(14);
    EXPECT_EQ(rig.cell.value(), 60);
    rig.clock.advance(1);
    EXPECT_EQ(rig.cell.value(), 61);
}

TEST(CounterTable, ChangingTheIntervalRestartsTheCountButKeepsTheValue) {
    Rig rig(counter("creation", "hrandom"));
    rig.clock.advance(100);  // 5 ticks of 17 ms, 15 ms into the sixth -> 5
    rig.timer.setInterval(111);
    rig.clock.advance(110);
    EXPECT_EQ(rig.cell.value(), 5);
    rig.clock.advance(1);
    EXPECT_EQ(rig.cell.value(), 6);
}

TEST(CounterTable, ACounterMadeLateStartsFromItsOwnStartOnTheTimersBeat) {
    // The laboratory window sets its card counters to 1 while Timer5 has been running since start-up.
    const CounterCase& edit1 = counter("laboratory", "Edit1");
    VirtualScheduler clock;
    Timer timer(clock, edit1.intervalMs);
    clock.advance(1000);  // 66 ticks, 10 ms into the 67th
    CounterCell cell(timer, edit1.start, edit1.step, edit1.rule);
    EXPECT_EQ(cell.value(), 1);
    clock.advance(5);
    EXPECT_EQ(cell.value(), 2);
}

TEST(CounterTable, NudgesShiftTheCountAndTakeTheWrapRule) {
    struct Case {
        const char* window;
        const char* name;
        Millis before;
        std::initializer_list<std::int32_t> nudges;
        std::int32_t afterNudges;
        Millis after;
        std::int32_t expected;
    };
    const Case cases[] = {
        // Two moves over the attack buttons put 1 on 3, and the next +7 lands on 10: the ball.
        {"colosseum", "brand", 0, {1, 1}, 3, 15, 10},
        // One tick: 8; two moves reach 10 directly.
        {"colosseum", "brand", 15, {1, 1}, 10, 0, 10},
        // 71 ticks: 498; 499 stays, and the next +7 passes 500 -> 1.
        {"colosseum", "brand", 1065, {1}, 499, 15, 1},
        // The fifth card drawn with carta at 20 (19 ticks): 25 > 22 -> 1, not 3.
        {"oracle", "carta", 285, {5}, 1, 0, 1},
        // The second card: 22 is not above 22; the next tick wraps -> 1.
        {"oracle", "carta", 285, {2}, 22, 15, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " window, " + c.name + " after " + std::to_string(c.before) +
                     " ms");
        Rig rig(counter(c.window, c.name));
        rig.clock.advance(c.before);
        for (const std::int32_t amount : c.nudges) rig.cell.nudge(amount);
        EXPECT_EQ(rig.cell.value(), c.afterNudges);
        rig.clock.advance(c.after);
        EXPECT_EQ(rig.cell.value(), c.expected);
    }
}

TEST(CounterTable, ColosseumBallNeverComesUpWithoutMouseMovement) {
    // brand runs 1, 8, ..., 498 and back to 1: 72 values, all one more than a multiple of 7.
    Rig rig(counter("colosseum", "brand"));
    for (int tick = 1; tick <= 72; ++tick) {
        rig.clock.advance(kTimerFloorMs);
        ASSERT_NE(rig.cell.value(), 10) << "tick " << tick;
    }
    EXPECT_EQ(rig.cell.value(), 1);
}

}  // namespace
}  // namespace mrv
