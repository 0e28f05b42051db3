#include "game/world/shadows_book_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

ShadowsBookWindow::ShadowsBookWindow(Game& game) : GameWindow(game, "LDSForm", "Livro das Sombras") {}

void ShadowsBookWindow::FormCreate() {
    game.main().flag("lds").store("s");
    ApplyTheme();
}

}  // namespace mrv
