/*
 * Plays the ascension window of a headless game: the fixture opens one creature that qualifies and
 * clicks main button 15, and each test then picks pictures, types phrases and answers the
 * confirmation. Results are read from the window's controls, from the open creature's record and
 * from the boxes and file requests that the fakes noted down. Choices and answers are queued in
 * the fakes before the click that uses them, because the window asks while the click runs. A test
 * that ends with an unread error box fails in the base class.
 */
#include "game/life/ascension_window.h"

#include "game/life/creation_window.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/creature_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;

// The sample creature past superiority (age 400) with maximum power 40, gaining 2 a stage, so that
// 3 × 2 + 20 = 26 is reached and ascension is on offer; generator bonus 4.
class AscensionTest : public testing::GameTest {
  protected:
    AscensionTest() {
        setWorldLine(world::kName, "Aurora");
        start();
        openCreature({{c::kAge, "401"},
                      {c::kMaxPower, "40"},
                      {c::kPower, "12"},
                      {c::kGeneratorBonus, "4"},
                      {c::kAscended, "n"},
                      {c::kLifeState, "Vivo"},
                      {c::kGreetings + 2, "Oi, "},
                      {c::kCreator, "Ana"}});
        // Enabled by hand so that no age tick has to run first: the creature keeps the age, power
        // and bonus given above, and the sums in the tests start from them.
        main().but(15).setEnabled(true);
        main().but(15).click();
    }

    MainWindow& main() { return game->main(); }
    AscensionWindow& window() { return game->asc(); }
    // A reference to the open creature's live record, so it follows each change. To compare before
    // and after, a test has to take a copy first.
    const LineRecord& record() { return game->novo().CharMemo; }
    // Gives the path a size in the fake pictures and queues it as the dialog's answer; both must
    // be in place when the click opens the dialog and measures the file.
    void choose(const std::string& path, int width, int height) {
        fakes.pictures.add(path, width, height);
        fakes.files.choices.push_back(path);
        window().Button1.click();
    }
    bool rolesEnabled() {
        // True only with all four on, so a false expectation already passes when a single one is
        // off.
        return window().Button5.enabled() && window().Button2.enabled() && window().Button3.enabled() &&
               window().Button4.enabled();
    }
};

TEST_F(AscensionTest, OpensPreparedOverTheColumnWithTheCreaturesPhrasesAndPictures) {
    EXPECT_TRUE(window().showing());
    EXPECT_TRUE(main().backpanel.visible());
    EXPECT_EQ(window().ampic.picture().path, dir() + "img1/p16.bmp");
    EXPECT_EQ(window().phrases[2].name(), "L39");
    EXPECT_EQ(window().phrases[2].value(), "Oi, ");
    EXPECT_EQ(window().pictures[0].value(), "p16.bmp");
    EXPECT_FALSE(window().Button5.enabled());
    EXPECT_EQ(fakes.files.requests.size(), 0u);
    window().close();
    EXPECT_FALSE(main().backpanel.visible());
}

TEST_F(AscensionTest, TheRolesWaitForAPictureAndTheButtonOfTheAscendedSaysSo) {
    EXPECT_EQ(window().Button5.hint(), "Abra uma figura de 200 por 200 pixels primeiro");
    choose("/elsewhere/alado.bmp", 200, 200);
    EXPECT_EQ(window().Button5.hint(), "Usa a figura aberta como a do seu morvelo normal");
    fakes.dialogs.answers.push_back(true);
    window().Button6.click();
    EXPECT_EQ(main().but(15).hint(), "Seu morvelo já ascendeu");
}

TEST_F(AscensionTest, OnlyAPictureOfExactly200By200TakesARole) {
    const struct {
        int width, height;
        bool accepted;
    } cases[] = {{200, 200, true}, {200, 201, false}, {199, 200, false}};
    // One window serves all the cases, and the good picture comes first: the wrong sizes after it
    // must take back the roles that it had enabled.
    for (const auto& size : cases) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const std::string path =
            "/elsewhere/nova" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".bmp";
        choose(path, size.width, size.height);
        EXPECT_EQ(rolesEnabled(), size.accepted);
        EXPECT_EQ(window().ampic.picture().path == path, size.accepted);
        EXPECT_EQ(fakes.dialogs.texts().empty() ? "" : fakes.dialogs.texts().back(),
                  size.accepted ? "" : AscensionWindow::kWrongSize);
        fakes.dialogs.shown.clear();
    }
    EXPECT_EQ(fakes.files.requests.back().initialFolder, dir() + "img1/");
}

TEST_F(AscensionTest, TheChosenPictureTakesEachRoleByItsFileNameOnly) {
    choose("/elsewhere/alado.bmp", 200, 200);
    window().Button5.click();
    window().Button3.click();
    // Button5 fills the first role and Button3 the third; the second keeps p16.bmp, which shows
    // that a role button touches its own role alone.
    EXPECT_EQ(window().pictures[0].value(), "alado.bmp");
    EXPECT_EQ(window().pictures[1].value(), "p16.bmp");
    EXPECT_EQ(window().pictures[2].value(), "alado.bmp");
}

