#include "game/game.h"

#include "game/activities/circle_window.h"
#include "game/activities/colosseum_window.h"
#include "game/activities/elements_window.h"
#include "game/activities/familiar_window.h"
#include "game/activities/laboratory_window.h"
#include "game/activities/magic_window.h"
#include "game/activities/oracle_window.h"
#include "game/activities/race_dome_window.h"
#include "game/activities/school_window.h"
#include "game/life/ascension_window.h"
#include "game/life/creation_window.h"
#include "game/life/encounter_window.h"
#include "game/life/opening_window.h"
#include "game/life/reproduction_window.h"
#include "game/life/sheet_window.h"
#include "game/main/main_window.h"
#include "game/world/about_window.h"
#include "game/world/event_log_window.h"
#include "game/world/music_window.h"
#include "game/world/shadows_book_window.h"
#include "game/world/world_window.h"

namespace mrv {

Game::Game(Ports ports, Scheduler& scheduler, Dispatcher& dispatcher, std::string programFolder,
           GameSettings settings)
    : portSet(ports),
      clock(scheduler),
      events(dispatcher),
      folder(std::move(programFolder)),
      buildSettings(std::move(settings)) {
    auto make = [this](auto& slot) {
        slot = std::make_unique<typename std::remove_reference_t<decltype(slot)>::element_type>(*this);
        inOrder.push_back(slot.get());
    };
    make(mainWindow);
    make(worldWindow);
    make(creationWindow);
    make(openingWindow);
    make(sheetWindow);
    make(elementsWindow);
    make(schoolWindow);
    make(laboratoryWindow);
    make(shadowsBookWindow);
    make(familiarWindow);
    make(oracleWindow);
    make(circleWindow);
    make(reproductionWindow);
    make(encounterWindow);
    make(colosseumWindow);
    make(raceDomeWindow);
    make(ascensionWindow);
    make(musicWindow);
    make(magicWindow);
    make(eventLogWindow);
    make(aboutWindow);
}

Game::~Game() = default;

std::vector<GameWindow*> Game::themedWindows() {
    const std::pair<const char*, GameWindow*> inThemeOrder[] = {
        {"mundo", worldWindow.get()},        {"novo", creationWindow.get()},
        {"open", openingWindow.get()},       {"ficha", sheetWindow.get()},
        {"esc", schoolWindow.get()},         {"glifo", laboratoryWindow.get()},
        {"lds", shadowsBookWindow.get()},    {"fam", familiarWindow.get()},
        {"taro", oracleWindow.get()},        {"enc", encounterWindow.get()},
        {"repro", reproductionWindow.get()}, {"luta", colosseumWindow.get()},
        {"domo", raceDomeWindow.get()},      {"musi", musicWindow.get()},
        {"reg", eventLogWindow.get()},       {"magi", magicWindow.get()},
        {"sobre", aboutWindow.get()},
    };
    std::vector<GameWindow*> themed;
    for (const auto& [flag, window] : inThemeOrder) {
        if (mainWindow->created(flag)) themed.push_back(window);
    }
    return themed;
}

std::vector<GameWindow*> Game::windowsClosedByDeath() {
    return {ascensionWindow.get(), circleWindow.get(), raceDomeWindow.get(),     elementsWindow.get(),
            encounterWindow.get(), schoolWindow.get(), laboratoryWindow.get(),   colosseumWindow.get(),
            magicWindow.get(),     worldWindow.get(),  reproductionWindow.get(), oracleWindow.get()};
}

void Game::start() {
    // Each creation handler runs as its own event: a file that fails to load stops that window's
    // creation only, and the game goes on with the others.
    for (GameWindow* window : inOrder) events.run([window] { window->FormCreate(); });
    events.run([this] { mainWindow->show(); });
}

}  // namespace mrv
