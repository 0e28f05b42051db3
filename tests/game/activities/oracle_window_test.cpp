/*
 * Tests the oracle window by clicking through it as a player would: a creature is opened, the
 * window is opened, the cards are dealt under the creature's birth sky, a place is picked, and the
 * card drawn acts on the creature. The fixture fixes the counters that stand for chance by storing
 * a value before the click that uses it. Results are read from the creature's record lines, from
 * the cells of the creation window, and from the dialogs and the chronicle. Time moves when a test
 * advances the scheduler, so slides and delays can be checked to the tick.
 */
#include "game/activities/oracle_window.h"

#include "game/life/creation_window.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/creature_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
using Changes = std::vector<std::pair<int, std::string>>;
using Cells = std::map<std::string, std::string>;

// Ticks the dealt deck takes to slide back after a pick: after 32 it is one kDeckStep short, and
// the 33rd brings it to kDeckRest and stops movetimer. The number goes with the distance from
// kDeckDealt to kDeckRest.
constexpr int kSlideTicks = 33;
constexpr Millis kSlideTick = kTimerFloorMs;

// Bicho, born under today's sky (Aura, autumn, full moon), is open and old enough for the oracle, on a
// calendar held still. Its strength and intelligence are 5, its humour 25 within 10 to 40, its power 10
// of 10, its confidence and owner confidence 50.
class OracleTest : public testing::GameTest {
  protected:
    OracleTest() { start(); }

    // The changes go after the birth lines, so a line given twice takes the caller's text: "Fogo"
    // wins over "Aura". The tests of a foreign sky rest on this order.
    void openBicho(const Changes& changes = {}) {
        Changes lines = {{c::kBirthElement, "Aura"},
                         {c::kBirthSeason, "Outono"},
                         {c::kBirthMoon, "Cheia"},
                         {c::kAge, "150"}};
        lines.insert(lines.end(), changes.begin(), changes.end());
        openCreature(lines);
        main().EnableCareButtons();
        // With these off, advancing the scheduler moves the deck and the closing delay but neither
        // the date nor the age: entries can be expected to read "Outono de 12", and the age to be
        // saved as 150.
        for (Timer* timer : {&main().semanatimer, &main().luastoptimer, &main().agetimer}) timer->stop();
    }
    void open() { main().but(13).click(); }
    // Deals with the draw that grants: 3 is the value of random at which a creature born under
    // today's sky gets its reading. It must be stored before the click.
    void deal() {
        window().random.store(3);
        window().Button1.click();
    }
    // The card with number `card`, picked from the first place of the deck.
    void draw(int card) {
        // The place of the pick is added to carta, so place 1 needs a counter one lower: card 17
        // is 16 + 1. The pick does not depend on the deal, which is why many tests draw without
        // calling deal().
        window().carta.store(card - 1);
        window().no(1).click();
    }
    int deckLeft() { return window().cartasbook.geometry()->left; }
    // Copies the texts at the moment of the call, so it has to be taken after the draw. Power,
    // humour and confidence in play are looked up here, strength and intelligence through line();
    // a card may change both kinds.
    Cells cells() {
        CreationWindow& creation = game->novo();
        return {{"idade", creation.idade.text()},  {"conf", creation.conf.text()},
                {"humor", creation.humor.text()},  {"poder", creation.poder.text()},
                {"ifor", creation.ifor.text()},    {"iint", creation.iint.text()},
                {"difnum", creation.difnum.text()}};
    }
    const std::string& line(int number) { return game->creature().line(number); }
    std::vector<std::string> chronicle() { return game->reg().lista.items(); }

    MainWindow& main() { return game->main(); }
    OracleWindow& window() { return game->taro(); }
};

