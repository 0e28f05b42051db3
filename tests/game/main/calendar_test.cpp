#include "game/activities/circle_window.h"
#include "game/activities/school_window.h"
#include "game/life/creation_window.h"
#include "game/main/main_window.h"
#include "game/world/music_window.h"
#include "game/world/world_window.h"
#include "records/creature_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

namespace c = creature;

// At normal speed (500 ms) a week lasts 3.5 s and the moon moves one step every 0.5 s.
constexpr Millis kWeek = 3500;
constexpr Millis kStep = 500;

// What the turn of the year leaves of an open creature.
struct Yearly {
    std::int32_t ownerConfidence;
    std::int32_t humour;
    std::int32_t power;
    std::int32_t counterMagic;
    bool elementOffered;

    bool operator==(const Yearly&) const = default;
};

void PrintTo(const Yearly& yearly, std::ostream* out) {
    *out << "owner confidence " << yearly.ownerConfidence << ", humour " << yearly.humour << ", power "
         << yearly.power << ", counter-magic " << yearly.counterMagic << ", element blessing "
         << (yearly.elementOffered ? "offered" : "not offered");
}

Yearly yearlyOf(Game& game) {
    CreationWindow& creation = game.novo();
    return {creation.donoconf.number(), creation.humor.number(), creation.poder.number(),
            creation.CharMemo.number(c::kCounterMagic), game.main().bonel.enabled()};
}

// A game in the last week of a year ruled by Aura, with "Gato" for the Yule familiar, and an open
// creature born under Aura (at age 30, now 500): owner confidence 20, humour 25, power 20 of at most 38,
// no familiar, no counter-magic. `changes` go over those lines.
void openAtTheEndOfTheYear(testing::GameFixture& fixture,
                           const std::vector<std::pair<int, std::string>>& changes) {
    fixture.setWorldLine(world::kWeek, "48");
    fixture.start();
    std::vector<std::pair<int, std::string>> lines = {
        {c::kBirthElement, "Aura"}, {c::kAge, "500"},          {c::kLifeSpan, "90000"},
        {c::kMaxPower, "38"},       {c::kPower, "20"},         {c::kOwnerConfidence, "20"},
        {c::kHumour, "25"},         {c::kFamiliarName, "Nil"}, {c::kCounterMagic, "0"},
    };
    lines.insert(lines.end(), changes.begin(), changes.end());
    fixture.openCreature(lines);
}

class CalendarTest : public testing::GameTest {
  protected:
    MainWindow& main() { return game->main(); }
};

TEST_F(CalendarTest, TheLastWeekOfTheYearWrapsToSamhainOfTheNext) {
    setWorldLine(world::kWeek, "48");
    start();
    EXPECT_EQ(main().datacap.caption(), "Outono de 12");
    scheduler.advance(kWeek);
    EXPECT_EQ(main().semana.text(), "1");
    EXPECT_EQ(main().ano.text(), "13");
    EXPECT_EQ(main().sabacap.caption(), "Samhain");
    EXPECT_EQ(main().datacap.caption(), "Outono de 13");
    scheduler.advance(kWeek);
    EXPECT_EQ(main().sabacap.caption(), "");
}

TEST_F(CalendarTest, SabbatsAndSeasonsComeInTheirWeeks) {
    struct Case {
        const char* weekBefore;
        const char* sabbat;
        const char* season;
        const char* picture;
    };
    const Case cases[] = {
        {"7", "Yule", "Inverno", "img2/inver.bmp"},
        {"15", "Imbolc", "Outono", nullptr},
        {"19", "Ostara", "Primavera", "img2/prima.bmp"},
        {"24", "Beltane", "Outono", nullptr},
        {"31", "Litha", "Verão", "img2/verao.bmp"},
        {"36", "Lammas", "Outono", nullptr},
        // Already autumn: the season does not change.
        {"43", "Mabon", "Outono", nullptr},
        {"10", "", "Outono", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weekBefore);
        testing::GameFixture fixture;
        fixture.setWorldLine(world::kWeek, c.weekBefore);
        fixture.start();
        MainWindow& main = fixture.game->main();
        main.bonsazon.setEnabled(true);
        fixture.scheduler.advance(kWeek);
        EXPECT_EQ(main.sabacap.caption(), c.sabbat);
        EXPECT_EQ(main.sazon.text(), c.season);
        if (c.picture) {
            EXPECT_EQ(main.sazonpic.picture().path, fixture.dir() + c.picture);
            EXPECT_FALSE(main.bonsazon.enabled());
        }
    }
}

