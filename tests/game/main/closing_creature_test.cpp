/*
 * Checks that closing a creature first closes the windows working on it, so that what leaving them
 * costs is already in the saved file. A table lists each window with the way to open it and, where
 * there is one, the play under way that costs confidence when it is left. The tests open a grown
 * creature with confidence 30, open a window, close the creature and read its file back from disk.
 * Further tests try the other ways out and a creature that dies with its windows open. A fresh
 * fixture for each case keeps timers and files from mixing.
 */
#include "game/activities/colosseum_window.h"
#include "game/activities/elements_window.h"
#include "game/activities/familiar_window.h"
#include "game/activities/laboratory_window.h"
#include "game/life/creation_window.h"
#include "game/life/encounter_window.h"
#include "game/life/reproduction_window.h"
#include "game/life/sheet_window.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "records/markers.h"
#include "tests/game/game_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
using testing::GameFixture;
using Changes = std::vector<std::pair<int, std::string>>;

// Read in binary mode so that two states of a file compare byte for byte, without translated line
// ends. A file that cannot be opened gives an empty string.
std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A grown creature with confidence 30 and a familiar, in a defined world, every button of the main
// window on.
void openGrownCreature(GameFixture& fixture, const std::string& fileName) {
    fixture.openCreature({{c::kAge, "500"},
                          {c::kConfidence, "30"},
                          {c::kOwnerConfidence, "30"},
                          {c::kMaxPower, "20"},
                          {c::kPower, "20"},
                          {c::kFamiliarName, "Coruja"},
                          {c::kFamiliarPicture, "coruja.bmp"},
                          {c::kFamiliarBlinkingPicture, "coruja2.bmp"},
                          {c::kFamiliarElement, "Aura"}},
                         fileName);
    MainWindow& main = fixture.game->main();
    // Turned on by hand once the creature is open, so that the table can click every button
    // whatever the creature's own state would allow.
    main.EnableCareButtons();
    main.EnableActivityButtons();
    main.EnableAscension();
}

// Every window that works on the open creature, opened as the player opens it, and the play under way
// in it that leaving costs the creature.
struct CreatureWindow {
    const char* name;
    WindowId id;
    // Must leave the window showing; the test asserts that before it goes on.
    std::function<void(Game&)> open;
    // Stays null for a window whose leaving costs nothing, and the pass with play under way is
    // then skipped.
    std::function<void(Game&)> underWay = nullptr;
    // In points of confidence, charged when the window is left with play under way. A window left
    // idle costs nothing.
    std::int32_t leavingCost = 0;
};

std::function<void(Game&)> button(int number) {
    // The number is captured by value, because the parameter is gone by the time the table's
    // function is called.
    return [number](Game& game) { game.main().but(number).click(); };
}

const CreatureWindow kCreatureWindows[] = {
    {"Mundo", WindowId::World, button(1)},
    {"Ficha Técnica", WindowId::Sheet, button(4)},
    {"Familiar", WindowId::Familiar,
     [](Game& game) {
         // The familiar is reached through the sheet, whose button is enabled because the grown
         // creature has a familiar and not "Nil".
         game.main().but(4).click();
         game.ficha().abrir.click();
     }},
    {"Elementos", WindowId::Elements, button(5)},
    {"Escola", WindowId::School, button(6)},
    {"Domo de Raças", WindowId::RaceDome, button(7)},
    {"Coliseu", WindowId::Colosseum, button(8), [](Game& game) { game.luta().ativo.store(marker::kYes); }, 5},
    {"Laboratório", WindowId::Laboratory, button(9), [](Game& game) { game.glifo().quedadebraco.start(); },
     5},
    {"Magia", WindowId::Magic, button(10)},
    {"Círculo", WindowId::Circle, button(12)},
    {"Oráculo", WindowId::Oracle, button(13)},
    {"Encontro", WindowId::Encounter, button(14), [](Game& game) { game.enc().ativo.store(marker::kYes); },
     EncounterWindow::kLeavingPenalty},
    {"Reprodução", WindowId::Reproduction,
     [](Game& game) {
         // This window is not opened by one of the numbered buttons here, so it is prepared and
         // shown directly.
         game.repro().Prepare();
         game.repro().show();
     },
     [](Game& game) { game.repro().babysn.store(marker::kYes); }, ReproductionWindow::kUnsavedChildPenalty},
    {"Ascensão", WindowId::Ascension, button(15)},
};

