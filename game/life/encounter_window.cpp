#include "game/life/encounter_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

EncounterWindow::EncounterWindow(Game& game) : GameWindow(game, kId, "Encontro") {}

void EncounterWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

}  // namespace mrv
