#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "kit/counter_cell.h"
#include "kit/scheduler.h"
#include "kit/value_cell.h"

#include <array>

namespace mrv {

class OpenCreature;

// The oracle: on a day that repeats the creature's birth sky (its element, season and moon phase), and then
// one time in five, the cards are dealt and the player draws one of the 22 for the creature. Each card
// changes the creature in its own fixed way, from small gains to a new stage of life, death, or the end of
// the game.
class OracleWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Oracle;

    static constexpr const char* kRefused = "O Oráculo não pode te ajudar agora...";
    // The deck's left edge beside the table, and on it once dealt; it slides between them by kDeckStep.
    static constexpr int kDeckRest = 354;
    static constexpr int kDeckDealt = 24;
    static constexpr int kDeckStep = 10;
    static constexpr int kCardWidth = 120;
    static constexpr int kCardHeight = 200;
    // How far each face-down card lies from the one before it in the deck.
    static constexpr int kCardSpacing = 50;
    static constexpr int kDeckTop = 20;
    static constexpr int kCardCount = 7;

    struct Card {
        const char* name;
        const char* text;
        void (*effect)(OracleWindow& oracle, OpenCreature& creature);
    };
    // Card N at index N - 1.
    static const std::array<Card, 22> kCards;

    explicit OracleWindow(Game& game);

    void FormCreate() override;
    // Shown over the column of buttons, ready for a new reading.
    void showFromMainWindow() override;
    void FormClose();

    void Button1Click();
    // The player picks the card at `position`, 1 to 7, of the deck.
    void noClick(int position);
    void positChange();
    void movetimerTimer();
    // Closes the main window, which saves everything and ends the program.
    void offtimerTimer();

    Panel Panel1{*this, "Panel1"};
    PictureBox lamina{*this, "lamina"};
    Panel cartasbook{*this, "cartasbook"};
    std::array<PictureBox, kCardCount> deck{PictureBox(*this, "no1"), PictureBox(*this, "no2"),
                                            PictureBox(*this, "no3"), PictureBox(*this, "no4"),
                                            PictureBox(*this, "no5"), PictureBox(*this, "no6"),
                                            PictureBox(*this, "no7")};
    PictureBox barrer{*this, "barrer"};
    Button Button1{*this, "Button1", "Distribuir as cartas"};
    Memo taromemo{*this, "taromemo"};

    // The deck's left edge while it slides.
    ValueCell posit{"24"};

    // Runs from program start; the four chance counters read its count.
    Timer randomtimer;
    // "3" grants a reading.
    CounterCell random;
    // The stage of life "A Roda da Fortuna" gives: youth, adulthood or superiority.
    CounterCell fase;
    // What "A Casa de Deus" deals out: "1" the worst, "2" the best.
    CounterCell sn;
    // The card drawn.
    CounterCell carta;
    Timer movetimer;
    Timer offtimer;

    PictureBox& no(int position) { return deck[static_cast<std::size_t>(position - 1)]; }

  private:
    void moveDeck(int left);
};

}  // namespace mrv
