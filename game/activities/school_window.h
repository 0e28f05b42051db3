#pragma once

#include "game/game_window.h"

namespace mrv {

// The school. For now it takes part in start-up and in the theme; its own rules come with its work.
class SchoolWindow : public GameWindow {
  public:
    explicit SchoolWindow(Game& game);

    void FormCreate() override;
};

}  // namespace mrv
