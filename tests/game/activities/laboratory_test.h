#pragma once

#include "game/activities/laboratory_window.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "tests/game/game_test.h"

#include <string>
#include <utility>
#include <vector>

namespace mrv::testing {

// A grown creature in the laboratory, with the clocks that would change it under a test stopped.
class LaboratoryTest : public GameTest {
  protected:
    // Opens a creature of age 500 in a long life, with `changes` over it, and enters the laboratory.
    void enterLaboratory(std::vector<std::pair<int, std::string>> changes) {
        changes.insert(changes.begin(), {{mrv::creature::kAge, "500"}, {mrv::creature::kLifeSpan, "90000"}});
        openCreature(changes);
        main().semanatimer.stop();
        main().agetimer.stop();
        main().EnableActivityButtons();
        main().but(9).click();
        fakes.dialogs.shown.clear();
    }

    MainWindow& main() { return game->main(); }
    LaboratoryWindow& lab() { return game->glifo(); }
    OpenCreature& creature() { return game->creature(); }
};

}  // namespace mrv::testing
