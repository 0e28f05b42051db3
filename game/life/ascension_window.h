#pragma once

#include "game/game_window.h"
#include "kit/controls.h"

#include <array>
#include <string>

namespace mrv {

// The ascension window: once in its late life the open creature gets its phrases rewritten and four new
// pictures of exactly 200 by 200 pixels, and confirming raises its maximum power and generator bonus and
// marks it ascended.
class AscensionWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Ascension;
    static constexpr int kPictureSide = 200;
    static constexpr const char* kWrongSize = "A imagem não é do tamanho adequado (200x200 pixels)!";
    static constexpr const char* kConfirmation =
        "Tem certeza que deseja salvar as alterações? Cada morvelo pode ser modificado apenas uma única vez!";
    // The creature lines the player rewrites, each in the edit "L" + its number.
    static constexpr std::array<int, 20> kPhraseLines = {37, 38, 39, 40, 41, 42, 43, 44, 45, 46,
                                                         48, 49, 50, 51, 52, 83, 84, 85, 86, 87};
    // The normal, blinking, happy and sad pictures.
    static constexpr std::array<int, 4> kPictureLines = {88, 89, 90, 91};

    explicit AscensionWindow(Game& game);

    // Takes the theme, prepares, shows over the column of buttons.
    void showFromMainWindow() override;
    void Prepare();
    void FormClose();

    void Button1Click();
    // Gives the picture last chosen one of the four roles: normal, blinking, happy, sad.
    void assignPicture(std::size_t role);
    void Button6Click();

    Panel book{*this, "book"};
    PictureBox ampic{*this, "ampic"};
    BorderPieces borders{*this};
    PictureBox teste{*this, "teste"};
    std::array<Edit, 20> phrases;
    std::array<Edit, 4> pictures;
    Button Button1{*this, "Button1", "Abrir Figura..."};
    Button Button5{*this, "Button5", "Normal"};
    Button Button2{*this, "Button2", "Piscando"};
    Button Button3{*this, "Button3", "Feliz"};
    Button Button4{*this, "Button4", "Triste"};
    Button Button6{*this, "Button6", "OK!"};

  private:
    void wireHints();
    std::array<Button*, 4> roleButtons() { return {&Button5, &Button2, &Button3, &Button4}; }

    // The file the picture dialog gave last.
    std::string chosenPicture;
};

}  // namespace mrv
