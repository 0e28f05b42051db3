/*
 * Checks the creature's sheet through the widgets it shows: its theme, the identity of the open
 * creature, the four-band bars, the age and the way on to the familiar. Every test begins with
 * start(), and most then open a sample creature with a few record lines replaced. The sheet is
 * filled by Open(), which also shows it when it succeeds, or by Prepare() where the contents
 * matter and not the window. The record and the live cells of the creation window are separate
 * sources, and the age test tells them apart.
 */
#include "game/life/sheet_window.h"

#include "game/activities/familiar_window.h"
#include "game/life/creation_window.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/failure.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
using Widths = std::array<int, 4>;

class SheetWindowTest : public testing::GameTest {
  protected:
    SheetWindow& ficha() { return game->ficha(); }

    // Copies the widths of a bar into a plain array so that one comparison covers the whole bar.
    // The loop indexes the result by band, so a bar may have no more bands than the four of
    // Widths, and each band must have a geometry because it is dereferenced directly.
    static Widths widths(const SheetWindow::Bar& bar) {
        Widths shown{};
        for (std::size_t band = 0; band < bar.size(); ++band) shown[band] = bar[band].geometry()->width;
        return shown;
    }
};

TEST_F(SheetWindowTest, StartsWithEmptyBarsAndTheRulingElementsTheme) {
    start();
    EXPECT_EQ(game->main().flag(WindowFlag::ficha).text(), "s");
    for (const SheetWindow::Bar* bar : {&ficha().forcaBar, &ficha().inteliBar, &ficha().poderBar}) {
        EXPECT_EQ(widths(*bar), (Widths{0, 0, 0, 0}));
    }

    // Storing the element in the main window's cell is what recolours the sheet. The expected
    // colour is read back from the main window afterwards, so the test needs no palette of its
    // own.
    game->main().elem.store("Fogo");
    const Color panel = *game->main().baipanel.color();
    for (const Panel* themed : {&ficha().p1, &ficha().p2, &ficha().p3}) EXPECT_EQ(themed->color(), panel);
    // The main window numbers its border pictures from 1 and the sheet's array starts at 0, hence
    // the shift by one.
    for (int number = 1; number <= 5; ++number) {
        EXPECT_EQ(ficha().borders[static_cast<std::size_t>(number - 1)].picture(),
                  game->main().b(number).picture());
    }
    // No creature has been opened yet, so the hint names the three values without numbers.
    EXPECT_EQ(ficha().fip1.hint(), "Força/Inteligência/Poder");
}

TEST_F(SheetWindowTest, OpeningShowsTheCreaturesPictureAndIdentity) {
    start();
    openCreature({{c::kRace, "Dragão"},
                  {c::kBirthElement, "Aura"},
                  {c::kBirthSeason, "Outono"},
                  {c::kBirthMoon, "Cheia"},
                  {c::kCreator, "Ana"},
                  {c::kCurrentPicture, "dragao.bmp"}});
    ficha().Open();

    EXPECT_TRUE(ficha().showing());
    // The record holds a bare file name; the sheet looks for it in the img1 folder under the
    // game's directory.
    EXPECT_EQ(ficha().pic.picture().path, pathInFolder(dir(), "img1\\", "dragao.bmp"));
    // The name "Bicho" is not among the lines replaced above, so it comes from the sample
    // creature.
    const std::vector<std::pair<const Label*, std::string>> shown = {
        {&ficha().Nome, "Bicho"},   {&ficha().ID, "#AURDRAUCHO1"}, {&ficha().Raca, "Dragão"},
        {&ficha().Dono, "Ana"},     {&ficha().Elemento, "Aura"},   {&ficha().Lua, "Cheia"},
        {&ficha().Sazon, "Outono"},
    };
    for (const auto& [label, text] : shown) EXPECT_EQ(label->caption(), text) << label->name();
    // Strength and intelligence 5, maximum power 10 in the sample creature.
    EXPECT_EQ(ficha().fip1.hint(), "Força 5/Inteligência 5/Poder 10");
    EXPECT_EQ(ficha().fip2.hint(), ficha().fip1.hint());
}

