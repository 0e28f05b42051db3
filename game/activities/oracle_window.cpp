#include "game/activities/oracle_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

OracleWindow::OracleWindow(Game& game) : GameWindow(game, "TaroForm", "Oráculo") {}

void OracleWindow::FormCreate() {
    game.main().flag("taro").store("s");
    ApplyTheme();
}

}  // namespace mrv
