#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "records/line_record.h"

namespace mrv {

// The opening window: the player picks a creature file, sees who it is, gives its password and makes
// it the open creature, which then greets its owner, or opens as dead when it died.
class OpeningWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Opening;

    explicit OpeningWindow(Game& game);

    void FormCreate() override;
    void Prepare();

    void Button1Click();
    void Button2Click();

    PictureBox pic{*this, "pic"};
    BorderPieces borders{*this};
    Label nome{*this, "nome"};
    Label raca{*this, "raca"};
    Label idade{*this, "idade"};
    Label dono{*this, "dono"};
    Edit senha{*this, "senha"};
    Button Button1{*this, "Button1", "Abrir"};
    Button Button2{*this, "Button2", "OK"};

    LineRecord openmemo;

  private:
    // The file chosen, which becomes the creature's file once its password is accepted.
    std::string chosenFile;
};

}  // namespace mrv
