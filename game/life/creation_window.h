#pragma once

#include "game/game_window.h"
#include "game/life/open_creature.h"
#include "kit/controls.h"
#include "kit/counter_cell.h"
#include "kit/scheduler.h"
#include "kit/value_cell.h"
#include "records/creature_record.h"
#include "records/line_record.h"

namespace mrv {

// The creation window. It owns the open creature: its record, the file it is saved to and the live
// cells that hold its changing values while it is open. It also makes new creatures: the player opens
// a race, spreads a budget of points over its three attributes and names the creature, which is then
// saved at once and becomes the open creature.
class CreationWindow : public GameWindow {
  public:
    static constexpr WindowId kId = WindowId::Creation;

    explicit CreationWindow(Game& game);

    void FormCreate() override;
    // Also takes the current element, season and moon phase, which a creature born now gets.
    void ApplyTheme() override;

    // Sets the confidence and relationship levels from the live cells, with their phrases, even when a
    // level keeps its text: the phrases are then the open creature's own.
    void setLevelsAfresh();
    // Keeps humour, confidence, owner's confidence and power within their limits when they come from a
    // file (a stranger's creature, a race that made one) rather than from a change the clock kept: a
    // cell that already held the same text never ran its change.
    void keepReadValuesWithin();
    // Sets the main window's three bars and their legend from the live cells.
    void refreshBars();
    // Alive, past superiority, with the power of the last three stages and twenty more, and not yet
    // ascended.
    bool mayAscend() const;

    // The life clock: the change handlers of the live cells (life_clock.cpp).
    void idadeChange();
    void humorChange();
    void confChange();
    void poderChange();
    void donoconfChange();
    void confnumChange();
    void difnumChange();
    void practiceChange(ValueCell& count, int attributeLine);
    void bonusChange();
    void bonustimerTimer();

    LineRecord CharMemo = creature::newRecord();
    // How every other window sees the record and the live cells.
    OpenCreature creature;

    ValueCell idade{"0"};
    ValueCell donoconf{"0"};
    ValueCell conf{"0"};
    ValueCell humor{"0"};
    ValueCell poder{"0"};
    ValueCell ifor{"0"};
    ValueCell iint{"0"};
    ValueCell ipod{"0"};
    ValueCell bf{"0"};
    ValueCell bi{"0"};
    ValueCell confnum{"1"};
    ValueCell difnum{"1"};
    // The phrases of the current confidence level, and of the relationship level for `achanum`.
    ValueCell oinum;
    ValueCell tchaunum;
    ValueCell estanum;
    ValueCell racanum;
    ValueCell achanum;

    Label elem{*this, "elem"};
    Label sazon{*this, "sazon"};
    Label lua{*this, "lua"};

    Timer bonustimer;

    // Making a new creature.
    // Before the main window shows it: no race, empty fields, the points back to "5".
    void Prepare();
    void Button1Click();
    void fbarChange();
    void ibarChange();
    void pbarChange();
    void pontosChange();
    void salvarClick();

    LineRecord RacaMemo;

    // The creation window's own clocks for its counters, apart from the main window's age tick.
    Timer agetimer;
    Timer htimer;
    // The age factor (50 to 200) and the humour counter (0 to 50) that a creature made now gets.
    CounterCell agerandom;
    CounterCell hrandom;

    // The budget of the chosen race and what is left of it.
    Edit total{*this, "total", "0"};
    Edit pontos{*this, "pontos", "5"};

    PictureBox expic{*this, "expic"};
    BorderPieces borders{*this};
    Button Button1{*this, "Button1", "Abrir Raça..."};
    Label sexocap{*this, "sexocap"};
    Label vidacap{*this, "vidacap"};
    Label lidecap{*this, "lidecap"};
    Label fin{*this, "fin"};
    Label iin{*this, "iin"};
    Label pin{*this, "pin"};
    ScrollBar fbar{*this, "fbar", 0, 20, 0};
    ScrollBar ibar{*this, "ibar", 0, 20, 0};
    ScrollBar pbar{*this, "pbar", 0, 20, 0};
    Edit nome{*this, "nome"};
    Edit dono{*this, "dono"};
    Edit senha{*this, "senha"};
    Button salvar{*this, "salvar", "Salvar e Começar"};

  private:
    void wireLifeClock();
    void wireCreation();
    // Shows a bar's position in its label and what is left of the budget.
    void spendPoints(const ScrollBar& bar, Label& value);
    // Puts the three bars on the race's own values and the budget at those values plus 5.
    void setRaceAttributes();
    void fillNewCreature();
};

}  // namespace mrv
