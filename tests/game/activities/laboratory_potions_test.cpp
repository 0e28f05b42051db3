/*
 * Mixes potions by clicking ingredient buttons and checks the code of letters, the finished mark,
 * the strength, the flask's colour, the power spent and the effect on the creature. An ingredient
 * takes power and adds its letter, or "0" when its moon, season, sabbat or wheel position is
 * wrong. Letters that spell a recipe finish the mixture, and the red ingredients then boost it.
 * Button2 applies the mixture and Button5 throws it away. The flask, the moon and the season carry
 * over from one click to the next, so loops empty the flask between cases and set conditions again
 * where they matter.
 */
#include "game/activities/circle_window.h"
#include "game/activities/laboratory_window.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/creature_record.h"
#include "records/markers.h"
#include "tests/game/activities/laboratory_test.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
using Texts = std::vector<std::string>;
using Buttons = std::vector<std::string_view>;

// The main window holds the phase as text. favour() tells which ingredients need which phase.
constexpr const char* kFullMoon = "1";
constexpr const char* kWaningMoon = "2";
constexpr const char* kNewMoon = "3";
constexpr const char* kWaxingMoon = "4";

// A grown creature with power to spare, in a winter at no sabbat, where no season's ingredient and no
// sabbat's gives its letter: "Ervas" there is the failure letter at the price of 2.
class LaboratoryPotionsTest : public testing::LaboratoryTest {
  protected:
    void SetUp() override {
        start();
        enterWithNewCreature();
    }
    // Kept apart from SetUp so that a test whose creature has died can go on with a new one. Power
    // of 500 under a maximum of 1000 leaves room for "FIN" to raise it and for "FIL" to lower it.
    void enterWithNewCreature() {
        enterLaboratory({{c::kConfidence, "20"},
                         {c::kHumour, "20"},
                         {c::kStrength, "100"},
                         {c::kIntelligence, "100"},
                         {c::kMaxPower, "1000"},
                         {c::kPower, "500"}});
        main().sazon.store("Inverno");
    }

    std::int32_t power() { return creature().livePower().number(); }

    void moon(const char* phase) { main().lua.store(phase); }
    // Whatever the ingredient's letter needs, so that it gives it.
    void favour(std::string_view button) {
        // An ingredient not named here, such as "bra1" or "verm1", gives its letter under any
        // conditions. Whatever is set stays set: after "azu1" the moon remains full until
        // something else moves it.
        if (button == "azu1" || button == "verm2") moon(kFullMoon);
        if (button == "azu2" || button == "verd1") moon(kWaxingMoon);
        if (button == "azu3") moon(kNewMoon);
        if (button == "verd2") moon(kWaningMoon);
        if (button == "azu4") main().sazon.store("Verão");
        if (button == "azu5") main().sazon.store("Outono");
        if (button == "verm3") main().sazon.store("Primavera");
        if (button == "verm4") main().sabacap.setCaption("Beltane");
        if (button == "verm5") game->circ().roda.store("9");
    }
    Button& ingredient(std::string_view button) {
        // The table of names and the window's buttons run in the same order, so an index found in
        // one serves for the other.
        for (std::size_t i = 0; i < LaboratoryWindow::kIngredients; ++i) {
            if (LaboratoryWindow::kIngredientButtons[i].button == button) return lab().ingredients[i];
        }
        // An unknown name marks the test as failed but still has to return some button, since the
        // function returns a reference.
        ADD_FAILURE() << "no ingredient " << button;
        return lab().ingredients[0];
    }
    // Each ingredient under the conditions that give its letter.
    void mix(const Buttons& buttons) {
        for (std::string_view button : buttons) {
            favour(button);
            ingredient(button).click();
        }
    }
    // "Ervas" out of summer.
    void fail(int times = 1) {
        // Counts on the season not being summer. After favour("azu4") the same clicks would add
        // the ingredient's own letter.
        for (int i = 0; i < times; ++i) ingredient("azu4").click();
    }
    Texts said(std::initializer_list<const char*> messages) {
        Texts texts;
        // The messages begin with a space or punctuation of their own, because the creature's name
        // is put directly before them.
        for (const char* message : messages) texts.push_back(creature().name() + message);
        return texts;
    }
    // Checks the remembered recipe and both forms of the colour, the running sum and the shown
    // ball, since each could be left behind on its own.
    void expectEmptyFlask() {
        EXPECT_EQ(lab().letras.value(), "");
        EXPECT_EQ(lab().pronto.text(), "n");
        EXPECT_EQ(lab().efeito.text(), "0");
        EXPECT_EQ(lab().recipe, "");
        EXPECT_EQ(lab().flaskColour(), 0u);
        EXPECT_EQ(lab().bola.color(), Color{});
    }
};

