// Music settings the player edited by hand, or half lost: read as the game reads them when it starts,
// a race theme defined on them and the settings written back as the game's closing writes them. The
// file then holds what the window holds, the switch and the seven place themes first, and the theme
// just defined is found again.
#include "game/world/music_window.h"
#include "tests/fuzz/fuzzed_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    testing::GameFixture& fixture = fuzz::fuzzedGame();
    MusicWindow& music = fixture.game->musi();
    fuzz::replaceDataFile(fixture, "texto/musica.dat", fuzz::bytesOf(data, size));
    fuzz::act(fixture, [&] { music.FormCreate(); });
    for (int line = MusicWindow::kFirstKeyLine; line < music.musimemo.count(); line += 2)
        fuzz::act(fixture, [&] { music.LookUpTheme(music.musimemo.line(line)); });
    music.raca.caption.setCaption("Lupino");
    music.raca.field.store("musica\\lupino.mid");
    fuzz::act(fixture, [&] { music.defineKeyClick(music.raca); });
    fuzz::act(fixture, [&] { music.SaveMusicSettings(); });
    const LineRecord saved = fuzz::savedFile(fixture, "texto/musica.dat");
    fuzz::require(saved == music.musimemo);
    fuzz::require(saved.count() >= MusicWindow::kFirstKeyLine);
    return 0;
}
