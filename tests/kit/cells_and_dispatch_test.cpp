#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/dispatcher.h"
#include "kit/fakes/fake_ports.h"
#include "kit/value_cell.h"
#include "records/failure.h"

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
    Dispatcher dispatcher(dialogs, scheduler, [&](const std::string& line) { log.push_back(line); });
    ValueCell done("n");
    bool reachedEnd = false;
    const bool completed = dispatcher.run([&] {
        done.store("s");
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
    Dispatcher dispatcher(dialogs, scheduler, [&](const std::string& line) { log.push_back(line); });
    EXPECT_FALSE(dispatcher.run([] { std::vector<int>().at(3); }));
    EXPECT_FALSE(dispatcher.run([] { throw 42; }));
    EXPECT_EQ(dialogs.errors().size(), 2u);
    EXPECT_EQ(log.size(), 2u);
}

TEST(Dispatcher, TimerTicksGoThroughIt) {
    fakes::FakeDialogs dialogs;
    VirtualScheduler scheduler;
    Dispatcher dispatcher(dialogs, scheduler);
    Timer timer(scheduler, 100);
    int ticks = 0;
    timer.setHandler([&] {
        ++ticks;
        throw Failure("Cannot open file img2/x.bmp");
    });
    scheduler.advance(250);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(dialogs.errors(),
              (std::vector<std::string>{"Cannot open file img2/x.bmp", "Cannot open file img2/x.bmp"}));
}

}  // namespace
}  // namespace mrv
