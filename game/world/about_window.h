#pragma once

#include "game/game_window.h"

namespace mrv {

// The about box. For now it takes part in start-up and in the theme; its own rules come with its work.
class AboutWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::About;

    explicit AboutWindow(Game& game);

    void FormCreate() override;
};

}  // namespace mrv
