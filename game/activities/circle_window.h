#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "kit/value_cell.h"

#include <array>
#include <string>

namespace mrv {

// The circle of the sabbats. The player lights four candles by passing the mouse over them, carries
// ritual tools onto the five places of the circle and celebrates: in a sabbat's week, with the
// arrangement that sabbat asks for, the celebration trains the creature's power and has the sabbat's
// effect. Celebrated in order over one year, with a child conceived at Beltane and the fruits on the
// creature taken at Mabon, the sabbats turn the wheel of the year, which Yule rewards. Its black stays
// whatever element rules.
class CircleWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Circle;

    static constexpr const char* kUnlit = "ap";
    static constexpr const char* kLit = "ac";
    // What a place holds.
    static constexpr const char* kEmpty = "0";
    static constexpr const char* kTorch = "1";
    static constexpr const char* kSeeds = "2";
    static constexpr const char* kStaff = "3";
    static constexpr const char* kChalice = "4";
    static constexpr const char* kFruits = "5";
    static constexpr const char* kStaffInChalice = "6";
    static constexpr const char* kLitTorch = "7";
    static constexpr std::int32_t kPowerPractice = 25;

    // A sabbat: its week, the arrangement that celebrates it (the four candles, then the five places) and
    // what a celebration does beyond training the creature's power.
    struct Sabbat {
        const char* name;
        const char* week;
        const char* arrangement;
        void (*effect)(CircleWindow& circle);
    };
    static const std::array<Sabbat, 8> kSabbats;

    explicit CircleWindow(Game& game);

    void FormCreate() override;
    // Shown over the column of buttons, with the circle's music.
    void showFromMainWindow() override;
    void FormClose();
    // Each week may be a sabbat to celebrate.
    void AllowCelebration() { Button1.setEnabled(true); }

    void Button1Click();

    PageControl TabSet1{*this, "TabSet1", {"A Roda do Ano", "O Círculo"}};
    PictureBox rodapic{*this, "rodapic"};
    PictureBox circulopic{*this, "circulopic"};
    PictureBox apic{*this, "apic"};
    PictureBox bpic{*this, "bpic"};
    PictureBox cpic{*this, "cpic"};
    PictureBox dpic{*this, "dpic"};
    PictureBox epic{*this, "epic"};
    PictureBox bolinha1{*this, "bolinha1"};
    PictureBox bolinha2{*this, "bolinha2"};
    PictureBox bolinha3{*this, "bolinha3"};
    PictureBox bolinha4{*this, "bolinha4"};
    PictureBox tochapic{*this, "tochapic"};
    PictureBox sementpic{*this, "sementpic"};
    PictureBox cajadopic{*this, "cajadopic"};
    PictureBox calicepic{*this, "calicepic"};
    PictureBox frutopic{*this, "frutopic"};
    Button Button1{*this, "Button1", "Celebrar Sabá"};

    // The four candles, "ap" or "ac".
    ValueCell bo1{kUnlit};
    ValueCell bo2{kUnlit};
    ValueCell bo3{kUnlit};
    ValueCell bo4{kUnlit};
    // What lies on each of the five places, "0" to "7".
    ValueCell a{kEmpty};
    ValueCell b{kEmpty};
    ValueCell c{kEmpty};
    ValueCell d{kEmpty};
    ValueCell e{kEmpty};
    // The tool being carried, "1" to "5".
    ValueCell xis{kEmpty};
    // The arrangement of the last celebration.
    ValueCell total;
    // The wheel-of-the-year counter, "0" to "9".
    ValueCell roda{"0"};

  private:
    // A picture and the cell whose text it shows.
    struct Spot {
        PictureBox& picture;
        ValueCell& content;
    };
    void candleMove(const Spot& candle);
    void placeDragDrop(const Spot& place);
    void placeClick(const Spot& place);
    void showCandle(const Spot& candle);
    void showPlace(const Spot& place);

    std::array<Spot, 4> candles;
    std::array<Spot, 5> places;
    // Loaded once, so that a candle the mouse keeps passing over reads no file.
    Picture unlitCandle;
    Picture litCandle;
    // By the code of what a place holds; the empty place's stays empty.
    std::array<Picture, 8> placePictures;
};

}  // namespace mrv
