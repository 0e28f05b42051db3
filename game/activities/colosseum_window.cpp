#include "game/activities/colosseum_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

ColosseumWindow::ColosseumWindow(Game& game) : GameWindow(game, kId, "Coliseu") {}

void ColosseumWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

}  // namespace mrv
