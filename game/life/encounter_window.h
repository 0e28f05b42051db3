#pragma once

#include "game/game_window.h"

namespace mrv {

// The encounter window. For now it takes part in start-up and in the theme; its own rules come with its work.
class EncounterWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Encounter;

    explicit EncounterWindow(Game& game);

    void FormCreate() override;
};

}  // namespace mrv
