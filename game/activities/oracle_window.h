#pragma once

#include "game/game_window.h"

namespace mrv {

// The oracle. For now it takes part in start-up and in the theme; its own rules come with its work.
class OracleWindow : public GameWindow {
  public:
    explicit OracleWindow(Game& game);

    void FormCreate() override;
};

}  // namespace mrv
