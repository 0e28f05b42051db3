/*
 * Builds the constant table that tells the rest of the game how to treat and construct each
 * window. Each row is written through entry, which takes both the id and the factory from the
 * window's class, so the two cannot disagree. Three checks walk the finished table during
 * compilation, and windowRegistry hands out the one array, which registryEntry then indexes
 * directly by id.
 */
#include "game/window_registry.h"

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
#include "game/life/history_window.h"
#include "game/life/opening_window.h"
#include "game/life/reproduction_window.h"
#include "game/life/sheet_window.h"
#include "game/main/main_window.h"
#include "game/world/about_window.h"
#include "game/world/event_log_window.h"
#include "game/world/help_window.h"
#include "game/world/music_window.h"
#include "game/world/shadows_book_window.h"
#include "game/world/world_window.h"

namespace mrv {
namespace {

// Gives every window class the same signature, so the table can hold a plain function pointer in
// place of a type. The caller owns the window it gets back.
template <typename W>
std::unique_ptr<GameWindow> make(Game& game) {
    return std::make_unique<W>(game);
}

// W has to supply a kId and a constructor that takes a Game&. Nothing is constructed here: the row
// only stores the address of make<W>.
template <typename W>
constexpr WindowEntry entry(std::string_view form, std::optional<WindowFlag> flag, int button, int themeTurn,
                            int leaveTurn, bool outlivesDeath = false) {
    return {W::kId, form, flag, button, themeTurn, leaveTurn, outlivesDeath, &make<W>};
}

constexpr bool kOutlivesDeath = true;

using F = WindowFlag;
// An empty optional, which is not the same as the flag mundo, whose numeric value is 0.
constexpr std::optional<WindowFlag> kNoFlag;

// A row too many does not compile. A row too few leaves a zeroed entry at the end, whose id reads
// as Main, and inCreationOrder rejects it.
constexpr std::array<WindowEntry, kWindowCount> kRegistry = {{
    //                                  form          flag      button theme leave
    entry<MainWindow>("MainForm", kNoFlag, 0, 0, 0),
    entry<WorldWindow>("MundoForm", F::mundo, 1, 1, 10),
    entry<CreationWindow>("NovoForm", F::novo, 0, 2, 0),
    entry<OpeningWindow>("OpenForm", F::open, 0, 3, 0),
    entry<SheetWindow>("FichaForm", F::ficha, 4, 4, 13, kOutlivesDeath),
    entry<ElementsWindow>("ElemForm", kNoFlag, 5, 0, 4),
    entry<SchoolWindow>("EscForm", F::esc, 6, 5, 6),
    entry<LaboratoryWindow>("GlifoForm", F::glifo, 9, 6, 7),
    entry<ShadowsBookWindow>("LDSForm", F::lds, 11, 7, 0),
    entry<FamiliarWindow>("FamForm", F::fam, 0, 8, 14, kOutlivesDeath),
    entry<OracleWindow>("TaroForm", F::taro, 13, 9, 12),
    entry<CircleWindow>("circform", F::circ, 12, 0, 2),
    entry<ReproductionWindow>("ReproForm", F::repro, 0, 11, 11),
    entry<EncounterWindow>("Encform", F::enc, 14, 10, 5),
    entry<ColosseumWindow>("LutaForm", F::luta, 8, 12, 8),
    entry<RaceDomeWindow>("DomoForm", F::domo, 7, 13, 3),
    entry<AscensionWindow>("AscForm", F::asc, 15, 0, 1),
    entry<MusicWindow>("MusiForm", F::musi, 0, 14, 0),
    entry<MagicWindow>("MagiForm", F::magi, 10, 16, 9),
    entry<EventLogWindow>("regform", F::reg, 16, 15, 0),
    entry<AboutWindow>("SobreForm", F::sobre, 0, 17, 0),
    entry<HelpWindow>("AjudaForm", F::ajuda, 0, 18, 0),
    entry<HistoryWindow>("HistForm", F::hist, 0, 19, 15, kOutlivesDeath),
}};

// Lookups by id do no searching, so a misplaced row would answer for another window. With the
// Music and Magic rows swapped, index 17 would hold id 18 and the build would stop.
constexpr bool inCreationOrder() {
    for (std::size_t i = 0; i < kRegistry.size(); ++i) {
        if (indexOf(kRegistry[i].id) != i) return false;
    }
    return true;
}
static_assert(inCreationOrder(), "each window's entry stands at its id's position");

// The theme reaches a window only once its flag says it has been created.
constexpr bool themedWindowsHaveFlags() {
    for (const WindowEntry& entry : kRegistry) {
        if (entry.themeTurn > 0 && !entry.flag) return false;
    }
    return true;
}
static_assert(themedWindowsHaveFlags(), "a window in the theme's round has a flag");

// Only a window that leaves with the creature can stay behind when it dies.
constexpr bool survivorsLeaveWithTheCreature() {
    // Sheet, Familiar and History are the rows this concerns, with leave turns 13, 14 and 15.
    for (const WindowEntry& entry : kRegistry) {
        if (entry.outlivesDeath && entry.leaveTurn == 0) return false;
    }
    return true;
}
static_assert(survivorsLeaveWithTheCreature(),
              "a window that outlives a death closes when the creature does");

}  // namespace

const std::array<WindowEntry, kWindowCount>& windowRegistry() {
    return kRegistry;
}

}  // namespace mrv
