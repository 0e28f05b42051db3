#include "game/activities/magic_window.h"

#include "game/game.h"
#include "game/main/main_window.h"
#include "game/text_search.h"
#include "records/data_path.h"
#include "records/markers.h"

#include <algorithm>

namespace mrv {
namespace {

constexpr const char* kBackground = "img2\\magfundo.bmp";

}  // namespace

MagicWindow::MagicWindow(Game& game)
    : GameWindow(game, kId, "Magia"), book(dataPath(game.programFolder(), kBookFile)) {}

void MagicWindow::FormCreate() {
    markCreated();
    ApplyTheme();
    Image1.setPicture(game.ports().pictures.load(dataPath(game.programFolder(), kBackground)));
    magimemo = book.load();
}

bool MagicWindow::bookHolds(std::string_view word) const {
    return std::ranges::any_of(magimemo.lines(),
                               [word](const std::string& line) { return holds(line, word); });
}

void MagicWindow::saveBook() {
    saveKept(book, magimemo);
}

}  // namespace mrv