// Looks at the window as it stands right after the start, with no creature open and the oracle not
// yet shown.
TEST_F(OracleTest, TheDeckLiesFaceDownBesideTheTable) {
    EXPECT_TRUE(main().created(WindowFlag::taro));
    for (int position = 1; position <= OracleWindow::kCardCount; ++position) {
        EXPECT_EQ(window().no(position).picture().path, dir() + "taro/Tarô.bmp");
    }
    EXPECT_EQ(window().no(5).hint(), "Escolher a quinta carta");
    EXPECT_EQ(deckLeft(), OracleWindow::kDeckRest);
    EXPECT_TRUE(window().barrer.visible()) << "no card is picked before the cards are dealt";
    EXPECT_EQ(window().barrer.hint(), "Você já escolheu uma carta!");
    EXPECT_TRUE(window().taromemo.lines().empty());
    EXPECT_EQ(window().Panel1.color(), main().falacombo.color());
    EXPECT_EQ(window().taromemo.color(), main().falacombo.color());
    EXPECT_EQ(window().color(), main().baipanel.color());
}

// No time is advanced between the pick and close(), so the deck is still on its way back. The
// second opening must therefore put the deck, the deal button, the card and the text back by
// itself, without waiting for the slide to end.
TEST_F(OracleTest, EachOpeningIsReadyForANewReading) {
    openBicho();
    EXPECT_TRUE(main().but(13).enabled());
    open();
    deal();
    draw(11);
    window().close();
    EXPECT_FALSE(main().backpanel.visible());

    open();
    EXPECT_TRUE(window().showing());
    EXPECT_TRUE(main().backpanel.visible());
    EXPECT_EQ(deckLeft(), OracleWindow::kDeckRest);
    EXPECT_TRUE(window().Button1.enabled());
    EXPECT_FALSE(window().lamina.visible());
    EXPECT_TRUE(window().taromemo.lines().empty());
}

// The deal button names the sky under which the oracle reads for this creature, and once the reading is
// under way it says why it deals no more until the oracle is opened again.
TEST_F(OracleTest, TheDealButtonNamesTheBirthSkyAndWhyItIsOffDuringAReading) {
    const std::string sky =
        "Pede uma leitura ao Oráculo, que só lê as cartas sob o céu em que seu morvelo "
        "nasceu: Elemento Aura, Estação Outono, Lua Cheia";
    struct Step {
        const char* step;
        std::function<void()> take;
        std::string hint;
    };
    // The steps share one window and run in this order, each from the state the last one left. The
    // refusal, with random at 1, must leave the hint as it was, and the final step changes the
    // creature too, so a hint kept from before would still say Aura.
    const std::vector<Step> steps = {
        {"opened", [this] { open(); }, sky},
        {"refused",
         [this] {
             window().random.store(1);
             window().Button1.click();
         },
         sky},
        {"dealt", [this] { deal(); }, "As cartas estão na mesa: escolha uma"},
        {"drawn", [this] { draw(17); }, "Você já tirou uma carta: abra o Oráculo de novo para outra leitura"},
        {"opened again",
         [this] {
             window().close();
             open();
         },
         sky},
        {"a creature of another sky",
         [this] {
             window().close();
             openBicho({{c::kBirthElement, "Fogo"}, {c::kBirthSeason, "Verão"}, {c::kBirthMoon, "Nova"}});
             open();
         },
         "Pede uma leitura ao Oráculo, que só lê as cartas sob o céu em que seu morvelo nasceu: Elemento "
         "Fogo, Estação Verão, Lua Nova"},
    };
    openBicho();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.step);
        step.take();
        EXPECT_EQ(window().Button1.hint(), step.hint);
    }
}

TEST_F(OracleTest, OnlyTheBirthSkyAndOneDrawInFiveGrantAReading) {
    struct Case {
        const char* what;
        Changes birth;
        int random;
        bool granted;
    };
    // The foreign skies are tried with the granting 3, so that the sky is what refuses them;
    // today's sky is tried with 2 and with 3, so that the draw makes the difference.
    const Case cases[] = {
        {"another element", {{c::kBirthElement, "Fogo"}}, 3, false},
        {"another season", {{c::kBirthSeason, "Verão"}}, 3, false},
        {"another moon", {{c::kBirthMoon, "Nova"}}, 3, false},
        {"today's sky, another draw", {}, 2, false},
        {"today's sky, the granting draw", {}, 3, true},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        openBicho(sample.birth);
        open();
        // Dialogs pile up over the cases, so this count marks where the texts of the present click
        // begin.
        const std::size_t before = fakes.dialogs.texts().size();
        // A refusal must leave the cover over the places as it found it, while a grant takes it
        // away.
        const bool covered = window().barrer.visible();
        window().random.store(sample.random);
        window().Button1.click();
        const std::vector<std::string> texts = fakes.dialogs.texts();
        EXPECT_EQ(
            std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end()),
            sample.granted ? std::vector<std::string>{} : std::vector<std::string>{OracleWindow::kRefused});
        EXPECT_EQ(deckLeft(), sample.granted ? OracleWindow::kDeckDealt : OracleWindow::kDeckRest);
        EXPECT_EQ(window().barrer.visible(), !sample.granted && covered);
        EXPECT_EQ(window().Button1.enabled(), !sample.granted);
        window().close();
    }
}

