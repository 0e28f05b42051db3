// A chronicle the player edited by hand, or half lost: read as the game reads it when it starts, its
// entries read, deleted and added to through the window, and written back as the creature's closing
// writes it. What the list shows is what the file holds afterwards.
#include "game/world/event_log_window.h"
#include "tests/fuzz/fuzzed_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    testing::GameFixture& fixture = fuzz::fuzzedGame();
    EventLogWindow& log = fixture.game->reg();
    fuzz::replaceDataFile(fixture, "texto/reg.dat", fuzz::bytesOf(data, size));
    fuzz::act(fixture, [&] { log.FormCreate(); });
    if (log.lista.count() > 0) {
        log.lista.select(log.lista.count() - 1);
        fuzz::act(fixture, [&] { log.LerItemClick(); });
        fuzz::require(log.Edit1.value() == log.lista.item(log.lista.count() - 1));
        log.lista.select(0);
        fuzz::act(fixture, [&] { log.ApagarItemClick(); });
    }
    log.Edit1.store("Nasce um morvelo");
    fuzz::act(fixture, [&] { log.Button1Click(); });
    fuzz::act(fixture, [&] { log.save(); });
    fuzz::require(fuzz::savedFile(fixture, "texto/reg.dat").lines() == log.lista.items());
    return 0;
}
