/*
 * Makes creatures through the creation window of a headless game and checks what reaches the
 * screen, the saved file and the open record. The usual path is openRace(), which writes a race
 * file and picks it in the fake dialog, then typeNames(), then created(), which saves and loads
 * the file back. Two counters on the test's clock feed the result: agerandom scales the ages as a
 * percentage and hrandom shifts the limits of the humour. Tests that depend on them store a value
 * or advance the scheduler by a known time just before the save. The last test follows one
 * creature from birth to death.
 */
#include "game/life/creation_window.h"

#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/password.h"
#include "records/race_record.h"
#include "records/world_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
using Lines = std::vector<std::string>;

// Strength 10, intelligence 5, power 5: a budget of 25. Childhood at 8160 ticks (ten years at the
// factor 100), a life span of 40800 (fifty years), humour bases 40 and 10.
Lines sampleRace() {
    Lines lines(race::kLineCount);
    const std::pair<int, const char*> values[] = {
        {race::kHeader, "Raça"},         {race::kName, "Draco"},
        {race::kSex, "Feminino"},        {race::kFirstChangeAge, "20"},
        {race::kSecondChangeAge, "40"},  {race::kBirthAge, "68"},
        {race::kChildhoodAge, "8160"},   {race::kYouthAge, "16320"},
        {race::kAdulthoodAge, "24480"},  {race::kSuperiorAge, "32640"},
        {race::kLifeSpan, "40800"},      {race::kChoicePicture, "draco.bmp"},
        {race::kStartingStrength, "10"}, {race::kStartingIntelligence, "5"},
        {race::kStartingPower, "5"},     {race::kHighestHumourBase, "40"},
        {race::kLowestHumourBase, "10"}, {race::kStagePowerGain, "3"},
        {race::kLeaderName, "Fafnir"},   {race::kCode, "DRG"},
    };
    // Each picture carries its index, so a test can tell which stage a creature's picture was
    // taken from.
    for (int i = 0; i < race::kStagePictureCount; ++i)
        lines[static_cast<std::size_t>(race::kStagePictures + i)] = "draco" + std::to_string(i) + ".bmp";
    for (int line = race::kGreetings; line <= race::kBirthAnswer; ++line)
        lines[static_cast<std::size_t>(line)] = "frase " + std::to_string(line);
    // Applied last, so a value of the table wins over a generated picture or phrase on the same
    // line.
    for (const auto& [line, text] : values) lines[static_cast<std::size_t>(line)] = text;
    return lines;
}

class CreationWindowTest : public testing::GameTest {
  protected:
    CreationWindowTest() {
        setWorldLine(world::kCode, "TRA");
        start();
        // Drops the boxes of the start-up, so that tests comparing the whole list see only what
        // they caused themselves.
        fakes.dialogs.shown.clear();
        novo().Prepare();
        novo().show();
    }

    CreationWindow& novo() { return game->novo(); }
    std::string racePath() const { return folder.path("draco.rc3"); }
    std::string creaturePath() const { return folder.path("Rex.mrv"); }

    void writeRace(const Lines& lines) { LineRecord(lines).save(racePath()); }
    // For races that must open: it expects the handler to end without an error. A test of a race
    // that fails to open calls writeRace() and runs the dialog itself.
    void openRace(const Lines& lines = sampleRace()) {
        writeRace(lines);
        fakes.files.choices.push_back(racePath());
        EXPECT_TRUE(dispatcher.run([&] { novo().Button1Click(); }));
    }
    void typeNames(const std::string& name = "Rex", const std::string& owner = "Ana",
                   const std::string& password = "segredo") {
        novo().nome.type(name);
        novo().dono.type(owner);
        novo().senha.type(password);
    }
    // The player presses "Salvar e Começar" and saves under `path`, or cancels without one.
    bool save(std::optional<std::string> path) {
        fakes.files.choices.push_back(std::move(path));
        return dispatcher.run([&] { novo().salvarClick(); });
    }
    // Reads the file back from disk, so the test sees what was written and not what the window
    // holds. An ASSERT cannot stand in a function that returns a value, so after a failed save the
    // load still runs.
    LineRecord created() {
        EXPECT_TRUE(save(creaturePath()));
        LineRecord saved;
        saved.load(creaturePath());
        return saved;
    }
    // In the order strength, intelligence, power, which is also the order of the race's starting
    // values.
    std::vector<int> positions() {
        return {novo().fbar.position(), novo().ibar.position(), novo().pbar.position()};
    }
    Lines chronicle() { return game->reg().lista.items(); }
};

