/*
 * Checks the rules that run when a life value changes: stages, limits, practice, death, moods and
 * fading bonuses. Most tests store a text in a cell of the creation window, which runs that cell's
 * change; the change may store again or alter other cells, the record and the main window, where
 * the results are read. The others advance the scheduler and let the game's timers do the same
 * work. A creature must be open first in the tests that depend on its record, and storing the text
 * a cell already holds runs nothing.
 */
#include "game/activities/circle_window.h"
#include "game/activities/school_window.h"
#include "game/life/creation_window.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/creature_record.h"
#include "records/world_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;

class LifeClockTest : public testing::GameTest {
  protected:
    LifeClockTest() { start(); }
    MainWindow& main() { return game->main(); }
    CreationWindow& creation() { return game->novo(); }
    // A reference to the open creature's own lines, so a test that sets a line here changes what
    // the game reads next.
    LineRecord& record() { return game->novo().CharMemo; }
    std::string shown() { return main().ampic.picture().path; }
    std::string picture(const std::string& name) { return dir() + "img1/" + name; }
    // Counts the matching entries of the event log; each comparison adds one or zero.
    int deathsLogged() {
        int count = 0;
        for (const auto& entry : game->reg().lista.items())
            count += entry.find(": Morre Bicho!") != std::string::npos;
        return count;
    }
};

TEST_F(LifeClockTest, EachStageComesAtItsExactAge) {
    openCreature();
    struct Case {
        const char* age;
        const char* normal;
        const char* blinking;
        const char* maxPower;
    };
    // The ages are stored in rising order on one creature, and each is the exact age of a stage.
    // The maximum power stays at 10 through childhood, then grows by two at each stage: 12, 14,
    // 16.
    const Case cases[] = {
        {"10", "p17.bmp", "p17.bmp", "10"},  {"20", "p18.bmp", "p18.bmp", "10"},
        {"30", "p19.bmp", "p20.bmp", "10"},  {"100", "p23.bmp", "p24.bmp", "10"},
        {"200", "p27.bmp", "p28.bmp", "12"}, {"300", "p31.bmp", "p32.bmp", "14"},
        {"400", "p35.bmp", "p36.bmp", "16"},
    };
    for (const Case& stage : cases) {
        SCOPED_TRACE(stage.age);
        creation().idade.store(stage.age);
        EXPECT_EQ(record().line(c::kCurrentPicture), stage.normal);
        EXPECT_EQ(record().line(c::kCurrentBlinkingPicture), stage.blinking);
        EXPECT_EQ(shown(), picture(stage.normal));
        EXPECT_EQ(record().line(c::kMaxPower), stage.maxPower);
    }
    // The power itself has risen together with its maximum.
    EXPECT_EQ(creation().poder.text(), "16");
    EXPECT_EQ(record().line(c::kCurrentHappyPicture), "p35.bmp");
    EXPECT_TRUE(main().but(2).enabled());
    EXPECT_TRUE(main().but(14).enabled());
    EXPECT_TRUE(main().Falar.enabled());
}

TEST_F(LifeClockTest, AnAgeThatJumpsPastAStageSkipsIt) {
    openCreature();
    creation().idade.store("20");
    // The birth at 30 is matched by equality, so going from 20 to 35 leaves the picture of age 20,
    // and the care button the birth would enable stays off.
    creation().idade.store("35");
    EXPECT_EQ(record().line(c::kCurrentPicture), "p18.bmp");
    EXPECT_FALSE(main().but(2).enabled());
}

TEST_F(LifeClockTest, StagesOfTheSameAgeAllApplyInOrder) {
    // Childhood is moved to 30, the age of birth. Both stages apply on the same change, and the
    // picture that remains is p23, the one of childhood, because it is applied last.
    openCreature({{c::kChildhoodAge, "30"}});
    creation().idade.store("30");
    EXPECT_EQ(record().line(c::kCurrentPicture), "p23.bmp");
    EXPECT_TRUE(main().but(3).enabled());
    EXPECT_TRUE(main().but(9).enabled());
}

