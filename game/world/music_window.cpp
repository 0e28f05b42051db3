#include "game/world/music_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

MusicWindow::MusicWindow(Game& game) : GameWindow(game, "MusiForm", "Música") {}

void MusicWindow::FormCreate() {
    game.main().flag("musi").store("s");
    ApplyTheme();
}

}  // namespace mrv
