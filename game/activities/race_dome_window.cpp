#include "game/activities/race_dome_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

RaceDomeWindow::RaceDomeWindow(Game& game) : GameWindow(game, "DomoForm", "Domo de Raças") {}

void RaceDomeWindow::FormCreate() {
    game.main().flag("domo").store("s");
    ApplyTheme();
}

}  // namespace mrv
