#include "game/life/sheet_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

SheetWindow::SheetWindow(Game& game) : GameWindow(game, "FichaForm", "Ficha Técnica") {}

void SheetWindow::FormCreate() {
    game.main().flag("ficha").store("s");
    ApplyTheme();
}

}  // namespace mrv