TEST_F(LaboratoryPotionsTest, EveryRecipeMovesItsValueByTheStrengthOfItsBoosters) {
    using Cell = std::function<ValueCell&(OpenCreature&)>;
    struct Case {
        Buttons ingredients;
        const char* code;
        // Picks the value that the recipe should move, so one loop can measure bonuses, practice
        // and live values alike.
        Cell cell;
        std::int32_t change;
        const char* message;
    };
    // Two "Raízes" boost every finished mixture by 1 + 1 = 2.
    const Case cases[] = {
        {{"bra1", "azu1"}, "MA", &OpenCreature::strengthBonus, 2, " está mais forte!"},
        {{"bra1", "azu2"}, "ME", &OpenCreature::intelligenceBonus, 2, " está mais inteligente!"},
        {{"bra2", "azu1"}, "ZA", &OpenCreature::strengthPractice, 2, " está ficando mais forte..."},
        {{"bra2", "azu2"}, "ZE", &OpenCreature::intelligencePractice, 2, " está ficando mais inteligente..."},
        {{"bra2", "azu3"}, "ZI", &OpenCreature::powerPractice, 2, " está ficando mais poderoso..."},
        {{"bra3", "azu3", "verd1"}, "FIN", &OpenCreature::livePower, 2, " recuperou energia!"},
        {{"bra3", "azu3", "verd2"}, "FIL", &OpenCreature::livePower, -2, " perdeu energia!"},
        {{"bra3", "azu4", "verd1"}, "FON", &OpenCreature::liveHumour, 2, " está mais alegre!"},
        {{"bra3", "azu4", "verd2"}, "FOL", &OpenCreature::liveHumour, -2, " está mais triste!"},
        {{"bra3", "azu5", "verd1"}, "FUN", &OpenCreature::liveConfidence, 2, " está mais confiante!"},
        {{"bra3", "azu5", "verd2"}, "FUL", &OpenCreature::liveConfidence, -2, " está mais desanimado..."},
    };
    for (const Case& recipe : cases) {
        SCOPED_TRACE(recipe.code);
        mix(recipe.ingredients);
        EXPECT_EQ(lab().letras.value(), recipe.code);
        EXPECT_EQ(lab().pronto.text(), "s");
        mix({"verm1", "verm1"});
        EXPECT_EQ(lab().letras.value(), recipe.code + std::string("TT"));
        EXPECT_EQ(lab().efeito.text(), "2");
        ValueCell& changed = recipe.cell(creature());
        // Read after the mixing, because the ingredients cost power. For "FIN" and "FIL", which
        // move the power itself, an earlier reading would count that cost as part of the effect.
        const std::int32_t before = changed.number();
        fakes.dialogs.shown.clear();
        lab().Button2.click();
        EXPECT_EQ(changed.number() - before, recipe.change);
        EXPECT_EQ(fakes.dialogs.texts(), said({recipe.message}));
        expectEmptyFlask();
    }
}

// The same click is tried twice for each booster, on a lone "M" and on the finished "MA". Just the
// second gives strength, from 1 for "verm1" up to 50 for "verm5".
TEST_F(LaboratoryPotionsTest, EachBoosterStrengthensOnlyAFinishedMixture) {
    struct Case {
        const char* button;
        char letter;
        std::int32_t boost;
    };
    const Case cases[] = {
        {"verm1", 'T', 1}, {"verm2", 'K', 3}, {"verm3", 'J', 7}, {"verm4", 'G', 10}, {"verm5", 'D', 50},
    };
    for (const Case& booster : cases) {
        SCOPED_TRACE(booster.button);
        // Before the mixture is finished the letter goes in, but no strength and no colour.
        mix({"bra1", booster.button});
        EXPECT_EQ(lab().letras.value(), std::string("M") + booster.letter);
        EXPECT_EQ(lab().efeito.text(), "0");
        // This is the colour of "bra1" alone, so the booster has added nothing to it.
        EXPECT_EQ(lab().flaskColour(), 11111111u);
        lab().Button5.click();

        mix({"bra1", "azu1", booster.button});
        EXPECT_EQ(lab().letras.value(), std::string("MA") + booster.letter);
        EXPECT_EQ(lab().pronto.text(), "s");
        // The recipe is noted when the mixture is finished, so the booster's letter joins the code
        // but not the recipe.
        EXPECT_EQ(lab().recipe, "MA");
        EXPECT_EQ(lab().efeito.number(), booster.boost);
        lab().Button5.click();
    }
}

