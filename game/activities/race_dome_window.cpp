#include "game/activities/race_dome_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

RaceDomeWindow::RaceDomeWindow(Game& game) : GameWindow(game, kId, "Domo de Raças") {}

void RaceDomeWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

}  // namespace mrv
