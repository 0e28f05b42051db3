#pragma once

#include "game/window_registry.h"
#include "kit/dispatcher.h"
#include "kit/ports.h"
#include "kit/scheduler.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace mrv {

class GameWindow;
class MainWindow;
class WorldWindow;
class CreationWindow;
class OpeningWindow;
class SheetWindow;
class ElementsWindow;
class SchoolWindow;
class LaboratoryWindow;
class ShadowsBookWindow;
class FamiliarWindow;
class OracleWindow;
class CircleWindow;
class ReproductionWindow;
class EncounterWindow;
class ColosseumWindow;
class RaceDomeWindow;
class AscensionWindow;
class MusicWindow;
class MagicWindow;
class EventLogWindow;
class AboutWindow;
class OpenCreature;

// What the build decides rather than the player.
struct GameSettings {
    // Without its scheme: the game opens "http://" followed by it.
    std::string homePage;
    // The tune of the hidden reality mode: absolute, or relative to the program folder.
    std::string realityTune = "musica/realidade.mid";
};

// Owns the windows of the registry for the whole run and lets them reach each other. They are all made
// at once, but each window's creation handler runs in the game's fixed order, so a window created early
// sees the later ones only through their flags in the main window.
class Game {
  public:
    // `programFolder` ends in a separator; every game file is looked up below it. `workingFolder`, also
    // ending in one, is where a creature closed without a file of its own is written.
    Game(Ports ports, Scheduler& scheduler, Dispatcher& dispatcher, std::string programFolder,
         std::string workingFolder, GameSettings settings);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Creates the windows in order and shows the main window.
    void start();

    Ports& ports() { return portSet; }
    Scheduler& scheduler() { return clock; }
    Dispatcher& dispatcher() { return events; }
    const std::string& programFolder() const { return folder; }
    const std::string& workingFolder() const { return working; }
    const GameSettings& settings() const { return buildSettings; }

    // The window of that class; its header must be included where this is used.
    template <typename W>
    W& window() {
        return static_cast<W&>(*made[indexOf(W::kId)]);
    }
    GameWindow& window(WindowId id) { return *made[indexOf(id)]; }

    MainWindow& main();
    WorldWindow& mundo();
    CreationWindow& novo();
    OpeningWindow& open();
    SheetWindow& ficha();
    ElementsWindow& elementos();
    SchoolWindow& esc();
    LaboratoryWindow& glifo();
    ShadowsBookWindow& lds();
    FamiliarWindow& fam();
    OracleWindow& taro();
    CircleWindow& circ();
    ReproductionWindow& repro();
    EncounterWindow& enc();
    ColosseumWindow& luta();
    RaceDomeWindow& domo();
    AscensionWindow& asc();
    MusicWindow& musi();
    MagicWindow& magi();
    EventLogWindow& reg();
    AboutWindow& sobre();
    // The creature the player has open, kept by the creation window.
    OpenCreature& creature();

    // Every window in creation order, the main window first.
    const std::vector<GameWindow*>& windows() const { return inOrder; }
    // The windows already created that follow the ruling element, in the order they take its theme.
    std::vector<GameWindow*> themedWindows();
    // The windows that work on the open creature and so close when it leaves, in the order they close: all
    // of them when it is closed, those that do not outlive it when it dies.
    std::vector<GameWindow*> windowsLeavingWith(CreatureLeaves how);

  private:
    Ports portSet;
    Scheduler& clock;
    Dispatcher& events;
    std::string folder;
    GameSettings buildSettings;

    std::string working;
    std::array<std::unique_ptr<GameWindow>, kWindowCount> made;
    std::vector<GameWindow*> inOrder;
};

}  // namespace mrv
