/*
 * Follows a saved creature from its file back into play. A test first writes a file with chosen
 * lines, then walks through the opening window: choose the file, read its summary, type the
 * password, confirm. Confirming fills the live cells from the record and sets up the main window's
 * buttons, timers and greeting to match. The remaining tests give files that are dead, out of
 * range, damaged or no creature at all, and check what state the game is left in.
 */
#include "game/life/opening_window.h"

#include "game/life/creation_window.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/creature_record.h"
#include "records/failure.h"
#include "records/password.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;

// A creature saved by an earlier session: born at 30, child at 100, greeting "Olá, ".
class OpeningTest : public testing::GameTest {
  protected:
    OpeningTest() {
        setWorldLine(world::kName, "Aurora");
        start();
    }

    // Takes a fresh creature's record by copy before closing it, then writes the copy to
    // salvo.mrv, replacing the file of an earlier call. The changes go in after the password, so a
    // change to the password line replaces what setPassword wrote.
    std::string saveCreature(const std::vector<std::pair<int, std::string>>& changes,
                             const std::string& password) {
        openCreature();
        LineRecord record = game->novo().CharMemo;
        main().CloseCreature();
        record.setLine(c::kGreetings + 2, "Olá, ");
        setPassword(record, password);
        for (const auto& [line, text] : changes) record.setLine(line, text);
        record.save(folder.path("salvo.mrv"));
        return folder.path("salvo.mrv");
    }

    // Walks through the window as a player does. It checks nothing itself, so it also serves the
    // tests in which the opening is refused.
    void open(const std::string& path, const std::string& password) {
        main().Abrir1.click();
        // The choice must be waiting before the button is clicked, because the click asks for a
        // file at once; with none waiting it counts as cancelled.
        fakes.files.choices.push_back(path);
        window().Button1.click();
        window().senha.type(password);
        window().Button2.click();
    }

    MainWindow& main() { return game->main(); }
    OpeningWindow& window() { return game->open(); }
    CreationWindow& creation() { return game->novo(); }
};

// The second creature's confidence and relationship levels keep the texts the first one left in
// their cells, yet it speaks its own phrases.
TEST_F(OpeningTest, ASecondCreatureOpenedInARunSpeaksItsOwnPhrases) {
    // A confidence of 40 gives level 3, as does the second creature's, so the level cell receives
    // the same text twice. The phrases must be read from the new record even though that cell did
    // not change.
    const std::string first = saveCreature({{c::kAge, "150"},
                                            {c::kCreator, "Ana"},
                                            {c::kConfidence, "40"},
                                            {c::kOpinionsOfOwner + 2, "Gosto de você."}},
                                           "gato");
    open(first, "gato");
    EXPECT_EQ(main().Falacaption.caption(), "Olá, Ana!");
    main().CloseCreature();

    // Loaded from the first creature's file after its close, so the password and the confidence
    // are the same and the phrases are what differs.
    LineRecord second;
    second.load(first);
    second.setLine(c::kGreetings + 2, "Salve, ");
    second.setLine(c::kOpinionsOfOwner + 2, "Você é o melhor.");
    second.save(folder.path("outro.mrv"));
    open(folder.path("outro.mrv"), "gato");
    EXPECT_EQ(creation().confnum.text(), "3");
    EXPECT_EQ(main().Falacaption.caption(), "Salve, Ana!");
    EXPECT_EQ(game->creature().opinionOfOwner(), "Você é o melhor.");
}

