/*
 * Hosts the guide page in a game window, themes its three text controls, and leaves finding and
 * showing a section to the page.
 */
#include "game/world/help_window.h"

#include "game/game.h"

namespace mrv {

HelpWindow::HelpWindow(Game& game) : GameWindow(game, kId, kCaption), page(*this, game.programFolder()) {
    declareTheme({.textFields = {&page.texto, &page.sumario, &page.procura}});
}

void HelpWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

bool HelpWindow::open(std::string_view section) {
    return page.openIn(*this, section);
}

}  // namespace mrv
