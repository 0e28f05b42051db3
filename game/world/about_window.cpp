#include "game/world/about_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

AboutWindow::AboutWindow(Game& game) : GameWindow(game, "SobreForm", "Sobre Morvelo III") {}

void AboutWindow::FormCreate() {
    game.main().flag("sobre").store("s");
    ApplyTheme();
}

}  // namespace mrv