TEST_F(SheetWindowTest, APictureThatCannotLoadLeavesTheSheetClosed) {
    start();
    openCreature({{c::kCurrentPicture, "sumiu.bmp"}});
    const std::string missing = pathInFolder(dir(), "img1\\", "sumiu.bmp");
    // The picture has to be marked as missing before Open() runs, because that is when it is
    // loaded.
    fakes.pictures.addMissing(missing);

    // Run through the dispatcher, the failed load becomes an error dialog and a false result
    // instead of an exception in the test.
    EXPECT_FALSE(dispatcher.run([this] { ficha().Open(); }));
    EXPECT_EQ(fakes.dialogs.errors(), std::vector<std::string>{failure_text::cannotOpenFile(missing)});
    EXPECT_FALSE(ficha().showing());
}

TEST_F(SheetWindowTest, TheAgeIsTheLiveAgeInWholeYears) {
    start();
    // 1700 ticks at opening are 2 years of 816; the live age then grows to 2500, 3 years, while the
    // record keeps the age of the moment of opening.
    openCreature({{c::kLifeSpan, "9000"}, {c::kAge, "1700"}});
    // Part years are dropped: the second year is complete at 2 × 816 = 1632 and the third at 3 ×
    // 816 = 2448, so 1700 shows 2 and 2500 shows 3.
    ficha().Prepare();
    EXPECT_EQ(ficha().Idade.caption(), "2");

    game->novo().idade.store("2500");
    ficha().Prepare();
    EXPECT_EQ(ficha().Idade.caption(), "3");
    EXPECT_EQ(game->novo().CharMemo.line(c::kAge), "1700");
}

// Each band's width is (value − 25 × band) × 8, held between 0 and 200, with bands counted from 0.
// A value of 80 gives 640, 440, 240 and 40 before the limit, and so 200, 200, 200 and 40.
TEST_F(SheetWindowTest, EachBandHoldsTwentyFivePointsAtEightPixelsAPoint) {
    start();
    const struct {
        int line;
        const char* value;
        // A pointer to member, so one table can drive all three bars; it is applied to the running
        // game's sheet in the loop.
        SheetWindow::Bar SheetWindow::*bar;
        Widths expected;
    } cases[] = {
        {c::kStrength, "0", &SheetWindow::forcaBar, {0, 0, 0, 0}},
        {c::kStrength, "24", &SheetWindow::forcaBar, {192, 0, 0, 0}},  // 24 × 8
        {c::kStrength, "25", &SheetWindow::forcaBar, {200, 0, 0, 0}},
        {c::kStrength, "49", &SheetWindow::forcaBar, {200, 192, 0, 0}},  // (49 − 25) × 8
        {c::kIntelligence, "50", &SheetWindow::inteliBar, {200, 200, 0, 0}},
        {c::kIntelligence, "74", &SheetWindow::inteliBar, {200, 200, 192, 0}},   // (74 − 50) × 8
        {c::kIntelligence, "80", &SheetWindow::inteliBar, {200, 200, 200, 40}},  // (80 − 75) × 8
        {c::kMaxPower, "100", &SheetWindow::poderBar, {200, 200, 200, 200}},
        {c::kMaxPower, "130", &SheetWindow::poderBar, {200, 200, 200, 200}},  // 440 cut to a full band
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.line) + " = " + test.value);
        openCreature({{test.line, test.value}});
        ficha().Prepare();
        const SheetWindow::Bar& bar = ficha().*test.bar;
        EXPECT_EQ(widths(bar), test.expected);
        // A band grows to the right: its width changes while its left edge stays put.
        for (const Shape& band : bar) EXPECT_EQ(band.geometry()->left, SheetWindow::kBandLeft) << band.name();
    }
}

TEST_F(SheetWindowTest, TheFamiliarCanBeOpenedOnlyWhenThereIsOne) {
    start();
    const struct {
        const char* familiar;
        const char* shown;
        bool canOpen;
    } cases[] = {
        {"Nil", "Nenhum", false},
        {"Gato", "Gato", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.familiar);
        // Both cases carry the same pictures, so the name "Nil" alone decides that there is no
        // familiar.
        openCreature({{c::kFamiliarName, test.familiar},
                      {c::kFamiliarPicture, "gato.bmp"},
                      {c::kFamiliarBlinkingPicture, "gato2.bmp"}});
        ficha().Prepare();
        EXPECT_EQ(ficha().fam.caption(), test.shown);
        EXPECT_EQ(ficha().abrir.enabled(), test.canOpen);
        // Clicked in both cases, to show that a disabled button opens nothing. The "Nil" case runs
        // first, before any case has opened the familiar's window.
        ficha().abrir.click();
        EXPECT_EQ(game->fam().showing(), test.canOpen);
    }
}

}  // namespace
}  // namespace mrv
