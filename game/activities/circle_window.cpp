#include "game/activities/circle_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

CircleWindow::CircleWindow(Game& game) : GameWindow(game, kId, "Círculo") {}

void CircleWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

}  // namespace mrv
