#pragma once

#include "game/game.h"
#include "ui/desktop.h"

#include <string>

namespace mrv::app {

// The game as its program runs it: the desktop's real ports, a view for every registered window that
// has one, and the game's windows over the data in `programFolder`. Made after the QApplication.
class GameProgram {
  public:
    // Both folders end in a separator; the working folder is where a creature closed without a file of
    // its own is written ("" for the process's own).
    GameProgram(std::string programFolder, std::string workingFolder);
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    // Starts the game and runs it until its main window closes; gives the program's exit status.
    int run();

    ui::Desktop& desktop() { return shell; }
    Game& game() { return rules; }

  private:
    ui::Desktop shell;
    Game rules;
};

}  // namespace mrv::app
