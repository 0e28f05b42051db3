#pragma once

#include "kit/controls.h"
#include "kit/window.h"

#include <array>
#include <initializer_list>

#include <string>

namespace mrv {

class Game;

// The five pieces of the element's border around a window's picture: top, right, bottom-right
// corner, bottom, left; each window names them b1 to b5 as the main window does.
struct BorderPieces {
    std::array<PictureBox, 5> pieces{PictureBox("b1"), PictureBox("b2"), PictureBox("b3"), PictureBox("b4"),
                                     PictureBox("b5")};

    PictureBox& operator[](std::size_t index) { return pieces[index]; }
    auto begin() { return pieces.begin(); }
    auto end() { return pieces.end(); }
};

// A window of the game. It is made with all the others when the program starts and lives until it
// ends; FormCreate runs once, in the game's fixed order, and ApplyTheme copies the ruling element's
// colours and border pictures from the main window whenever they change.
class GameWindow : public Window {
  public:
    GameWindow(Game& game, std::string name, std::string caption);

    virtual void FormCreate() {}
    virtual void ApplyTheme();

  protected:
    // The main window's current border pictures into this window's own pieces.
    void takeBorders(BorderPieces& borders);
    // The colour of the main window's text fields, with text that shows on it.
    void colourAsTextFields(std::initializer_list<Control*> controls);

    Game& game;
};

}  // namespace mrv
