#pragma once

#include "game/game_window.h"
#include "kit/controls.h"
#include "kit/scheduler.h"
#include "kit/value_cell.h"
#include "records/creature_record.h"

namespace mrv {

// The creation window. It owns the open creature: its record, the file it is saved to and the live
// cells that hold its changing values while it is open. Making a new creature comes with its own work;
// for now the window takes part in start-up and in the theme and keeps the open creature's state.
class CreationWindow : public GameWindow {
  public:
    explicit CreationWindow(Game& game);

    void FormCreate() override;
    // Also takes the current element, season and moon phase, which a creature born now gets.
    void ApplyTheme() override;

    // Copies the live cells into the record's lines, as a close does before saving.
    void storeLiveValues();
    // Sets every live value back to "0".
    void resetLiveValues();

    LineRecord CharMemo = creature::newRecord();
    // Where the open creature is saved; a bare name, relative to the working folder, while none is open.
    std::string fileName = creature::kFallbackFile;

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

    Label elem{"elem"};
    Label sazon{"sazon"};
    Label lua{"lua"};

    Timer bonustimer;
};

}  // namespace mrv
