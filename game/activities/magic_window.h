#pragma once

#include "game/game_window.h"

namespace mrv {

// The magic window. For now it takes part in start-up and in the theme; its own rules come with its work.
class MagicWindow : public GameWindow {
  public:
    explicit MagicWindow(Game& game);

    void FormCreate() override;
};

}  // namespace mrv
