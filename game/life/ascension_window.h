#pragma once

#include "game/game_window.h"

namespace mrv {

// The ascension window. For now it takes part in start-up and in the theme; its own rules come with its work.
class AscensionWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Ascension;

    explicit AscensionWindow(Game& game);
};

}  // namespace mrv