// The draws 1 to 5 include 3, which grants under the right sky, so five refusals show that no draw
// makes up for the moon.
TEST_F(OracleTest, ABirthMoonOtherThanTodaysIsRefusedWhateverTheDraw) {
    openBicho({{c::kBirthMoon, "Minguante"}});
    open();
    for (int draw = 1; draw <= 5; ++draw) {
        window().random.store(draw);
        window().Button1.click();
    }
    EXPECT_EQ(fakes.dialogs.texts(), std::vector<std::string>(5, OracleWindow::kRefused));
    EXPECT_EQ(deckLeft(), OracleWindow::kDeckRest);
}

TEST_F(OracleTest, TheChosenCardIsShownAndTheDeckSlidesBackBesideTheTable) {
    openBicho();
    open();
    deal();
    // 14 + place 3 = 17, A Estrela.
    window().carta.store(14);
    window().no(3).click();

    EXPECT_TRUE(window().barrer.visible());
    EXPECT_TRUE(window().lamina.visible());
    EXPECT_EQ(window().lamina.hint(), "A Estrela");
    EXPECT_EQ(window().lamina.picture().path, dir() + "taro/A Estrela.bmp");
    EXPECT_EQ(window().taromemo.lines(), std::vector<std::string>{"A Estrela: Força + 1, Inteligência + 1."});
    EXPECT_EQ(chronicle().back(), "Outono de 12: Bicho tira uma carta no Oráculo: A Estrela!");

    // One tick short of the whole way the deck stands one step left of its rest. The next tick
    // must land on it exactly and switch the timer off, or the deck would slide on past the table.
    scheduler.advance((kSlideTicks - 1) * kSlideTick);
    EXPECT_EQ(deckLeft(), OracleWindow::kDeckRest - OracleWindow::kDeckStep);
    scheduler.advance(kSlideTick);
    EXPECT_EQ(deckLeft(), OracleWindow::kDeckRest);
    EXPECT_FALSE(window().movetimer.enabled());
}

TEST_F(OracleTest, AReadingIsNotRecordedUnlessTheChronicleKeepsThem) {
    openBicho();
    game->reg().categories[8].setChecked(false);
    open();
    // Counted once the creature and the window are open, so that the comparison covers the pick
    // alone.
    const std::size_t before = chronicle().size();
    draw(17);
    EXPECT_EQ(chronicle().size(), before);
}

TEST_F(OracleTest, ADeckClosedWhileSlidingStopsAtOnce) {
    openBicho();
    open();
    deal();
    draw(17);
    // Ten ticks of 33 leave the deck on its way; a timer still running would show in the full
    // slide's time advanced after the close.
    scheduler.advance(10 * kSlideTick);
    window().close();
    EXPECT_FALSE(window().movetimer.enabled());
    const int left = deckLeft();
    scheduler.advance(kSlideTicks * kSlideTick);
    EXPECT_EQ(deckLeft(), left);
}

