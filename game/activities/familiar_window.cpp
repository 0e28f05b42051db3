#include "game/activities/familiar_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

FamiliarWindow::FamiliarWindow(Game& game) : GameWindow(game, kId, "Familiar") {}

void FamiliarWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

}  // namespace mrv
