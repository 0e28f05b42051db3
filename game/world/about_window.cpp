#include "game/world/about_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

AboutWindow::AboutWindow(Game& game) : GameWindow(game, kId, "Sobre Morvelo III") {}

void AboutWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

}  // namespace mrv
