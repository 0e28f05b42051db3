/*
 * Plays the laboratory's four games (glyph clicking, card guessing, arm wrestling, animal
 * training) through the window's own controls and checks what each shows and pays. Time passes
 * only where a test advances the scheduler, so every tick can be pinned to the millisecond. The
 * fixture opens a creature with known confidence and intelligence, and its helpers bring a game to
 * the point a test starts from. Dialog texts pile up in one shared list that is compared whole, so
 * it must be cleared after any step whose messages are not under test.
 */
#include "game/activities/laboratory_window.h"

#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/markers.h"
#include "records/password.h"
#include "tests/game/activities/laboratory_test.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
using Texts = std::vector<std::string>;
using Changes = std::vector<std::pair<int, std::string>>;
// Written to the rival's record by chooseOpponent and typed into senha by the bout tests. With any
// other text Button3 answers "Senha incorreta!" and no countdown starts.
constexpr const char* kOpponentPassword = "segredo";

// Index is the card's value less one. The spelling must match the window's hints and captions
// exactly, because cards are compared as text.
const char* const kCardNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// The card named `name` moved `by` places, wrapping past "K" to "A" and back.
std::string cardMovedBy(const std::string& name, int by) {
    for (int value = 1; value <= 13; ++value) {
        if (kCardNames[value - 1] != name) continue;
        // C++ keeps the dividend's sign in %, so the 13 is added before the second %. "A" moved by
        // -3: -3 % 13 is -3, plus 13 is 10, which is "J".
        const int moved = ((value - 1 + by) % 13 + 13) % 13;
        return kCardNames[moved];
    }
    // Reached for a name outside the table, such as the empty hint of a hand not dealt. The test
    // is marked failed but runs on with an empty string.
    ADD_FAILURE() << "no card " << name;
    return {};
}

// Bright enough that the hints are exact and the practice of one game never turns into a level.
class LaboratoryWindowTest : public testing::LaboratoryTest {
  protected:
    // Confidence starts at 20, and the absolute figures in the tests rest on it: 15 after an
    // abandoned bout, 18 after a lost one. The tune put in musicLines is the one the opening test
    // expects to hear.
    void SetUp() override {
        musicLines[5] = "musica\\lab.mid";
        start();
        enterLaboratory({{c::kConfidence, "20"}, {c::kIntelligence, intelligence}, {c::kStrength, "100"}});
    }

    std::int32_t confidence() { return creature().liveConfidence().number(); }
    std::int32_t practice() { return creature().intelligencePractice().number(); }
    std::int32_t strengthPractice() { return creature().strengthPractice().number(); }

    // The same path on each call, so a later rival in the same test replaces the earlier one's
    // record.
    std::string opponentPath() const { return folder.path("rival.mrv"); }
    // A grown, living creature of another code, strength 10, unless `changes` say otherwise.
    void chooseOpponent(const Changes& changes = {}) {
        LineRecord rival = c::newRecord();
        const Changes base = {{c::kName, "Rival"},
                              {c::kCode, "#AURLUPINO2"},
                              {c::kAge, "500"},
                              {c::kChildhoodAge, "100"},
                              {c::kStrength, "10"}};
        for (const auto& [line, text] : base) rival.setLine(line, text);
        setPassword(rival, kOpponentPassword);
        // Applied last so that a case's changes win over the base values: {kStrength, "7"}
        // replaces the "10" set above.
        for (const auto& [line, text] : changes) rival.setLine(line, text);
        rival.save(opponentPath());
        // The file dialog takes its answer from this queue, so the path has to be there before
        // Button4 is clicked. A click with nothing queued counts as cancelling.
        fakes.files.choices.push_back(opponentPath());
        lab().Button4.click();
    }
    // Through the countdown to the first pull, the tick that shows "Vai!".
    void startBout(const std::string& strength) {
        chooseOpponent({{c::kStrength, strength}});
        lab().senha.type(kOpponentPassword);
        lab().Button3.click();
        // The captions "3", "2", "1" and "Vai!" stand at 0, 1000, 2000 and 3000 ms. The last tick
        // also makes the opponent's first pull, so a bout begins here with the bar at 63 and not
        // at its resting 64.
        scheduler.advance(3000);
        fakes.dialogs.shown.clear();
    }
    // The state of the bout: 64 at rest, one less for each pull of the opponent, two more for each
    // click on go. It is lost at 0 and won past the top.
    int bar() { return lab().barverm.geometry()->width; }

