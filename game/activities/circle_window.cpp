#include "game/activities/circle_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

CircleWindow::CircleWindow(Game& game) : GameWindow(game, "circform", "Círculo") {
    adopt(Button1);
}

void CircleWindow::FormCreate() {
    game.main().flag("circ").store("s");
    ApplyTheme();
}

}  // namespace mrv
