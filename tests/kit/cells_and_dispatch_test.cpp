/*
 * Exercises text cells that notify on change, the dispatcher that turns exceptions from handlers
 * into error boxes, and the redirectable log. Handlers are lambdas that count or record, so both
 * the number of runs and their order can be checked. Failures reach a dispatcher two ways: from
 * functions passed to run, and from timers on the scheduler it was built with. That scheduler is
 * virtual, so time moves only when a test advances it.
 */
#include "kit/dispatcher.h"
#include "kit/fakes/fake_ports.h"
#include "kit/log.h"
#include "kit/value_cell.h"
#include "records/failure.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {
namespace {

TEST(ValueCell, StoringTheSameTextDoesNothing) {
    ValueCell cell("5");
    int runs = 0;
    int viewUpdates = 0;
    cell.setOnChange([&] { ++runs; });
    auto subscription = cell.changed().connect([&] { ++viewUpdates; });
    cell.store("5");
    EXPECT_EQ(runs, 0);
    cell.store("6");
    // This call and the next both end in the text the cell already holds, "6", so neither
    // notifies; only the step from "5" to "6" counts.
    cell.storeNumber(6);
    cell.addNumber(0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(viewUpdates, 1);
    subscription.disconnect();
    cell.store("7");
    EXPECT_EQ(viewUpdates, 1);
}

TEST(ValueCell, ChainsOfStoresRunNestedAndCompleteBeforeTheStoreReturns) {
    // The pattern of the game's clocks: a week that wraps to 1 stores the next year.
    ValueCell week("48");
    ValueCell year("10");
    std::vector<std::string> trace;
    week.setOnChange([&] {
        trace.push_back("week " + week.text());
        if (week.number() > 48) {
            // This store re-enters the same handler: the inner run sees 1, skips the branch and
            // records its end. Only then does year go from 10 to 11, which puts "year 11" between
            // the two endings. The outer run reads the cell afresh, so it also ends at 1, not 49.
            week.store("1");
            year.storeNumber(year.number() + 1);
        }
        trace.push_back("week handler done at " + week.text());
    });
    year.setOnChange([&] { trace.push_back("year " + year.text()); });
    week.storeNumber(49);
    const std::vector<std::string> expected = {"week 49", "week 1", "week handler done at 1", "year 11",
                                               "week handler done at 1"};
    EXPECT_EQ(trace, expected);
}

TEST(Dispatcher, AFailureStopsTheHandlerKeepsWhatWasDoneAndIsReported) {
    fakes::FakeDialogs dialogs;
    VirtualScheduler scheduler;
    std::vector<std::string> log;
    const ScopedLogSink capture([&](std::string_view line) { log.emplace_back(line); });
    Dispatcher dispatcher(dialogs, scheduler);
    ValueCell done("n");
    bool reachedEnd = false;
    const bool completed = dispatcher.run([&] {
        done.store("s");
        // Reading the number throws, so the next line is skipped, while the store above stays: run
        // does not roll back.
        ValueCell("abc").number();
        reachedEnd = true;
    });
    EXPECT_FALSE(completed);
    EXPECT_EQ(done.text(), "s");
    EXPECT_FALSE(reachedEnd);
    EXPECT_EQ(dialogs.errors(), std::vector<std::string>{"'abc' is not a valid integer value"});
    EXPECT_TRUE(log.empty());

    EXPECT_TRUE(dispatcher.run([&] { done.store("again"); }));
    EXPECT_EQ(done.text(), "again");
}

TEST(Dispatcher, UnforeseenErrorsAreReportedAndLoggedToo) {
    fakes::FakeDialogs dialogs;
    VirtualScheduler scheduler;
    std::vector<std::string> log;
    const ScopedLogSink capture([&](std::string_view line) { log.emplace_back(line); });
    Dispatcher dispatcher(dialogs, scheduler);
    EXPECT_FALSE(dispatcher.run([] { throw std::logic_error("cell 12 has no handler"); }));
    // An int has no what() to quote, so the log can only say that the type is unknown.
    EXPECT_FALSE(dispatcher.run([] { throw 42; }));
    // What the error says is for a developer: the player's box does not show it.
    EXPECT_EQ(dialogs.errors(), (std::vector<std::string>{"Erro inesperado", "Erro inesperado"}));
    EXPECT_EQ(log, (std::vector<std::string>{"unexpected error: cell 12 has no handler",
                                             "unexpected error of unknown type"}));
}

TEST(Dispatcher, AnErrorBoxThatCannotBeShownIsLoggedAndTheProgramGoesOn) {
    struct BrokenDialogs : fakes::FakeDialogs {
        void error(const std::string&) override { throw std::runtime_error("no display"); }
    } dialogs;
    VirtualScheduler scheduler;
    std::vector<std::string> log;
    const ScopedLogSink capture([&](std::string_view line) { log.emplace_back(line); });
    Dispatcher dispatcher(dialogs, scheduler);
    // The exception thrown while reporting must not leave run either, and the log line keeps the
    // text the player could not be shown.
    EXPECT_FALSE(dispatcher.run([] { throw Failure("Cannot open file texto/info.dat"); }));
    EXPECT_EQ(log, std::vector<std::string>{"could not show the error: Cannot open file texto/info.dat"});
    EXPECT_TRUE(dispatcher.run([] {}));
}

TEST(Dispatcher, ATimerFailingTheSameWayTickAfterTickIsReportedOnceUntilItRecovers) {
    fakes::FakeDialogs dialogs;
    VirtualScheduler scheduler;
    Dispatcher dispatcher(dialogs, scheduler);
    Timer clock(scheduler, 100);
    Timer other(scheduler, 1000);
    // What each tick of the clock does, in order: fail with this text, or succeed when empty.
    std::vector<std::string> outcomes = {"Cannot open file img2/x.bmp",
                                         "Cannot open file img2/x.bmp",
                                         "Cannot open file img2/x.bmp",
                                         "'' is not a valid integer value",
                                         "",
                                         "Cannot open file img2/x.bmp",
                                         "Cannot open file img2/x.bmp"};
    std::size_t tick = 0;
    clock.setHandler([&] {
        const std::string outcome = outcomes.at(tick++);
        // The stop has to precede the throw, which would skip it. Left running, the clock would
        // tick again at 800 ms, where at() throws for index 7 and adds another error.
        if (tick == outcomes.size()) clock.stop();
        if (!outcome.empty()) throw Failure(outcome);
    });
    other.setHandler([] { throw Failure("Cannot open file img2/x.bmp"); });
    // Seven ticks, at 100 to 700 ms. Ticks 1, 4 and 6 are reported; 2, 3 and 7 repeat the failure
    // just before them, and 5 succeeds.
    scheduler.advance(700);
    EXPECT_EQ(tick, outcomes.size());
    // A different text, a success in between and another timer each make the failure news again.
    EXPECT_EQ(dialogs.errors(),
              (std::vector<std::string>{"Cannot open file img2/x.bmp", "'' is not a valid integer value",
                                        "Cannot open file img2/x.bmp"}));
    // Reaches 1000 ms, the first tick of the other timer. Its text equals the clock's last failure
    // but is still shown, so repeats are judged per timer.
    scheduler.advance(300);
    EXPECT_EQ(dialogs.errors().size(), 4u);
    // Events from outside are always reported.
    dispatcher.run([] { throw Failure("Cannot open file img2/x.bmp"); });
    dispatcher.run([] { throw Failure("Cannot open file img2/x.bmp"); });
    EXPECT_EQ(dialogs.errors().size(), 6u);
}

TEST(Log, LinesGoToTheStandardErrorStreamUnlessASinkTakesThem) {
    testing::internal::CaptureStderr();
    logLine("before");
    {
        std::vector<std::string> taken;
        const ScopedLogSink outer(
            [&](std::string_view line) { taken.emplace_back("outer " + std::string(line)); });
        logLine("one");
        {
            const ScopedLogSink inner(
                [&](std::string_view line) { taken.emplace_back("inner " + std::string(line)); });
            // The newest sink takes the line alone, and the end of its scope hands the log back to
            // the outer one. Both must end before the vector they write to, hence the order of
            // declaration.
            logLine("two");
        }
        logLine("three");
        EXPECT_EQ(taken, (std::vector<std::string>{"outer one", "inner two", "outer three"}));
    }
    logLine("after");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "mrv: before\nmrv: after\n");
}

}  // namespace
}  // namespace mrv
