#include "game/activities/school_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

SchoolWindow::SchoolWindow(Game& game) : GameWindow(game, "EscForm", "Escola") {}

void SchoolWindow::FormCreate() {
    game.main().flag("esc").store("s");
    ApplyTheme();
}

}  // namespace mrv
