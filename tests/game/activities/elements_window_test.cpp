/*
 * Runs the window in which a creature spends power to raise one of the element counts of its
 * world, and checks who rules afterwards. The fixture writes world lines first, starts the game on
 * them, then opens a creature and clicks through to the window, so its helpers have to be called
 * in that order. A press is checked in several places that must agree: the count in the window,
 * the world line behind it, the leading score and the name of the ruling element. Other tests
 * cover the choice of a ruler at start-up and the reading of counts when the window opens again.
 */
#include "game/activities/elements_window.h"

#include "game/life/encounter_window.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/world_window.h"
#include "records/creature_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
using Lines = std::vector<std::string>;
using Scores = std::vector<std::pair<int, const char*>>;

// Both the creature's code and, in reign(), the world's ruler code. The match between the two is
// what makes Bicho the ruler.
constexpr const char* kOwnCode = "#AURDRAUCHO1";

// Bicho, a creature of Fogo with 10 points of power, strengthens the elements of a world ruled by Aura.
class ElementsTest : public testing::GameTest {
  protected:
    // World lines are set before start() because the start-up choice of a ruler works on them. The
    // default leading score of 50 keeps small gains from changing the ruler: a count going from 0
    // to 10 leaves Aura in place.
    void startWith(const Scores& scores, const char* leading = "50") {
        setWorldLine(world::kName, "Aurora");
        setWorldLine(world::kHighestElementScore, leading);
        for (const auto& [line, score] : scores) setWorldLine(line, score);
        start();
    }
    // The changes go after the defaults, so a line given twice takes its later value: passing a
    // birth element of Lua overrides Fogo. Needs a started game.
    void openBicho(const std::vector<std::pair<int, std::string>>& changes = {}) {
        std::vector<std::pair<int, std::string>> lines = {{c::kBirthElement, "Fogo"}, {c::kCode, kOwnCode}};
        lines.insert(lines.end(), changes.begin(), changes.end());
        openCreature(lines);
        main().EnableActivityButtons();
        main().but(5).click();
    }
    // Can be called with the window already open, as the ruler code counts at the moment of the
    // press. It has to come before the press that should gain from it.
    void reign() { main().info.setLine(world::kRulerCode, kOwnCode); }

    // Finds the table entry by its displayed name, accents included. A misspelt name throws, so
    // the test fails there instead of pressing some other button.
    const ElementsWindow::Element& element(const std::string& name) {
        for (const auto& element : ElementsWindow::kElements) {
            if (element.name == name) return element;
        }
        throw std::logic_error("no element " + name);
    }
    // The table holds pointers to members, so an entry yields a field only when combined with the
    // window of the running game.
    Edit& count(const std::string& name) { return window().*element(name).count; }
    void press(const std::string& name) { (window().*element(name).button).click(); }
    std::string ruling() { return main().info.line(world::kRulingElement); }

    MainWindow& main() { return game->main(); }
    ElementsWindow& window() { return game->window<ElementsWindow>(); }
};

// Bicho is of Fogo, so Água is the one closed button. The leading score is kept in a field that
// stays hidden, and the back panel shows only while the window is open.
TEST_F(ElementsTest, OpensOverTheColumnWithTheOpposedElementClosedToTheCreature) {
    startWith({});
    openBicho();
    EXPECT_TRUE(window().showing());
    EXPECT_TRUE(main().backpanel.visible());
    for (const auto& element : ElementsWindow::kElements) {
        EXPECT_EQ((window().*element.button).enabled(), element.name != std::string("Água")) << element.name;
        EXPECT_TRUE((window().*element.count).readOnly());
    }
    EXPECT_FALSE(window().max.visible());
    EXPECT_EQ(window().elepic.picture().path, dir() + "img2/elementos.bmp");
    window().close();
    EXPECT_FALSE(main().backpanel.visible());
}

// Opposition runs both ways in four pairs: Aura and Trevas, Planta and Lua, Terra and Ar, Água and
// Fogo. The table gives the creature's element and the name of the button it must find closed.
TEST_F(ElementsTest, ACreatureOfEachElementFindsOnlyTheOpposedElementClosed) {
    const std::pair<const char*, const char*> opposed[] = {
        {"Aura", "trbut"},  {"Trevas", "aubut"}, {"Planta", "lubut"}, {"Lua", "plbut"},
        {"Terra", "arbut"}, {"Ar", "tebut"},     {"Água", "fobut"},   {"Fogo", "agbut"},
    };
    startWith({});
    for (const auto& [own, closed] : opposed) {
        SCOPED_TRACE(own);
        openBicho({{c::kBirthElement, own}});
        for (const auto& element : ElementsWindow::kElements) {
            const Button& button = window().*element.button;
            EXPECT_EQ(button.enabled(), button.name() != closed) << button.name();
        }
        window().close();
    }
}

