#include "game/activities/oracle_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

OracleWindow::OracleWindow(Game& game)
    : GameWindow(game, kId, "Oráculo"), offtimer(game.scheduler(), 5000, false) {
    offtimer.setHandler([this] { offtimerTimer(); });
}

void OracleWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

void OracleWindow::offtimerTimer() {
    offtimer.stop();
    game.main().close();
}

}  // namespace mrv