// 20 + 5 = 25 passes 22 and gives card 1, where going round would give card 3; 22 + 1 = 23 gives
// card 1 as well. 15 + 7 = 22 is still within the deck and gives the last card, and 3 + 4 = 7
// needs no wrapping.
TEST_F(OracleTest, TheCardIsTheCounterMovedOnByThePlaceOfThePickWrappingToTheFirst) {
    struct Case {
        int carta;
        int position;
        const char* card;
    };
    // Past 22 the counter starts again at 1 rather than going round: the first card comes up more often.
    for (const Case& sample :
         {Case{20, 5, "O Mago"}, Case{22, 1, "O Mago"}, Case{15, 7, "O Louco"}, Case{3, 4, "O Carro"}}) {
        SCOPED_TRACE(std::to_string(sample.carta) + " + " + std::to_string(sample.position));
        openBicho();
        open();
        window().carta.store(sample.carta);
        window().no(sample.position).click();
        EXPECT_EQ(window().lamina.hint(), sample.card);
        window().close();
    }
}

TEST_F(OracleTest, EachCardChangesTheCreatureInItsOwnWay) {
    // The creature's changes are made before the draw; lines and cells hold what is expected after
    // it, and whatever a case leaves out is not checked. Cards 9, 10, 14 and 16 have tests of
    // their own, since they use a further counter or end the life or the game.
    struct Case {
        const char* what;
        int card;
        Changes creature;
        Changes lines;
        Cells cells;
    };
    // Where a card sets a value, the case starts away from it, so that a card doing nothing would
    // fail: humour begins at 30 where 25, the middle of 10 and 40, is expected, and power at 3
    // where the full 10 is. O Enamorado has three outcomes by owner confidence, met here by 5, 20
    // and the fixture's 50.
    const Case cases[] = {
        {"O Mago takes today's sky as its birth",
         1,
         {{c::kBirthElement, "Trevas"}, {c::kBirthSeason, "Verão"}, {c::kBirthMoon, "Nova"}},
         {{c::kBirthElement, "Aura"}, {c::kBirthSeason, "Outono"}, {c::kBirthMoon, "Cheia"}},
         {}},
        {"A Papisa",
         2,
         {{c::kHumour, "30"}, {c::kOwnerConfidence, "20"}},
         {},
         {{"humor", "25"}, {"iint", "25"}, {"difnum", "3"}}},
        {"A Imperatriz",
         3,
         {{c::kHumour, "30"}},
         {{c::kGeneratorBonus, "1"}},
         {{"humor", "25"}, {"ifor", "25"}, {"iint", "25"}}},
        {"O Imperador", 4, {}, {{c::kGeneratorBonus, "3"}, {c::kStrength, "6"}}, {}},
        {"O Papa values intelligence above strength",
         5,
         {{c::kStrength, "10"}, {c::kIntelligence, "4"}, {c::kPower, "3"}},
         {{c::kStrength, "4"}, {c::kIntelligence, "10"}},
         {{"poder", "10"}}},
        {"O Papa leaves intelligence that leads",
         5,
         {{c::kStrength, "4"}, {c::kIntelligence, "10"}},
         {{c::kStrength, "4"}, {c::kIntelligence, "10"}},
         {}},
        {"O Enamorado with an owner it dislikes",
         6,
         {{c::kOwnerConfidence, "5"}},
         {},
         {{"poder", "0"}, {"humor", "0"}, {"conf", "1"}}},
        {"O Enamorado with an owner it neither likes nor dislikes",
         6,
         {{c::kOwnerConfidence, "20"}, {c::kPower, "3"}},
         {},
         {{"poder", "3"}, {"humor", "25"}, {"conf", "50"}}},
        {"O Enamorado with an owner it likes",
         6,
         {{c::kPower, "3"}, {c::kConfidence, "30"}},
         {},
         {{"poder", "10"}, {"humor", "50"}, {"conf", "50"}}},
        {"O Carro",
         7,
         {{c::kPower, "3"}, {c::kConfidence, "30"}},
         {{c::kStrength, "6"}},
         {{"poder", "10"}, {"conf", "50"}}},
        {"A Justiça", 8, {{c::kHumour, "30"}}, {}, {{"humor", "25"}, {"difnum", "2"}}},
        {"A Força", 11, {}, {{c::kIntelligence, "8"}}, {}},
        {"O Suspenso", 12, {{c::kPower, "3"}}, {{c::kStrength, "2"}}, {{"conf", "5"}, {"poder", "10"}}},
        {"A Morte", 13, {}, {{c::kLifeSpan, "2000"}}, {}},
        {"O Diabo",
         15,
         {{c::kLowestHumour, "9"}},
         {{c::kStrength, "6"}, {c::kLowestHumour, "4"}},
         {{"poder", "0"}}},
        {"A Estrela", 17, {}, {{c::kStrength, "6"}, {c::kIntelligence, "6"}}, {}},
        {"A Lua",
         18,
         {{c::kCurrentHappyPicture, "feliz.bmp"}, {c::kCurrentSadPicture, "triste.bmp"}},
         {{c::kCurrentHappyPicture, "triste.bmp"}, {c::kCurrentSadPicture, "feliz.bmp"}},
         {}},
        // 30 practice points are more than intelligence 5 asks for: they turn into a point at once.
        {"O Sol", 19, {{c::kPower, "3"}}, {{c::kIntelligence, "6"}}, {{"poder", "10"}, {"iint", "0"}}},
        {"O Julgamento",
         20,
         {{c::kConfidence, "30"}, {c::kOwnerConfidence, "20"}},
         {},
         {{"conf", "50"}, {"difnum", "3"}}},
        // Humour 50 is above the comfortable 20, which costs the confidence of 50 just given one point.
        {"O Mundo",
         21,
         {{c::kHighestHumour, "20"}, {c::kPower, "3"}, {c::kConfidence, "30"}},
         {{c::kHighestHumour, "35"}, {c::kStrength, "7"}, {c::kIntelligence, "7"}},
         {{"poder", "10"}, {"humor", "50"}, {"conf", "49"}}},
        {"O Louco",
         22,
         {{c::kCurrentPicture, "normal.bmp"},
          {c::kCurrentBlinkingPicture, "pisca.bmp"},
          {c::kCurrentHappyPicture, "feliz.bmp"},
          {c::kCurrentSadPicture, "triste.bmp"}},
         {{c::kCurrentPicture, "pisca.bmp"},
          {c::kCurrentBlinkingPicture, "feliz.bmp"},
          {c::kCurrentHappyPicture, "normal.bmp"},
          {c::kCurrentSadPicture, "normal.bmp"},
          {c::kSadPhrase, "Como vai?"}},
         {}},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        // A fresh creature for each case, or the effects would add up and a point of strength from
        // one card would shift the numbers of the next.
        openBicho(sample.creature);
        open();
        draw(sample.card);
        // Cards count from 1 and kCards from 0: card 17 is kCards[16].
        EXPECT_EQ(window().lamina.hint(),
                  OracleWindow::kCards[static_cast<std::size_t>(sample.card - 1)].name);
        for (const auto& [number, text] : sample.lines) EXPECT_EQ(line(number), text) << "line " << number;
        const Cells now = cells();
        // at() throws on a name that cells() does not list, so a misspelt cell in the table cannot
        // pass unnoticed.
        for (const auto& [cell, text] : sample.cells) EXPECT_EQ(now.at(cell), text) << cell;
        window().close();
    }
}