TEST_F(LifeClockTest, HumourAndConfidenceStayWithinTheirLimits) {
    openCreature({{c::kLowestHumour, "5"}});
    creation().humor.store("-1");  // the stored "0" is below 5 twice: once nested, once in the outer run
    EXPECT_EQ(creation().humor.text(), "0");
    // The two runs below the lowest humour take one point of confidence each, which leaves 48.
    EXPECT_EQ(creation().conf.text(), "48");
    creation().conf.store("60");
    EXPECT_EQ(creation().conf.text(), "50");
    EXPECT_EQ(creation().confnum.text(), "3");
    // Pairs on either side of the two borders: level 2 begins at 16 and level 3 at 35. The last
    // value stored is 34, and the bar and the hint below are checked against it.
    const std::pair<const char*, const char*> levels[] = {{"16", "2"}, {"15", "1"}, {"35", "3"}, {"34", "2"}};
    for (const auto& [confidence, level] : levels) {
        creation().conf.store(confidence);
        EXPECT_EQ(creation().confnum.text(), level) << confidence;
    }
    // Four pixels a point, so 34 points give a height of 136, measured upwards from the baseline.
    EXPECT_EQ(main().cbar.geometry()->height, 34 * 4);
    EXPECT_EQ(main().cbar.geometry()->top, MainWindow::kBarBaseline - 34 * 4);
    EXPECT_EQ(main().hcp1.hint(), "Humor 0/Confiança 34/Poder 10");
}

TEST_F(LifeClockTest, PracticeTurnsIntoAPointPastFiveTimesTheAttribute) {
    openCreature({{c::kStrength, "4"}});
    // With a strength of 4 the border is 5 * 4 = 20. Reaching it is not enough; at 21 the count
    // goes back to 0 and the strength becomes 5.
    creation().ifor.store("20");
    EXPECT_EQ(record().line(c::kStrength), "4");
    creation().ifor.store("21");
    EXPECT_EQ(creation().ifor.text(), "0");
    EXPECT_EQ(record().line(c::kStrength), "5");
}

TEST_F(LifeClockTest, AFullBarStopsBelowItsLegend) {
    openCreature();
    // Full confidence is 50 points of four pixels: taller than the room under the legend.
    creation().conf.store("34");
    // The 34 stored before makes this a real change of text, so the bar is drawn again. At 200
    // pixels its top would pass the ceiling and is held there.
    creation().conf.store("50");
    EXPECT_EQ(main().cbar.geometry()->top, MainWindow::kBarCeiling);
}

TEST_F(LifeClockTest, NoMaximumPowerOrOneBelowZeroGivesAnEmptyBar) {
    for (const char* most : {"0", "-5"}) {
        openCreature({{c::kMaxPower, most}, {c::kPower, "0"}});
        // A power of 3 is brought down to 0 in both cases; the negative maximum does not pull it
        // below zero.
        creation().poder.store("3");
        EXPECT_EQ(creation().poder.text(), "0") << most;
        EXPECT_EQ(main().pbar.geometry()->height, 0) << most;
        EXPECT_TRUE(fakes.dialogs.errors().empty()) << most;
    }
}

TEST_F(LifeClockTest, AscensionOpensPastSuperiorityWithEnoughPower) {
    // One value on each side of the power needed, with the same gain and the same ages.
    const std::pair<const char*, bool> cases[] = {{"30", true}, {"28", false}};
    for (const auto& [maxPower, opens] : cases) {
        SCOPED_TRACE(maxPower);
        openCreature({{c::kMaxPower, maxPower}, {c::kStagePowerGain, "3"}, {c::kSuperiorAge, "5"}});
        // Switched off by hand, so that a button found enabled was enabled by the change of age
        // below and not left over from the case before.
        main().but(15).setEnabled(false);
        creation().idade.store("6");
        EXPECT_EQ(main().but(15).enabled(), opens);
    }
}

