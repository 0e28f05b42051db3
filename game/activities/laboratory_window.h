#pragma once

#include "game/game_window.h"

namespace mrv {

// The laboratory. For now it takes part in start-up and in the theme; its own rules come with its work.
class LaboratoryWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Laboratory;

    explicit LaboratoryWindow(Game& game);

    void FormCreate() override;
};

}  // namespace mrv
