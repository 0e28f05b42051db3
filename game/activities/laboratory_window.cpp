#include "game/activities/laboratory_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

LaboratoryWindow::LaboratoryWindow(Game& game) : GameWindow(game, kId, "Laboratório") {}

void LaboratoryWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

}  // namespace mrv
