/*
 * Plays the circle window by moves over candles, drags and clicks, and checks what that does to
 * the cells, the pictures, the wheel of the year and the open creature. The music and world lines
 * are set before the game starts; a test that needs a creature then calls openBicho, which also
 * opens the circle. From there arrange turns a thirteen-letter arrangement into the player's
 * moves, and celebrate sets the week, arranges and presses the button. Candles, places, week and
 * wheel keep their state between steps of a test, so the helpers start from what the cells hold at
 * that moment.
 */
#include "game/activities/circle_window.h"

#include "game/life/creation_window.h"
#include "game/life/encounter_window.h"
#include "game/life/open_creature.h"
#include "game/life/reproduction_window.h"
#include "game/main/main_window.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/world_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
using Lines = std::vector<std::string>;
using Changes = std::vector<std::pair<int, std::string>>;

// A week at the normal speed.
constexpr Millis kWeek = 3500;

// Bicho, a male child with 10 of power at most, is open on a calendar held still, and the circle is open
// over the column of buttons.
class CircleTest : public testing::GameTest {
  protected:
    CircleTest() {
        musicLines[2] = "musica\\circulo.mid";
        setWorldLine(world::kGodOfStrength, "Ferro");
        setWorldLine(world::kGodOfIntelligence, "Pena");
        setWorldLine(world::kGodOfPower, "Raio");
        start();
    }

    void openBicho(const Changes& changes = {}) {
        Changes lines = {{c::kAge, "150"}, {c::kSex, "Masculino"}, {c::kCurrentHappyPicture, "feliz.bmp"}};
        lines.insert(lines.end(), changes.begin(), changes.end());
        openCreature(lines);
        main().EnableActivityButtons();
        // With the timers stopped, the week changes only when a test stores a number or starts
        // semanatimer again, so a slow sequence of steps cannot slip into another week.
        for (Timer* timer : {&main().semanatimer, &main().luastoptimer, &main().agetimer}) timer->stop();
        main().but(12).click();
    }

    // The index runs from 0 to 4 in the same order as content() and as the last five letters of an
    // arrangement; it is not checked.
    PictureBox& place(int index) {
        PictureBox* places[] = {&circle().apic, &circle().bpic, &circle().cpic, &circle().dpic,
                                &circle().epic};
        return *places[index];
    }
    ValueCell& content(int index) {
        ValueCell* cells[] = {&circle().a, &circle().b, &circle().c, &circle().d, &circle().e};
        return *cells[index];
    }
    PictureBox& candle(int index) {
        PictureBox* candles[] = {&circle().bolinha1, &circle().bolinha2, &circle().bolinha3,
                                 &circle().bolinha4};
        return *candles[index];
    }
    // Codes '1' to '5' are the tools, so '4' gives index 3, the chalice. Codes '6' and '7' are
    // states of a place, with no tool to carry, and must not be passed here.
    PictureBox& tool(char code) {
        PictureBox* tools[] = {&circle().tochapic, &circle().sementpic, &circle().cajadopic,
                               &circle().calicepic, &circle().frutopic};
        return *tools[code - '1'];
    }
    // The player carries the tool onto the place.
    void lay(char code, int index) {
        PictureBox& carried = tool(code);
        // A failed assertion leaves lay alone, not the test that called it: the drop is skipped
        // and the test goes on, already marked as failed.
        ASSERT_TRUE(carried.startDrag());
        place(index).drop(carried);
    }
    // Lights the unlit candles and lays out the five places as the arrangement's last five letters say.
    void arrange(const std::string& arrangement) {
        // Letters 2i and 2i+1 belong to candle i, "ac" for lit and "ap" for unlit. One move flips
        // a candle, so it is moved over only when its cell differs; a lit candle that should be
        // unlit is put out the same way.
        for (int i = 0; i < 4; ++i) {
            if (candleCell(i).text() != arrangement.substr(static_cast<std::size_t>(2 * i), 2))
                candle(i).pointAt();
        }
        for (int i = 0; i < 5; ++i) {
            const char code = arrangement[static_cast<std::size_t>(8 + i)];
            // Two clicks may be needed to clear a place: the first turns an unlit torch, 1, into a
            // lit one, 7, and the second takes it away. Anything else is gone after the first, and
            // the second check then skips its click.
            if (content(i).text() != CircleWindow::kEmpty) place(i).click();
            if (content(i).text() != CircleWindow::kEmpty) place(i).click();
            if (code == '6') {
                // The chalice goes down first, since the staff dropped on it makes 6, while the
                // chalice dropped on a staff leaves just the chalice, 4.
                lay('4', i);
                lay('3', i);
            } else if (code == '7') {
                // A lit torch cannot be carried in; it is laid unlit as 1 and the click makes it
                // 7.
                lay('1', i);
                place(i).click();
            } else if (code != '0') {
                lay(code, i);
            }
        }
    }
    ValueCell& candleCell(int index) {
        ValueCell* cells[] = {&circle().bo1, &circle().bo2, &circle().bo3, &circle().bo4};
        return *cells[index];
    }
    // A new week, as the calendar turns it.
    void week(const std::string& number) { main().semana.store(number); }
    // Arranged and celebrated in the sabbat's week; a week of the same number a year later allows it again.
    void celebrate(const std::string& sabbat) {
        for (const CircleWindow::Sabbat& each : CircleWindow::kSabbats) {
            // The name must match an entry of kSabbats exactly. With no match neither week nor
            // arrangement is touched, and the button is pressed on whatever lies there.
            if (each.name != sabbat) continue;
            // When the calendar already shows the sabbat's week, the celebration is allowed by
            // hand, because storing the same number brings no new week.
            if (main().semana.text() == each.week) circle().AllowCelebration();
            week(each.week);
            arrange(each.arrangement);
        }
        circle().Button1.click();
    }
    std::string wheel() { return circle().roda.text(); }
    ValueCell& powerPractice() { return game->creature().powerPractice(); }
    const std::string& line(int number) { return game->creature().line(number); }

