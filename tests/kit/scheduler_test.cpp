/*
 * Checks Timer and VirtualScheduler on a clock that moves when the test calls advance. A timer
 * joins the scheduler given to it and runs from then on unless it is created stopped, and advance
 * calls the handlers with now() standing at the moment each was due. The tests can therefore
 * compare exact milliseconds without waiting for real time.
 */
#include "kit/scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mrv {
namespace {

struct Recorder {
    std::vector<std::string> fired;
    // The handler keeps this recorder and the scheduler by reference, so both must be alive
    // whenever the timer fires.
    void attach(Timer& timer, VirtualScheduler& scheduler, std::string name) {
        timer.setHandler(
            [this, &scheduler, name] { fired.push_back(name + "@" + std::to_string(scheduler.now())); });
    }
};

TEST(Scheduler, FiresDueTimersInTimeOrderEachAtItsMoment) {
    VirtualScheduler scheduler;
    Timer slow(scheduler, 250), fast(scheduler, 100);
    Recorder recorder;
    recorder.attach(slow, scheduler, "slow");
    recorder.attach(fast, scheduler, "fast");
    scheduler.advance(500);
    // Both timers are due at 500. The slow one, created first and counting since 250, goes ahead
    // of the fast one, which has counted since 400.
    const std::vector<std::string> expected = {"fast@100", "fast@200", "slow@250", "fast@300",
                                               "fast@400", "slow@500", "fast@500"};
    EXPECT_EQ(recorder.fired, expected);
    EXPECT_EQ(scheduler.now(), 500);
}

TEST(Scheduler, NoTimerFiresFasterThanTheFloor) {
    VirtualScheduler scheduler;
    Timer oneMs(scheduler, 1), thirteen(scheduler, 13), seventeen(scheduler, 17), off(scheduler, 0);
    int fired[4] = {};
    oneMs.setHandler([&] { ++fired[0]; });
    thirteen.setHandler([&] { ++fired[1]; });
    seventeen.setHandler([&] { ++fired[2]; });
    off.setHandler([&] { ++fired[3]; });
    scheduler.advance(1000);
    // Intervals of 1 and 13 are both raised to the floor, while 17 lies above it and is kept: 1000
    // / 17 gives 58. An interval of 0 means the timer does not fire.
    EXPECT_EQ(fired[0], 1000 / kTimerFloorMs);
    EXPECT_EQ(fired[1], 1000 / kTimerFloorMs);
    EXPECT_EQ(fired[2], 1000 / 17);
    EXPECT_EQ(fired[3], 0);
    EXPECT_EQ(oneMs.ticks(), 66);
}

TEST(Scheduler, ChangingTheIntervalOrRestartingRestartsTheCount) {
    VirtualScheduler scheduler;
    Timer week(scheduler, 3500);
    Recorder recorder;
    recorder.attach(week, scheduler, "week");
    scheduler.advance(3000);
    week.setInterval(2100);  // a speed change mid-week starts the new interval afresh
    scheduler.advance(2000);
    // The clock is at 5000. The old count would have fired at 3500; the new one, begun at 3000, is
    // due at 5100.
    EXPECT_TRUE(recorder.fired.empty());
    scheduler.advance(100);
    week.setInterval(2100);  // the same interval changes nothing
    week.stop();
    scheduler.advance(5000);
    // Started at 10100 with a whole interval ahead of it, hence 12200: nothing is left over from
    // before the stop.
    week.start();
    scheduler.advance(2100);
    EXPECT_EQ(recorder.fired, (std::vector<std::string>{"week@5100", "week@12200"}));
}

TEST(Scheduler, AHandlerMayRestartStopOrDestroyItsOwnTimer) {
    VirtualScheduler scheduler;
    Timer blink(scheduler, 3000);
    std::vector<Millis> blinks;
    // Alternates a long and a short wait, as a blinking face does.
    blink.setHandler([&] {
        blinks.push_back(scheduler.now());
        // The new interval counts from the moment of firing: 3000, then 300 more to 3300, then
        // 3000 more to 6300, and 6600.
        blink.setInterval(blink.interval() == 3000 ? 300 : 3000);
    });
    auto once = std::make_unique<Timer>(scheduler, 500);
    int onceFired = 0;
    once->setHandler([&] {
        ++onceFired;
        // Destroys the timer, and its handler with it, while that handler runs, so nothing
        // captured may be used after this.
        once.reset();
    });
    Timer stopper(scheduler, 1000);
    int stopperFired = 0;
    stopper.setHandler([&] {
        ++stopperFired;
        stopper.stop();
    });
    scheduler.advance(7000);
    EXPECT_EQ(blinks, (std::vector<Millis>{3000, 3300, 6300, 6600}));
    EXPECT_EQ(onceFired, 1);
    EXPECT_EQ(stopperFired, 1);
}

TEST(Scheduler, TicksCountOnlyWhileRunningAndNeedNoHandler) {
    VirtualScheduler scheduler;
    Timer counter(scheduler, 17);
    // A running timer without a handler gives no due time, though its ticks still count: 170 / 17
    // is 10.
    EXPECT_FALSE(scheduler.nextDue().has_value());
    scheduler.advance(170);
    EXPECT_EQ(counter.ticks(), 10);
    counter.stop();
    scheduler.advance(1000);
    EXPECT_EQ(counter.ticks(), 10);
    counter.start();
    scheduler.advance(34);
    EXPECT_EQ(counter.ticks(), 12);
}

TEST(Scheduler, NextDueFollowsTheEarliestRunningTimer) {
    VirtualScheduler scheduler;
    Timer a(scheduler, 500), b(scheduler, 200, false);
    a.setHandler([] {});
    b.setHandler([] {});
    EXPECT_EQ(scheduler.nextDue(), 500);
    b.start();
    EXPECT_EQ(scheduler.nextDue(), 200);
    a.stop();
    b.stop();
    EXPECT_FALSE(scheduler.nextDue().has_value());
}

// Each case starts its timers, in order, at the given times with the given periods.
TEST(Scheduler, TimersDueSoonAfterTheFirstAreGatheredIntoOneWakeUpUpToHalfAPeriodLate) {
    struct Started {
        Millis at;
        Millis period;
    };
    const struct {
        const char* what;
        std::vector<Started> timers;
        // Each timer may be held back by half its period, and the wake-up is the latest due time
        // that keeps to every such limit. Timers due at 500, 600 and 540 with periods of 500, 500
        // and 100 may wait until 750, 850 and 590, so the wake-up is at 540.
        Millis wake;
    } cases[] = {
        {"one timer", {{0, 500}}, 500},
        {"out of step by less than half a period", {{0, 500}, {200, 500}}, 700},
        {"out of step by more than half a period", {{0, 500}, {300, 500}}, 500},
        {"a long timer is not pulled forward", {{0, 3500}, {0, 500}}, 500},
        {"a short period bounds the wait", {{0, 500}, {100, 500}, {440, 100}}, 540},
        {"a quick step waits little", {{0, 500}, {480, 25}}, 505},
    };
    for (const auto& c : cases) {
        VirtualScheduler scheduler;
        std::vector<std::unique_ptr<Timer>> timers;
        for (const Started& started : c.timers) {
            scheduler.advance(started.at - scheduler.now());
            timers.push_back(std::make_unique<Timer>(scheduler, started.period));
            timers.back()->setHandler([] {});
        }
        EXPECT_EQ(scheduler.nextGatheredDue(), c.wake) << c.what;
    }
    EXPECT_FALSE(VirtualScheduler().nextGatheredDue().has_value());
}

TEST(Scheduler, TimersMayOutliveTheirScheduler) {
    auto scheduler = std::make_unique<VirtualScheduler>();
    Timer timer(*scheduler, 100);
    timer.setHandler([] {});
    scheduler->advance(250);
    // The timer still points at its scheduler's world from here on: reading its ticks, changing
    // it, stopping it and destroying it must all work without one.
    scheduler.reset();
    EXPECT_EQ(timer.ticks(), 2);
    timer.setInterval(50);
    timer.stop();
}

}  // namespace
}  // namespace mrv
