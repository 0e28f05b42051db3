#pragma once

#include "game/game_window.h"

namespace mrv {

// The familiar window. For now it takes part in start-up and in the theme; its own rules come with its work.
class FamiliarWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Familiar;

    explicit FamiliarWindow(Game& game);

    void FormCreate() override;
};

}  // namespace mrv
