/*
 * Checks the chronicle window, whose entries are read from texto/reg.dat at start-up and written
 * back when the creature is closed. Entries arrive through the text field and its button, through
 * recordFact() for ticked categories, or straight through addEntry(). Tests therefore compare two
 * things, the list in the window and the file in the folder, which may differ until the close. The
 * fixture's helpers start the game with the usual file, with given entries, or with a chronicle
 * that cannot be loaded.
 */
#include "game/world/event_log_window.h"

#include "game/main/main_window.h"
#include "records/data_path.h"
#include "records/failure.h"
#include "records/world_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace mrv {
namespace {

using Fact = EventLogWindow::Fact;
using Lines = std::vector<std::string>;

class EventLogWindowTest : public testing::GameTest {
  protected:
    // Set before any start, since the game takes the year from the world's lines; dated entries
    // then begin with "Outono de 7".
    EventLogWindowTest() { setWorldLine(world::kYear, "7"); }

    // Old messages are cleared first, so the check sees only what start-up shows. ASSERT_EQ needs
    // a function returning void, and its failure leaves this helper, not the calling test.
    void startGame() {
        fakes.dialogs.shown.clear();
        start();
        ASSERT_EQ(fakes.dialogs.texts(), Lines{});
    }

    // The other data files are written first and the chronicle is then saved from `entries`, so it
    // must be in place before the game starts.
    void startWithChronicle(const Lines& entries) {
        writeFilesButChronicle();
        LineRecord(entries).save(folder.path("texto/reg.dat"));
        start(false);
        ASSERT_EQ(fakes.dialogs.texts(), Lines{});
    }

    // Start-up shows the chronicle's failure and goes on.
    void startWithoutChronicle() {
        writeFilesButChronicle();
        start(false);
        EXPECT_EQ(fakes.dialogs.errors(), Lines{"Cannot open file " + path("texto/reg.dat")});
        fakes.dialogs.shown.clear();
    }

    EventLogWindow& reg() { return game->reg(); }
    std::string path(const std::string& relative) const { return dataPath(dir(), relative); }
    // Closing the creature is what saves the chronicle.
    void closeCreature() { game->main().CloseCreature(); }
    // Reads the file afresh, so it shows what was saved and not what the window holds.
    Lines savedChronicle() const {
        LineRecord saved;
        saved.load(folder.path("texto/reg.dat"));
        return saved.lines();
    }

  private:
    // The argument names the file to leave out.
    void writeFilesButChronicle() { writeDataFiles("texto/reg.dat"); }
};

TEST_F(EventLogWindowTest, StartsWithTheSavedEntriesAndEveryCategoryTicked) {
    startGame();
    EXPECT_TRUE(game->main().created(WindowFlag::reg));
    EXPECT_EQ(reg().lista.items(), Lines{"Registro de Teste"});
    for (const CheckBox& category : reg().categories) EXPECT_TRUE(category.checked()) << category.caption();
    EXPECT_TRUE(reg().datar.checked());
    EXPECT_FALSE(reg().Panel1.visible());
    EXPECT_EQ(reg().borders[0].picture().path, path("img2/au1.bmp"));
}

TEST_F(EventLogWindowTest, AMissingFileIsReportedAndTheGameGoesOnWithAnEmptyChronicle) {
    startWithoutChronicle();
    EXPECT_EQ(reg().lista.count(), 0);
    // The window still follows the ruling element.
    EXPECT_TRUE(game->main().created(WindowFlag::reg));
    // The borders change with the element even though loading the entries failed.
    game->main().elem.store("Fogo");
    EXPECT_EQ(reg().borders[0].picture().path, path("img2/fo1.bmp"));

    reg().addEntry("Primeira");
    closeCreature();
    // Each saved line ends with a carriage return and a line feed, the last one included.
    EXPECT_EQ(folder.read("texto/reg.dat"), "Primeira\r\n");
}

TEST_F(EventLogWindowTest, AChronicleThatExistsButCannotBeReadIsNeverSavedOver) {
    // A folder at the file's path exists but cannot be opened as a file. That sets this case apart
    // from a missing file, which the close does create.
    std::filesystem::create_directories(folder.path("texto/reg.dat"));
    startWithoutChronicle();
    reg().addEntry("Primeira");
    // The new year is a marker: finding it in the saved world proves that the close went on past
    // the chronicle.
    game->main().ano.store("8");
    closeCreature();
    EXPECT_EQ(fakes.dialogs.errors(), Lines{});
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("texto/reg.dat")));
    // The rest of the close went on: the world was saved.
    EXPECT_EQ(savedWorld().line(world::kYear), "8");
}