// The counter sn decides: 1 empties power and humour and drops confidence to 1, 2 fills power to
// its maximum of 10 and sets the other two to 50. These are the same ends that O Enamorado reaches
// with a disliked and a liked owner.
TEST_F(OracleTest, TheHouseOfGodDealsOutTheWorstOrTheBest) {
    struct Case {
        int sn;
        Cells cells;
    };
    for (const Case& sample : {Case{1, {{"poder", "0"}, {"humor", "0"}, {"conf", "1"}}},
                               Case{2, {{"poder", "10"}, {"humor", "50"}, {"conf", "50"}}}}) {
        SCOPED_TRACE(sample.sn);
        openBicho({{c::kPower, "3"}, {c::kConfidence, "30"}});
        open();
        window().sn.store(sample.sn);
        draw(16);
        const Cells now = cells();
        for (const auto& [cell, text] : sample.cells) EXPECT_EQ(now.at(cell), text) << cell;
        window().close();
    }
}

TEST_F(OracleTest, TheWheelOfFortuneGivesTheStageOfLifeItsCounterNames) {
    // Ascended beforehand, so that the "n" expected at the end is the card's doing.
    openBicho({{c::kAscended, "s"}});
    open();
    window().fase.store(2);
    draw(10);
    // The adult's age exactly: the life clock takes the stage, its pictures and its power.
    EXPECT_EQ(cells().at("idade"), line(c::kAdulthoodAge));
    EXPECT_EQ(line(c::kCurrentPicture), line(c::kAdultPictures));
    EXPECT_EQ(main().ampic.picture().path, dir() + "img1/" + line(c::kAdultPictures));
    // Two points above the 10 it was opened with, and the power in play is filled to the new
    // maximum.
    EXPECT_EQ(line(c::kMaxPower), "12");
    EXPECT_EQ(cells().at("poder"), "12");
    EXPECT_EQ(line(c::kAscended), "n");
}

