#include "game/activities/laboratory_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

LaboratoryWindow::LaboratoryWindow(Game& game) : GameWindow(game, "GlifoForm", "Laboratório") {}

void LaboratoryWindow::FormCreate() {
    game.main().flag("glifo").store("s");
    ApplyTheme();
}

}  // namespace mrv
