/*
 * Runs the Qt scheduler against a real event loop and clock: timers fire, it reports whether
 * anything is due, and its time is frozen while the dispatcher handles one event.
 */
#include "ui/qt_scheduler.h"

#include "kit/dispatcher.h"
#include "kit/fakes/fake_ports.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The dispatcher refers to the two members above it, so they must be built first and destroyed
// last.
class QtSchedulerTest : public ::testing::Test {
  protected:
    mrv::ui::QtScheduler scheduler;
    mrv::fakes::FakeDialogs dialogs;
    mrv::Dispatcher dispatcher{dialogs, scheduler};
};

TEST_F(QtSchedulerTest, ATimerFiresAsTheEventLoopRuns) {
    mrv::Timer timer(scheduler, 20);
    int fired = 0;
    timer.setHandler([&] {
        // Stopping on the third call keeps the count at exactly 3 and leaves nothing waiting.
        if (++fired == 3) timer.stop();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 3; }, 10000));
    EXPECT_FALSE(scheduler.waiting());
}

TEST_F(QtSchedulerTest, SleepsWhenNothingIsDue) {
    EXPECT_FALSE(scheduler.waiting());
    // A timer without a handler only counts periods for the counters: nothing wakes for it.
    mrv::Timer counter(scheduler, 1);
    EXPECT_FALSE(scheduler.waiting());

    mrv::Timer ticking(scheduler, 1000);
    ticking.setHandler([] {});
    EXPECT_TRUE(scheduler.waiting());
    ticking.stop();
    EXPECT_FALSE(scheduler.waiting());
}

TEST_F(QtSchedulerTest, TheClockStandsStillWithinAnEventAndMovesBetweenEvents) {
    mrv::Millis first = -1;
    mrv::Millis last = -1;
    dispatcher.run([&] {
        first = scheduler.now();
        QElapsedTimer spin;
        spin.start();
        // Spins for three real milliseconds without returning to the event loop, so a clock that
        // moved would show it.
        while (spin.elapsed() < 3) {
        }
        last = scheduler.now();
    });
    EXPECT_EQ(first, last);
    mrv::Millis next = -1;
    dispatcher.run([&] { next = scheduler.now(); });
    EXPECT_GT(next, first);
}

}  // namespace