// The closed "+" tells whose element closes it; once a creature of another element opens the window it
// is a plain button again.
TEST_F(ElementsTest, TheClosedElementSaysItIsOpposedToTheCreaturesOwn) {
    struct Case {
        const char* own;
        const char* closed;
        const char* hint;
    };
    const Case cases[] = {
        {"Aura", "trbut", "Um morvelo de Aura não pode fortalecer Trevas, o Elemento oposto ao seu"},
        {"Trevas", "aubut", "Um morvelo de Trevas não pode fortalecer Aura, o Elemento oposto ao seu"},
        {"Fogo", "agbut", "Um morvelo de Fogo não pode fortalecer Água, o Elemento oposto ao seu"},
        {"Lua", "plbut", "Um morvelo de Lua não pode fortalecer Planta, o Elemento oposto ao seu"},
    };
    startWith({});
    // One game serves all the cases, so a hint left over from the previous creature would show.
    // Trevas is closed in the first case and must read "Fortalecer Trevas" again in the second.
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.own);
        openBicho({{c::kBirthElement, sample.own}});
        for (const auto& element : ElementsWindow::kElements) {
            const Button& button = window().*element.button;
            if (button.name() == sample.closed) {
                EXPECT_EQ(button.hint(), sample.hint);
            } else {
                EXPECT_EQ(button.hint(), "Fortalecer " + std::string(element.name));
            }
        }
        window().close();
    }
}

// The gain is 1 for any open element, 2 more for the creature's own and 7 more if it reigns: 1 + 2
// + 7 = 10 for Fogo under a reigning Bicho. The price stays at one point of power whatever the
// gain.
TEST_F(ElementsTest, APressAddsOneThreeEightOrTenForOnePointOfPower) {
    struct Case {
        const char* pressed;
        bool reigns;
        std::int32_t gain;
    };
    for (const Case& sample :
         {Case{"Terra", false, 1}, Case{"Fogo", false, 3}, Case{"Terra", true, 8}, Case{"Fogo", true, 10}}) {
        SCOPED_TRACE(std::string(sample.pressed) + (sample.reigns ? " reigning" : ""));
        // Starting again for each case brings the count back to 0 and the power to 10, which the
        // exact figures below rely on.
        startWith({});
        openBicho();
        if (sample.reigns) reign();
        press(sample.pressed);
        EXPECT_EQ(count(sample.pressed).text().number(), sample.gain);
        EXPECT_EQ(main().info.number(world::elementScoreLine(sample.pressed)), sample.gain);
        EXPECT_EQ(game->creature().livePower().number(), 9);
        EXPECT_EQ(ruling(), "Aura");
    }
}

TEST_F(ElementsTest, WithoutPowerNothingChanges) {
    startWith({});
    openBicho({{c::kPower, "0"}});
    press("Fogo");
    EXPECT_EQ(fakes.dialogs.texts(), Lines{"Bicho não tem poder suficiente!"});
    EXPECT_EQ(count("Fogo").value(), "0");
    EXPECT_EQ(game->creature().livePower().number(), 0);
}

// Reaching the leading count is not enough. Ar goes from 38 to 39, then ties with Terra at 40, and
// rules only at 41, which becomes the new leading count.
TEST_F(ElementsTest, AnElementMustPassTheLeadingCountToRule) {
    startWith({{11, "40"}, {12, "38"}}, "40");
    openBicho();
    EXPECT_EQ(ruling(), "Terra");
    Lines seen;
    for (int i = 0; i < 3; ++i) {
        press("Ar");
        seen.push_back(count("Ar").value() + " " + main().elem.text());
    }
    EXPECT_EQ(seen, (Lines{"39 Terra", "40 Terra", "41 Ar"}));
    EXPECT_EQ(ruling(), "Ar");
    EXPECT_EQ(main().info.line(world::kHighestElementScore), "41");
    EXPECT_EQ(window().max.value(), "41");
}

TEST_F(ElementsTest, ACountAbove100TakesTheLeadWith1) {
    startWith({{14, "99"}}, "99");
    openBicho();
    reign();
    EXPECT_EQ(ruling(), "Fogo");
    // 99 + 1 = 100 leads; + 2 = 102 is above 100 and leads with 1; + 7 = 8.
    press("Fogo");
    // The limit is checked after each part of the gain, not on the total: a single check on 99 +
    // 10 = 109 would leave 1 instead of 8.
    EXPECT_EQ(count("Fogo").value(), "8");
    EXPECT_EQ(window().max.value(), "8");
    EXPECT_EQ(main().info.line(world::kHighestElementScore), "8");
    EXPECT_EQ(main().info.line(14), "8");
    EXPECT_EQ(ruling(), "Fogo");
}

