#pragma once

#include "game/window_registry.h"
#include "kit/controls.h"
#include "kit/window.h"
#include "records/kept_file.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace mrv {

class Game;

// The five pieces of the element's border around a window's picture: top, right, bottom-right
// corner, bottom, left; named b1 to b5 as the main window names them, or with another letter for a
// window that frames more than one picture.
struct BorderPieces {
    explicit BorderPieces(Window& owner, char letter = 'b')
        : pieces{piece(owner, letter, 1), piece(owner, letter, 2), piece(owner, letter, 3),
                 piece(owner, letter, 4), piece(owner, letter, 5)} {}

    std::array<PictureBox, 5> pieces;

    PictureBox& operator[](std::size_t index) { return pieces[index]; }
    auto begin() { return pieces.begin(); }
    auto end() { return pieces.end(); }

  private:
    static PictureBox piece(Window& owner, char letter, int number) {
        return PictureBox(owner, std::string{letter, static_cast<char>('0' + number)});
    }
};

// A window of the game. It is made with all the others when the program starts and lives until it
// ends; FormCreate runs once, in the game's fixed order, and ApplyTheme copies the ruling element's
// colours and border pictures from the main window whenever they change.
class GameWindow : public Window {
  public:
    GameWindow(Game& game, WindowId id, std::string caption);

    WindowId id() const { return windowId; }
    const WindowEntry& entry() const { return registryEntry(windowId); }

    virtual void FormCreate() {}
    virtual void ApplyTheme();
    // What the main window's picture button for this window does; most windows are simply shown.
    virtual void showFromMainWindow() { show(); }

  protected:
    // Stores "s" into the window's flag in the main window.
    void markCreated();
    // Saves a file the game read in at start-up; one it could not read is kept as it was, and the player
    // is told so.
    void saveKept(KeptFile& file, const LineRecord& record);
    void saveKept(KeptFile& file, std::string_view bytes);

    // What the ruling element's theme colours in this window, declared once when it is made; ApplyTheme
    // then gives panels the main window's panel colour and text fields its text-field colour, each with
    // a text colour that reads on it, and the border pieces the main window's pictures.
    struct ThemedControls {
        std::vector<Control*> panels = {};
        std::vector<Control*> textFields = {};
        // They take the text fields' colour and keep a text colour of their own where it reads on it.
        std::vector<std::pair<Control*, Color>> ownText = {};
        std::vector<BorderPieces*> borders = {};
    };
    void declareTheme(ThemedControls controls) { themed = std::move(controls); }
    // Gives the window a colour and its captions a text colour that reads on it.
    void paintWindow(Color color);

    Game& game;

  private:
    void tellKept(const KeptFile& file);

    WindowId windowId;
    ThemedControls themed;
};

}  // namespace mrv