TEST_F(CreationWindowTest, StartsWithNoRaceAndTheCountersRunning) {
    EXPECT_TRUE(game->main().created(WindowFlag::novo));
    EXPECT_FALSE(novo().salvar.enabled());
    EXPECT_TRUE(novo().salvar.isDefault());
    EXPECT_TRUE(novo().senha.masked());
    EXPECT_TRUE(novo().pontos.readOnly());
    EXPECT_EQ(novo().pontos.value(), "5");
    for (const ScrollBar* bar : {&novo().fbar, &novo().ibar, &novo().pbar}) {
        EXPECT_FALSE(bar->enabled());
        EXPECT_EQ(bar->maximum(), 20);
        EXPECT_EQ(bar->largeChange(), 3);
    }
    // The age factor starts at 50, the same value it wraps to after 200.
    EXPECT_EQ(novo().agerandom.value(), 50);
    EXPECT_EQ(novo().hrandom.value(), 0);
    EXPECT_EQ(novo().borders[0].picture().path, dataPath(dir(), "img2/au1.bmp"));
}

TEST_F(CreationWindowTest, OpeningARaceShowsItAndSetsTheBudget) {
    openRace();
    const FileDialogRequest& asked = fakes.files.requests.back();
    EXPECT_EQ(asked.filter, race::kFileFilter);
    EXPECT_EQ(asked.initialFolder, dir());
    EXPECT_EQ(novo().expic.picture().path, dataPath(dir(), "img1/draco.bmp"));
    EXPECT_EQ(novo().sexocap.caption(), "Feminino");
    // 40800 / 816 = 50 years.
    EXPECT_EQ(novo().vidacap.caption(), "50 anos");
    EXPECT_EQ(novo().lidecap.caption(), "Fafnir");
    EXPECT_EQ(positions(), (std::vector<int>{10, 5, 5}));
    EXPECT_EQ((Lines{novo().fin.caption(), novo().iin.caption(), novo().pin.caption()}),
              (Lines{"10", "5", "5"}));
    // The budget is the race's three starting values and 5 free points: 10 + 5 + 5 + 5 = 25. The
    // field pontos shows the part not yet spent.
    EXPECT_EQ(novo().total.value(), "25");
    EXPECT_EQ(novo().pontos.value(), "5");
    EXPECT_TRUE(novo().fbar.enabled());
    EXPECT_TRUE(novo().salvar.enabled());
}

TEST_F(CreationWindowTest, TheBarsAndTheSaveAskForARaceUntilOneIsOpened) {
    for (const Control* control : std::initializer_list<const Control*>{&novo().fbar, &novo().salvar})
        EXPECT_EQ(control->hint(), "Abra uma raça primeiro") << control->name();
    openRace();
    EXPECT_EQ(novo().fbar.hint(), "A Força com que seu morvelo nasce");
    EXPECT_EQ(novo().salvar.hint(), "Salva o novo morvelo e começa a criá-lo");
}

TEST_F(CreationWindowTest, CancellingTheRaceDialogChangesNothing) {
    // With no choice queued the dialog is cancelled, which counts as a normal end of the handler:
    // run() gives true.
    EXPECT_TRUE(dispatcher.run([&] { novo().Button1Click(); }));
    EXPECT_TRUE(novo().expic.picture().empty());
    EXPECT_FALSE(novo().fbar.enabled());
    EXPECT_FALSE(novo().salvar.enabled());
}