TEST_F(ElementsTest, AnElementThatWrappedLeadsWith1UntilAnotherPassesIt) {
    startWith({{14, "100"}}, "100");
    // A creature of Lua adds a plain 1 to both Fogo and Terra, so 100 + 1 = 101 wraps to exactly
    // 1. Bicho's usual Fogo would add 2 more and end at 3.
    openBicho({{c::kBirthElement, "Lua"}});
    press("Fogo");
    EXPECT_EQ(count("Fogo").value(), "1");
    EXPECT_EQ(window().max.value(), "1");
    EXPECT_EQ(ruling(), "Fogo");
    // Terra only ties at 1 here; the second press brings it to 2 and it passes Fogo.
    press("Terra");
    EXPECT_EQ(ruling(), "Fogo");
    press("Terra");
    EXPECT_EQ(ruling(), "Terra");
}

TEST_F(ElementsTest, AtStartUpTheHighestStoredCountRules) {
    struct Case {
        const char* what;
        Scores scores;
        const char* leading;
        const char* rules;
        const char* leadingAfter;
    };
    // A tie between Aura and Fogo goes to Aura, and with all counts at 0 the stored ruler stays.
    // In the last case 150 is above 100 and leads with 1, so Planta's 3 passes it and becomes the
    // leading count.
    const Case cases[] = {
        {"Aura and Fogo tied", {{7, "10"}, {14, "10"}, {9, "4"}}, "10", "Aura", "10"},
        {"Fogo highest", {{7, "10"}, {14, "12"}}, "12", "Fogo", "12"},
        {"all at 0", {}, "0", "Trevas", "0"},
        {"a count above 100 leads with 1, then the next takes it",
         {{8, "150"}, {9, "3"}},
         "3",
         "Planta",
         "3"},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        // Trevas is stored as ruler beforehand, so a result of Aura, Fogo or Planta can only come
        // from the choice made at start-up.
        setWorldLine(world::kRulingElement, "Trevas");
        startWith(sample.scores, sample.leading);
        EXPECT_EQ(ruling(), sample.rules);
        EXPECT_EQ(main().elem.text(), sample.rules);
        EXPECT_EQ(window().max.value(), sample.leadingAfter);
        // Clears the counts for the next case. Without this, Fogo's 12 would still be there in the
        // case that needs them all at 0.
        for (int line = 7; line <= 14; ++line) setWorldLine(line, "0");
    }
}

TEST_F(ElementsTest, TakingTheLeadRecoloursEveryWindow) {
    // Aura and Terra start level at 50, so the single point Terra gains is enough to pass the
    // leading count.
    startWith({{7, "50"}, {11, "50"}});
    openBicho();
    const auto encounterBefore = game->enc().Panel1.color();
    const auto ownBefore = window().color();
    press("Terra");
    EXPECT_EQ(main().elem.text(), "Terra");
    EXPECT_NE(game->enc().Panel1.color(), encounterBefore);
    EXPECT_NE(window().color(), ownBefore);
    EXPECT_EQ(window().color(), main().baipanel.color());
    EXPECT_EQ(window().terra.color(), main().falacombo.color());
}

TEST_F(ElementsTest, OpeningAgainReadsTheCountsOfANewlyDefinedWorld) {
    startWith({{11, "45"}}, "50");
    openBicho();
    press("Terra");
    window().close();
    // A world defined since: every count 0 but the chosen element's 50, which leads.
    for (int line = 7; line <= 14; ++line) main().info.setLine(line, "0");
    // The chosen element is Água, which is closed to Bicho; its count must still be shown when the
    // window opens.
    main().info.setLine(13, "50");
    main().info.setLine(world::kHighestElementScore, "50");
    main().info.setLine(world::kRulingElement, "Água");
    main().elem.store("Água");

    main().but(5).click();
    EXPECT_EQ(count("Terra").value(), "0");
    EXPECT_EQ(count("Água").value(), "50");
    press("Terra");
    // 0 + 1 = 1 shows that the press builds on the new world's count; the earlier 46 would have
    // given 47. Água keeps the lead with 50.
    EXPECT_EQ(main().info.line(11), "1");
    EXPECT_EQ(main().info.line(13), "50");
    EXPECT_EQ(ruling(), "Água");
}

}  // namespace
}  // namespace mrv