// Cancelling the dialog measures again the picture chosen before.
TEST_F(AscensionTest, CancellingKeepsTheLastPictureAndItsVerdict) {
    choose("/elsewhere/alado.bmp", 200, 200);
    // Nothing is queued for this click, so the dialog comes back cancelled.
    window().Button1.click();
    EXPECT_TRUE(rolesEnabled());
    choose("/elsewhere/torto.bmp", 200, 201);
    window().Button1.click();
    EXPECT_FALSE(rolesEnabled());
    // One box for choosing torto.bmp and one for the cancel that measures it again. The cancel
    // over the good picture adds none.
    EXPECT_EQ(fakes.dialogs.texts(), std::vector<std::string>(2, AscensionWindow::kWrongSize));
}

// A picture that cannot be read is never taken: the cancel after it re-checks the good one before, and
// the roles give that one's name.
TEST_F(AscensionTest, APictureThatCannotBeReadIsNeverTaken) {
    choose("/elsewhere/alado.bmp", 200, 200);
    fakes.pictures.addInvalid("/elsewhere/quebrado.bmp");
    fakes.files.choices.push_back("/elsewhere/quebrado.bmp");
    // Run through the dispatcher instead of click() because the result is needed: false means that
    // the handler ended in an error. Reading errors() below also keeps the base class from failing
    // the test over that box.
    EXPECT_FALSE(dispatcher.run([this] { window().Button1Click(); }));
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<std::string>{"Bitmap image is not valid"});
    EXPECT_FALSE(rolesEnabled());
    window().Button1.click();
    ASSERT_TRUE(rolesEnabled());
    window().Button5.click();
    EXPECT_EQ(window().pictures[0].value(), "alado.bmp");
}

TEST_F(AscensionTest, AnswerNoLeavesTheCreatureAndTheWindowAsTheyWere) {
    const LineRecord before = record();
    window().phrases[0].type("Olá! ");
    fakes.dialogs.answers.push_back(false);
    window().Button6.click();
    EXPECT_EQ(fakes.dialogs.texts(), std::vector<std::string>{AscensionWindow::kConfirmation});
    EXPECT_EQ(record().lines(), before.lines());
    EXPECT_TRUE(window().showing());
}

TEST_F(AscensionTest, ConfirmingWithoutChangesStillRaisesPowerAndBonusAndEndsTheOffer) {
    fakes.dialogs.answers.push_back(true);
    window().Button6.click();
    EXPECT_EQ(record().line(c::kMaxPower), "44");  // 40 + 2 × 2
    // The creature was opened with power 12, yet the value shown goes to the new maximum of 44,
    // not to 12 + 4.
    EXPECT_EQ(game->novo().poder.text(), "44");
    EXPECT_EQ(record().line(c::kGeneratorBonus), "7");  // 4 + 3
    EXPECT_EQ(record().line(c::kAscended), "s");
    EXPECT_EQ(record().line(c::kGreetings + 2), "Oi, ");
    EXPECT_FALSE(main().but(15).enabled());
    EXPECT_FALSE(window().showing());
    EXPECT_FALSE(main().backpanel.visible());
    EXPECT_EQ(game->reg().lista.items().back(), "Outono de 12: Bicho foi ascensionado!");
    EXPECT_EQ(fakes.dialogs.texts(), std::vector<std::string>{AscensionWindow::kConfirmation});
}

TEST_F(AscensionTest, ConfirmedPhrasesAndPicturesBecomeTheCreaturesAndItSpeaksThemAtOnce) {
    choose("/elsewhere/alado.bmp", 200, 200);
    window().Button5.click();
    window().phrases[2].type("Saudações, ");
    window().phrases[15].type("Que alegria! ");
    fakes.dialogs.answers.push_back(true);
    window().Button6.click();
    EXPECT_EQ(record().line(c::kGreetings + 2), "Saudações, ");
    EXPECT_EQ(record().line(c::kHappyPhrase), "Que alegria! ");
    EXPECT_EQ(record().line(c::kCurrentPicture), "alado.bmp");
    EXPECT_EQ(game->creature().greeting(), "Saudações, ");
}

TEST_F(AscensionTest, ACreatureThatDiesOfAgeIsNotOfferedAscensionOnItsLastTick) {
    // Undoes what the fixture set up, so that a button found enabled at the end could only come
    // from the tick. Storing 402 over the age of 401 is that tick, and it reaches the life span
    // set just before.
    window().close();
    main().but(15).setEnabled(false);
    game->novo().CharMemo.setLine(c::kLifeSpan, "402");
    game->novo().idade.store("402");
    EXPECT_EQ(record().line(c::kLifeState), "Morto");
    EXPECT_FALSE(main().but(15).enabled());
}

}  // namespace
}  // namespace mrv
