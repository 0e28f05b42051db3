#include "game/life/ascension_window.h"

namespace mrv {

AscensionWindow::AscensionWindow(Game& game) : GameWindow(game, "AscForm", "Ascensão") {}

}  // namespace mrv
