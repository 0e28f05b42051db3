#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "kit/scheduler.h"

#include <array>

namespace mrv {

// The about box: the gods, whose pupils follow the mouse, the credits rolling upward while it shows,
// and two hidden dots that play a trick on the familiar granted at Yule.
class AboutWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::About;
    static constexpr int kCreditsStart = 234;
    static constexpr int kCreditsWidth = 232;
    static constexpr int kCreditsHeight = 760;
    static constexpr int kPupilSide = 2;
    static constexpr int kRightPupilOffset = 10;

    explicit AboutWindow(Game& game);

    void FormCreate() override;
    void ApplyTheme() override;
    // Before the main window shows it: the credits from their start, the pupils at rest.
    void Prepare();
    void FormClose();
    void Timer1Timer();
    void ShapeMouseDown();

    PictureBox Image1{*this, "Image1"};
    BorderPieces borders{*this};
    Shape Shape1{*this, "Shape1"};
    Shape Shape2{*this, "Shape2"};
    Shape Shape3{*this, "Shape3"};
    Shape Shape4{*this, "Shape4"};
    Shape Shape5{*this, "Shape5"};
    Shape Shape6{*this, "Shape6"};
    Memo Memo1{*this, "Memo1"};
    Button Button1{*this, "Button1", "OK"};
    Timer Timer1;

  private:
    struct Pupils {
        int top;
        int left;
    };
    struct PupilAtRest {
        Shape* pupil;
        int top;
        int left;
    };
    std::array<PupilAtRest, 4> pupilsAtRest();
    void placePupilsAtRest();
    // Moves every pupil a step from rest, keeping the other coordinate where it is.
    void lookAcross(int step);
    void lookUpDown(int step);

    // Each god's left pupil; the right one sits kRightPupilOffset to its right.
    std::array<Pupils, 2> rest{};
};

}  // namespace mrv