    MainWindow& main() { return game->main(); }
    CircleWindow& circle() { return game->circ(); }
};

TEST_F(CircleTest, TheCircleIsMadeDarkWithItsCandlesUnlitAndItsPlacesEmpty) {
    EXPECT_TRUE(main().created(WindowFlag::circ));
    EXPECT_EQ(circle().TabSet1.page(), "A Roda do Ano");
    EXPECT_EQ(circle().color(), (Color{0, 0, 0}));
    EXPECT_EQ(circle().fontColor(), (Color{255, 255, 255}));
    EXPECT_EQ(circle().rodapic.picture().path, dir() + "img2/circ.bmp");
    EXPECT_EQ(circle().circulopic.picture().path, dir() + "img2/circo.bmp");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(candle(i).picture().path, dir() + "img2/circap.bmp");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(place(i).picture().empty());
    EXPECT_EQ(tool('4').hint(), "Cálice");
    EXPECT_EQ(tool('5').picture().path, dir() + "img2/frutos.bmp");
    EXPECT_EQ(circle().xis.text(), "0");

    // A change of element must leave the circle black.
    main().elem.store("Fogo");
    EXPECT_EQ(circle().color(), (Color{0, 0, 0}));
}

TEST_F(CircleTest, OpensOverTheColumnWithItsMusicAndKeepsItsTab) {
    openBicho();
    EXPECT_TRUE(circle().showing());
    EXPECT_TRUE(main().backpanel.visible());
    EXPECT_EQ(game->musi().playerFile(), "musica\\circulo.mid");
    // The tab is left on the second page, so that reopening the window below shows the choice
    // outlasting a close.
    circle().TabSet1.choose(1);

    circle().close();
    EXPECT_FALSE(main().backpanel.visible());
    EXPECT_EQ(game->musi().playerFile(), "musica\\tema.mid");
    main().but(12).click();
    EXPECT_EQ(circle().TabSet1.page(), "O Círculo");
}

