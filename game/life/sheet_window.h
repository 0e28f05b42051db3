#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "kit/value_cell.h"

#include <array>

namespace mrv {

// The character sheet: the open creature's identity, picture, familiar and three banded bars for
// strength, intelligence and maximum power. It only shows; nothing here changes the creature.
class SheetWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Sheet;

    // Each band stands for 25 points at 8 pixels a point and is never wider than a full band.
    static constexpr int kPixelsPerPoint = 8;
    static constexpr int kFullBand = 200;
    static constexpr int kBandLeft = 28;
    static constexpr int kBandHeight = 14;
    // The bars of strength, intelligence and power, from the top, beside the rows of the legends.
    static constexpr std::array<int, 3> kBarTops = {9, 25, 41};

    // A bar's four bands in drawing order: white, light grey, dark grey, black.
    using Bar = std::array<Shape, 4>;

    explicit SheetWindow(Game& game);

    void FormCreate() override;

    // The main window's "Ficha Técnica": the creature's picture, the sheet filled, the window shown.
    void Open();
    void showFromMainWindow() override { Open(); }
    void Prepare();
    void abrirClick();
    void historiaClick();

    // Panel p1.
    Panel p1{*this, "p1"};
    PictureBox pic{*this, "pic"};
    BorderPieces borders{*this};
    Label Nome{*this, "Nome"};
    Label ID{*this, "ID"};
    Label Raca{*this, "Raca"};
    Label Idade{*this, "Idade"};
    Label Dono{*this, "Dono"};
    Label Elemento{*this, "Elemento"};
    Label Lua{*this, "Lua"};
    Label Sazon{*this, "Sazon"};

    // Panel p2.
    Panel p2{*this, "p2"};
    Bar forcaBar{Shape(*this, "fbranco"), Shape(*this, "fcinza1"), Shape(*this, "fcinza2"),
                 Shape(*this, "fpreto")};
    Bar inteliBar{Shape(*this, "ibranco"), Shape(*this, "icinza1"), Shape(*this, "icinza2"),
                  Shape(*this, "ipreto")};
    Bar poderBar{Shape(*this, "pbranco"), Shape(*this, "pcinza1"), Shape(*this, "pcinza2"),
                 Shape(*this, "ppreto")};
    PictureBox fip1{*this, "fip1"};
    PictureBox fip2{*this, "fip2"};

    // Panel p3.
    Panel p3{*this, "p3"};
    Label fam{*this, "fam"};
    Button abrir{*this, "abrir", "Abrir"};
    // The chart of its life.
    Button historia{*this, "historia", "História..."};

    // The values the bars are drawn from.
    ValueCell forca;
    ValueCell inteli;
    ValueCell poder;

  private:
    void drawBar(Bar& bar, int top, const ValueCell& value);
};

}  // namespace mrv
