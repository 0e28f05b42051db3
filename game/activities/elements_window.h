#pragma once

#include "game/game_window.h"

namespace mrv {

// The elements window. For now it takes part in start-up and in the theme; its own rules come with its work.
class ElementsWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Elements;

    explicit ElementsWindow(Game& game);
};

}  // namespace mrv
