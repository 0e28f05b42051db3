#include "game/game_window.h"

#include "game/game.h"
#include "game/main/main_window.h"
#include "game/readable_text.h"

namespace mrv {

GameWindow::GameWindow(Game& game, std::string name, std::string caption)
    : Window(std::move(name), std::move(caption), game.ports().windows), game(game) {}

void GameWindow::ApplyTheme() {
    if (const auto& panel = game.main().baipanel.color()) setColor(*panel);
}

void GameWindow::colourAsTextFields(std::initializer_list<Control*> controls) {
    const auto& field = game.main().falacombo.color();
    if (!field) return;
    for (Control* control : controls) {
        control->setColor(*field);
        control->setFontColor(readableTextOn(*field));
    }
}

void GameWindow::takeBorders(BorderPieces& borders) {
    for (std::size_t i = 0; i < 5; ++i) borders[i].setPicture(game.main().borders[i].picture());
}

}  // namespace mrv