TEST_F(CalendarTest, ANewMoonAtStartHoldsThenWaxes) {
    setWorldLine(world::kMoonPhase, "3");
    start();
    EXPECT_EQ(main().luacap.caption(), "Nova");
    EXPECT_EQ(main().shape.geometry()->left, 8);
    scheduler.advance(7 * kStep);  // the hold ends and the shadow starts moving
    EXPECT_EQ(main().luacap.caption(), "Nova");
    scheduler.advance(kStep);
    EXPECT_EQ(main().luacap.caption(), "Crescente");
    EXPECT_EQ(main().luapos.text(), "9");
}

TEST_F(CalendarTest, OneLunarCycleLasts47Periods) {
    start();
    EXPECT_EQ(main().luacap.caption(), "Cheia");
    EXPECT_EQ(main().luapos.text(), "-9");
    const std::pair<Millis, const char*> phases[] = {
        {8 * kStep, "Minguante"},  // the 7-period hold plus the first step
        {16 * kStep, "Nova"},      // positions -8 to 7
        {8 * kStep, "Crescente"},  // hold at 8, then 9
        {15 * kStep, "Cheia"},     // positions 9 to 23, then 24 jumps back to -9
    };
    for (const auto& [wait, phase] : phases) {
        scheduler.advance(wait - 1);
        EXPECT_NE(main().luacap.caption(), phase);
        scheduler.advance(1);
        EXPECT_EQ(main().luacap.caption(), phase);
    }
    EXPECT_EQ(main().luapos.text(), "-9");
}

TEST_F(CalendarTest, ASpeedChangeRestartsTheRunningWeek) {
    start();
    scheduler.advance(3000);
    main().chooseSpeed(main().Rapido1);
    EXPECT_EQ(main().aviso.text(), "Velocidade rápida: 1 ano = 04:05\n");
    EXPECT_TRUE(main().Rapido1.checked());
    EXPECT_FALSE(main().Normal1.checked());
    scheduler.advance(7 * 300 - 1);
    EXPECT_EQ(main().semana.text(), "3");
    scheduler.advance(1);
    EXPECT_EQ(main().semana.text(), "4");
    EXPECT_EQ(main().agetimer.interval(), 300);
    EXPECT_EQ(main().luamovetimer.interval(), 300);

    main().chooseSpeed(main().Rapido1);  // the same speed changes only the message
    scheduler.advance(7 * 300);
    EXPECT_EQ(main().semana.text(), "5");
}

TEST_F(CalendarTest, ANewRulingElementRecoloursTheCreatedWindows) {
    start();
    main().elem.store("Fogo");
    const Color fireGold{0xF9, 0xC8, 0x06};
    const Color fireRed{0xBE, 0x41, 0x41};
    EXPECT_EQ(main().dirpanel.color(), fireGold);
    EXPECT_EQ(main().baipanel.color(), fireGold);
    EXPECT_EQ(main().falacombo.color(), fireRed);
    EXPECT_EQ(main().shapin.color(), fireRed);
    EXPECT_EQ(main().shapin.outline(), fireGold);
    EXPECT_EQ(main().elecap.caption(), "Fogo");
    EXPECT_EQ(main().b(1).picture().path, dir() + "img2/fo1.bmp");
    EXPECT_EQ(main().b(5).picture().path, dir() + "img2/fo5.bmp");
    EXPECT_EQ(game->mundo().color(), fireGold);
    // The circle is not among the windows that follow the element: it keeps its black.
    EXPECT_EQ(game->circ().color(), (Color{0, 0, 0}));

    main().elem.store("Nada");
    EXPECT_EQ(main().dirpanel.color(), fireGold);
    EXPECT_EQ(main().elecap.caption(), "Nada");

    // Darkness has black text fields: what is typed in them must show in white.
    main().elem.store("Trevas");
    const Color white{255, 255, 255};
    EXPECT_EQ(main().falacombo.fontColor(), white);
    EXPECT_EQ(game->esc().sa.fontColor(), white);
    EXPECT_EQ(game->musi().tema.fontColor(), white);
}

TEST_F(CalendarTest, StartUpHandlersReachNoWindowNotYetCreated) {
    setWorldLine(world::kWeek, "15");
    start();
    // Week 16 stores "0" into the circle's wheel only once the circle exists.
    game->circ().roda.store("5");
    scheduler.advance(kWeek);
    EXPECT_EQ(game->circ().roda.text(), "0");
    EXPECT_TRUE(game->circ().Button1.enabled());
}

