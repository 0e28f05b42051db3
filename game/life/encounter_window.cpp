#include "game/life/encounter_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

EncounterWindow::EncounterWindow(Game& game) : GameWindow(game, "Encform", "Encontro") {}

void EncounterWindow::FormCreate() {
    game.main().flag("enc").store("s");
    ApplyTheme();
}

}  // namespace mrv
