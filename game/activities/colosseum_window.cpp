#include "game/activities/colosseum_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

ColosseumWindow::ColosseumWindow(Game& game) : GameWindow(game, "LutaForm", "Coliseu") {}

void ColosseumWindow::FormCreate() {
    game.main().flag("luta").store("s");
    ApplyTheme();
}

}  // namespace mrv