TEST_F(CircleTest, EveryMoveOverACandleTurnsItOnOrOff) {
    openBicho();
    candle(1).pointAt();
    EXPECT_EQ(circle().bo2.text(), "ac");
    EXPECT_EQ(candle(1).picture().path, dir() + "img2/circac.bmp");
    // An even number of moves over a lit candle leaves it lit.
    for (int move = 0; move < 6; ++move) candle(1).pointAt();
    EXPECT_EQ(circle().bo2.text(), "ac");
    // This is the eighth move in all: one, then six, left the candle lit after seven. The first
    // candle's cell is checked as well, to show that its neighbour's moves did not reach it.
    candle(1).pointAt();
    EXPECT_EQ(circle().bo2.text(), "ap");
    EXPECT_EQ(candle(1).picture().path, dir() + "img2/circap.bmp");
    EXPECT_EQ(circle().bo1.text(), "ap");
}

TEST_F(CircleTest, AToolCarriedOntoAPlaceLiesThere) {
    struct Case {
        const char* what;
        std::vector<char> laid;
        const char* code;
        const char* picture;
    };
    // The order of the drops decides the code: 4 then 3 gives 6, but 3 then 4 gives 4. A staff
    // dropped on a 6 replaces both and gives 3.
    const Case cases[] = {
        {"the torch", {'1'}, "1", "img2/tochaap.bmp"},
        {"the seeds over the torch", {'1', '2'}, "2", "img2/sement.bmp"},
        {"the staff into the chalice", {'4', '3'}, "6", "img2/cajacal.bmp"},
        {"the chalice over the staff", {'3', '4'}, "4", "img2/calice.bmp"},
        {"the staff over the staff in the chalice", {'4', '3', '3'}, "3", "img2/cajado.bmp"},
        {"the fruits", {'5'}, "5", "img2/frutos.bmp"},
    };
    openBicho();
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        // The place is emptied before each case, because what already lies there can change what
        // the next tool makes.
        circle().c.store("0");
        for (char code : sample.laid) lay(code, 2);
        // This cell holds the last tool carried, not the code of the place: after the chalice and
        // the staff it reads 3 while the place reads 6.
        EXPECT_EQ(circle().xis.text(), std::string(1, sample.laid.back()));
        EXPECT_EQ(circle().c.text(), sample.code);
        EXPECT_EQ(circle().cpic.picture().path, dir() + sample.picture);
    }
    circle().cpic.click();
    EXPECT_EQ(circle().c.text(), "0");
    EXPECT_TRUE(circle().cpic.picture().empty());
}

TEST_F(CircleTest, ClickingATorchLightsItAndAnyOtherClickEmptiesThePlace) {
    openBicho();
    lay('1', 4);
    circle().epic.click();
    EXPECT_EQ(circle().e.text(), "7");
    EXPECT_EQ(circle().epic.picture().path, dir() + "img2/tochaac.bmp");
    circle().epic.click();
    EXPECT_EQ(circle().e.text(), "0");
    // A click on a place that is already empty leaves it at 0.
    circle().epic.click();
    EXPECT_EQ(circle().e.text(), "0");
}

TEST_F(CircleTest, EverySabbatCelebratedInItsWeekWithItsArrangementTrainsThePower) {
    openBicho();
    for (const CircleWindow::Sabbat& sabbat : CircleWindow::kSabbats) {
        SCOPED_TRACE(sabbat.name);
        // Practice goes back to 0 for each sabbat, so that 25 is the gain of that one celebration
        // and not a running sum.
        powerPractice().store("0");
        // Another picture is shown and bt2 set going first, so that the happy picture and the
        // change from bt2 to bt1 can come only from the celebration.
        main().showCreature("p16.bmp");
        main().bt2.start();
        celebrate(sabbat.name);
        EXPECT_EQ(circle().total.text(), sabbat.arrangement);
        EXPECT_FALSE(circle().Button1.enabled());
        EXPECT_EQ(powerPractice().text(), "25");
        EXPECT_EQ(main().ampic.picture().path, dir() + "img1/feliz.bmp");
        EXPECT_TRUE(main().bt1.enabled());
        EXPECT_FALSE(main().bt2.enabled());
    }
}

