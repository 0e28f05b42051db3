#pragma once

#include "game/activities/colosseum_fight.h"
#include "game/game_window.h"
#include "kit/controls.h"
#include "kit/counter_cell.h"
#include "kit/counter_watch.h"
#include "kit/scheduler.h"
#include "kit/value_cell.h"
#include "records/line_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mrv {

// The colosseum: the open creature fights a creature loaded from its file, in turns that a step timer
// plays from the move scripts. Chance comes from counters computed from the clock when read; the bonus
// ball comes up from a watch on one of them, so a fight wakes the program only for its steps and nobody's
// fight wakes it at all. Only the opponent's file is written here, whole and only when it wins; the open
// creature's record reaches disk when it is closed.
class ColosseumWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Colosseum;

    // The bonus ball's places along the arena and the value of brand at which it comes up.
    static constexpr std::array<int, 3> kBallPlaces = {135, 243, 351};
    static constexpr int kBallTop = 20;
    static constexpr std::int32_t kBallValue = 10;

    explicit ColosseumWindow(Game& game);

    void FormCreate() override;
    void FormClose();
    // Crowns a first entrant, refuses a creature without power, or shows the arena emptied.
    void showFromMainWindow() override;
    void ResetArena();

    void Button5Click();
    void okClick();
    void af1Click();
    void ap1Click();
    void ae1Click();
    void af1MouseMove();
    void ap1MouseMove();
    void ae1MouseMove();
    void Button1Click();
    void rbClick(int speed);
    void bolaClick();

    void OpponentTurn();
    void PlayerWins();
    void OpponentWins();

    void movetimerTimer();
    void btimerTimer();
    void bolinhatimerTimer();
    void brandChange();

    // Whether a fight is on.
    bool fighting() const;
    const std::string& opponentFile() const { return opponentPath; }
    const colosseum::Script& script() const { return moves; }
    // The watch on brand that brings the ball up.
    const CounterWatch& ballWatch() const { return brandWatch; }

    // Top panel.
    Panel Panel1{*this, "Panel1"};
    Edit senha{*this, "senha"};
    Label oplabel{*this, "oplabel"};
    Label camp{*this, "camp"};
    Button Button5{*this, "Button5", "Abrir"};
    Button ok{*this, "ok", "OK"};

    // The arena.
    PictureBox coluna1{*this, "coluna1"};
    PictureBox coluna2{*this, "coluna2"};
    PictureBox pic1{*this, "pic1"};
    PictureBox pic2{*this, "pic2"};
    PictureBox atpic{*this, "atpic"};
    Label dano1{*this, "dano1"};
    Label dano2{*this, "dano2"};
    Label revi1{*this, "revi1"};
    Label revi2{*this, "revi2"};
    PictureBox bola{*this, "bola"};
    Panel Bevel1{*this, "Bevel1"};
    Panel Bevel2{*this, "Bevel2"};
    PictureBox fampic1{*this, "fampic1"};
    PictureBox fampic2{*this, "fampic2"};
    Edit countedit{*this, "countedit", "0"};
    std::vector<RadioButton*> speeds;
    RadioButton rb1{*this, "rb1", "1", &speeds};
    RadioButton rb2{*this, "rb2", "2", &speeds};
    RadioButton rb3{*this, "rb3", "3", &speeds};
    Button Button1{*this, "Button1", "Chamar"};

    // Bottom panel.
    Panel Panel2{*this, "Panel2"};
    Button af1{*this, "af1", "Ataque Físico"};
    Button ap1{*this, "ap1", "Ataque Psíquico"};
    Button ae1{*this, "ae1", "Ataque Especial"};
    Panel dados1{*this, "dados1"};
    Label fc1{*this, "fc1"};
    Label ic1{*this, "ic1"};
    Label hpc1{*this, "hpc1"};
    PictureBox bola1{*this, "bola1"};
    Panel dados2{*this, "dados2"};
    Label fc2{*this, "fc2"};
    Label ic2{*this, "ic2"};
    Label hpc2{*this, "hpc2"};
    PictureBox bola2{*this, "bola2"};

    // The fight's state.
    ValueCell ativo{"n"};
    ValueCell morto{"n"};
    ValueCell pode{"p"};
    ValueCell ref{"0"};
    ValueCell move{"0"};
    ValueCell btipo{"none"};
    colosseum::FighterValues fighter1{morto, "1", fc1, ic1, hpc1};
    colosseum::FighterValues fighter2{morto, "2", fc2, ic2, hpc2};
    // "N", "For" or "Int": the kind of attack that trains the special attack last used.
    std::string lastAttackType = "N";
    // The special attack's values as the player last used it, raised by a won fight of a long chain.
    std::array<std::int32_t, colosseum::SpecialAttack::kValues> specialValues{};

    Timer movetimer;
    Timer randomtimer;
    Timer btimer;
    Timer bolinhatimer;
    CounterCell random;
    CounterCell btiporand;
    CounterCell bposrand;
    CounterCell bforrand;
    CounterCell brand;
    CounterCell dura;

    // The opponent's record, as its file holds it.
    LineRecord opmemo;

  private:
    void wireControls();
    void pointAt(CounterCell& counter);
    bool isChampion(const colosseum::Contender& fighter) const;
    void enablePlayerAttacks();
    void disablePlayerAttacks();
    // What the fight's buttons say while they are off, as a fight starts or ends.
    void explainFight();
    void playScript(colosseum::Side side, colosseum::Attack attack);
    void trainChain(const char* type);
    // A win after a chain of ten attacks of one type raises the special attack last used.
    void strengthenSpecialAttack();
    void refChange();
    void moveChange();
    void endTurn(colosseum::Side side);
    void hideBlow();
    colosseum::Fighter fighter(colosseum::Side side);
    void newChampion(const colosseum::Contender& winner);
    void dropFight();

    std::string opponentPath;
    colosseum::Contender player;
    colosseum::Contender opponent;
    colosseum::Script moves{};
    colosseum::Blow blow{atpic};
    CounterWatch brandWatch;
    std::array<Picture, 4> balls;
};

}  // namespace mrv