    // The animal's next move, a second on, with the behaviour counter held at `behaviour`.
    void nextMove(std::int32_t behaviour) {
        // The counter would run on by itself and overwrite the stored value before the animal
        // moves, so its timer is stopped first. Each call gives exactly one move: the extra
        // millisecond adds up to only 150 ms over the longest training here, far short of another
        // second.
        lab().brandtimer.stop();
        lab().brand->store(behaviour);
        scheduler.advance(1001);
    }
    // Starts at 16 and changes by 16 a step, up to 80 at the far end of the box.
    int place() { return lab().bixo.geometry()->left; }

    // Clicks the glyph that scores next, `times` times.
    void score(int times) {
        // num holds the number of the scoring glyph, counted from 1, and each click changes it, so
        // it must be read afresh every time round.
        for (int i = 0; i < times; ++i)
            lab().glifos[static_cast<std::size_t>(lab().num.number() - 1)].click();
    }
    void guess(const char* name) { lab().palp.select(lab().palp.indexOf(name)); }
    // A copy of the hints as they stand now. Pressing a card wipes them, so a test that compares
    // them with the cards must take them beforehand.
    std::array<std::string, LaboratoryWindow::kCards> hints() {
        std::array<std::string, LaboratoryWindow::kCards> shown;
        for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = lab().backs[i].hint();
        return shown;
    }
    // The cards themselves, to be read after a card has been pressed, which turns over the whole
    // hand.
    std::array<std::string, LaboratoryWindow::kCards> faces() {
        std::array<std::string, LaboratoryWindow::kCards> shown;
        for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = lab().values[i].caption();
        return shown;
    }
    // A new game, whose hints tick by for a while, then the first card pressed: every hint was its card.
    void expectExactHints() {
        // Thirty ticks outlast the 21 offsets from -10 to 10 that a dull creature's hints run
        // through, so a stray hint would show up in one of them. The ace may be right or wrong;
        // the press is there only to turn the cards over.
        lab().Button7.click();
        std::vector<std::array<std::string, LaboratoryWindow::kCards>> seen;
        for (int tick = 0; tick < 30; ++tick) {
            scheduler.advance(15);
            seen.push_back(hints());
        }
        guess("A");
        lab().backs[0].press();
        for (const auto& shown : seen) EXPECT_EQ(shown, faces());
    }

    // SetUp reads this while opening the creature, so a derived fixture must assign it before it
    // calls the base SetUp.
    std::string intelligence = "100";
};

TEST_F(LaboratoryWindowTest, OpeningCoversTheColumnWithTheLaboratoryTuneAndClosingGoesBack) {
    EXPECT_TRUE(lab().showing());
    EXPECT_TRUE(main().backpanel.visible());
    EXPECT_EQ(game->musi().playerFile(), "musica\\lab.mid");
    lab().close();
    EXPECT_FALSE(main().backpanel.visible());
    EXPECT_EQ(game->musi().playerFile(), "musica\\tema.mid");
    // With no bout under way closing is free: no message, and the confidence of 20 is untouched.
    EXPECT_TRUE(fakes.dialogs.texts().empty());
    EXPECT_EQ(confidence(), 20);
}

