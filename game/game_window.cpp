/*
 * Holds what the game's windows share: taking the ruling theme, marking themselves as created, and
 * saving kept files with a warning when one is refused. The main window's controls are the source
 * of the theme's colours and pictures; a window declares which of its controls follow them, and
 * ApplyTheme does the copying.
 */
#include "game/game_window.h"

#include "game/game.h"
#include "game/main/main_window.h"
#include "game/readable_text.h"
#include "records/markers.h"

namespace mrv {

GameWindow::GameWindow(Game& game, WindowId id, std::string caption)
    : Window(std::string(registryEntry(id).form), std::move(caption), game.ports().windows),
      game(game),
      windowId(id) {}

void GameWindow::saveKept(KeptFile& file, const LineRecord& record) {
    // The order of the tests matters: firstTimeKept() is asked only after a failed save, so a
    // successful one does not use it up.
    if (!file.save(record) && file.firstTimeKept()) tellKept(file);
}

void GameWindow::saveKept(KeptFile& file, std::string_view bytes) {
    if (!file.saveBytes(bytes) && file.firstTimeKept()) tellKept(file);
}

void GameWindow::tellKept(const KeptFile& file) {
    std::string name = file.path();
    // A file below the program folder is named relative to it: with the folder "C:\jogo\",
    // "C:\jogo\musica\a.mid" is told as "musica\a.mid".
    if (name.starts_with(game.programFolder())) name.erase(0, game.programFolder().size());
    game.ports().dialogs.warning(
        "O arquivo " + name +
        " não pôde ser lido ao iniciar o jogo e foi mantido como estava: o que mudou "
        "nele desde então não foi salvo.");
}

void GameWindow::markCreated() {
    if (const auto flag = entry().flag) game.main().flag(*flag).store(marker::kYes);
}

void GameWindow::paintWindow(Color color) {
    setColor(color);
    setFontColor(readableTextOn(color));
}

void GameWindow::ApplyTheme() {
    MainWindow& main = game.main();
    // While the main window has no panel colour set, the window and its panels keep the colours
    // they have.
    if (const auto& panel = main.baipanel.color()) {
        paintWindow(*panel);
        for (Control* control : themed.panels) {
            control->setColor(*panel);
            control->setFontColor(readableTextOn(*panel));
        }
    }
    if (const auto& field = main.falacombo.color()) {
        for (Control* control : themed.textFields) {
            control->setColor(*field);
            control->setFontColor(readableTextOn(*field));
        }
        // The control's own colour is tested afresh at each theme, so one replaced under a field
        // colour it could not be read on comes back under a later one that suits it.
        for (const auto& [control, own] : themed.ownText) {
            control->setColor(*field);
            control->setFontColor(contrastRatio(own, *field) >= kReadableContrast ? own
                                                                                  : readableTextOn(*field));
        }
    }
    for (BorderPieces* pieces : themed.borders) {
        for (std::size_t i = 0; i < 5; ++i) (*pieces)[i].setPicture(main.borders[i].picture());
    }
}

}  // namespace mrv
