#pragma once

#include "game/game_window.h"

namespace mrv {

// The book of shadows. For now it takes part in start-up and in the theme; its own rules come with its work.
class ShadowsBookWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::ShadowsBook;

    explicit ShadowsBookWindow(Game& game);

    void FormCreate() override;
};

}  // namespace mrv
