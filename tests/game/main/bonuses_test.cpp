/*
 * Checks the blessings a creature can claim when the moon, season or element of its birth returns:
 * when the main window's buttons offer them, what a click changes and when the offer or its effect
 * ends. SetUp() opens one creature for the whole test, and bornAt() then sets its birth line,
 * moves the calendar to the matching value and resets the live values. That order matters, because
 * the offer is decided when the calendar cell changes. After the click, live() and message()
 * collect the result for comparison. Cases in a loop share the same game, so whatever bornAt()
 * does not reset carries over to the next one.
 */
#include "game/life/creation_window.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

namespace c = creature;

// The live values a blessing may change, read after it.
struct Live {
    std::int32_t humour;
    std::int32_t confidence;
    std::int32_t power;
    // The two bonuses are temporary additions kept apart from the strength and intelligence in the
    // record; they drop back to 0 ten seconds after the blessing.
    std::int32_t strengthBonus;
    std::int32_t intelligenceBonus;
    std::int32_t strengthPractice;
    std::int32_t intelligencePractice;
    std::int32_t powerPractice;
    // Unlike the other values, this one is read from a line of the creature's record, so bornAt()
    // does not reset it.
    std::int32_t counterMagic;

    // Compares all nine values, so a blessing that touches something it should leave alone fails
    // the test too.
    bool operator==(const Live&) const = default;
};

// GoogleTest finds this by argument lookup, which is why it sits in the namespace of Live. Without
// it a failed comparison would print the raw bytes of the struct.
void PrintTo(const Live& live, std::ostream* out) {
    *out << "humour " << live.humour << ", confidence " << live.confidence << ", power " << live.power
         << ", bonuses " << live.strengthBonus << "/" << live.intelligenceBonus << ", practice "
         << live.strengthPractice << "/" << live.intelligencePractice << "/" << live.powerPractice
         << ", counter-magic " << live.counterMagic;
}

// A creature born under a full moon, in autumn, under Aura, old enough for blessings: strength 8,
// intelligence 12, maximum power 7, at humour 25, confidence 30, power 2, every practice count 0.
class BonusesTest : public testing::GameTest {
  protected:
    // The world line is set before start() so that the game loads it. The humour, confidence and
    // power that the tests count from are not set here but in bornAt().
    void SetUp() override {
        setWorldLine(world::kName, "Aurora");
        start();
        openCreature({{c::kBirthElement, "Aura"},
                      {c::kBirthSeason, "Outono"},
                      {c::kBirthMoon, "Cheia"},
                      {c::kAge, "500"},
                      {c::kLifeSpan, "90000"},
                      {c::kStrength, "8"},
                      {c::kIntelligence, "12"},
                      {c::kMaxPower, "7"},
                      {c::kOwnerConfidence, "20"},
                      {c::kCounterMagic, "0"}});
    }

    MainWindow& main() { return game->main(); }
    CreationWindow& novo() { return game->novo(); }

    // The creature was born at `when`, and the calendar has just come to it.
    void bornAt(int line, const std::string& when, ValueCell& calendar, const std::string& calendarText) {
        // The birth line has to be in place before the calendar moves, since the change of the
        // calendar is what compares the two.
        novo().CharMemo.setLine(line, when);
        // The calendar may already stand at the wanted value, as the game begins in autumn under a
        // full moon. Passing through another text makes the next store a real change.
        calendar.store("placeholder");
        calendar.store(calendarText);
        // Written after the calendar has moved, so anything that change did to these cells is
        // overwritten and every blessing starts from the same numbers. This also clears the
        // bonuses and practice counts left by the case before.
        for (const auto& [cell, value] : {std::pair<ValueCell*, const char*>{&novo().humor, "25"},
                                          {&novo().conf, "30"},
                                          {&novo().poder, "2"},
                                          {&novo().bf, "0"},
                                          {&novo().bi, "0"},
                                          {&novo().ifor, "0"},
                                          {&novo().iint, "0"},
                                          {&novo().ipod, "0"}}) {
            cell->store(value);
        }
    }

    Live live() {
        CreationWindow& creation = novo();
        // The values are matched to the fields of Live by position, so both lists must keep the
        // same order.
        return {creation.humor.number(), creation.conf.number(), creation.poder.number(),
                creation.bf.number(),    creation.bi.number(),   creation.ifor.number(),
                creation.iint.number(),  creation.ipod.number(), creation.CharMemo.number(c::kCounterMagic)};
    }