TEST_F(CircleTest, AWrongWeekOrArrangementChangesOnlyTheButtonAndTheCode) {
    struct Case {
        const char* what;
        const char* week;
        const char* arrangement;
    };
    // The first case has the right arrangement in the wrong week, the second misses the third
    // candle, and the third pairs one sabbat's week with another's arrangement. The weeks differ
    // from case to case, so the button spent in one is given back for the next.
    const Case cases[] = {
        {"Samhain's arrangement in week 2", "2", "acacacac00007"},
        {"Samhain's week with one candle unlit", "1", "acacapac00007"},
        {"Yule's week with Samhain's arrangement", "8", "acacacac00007"},
    };
    openBicho();
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        week(sample.week);
        arrange(sample.arrangement);
        // From 8 a celebrated Samhain would move the wheel to 9, so a Samhain accepted by mistake
        // would show here.
        circle().roda.store("8");
        circle().Button1.click();
        EXPECT_EQ(circle().total.text(), sample.arrangement);
        EXPECT_EQ(powerPractice().text(), "0");
        EXPECT_EQ(wheel(), "8");
        EXPECT_FALSE(circle().Button1.enabled());
    }
}

TEST_F(CircleTest, TheCelebrationSpentThisWeekSaysToWaitForTheNextOne) {
    openBicho();
    week("2");
    // The usual hint is kept before the press, to be compared once the new week has brought it
    // back.
    const std::string plain = circle().Button1.hint();
    // Nothing has been arranged, yet the press still spends the week's celebration.
    circle().Button1.click();
    EXPECT_EQ(circle().Button1.hint(), "Só uma celebração por semana: espere a próxima semana");
    // openBicho stopped this timer; without starting it again the clock could advance and no week
    // would turn.
    main().semanatimer.start();
    scheduler.advance(kWeek);
    ASSERT_TRUE(circle().Button1.enabled());
    EXPECT_EQ(circle().Button1.hint(), plain);
}

TEST_F(CircleTest, AFailedCelebrationWaitsForTheNextWeek) {
    openBicho();
    week("2");
    arrange("acacacac00007");
    circle().Button1.click();
    EXPECT_FALSE(circle().Button1.enabled());
    main().semanatimer.start();
    // One millisecond short of the week the button must still be off; the next millisecond turns
    // week 2 into 3 and gives it back.
    scheduler.advance(kWeek - 1);
    EXPECT_FALSE(circle().Button1.enabled());
    scheduler.advance(1);
    EXPECT_EQ(main().semana.text(), "3");
    EXPECT_TRUE(circle().Button1.enabled());
}

// The whole wheel of the year, turned with one creature open: each step only from the one before it.
TEST_F(CircleTest, TheWheelOfTheYearEndsAtYuleWithPowerAndTheWorldsFamiliar) {
    openBicho();
    week("16");
    EXPECT_EQ(wheel(), "0");
    celebrate("Imbolc");
    EXPECT_EQ(wheel(), "1");
    celebrate("Ostara");
    EXPECT_EQ(wheel(), "2");
    EXPECT_TRUE(main().enfeite.visible());
    EXPECT_EQ(main().enfeite.picture().path, dir() + "img2/flores.bmp");
    celebrate("Beltane");
    EXPECT_EQ(wheel(), "3");

    // A child conceived in Beltane's week.
    circle().close();
    // The clock has not moved since Beltane, so this is still its week. The conception takes the
    // wheel from 3 to 4, the step from which Litha reaches 5.
    main().but(14).click();
    game->enc().repro.click();
    ReproductionWindow& repro = game->repro();
    repro.podradio.click();
    repro.Button2.click();
    repro.Button3.click();
    repro.button6.click();
    repro.sss.click();
    EXPECT_EQ(wheel(), "4");
    main().but(12).click();

    celebrate("Litha");
    EXPECT_EQ(wheel(), "5");
    celebrate("Lammas");
    EXPECT_EQ(wheel(), "6");
    EXPECT_TRUE(main().enfeite.visible());
    EXPECT_EQ(main().enfeite.picture().path, dir() + "img2/frutas.bmp");
    celebrate("Mabon");
    EXPECT_EQ(wheel(), "7");
    // This step is no celebration: clicking the fruits left on show takes the wheel from 7 to 8,
    // where Samhain finds it.
    main().enfeite.click();
    EXPECT_EQ(wheel(), "8");
    EXPECT_FALSE(main().enfeite.visible());
    celebrate("Samhain");
    EXPECT_EQ(wheel(), "9");
    // Kept short of a point of practice, so that the reward alone raises the power.
    powerPractice().store("0");
    // Read just before Yule, so that the comparison does not depend on power gained by the earlier
    // celebrations.
    const std::int32_t maxPower = game->creature().number(c::kMaxPower);
    celebrate("Yule");

    EXPECT_EQ(game->creature().number(c::kMaxPower), maxPower + 1);
    const LineRecord& world = main().info;
    // Yule copies the familiar from the world's lines into the creature's, and each pair names the
    // two lines that must now agree.
    for (const world::LinePair& field : world::kYuleFamiliarFields) {
        EXPECT_EQ(line(field.creatureLine), world.line(field.worldLine)) << "line " << field.creatureLine;
    }
    EXPECT_EQ(line(c::kFamiliarName), "Gato");
}

