#pragma once

#include "game/game_window.h"
#include "guide/guide_page.h"

#include <string_view>

namespace mrv {

// The player's guide, "MRVAjuda.rtf", read inside the game in the ruling element's colours.
class HelpWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Help;
    static constexpr const char* kCaption = "Guia do Jogador";

    explicit HelpWindow(Game& game);

    void FormCreate() override;
    // Shows the guide, at the section of that heading when one is named; false, with nothing shown,
    // when the guide cannot be read.
    bool open(std::string_view section = {});

    GuidePage page;
};

}  // namespace mrv