    std::string message() {
        std::string text = main().aviso.text();
        // Takes off the one line break that ends a message. The test for empty text comes first
        // because back() may not be called on an empty string.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
};

// The full moon adds the strength of 8 as a bonus, the crescent the intelligence of 12, and each
// gives 5 practice in its own value. The new moon raises power from 2 to the maximum of 7,
// confidence to 50 and drops humour to 1. The waning moon changes none of these values; its faster
// ageing has a test of its own.
TEST_F(BonusesTest, EachMoonBlessingAndItsMessage) {
    struct Case {
        const char* phase;
        const char* name;
        Live after;
        const char* message;
    };
    const Case cases[] = {
        {"1", "Cheia", {25, 30, 2, 8, 0, 5, 0, 0, 0}, "Bicho recebeu a bênção da Lua Cheia. Força duplica."},
        {"4",
         "Crescente",
         {25, 30, 2, 0, 12, 0, 5, 0, 0},
         "Bicho recebeu a bênção da Lua Crescente. Inteligência duplica."},
        {"3",
         "Nova",
         {1, 50, 7, 0, 0, 0, 0, 0, 0},
         "Bicho recebeu a bênção da Lua Nova. Confiança perfeita, Poder total, Depressão."},
        {"2",
         "Minguante",
         {25, 30, 2, 0, 0, 0, 0, 0, 0},
         "Bicho recebeu a bênção da Lua Minguante. Envelhecimento acelerado."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        bornAt(c::kBirthMoon, test.name, main().lua, test.phase);
        // An assertion rather than an expectation: without the offer, the checks after the click
        // would mean nothing.
        ASSERT_TRUE(main().bonlua.enabled());
        main().bonlua.click();
        EXPECT_EQ(live(), test.after);
        EXPECT_EQ(message(), test.message);
        // An offer can be used once; the click takes it away.
        EXPECT_FALSE(main().bonlua.enabled());
    }
}

TEST_F(BonusesTest, TheWaningMoonAgesTheCreatureAsFastAsTheClockAllowsUntilTheNewMoon) {
    bornAt(c::kBirthMoon, "Minguante", main().lua, "2");
    main().bonlua.click();
    // Read after the click, so the difference below counts the clock's ticks alone.
    const std::int32_t before = novo().idade.number();
    // 1500 ms bring 100 ticks, one every 15 ms. At the normal 500 ms the same time would bring 3.
    scheduler.advance(15 * 100);
    EXPECT_EQ(novo().idade.number(), before + 100);

    // The new moon puts the age timer back to the normal interval.
    main().lua.store("3");
    EXPECT_EQ(main().agetimer.interval(), 500);
}

TEST_F(BonusesTest, EachSeasonBlessingAndItsMessage) {
    struct Case {
        const char* season;
        Live after;
        const char* message;
    };
    // Halves and quarters of the odd maximum power round toward zero.
    const Case cases[] = {
        {"Verão",
         {30, 30, 5, 8, 0, 15, 0, 0, 0},
         "Bicho recebeu a bênção do Verão. Força duplica, Poder + 50%, Humor + 5."},
        {"Outono",
         {25, 30, 3, 2, 3, 10, 10, 10, 0},
         "Bicho recebeu a bênção do Outono. Força + 25%, Inteligência + 25%, Poder + 25%."},
        {"Inverno",
         {20, 30, 2, 0, 12, 0, 20, 0, 1},
         "Bicho recebeu a bênção do Inverno. Inteligência duplica, Humor - 5, Contramágica + 1."},
        {"Primavera",
         {25, 40, 7, 0, 0, 0, 0, 20, 0},
         "Bicho recebeu a bênção da Primavera. Poder total, Confiança + 10."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.season);
        // Winter raises this record line by 1. Without the reset, spring would start from 1 and
        // miss its expected 0.
        novo().CharMemo.setLine(c::kCounterMagic, "0");
        // The season cell holds the season's name, so one text serves as both birth and calendar;
        // the moon needs a phase number beside its name.
        bornAt(c::kBirthSeason, test.season, main().sazon, test.season);
        ASSERT_TRUE(main().bonsazon.enabled());
        main().bonsazon.click();
        EXPECT_EQ(live(), test.after);
        EXPECT_EQ(message(), test.message);
        EXPECT_FALSE(main().bonsazon.enabled());
    }
}

TEST_F(BonusesTest, TheElementBlessingGivesFullPower) {
    // The element's offer is decided when the year changes, so it is the year cell that moves here
    // and not the ruling element.
    bornAt(c::kBirthElement, "Aura", main().ano, "13");
    ASSERT_TRUE(main().bonel.enabled());
    main().bonel.click();
    EXPECT_EQ(novo().poder.number(), 7);
    EXPECT_EQ(message(), "Bicho recebeu a bênção do Elemento. Poder total.");
    EXPECT_FALSE(main().bonel.enabled());
}

TEST_F(BonusesTest, TheTemporaryBonusesFadeTenSecondsAfterTheBlessing) {
    bornAt(c::kBirthMoon, "Cheia", main().lua, "1");
    main().bonlua.click();
    // One millisecond short of ten seconds the bonus is still whole, and the next one removes it:
    // it ends at once and does not shrink step by step.
    scheduler.advance(9999);
    EXPECT_EQ(novo().bf.number(), 8);
    scheduler.advance(1);
    EXPECT_EQ(novo().bf.number(), 0);
}

// Each calendar change that may offer a blessing: the creature's line of birth, the calendar cell, the
// value that matches the birth of the sample creature, and the button.
struct Offer {
    const char* name;
    int birthLine;
    const char* birth;
    // The cell and the button are references into the running game, so a table of offers has to be
    // built inside a test, after SetUp() has started it.
    ValueCell& cell;
    const char* matching;
    Button& button;
};

TEST_F(BonusesTest, NothingIsOfferedBeforeBirth) {
    const Offer offers[] = {
        {"moon", c::kBirthMoon, "Cheia", main().lua, "1", main().bonlua},
        {"season", c::kBirthSeason, "Outono", main().sazon, "Outono", main().bonsazon},
        {"element", c::kBirthElement, "Aura", main().ano, "13", main().bonel},
    };
    // The sample is born at age 30.
    const std::pair<const char*, bool> ages[] = {{"29", false}, {"30", true}};
    for (const Offer& offer : offers) {
        for (const auto& [age, offered] : ages) {
            SCOPED_TRACE(std::string(offer.name) + " at age " + age);
            // The age goes in before bornAt() moves the calendar, because it counts at the moment
            // of that change. Age 29 is tried first, so its expected refusal does not follow an
            // offer made at age 30 on the same button.
            novo().idade.store(age);
            bornAt(offer.birthLine, offer.birth, offer.cell, offer.matching);
            EXPECT_EQ(offer.button.enabled(), offered);
        }
    }
}

// The calendar takes the same values as in the accepted cases and the birth differs instead, so a
// refusal can come from the mismatch alone.
TEST_F(BonusesTest, ABirthUnderAnotherMoonSeasonOrElementIsOfferedNothing) {
    const Offer offers[] = {
        {"moon", c::kBirthMoon, "Nova", main().lua, "1", main().bonlua},
        {"season", c::kBirthSeason, "Verão", main().sazon, "Outono", main().bonsazon},
        {"element", c::kBirthElement, "Fogo", main().ano, "13", main().bonel},
    };
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.name);
        bornAt(offer.birthLine, offer.birth, offer.cell, offer.matching);
        EXPECT_FALSE(offer.button.enabled());
    }
}