TEST_F(LaboratoryWindowTest, EveryOpeningReturnsTheGamesToIdle) {
    // Leaves two games unfinished: the glyphs at 3 points with two of their ten seconds gone, and
    // a dealt hand with its hints ticking.
    lab().Button1.click();
    score(3);
    scheduler.advance(2000);
    lab().Button7.click();
    scheduler.advance(30);
    // As a quest under way leaves the domain group.
    lab().Panel2.hide();
    // The page and both buttons are put out of their idle state by hand, so the checks after
    // reopening prove a reset and not merely an unchanged default.
    lab().booko.setPage("bonus");
    lab().comecar.setEnabled(true);
    lab().m3.setEnabled(true);
    lab().close();

    main().but(9).click();
    EXPECT_TRUE(lab().Panel2.visible());
    EXPECT_EQ(lab().booko.page(), "main");
    EXPECT_FALSE(lab().comecar.enabled());
    EXPECT_FALSE(lab().m3.enabled());
    EXPECT_EQ(lab().pontos.value(), "0");
    EXPECT_EQ(lab().tempo.value(), "10");
    EXPECT_TRUE(lab().Button1.enabled());
    for (const Button& glyph : lab().glifos) EXPECT_FALSE(glyph.enabled()) << glyph.name();
    for (const Shape& back : lab().backs) {
        EXPECT_TRUE(back.visible()) << back.name();
        EXPECT_EQ(back.hint(), "") << back.name();
    }
    EXPECT_EQ(lab().barnome.caption(), "(Nenhum)");
    EXPECT_FALSE(lab().Button3.enabled());
    EXPECT_TRUE(lab().Button4.enabled());
    // A game left under way neither ends nor pays while the window is closed or after it opens again.
    scheduler.advance(20'000);
    EXPECT_EQ(lab().tempo.value(), "10");
    EXPECT_EQ(lab().backs[0].hint(), "");
    EXPECT_TRUE(fakes.dialogs.texts().empty());
    EXPECT_EQ(practice(), 0);
}

// The bout counts as under way from the click on Button3: no time passes here, so the countdown
// still stands at "3", yet closing costs 5 of the 20 confidence.
TEST_F(LaboratoryWindowTest, ClosingDuringAnArmWrestlingBoutCostsConfidence) {
    chooseOpponent();
    lab().senha.type(kOpponentPassword);
    lab().Button3.click();
    fakes.dialogs.shown.clear();
    lab().close();
    EXPECT_EQ(fakes.dialogs.texts(), Texts{"Bicho perdeu confiança por não terminar a queda de braço!"});
    EXPECT_EQ(confidence(), 15);
    EXPECT_FALSE(lab().quedadebraco.enabled());
    // The end of a bout writes this in lower case, while a fresh opening shows "(Nenhum)". The
    // comparison is exact, so the two are not interchangeable.
    EXPECT_EQ(lab().barnome.caption(), "(nenhum)");
    EXPECT_EQ(lab().senha.value(), "");
    EXPECT_FALSE(main().backpanel.visible());
}

// A click scores when it hits the expected glyph, and hit or miss its number is added to the
// expected one; a sum past 9 restarts at 1. From moon 3 the clicks 3, 6, 1 all score: 3 + 3 = 6,
// then 6 + 6 = 12 goes back to 1.
TEST_F(LaboratoryWindowTest, TheGlyphThatScoresStartsAtTheMoonAndMovesOnByTheGlyphClicked) {
    struct Case {
        const char* moon;
        std::vector<int> clicks;
        const char* score;
    };
    const Case cases[] = {
        // 1, 2, 4, 8, then 16 is past 9 and starts again at 1.
        {"1", {1, 2, 4, 8, 1, 2}, "6"},
        // A miss moves the glyph on too: 1 + 3 = 4, 4 + 4 = 8.
        {"1", {3, 4, 8}, "2"},
        // 8 + 5 = 13 starts again at 1, not at 4.
        {"1", {1, 2, 4, 5, 1}, "4"},
        {"3", {3, 6, 1}, "3"},
        // Missing with 1 moves 4 on to 5, which scores; 5 + 5 = 10 starts again at 1, where 9 misses.
        {"4", {1, 5, 9}, "1"},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(std::string("moon ") + sample.moon + ", score " + sample.score);
        // The starting glyph is taken from the moon when the game begins, so the moon is stored
        // before Button1 is clicked.
        main().lua.store(sample.moon);
        lab().Button1.click();
        for (int glyph : sample.clicks) lab().glifos[static_cast<std::size_t>(glyph - 1)].click();
        EXPECT_EQ(lab().pontos.value(), sample.score);
        // Runs the clock out so that Button1 is enabled again for the next case; the verdict it
        // shows is then cleared away.
        scheduler.advance(10'000);
        fakes.dialogs.shown.clear();
    }
}

TEST_F(LaboratoryWindowTest, TheGlyphClockRunsTenSecondsThenTheScoreIsJudgedAndPaid) {
    struct Case {
        int score;
        const char* message;
    };
    // The cases sit on both sides of each limit: below 10 is low, 10 to 30 is good, from 31 on is
    // great.
    const Case cases[] = {
        {0, "Bicho atingiu uma baixa pontuação."},  {9, "Bicho atingiu uma baixa pontuação."},
        {10, "Bicho atingiu uma boa pontuação!"},   {30, "Bicho atingiu uma boa pontuação!"},
        {31, "Bicho atingiu uma ótima pontuação!"},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE("score " + std::to_string(sample.score));
        const std::int32_t before = practice();
        lab().Button1.click();
        EXPECT_FALSE(lab().Button1.enabled());
        for (const Button& glyph : lab().glifos) EXPECT_TRUE(glyph.enabled()) << glyph.name();
        // Clicking takes no scheduler time, so the full ten seconds are still to run whatever the
        // score.
        score(sample.score);
        scheduler.advance(1000);
        EXPECT_EQ(lab().tempo.value(), "9");
        // Brings the game to 9999 ms, where nothing may be judged yet. The single millisecond that
        // follows makes the tenth tick.
        scheduler.advance(8999);
        EXPECT_EQ(lab().tempo.value(), "1");
        EXPECT_TRUE(fakes.dialogs.texts().empty());
        scheduler.advance(1);
        EXPECT_EQ(lab().tempo.value(), "0");
        EXPECT_EQ(fakes.dialogs.texts(), Texts{sample.message});
        // Two points of practice for each point scored, so 31 pays 62. Practice carries over
        // between cases, hence the difference from `before`.
        EXPECT_EQ(practice(), before + 2 * sample.score);
        EXPECT_TRUE(lab().Button1.enabled());
        for (const Button& glyph : lab().glifos) EXPECT_FALSE(glyph.enabled()) << glyph.name();
        // The clock must stop at 0 and not count on below it.
        scheduler.advance(5000);
        EXPECT_EQ(lab().tempo.value(), "0");
        fakes.dialogs.shown.clear();
    }
}

TEST_F(LaboratoryWindowTest, EachCardIsReadFromItsOwnCounter) {
    // 1000 ms after start-up: 66, 58, 43, 21 and 9 steps of counters that run 1 to 13.
    scheduler.advance(1000 - scheduler.now());
    lab().Button7.click();
    guess("A");
    lab().backs[0].press();
    // Each counter starts at 1, so a card is 1 plus its steps modulo 13. 66 steps leave 1 and give
    // 2, 58 leave 6 and give 7, 43 leave 4 and give 5, 21 leave 8 and give 9, and 9 steps give 10.
    EXPECT_EQ(faces(), (std::array<std::string, 5>{"2", "7", "5", "9", "10"}));
    for (const Shape& back : lab().backs) EXPECT_FALSE(back.visible()) << back.name();
}

TEST_F(LaboratoryWindowTest, AGuessIsJudgedAgainstTheCardPressed) {
    enum class Guess { TheHint, AnotherCard, Ace, Nothing };
    struct Case {
        const char* what;
        bool dealt;
        Guess guess;
        std::size_t card;
        bool right;
    };
    // The hints of this creature are exact.
    const Case cases[] = {
        {"the hint of the second card", true, Guess::TheHint, 1, true},
        {"the hint of the fifth card", true, Guess::TheHint, 4, true},
        {"another card than the hint", true, Guess::AnotherCard, 0, false},
        // No hand dealt: every card is "0".
        {"an ace before any deal", false, Guess::Ace, 0, false},
        {"nothing picked in the list", true, Guess::Nothing, 2, false},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        // Reopening clears the hand of the case before. Without it the case with no deal would
        // still find real cards.
        lab().close();
        main().but(9).click();
        if (sample.dealt) lab().Button7.click();
        // One tick of the hints, which are empty until then. Without a deal they stay empty, and
        // only the ace case, which does not use the hint, runs that way.
        scheduler.advance(15);
        const std::string hint = lab().backs[sample.card].hint();
        switch (sample.guess) {
            case Guess::TheHint:
                guess(hint.c_str());
                break;
            case Guess::AnotherCard:
                // One place on from an exact hint is sure to be wrong, and wraps: for a "K" the
                // guess is "A".
                guess(cardMovedBy(hint, 1).c_str());
                break;
            case Guess::Ace:
                guess("A");
                break;
            case Guess::Nothing:
                // -1 clears the selection. Pressing a card then still counts as a wrong guess and
                // costs 3 confidence.
                lab().palp.setItemIndex(-1);
                break;
        }
        const std::int32_t confidenceBefore = confidence();
        const std::int32_t practiceBefore = practice();
        lab().backs[sample.card].press();
        EXPECT_EQ(fakes.dialogs.texts(),
                  Texts{sample.right ? "Seu palpite estava certo!" : "Seu palpite estava errado!"});
        EXPECT_EQ(confidence(), confidenceBefore + (sample.right ? 3 : -3));
        EXPECT_EQ(practice(), practiceBefore + (sample.right ? 20 : 0));
        fakes.dialogs.shown.clear();
    }
}

TEST_F(LaboratoryWindowTest, TheHintsOfABrightCreatureAreExact) {
    expectExactHints();
    // Turning the hand over empties the hints.
    EXPECT_EQ(lab().backs[0].hint(), "");
}

TEST_F(LaboratoryWindowTest, AnOpponentMustBeAnotherGrownLivingCreature) {
    struct Case {
        const char* what;
        Changes changes;
        bool valid;
    };
    // The rival's childhood ends at 100, so ages 99 and 100 lie on either side of the limit: 99 is
    // refused and 100 accepted.
    const Case cases[] = {
        {"another creature", {}, true},
        {"the open creature's code", {{c::kCode, "#AURDRAUCHO1"}}, false},
        {"a newborn", {{c::kAge, "99"}}, false},
        {"just out of the newborn stage", {{c::kAge, "100"}}, true},
        {"a dead creature", {{c::kLifeState, marker::kDead}}, false},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        // Drops the opponent accepted in an earlier case, so that a refused one is seen to leave
        // "(Nenhum)" and a disabled Button3.
        lab().close();
        main().but(9).click();
        chooseOpponent(sample.changes);
        EXPECT_EQ(fakes.dialogs.texts(), Texts{sample.valid ? "Digite a senha." : "Oponente inválido!"});
        EXPECT_EQ(lab().Button3.enabled(), sample.valid);
        EXPECT_EQ(lab().barnome.caption(), sample.valid ? "Rival" : "(Nenhum)");
        fakes.dialogs.shown.clear();
    }
    // Cancelling the dialog takes the chosen opponent's bout away too.
    chooseOpponent();
    // No path is queued this time, which makes the dialog a cancelled one.
    lab().Button4.click();
    EXPECT_FALSE(lab().Button3.enabled());
}

TEST_F(LaboratoryWindowTest, TheBoutWaitsForTheOpponentsPassword) {
    chooseOpponent();
    fakes.dialogs.shown.clear();
    lab().senha.type("errada");
    lab().Button3.click();
    EXPECT_EQ(fakes.dialogs.texts(), Texts{"Senha incorreta!"});
    EXPECT_TRUE(lab().Button3.enabled());
    // Long enough for a whole countdown, so the empty caption shows that the wrong password
    // started none.
    scheduler.advance(5000);
    EXPECT_EQ(lab().countcap.caption(), "");

    lab().senha.type(kOpponentPassword);
    lab().Button3.click();
    EXPECT_FALSE(lab().Button3.enabled());
    EXPECT_FALSE(lab().Button4.enabled());
    const char* const counts[] = {"3", "2", "1", "Vai!"};
    // Each count is checked before the clock moves on, so "3" must show at once after the click.
    // The bar drops to 63 on the "Vai!" tick itself, as that tick already pulls.
    for (const char* count : counts) {
        EXPECT_EQ(lab().countcap.caption(), count);
        EXPECT_EQ(lab().go.enabled(), std::string(count) == "Vai!");
        EXPECT_EQ(bar(), std::string(count) == "Vai!" ? 63 : 64);
        scheduler.advance(1000);
    }
}

// Through a bout the buttons that are off say what they wait for: an opponent, the "Vai!", the bout's end.
TEST_F(LaboratoryWindowTest, TheBoutsButtonsSayWhatTheyWaitFor) {
    const std::string opponentFirst = "Escolha um oponente primeiro";
    const std::string underWay = "A queda de braço já começou";
    const std::string boutFirst = "Comece uma queda de braço primeiro";
    struct Step {
        const char* step;
        std::function<void()> take;
        std::string choose;
        std::string begin;
        std::string pull;
    };
    // The steps are one bout played in order: each `take` goes on from the state the step before
    // left, so they cannot be reordered or run alone.
    const std::vector<Step> steps = {
        {"idle", [] {}, "Escolha o morvelo oponente da queda de braço", opponentFirst, boutFirst},
        {"opponent chosen", [this] { chooseOpponent(); }, "Escolha o morvelo oponente da queda de braço",
         "Começa a queda de braço, se a senha estiver certa", boutFirst},
        {"counting down",
         [this] {
             lab().senha.type(kOpponentPassword);
             lab().Button3.click();
         },
         underWay, underWay, "Espere o \"Vai!\" para puxar"},
        {"pulling", [this] { scheduler.advance(3000); }, underWay, underWay,
         "Clique depressa para puxar o braço do oponente"},
        {"won",
         [this] {
             // From 63, 33 clicks of 2 reach 129, past the top. No time passes between them, so
             // the opponent gets no pull in. Winning also drops the opponent, which is why Button3
             // asks for one again.
             for (int click = 0; click < 33; ++click) lab().go.click();
         },
         "Escolha o morvelo oponente da queda de braço", opponentFirst, boutFirst},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.step);
        step.take();
        EXPECT_EQ(lab().Button4.hint(), step.choose);
        EXPECT_EQ(lab().Button3.hint(), step.begin);
        EXPECT_EQ(lab().go.hint(), step.pull);
    }
}

TEST_F(LaboratoryWindowTest, AStrongerOpponentPullsFaster) {
    struct Case {
        const char* strength;
        Millis pullEvery;
    };
    // The first three cases follow 200 - 2 * strength: 10 gives 180 ms, and -3 slows the opponent
    // to 206.
    const Case cases[] = {
        {"0", 200},
        {"10", 180},
        {"-3", 206},
        // 1 ms at most, which the timers' floor makes 15.
        {"99", 15},
        {"100", 15},
        {"5000", 15},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(std::string("strength ") + sample.strength);
        startBout(sample.strength);
        EXPECT_EQ(bar(), 63);
        scheduler.advance(sample.pullEvery - 1);
        EXPECT_EQ(bar(), 63);
        scheduler.advance(1);
        EXPECT_EQ(bar(), 62);
        // Wins the bout so that the window is free for the next case's opponent.
        for (int click = 0; click < 33; ++click) lab().go.click();
        EXPECT_EQ(fakes.dialogs.texts(), Texts{"Bicho venceu!"});
        fakes.dialogs.shown.clear();
    }
}

TEST_F(LaboratoryWindowTest, TheBoutIsLostWhenTheBarIsEmpty) {
    startBout("100");
    // 63 pulls, 15 ms apart, empty the bar at 945 ms. One millisecond earlier only 62 have been
    // made and 1 is left.
    scheduler.advance(63 * 15 - 1);
    EXPECT_EQ(bar(), 1);
    EXPECT_TRUE(fakes.dialogs.texts().empty());
    scheduler.advance(1);
    EXPECT_EQ(fakes.dialogs.texts(), Texts{"Bicho perdeu!"});
    EXPECT_EQ(confidence(), 18);
    EXPECT_EQ(strengthPractice(), 0);
    EXPECT_EQ(bar(), 64);
    EXPECT_FALSE(lab().go.enabled());
    EXPECT_TRUE(lab().Button4.enabled());
    EXPECT_EQ(lab().barnome.caption(), "(nenhum)");
    // Time for some 66 more pulls at this strength; the bar resting at 64 shows that the pulling
    // has stopped.
    scheduler.advance(1000);
    EXPECT_EQ(bar(), 64);
}

TEST_F(LaboratoryWindowTest, TheBoutIsWonPastTheTopAndPaysHalfTheOpponentsStrength) {
    struct Case {
        const char* strength;
        std::int32_t practice;
    };
    // Truncated toward zero.
    const Case cases[] = {{"0", 0}, {"10", 5}, {"7", 3}, {"-3", -1}};
    // The practice paid is strength / 2 in integers: 7 gives 3, and -3 gives -1, so beating such
    // an opponent takes practice away. Confidence and practice build up over the cases, so each is
    // measured from its own start.
    for (const Case& sample : cases) {
        SCOPED_TRACE(std::string("strength ") + sample.strength);
        const std::int32_t confidenceBefore = confidence();
        const std::int32_t practiceBefore = strengthPractice();
        startBout(sample.strength);
        // 63 + 32 * 2 = 127, still short of a win. The 33rd click ends the bout.
        for (int click = 0; click < 32; ++click) lab().go.click();
        EXPECT_EQ(bar(), 127);
        EXPECT_TRUE(fakes.dialogs.texts().empty());
        lab().go.click();
        EXPECT_EQ(fakes.dialogs.texts(), Texts{"Bicho venceu!"});
        EXPECT_EQ(confidence(), confidenceBefore + 2);
        EXPECT_EQ(strengthPractice(), practiceBefore + sample.practice);
        EXPECT_EQ(bar(), 64);
        EXPECT_FALSE(lab().quedadebraco.enabled());
        fakes.dialogs.shown.clear();
    }
}

TEST_F(LaboratoryWindowTest, AMalformedOpponentStopsTheHandlerBeforeTheBout) {
    // The handler runs under the dispatcher so that its failure ends up as an error dialog, which
    // the next check reads.
    dispatcher.run([&] { chooseOpponent({{c::kAge, "velho"}}); });
    EXPECT_EQ(fakes.dialogs.errors(), Texts{"'velho' is not a valid integer value"});
    EXPECT_FALSE(lab().Button3.enabled());
    EXPECT_EQ(lab().barnome.caption(), "(Nenhum)");

    // Choosing this rival succeeds outside the dispatcher, because a malformed strength is noticed
    // only when Button3 starts the bout, after the password has been accepted.
    chooseOpponent({{c::kStrength, "forte"}});
    lab().senha.type(kOpponentPassword);
    fakes.dialogs.shown.clear();
    dispatcher.run([&] { lab().Button3.click(); });
    EXPECT_EQ(fakes.dialogs.errors(), Texts{"'forte' is not a valid integer value"});
    // The failure comes before anything of the bout has begun: another opponent can be chosen and
    // no countdown shows.
    EXPECT_TRUE(lab().Button4.enabled());
    EXPECT_FALSE(lab().quedadebraco.enabled());
    EXPECT_EQ(lab().countcap.caption(), "");
}

TEST_F(LaboratoryWindowTest, TheAnimalFollowsTheBehaviourCounterWithinItsBox) {
    struct Move {
        std::int32_t behaviour;
        const char* shown;
        int place;
    };
    // Levantar 0..5, Parar 6..55, Frente 56..70, Voltar 71..85, nothing 86.
    const Move moves[] = {
        {0, "Levantar", 16}, {5, "Levantar", 16}, {6, "Parar", 16},   {55, "Parar", 16},  {71, "Parar", 16},
        {56, "Frente", 32},  {70, "Frente", 48},  {86, "Frente", 48}, {85, "Voltar", 32}, {56, "Frente", 48},
        {56, "Frente", 64},  {56, "Frente", 80},  {56, "Parar", 80},
    };
    // A new game has no move to judge yet, so the reward button stays off until the first one.
    lab().Button8.click();
    EXPECT_EQ(lab().brand->value(), 0);
    EXPECT_FALSE(lab().RBut.enabled());
    for (const Move& move : moves) {
        SCOPED_TRACE("behaviour " + std::to_string(move.behaviour));
        nextMove(move.behaviour);
        // At either end of the box a step that would leave it is shown as "Parar": 71 at place 16
        // and 56 at place 80. With 86 the caption and the place stay as they were.
        EXPECT_EQ(lab().movcap.caption(), move.shown);
        EXPECT_EQ(place(), move.place);
        EXPECT_TRUE(lab().RBut.enabled());
        EXPECT_TRUE(lab().PBut.enabled());
        const bool rising = std::string(move.shown) == "Levantar";
        EXPECT_EQ(lab().bixo.picture().path.ends_with(rising ? "anim2.bmp" : "anim.bmp"), true);
    }
    EXPECT_TRUE(fakes.dialogs.texts().empty());

    // Rising at the far end, place 80, is what the animal has to learn, and it ends the game. This
    // is move 14 after the 13 in the table, so the practice is 100 - 14 = 86. The same behaviour
    // at place 16 was only "Levantar".
    nextMove(0);
    EXPECT_EQ(lab().movcap.caption(), "Apertar Botão");
    EXPECT_EQ(fakes.dialogs.texts(), Texts{"Você ensinou o animal em 14 segundos!"});
    EXPECT_EQ(practice(), 86);
    EXPECT_FALSE(lab().RBut.enabled());
    EXPECT_FALSE(lab().PBut.enabled());
    scheduler.advance(5000);
    EXPECT_EQ(lab().movcap.caption(), "Apertar Botão");
}

TEST_F(LaboratoryWindowTest, JudgingTheAnimalSaysWhatItWaitsFor) {
    const std::string waitForTheAnimal = "Espere o animal fazer um movimento";
    EXPECT_EQ(lab().RBut.hint(), "Clique em Novo Jogo para ensinar o animal");
    lab().Button8.click();
    EXPECT_EQ(lab().RBut.hint(), waitForTheAnimal);
    nextMove(6);
    EXPECT_EQ(lab().RBut.hint(), "Reforçar");
    // Either button uses up the move, so both go back to waiting.
    lab().PBut.click();
    EXPECT_EQ(lab().RBut.hint(), waitForTheAnimal);
    EXPECT_EQ(lab().PBut.hint(), waitForTheAnimal);
    // Puts the animal straight at the far end, in place of four steps forward from 16, so that
    // rising there finishes the training.
    lab().bixo.moveTo(80, 24);
    nextMove(0);
    EXPECT_EQ(lab().PBut.hint(), "O animal aprendeu: clique em Novo Jogo para ensinar de novo");
}

TEST_F(LaboratoryWindowTest, SlowTrainingEndsTheSameWayButPaysNothingFromAHundredSeconds) {
    struct Case {
        int seconds;
        std::int32_t practice;
    };
    // The pay is 100 less the seconds taken, and never below 0: 99 seconds pay 1, 100 and 150 pay
    // nothing.
    const Case cases[] = {{1, 99}, {99, 1}, {100, 0}, {150, 0}};
    for (const Case& sample : cases) {
        SCOPED_TRACE(std::to_string(sample.seconds) + " seconds");
        const std::int32_t before = practice();
        lab().Button8.click();
        // One move short of the total, since the finishing move takes a second too. For 1 second
        // the loop does not run at all.
        for (int second = 1; second < sample.seconds; ++second) nextMove(6);
        lab().bixo.moveTo(80, 24);
        nextMove(0);
        EXPECT_EQ(fakes.dialogs.texts(),
                  Texts{"Você ensinou o animal em " + std::to_string(sample.seconds) + " segundos!"});
        EXPECT_EQ(practice(), before + sample.practice);
        fakes.dialogs.shown.clear();
    }
}

TEST_F(LaboratoryWindowTest, RewardAndPunishmentReshapeTheBehavioursOncePerMove) {
    lab().Button8.click();
    nextMove(6);
    // A reward adds one to the range of the behaviour just shown and pushes the later ranges up by
    // one. Until now 56 belonged to Frente and 71 to Voltar.
    lab().RBut.click();
    EXPECT_FALSE(lab().RBut.enabled());
    EXPECT_FALSE(lab().PBut.enabled());
    // Parar now owns 6..56, Frente 57..71.
    nextMove(56);
    EXPECT_EQ(lab().movcap.caption(), "Parar");
    nextMove(71);
    EXPECT_EQ(lab().movcap.caption(), "Frente");

    // Six punishments of a weight of 5 leave it at 1: Levantar keeps 0..1.
    for (int times = 0; times < 6; ++times) {
        // A click turns both buttons off until the next move, so each punishment needs a move of
        // its own. Four of them bring the upper end from 5 down to 1, and the last two must change
        // nothing.
        nextMove(0);
        // Stops the test at once, because the punishment would otherwise fall on some other
        // behaviour and spoil the ranges checked below.
        ASSERT_EQ(lab().movcap.caption(), "Levantar");
        lab().PBut.click();
    }
    nextMove(1);
    EXPECT_EQ(lab().movcap.caption(), "Levantar");
    nextMove(2);
    EXPECT_EQ(lab().movcap.caption(), "Parar");
}

class LaboratoryDullCreatureTest : public LaboratoryWindowTest {
  protected:
    // The intelligence goes first, as the base SetUp opens the creature with it.
    void SetUp() override {
        intelligence = "0";
        LaboratoryWindowTest::SetUp();
    }
};

TEST_F(LaboratoryDullCreatureTest, HintsStrayUpToTenEitherWayAndWrapPastTheKing) {
    lab().Button7.click();
    // The offset runs 1, 2, 3 .. 10, then -10 .. 10 again; the sign turns every step, taking it
    // away first.
    const int offsets[] = {-1, 2, -3, 4, -5, 6, -7, 8, -9, 10, 10, -9, 8};
    std::vector<std::array<std::string, 5>> seen;
    for (std::size_t tick = 0; tick < std::size(offsets); ++tick) {
        scheduler.advance(15);
        seen.push_back(hints());
    }
    guess("A");
    lab().backs[0].press();
    const auto cards = faces();
    for (std::size_t tick = 0; tick < std::size(offsets); ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick + 1));
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // All five cards stray by the same offset in a tick. A card "2" at offset -3 has to be
            // hinted as "Q".
            EXPECT_EQ(seen[tick][i], cardMovedBy(cards[i], offsets[tick])) << "card " << i + 1;
        }
    }
}

// Past 100 the hints can be no better: at 110 the spread would turn below nothing without its cap.
class LaboratoryGeniusTest : public LaboratoryWindowTest {
  protected:
    void SetUp() override {
        intelligence = "110";
        LaboratoryWindowTest::SetUp();
    }
};

TEST_F(LaboratoryGeniusTest, HintsPastTheCapStayExact) {
    // The same thirty ticks as for an intelligence of 100, so one hint off by a single card in any
    // of them fails the test.
    expectExactHints();
}

}  // namespace
}  // namespace mrv
