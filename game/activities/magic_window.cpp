#include "game/activities/magic_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

MagicWindow::MagicWindow(Game& game) : GameWindow(game, "MagiForm", "Magia") {}

void MagicWindow::FormCreate() {
    game.main().flag("magi").store("s");
    ApplyTheme();
}

}  // namespace mrv