TEST_F(CalendarTest, TheAgeTickRunsOnlyWhileACreatureIsOpen) {
    start();
    scheduler.advance(10 * kStep);
    EXPECT_EQ(game->novo().idade.text(), "0");
    openCreature();
    EXPECT_TRUE(main().but(4).enabled());
    scheduler.advance(10 * kStep);
    EXPECT_EQ(game->novo().idade.text(), "10");
    main().ativo.store("n");
    scheduler.advance(10 * kStep);
    EXPECT_EQ(game->novo().idade.text(), "10");
    EXPECT_FALSE(main().but(4).enabled());
}

// Every year costs 1 of owner confidence and 1 of humour and gives (maximum power div 10) + 1 of power:
// from 20, 25 and 20 of at most 38 that is 19, 24 and 20 + 3 + 1 = 24, unless a familiar says otherwise.
TEST_F(CalendarTest, TheTurnOfTheYearChangesTheOpenCreature) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> changes;
        Yearly after;
    };
    const Case cases[] = {
        {"born under the ruling element", {}, {19, 24, 24, 0, true}},
        {"born under another element", {{c::kBirthElement, "Fogo"}}, {19, 24, 24, 0, false}},
        // 24 * 75 / 100 = 18.
        {"a familiar of another element",
         {{c::kFamiliarName, "Corvo"}, {c::kFamiliarElement, "Fogo"}},
         {19, 24, 18, 0, true}},
        {"a familiar of the ruling element",
         {{c::kFamiliarName, "Corvo"}, {c::kFamiliarElement, "Aura"}},
         {19, 24, 24, 1, true}},
        // 35 + 4 is held at 38 before the familiar's share: 38 * 75 / 100 = 28.
        {"a familiar of another element near full power",
         {{c::kPower, "35"}, {c::kFamiliarName, "Corvo"}, {c::kFamiliarElement, "Fogo"}},
         {19, 24, 28, 0, true}},
        // Samhain comes before the new year: the Yule familiar is gone when the year would weaken it.
        {"the Yule familiar",
         {{c::kFamiliarName, "Gato"}, {c::kFamiliarElement, "Fogo"}},
         {19, 24, 24, 0, true}},
        {"not yet born", {{c::kAge, "5"}}, {19, 24, 24, 0, false}},
        {"dead", {{c::kLifeState, "Morto"}}, {19, 24, 24, 0, true}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        testing::GameFixture fixture;
        openAtTheEndOfTheYear(fixture, test.changes);
        fixture.game->main().bonel.setEnabled(true);
        fixture.scheduler.advance(kWeek);
        ASSERT_EQ(fixture.game->main().ano.text(), "13");
        EXPECT_EQ(yearlyOf(*fixture.game), test.after);
        EXPECT_EQ(fixture.fakes.dialogs.errorsNotRead(), std::vector<std::string>{});
    }
}

TEST_F(CalendarTest, TheTurnOfTheYearLeavesAClosedCreatureAlone) {
    openAtTheEndOfTheYear(*this, {{c::kFamiliarName, "Corvo"}, {c::kFamiliarElement, "Aura"}});
    main().CloseCreature();
    const Yearly closed = yearlyOf(*game);
    main().bonel.setEnabled(true);
    scheduler.advance(kWeek);
    ASSERT_EQ(main().ano.text(), "13");
    EXPECT_EQ(yearlyOf(*game),
              (Yearly{closed.ownerConfidence, closed.humour, closed.power, closed.counterMagic, false}));
}

// The familiar granted at Yule stays through winter and leaves when the next year begins.
TEST_F(CalendarTest, TheYuleFamiliarLeavesAtSamhain) {
    struct Case {
        const char* weekBefore;
        const char* familiar;
        const char* after;
    };
    const Case cases[] = {
        {"48", "Gato", "Nil"},
        {"48", "Corvo", "Corvo"},
        {"7", "Gato", "Gato"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.weekBefore) + " " + test.familiar);
        testing::GameFixture fixture;
        openAtTheEndOfTheYear(fixture, {{c::kFamiliarName, test.familiar}, {c::kFamiliarElement, "Aura"}});
        fixture.game->main().semana.store(test.weekBefore);
        fixture.scheduler.advance(kWeek);
        EXPECT_EQ(fixture.game->novo().CharMemo.line(c::kFamiliarName), test.after);
        EXPECT_EQ(fixture.fakes.dialogs.errorsNotRead(), std::vector<std::string>{});
    }
}

TEST_F(CalendarTest, ABadWeekFailsEachTickAndTheClockGoesOn) {
    setWorldLine(world::kWeek, "três");
    start();
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<std::string>{"'três' is not a valid integer value"});
    scheduler.advance(kWeek);
    EXPECT_EQ(fakes.dialogs.errors().size(), 2u);
    EXPECT_EQ(main().luacap.caption(), "Cheia");
}

}  // namespace
}  // namespace mrv
