// How fast the rules core lives a creature's whole life: the age ticks of one life on the virtual
// clock, with every handler they set off (stages, bars, blinking, the calendar), and no toolkit.
#include "game/life/creation_window.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "tests/game/game_fixture.h"

#include <chrono>
#include <cstdio>
#include <string>

int main() {
    mrv::testing::GameFixture fixture;
    fixture.setWorldLine(mrv::world::kName, "Aurora");
    fixture.start();
    constexpr int kLifeSpan = 15000;
    // A humour range that takes every humour, so the creature lives to the end of its span.
    fixture.openCreature({{mrv::creature::kLifeSpan, std::to_string(kLifeSpan)},
                          {mrv::creature::kLowestHumour, "0"},
                          {mrv::creature::kHighestHumour, "50"}});

    const auto began = std::chrono::steady_clock::now();
    fixture.scheduler.advance(mrv::Millis{kLifeSpan} * 500);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    const auto& creation = fixture.game->novo();
    const double lived = std::stod(creation.idade.text());
    std::printf("lived %.0f ticks (%s) in %.3f s: %.0f age ticks per second\n", lived,
                creation.CharMemo.line(mrv::creature::kLifeState).c_str(), seconds, lived / seconds);
    return 0;
}
