#include "game/activities/elements_window.h"

namespace mrv {

ElementsWindow::ElementsWindow(Game& game) : GameWindow(game, kId, "Elementos") {}

}  // namespace mrv
