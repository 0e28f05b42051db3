#pragma once

#include "kit/window.h"

#include <string>

namespace mrv {

class Game;

// A window of the game. It is made with all the others when the program starts and lives until it
// ends; FormCreate runs once, in the game's fixed order, and ApplyTheme copies the ruling element's
// colours and border pictures from the main window whenever they change.
class GameWindow : public Window {
  public:
    GameWindow(Game& game, std::string name, std::string caption);

    virtual void FormCreate() {}
    virtual void ApplyTheme();

  protected:
    Game& game;
};

}  // namespace mrv