TEST_F(LaboratoryPotionsTest, ANonRedIngredientSpoilsAFinishedMixtureThatStillNamesItsRecipe) {
    // "MA" is finished and the first T gives strength 1. The second "bra1" takes away the finished
    // mark and the strength, and the last T then boosts nothing. The recipe "MA" is still
    // remembered, which is why applying it gives the message but moves the bonus by 0.
    mix({"bra1", "azu1", "verm1", "bra1", "verm1"});
    EXPECT_EQ(lab().letras.value(), "MATMT");
    EXPECT_EQ(lab().pronto.text(), "n");
    EXPECT_EQ(lab().efeito.text(), "0");
    EXPECT_EQ(lab().recipe, "MA");
    const std::int32_t bonus = creature().strengthBonus().number();
    lab().Button2.click();
    EXPECT_EQ(fakes.dialogs.texts(), said({" está mais forte!"}));
    EXPECT_EQ(creature().strengthBonus().number(), bonus);
}

TEST_F(LaboratoryPotionsTest, ALetterThatNeedsAMoonOrSeasonGivesTheFailureLetterOutsideIt) {
    struct Case {
        const char* name;
        std::function<void()> before;
        Buttons ingredients;
        const char* code;
        const char* pronto;
    };
    const Case cases[] = {
        {"Vitaminas out of the full moon", [this] { moon(kNewMoon); }, {"bra1", "azu1"}, "M0", "n"},
        {"Vitaminas at the full moon", [this] { moon(kFullMoon); }, {"bra1", "azu1"}, "MA", "s"},
        // "FIN" needs a new moon for its I and a waxing moon for its N.
        {"FIN at one new moon", [this] { moon(kNewMoon); }, {"bra3", "azu3", "verd1"}, "FI0", "n"},
        {"FIN across two moons",
         [this] {
             moon(kNewMoon);
             ingredient("bra3").click();
             ingredient("azu3").click();
             moon(kWaxingMoon);
         },
         {"verd1"},
         "FIN",
         "s"},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        sample.before();
        // Clicks the buttons directly, because mix() would first set the moon that the case wants
        // to be wrong.
        for (std::string_view button : sample.ingredients) ingredient(button).click();
        EXPECT_EQ(lab().letras.value(), sample.code);
        EXPECT_EQ(lab().pronto.text(), sample.pronto);
        lab().Button5.click();
    }
}

// A red ingredient that fails still takes its full price and adds "0", but it leaves the finished
// mark, the strength of 1 and the colour as they were.
TEST_F(LaboratoryPotionsTest, ABoosterWhoseConditionFailsAddsTheFailureLetterAndCostsItsPower) {
    struct Case {
        const char* button;
        std::int32_t cost;
        std::function<void()> outside;
    };
    const Case cases[] = {
        {"verm2", 4, [this] { moon(kNewMoon); }},
        // The set-up's winter is no spring.
        {"verm3", 8, [] {}},
        {"verm4", 11, [this] { main().sabacap.setCaption("Samhain"); }},
        {"verm5", 1, [this] { game->circ().roda.store("8"); }},
    };
    for (const Case& booster : cases) {
        SCOPED_TRACE(booster.button);
        mix({"bra1", "azu1", "verm1"});
        const std::uint32_t colour = lab().flaskColour();
        // Must come after the mixing: favour("azu1") has just set a full moon, which is also the
        // condition of "verm2".
        booster.outside();
        const std::int32_t before = power();
        ingredient(booster.button).click();
        EXPECT_EQ(lab().letras.value(), "MAT0");
        EXPECT_EQ(lab().pronto.text(), "s");
        EXPECT_EQ(lab().efeito.text(), "1");
        EXPECT_EQ(lab().flaskColour(), colour);
        EXPECT_EQ(power(), before - booster.cost);
        lab().Button5.click();
    }
}