TEST_F(OracleTest, TheFoolsNewSadPhraseIsNothingWhenThereAreNoPhrasesToSay) {
    openBicho();
    // With phrases to choose from, the same card gives "Como vai?"; an empty list must give an
    // empty phrase and no failure.
    main().SetPhrases({});
    open();
    draw(22);
    EXPECT_EQ(line(c::kSadPhrase), "");
}

// The card doubles the life span as a number, and "Imortal" is none. The failure falls after the
// picture and the text are shown and before the chronicle is written, so those two stand while the
// life span keeps its text and nothing is recorded.
TEST_F(OracleTest, DeathOnAnImmortalCreatureStopsTheReadingAtTheDoubling) {
    openBicho({{c::kLifeSpan, "Imortal"}});
    open();
    const std::size_t before = chronicle().size();
    // Run through the dispatcher, which turns the exception leaving the click into an error
    // dialog; a bare click would let it out into the test.
    dispatcher.run([&] { draw(13); });
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<std::string>{"'Imortal' is not a valid integer value"});
    EXPECT_EQ(window().lamina.picture().path, dir() + "taro/A Morte.bmp");
    EXPECT_EQ(window().taromemo.lines(), std::vector<std::string>{"A Morte: Viva mais..."});
    EXPECT_EQ(line(c::kLifeSpan), "Imortal");
    EXPECT_EQ(chronicle().size(), before);
}

// The death closes the oracle while the pick is still being handled, yet the reading is entered in
// the chronicle. Whatever runs after a card's effect must not count on the window still showing.
TEST_F(OracleTest, TemperanceEndsTheCreaturesLifeAndClosesTheOracle) {
    openBicho();
    open();
    draw(14);
    EXPECT_EQ(line(c::kLifeState), "Morto");
    EXPECT_FALSE(window().showing());
    EXPECT_FALSE(main().backpanel.visible());
    EXPECT_FALSE(main().but(13).enabled());
    EXPECT_EQ(chronicle().back(), "Outono de 12: Bicho tira uma carta no Oráculo: A Temperança!");
}

TEST_F(OracleTest, TheHermitClosesTheGameFiveSecondsLaterAsTheNormalCloseDoes) {
    openBicho();
    bool ended = false;
    main().onProgramEnd = [&ended] { ended = true; };
    open();
    draw(9);
    EXPECT_EQ(window().taromemo.lines(), std::vector<std::string>{"O Eremita: Descanse..."});
    // Changed after the draw: the 33 found in the file shows that the creature is saved as it is
    // at closing, not as it was at the pick.
    game->creature().liveHumour().store("33");

    // One millisecond short of five seconds nothing may have closed; the next one must do it,
    // which fixes the delay from both sides.
    scheduler.advance(4999);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(main().showing());
    scheduler.advance(1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(main().showing());
    EXPECT_FALSE(window().offtimer.enabled());
    LineRecord saved;
    saved.load(folder.path("bicho.mrv"));
    EXPECT_EQ(saved.line(c::kHumour), "33");
    EXPECT_EQ(saved.line(c::kAge), "150");
    EXPECT_EQ(savedWorld().line(world::kWeek), "3");
    EXPECT_EQ(main().ativo.text(), "n");
}

}  // namespace
}  // namespace mrv