TEST_F(OpeningTest, AChildOpensWithItsLiveValuesAndGreetsItsOwner) {
    const std::string path =
        saveCreature({{c::kAge, "150"}, {c::kCreator, "Ana"}, {c::kConfidence, "40"}}, "gato");
    main().Abrir1.click();
    fakes.files.choices.push_back(path);
    window().Button1.click();
    EXPECT_EQ(window().nome.caption(), "Bicho");
    // The age is shown in whole years: 150 ticks are less than one year of 816.
    EXPECT_EQ(window().idade.caption(), "0");
    EXPECT_EQ(window().dono.caption(), "Ana");
    EXPECT_TRUE(window().Button2.enabled());
    window().senha.type("gato");
    window().Button2.click();

    EXPECT_FALSE(window().showing());
    EXPECT_EQ(main().ativo.text(), "s");
    EXPECT_EQ(creation().idade.text(), "150");
    EXPECT_EQ(creation().conf.text(), "40");
    EXPECT_EQ(creation().confnum.text(), "3");
    EXPECT_EQ(creation().creature.fileName(), path);
    EXPECT_TRUE(main().but(2).enabled());
    EXPECT_TRUE(main().but(5).enabled());
    // While a creature is open, no new one can be started.
    EXPECT_FALSE(main().Novo1.enabled());
    EXPECT_EQ(main().Falacaption.caption(), "Olá, Ana!");
    // The greeting starts the wait for an answer; left to run out, it makes the creature sulk.
    EXPECT_TRUE(main().Eitimer.enabled());
    // 40 points of confidence at four pixels each.
    EXPECT_EQ(main().cbar.geometry()->height, 160);
}

TEST_F(OpeningTest, ACreatureBetweenBirthAndChildhoodCanBeCaredForOnly) {
    // 50 lies between birth at 30 and childhood at 100, so the creature gets its care buttons but
    // cannot talk, and without a greeting no wait for an answer begins.
    open(saveCreature({{c::kAge, "50"}}, ""), "");
    EXPECT_TRUE(main().but(2).enabled());
    EXPECT_TRUE(main().but(13).enabled());
    EXPECT_FALSE(main().but(5).enabled());
    EXPECT_FALSE(main().Falar.enabled());
    EXPECT_FALSE(main().Eitimer.enabled());
}

TEST_F(OpeningTest, AWrongPasswordChangesNothing) {
    const std::string path = saveCreature({}, "gato");
    // Differs from the right password in one capital letter. The window stays open for another try
    // and no creature becomes active.
    open(path, "Gato");
    EXPECT_EQ(fakes.dialogs.texts().back(), "Senha incorreta!");
    EXPECT_EQ(main().ativo.text(), "n");
    EXPECT_TRUE(window().showing());
}

TEST_F(OpeningTest, APlainPasswordFromAnOlderFileOpens) {
    // The plain text takes the place of the password line after setPassword has run, so the file
    // holds the word itself and is still accepted.
    const std::string path = saveCreature({{c::kPassword, "segredo"}}, "");
    open(path, "segredo");
    EXPECT_EQ(main().ativo.text(), "s");
}

TEST_F(OpeningTest, ADeadCreatureOpensDeadAndItsDeathIsLoggedAgain) {
    // The age of 150 is far from the end of a life, so the death comes from the life state line
    // alone.
    open(saveCreature({{c::kLifeState, "Morto"}, {c::kAge, "150"}}, ""), "");
    EXPECT_EQ(main().ampic.picture().path, dir() + "img1/morte.bmp");
    EXPECT_FALSE(main().agetimer.enabled());
    int deaths = 0;
    for (const auto& entry : game->reg().lista.items())
        deaths += entry.find(": Morre Bicho!") != std::string::npos;
    EXPECT_EQ(deaths, 1);
}