// Power equal to the cost is enough and leaves 0, while one point less is refused. A refusal takes
// nothing and leaves the mixture untouched.
TEST_F(LaboratoryPotionsTest, AnIngredientIsRefusedWithoutItsFullCostInPower) {
    struct Case {
        const char* button;
        std::int32_t power;
        bool accepted;
    };
    // "Vinho" costs 5, "Escamas de Baleia" 11 and "Essência de Laranja" 3.
    const Case cases[] = {
        {"bra2", 5, true},    {"bra2", 4, false}, {"verm4", 11, true},
        {"verm4", 10, false}, {"verd1", 3, true}, {"verd1", 0, false},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(std::string(sample.button) + " with " + std::to_string(sample.power));
        // The case before may have left no power, and the mixing below has to be paid for.
        creature().livePower().storeNumber(500);
        mix({"bra1", "azu1", "verm1"});
        favour(sample.button);
        // Set after the mixing, which spends power itself, so the ingredient under test meets
        // exactly this amount.
        creature().livePower().storeNumber(sample.power);
        const std::uint32_t colour = lab().flaskColour();
        fakes.dialogs.shown.clear();
        ingredient(sample.button).click();
        if (sample.accepted) {
            EXPECT_EQ(power(), 0);
            // It is enough here that some letter was added. Other tests check which one.
            EXPECT_NE(lab().letras.value(), "MAT");
            EXPECT_TRUE(fakes.dialogs.texts().empty());
        } else {
            EXPECT_EQ(fakes.dialogs.texts(), said({" não tem poder suficiente!"}));
            EXPECT_EQ(power(), sample.power);
            EXPECT_EQ(lab().letras.value(), "MAT");
            EXPECT_EQ(lab().pronto.text(), "s");
            EXPECT_EQ(lab().efeito.text(), "1");
            EXPECT_EQ(lab().flaskColour(), colour);
        }
        lab().Button5.click();
    }
}

// The letters are E, L, G and K, and the whole code has to match. One more T makes "ELGKT", which
// has no effect and no message, yet the flask is emptied all the same.
TEST_F(LaboratoryPotionsTest, ThePhilosophersStoneIsExactlyItsFourLetters) {
    struct Case {
        Buttons ingredients;
        const char* lifeSpan;
        Texts messages;
    };
    const Case cases[] = {
        {{"azu2", "verd2", "verm4", "verm2"},
         marker::kImmortal,
         said({" descobriu a Pedra Filosofal!", " está imortal!"})},
        {{"azu2", "verd2", "verm4", "verm2", "verm1"}, "90000", {}},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.ingredients.size());
        // The first case makes the creature immortal, so the life span is set back before each
        // one.
        creature().writeLine(c::kLifeSpan, "90000");
        mix(sample.ingredients);
        // The stone is not marked as a finished mixture. It is recognised from its letters when
        // the mixture is applied.
        EXPECT_EQ(lab().pronto.text(), "n");
        fakes.dialogs.shown.clear();
        lab().Button2.click();
        EXPECT_EQ(creature().line(c::kLifeSpan), sample.lifeSpan);
        EXPECT_EQ(fakes.dialogs.texts(), sample.messages);
        EXPECT_TRUE(creature().alive());
        expectEmptyFlask();
    }
}

// What kills is five failure letters side by side. Eight of them split four and four by an M do no
// harm, while an unbroken five kills whether the M comes before or after.
TEST_F(LaboratoryPotionsTest, FiveFailuresInARowAnywhereMakeALethalPoison) {
    struct Case {
        const char* name;
        std::function<void()> mixing;
        const char* code;
        bool lethal;
    };
    const Case cases[] = {
        {"broken by a letter",
         [this] {
             fail(4);
             mix({"bra1"});
             fail(4);
         },
         "0000M0000", false},
        {"after a letter",
         [this] {
             mix({"bra1"});
             fail(5);
         },
         "M00000", true},
        {"before a letter",
         [this] {
             fail(5);
             mix({"bra1"});
         },
         "00000M", true},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        // The second case kills its creature, so the third begins with a new one in the
        // laboratory.
        if (creature().dead()) enterWithNewCreature();
        sample.mixing();
        EXPECT_EQ(lab().letras.value(), sample.code);
        fakes.dialogs.shown.clear();
        lab().Button2.click();
        EXPECT_EQ(creature().dead(), sample.lethal);
        EXPECT_EQ(fakes.dialogs.texts(), sample.lethal ? said({" fez um veneno letal!"}) : Texts{});
        expectEmptyFlask();
    }
}

TEST_F(LaboratoryPotionsTest, APoisonAfterARecipeGivesTheRecipeFirstAndThenKills) {
    mix({"bra1", "azu1", "verm1"});
    moon(kNewMoon);
    // "verm2" is red, so under the wrong moon it adds its "0" five times while "MA" stays finished
    // with its strength of 1.
    for (int i = 0; i < 5; ++i) ingredient("verm2").click();
    EXPECT_EQ(lab().letras.value(), "MAT00000");
    EXPECT_EQ(lab().pronto.text(), "s");
    const std::int32_t bonus = creature().strengthBonus().number();
    lab().Button2.click();
    // The recipe works before the poison: the bonus rises by 1 although the creature dies of the
    // same mixture.
    EXPECT_EQ(creature().strengthBonus().number(), bonus + 1);
    EXPECT_EQ(fakes.dialogs.texts(), said({" está mais forte!", " fez um veneno letal!"}));
    EXPECT_EQ(creature().line(c::kLifeState), marker::kDead);
    // The death closes the laboratory window.
    EXPECT_FALSE(lab().showing());
    expectEmptyFlask();
}