TEST_F(CreationWindowTest, SpreadingPointsStaysWithinTheBudget) {
    openRace();
    // Taking power from 5 to 0 frees 5 points: 25 - (10 + 5 + 0) = 10.
    novo().pbar.setPosition(0);
    EXPECT_EQ(novo().pin.caption(), "0");
    EXPECT_EQ(novo().pontos.value(), "10");

    novo().pbar.setPosition(5);
    EXPECT_EQ(novo().pontos.value(), "5");
    // The points end at the 5 they started from, so the overdraft can only be seen by recording
    // each text the field takes on the way.
    Lines seen;
    Subscription watching =
        novo().pontos.text().changed().connect([&] { seen.push_back(novo().pontos.value()); });
    // 25 - (20 + 5 + 0) = -5 undoes every move.
    novo().fbar.setPosition(20);
    EXPECT_EQ(seen.front(), "-5");
    EXPECT_EQ(positions(), (std::vector<int>{10, 5, 5}));
    EXPECT_EQ(novo().total.value(), "25");
    EXPECT_EQ(novo().pontos.value(), "5");
}

TEST_F(CreationWindowTest, RaceValuesBeyondTheBarsAreLimited) {
    Lines race = sampleRace();
    race[race::kStartingStrength] = "30";
    race[race::kStartingPower] = "-4";
    openRace(race);
    EXPECT_EQ(positions(), (std::vector<int>{20, 5, 0}));
    // The budget is counted from the limited values, not from the race's own: 20 + 5 + 0 and the 5
    // free points make 30.
    EXPECT_EQ(novo().total.value(), "30");
}

TEST_F(CreationWindowTest, SavingMakesTheOpenCreature) {
    openRace();
    // Spends 10 + 8 + 2 = 20 of the 25 points, so this also shows that a creature can be saved
    // with points left over.
    novo().ibar.setPosition(8);
    novo().pbar.setPosition(2);
    typeNames();
    const LineRecord saved = created();

    const FileDialogRequest& asked = fakes.files.requests.back();
    EXPECT_EQ(asked.filter, c::kFileFilter);
    EXPECT_EQ(asked.fileName, "Rex.mrv");
    EXPECT_EQ(asked.initialFolder, dir());
    EXPECT_EQ(saved.count(), c::kLineCount);
    // The open creature must equal its file line for line, or the first close would already work
    // from different data.
    EXPECT_EQ(novo().CharMemo, saved);
    EXPECT_EQ(novo().creature.fileName(), creaturePath());

    // Strength, intelligence and power come from the bars, not from the race's starting values;
    // power fills both the maximum and the current line. Season, moon and year come from the
    // world, while sex, phrases and pictures come from the race.
    const std::pair<int, const char*> lines[] = {
        {c::kHeader, "Morvelo III"},
        {c::kName, "Rex"},
        {c::kRace, "Draco"},
        {c::kBirthElement, "Aura"},
        {c::kBirthSeason, "Outono"},
        {c::kBirthMoon, "Cheia"},
        {c::kFirstChangeAge, "20"},
        {c::kBirthAge, "68"},
        {c::kAge, "0"},
        {c::kStrength, "10"},
        {c::kIntelligence, "8"},
        {c::kMaxPower, "2"},
        {c::kPower, "2"},
        {c::kOwnerConfidence, "50"},
        {c::kConfidence, "50"},
        {c::kBirthYear, "12"},
        {c::kFather, "Ormendo"},
        {c::kMother, "Lunária"},
        {c::kCreator, "Ana"},
        {c::kSex, "Feminino"},
        {c::kGreetings, "frase 33"},
        {c::kBirthAnswer, "frase 47"},
        {c::kStagePowerGain, "3"},
        {c::kCurrentPicture, "draco0.bmp"},
        {c::kCurrentBlinkingPicture, "draco0.bmp"},
        {c::kSuperiorPictures + 1, "draco20.bmp"},
        {c::kLifeState, "Vivo"},
        {c::kGeneration, "1"},
        {c::kCode, "#TRADRGAUCHO1"},
    };
    for (const auto& [line, text] : lines) EXPECT_EQ(saved.line(line), text) << "line " << line;
    EXPECT_TRUE(verifyPassword(saved, "segredo"));
    // The password is compared with its case: a capital S is already a different one.
    EXPECT_FALSE(verifyPassword(saved, "Segredo"));

    EXPECT_EQ(chronicle().back(), "Outono de 12: Nasce Rex!");
    MainWindow& main = game->main();
    EXPECT_EQ(main.ativo.text(), "s");
    EXPECT_EQ(novo().conf.text(), "50");
    EXPECT_EQ(novo().donoconf.text(), "50");
    EXPECT_EQ(novo().poder.text(), "2");
    EXPECT_FALSE(novo().showing());
    // While a creature is open, neither a new one nor another file can be started from the menu.
    EXPECT_FALSE(main.Novo1.enabled());
    EXPECT_FALSE(main.Abrir1.enabled());
    EXPECT_EQ(main.ampic.picture().path, dataPath(dir(), "img1/draco0.bmp"));
    // Humour (20 + 5) / 2 = 12 with the counter at 0: the bar stands 12 × 4 pixels high.
    EXPECT_EQ(main.hcp1.hint(), "Humor 12/Confiança 50/Poder 2");
    EXPECT_EQ(main.hbar.geometry()->height, 48);
    EXPECT_EQ(fakes.dialogs.texts(), Lines{});

    // The counters run on after the save: 15 ms is one tick of the age factor's clock.
    novo().agerandom.store(70);
    scheduler.advance(15);
    EXPECT_EQ(novo().agerandom.value(), 71);
}

