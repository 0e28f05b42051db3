#pragma once

#include "game/game_window.h"
#include "kit/controls.h"

#include <array>

namespace mrv {

// The world window: defines the world once (name, code, gods, starting element) and lets an ascended
// creature take the reign when its representativeness beats the ruler's; the ruler may pray for a gift.
class WorldWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::World;

    static constexpr const char* kMapPicture = "img2\\mapa.bmp";

    explicit WorldWindow(Game& game);

    void FormCreate() override;
    // A living open creature may take the reign, and the ruler may pray instead.
    void showFromMainWindow() override;

    void okbutClick();
    void Button1Click();
    void Button2Click();
    void tabchangeChange();

    PictureBox mapa{"mapa"};
    BorderPieces borders;
    Panel mainpanel{"mainpanel"};
    Label nomecap{"nomecap"};
    Label Deuscap{"Deuscap"};
    Label Deusacap{"Deusacap"};
    Label Rei{"Rei"};
    Label data{"data"};
    Label ele{"ele"};
    Label raca{"raca"};
    Label repre{"repre"};
    PageControl tabchange{"tabchange", {"Mundo", "Rei/Rainha"}};
    Panel infopanel{"infopanel"};
    Edit nome{"nome", "Terra"};
    Edit code{"code"};
    Edit deusa{"deusa", "Gaia"};
    Edit deus{"deus", "Cernunnos"};
    ListControl elsel{"elsel"};
    Edit dint{"dint"};
    Edit dpod{"dpod"};
    Edit dfor{"dfor"};
    Button okbut{"okbut", "OK"};
    Button Button1{"Button1", "Tomar o Reinado"};
    Button Button2{"Button2", "Orar pelos Deuses"};
};

}  // namespace mrv
