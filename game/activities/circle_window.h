#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "kit/value_cell.h"

namespace mrv {

// The circle of the sabbats. For now it takes part in start-up and in the theme and keeps what the
// calendar and the main window already reach: the wheel of the year and the button that celebrates.
class CircleWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Circle;

    explicit CircleWindow(Game& game);

    void FormCreate() override;
    // Each week may be a sabbat to celebrate.
    void AllowCelebration() { Button1.setEnabled(true); }

    // The wheel-of-the-year counter, "0" to "9".
    ValueCell roda{"0"};
    Button Button1{*this, "Button1", "Celebrar Sabá"};
};

}  // namespace mrv
