#pragma once

#include "game/game_window.h"
#include "kit/controls.h"

#include <array>
#include <cstdint>

namespace mrv {

// The elements: a creature spends power to strengthen one of the eight elements, whose counts the world
// keeps. An element whose count passes the leading count takes the lead and rules the world at once; a
// count that passes 100 takes it with 1, so any element that gains next takes it back.
class ElementsWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Elements;
    static constexpr std::int32_t kHighestCount = 100;
    static constexpr std::int32_t kOwnElementGain = 2;
    static constexpr std::int32_t kRulerGain = 7;

    // One element: its name as the world stores it (which also names its score line), its count and "+"
    // button, and the element opposed to it, whose creatures may not strengthen it.
    struct Element {
        const char* name;
        Edit ElementsWindow::*count;
        Button ElementsWindow::*button;
        const char* opposed;
    };
    static const std::array<Element, 8> kElements;

    explicit ElementsWindow(Game& game);

    void FormCreate() override;
    // Prepared, shown over the column of buttons.
    void showFromMainWindow() override;
    // The counts and colours as the world has them now (a world defined since may have rewritten them),
    // and every button but the one the creature's element opposes.
    void Prepare();
    void FormClose();

    // What every "+" does, for its element.
    void strengthen(const Element& element);

    PictureBox elepic{*this, "elepic"};
    Edit aura{*this, "aura", "0"};
    Edit trevas{*this, "trevas", "0"};
    Edit planta{*this, "planta", "0"};
    Edit lua{*this, "lua", "0"};
    Edit terra{*this, "terra", "0"};
    Edit ar{*this, "ar", "0"};
    Edit agua{*this, "agua", "0"};
    Edit fogo{*this, "fogo", "0"};
    Button aubut{*this, "aubut", "+"};
    Button trbut{*this, "trbut", "+"};
    Button plbut{*this, "plbut", "+"};
    Button lubut{*this, "lubut", "+"};
    Button tebut{*this, "tebut", "+"};
    Button arbut{*this, "arbut", "+"};
    Button agbut{*this, "agbut", "+"};
    Button fobut{*this, "fobut", "+"};
    // The count with which the ruling element took the lead.
    Edit max{*this, "max", "0"};

  private:
    // The lead rule, run whenever a count changes; the count is then written into the world.
    void countChange(const Element& element);
    void addToCount(const Element& element, std::int32_t amount);
};

}  // namespace mrv
