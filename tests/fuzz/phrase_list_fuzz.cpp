// A phrase list the player edited by hand, or half lost: read as the game reads it when it starts, and
// every phrase in it chosen and said to the open creature, which answers, changes face, learns and may
// take the phrase for the one that ends everything.
#include "game/main/main_window.h"
#include "tests/fuzz/fuzzed_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    testing::GameFixture& fixture = fuzz::fuzzedGame();
    MainWindow& main = fixture.game->main();
    fuzz::replaceDataFile(fixture, "texto/falas.dat", fuzz::bytesOf(data, size));
    fuzz::act(fixture, [&] { main.FormCreate(); });
    for (int phrase = 0; phrase < main.falacombo.count(); ++phrase) {
        fuzz::act(fixture, [&] { main.falacombo.select(phrase); });
        fuzz::act(fixture, [&] { main.FalarClick(); });
    }
    return 0;
}