TEST_F(BonusesTest, AnUnusedOfferIsLostAtTheNextMoonOrSeason) {
    struct Case {
        Offer offer;
        const char* next;
    };
    const Case cases[] = {
        {{"moon", c::kBirthMoon, "Cheia", main().lua, "1", main().bonlua}, "2"},
        {{"season", c::kBirthSeason, "Outono", main().sazon, "Outono", main().bonsazon}, "Inverno"},
    };
    for (const auto& [offer, next] : cases) {
        SCOPED_TRACE(offer.name);
        bornAt(offer.birthLine, offer.birth, offer.cell, offer.matching);
        ASSERT_TRUE(offer.button.enabled());
        // The next value does not match the creature's birth, and the change withdraws the offer
        // although nobody used it.
        offer.cell.store(next);
        EXPECT_FALSE(offer.button.enabled());
    }
}

// The element's offer belongs to the year: a new ruling element leaves it, the next year takes it away.
TEST_F(BonusesTest, AnUnusedElementOfferLastsUntilTheNextYear) {
    bornAt(c::kBirthElement, "Aura", main().ano, "13");
    ASSERT_TRUE(main().bonel.enabled());
    main().elem.store("Fogo");
    EXPECT_TRUE(main().bonel.enabled());
    main().ano.store("14");
    EXPECT_FALSE(main().bonel.enabled());
}

TEST_F(BonusesTest, ABrokenLineStopsTheMoonBlessingWithTheButtonStillOffered) {
    bornAt(c::kBirthMoon, "Cheia", main().lua, "1");
    // Spoilt after bornAt(), so the offer already stands when the line becomes unreadable. The
    // blessing needs the strength to double it and fails there.
    novo().CharMemo.setLine(c::kStrength, "forte");
    EXPECT_FALSE(dispatcher.run([this] { main().bonlua.click(); }));
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<std::string>{"'forte' is not a valid integer value"});
    // The failure comes before the button is turned off, so the offer is not used up.
    EXPECT_TRUE(main().bonlua.enabled());
}

}  // namespace
}  // namespace mrv