TEST_F(CircleTest, LithaWithNoChildConceivedTrainsButLeavesTheWheelAndLammasTakesTheFlowers) {
    openBicho();
    // Ostara's own step is from 1 to 2, so from 2 it leaves the wheel where it is, and Beltane
    // then takes it to 3.
    circle().roda.store("2");
    celebrate("Ostara");
    celebrate("Beltane");
    EXPECT_EQ(wheel(), "3");
    // Clears the practice earned by Ostara and Beltane, so that the 25 below is Litha's alone.
    powerPractice().store("0");
    celebrate("Litha");
    EXPECT_EQ(powerPractice().text(), "25");
    EXPECT_EQ(wheel(), "3");
    // Lammas moves the wheel from 5 to 6. At 3 it leaves the wheel alone, but the ornament still
    // goes.
    celebrate("Lammas");
    EXPECT_EQ(wheel(), "3");
    EXPECT_FALSE(main().enfeite.visible());
}

TEST_F(CircleTest, SamhainLetsTheKeptSoulSpeak) {
    struct Case {
        const char* soul;
        Lines voice;
    };
    for (const Case& sample :
         {Case{"Nil", {}}, Case{"Adeus, mundo.", {"Você ouve uma estranha voz dizer: \"Adeus, mundo.\""}}}) {
        SCOPED_TRACE(sample.soul);
        openBicho();
        main().info.setLine(world::kSoulSlot, sample.soul);
        // The list of boxes keeps growing over both rounds, so only the texts added after this
        // count are compared; for "Nil" there must be none.
        const std::size_t before = fakes.dialogs.texts().size();
        celebrate("Samhain");
        const Lines texts = fakes.dialogs.texts();
        EXPECT_EQ(Lines(texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end()), sample.voice);
        EXPECT_EQ(powerPractice().text(), "25");
        circle().close();
    }
}

TEST_F(CircleTest, YuleRewardsOnlyTheWholeWheelAndGivesNoSecondFamiliar) {
    struct Case {
        const char* what;
        const char* wheel;
        const char* familiar;
        int powerGain;
        const char* familiarAfter;
    };
    // With the wheel at 9 the greatest power goes from 10 to 11 and the owl stays; at 8 it remains
    // 10 and the name remains "Nil".
    const Case cases[] = {
        {"the whole wheel, a familiar already", "9", "Coruja", 1, "Coruja"},
        {"the wheel not turned", "8", "Nil", 0, "Nil"},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        // The picture line is filled even where there is no familiar, so that a Yule that wrongly
        // gave one would be seen to overwrite it.
        openBicho({{c::kFamiliarName, sample.familiar}, {c::kFamiliarPicture, "coruja.bmp"}});
        circle().roda.store(sample.wheel);
        celebrate("Yule");
        EXPECT_EQ(line(c::kMaxPower), std::to_string(10 + sample.powerGain));
        EXPECT_EQ(line(c::kFamiliarName), sample.familiarAfter);
        EXPECT_EQ(line(c::kFamiliarPicture), "coruja.bmp");
        circle().close();
    }
}

}  // namespace
}  // namespace mrv
