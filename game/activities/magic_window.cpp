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
    : GameWindow(game, "MagiForm", "Magia"), book(dataPath(game.programFolder(), kBookFile)) {
    adopt(Image1);
}

void MagicWindow::FormCreate() {
    game.main().flag("magi").store(marker::kYes);
    ApplyTheme();
    Image1.setPicture(game.ports().pictures.load(dataPath(game.programFolder(), kBackground)));
    magimemo = book.load();
}

bool MagicWindow::bookHolds(std::string_view word) const {
    return std::ranges::any_of(magimemo.lines(),
                               [word](const std::string& line) { return holds(line, word); });
}

void MagicWindow::saveBook() {
    book.save(magimemo);
}

}  // namespace mrv
