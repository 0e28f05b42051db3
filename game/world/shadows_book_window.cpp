#include "game/world/shadows_book_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

ShadowsBookWindow::ShadowsBookWindow(Game& game) : GameWindow(game, kId, "Livro das Sombras") {}

void ShadowsBookWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

}  // namespace mrv