TEST_F(LifeClockTest, ConfidenceBelowZeroKillsOnce) {
    openCreature();
    creation().conf.store("-3");
    EXPECT_EQ(record().line(c::kLifeState), "Morto");
    EXPECT_EQ(creation().conf.text(), "0");
    EXPECT_EQ(shown(), picture("morte.bmp"));
    // The cell holds 0 after the death, so this is a new change that goes below zero again. The
    // log must still hold one death.
    creation().conf.store("-1");
    EXPECT_EQ(deathsLogged(), 1);
}

// A window the player left earlier may still hold what its close handler stops, so every one runs.
TEST_F(LifeClockTest, ADeathRunsTheCloseHandlerOfEachWindowItClosesShownOrNot) {
    openCreature();
    std::vector<std::string> closed;
    for (GameWindow* window : game->windows()) {
        // Takes the place of the window's own handler and notes its name. The window is captured
        // by value because the loop variable changes.
        window->onClose = [&closed, window] { closed.push_back(window->name()); };
    }
    // One window is shown, yet twelve handlers are expected. The vectors are compared whole, so
    // the order of closing counts as well.
    game->esc().show();
    main().CreatureDies();
    EXPECT_EQ(closed, (std::vector<std::string>{"AscForm", "circform", "DomoForm", "ElemForm", "Encform",
                                                "EscForm", "GlifoForm", "LutaForm", "MagiForm", "MundoForm",
                                                "ReproForm", "TaroForm"}));
    EXPECT_FALSE(game->esc().showing());
}

TEST_F(LifeClockTest, AWholeLifeOnTheClockEndsWithTheDeadCreatureSaved) {
    openCreature({{c::kRacePhrases + 2, "Somos do vale."}, {c::kFamiliarName, "Gato"}});
    // The creature holds the championship, so its death has something to clear: the champion
    // becomes "Nil" and the race phrase set above goes into the soul slot.
    main().info.setLine(world::kChampion, "Bicho");
    scheduler.advance(1000 * 500);  // 1000 age ticks at normal speed
    EXPECT_EQ(creation().idade.text(), "1000");
    EXPECT_EQ(record().line(c::kLifeState), "Morto");
    EXPECT_FALSE(main().agetimer.enabled());
    // Ten more ticks would show an age of 1010 if the clock still ran.
    scheduler.advance(10 * 500);
    EXPECT_EQ(creation().idade.text(), "1000");
    EXPECT_EQ(main().info.line(world::kChampion), "Nil");
    EXPECT_EQ(main().info.line(world::kSoulSlot), "Somos do vale.");
    EXPECT_EQ(deathsLogged(), 1);

    main().Fechar1.click();
    LineRecord saved;
    saved.load(folder.path("bicho.mrv"));
    EXPECT_EQ(saved.line(c::kLifeState), "Morto");
    EXPECT_EQ(saved.line(c::kAge), "1000");
    // The record keeps the picture of the last stage; the picture of death is shown on the screen
    // but is not saved in this line.
    EXPECT_EQ(saved.line(c::kCurrentPicture), "p35.bmp");
    EXPECT_EQ(saved.line(c::kMaxPower), "16");
    EXPECT_EQ(savedWorld().line(world::kSoulSlot), "Somos do vale.");
    EXPECT_NE(folder.read("texto/reg.dat").find(": Morre Bicho!"), std::string::npos);
}

TEST_F(LifeClockTest, AnImmortalNeverDiesOfAge) {
    openCreature({{c::kLifeSpan, "Imortal"}});
    // 1000 is the age that ended the mortal life in the test above; the second value lies far
    // beyond it.
    creation().idade.store("1000");
    creation().idade.store("100000");
    EXPECT_EQ(record().line(c::kLifeState), "Vivo");
}

