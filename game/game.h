#pragma once

#include "kit/dispatcher.h"
#include "kit/ports.h"
#include "kit/scheduler.h"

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

// What the build decides rather than the player.
struct GameSettings {
    // Without its scheme: the game opens "http://" followed by it.
    std::string homePage;
    // The tune of the hidden reality mode: absolute, or relative to the program folder.
    std::string realityTune = "musica/realidade.mid";
};

// Owns the twenty-one windows of the game for the whole run and lets them reach each other. They are
// all made at once, but each window's creation handler runs in the game's fixed order, so a window
// created early sees the later ones only through their flags in the main window.
class Game {
  public:
    // `programFolder` ends in a separator; every game file is looked up below it.
    Game(Ports ports, Scheduler& scheduler, Dispatcher& dispatcher, std::string programFolder,
         GameSettings settings);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Creates the windows in order and shows the main window.
    void start();

    Ports& ports() { return portSet; }
    Scheduler& scheduler() { return clock; }
    Dispatcher& dispatcher() { return events; }
    const std::string& programFolder() const { return folder; }
    const GameSettings& settings() const { return buildSettings; }

    MainWindow& main() { return *mainWindow; }
    WorldWindow& mundo() { return *worldWindow; }
    CreationWindow& novo() { return *creationWindow; }
    OpeningWindow& open() { return *openingWindow; }
    SheetWindow& ficha() { return *sheetWindow; }
    ElementsWindow& elementos() { return *elementsWindow; }
    SchoolWindow& esc() { return *schoolWindow; }
    LaboratoryWindow& glifo() { return *laboratoryWindow; }
    ShadowsBookWindow& lds() { return *shadowsBookWindow; }
    FamiliarWindow& fam() { return *familiarWindow; }
    OracleWindow& taro() { return *oracleWindow; }
    CircleWindow& circ() { return *circleWindow; }
    ReproductionWindow& repro() { return *reproductionWindow; }
    EncounterWindow& enc() { return *encounterWindow; }
    ColosseumWindow& luta() { return *colosseumWindow; }
    RaceDomeWindow& domo() { return *raceDomeWindow; }
    AscensionWindow& asc() { return *ascensionWindow; }
    MusicWindow& musi() { return *musicWindow; }
    MagicWindow& magi() { return *magicWindow; }
    EventLogWindow& reg() { return *eventLogWindow; }
    AboutWindow& sobre() { return *aboutWindow; }

    // Every window in creation order, the main window first.
    const std::vector<GameWindow*>& windows() const { return inOrder; }
    // The windows already created that follow the ruling element, in the order they take its theme.
    std::vector<GameWindow*> themedWindows();
    // The windows a death closes, in the order it closes them.
    std::vector<GameWindow*> windowsClosedByDeath();

  private:
    Ports portSet;
    Scheduler& clock;
    Dispatcher& events;
    std::string folder;
    GameSettings buildSettings;

    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<WorldWindow> worldWindow;
    std::unique_ptr<CreationWindow> creationWindow;
    std::unique_ptr<OpeningWindow> openingWindow;
    std::unique_ptr<SheetWindow> sheetWindow;
    std::unique_ptr<ElementsWindow> elementsWindow;
    std::unique_ptr<SchoolWindow> schoolWindow;
    std::unique_ptr<LaboratoryWindow> laboratoryWindow;
    std::unique_ptr<ShadowsBookWindow> shadowsBookWindow;
    std::unique_ptr<FamiliarWindow> familiarWindow;
    std::unique_ptr<OracleWindow> oracleWindow;
    std::unique_ptr<CircleWindow> circleWindow;
    std::unique_ptr<ReproductionWindow> reproductionWindow;
    std::unique_ptr<EncounterWindow> encounterWindow;
    std::unique_ptr<ColosseumWindow> colosseumWindow;
    std::unique_ptr<RaceDomeWindow> raceDomeWindow;
    std::unique_ptr<AscensionWindow> ascensionWindow;
    std::unique_ptr<MusicWindow> musicWindow;
    std::unique_ptr<MagicWindow> magicWindow;
    std::unique_ptr<EventLogWindow> eventLogWindow;
    std::unique_ptr<AboutWindow> aboutWindow;
    std::vector<GameWindow*> inOrder;
};

}  // namespace mrv