TEST_F(CreationWindowTest, TheAgeFactorScalesTheAgesOfGrowth) {
    struct Case {
        const char* name;
        Millis elapsed;
        std::int32_t childhood;
        std::int32_t lifeSpan;
    };
    const Case cases[] = {
        // 8160 × 50 / 100 = 4080, five years; 40800 × 50 / 100 = 20400.
        {"at the start the factor is 50", 0, 4080, 20400},
        // 2250 ms are 150 ticks of the 15-ms floor: 50 + 150 = 200.
        {"150 ticks later it is 200", 2250, 16320, 81600},
        // One tick more makes 201, which wraps to 50.
        {"after 200 it wraps to 50", 2265, 4080, 20400},
        // 2264 ms are still 150 whole ticks.
        {"a tick counts only when whole", 2264, 16320, 81600},
    };
    openRace();
    typeNames();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Put back by hand, since the case before left the factor elsewhere. The earlier cases
        // take 0, 150 and 151 whole ticks, so the last one begins on a tick boundary: 2264 = 150 ×
        // 15 + 14, one millisecond short of the next tick.
        novo().agerandom.store(50);
        scheduler.advance(test.elapsed);
        // With the old file gone, created() can only load what this save wrote.
        std::filesystem::remove(creaturePath());
        const LineRecord saved = created();
        EXPECT_EQ(saved.number(c::kChildhoodAge), test.childhood);
        EXPECT_EQ(saved.number(c::kLifeSpan), test.lifeSpan);
        // 16320 × 200 / 100 = 32640 at 200.
        EXPECT_EQ(saved.number(c::kYouthAge), test.childhood * 2);
        // A successful save hides the window, so it is shown again for the next case.
        novo().show();
    }
}

TEST_F(CreationWindowTest, AnImmortalRaceGivesAnImmortalCreature) {
    Lines race = sampleRace();
    race[race::kLifeSpan] = "Imortal";
    openRace(race);
    EXPECT_EQ(novo().vidacap.caption(), "Imortal");
    typeNames();
    // A factor other than 100 shows the difference: the word for the life span passes through
    // unscaled, while the age of superiority beside it is still multiplied.
    novo().agerandom.store(137);
    const LineRecord saved = created();
    EXPECT_EQ(saved.line(c::kLifeSpan), "Imortal");
    // 32640 × 137 / 100 = 44716.8, truncated.
    EXPECT_EQ(saved.line(c::kSuperiorAge), "44716");
}

