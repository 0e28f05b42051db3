#pragma once

#include "game/game_window.h"

namespace mrv {

// The colosseum. For now it takes part in start-up and in the theme; its own rules come with its work.
class ColosseumWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Colosseum;

    explicit ColosseumWindow(Game& game);

    void FormCreate() override;
};

}  // namespace mrv
