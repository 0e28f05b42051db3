#include "game/activities/magic_window.h"

#include "game/game.h"
#include "game/main/main_window.h"
#include "records/data_path.h"
#include "records/markers.h"

#include <filesystem>

namespace mrv {
namespace {

constexpr const char* kBackground = "img2\\magfundo.bmp";

}  // namespace

MagicWindow::MagicWindow(Game& game) : GameWindow(game, "MagiForm", "Magia") {
    adopt(Image1);
}

void MagicWindow::FormCreate() {
    game.main().flag("magi").store(marker::kYes);
    ApplyTheme();
    Image1.setPicture(game.ports().pictures.load(dataPath(game.programFolder(), kBackground)));
    magimemo.load(dataPath(game.programFolder(), kBookFile));
    bookRead = true;
}

std::string MagicWindow::bookText() const {
    std::string text;
    for (const std::string& line : magimemo.lines()) text += line + "\n";
    return text;
}

void MagicWindow::saveBook() {
    const std::string path = dataPath(game.programFolder(), kBookFile);
    if (!bookRead && std::filesystem::exists(path)) return;
    magimemo.save(path);
    bookRead = true;
}

}  // namespace mrv
