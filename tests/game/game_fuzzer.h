#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mrv::testing {

struct GameFuzzOptions {
    std::uint64_t seed = 1;
    int events = 1000;
    // A program folder whose texto/, racas/ and dominios/ the game is played over and whose races,
    // domains and spell book the player may choose; empty plays over the fixture's small data alone.
    std::string shippedFolder;
    // One file the game reads at start-up is damaged before the game starts.
    bool damageStartFile = false;
    // Every action is written to the standard error stream as it runs, to replay a finding.
    bool trace = false;
};

struct GameFuzzReport {
    int eventsRun = 0;
    int boxesShown = 0;
    int filesSaved = 0;
    // The player left the game and started it again over the same folder.
    int restarts = 0;
    // Each broken invariant, with the event and the action that broke it.
    std::vector<std::string> broken;
};

// Plays the whole game headless with random legal actions of the player, chosen by a PRNG seeded
// with `seed`: clicks and typing on every enabled control of every showing window, answers to the
// boxes and file dialogs (good and damaged files), the clock moving, windows closing. After every
// action it checks that no unforeseen error reached the player, that every file saved loads again,
// that the open creature's live values keep their limits, and at the end that the game can be left.
GameFuzzReport runGameFuzz(const GameFuzzOptions& options);

}  // namespace mrv::testing
