#include "game/life/opening_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

OpeningWindow::OpeningWindow(Game& game) : GameWindow(game, "OpenForm", "Abrir Morvelo") {}

void OpeningWindow::FormCreate() {
    game.main().flag("open").store("s");
    ApplyTheme();
}

}  // namespace mrv