TEST_F(LaboratoryPotionsTest, APoisonAfterARecipeThatAlreadyKilledKillsNoMore) {
    // Deaths must be ticked among the log's categories for the count of entries below to tell how
    // often the creature died.
    game->reg().categories[static_cast<std::size_t>(EventLogWindow::Fact::Deaths)].setChecked(true);
    const std::size_t entries = game->reg().lista.items().size();
    // "Sangue de Dragão" makes "FUL" take 50 confidence from 20; five boosters out of their moon then
    // spell the poison without spoiling the recipe.
    mix({"bra3", "azu5", "verd2", "verm5"});
    moon(kNewMoon);
    for (int i = 0; i < 5; ++i) ingredient("verm2").click();
    EXPECT_EQ(lab().letras.value(), "FULD00000");
    lab().Button2.click();
    EXPECT_EQ(creature().line(c::kLifeState), marker::kDead);
    EXPECT_EQ(fakes.dialogs.texts(), said({" está mais desanimado..."}));
    // One new entry means one death, as a second killing by the poison would add another. The
    // check also guards the reading of the last entry below.
    ASSERT_EQ(game->reg().lista.items().size(), entries + 1);
    EXPECT_EQ(game->reg().lista.items().back(), main().dateText() + ": Morre " + creature().name() + "!");
    expectEmptyFlask();
}

TEST_F(LaboratoryPotionsTest, TheFlaskColourWrapsAt32BitsAndShowsItsLowThreeBytes) {
    struct Case {
        const char* name;
        std::function<void()> mixing;
        std::uint32_t colour;
        Color shown;
    };
    const Case cases[] = {
        // 99999999 = 0x05F5E0FF: the high byte does not show.
        {"one orange essence", [this] { mix({"verd1"}); }, 99999999u, {0xFF, 0xE0, 0xF5}},
        // 43 × 99999999 = 4299999957, less 2^32 = 5032661 = 0x4CCAD5.
        {"forty-three orange essences",
         [this] {
             // Forty-three is the smallest number that passes 2^32, since 42 × 99999999 =
             // 4199999958 is still below 4294967296. At 3 power each they cost 129 of the
             // creature's 500.
             for (int i = 0; i < 43; ++i) mix({"verd1"});
         },
         5032661u,
         {0xD5, 0xCA, 0x4C}},
        // A failure letter adds no colour.
        {"a failure",
         [this] {
             mix({"bra1"});
             fail();
         },
         11111111u,
         {0xC7, 0x8A, 0xA9}},
        // 11111111 + 44444444 + 98765432 = 154320987 = 0x0932C05B.
        {"the dragon's blood on a finished mixture",
         [this] {
             // The mixture has to be finished first, because a booster adds its colour to nothing
             // less.
             mix({"bra1", "azu1", "verm5"});
         },
         154320987u,
         {0x5B, 0xC0, 0x32}},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        sample.mixing();
        EXPECT_EQ(lab().flaskColour(), sample.colour);
        // The shown colour takes the lowest byte of the sum first: 11111111 = 0x00A98AC7 gives C7,
        // 8A, A9.
        EXPECT_EQ(lab().bola.color(), sample.shown);
        lab().Button5.click();
        expectEmptyFlask();
    }
}

TEST_F(LaboratoryPotionsTest, TheMixtureOutlastsClosingAndPreparing) {
    expectEmptyFlask();
    mix({"bra1", "azu1", "verm1"});
    const std::uint32_t colour = lab().flaskColour();
    // Closing and coming back neither applies nor empties the mixture. Letters, finished mark,
    // strength, recipe and colour have to survive together, since applying the mixture later
    // depends on more than its letters.
    lab().close();
    main().but(9).click();
    EXPECT_EQ(lab().letras.value(), "MAT");
    EXPECT_EQ(lab().pronto.text(), "s");
    EXPECT_EQ(lab().efeito.text(), "1");
    EXPECT_EQ(lab().recipe, "MA");
    EXPECT_EQ(lab().flaskColour(), colour);
    lab().Button5.click();
    expectEmptyFlask();
}

}  // namespace
}  // namespace mrv
