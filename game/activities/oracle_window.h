#pragma once

#include "game/game_window.h"
#include "kit/scheduler.h"

namespace mrv {

// The oracle. For now it takes part in start-up and in the theme, and holds the timer that ends the
// game a few seconds after it is started; its readings come with their work.
class OracleWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Oracle;

    explicit OracleWindow(Game& game);

    void FormCreate() override;
    // Closes the main window, which saves everything and ends the program.
    void offtimerTimer();

    Timer offtimer;
};

}  // namespace mrv
