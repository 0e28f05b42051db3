#include "game/life/reproduction_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

ReproductionWindow::ReproductionWindow(Game& game) : GameWindow(game, kId, "Reprodução") {}

void ReproductionWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

}  // namespace mrv
