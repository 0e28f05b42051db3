/*
 * Pairs each window id with the function that builds its Qt view. viewMaker walks the table and
 * returns the maker without calling it, so no widget exists until the caller invokes the pointer,
 * and the caller then owns the result.
 */
#include "game/window_views.h"

#include "game/activities/view/circle_view.h"
#include "game/activities/view/colosseum_view.h"
#include "game/activities/view/elements_view.h"
#include "game/activities/view/familiar_view.h"
#include "game/activities/view/laboratory_view.h"
#include "game/activities/view/magic_view.h"
#include "game/activities/view/oracle_view.h"
#include "game/activities/view/race_dome_view.h"
#include "game/activities/view/school_view.h"
#include "game/life/view/ascension_view.h"
#include "game/life/view/creation_view.h"
#include "game/life/view/encounter_view.h"
#include "game/life/view/history_view.h"
#include "game/life/view/opening_view.h"
#include "game/life/view/reproduction_view.h"
#include "game/life/view/sheet_view.h"
#include "game/main/view/main_window_view.h"
#include "game/world/view/about_view.h"
#include "game/world/view/event_log_view.h"
#include "game/world/view/music_view.h"
#include "game/world/view/shadows_book_view.h"
#include "game/world/view/world_window_view.h"
#include "guide/view/guide_view.h"

#include <QWidget>

#include <utility>

namespace mrv::ui {
namespace {

// The id in each pair is the key, so the rows need not follow the enum: School stands before
// Elements here. A repeated id would compile, and the earlier row would win.
constexpr std::pair<WindowId, ViewMaker> kViews[] = {
    {WindowId::Main, makeMainWindowView},
    {WindowId::World, makeWorldWindowView},
    {WindowId::Creation, makeCreationView},
    {WindowId::Opening, makeOpeningView},
    {WindowId::Sheet, makeSheetView},
    {WindowId::School, makeSchoolView},
    {WindowId::Laboratory, makeLaboratoryView},
    {WindowId::Music, makeMusicView},
    {WindowId::EventLog, makeEventLogView},
    {WindowId::Ascension, makeAscensionView},
    {WindowId::Encounter, makeEncounterView},
    {WindowId::Reproduction, makeReproductionView},
    {WindowId::Elements, makeElementsView},
    {WindowId::Magic, makeMagicView},
    {WindowId::Familiar, makeFamiliarView},
    {WindowId::RaceDome, makeRaceDomeView},
    {WindowId::Oracle, makeOracleView},
    {WindowId::Circle, makeCircleView},
    {WindowId::ShadowsBook, makeShadowsBookView},
    {WindowId::About, makeAboutView},
    {WindowId::Colosseum, makeColosseumView},
    {WindowId::Help, makeGuideView},
    {WindowId::History, makeHistoryView},
};

}  // namespace

ViewMaker viewMaker(WindowId id) {
    for (const auto& [window, maker] : kViews) {
        if (window == id) return maker;
    }
    // Each id in the enum has a row at present. Nothing checks this during compilation, so a new
    // id added without a row ends up here, and callers have to test the pointer before they call
    // it.
    return nullptr;
}

}  // namespace mrv::ui
