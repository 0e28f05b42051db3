/*
 * Drives the about box: credits that a timer scrolls, four pupils that shift with the mouse, and
 * two dots that can change the name of the open creature's familiar. The box is opened through the
 * main window's menu item, and time passes only when a test advances the scheduler. Pupil
 * positions are read back as a whole and compared with their places at rest, which come from the
 * world's lines.
 */
#include "game/world/about_window.h"

#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mrv {
namespace {

using Lines = std::vector<std::string>;

// One pupil's corner, with the top first. The defaulted comparison lets whole vectors of pupils be
// checked at once.
struct Pupils {
    int top;
    int left;
    bool operator==(const Pupils&) const = default;
};

// The fixture's world puts the first god's left pupil at (70, 60) and the second god's at (210, 62).
class AboutTest : public testing::GameTest {
  protected:
    AboutWindow& about() { return game->sobre(); }
    void open() { game->main().Sobre1.click(); }
    int creditsTop() { return about().Memo1.geometry()->top; }
    // Each pupil's top-left corner, in the order Shape1 to Shape4.
    std::vector<Pupils> pupils() {
        std::vector<Pupils> at;
        for (Shape* pupil : {&about().Shape1, &about().Shape2, &about().Shape3, &about().Shape4})
            at.push_back({pupil->geometry()->top, pupil->geometry()->left});
        return at;
    }
};

// Tops come first, so the pupil at (70, 60) reads {60, 70}. Each god's right pupil lies 10 further
// right at the same height: 70 and 80, then 210 and 220.
const std::vector<Pupils> kRest = {{60, 70}, {60, 80}, {62, 210}, {62, 220}};

TEST_F(AboutTest, CreationLoadsTheGodsAndLaysTheirPupilsAtRest) {
    start();
    EXPECT_TRUE(game->main().created(WindowFlag::sobre));
    EXPECT_EQ(about().Image1.picture().path, dir() + "img2/deuses.bmp");
    EXPECT_EQ(pupils(), kRest);
    // The box is made at start-up but stays hidden with its timer idle; only opening it sets the
    // credits moving.
    EXPECT_FALSE(about().showing());
    EXPECT_FALSE(about().Timer1.enabled());
}

TEST_F(AboutTest, TheCreditsRollWhileTheBoxShowsAndStartOverAtEveryOpening) {
    start();
    open();
    ASSERT_TRUE(about().showing());
    EXPECT_EQ(creditsTop(), AboutWindow::kCreditsStart);
    // The credits rise by 1 every 15 units of time, so 150 units make ten steps.
    scheduler.advance(15 * 10);
    EXPECT_EQ(creditsTop(), AboutWindow::kCreditsStart - 10);

    about().Button1.click();
    EXPECT_FALSE(about().showing());
    EXPECT_FALSE(about().Timer1.enabled());
    // The same time passes with the box closed, and the credits must stay where they stopped.
    scheduler.advance(15 * 10);
    EXPECT_EQ(creditsTop(), AboutWindow::kCreditsStart - 10);

    open();
    EXPECT_EQ(creditsTop(), AboutWindow::kCreditsStart);
    scheduler.advance(15 * 300);
    EXPECT_EQ(creditsTop(), AboutWindow::kCreditsStart - 300);
}

TEST_F(AboutTest, ThePupilsFollowTheMouseOneCoordinateAtATime) {
    start();
    open();
    // Picks the concrete type by casting; a control of another kind would be passed over silently,
    // so a new step needs its type added here.
    auto over = [this](Control& control) {
        if (auto* picture = dynamic_cast<PictureBox*>(&control)) picture->pointAt();
        if (auto* memo = dynamic_cast<Memo*>(&control)) memo->pointAt();
        if (auto* button = dynamic_cast<Button*>(&control)) button->pointAt();
    };
    // Both shifts are added to the resting places, so a positive `up` gives a larger top, lower on
    // the screen: moved(-1, 1) turns {60, 70} into {59, 71}.
    auto moved = [](int up, int right) {
        std::vector<Pupils> at = kRest;
        for (Pupils& pupil : at) pupil = {pupil.top + up, pupil.left + right};
        return at;
    };
    const struct {
        const char* place;
        Control& control;
        std::vector<Pupils> expected;
    } steps[] = {
        {"right border", about().borders[1], moved(0, 1)},
        {"top border keeps the lefts", about().borders[0], moved(-1, 1)},
        {"left border keeps the tops", about().borders[4], moved(-1, -1)},
        {"bottom border", about().borders[3], moved(1, -1)},
        {"credits", about().Memo1, moved(1, 1)},
        {"picture", about().Image1, kRest},
        {"OK", about().Button1, moved(1, 0)},
    };
    // The steps depend on their order. The top border changes only the tops, so the lefts still
    // carry the +1 from the right border before it: (0, 1) becomes (-1, 1). The left border then
    // changes only the lefts, giving (-1, -1).
    for (const auto& [place, control, expected] : steps) {
        SCOPED_TRACE(place);
        over(control);
        EXPECT_EQ(pupils(), expected);
    }
    // The last step left the pupils 1 below rest, so finding kRest again shows the shift does not
    // survive closing and reopening.
    about().Button1.click();
    open();
    EXPECT_EQ(pupils(), kRest);
}

TEST_F(AboutTest, AHiddenDotLengthensTheYuleFamiliarsNameOnce) {
    start();
    openCreature({{creature::kFamiliarName, "Gato"}});
    open();
    about().Shape5.press();
    EXPECT_EQ(game->creature().line(creature::kFamiliarName), "Gatoo");
    EXPECT_EQ(fakes.dialogs.texts(), Lines{"Gato... o"});

    // The name is now "Gatoo", which no longer matches, so neither dot adds a letter or shows a
    // second message.
    about().Shape6.press();
    about().Shape5.press();
    EXPECT_EQ(game->creature().line(creature::kFamiliarName), "Gatoo");
    EXPECT_EQ(fakes.dialogs.texts(), Lines{"Gato... o"});
}

TEST_F(AboutTest, TheDotsDoNothingForAnotherFamiliarOrWithNoCreatureOpen) {
    start();
    open();
    // Pressed with no creature open, which must pass without a message.
    about().Shape5.press();
    openCreature({{creature::kFamiliarName, "Corvo"}});
    about().Shape6.press();
    EXPECT_EQ(game->creature().line(creature::kFamiliarName), "Corvo");
    EXPECT_EQ(fakes.dialogs.texts(), Lines{});
}

TEST_F(AboutTest, APupilLineThatIsNotANumberIsReportedAndTheGameGoesOn) {
    for (const int line : {world::kFirstGodPupilsTop, world::kFirstGodLeftPupilLeft,
                           world::kSecondGodPupilsTop, world::kSecondGodLeftPupilLeft}) {
        SCOPED_TRACE(line);
        // Kept and put back at the end of the pass, so only one line is bad at a time.
        const std::string kept = worldLines[static_cast<std::size_t>(line)];
        setWorldLine(line, "olho");
        // The previous game is dropped so that start() makes one that reads the changed line.
        game.reset();
        start();
        EXPECT_EQ(fakes.dialogs.errors(), Lines{"'olho' is not a valid integer value"});
        // Cleared so that the next pass compares only its own message.
        fakes.dialogs.shown.clear();
        open();
        EXPECT_TRUE(about().showing());
        scheduler.advance(15);
        EXPECT_EQ(creditsTop(), AboutWindow::kCreditsStart - 1);
        setWorldLine(line, kept);
    }
}

}  // namespace
}  // namespace mrv
