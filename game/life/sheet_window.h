#pragma once

#include "game/game_window.h"

namespace mrv {

// The character sheet. For now it takes part in start-up and in the theme; its own rules come with its work.
class SheetWindow : public GameWindow {
  public:
    explicit SheetWindow(Game& game);

    void FormCreate() override;
};

}  // namespace mrv
