#pragma once

#include "kit/dispatcher.h"
#include "records/line_record.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/game/game_fixture.h"

#include <fstream>
#include <functional>
#include <string_view>

// One whole game for the whole run, on the virtual clock and the scripted ports, with a creature open:
// a game started for every input would spend the run starting games instead of reading inputs.
namespace mrv::fuzz {

struct StartedGame {
    StartedGame() {
        fixture.start();
        fixture.openCreature();
    }
    testing::GameFixture fixture;
};

// Kept to the end of the run, when its folder goes with it.
inline testing::GameFixture& fuzzedGame() {
    static StartedGame game;
    return game.fixture;
}

// Puts the input in the place of one of the game's data files, byte for byte.
inline void replaceDataFile(testing::GameFixture& fixture, const char* name, std::string_view bytes) {
    std::ofstream(fixture.folder.path(name), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs a player's action as the game runs every one; a failure the player is shown is an expected way
// out, an error nobody foresaw is a finding. The boxes and the calls the scripted ports took note of are
// forgotten after each input, so that a long run does not pile them up.
inline void act(testing::GameFixture& fixture, const std::function<void()>& action) {
    fixture.dispatcher.run(action);
    for (const auto& shown : fixture.fakes.dialogs.shown)
        require(shown.text != Dispatcher::kUnexpectedErrorText);
    fixture.fakes.dialogs.shown.clear();
    fixture.fakes.dialogs.answers.clear();
    fixture.fakes.media.calls.clear();
    fixture.fakes.pictures.loaded.clear();
    fixture.fakes.windows.calls.clear();
    fixture.fakes.files.requests.clear();
}

// The file as the game would read it now, or nothing when it cannot be read.
inline LineRecord savedFile(testing::GameFixture& fixture, const char* name) {
    LineRecord record;
    tolerateFailure([&] { record.load(fixture.folder.path(name)); });
    return record;
}

}  // namespace mrv::fuzz