TEST_F(CreationWindowTest, TheHumourCounterSetsTheComfortableHumour) {
    struct Case {
        std::int32_t counter;
        const char* highest;
        const char* lowest;
        const char* humour;
    };
    const Case cases[] = {
        // (40 + 0) / 2 = 20, (10 + 0) / 2 = 5, (20 + 5) / 2 = 12.
        {0, "20", "5", "12"},
        // (40 + 50) / 2 = 45, (10 + 50) / 2 = 30, (45 + 30) / 2 = 37.
        {50, "45", "30", "37"},
    };
    openRace();
    typeNames();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.counter);
        // Stored right before the save and with no time advanced, so the save works with exactly
        // this value.
        novo().hrandom.store(test.counter);
        std::filesystem::remove(creaturePath());
        const LineRecord saved = created();
        EXPECT_EQ(saved.line(c::kHighestHumour), test.highest);
        EXPECT_EQ(saved.line(c::kLowestHumour), test.lowest);
        EXPECT_EQ(saved.line(c::kHumour), test.humour);
    }
}

// A stranger's race with humour bases far out of range makes a creature whose live humour starts within
// 0..50, not at the wrapped average of its bases.
TEST_F(CreationWindowTest, AStrangersRaceStartsTheHumourWithinItsLimits) {
    // Both ends of the signed 32-bit range, each used for the highest and the lowest base at once.
    const std::pair<const char*, const char*> cases[] = {{"-2147483648", "0"}, {"2147483647", "50"}};
    for (const auto& [base, humour] : cases) {
        SCOPED_TRACE(base);
        Lines race = sampleRace();
        race[race::kHighestHumourBase] = base;
        race[race::kLowestHumourBase] = base;
        // The first case leaves its creature open; it is closed before the window is prepared for
        // the second.
        if (game->main().ativo.text() == "s") game->main().CloseCreature();
        novo().Prepare();
        openRace(race);
        typeNames();
        std::filesystem::remove(creaturePath());
        // Called for the save alone: the live humour is what must be within limits, so the record
        // it returns is not looked at.
        created();
        EXPECT_EQ(novo().humor.text(), humour);
    }
}

TEST_F(CreationWindowTest, TheIdentityCodeTakesTheSkyInCapitals) {
    // Changing the sky in the main window reaches the captions of the creation window at once; the
    // moon is left as it was.
    game->main().elem.store("Água");
    game->main().sazon.store("Inverno");
    EXPECT_EQ(novo().elem.caption(), "Água");
    EXPECT_EQ(novo().lua.caption(), "Cheia");
    openRace();
    typeNames();
    const LineRecord saved = created();
    // World code TRA, race code DRG, two letters of the element, two of the moon Cheia and one of
    // the season Inverno, then 1. With Aura and Outono the same steps give #TRADRGAUCHO1.
    EXPECT_EQ(saved.line(c::kCode), "#TRADRGÁGCHI1");
    EXPECT_EQ(saved.line(c::kBirthElement), "Água");
    EXPECT_EQ(saved.line(c::kBirthSeason), "Inverno");
}

TEST_F(CreationWindowTest, AnEmptyPasswordIsAPassword) {
    openRace();
    typeNames("Rex", "Ana", "");
    const LineRecord saved = created();
    EXPECT_TRUE(verifyPassword(saved, ""));
    EXPECT_FALSE(verifyPassword(saved, " "));
}

TEST_F(CreationWindowTest, ANameAndAnOwnerAreNeeded) {
    const std::pair<const char*, const char*> cases[] = {{"", "Ana"}, {"Rex", ""}};
    const std::size_t requests = fakes.files.requests.size();
    for (const auto& [name, owner] : cases) {
        SCOPED_TRACE(std::string(name) + "/" + owner);
        fakes.dialogs.shown.clear();
        novo().Prepare();
        openRace();
        typeNames(name, owner);
        novo().agerandom.store(60);
        // A missing field is answered with a warning and is not an error of the handler, so run()
        // still gives true.
        EXPECT_TRUE(dispatcher.run([&] { novo().salvarClick(); }));
        EXPECT_EQ(fakes.dialogs.shown,
                  (std::vector<fakes::FakeDialogs::Shown>{{fakes::FakeDialogs::Shown::Kind::Warning,
                                                           "Um ou mais campos precisam ser preenchidos."}}));
        EXPECT_TRUE(novo().showing());
        EXPECT_EQ(game->main().ativo.text(), "n");
        // The counters run again: one tick later the factor has moved on.
        scheduler.advance(15);
        EXPECT_EQ(novo().agerandom.value(), 61);
    }
    // Only the race dialogs were opened, never the save dialog.
    EXPECT_EQ(fakes.files.requests.size(), requests + 2);
}

