// Plays the whole game headless with random actions of the player and reports what it ran into.
//   game_fuzz SEED EVENTS [--damaged] [--trace] [PROGRAM_FOLDER]
// The program folder holds the shipped data (texto/, racas/, dominios/); by default the build's own.
#include "tests/game/game_fuzzer.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: game_fuzz SEED EVENTS [--damaged] [--trace] [PROGRAM_FOLDER]\n";
        return 2;
    }
    mrv::testing::GameFuzzOptions options;
    options.seed = std::strtoull(argv[1], nullptr, 10);
    options.events = std::atoi(argv[2]);
    options.shippedFolder = MRV_PROGRAM_FOLDER;
    for (int i = 3; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--damaged") {
            options.damageStartFile = true;
        } else if (argument == "--trace") {
            options.trace = true;
        } else {
            options.shippedFolder = std::string(argument) + "/";
        }
    }
    const mrv::testing::GameFuzzReport report = mrv::testing::runGameFuzz(options);
    std::cout << "seed " << options.seed << ": " << report.eventsRun << " events run, " << report.boxesShown
              << " boxes shown, " << report.filesSaved << " files saved, " << report.restarts << " restarts, "
              << report.broken.size() << " invariants broken\n";
    for (const std::string& broken : report.broken) std::cout << "  " << broken << '\n';
    return report.broken.empty() ? 0 : 1;
}
