/*
 * Runs the random player for a few fixed seeds and turns its report into test results. Each seed
 * is a test of its own, so a failing one can be run again alone.
 */
#include "tests/game/game_fuzzer.h"

#include <gtest/gtest.h>

namespace mrv::testing {
namespace {

// Both values shape the game played: the flag adds random draws of its own, so the same seed plays
// differently with it.
struct FuzzRun {
    std::uint64_t seed;
    bool damageStartFile;
};

class GameFuzzTest : public ::testing::TestWithParam<FuzzRun> {};

TEST_P(GameFuzzTest, RandomPlayBreaksNoInvariant) {
    const GameFuzzReport report = runGameFuzz({.seed = GetParam().seed,
                                               .events = 2000,
                                               .shippedFolder = MRV_PROGRAM_FOLDER,
                                               .damageStartFile = GetParam().damageStartFile});
    // A run that stopped early or never showed a box would have tested little, so an empty list of
    // breaches is not enough to pass.
    EXPECT_EQ(report.eventsRun, 2000);
    EXPECT_GT(report.boxesShown, 0);
    // Each breach becomes a separate failure with its event and action in the text.
    for (const std::string& broken : report.broken) ADD_FAILURE() << broken;
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameFuzzTest,
                         // 1693 and 1931 once opened and made creatures with values out of their limits.
                         ::testing::Values(FuzzRun{1, false}, FuzzRun{2, false}, FuzzRun{3, false},
                                           FuzzRun{4, true}, FuzzRun{5, true}, FuzzRun{1693, true},
                                           FuzzRun{1931, true}),
                         [](const auto& info) {
                             return "Seed" + std::to_string(info.param.seed) +
                                    (info.param.damageStartFile ? "Damaged" : "");
                         });

}  // namespace
}  // namespace mrv::testing
