#pragma once

#include "game/game_window.h"

namespace mrv {

// The music window. For now it takes part in start-up and in the theme; its own rules come with its work.
class MusicWindow : public GameWindow {
  public:
    explicit MusicWindow(Game& game);

    void FormCreate() override;
};

}  // namespace mrv
