#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "kit/scheduler.h"

namespace mrv {

// The familiar's own small window: its picture, blinking for half a second every three, its name,
// attributes and element, and "Requisitar", which lends its power to the spell chosen in the magic
// window. Clicking it takes the frame off and keeps it above the other windows, or puts them back.
class FamiliarWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Familiar;
    static constexpr int kOpenMs = 3000;
    static constexpr int kBlinkMs = 500;
    static constexpr int kFramedHeight = 230;
    static constexpr int kUnframedHeight = 203;

    explicit FamiliarWindow(Game& game);

    void FormCreate() override;
    // Before the sheet shows it: the open creature's familiar, its pictures read now.
    void ShowFamiliar();
    void FormClose();
    // The open creature closed: the blinking stops.
    void stopBlinking();

    void Panel1Click();
    void Button1Click();
    void bt1Timer();
    void bt2Timer();

    Panel Panel1{*this, "Panel1"};
    PictureBox fampic{*this, "fampic"};
    Label Nome{*this, "Nome"};
    Label forca{*this, "forca"};
    Label inteli{*this, "inteli"};
    Label poder{*this, "poder"};
    Label elem{*this, "elem"};
    Button Button1{*this, "Button1", "Requisitar"};

    Timer bt1;
    Timer bt2;

  private:
    Picture normal;
    Picture blinking;
};

}  // namespace mrv
