#include "game/activities/elements_window.h"

namespace mrv {

ElementsWindow::ElementsWindow(Game& game) : GameWindow(game, "ElemForm", "Elementos") {}

}  // namespace mrv