TEST_F(EventLogWindowTest, AddingDatesTheEntryWhenAsked) {
    struct Case {
        bool dated;
        const char* text;
        const char* entry;
    };
    const std::vector<Case> cases = {
        {true, "Festa", "Outono de 7: Festa"},
        {false, "Festa", "Festa"},
        {false, "", ""},
        {true, "", "Outono de 7: "},
    };
    startGame();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.entry);
        reg().datar.setChecked(test.dated);
        reg().Edit1.type(test.text);
        reg().Button1.click();
        EXPECT_EQ(reg().lista.items().back(), test.entry);
        EXPECT_EQ(reg().Edit1.value(), "");
    }
    // An empty text still adds an entry, so the four cases and the one loaded at start make 5.
    EXPECT_EQ(reg().lista.count(), 1 + static_cast<int>(cases.size()));
}

TEST_F(EventLogWindowTest, AFactIsRecordedOnlyWhileItsCategoryIsTicked) {
    startGame();
    // Everything starts ticked, so the first click unticks this category and the second, further
    // down, ticks it again.
    reg().categories[1].click();
    EXPECT_FALSE(reg().records(Fact::Deaths));
    reg().recordFact(Fact::Deaths, ": Morre Lia!");
    EXPECT_EQ(reg().lista.count(), 1);

    // Another category is still ticked, so its fact goes in while deaths are off. The text brings
    // its own ": ", and the date is put in front: "Outono de 7" and ": Nasce Caio!".
    reg().recordFact(Fact::Births, ": Nasce Caio!");
    reg().categories[1].click();
    reg().recordFact(Fact::Deaths, ": Morre Caio!");
    EXPECT_EQ(reg().lista.items(),
              (Lines{"Registro de Teste", "Outono de 7: Nasce Caio!", "Outono de 7: Morre Caio!"}));
}

TEST_F(EventLogWindowTest, ReadingAnEntryNeedsASelection) {
    startGame();
    reg().Edit1.type("rascunho");
    // The inner catch checks the message and throws the failure on, because EXPECT_THROW by itself
    // checks only the type.
    EXPECT_THROW(
        {
            try {
                reg().LerItem.click();
            } catch (const Failure& failure) {
                EXPECT_STREQ(failure.what(), "List index out of bounds (-1)");
                throw;
            }
        },
        Failure);
    // The failure comes before the field is touched, so the player's draft stays.
    EXPECT_EQ(reg().Edit1.value(), "rascunho");

    reg().lista.select(0);
    reg().LerItem.click();
    EXPECT_EQ(reg().Edit1.value(), "Registro de Teste");
}

TEST_F(EventLogWindowTest, DeletingTakesOnlyTheSelectedEntry) {
    startWithChronicle({"um", "dois", "três"});
    // With nothing selected, deleting does nothing, where reading throws.
    reg().ApagarItem.click();
    EXPECT_EQ(reg().lista.count(), 3);
    reg().lista.select(1);
    reg().ApagarItem.click();
    EXPECT_EQ(reg().lista.items(), (Lines{"um", "três"}));
    // The selection goes with the entry, so another click would not take the neighbour that moved
    // up.
    EXPECT_EQ(reg().lista.itemIndex(), -1);
}

TEST_F(EventLogWindowTest, ClearingThenClosingLeavesAnEmptyFile) {
    startGame();
    reg().Limpar.click();
    closeCreature();
    // No entries means a file of no bytes, without even a line ending.
    EXPECT_EQ(folder.read("texto/reg.dat"), "");
}

TEST_F(EventLogWindowTest, EntriesReachTheFileOnlyWhenTheCreatureIsClosed) {
    startGame();
    reg().addEntry("Inverno de 7: Neve");
    EXPECT_EQ(savedChronicle(), Lines{"Registro de Teste"});
    closeCreature();
    EXPECT_EQ(savedChronicle(), (Lines{"Registro de Teste", "Inverno de 7: Neve"}));
}

TEST_F(EventLogWindowTest, TheAdvancedButtonWidensAndPreparingNarrowsAgain) {
    startGame();
    reg().Button2.click();
    EXPECT_EQ(reg().width(), 617);
    EXPECT_TRUE(reg().Panel1.visible());
    reg().Edit1.type("meio escrito");

    // Preparing also discards the half-written text, and centring the window is the last thing it
    // asks of the window host.
    reg().Prepare();
    EXPECT_EQ(reg().width(), 412);
    EXPECT_FALSE(reg().Panel1.visible());
    EXPECT_EQ(reg().Edit1.value(), "");
    EXPECT_EQ(fakes.windows.calls.back(), "centre regform");
}

}  // namespace
}  // namespace mrv
