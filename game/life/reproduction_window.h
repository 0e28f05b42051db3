#pragma once

#include "game/game_window.h"

namespace mrv {

// The reproduction window. For now it takes part in start-up and in the theme; its own rules come with its
// work.
class ReproductionWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Reproduction;

    explicit ReproductionWindow(Game& game);

    void FormCreate() override;
};

}  // namespace mrv
