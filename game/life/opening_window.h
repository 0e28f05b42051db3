#pragma once

#include "game/game_window.h"

namespace mrv {

// The opening window. For now it takes part in start-up and in the theme; its own rules come with its work.
class OpeningWindow : public GameWindow {
  public:
    explicit OpeningWindow(Game& game);

    void FormCreate() override;
};

}  // namespace mrv
