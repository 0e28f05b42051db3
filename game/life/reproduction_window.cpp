#include "game/life/reproduction_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

ReproductionWindow::ReproductionWindow(Game& game) : GameWindow(game, "ReproForm", "Reprodução") {}

void ReproductionWindow::FormCreate() {
    game.main().flag("repro").store("s");
    ApplyTheme();
}

}  // namespace mrv
