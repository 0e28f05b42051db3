/*
 * Builds one window object per registry entry, keeps them for the whole run and hands them out by
 * id or by class. Construction and creation are two phases: the constructor makes the objects, and
 * start() later runs their FormCreate handlers before showing the main window. The accessors read
 * the array that the constructor fills, so a window under construction must not reach for one that
 * comes later in the registry. The theme order and the closing order come from turn numbers in the
 * registry, filtered again on each call.
 */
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

#include <algorithm>

namespace mrv {
namespace {

// The registered windows whose turn is given by `turn`, in the order of their turns.
std::vector<WindowId> inTurnOrder(int WindowEntry::*turn) {
    std::vector<const WindowEntry*> taking;
    for (const WindowEntry& entry : windowRegistry()) {
        // A turn of zero or less means the window takes no part: turns 2, 0 and 1 give the third
        // entry, then the first.
        if (entry.*turn > 0) taking.push_back(&entry);
    }
    // This sort is not stable, so two entries sharing a turn would come out in an unspecified
    // order; turns should be distinct.
    std::ranges::sort(taking, {}, [turn](const WindowEntry* entry) { return entry->*turn; });
    std::vector<WindowId> ids;
    for (const WindowEntry* entry : taking) ids.push_back(entry->id);
    return ids;
}

}  // namespace

Game::Game(Ports ports, Scheduler& scheduler, Dispatcher& dispatcher, std::string programFolder,
           std::string workingFolder, GameSettings settings)
    : portSet(ports),
      clock(scheduler),
      events(dispatcher),
      folder(std::move(programFolder)),
      buildSettings(std::move(settings)),
      working(std::move(workingFolder)) {
    // Registry order becomes creation order in `inOrder`, while the slot in `made` depends on the
    // id, so the two need not agree. A slot stays null until its make() has returned.
    for (const WindowEntry& entry : windowRegistry()) {
        made[indexOf(entry.id)] = entry.make(*this);
        inOrder.push_back(made[indexOf(entry.id)].get());
    }
}

// Defaulted here rather than in the header, where GameWindow is only declared: destroying the
// unique_ptrs needs the complete type.
Game::~Game() = default;

MainWindow& Game::main() {
    return window<MainWindow>();
}

WorldWindow& Game::mundo() {
    return window<WorldWindow>();
}

CreationWindow& Game::novo() {
    return window<CreationWindow>();
}

OpeningWindow& Game::open() {
    return window<OpeningWindow>();
}

SheetWindow& Game::ficha() {
    return window<SheetWindow>();
}

ElementsWindow& Game::elementos() {
    return window<ElementsWindow>();
}

SchoolWindow& Game::esc() {
    return window<SchoolWindow>();
}

LaboratoryWindow& Game::glifo() {
    return window<LaboratoryWindow>();
}

ShadowsBookWindow& Game::lds() {
    return window<ShadowsBookWindow>();
}

FamiliarWindow& Game::fam() {
    return window<FamiliarWindow>();
}

OracleWindow& Game::taro() {
    return window<OracleWindow>();
}

CircleWindow& Game::circ() {
    return window<CircleWindow>();
}

ReproductionWindow& Game::repro() {
    return window<ReproductionWindow>();
}

EncounterWindow& Game::enc() {
    return window<EncounterWindow>();
}

ColosseumWindow& Game::luta() {
    return window<ColosseumWindow>();
}

RaceDomeWindow& Game::domo() {
    return window<RaceDomeWindow>();
}

AscensionWindow& Game::asc() {
    return window<AscensionWindow>();
}

MusicWindow& Game::musi() {
    return window<MusicWindow>();
}

MagicWindow& Game::magi() {
    return window<MagicWindow>();
}

EventLogWindow& Game::reg() {
    return window<EventLogWindow>();
}

AboutWindow& Game::sobre() {
    return window<AboutWindow>();
}

OpenCreature& Game::creature() {
    return novo().creature;
}

std::vector<GameWindow*> Game::themedWindows() {
    // The order is worked out once, on the first call; which windows have been created is checked
    // on each call, since that changes during start-up.
    static const std::vector<WindowId> order = inTurnOrder(&WindowEntry::themeTurn);
    std::vector<GameWindow*> themed;
    for (const WindowId id : order) {
        GameWindow& candidate = window(id);
        // The flag is dereferenced unchecked, so a registry entry with a theme turn must also name
        // a flag.
        if (main().created(*candidate.entry().flag)) themed.push_back(&candidate);
    }
    return themed;
}

std::vector<GameWindow*> Game::windowsLeavingWith(CreatureLeaves how) {
    static const std::vector<WindowId> order = inTurnOrder(&WindowEntry::leaveTurn);
    std::vector<GameWindow*> closing;
    for (const WindowId id : order) {
        // A death leaves out the entries marked outlivesDeath; closing the creature takes every
        // window that has a leave turn.
        if (how == CreatureLeaves::Closed || !registryEntry(id).outlivesDeath) closing.push_back(&window(id));
    }
    return closing;
}

void Game::start() {
    // Each creation handler runs as its own event: a file that fails to load stops that window's
    // creation only, and the game goes on with the others.
    for (GameWindow* window : inOrder) events.run([window] { window->FormCreate(); });
    // Handed over after the FormCreate handlers, so the main window is shown with their work
    // behind it.
    events.run([this] { main().show(); });
}

}  // namespace mrv
