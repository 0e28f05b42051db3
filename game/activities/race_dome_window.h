#pragma once

#include "game/game_window.h"

namespace mrv {

// The race dome. For now it takes part in start-up and in the theme; its own rules come with its work.
class RaceDomeWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::RaceDome;

    explicit RaceDomeWindow(Game& game);

    void FormCreate() override;
};

}  // namespace mrv
