#include "game/life/ascension_window.h"

namespace mrv {

AscensionWindow::AscensionWindow(Game& game) : GameWindow(game, kId, "Ascensão") {}

}  // namespace mrv