TEST_F(CreationWindowTest, CancellingTheSaveLeavesNoFileAndNoEntry) {
    openRace();
    typeNames();
    const Lines before = chronicle();
    EXPECT_TRUE(save(std::nullopt));
    EXPECT_FALSE(std::filesystem::exists(creaturePath()));
    EXPECT_EQ(chronicle(), before);
    EXPECT_TRUE(novo().showing());
    EXPECT_EQ(novo().nome.value(), "Rex");
    EXPECT_EQ(novo().dono.value(), "Ana");
    // The creature must not take over a path from a dialog that was cancelled.
    EXPECT_EQ(novo().creature.fileName(), c::kFallbackFile);
    EXPECT_EQ(game->main().ativo.text(), "n");
    novo().hrandom.store(7);
    // 17 ms hold one whole tick of the humour counter, which shows that a cancelled save sets the
    // counters going again.
    scheduler.advance(17);
    EXPECT_EQ(novo().hrandom.value(), 8);
}

TEST_F(CreationWindowTest, ABadNumberInTheRaceStopsOpeningIt) {
    Lines race = sampleRace();
    race[race::kStartingStrength] = "x";
    writeRace(race);
    // The steps of openRace() are spelled out here because that helper expects the race to open.
    fakes.files.choices.push_back(racePath());
    EXPECT_FALSE(dispatcher.run([&] { novo().Button1Click(); }));
    EXPECT_EQ(fakes.dialogs.errors(), Lines{"'x' is not a valid integer value"});
    // What came before the failure is shown; the budget and the save button are not reached.
    EXPECT_EQ(novo().vidacap.caption(), "50 anos");
    EXPECT_EQ(novo().total.value(), "0");
    EXPECT_FALSE(novo().salvar.enabled());
}

TEST_F(CreationWindowTest, ABadAgeInTheRaceStopsTheSaveWithTheCountersStopped) {
    Lines race = sampleRace();
    race[race::kChildhoodAge] = "x";
    // Opening does not read the childhood age as a number, so the race opens normally; the error
    // comes when the save scales the ages.
    openRace(race);
    typeNames();
    const std::size_t requests = fakes.files.requests.size();
    const Lines before = chronicle();
    novo().agerandom.store(90);
    novo().hrandom.store(30);
    EXPECT_FALSE(dispatcher.run([&] { novo().salvarClick(); }));
    EXPECT_EQ(fakes.dialogs.errors(), Lines{"'x' is not a valid integer value"});
    // The ages are worked out before the player is asked for a file name, so a bad one ends the
    // save with no dialog, no file and no entry in the chronicle.
    EXPECT_EQ(fakes.files.requests.size(), requests);
    EXPECT_EQ(chronicle(), before);
    EXPECT_EQ(game->main().ativo.text(), "n");
    EXPECT_TRUE(novo().showing());

    // A running age factor would make 66 ticks in this second, so an unchanged 90 means that it
    // stands still.
    scheduler.advance(1000);
    EXPECT_EQ(novo().agerandom.value(), 90);
    EXPECT_EQ(novo().hrandom.value(), 30);

    // A save that goes through starts them again.
    race[race::kChildhoodAge] = "8160";
    // Writes the corrected race over the same file and opens it again. The names typed before are
    // still in place, so the save needs nothing more.
    openRace(race);
    EXPECT_TRUE(save(creaturePath()));
    // 17 ms hold exactly one tick of each counter; 30 ms would already give the age factor two.
    scheduler.advance(17);
    EXPECT_EQ(novo().agerandom.value(), 91);
    EXPECT_EQ(novo().hrandom.value(), 31);
}