// Values a stranger's file holds beyond their limits are kept within them on opening, even when the cell
// already held the same text and so never ran its change.
TEST_F(OpeningTest, AStrangersValuesBeyondTheirLimitsAreKeptWithinThem) {
    struct Case {
        int line;
        const char* saved;
        // A plain function pointer, which lambdas without captures convert to. It names the cell
        // to check without needing a window when the table is built.
        ValueCell& (*cell)(CreationWindow&);
        const char* kept;
    };
    const Case cases[] = {
        {c::kHumour, "80", [](CreationWindow& w) -> ValueCell& { return w.humor; }, "50"},
        {c::kHumour, "-7", [](CreationWindow& w) -> ValueCell& { return w.humor; }, "0"},
        {c::kOwnerConfidence, "99", [](CreationWindow& w) -> ValueCell& { return w.donoconf; }, "50"},
        {c::kConfidence, "77", [](CreationWindow& w) -> ValueCell& { return w.conf; }, "50"},
        {c::kPower, "12", [](CreationWindow& w) -> ValueCell& { return w.poder; }, "10"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.line) + " = " + test.saved);
        // The maximum of 10 is what the power case runs into: 12 is saved and 10 is kept. The
        // other values are held between 0 and 50.
        const std::string path = saveCreature({{test.line, test.saved}, {c::kMaxPower, "10"}}, "");
        // Puts the saved text in the cell beforehand, so the opening may find nothing to change
        // there and must apply the limits by itself.
        test.cell(creation()).store(test.saved);
        open(path, "");
        EXPECT_EQ(test.cell(creation()).text(), test.kept);
        main().CloseCreature();
    }
}

// A damaged line stops the opening at the first change that counts with it; the power the cell held
// from before still keeps within the new creature's maximum.
TEST_F(OpeningTest, AnOpeningStoppedMidwayKeepsPowerWithinTheNewMaximum) {
    // The superior age is no number, so the opening fails there, before the file's power of 4 has
    // reached its cell.
    const std::string path =
        saveCreature({{c::kAge, "150"}, {c::kSuperiorAge, ""}, {c::kMaxPower, "10"}, {c::kPower, "4"}}, "");
    // What the cell holds when the opening begins. The result is 10: neither this 12 nor the 4
    // from the file, but the old value held to the new maximum.
    creation().poder.store("12");
    // The dispatcher catches the failure, shows it in a box and returns false.
    EXPECT_FALSE(dispatcher.run([&] { open(path, ""); }));
    EXPECT_EQ(fakes.dialogs.texts().back(), "'' is not a valid integer value");
    EXPECT_EQ(creation().poder.text(), "10");
}

TEST_F(OpeningTest, ANonCreatureFileStopsAtItsAgeAndLeavesOkDisabled) {
    // Has the line count of a creature but the same word in its lines, so the first line read as a
    // number is the one that fails.
    LineRecord note(std::vector<std::string>(c::kLineCount, "nota"));
    note.setLine(c::kCurrentPicture, "nota.bmp");
    note.save(folder.path("nota.mrv"));
    main().Abrir1.click();
    fakes.files.choices.push_back(folder.path("nota.mrv"));
    try {
        // Calls the handler directly, so the failure reaches the catch below instead of becoming a
        // box.
        window().Button1Click();
        ADD_FAILURE() << "opened";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "'nota' is not a valid integer value");
    }
    // The name was already put on the window before the age failed, so a name on show does not
    // mean the file was accepted.
    EXPECT_EQ(window().nome.caption(), "nota");
    EXPECT_FALSE(window().Button2.enabled());
    window().Button1.click();  // cancelled
    EXPECT_FALSE(window().Button2.enabled());
}

TEST_F(OpeningTest, AFileRefusedAfterAnAcceptedOneLeavesOkDisabled) {
    const std::string good = saveCreature({}, "certa");
    LineRecord note(std::vector<std::string>(c::kLineCount, "nota"));
    note.setLine(c::kCurrentPicture, "nota.bmp");
    note.save(folder.path("nota.mrv"));
    main().Abrir1.click();
    fakes.files.choices.push_back(good);
    window().Button1.click();
    // Makes sure that the good file enabled the button; otherwise the last check would pass
    // without proving anything.
    ASSERT_TRUE(window().Button2.enabled());
    fakes.files.choices.push_back(folder.path("nota.mrv"));
    EXPECT_FALSE(dispatcher.run([this] { window().Button1Click(); }));
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<std::string>{"'nota' is not a valid integer value"});
    // The button enabled by the first file has to go off again, or the player could confirm a file
    // that was refused.
    EXPECT_FALSE(window().Button2.enabled());
}

}  // namespace
}  // namespace mrv