TEST(ClosingACreature, EndsEveryWindowThatWorksOnItAndItsLeavingCostIsSavedWithIt) {
    for (const CreatureWindow& tried : kCreatureWindows) {
        // Each window is tried idle and then, if it has play to interrupt, in the middle of it;
        // the difference between the two saved files is the leaving cost.
        for (const bool underWay : {false, true}) {
            if (underWay && !tried.underWay) continue;
            SCOPED_TRACE(std::string(tried.name) + (underWay ? " with play under way" : ""));
            GameFixture fixture;
            fixture.setWorldLine(world::kName, "Aurora");
            fixture.start();
            Game& game = *fixture.game;
            MainWindow& main = game.main();
            openGrownCreature(fixture, "bicho.mrv");
            tried.open(game);
            ASSERT_TRUE(game.window(tried.id).showing());
            if (underWay) tried.underWay(game);

            main.Fechar1.click();
            EXPECT_FALSE(game.window(tried.id).showing());
            EXPECT_FALSE(main.backpanel.visible());
            LineRecord closed;
            closed.load(fixture.folder.path("bicho.mrv"));
            // Read from the file and not from memory, which proves the order: a cost charged after
            // saving would be missing here. For the Colosseum with play under way, 30 − 5 = 25.
            EXPECT_EQ(closed.number(c::kConfidence), 30 - (underWay ? tried.leavingCost : 0));

            // The next creature finds nothing left of the first one's windows.
            const std::string closedBytes = fileBytes(fixture.folder.path("bicho.mrv"));
            openGrownCreature(fixture, "outro.mrv");
            // Ten seconds give any timer left running by the first creature's window the chance to
            // fire while the second creature is open.
            fixture.scheduler.advance(10'000);
            EXPECT_FALSE(game.window(tried.id).showing());
            // Nothing may write to the first creature's file once it is closed.
            EXPECT_EQ(fileBytes(fixture.folder.path("bicho.mrv")), closedBytes);
            // The second creature has not been closed, so no file of its own should have appeared
            // either.
            EXPECT_FALSE(std::filesystem::exists(fixture.folder.path("outro.mrv")));
            // A leaving cost charged late would fall on the creature now open and show as less
            // than 30.
            EXPECT_EQ(game.creature().liveConfidence().number(), 30);
            EXPECT_EQ(fixture.fakes.dialogs.errors(), std::vector<std::string>{});
        }
    }
}

// Every road that closes an open creature closes its windows first ("Novo..." and "Abrir..." wait for a
// close, and a world is defined before any creature opens).
TEST(ClosingACreature, EveryRoadOutClosesItsWindowsBeforeSaving) {
    const std::pair<const char*, std::function<void(Game&)>> roads[] = {
        {"Fechar", [](Game& game) { game.main().Fechar1.click(); }},
        {"Sair", [](Game& game) { game.main().Sair1.click(); }},
        {"the main window's close", [](Game& game) { game.main().closedByPlayer(); }},
    };
    for (const auto& [road, take] : roads) {
        SCOPED_TRACE(road);
        GameFixture fixture;
        fixture.setWorldLine(world::kName, "Aurora");
        fixture.start();
        Game& game = *fixture.game;
        // An empty action, so that a road that also ends the program comes back to the checks
        // below.
        game.main().onProgramEnd = [] {};
        openGrownCreature(fixture, "bicho.mrv");
        game.main().but(14).click();
        // Puts the encounter under way, so that leaving it has a cost to find in the file.
        game.enc().ativo.store(marker::kYes);
        take(game);
        EXPECT_FALSE(game.enc().showing());
        LineRecord closed;
        closed.load(fixture.folder.path("bicho.mrv"));
        EXPECT_EQ(closed.number(c::kConfidence), 30 - EncounterWindow::kLeavingPenalty);
        // The dialog texts are fetched without being compared; this test judges the window and the
        // saved file.
        fixture.fakes.dialogs.texts();
    }
}

// A death leaves the sheet and the familiar showing the dead creature; the close then takes them too.
TEST(ClosingACreature, ADeathLeavesTheSheetAndFamiliarUntilTheCreatureIsClosed) {
    GameFixture fixture;
    fixture.setWorldLine(world::kName, "Aurora");
    fixture.start();
    Game& game = *fixture.game;
    openGrownCreature(fixture, "bicho.mrv");
    game.main().but(4).click();
    game.ficha().abrir.click();
    // The elements window is opened as the contrast: it closes at the death, while the sheet and
    // the familiar stay.
    game.main().but(5).click();
    game.main().CreatureDies();
    EXPECT_FALSE(game.elementos().showing());
    EXPECT_TRUE(game.ficha().showing());
    EXPECT_TRUE(game.fam().showing());
    // The dead creature still counts as open, so the ordinary close has to take the two remaining
    // windows with it.
    game.main().Fechar1.click();
    EXPECT_FALSE(game.ficha().showing());
    EXPECT_FALSE(game.fam().showing());
}

}  // namespace
}  // namespace mrv
