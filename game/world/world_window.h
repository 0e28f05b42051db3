#pragma once

#include "game/game_window.h"
#include "kit/controls.h"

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
    void ShowRulerRepresentativeness(std::int32_t score);

    void okbutClick();
    void Button1Click();
    void Button2Click();
    void tabchangeChange();

    PictureBox mapa{*this, "mapa"};
    BorderPieces borders{*this};
    Panel mainpanel{*this, "mainpanel"};
    Label nomecap{*this, "nomecap"};
    Label Deuscap{*this, "Deuscap"};
    Label Deusacap{*this, "Deusacap"};
    Label Rei{*this, "Rei"};
    Label data{*this, "data"};
    Label ele{*this, "ele"};
    Label raca{*this, "raca"};
    Label repre{*this, "repre"};
    PageControl tabchange{*this, "tabchange", {"Mundo", "Rei/Rainha"}};
    Panel infopanel{*this, "infopanel"};
    Edit nome{*this, "nome", "Terra"};
    Edit code{*this, "code"};
    Edit deusa{*this, "deusa", "Gaia"};
    Edit deus{*this, "deus", "Cernunnos"};
    ListControl elsel{*this, "elsel"};
    Edit dint{*this, "dint"};
    Edit dpod{*this, "dpod"};
    Edit dfor{*this, "dfor"};
    Button okbut{*this, "okbut", "OK"};
    Button Button1{*this, "Button1", "Tomar o Reinado"};
    Button Button2{*this, "Button2", "Orar pelos Deuses"};
};

}  // namespace mrv
