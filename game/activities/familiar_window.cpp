#include "game/activities/familiar_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

FamiliarWindow::FamiliarWindow(Game& game) : GameWindow(game, "FamForm", "Familiar") {}

void FamiliarWindow::FormCreate() {
    game.main().flag("fam").store("s");
    ApplyTheme();
}

}  // namespace mrv