TEST_F(CreationWindowTest, PrepareForgetsThePreviousRace) {
    openRace();
    typeNames();
    // Raises the free points to 10, so that finding 5 again after Prepare() proves a reset and not
    // an untouched field.
    novo().pbar.setPosition(0);
    novo().Prepare();
    EXPECT_TRUE(novo().expic.picture().empty());
    for (const Label* label : {&novo().sexocap, &novo().vidacap, &novo().lidecap})
        EXPECT_EQ(label->caption(), "");
    for (Edit* edit : {&novo().nome, &novo().dono, &novo().senha}) EXPECT_EQ(edit->value(), "");
    EXPECT_EQ(positions(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(novo().fin.caption(), "0");
    EXPECT_FALSE(novo().ibar.enabled());
    EXPECT_EQ(novo().pontos.value(), "5");
    EXPECT_FALSE(novo().salvar.enabled());
}

}  // namespace
}  // namespace mrv

namespace mrv {
namespace {

// Takes over the helpers and set-up of the fixture above under a suite name of its own; the tests
// written for that fixture are not run again for it.
class WholeLifeTest : public CreationWindowTest {};

TEST_F(WholeLifeTest, ACreatureMadeHereLivesAndDiesOfAgeOnTheClock) {
    Lines race = sampleRace();
    // The ages are squeezed into 50 ticks but keep their order, so that the creature passes
    // through each stage before it dies.
    const std::pair<int, const char*> ages[] = {
        {race::kFirstChangeAge, "2"},
        {race::kSecondChangeAge, "4"},
        {race::kBirthAge, "6"},
        {race::kChildhoodAge, "10"},
        {race::kYouthAge, "20"},
        {race::kAdulthoodAge, "30"},
        {race::kSuperiorAge, "40"},
        {race::kLifeSpan, "50"},
        {race::kRacePhrases + 2, "Somos dracos."},
    };
    for (const auto& [line, text] : ages) race[static_cast<std::size_t>(line)] = text;
    openRace(race);
    typeNames();
    novo().agerandom.store(100);  // the ages stay as the race gives them
    novo().hrandom.store(0);
    // ASSERT, because without a creature nothing below has a meaning.
    ASSERT_TRUE(save(creaturePath()));

    scheduler.advance(50 * 500);  // fifty age ticks at normal speed
    MainWindow& main = game->main();
    EXPECT_EQ(novo().CharMemo.line(c::kLifeState), "Morto");
    // The picture of death is shown on the screen but not stored: the file read below still names
    // the one of the last stage.
    EXPECT_EQ(main.ampic.picture().path, dataPath(dir(), "img1/morte.bmp"));
    // The creature is closed before its file is loaded, so that the file holds the state at the
    // end of its life.
    main.Fechar1.click();

    LineRecord saved;
    saved.load(creaturePath());
    EXPECT_EQ(saved.line(c::kAge), "50");
    EXPECT_EQ(saved.line(c::kLifeState), "Morto");
    EXPECT_EQ(saved.line(c::kCurrentPicture), "draco19.bmp");  // the superior's picture
    EXPECT_EQ(saved.line(c::kMaxPower), "14");                 // 5 + 3 at youth, adulthood and superiority
    // The phrase given to race line kRacePhrases + 2 above has passed into the world's file at the
    // death.
    EXPECT_EQ(savedWorld().line(world::kSoulSlot), "Somos dracos.");
    // 25 s are seven weeks from week 3: Yule has brought the winter.
    EXPECT_EQ(chronicle().back(), "Inverno de 12: Morre Rex!");
    // The birth was noted in autumn and must keep that season in the file on disk, not only in the
    // list on the screen, although the death falls in winter.
    EXPECT_NE(folder.read("texto/reg.dat").find("Outono de 12: Nasce Rex!"), std::string::npos);
}

}  // namespace
}  // namespace mrv