TEST_F(LifeClockTest, TheCreatureBlinksAndCareShowsItsMood) {
    openCreature({{c::kCurrentHappyPicture, "feliz.bmp"}, {c::kCurrentSadPicture, "triste.bmp"}});
    main().agetimer.stop();  // the creature stays before its first change
    // The eyes close after 3 s and open half a second later, so blinks begin at 3 s, 6.5 s and 10
    // s. The first cannot be told apart, as both pictures are p16 at this point.
    scheduler.advance(3000);
    EXPECT_EQ(shown(), picture("p16.bmp"));  // the blinking picture of a creature before its changes
    record().setLine(c::kCurrentBlinkingPicture, "pisca.bmp");
    scheduler.advance(3500);
    EXPECT_EQ(shown(), picture("pisca.bmp"));
    scheduler.advance(500);
    EXPECT_EQ(shown(), picture("p16.bmp"));

    main().but2Click();
    EXPECT_EQ(shown(), picture("feliz.bmp"));
    EXPECT_EQ(main().Falacaption.caption(), ":¬)");
    // One point up from 25. The owner's confidence stays at 50, its upper limit.
    EXPECT_EQ(creation().humor.text(), "26");
    EXPECT_EQ(creation().donoconf.text(), "50");
    // This reaches 10 s, when the caption has been cleared and the third blink begins.
    scheduler.advance(3000);
    EXPECT_EQ(main().Falacaption.caption(), "");
    EXPECT_EQ(shown(), picture("pisca.bmp"));

    // 150 is the age of no stage, so the jump makes the creature a child in years but leaves the
    // picture lines set for this test in place.
    creation().idade.store("150");
    main().but3Click();
    EXPECT_EQ(shown(), picture("triste.bmp"));
    EXPECT_EQ(main().Falacaption.caption(), "Que triste...");
    EXPECT_EQ(creation().humor.text(), "25");
    EXPECT_EQ(creation().donoconf.text(), "49");
}

TEST_F(LifeClockTest, AnUngreetedCreatureSulks) {
    openCreature({{c::kCurrentSadPicture, "triste.bmp"}});
    main().Eitimer.start();
    // After ten seconds without an answer both confidences fall from 50 to 45, and the timer
    // stops, so the creature sulks once.
    scheduler.advance(10000);
    EXPECT_EQ(creation().conf.text(), "45");
    EXPECT_EQ(creation().donoconf.text(), "45");
    EXPECT_EQ(shown(), picture("triste.bmp"));
    EXPECT_EQ(main().Falacaption.caption(), "Que triste...");
    EXPECT_FALSE(main().Eitimer.enabled());
}

TEST_F(LifeClockTest, ClickingTheDecorationTurnsTheWheel) {
    const std::pair<const char*, const char*> cases[] = {{"7", "8"}, {"3", "0"}};
    for (const auto& [before, after] : cases) {
        game->circ().roda.store(before);
        // A click hides the decoration, so it has to be shown again for the second case.
        main().enfeite.show();
        main().enfeite.click();
        EXPECT_FALSE(main().enfeite.visible());
        EXPECT_EQ(game->circ().roda.text(), after);
    }
}

TEST_F(LifeClockTest, TemporaryBonusesFadeTenSecondsAfterTheLastChange) {
    openCreature();
    creation().bf.store("4");
    scheduler.advance(6000);
    // This change starts the ten seconds anew for both bonuses. The first, set at 0 s, therefore
    // lasts until 16 s and not 10 s, and both fade on the same millisecond.
    creation().bi.store("2");
    scheduler.advance(9999);
    EXPECT_EQ(creation().bf.text(), "4");
    scheduler.advance(1);
    EXPECT_EQ(creation().bf.text(), "0");
    EXPECT_EQ(creation().bi.text(), "0");
    EXPECT_FALSE(creation().bonustimer.enabled());
}

}  // namespace
}  // namespace mrv
