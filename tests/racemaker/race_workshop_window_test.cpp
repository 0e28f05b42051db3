/*
 * Drives the race workshop's window over a temporary game folder, with fakes for the boxes, the
 * file choices and the pictures. What is typed or chosen goes into the lines that window.race()
 * gives, problems() lists what is wrong with them, and the menu items open and save them as race
 * files. A click runs to its end before it returns, so a test queues the answers and file choices
 * it needs first. The last test takes a race made in the window into the game itself and follows
 * it through the creation, main and race dome windows.
 */
#include "racemaker/race_workshop_window.h"

#include "game/activities/race_dome_window.h"
#include "game/life/creation_window.h"
#include "game/main/main_window.h"
#include "kit/fakes/fake_ports.h"
#include "racemaker/race_lines.h"
#include "records/creature_record.h"
#include "records/failure.h"
#include "records/file_io.h"
#include "records/race_record.h"
#include "tests/game/game_fixture.h"
#include "tests/racemaker/sample_race.h"
#include "tests/support/small_guide.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unexplained_controls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mrv {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using testing::sampleRace;

// The lines of the race `lines` as a race file writes them.
std::string fileBytes(const LineRecord& lines) {
    return lines.toFileBytes();
}

// A workshop over a game folder of its own, with img1 and racas, shown and counting the program's ends.
class RaceWorkshopTest : public ::testing::Test {
  protected:
    // The folders must exist before FormCreate, which reads the races in racas to know the names
    // and codes already taken.
    RaceWorkshopTest() {
        fs::create_directories(folder.path("img1"));
        fs::create_directories(folder.path("racas"));
        window.onProgramEnd = [this] { ++ends; };
        window.show();
        window.FormCreate();
    }

    std::string img1(const std::string& name) const { return folder.path("img1/" + name); }
    std::string racas(const std::string& name) const { return folder.path("racas/" + name); }

    // Every picture the race names is in img1 at the size its line needs.
    void givePictures(const LineRecord& race) {
        for (int line = 0; line < race::kLineCount; ++line) {
            const int side = workshop::pictureSide(line);
            // A side of 0 marks a line that names no picture. An empty name is left out too, as
            // its path would be that of the folder img1.
            if (side == 0 || race.line(line).empty()) continue;
            fakes.pictures.add(img1(race.line(line)), side, side);
        }
    }
    // Writes the race as the file `name` of the folder and opens it.
    void open(const LineRecord& race, const std::string& name = "salamandra.rc3") {
        folder.write(name, fileBytes(race));
        // The choice has to be queued before the click that asks for it. If the race in the window
        // has unsaved changes, the caller must also queue a yes to the question about losing them.
        fakes.files.choices.push_back(folder.path(name));
        window.Abrir1.click();
    }
    std::vector<int> problemLines() const {
        std::vector<int> lines;
        for (const workshop::Problem& problem : window.problems()) lines.push_back(problem.line);
        return lines;
    }
    void saveAs(const std::string& name) {
        fakes.files.choices.push_back(folder.path(name));
        window.SalvarComo1.click();
    }

    // The window is built from the folder and the fakes, so they are declared before it; members
    // are destroyed in reverse order, so they also outlive it.
    testing::TempFolder folder;
    fakes::FakePorts fakes;
    RaceWorkshopWindow window{fakes.ports(), folder.path("")};
    int ends = 0;
};

TEST_F(RaceWorkshopTest, ANewRaceListsWhatIsLeftToFillIn) {
    EXPECT_EQ(window.race(), workshop::newRace());
    EXPECT_EQ(window.caption(), RaceWorkshopWindow::kTitle);
    // One name, the 22 lines from the first stage picture to the choice picture, and the nine
    // lines added below make the 32 problems of the summary.
    std::vector<int> unfilled = {race::kName};
    for (int line = race::kStagePictures; line <= race::kChoicePicture; ++line) unfilled.push_back(line);
    for (int line : {race::kDomePicture, 60, 62, 70, 72, 80, 82, race::kLeaderPicture, race::kCode})
        unfilled.push_back(line);
    EXPECT_EQ(problemLines(), unfilled);
    EXPECT_EQ(window.resumo.caption(), "32 problemas");
    EXPECT_EQ(window.problemas.item(0), "Linha 2, Nome da raça: a raça precisa de um nome");
    EXPECT_EQ((Lines{window.ages.at(race::kChildhoodAge).years.value(),
                     window.ages.at(race::kChildhoodAge).months.value(),
                     window.ages.at(race::kChildhoodAge).ticks.caption()}),
              (Lines{"1", "6", "= 1224 tiques"}));
    // The list shows full words, though the file keeps short forms such as Hmax or For, so an item
    // has to be turned into its code on the way to the line.
    EXPECT_EQ(window.choice(race::kCriterion).items(),
              (Lines{"Idade", "Humor Máximo", "Humor Mínimo", "Força", "Inteligência", "Poder"}));
    EXPECT_EQ(window.choice(race::kCriterion).itemIndex(), 0);
}

TEST_F(RaceWorkshopTest, EveryFieldAndButtonSaysWhatItIsFor) {
    EXPECT_EQ(testing::unexplainedControls(window), Lines{});
    EXPECT_EQ(window.field(race::kStagePictures).hint(),
              "O nome de um bitmap de 200 por 200 pixels da pasta img1");
    EXPECT_EQ(window.choosers.at(62).hint(), "Escolha um bitmap de 89 por 89 pixels da pasta img1");
}

TEST_F(RaceWorkshopTest, TypingWritesItsOwnLineAndNothingElse) {
    // A copy, because typing changes the race that the window gives.
    const LineRecord before = window.race();
    window.field(race::kName).type("Salamandra");
    window.field(race::kGreetings).type("Oi, ");
    for (int line = 0; line < race::kLineCount; ++line) {
        if (line == race::kName || line == race::kGreetings) continue;
        EXPECT_EQ(window.race().line(line), before.line(line)) << line;
    }
    EXPECT_EQ(window.race().line(race::kName), "Salamandra");
    // The space at the end is part of the phrase and must not be trimmed.
    EXPECT_EQ(window.race().line(race::kGreetings), "Oi, ");
    EXPECT_NE(problemLines().front(), race::kName);
    // One fewer than the 32 of a new race: the name is filled in, and the empty greeting was no
    // problem to begin with.
    EXPECT_EQ(window.resumo.caption(), "31 problemas");
}

TEST_F(RaceWorkshopTest, AgesAreTypedInYearsAndMonthsAndKeptInTicks) {
    RaceWorkshopWindow::AgeFields& childhood = window.ages.at(race::kChildhoodAge);
    childhood.years.type("2");
    childhood.months.type("3");
    // Two years are 1632 ticks and three months 204. With the months emptied below, they count as
    // 0 and 1632 is left.
    EXPECT_EQ(window.race().line(race::kChildhoodAge), "1836");
    EXPECT_EQ(childhood.ticks.caption(), "= 1836 tiques");
    childhood.months.type("");
    EXPECT_EQ(window.race().line(race::kChildhoodAge), "1632");

    RaceWorkshopWindow::AgeFields& lifeSpan = window.ages.at(race::kLifeSpan);
    window.imortal.click();
    EXPECT_EQ(window.race().line(race::kLifeSpan), "Imortal");
    EXPECT_FALSE(lifeSpan.years.enabled());
    // The second click must bring a number back in place of the word: 9792 ticks, which are 12
    // years.
    window.imortal.click();
    EXPECT_EQ(window.race().line(race::kLifeSpan), "9792");
    EXPECT_TRUE(lifeSpan.years.enabled());

    // Opened, an immortal life and an age that is no number show as they are.
    LineRecord strange = sampleRace();
    strange.setLine(race::kLifeSpan, "Imortal");
    strange.setLine(race::kYouthAge, "3 anos");
    strange.setLine(race::kAdulthoodAge, "04080");
    // The typing above counts as unsaved changes, so opening another race asks first, and this is
    // the yes it needs.
    fakes.dialogs.answers = {true};
    open(strange);
    EXPECT_TRUE(window.imortal.checked());
    EXPECT_EQ((Lines{lifeSpan.years.value(), lifeSpan.months.value()}), (Lines{"", ""}));
    EXPECT_FALSE(lifeSpan.months.enabled());
    const RaceWorkshopWindow::AgeFields& youth = window.ages.at(race::kYouthAge);
    // Text that is no number cannot be split into years and months, so it stands whole in the
    // years box and the other two stay empty.
    EXPECT_EQ((Lines{youth.years.value(), youth.months.value(), youth.ticks.caption()}),
              (Lines{"3 anos", "", ""}));
    const RaceWorkshopWindow::AgeFields& adulthood = window.ages.at(race::kAdulthoodAge);
    // 04080 can be read as a number but is not written the way the game writes one. It is shown as
    // it stands, with the ticks it is read as beside it.
    EXPECT_EQ((Lines{adulthood.years.value(), adulthood.ticks.caption()}), (Lines{"04080", "= 4080 tiques"}));
    // Showing a race must not rewrite it: filling the boxes leaves even the strange lines as they
    // were in the file.
    EXPECT_EQ(window.race(), strange);
}

TEST(RaceWorkshopShipped, EveryShippedRaceOpensWithoutProblemsAndSavesByteForByte) {
    const std::string programFolder = MRV_PROGRAM_FOLDER;
    // The copies go to a folder of their own, so the shipped files are just read.
    testing::TempFolder saved;
    int races = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(programFolder + "racas")) {
        SCOPED_TRACE(entry.path().filename().string());
        ++races;
        fakes::FakePorts fakes;
        RaceWorkshopWindow window(fakes.ports(), programFolder);
        window.show();
        window.FormCreate();
        LineRecord shipped;
        // Loaded here as well, to learn which pictures the race names and to give them their sizes
        // before the window looks for them.
        shipped.load(entry.path().string());
        for (int line = 0; line < race::kLineCount; ++line) {
            const int side = workshop::pictureSide(line);
            if (side == 0) continue;
            fakes.pictures.add(programFolder + "img1/" + shipped.line(line), side, side);
        }
        // Taken in turn: the first choice answers Abrir1 and the second SalvarComo1.
        fakes.files.choices = {entry.path().string(), saved.path("copia.rc3")};
        window.Abrir1.click();
        EXPECT_EQ(window.field(race::kName).value(), shipped.line(race::kName));
        EXPECT_EQ(window.problems(), std::vector<workshop::Problem>{});
        window.SalvarComo1.click();
        // A race without problems is opened and saved without a single box.
        EXPECT_EQ(fakes.dialogs.shown.size(), 0u);
        EXPECT_EQ(saved.read("copia.rc3"), readWholeFile(entry.path().string()));
    }
    // Without this count, an empty folder would pass the test with nothing opened.
    EXPECT_EQ(races, 6);
}

TEST_F(RaceWorkshopTest, AShortFileOpensWithItsMissingLinesAsProblemsAndSavesWhole) {
    LineRecord shortRace = sampleRace();
    while (shortRace.count() > 60) shortRace.removeLine(shortRace.count() - 1);
    // The pictures are those of the whole sample, so the lines that are there give no problems and
    // just the missing ones are listed.
    givePictures(sampleRace());
    open(shortRace);
    EXPECT_EQ(window.race(), shortRace);
    std::vector<int> missing;
    for (int line = 60; line < race::kLineCount; ++line) missing.push_back(line);
    EXPECT_EQ(problemLines(), missing);
    EXPECT_EQ(window.problems().front().text, "falta: o arquivo acaba na linha 60");
    // A line past the end of the file reads as empty and is not an error.
    EXPECT_EQ(window.field(70).value(), "");

    // Typing into a line past the end gives the file the lines up to it.
    window.field(race::kCode).type("SL");
    EXPECT_EQ(window.race().count(), race::kCode + 1);

    // The lines that typing added are mostly empty, so the race still has problems and saving asks
    // for a yes.
    fakes.dialogs.answers = {true};
    saveAs("inteira.rc3");
    LineRecord written;
    written.load(folder.path("inteira.rc3"));
    EXPECT_EQ(written.count(), race::kLineCount);
    for (int line = 0; line < 60; ++line) EXPECT_EQ(written.line(line), shortRace.line(line)) << line;
    // The window takes over the completed race, so what it shows and what the file holds are the
    // same after saving.
    EXPECT_EQ(window.race(), written);
}

TEST_F(RaceWorkshopTest, AHundredThousandLinesOpenAsOneProblemAndSaveAsARace) {
    LineRecord longRace = sampleRace();
    while (longRace.count() < 100000) longRace.append("mais uma linha");
    givePictures(longRace);
    open(longRace);
    // The surplus gives one problem for the whole file, placed one past the last line, and not one
    // for each extra line.
    EXPECT_EQ(problemLines(), std::vector<int>{race::kLineCount});
    // Saving cuts the file to its 98 lines, so the player is asked first.
    fakes.dialogs.answers = {true};
    saveAs("curta.rc3");
    EXPECT_EQ(folder.read("curta.rc3"), fileBytes(sampleRace()));
    // The race in the window is cut along with the file; otherwise its one problem would still be
    // listed.
    EXPECT_EQ(window.problems(), std::vector<workshop::Problem>{});
}

TEST_F(RaceWorkshopTest, SavingARaceWithProblemsTakesThePlayersWordAndWritesEveryLineWhole) {
    givePictures(sampleRace());
    LineRecord noCode = sampleRace();
    noCode.setLine(race::kCode, "");
    // The question gives the number of problems and the first of them, worded as in the list, with
    // the line counted from 1.
    const std::string question =
        "A raça tem 1 problema (o primeiro: Linha 95, Código da raça: a raça precisa "
        "de um código). O jogo pode falhar ao usar esta raça. Salvar assim mesmo?";
    struct Case {
        const char* name;
        LineRecord race;
        std::function<void(RaceWorkshopWindow&)> change;
        // Nothing here means that no question is expected, so none is answered; false means the
        // player declines to save.
        std::optional<bool> answer;
        Lines boxes;
        bool written;
        const char* greeting;
    };
    const std::vector<Case> cases = {
        {"no problems", sampleRace(), [](RaceWorkshopWindow&) {}, std::nullopt, {}, true, ""},
        {"a problem, kept", noCode, [](RaceWorkshopWindow&) {}, false, {question}, false, ""},
        {"a problem, saved anyway", noCode, [](RaceWorkshopWindow&) {}, true, {question}, true, ""},
        // Typing refuses a line break; one put in by other means stays inside its line.
        {"a line break in a phrase",
         sampleRace(),
         [](RaceWorkshopWindow& workshop) { workshop.field(race::kGreetings).store("Oi,\nvocê"); },
         std::nullopt,
         {},
         true,
         "Oi, você"},
    };
    for (const Case& situation : cases) {
        SCOPED_TRACE(situation.name);
        // Removes what an earlier case saved, so that the file's being there tells about this case
        // alone.
        fs::remove(racas("salvo.rc3"));
        open(situation.race);
        situation.change(window);
        // Forgets the boxes shown so far, so that the comparison below sees just those of saving.
        fakes.dialogs.shown.clear();
        fakes.dialogs.answers.clear();
        if (situation.answer) fakes.dialogs.answers.push_back(*situation.answer);
        fakes.files.choices = {racas("salvo.rc3")};
        window.SalvarComo1.click();
        EXPECT_EQ(fakes.dialogs.texts(), situation.boxes);
        ASSERT_EQ(fs::exists(racas("salvo.rc3")), situation.written);
        if (situation.written) {
            EXPECT_EQ(window.currentFileName(), racas("salvo.rc3"));
            LineRecord saved;
            saved.load(racas("salvo.rc3"));
            // A race file keeps one value to a line, so a break left inside a phrase would add a
            // line and push every later value out of its place. On saving, the break becomes a
            // space.
            EXPECT_EQ(saved.count(), race::kLineCount);
            EXPECT_EQ(saved.line(race::kGreetings), situation.greeting);
            // The tidied phrase goes back into the window's race too, and not into the file alone.
            EXPECT_EQ(saved, window.race());
        }
        fakes.files.choices.clear();
        // A yes for Novo1, which throws away any unsaved change, so that the next case opens its
        // race without being asked about this one.
        fakes.dialogs.answers = {true};
        window.Novo1.click();
    }
}

TEST_F(RaceWorkshopTest, SavingANewRaceAsksForItsFileOnceInTheRaceFolder) {
    givePictures(sampleRace());
    open(sampleRace());
    window.Novo1.click();
    window.field(race::kName).type("Ondina");
    // No answer is queued, so saving stops at that question and never gets to ask for a file; the
    // one request counted below came from open().
    window.Salvar1.click();  // the question about its problems
    EXPECT_EQ(fakes.files.requests.size(), 1u);
    fakes.dialogs.answers = {true};
    // This time the question is answered yes, but no file choice is queued, which stands for the
    // player closing the file box.
    window.Salvar1.click();  // cancelled
    ASSERT_EQ(fakes.files.requests.size(), 2u);
    EXPECT_EQ(fakes.files.requests.back().filter, "Raça de Morvelo (*.rc3)|*.rc3");
    EXPECT_EQ(fakes.files.requests.back().initialFolder, folder.path("racas"));
    // The suggested file name is made from the race's name.
    EXPECT_EQ(fakes.files.requests.back().fileName, "Ondina.rc3");

    fakes.dialogs.answers = {true};
    fakes.files.choices = {racas("ondina.rc3")};
    window.Salvar1.click();
    EXPECT_EQ(window.caption(), "Morvelo III - Oficina de Raças - ondina.rc3");
    window.field(race::kCode).type("ON");
    // The race still lacks most of its lines' contents, so the question about problems comes back
    // at each save.
    fakes.dialogs.answers = {true};
    window.Salvar1.click();
    // Still three: the race has a file since the last save, so this one writes to it without
    // asking where.
    EXPECT_EQ(fakes.files.requests.size(), 3u);
    LineRecord written;
    written.load(racas("ondina.rc3"));
    EXPECT_EQ(written.line(race::kCode), "ON");
}

TEST_F(RaceWorkshopTest, APictureIsChosenFromImg1OrCopiedThereOnThePlayersWord) {
    testing::TempFolder elsewhere;
    // Each file has contents of its own, so the end of the test can tell a copied picture from one
    // that was left alone or overwritten.
    elsewhere.write("novo.bmp", "BM novo");
    elsewhere.write("sl2.bmp", "BM outro");
    folder.write("img1/sl2.bmp", "BM do jogo");
    fakes.pictures.add(img1("sl1.bmp"), 200, 200);
    // The fake pictures are kept apart from the files on disk. This one is made known under img1
    // in advance, so that the preview can show it once it has been copied.
    fakes.pictures.add(img1("novo.bmp"), 200, 200);
    struct Case {
        const char* name;
        // Nothing here stands for a file box closed without a choice.
        std::optional<std::string> chosen;
        std::optional<bool> copy;
        std::string field;
        Lines boxes;
    };
    const std::string copyQuestion =
        "não está na pasta img1, a única de onde o jogo lê as figuras das raças. Copiar a figura para lá?";
    // The order matters: novo.bmp is first left where it is and then copied, and nothing takes it
    // out of img1 again. The other order would meet the copy already there.
    const std::vector<Case> cases = {
        {"cancelled", std::nullopt, std::nullopt, "", {}},
        {"in img1", img1("sl1.bmp"), std::nullopt, "sl1.bmp", {}},
        {"elsewhere, kept there",
         elsewhere.path("novo.bmp"),
         false,
         "",
         {"A figura novo.bmp " + copyQuestion}},
        {"elsewhere, copied",
         elsewhere.path("novo.bmp"),
         true,
         "novo.bmp",
         {"A figura novo.bmp " + copyQuestion}},
        {"elsewhere, named as one of img1",
         elsewhere.path("sl2.bmp"),
         true,
         "",
         {"A figura sl2.bmp " + copyQuestion,
          "A pasta img1 já tem uma figura chamada sl2.bmp. Escolha essa, ou dê outro nome à sua antes de "
          "escolhê-la."}},
    };
    for (const Case& situation : cases) {
        SCOPED_TRACE(situation.name);
        // Empties the line, so a case that must change nothing is expected to leave it empty, and
        // its preview too.
        window.field(11).store("");
        fakes.dialogs.shown.clear();
        fakes.dialogs.answers.clear();
        if (situation.copy) fakes.dialogs.answers.push_back(*situation.copy);
        fakes.files.choices = {situation.chosen};
        window.choosers.at(11).click();
        EXPECT_EQ(fakes.files.requests.back().filter, "Arquivos de bitmap (*.bmp)|*.bmp");
        EXPECT_EQ(fakes.files.requests.back().initialFolder, img1(""));
        EXPECT_EQ(window.race().line(11), situation.field);
        EXPECT_EQ(window.previews.at(11).picture().path,
                  situation.field.empty() ? "" : img1(situation.field));
        EXPECT_EQ(fakes.dialogs.texts(), situation.boxes);
    }
    EXPECT_EQ(folder.read("img1/novo.bmp"), "BM novo");
    // The picture of the same name was refused, not copied over the one the game already had, even
    // though the player had agreed to the copying.
    EXPECT_EQ(folder.read("img1/sl2.bmp"), "BM do jogo");
}

TEST_F(RaceWorkshopTest, APictureNamedByAStrangersFileIsNeverLookedForOutsideImg1) {
    LineRecord stranger = sampleRace();
    // Three ways to leave the folder: climbing with dots, a path from the root, and a Windows path
    // with a drive and backslashes. The last must be refused on systems where a backslash is an
    // ordinary character in a name, too.
    stranger.setLine(11, "../../segredo.bmp");
    stranger.setLine(12, "/etc/senha.bmp");
    stranger.setLine(13, "C:\\jogo\\x.bmp");
    givePictures(sampleRace());
    open(stranger);
    EXPECT_EQ(problemLines(), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(window.problems()[1].text, "'/etc/senha.bmp' fica fora da pasta img1");
    // The fake keeps each path it was asked to load, so this catches an attempt even when it would
    // have found no picture.
    for (const std::string& path : fakes.pictures.loaded) {
        EXPECT_TRUE(path.starts_with(img1(""))) << path;
        EXPECT_EQ(path.find(".."), std::string::npos) << path;
    }
    window.experimentar.click();
    EXPECT_TRUE(window.etapas[0].picture.picture().empty());
    EXPECT_TRUE(window.previews.at(11).picture().empty());
}

TEST_F(RaceWorkshopTest, TheLeaderIsShownAsItIsAndClearedToNobody) {
    for (int line : {race::kLeaderName, race::kLeaderPhrase, race::kLeaderPicture, race::kLeaderCode,
                     race::kLeaderValue})
        EXPECT_TRUE(window.field(line).readOnly()) << line;
    // The value a race without a leader starts from depends on its criterion. For the lowest
    // humour a smaller value is the better one, so it starts at 50, where the other two start at
    // 0.
    const std::vector<std::pair<std::string, std::string>> weakest = {
        {"For", "0"}, {"Hmin", "50"}, {"Idade", "0"}};
    for (const auto& [criterion, value] : weakest) {
        SCOPED_TRACE(criterion);
        LineRecord led = sampleRace();
        led.setLine(race::kCriterion, criterion);
        const std::pair<int, const char*> leader[] = {{race::kLeaderName, "Fafnir"},
                                                      {race::kLeaderPhrase, "Eu lidero."},
                                                      {race::kLeaderPicture, "fafnir.bmp"},
                                                      {race::kLeaderCode, "#TRASLAUCHO1"},
                                                      {race::kLeaderValue, "7"}};
        for (const auto& [line, text] : leader) led.setLine(line, text);
        open(led);
        EXPECT_EQ(window.field(race::kLeaderName).value(), "Fafnir");
        // Clearing sets five lines together: the name, the phrase, the picture, which becomes the
        // race's dome picture, the code, which becomes Nil, and the value for the criterion.
        window.limpar.click();
        EXPECT_EQ(
            (Lines{window.race().line(race::kLeaderName), window.race().line(race::kLeaderPhrase),
                   window.race().line(race::kLeaderPicture), window.race().line(race::kLeaderCode),
                   window.race().line(race::kLeaderValue)}),
            (Lines{"Ninguém", "Esta raça ainda espera por quem a lidere.", "sldomo.bmp", "Nil", value}));
        EXPECT_EQ(window.field(race::kLeaderValue).value(), value);
        // Clearing is an unsaved change, so the next round's open() asks first; this is its
        // answer.
        fakes.dialogs.answers = {true};
    }
}

TEST_F(RaceWorkshopTest, ARaceNobodyLeadsKeepsItsLeadersPictureAndValueInStepWithIt) {
    // A new race has nobody leading it, so the leader's picture is still the dome picture and has
    // to change with it, in the line as well as in its field.
    window.field(race::kDomePicture).type("ondomo.bmp");
    EXPECT_EQ(window.race().line(race::kLeaderPicture), "ondomo.bmp");
    EXPECT_EQ(window.field(race::kLeaderPicture).value(), "ondomo.bmp");
    // Item 2 is the lowest humour, whose starting value is 50; item 3 below is strength, which
    // starts from 0 again.
    window.choice(race::kCriterion).select(2);
    EXPECT_EQ((Lines{window.race().line(race::kCriterion), window.race().line(race::kLeaderValue)}),
              (Lines{"Hmin", "50"}));
    window.choice(race::kCriterion).select(3);
    EXPECT_EQ(window.race().line(race::kLeaderValue), "0");

    // A leader's picture and value are the leader's.
    LineRecord led = sampleRace();
    // A code other than Nil means that somebody leads the race. From then on neither the dome
    // picture nor the criterion may touch the leader's lines.
    led.setLine(race::kLeaderCode, "#TRASLAUCHO1");
    led.setLine(race::kLeaderValue, "7");
    fakes.dialogs.answers = {true};
    open(led);
    window.field(race::kDomePicture).type("outro.bmp");
    window.choice(race::kCriterion).select(2);
    EXPECT_EQ((Lines{window.race().line(race::kLeaderPicture), window.race().line(race::kLeaderValue)}),
              (Lines{"sldomo.bmp", "7"}));
}

TEST_F(RaceWorkshopTest, AValueOutsideItsListShowsAsItIsUntilAnotherIsChosen) {
    LineRecord odd = sampleRace();
    odd.setLine(race::kCriterion, "Sorte");
    odd.setLine(61, "");
    open(odd);
    ListControl& criterion = window.choice(race::kCriterion);
    // The six known values and the one from the file. The extra item stands after the known ones,
    // so item 3 is still strength when it is chosen below.
    EXPECT_EQ(criterion.count(), 7);
    EXPECT_EQ(criterion.item(criterion.itemIndex()), "Sorte");
    // An empty value gets an item of its own as well, so the list does not seem to hold one of the
    // known values.
    EXPECT_EQ(window.choice(61).item(window.choice(61).itemIndex()), "");
    criterion.select(3);
    EXPECT_EQ(window.race().line(race::kCriterion), "For");
    // Once a known value is chosen, the strange one is gone from the list and cannot be chosen
    // again.
    EXPECT_EQ(criterion.count(), 6);
    EXPECT_EQ(criterion.item(criterion.itemIndex()), "Força");
    window.choice(61).select(3);
    // The items stand for 1 to 4, so the item at index 3 is written as 4.
    EXPECT_EQ(window.race().line(61), "4");
}

TEST_F(RaceWorkshopTest, TryingShowsTheDomesDescriptionTheLifeSpanAndTheStages) {
    givePictures(sampleRace());
    open(sampleRace());
    window.experimentar.click();
    EXPECT_EQ(window.paginas.pageIndex(), RaceWorkshopWindow::Trial);
    // The dome's own wording gives whole years, so a childhood at 1224 ticks reads as 1 anos here,
    // while the captions below say 1 year and 6 months.
    EXPECT_EQ(
        window.descricao.text(),
        "Os Salamandras são uma raça do sexo Masculino que vivem em média 12 anos. Nascem com 4 mêses, "
        "tornam-se meninos com 1 anos, tornam-se jovens com 3 anos, tornam-se adultos com 5 anos, e "
        "tornam-se "
        "superiores com 8 anos, em média. Cada vez que avançam um estágio de crescimento ganham 5 pontos em "
        "Poder. Seus ataques são Chama, Brasa e Cinza. O critério de liderança é a idade, e o líder atual é "
        "Ninguém, com um valor de 0.\n");
    EXPECT_EQ(window.vida.caption(), "Tempo de Vida Aproximado: 12 anos");
    Lines captions;
    Lines pictures;
    for (const RaceWorkshopWindow::Stage& stage : window.etapas) {
        captions.push_back(stage.caption.caption());
        pictures.push_back(stage.picture.picture().path);
    }
    EXPECT_EQ(captions,
              (Lines{"No começo da vida", "Primeira mudança, com 1 mês", "Segunda mudança, com 2 meses",
                     "Recém-nascido, com 4 meses", "Criança, com 1 ano e 6 meses", "Jovem, com 3 anos",
                     "Adulto, com 5 anos", "Superior, com 8 anos"}));
    // Each stage shows the first picture of its own group: one picture for each step up to the
    // second change, then groups of four from birth on, so sl4, sl8, sl12, sl16 and sl20.
    EXPECT_EQ(pictures, (Lines{img1("sl1.bmp"), img1("sl2.bmp"), img1("sl3.bmp"), img1("sl4.bmp"),
                               img1("sl8.bmp"), img1("sl12.bmp"), img1("sl16.bmp"), img1("sl20.bmp")}));

    // The page follows what is typed elsewhere each time it is shown.
    const struct {
        // The rows build on each other, since each starts from the race the one before left. The
        // birth age is still a word when the sex becomes Neutro, so that row also shows that the
        // sex is judged before the ages, and the life span stays Imortal until the last row.
        int line;
        const char* text;
        const char* description;
        const char* lifeSpan;
    } changes[] = {
        {race::kLifeSpan, "Imortal", "que vivem indefinidamente. Nascem",
         "Tempo de Vida Aproximado: Imortal"},
        {race::kBirthAge, "quatro",
         "O Domo de Raças não consegue descrever esta raça enquanto uma das idades não for um número",
         "Tempo de Vida Aproximado: Imortal"},
        {race::kSex, "Neutro", "O Domo de Raças só descreve uma raça do sexo Masculino ou Feminino.",
         "Tempo de Vida Aproximado: Imortal"},
        {race::kLifeSpan, "longa", "O Domo de Raças só descreve",
         "Tempo de Vida Aproximado: não se sabe, a idade não é um número"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.text);
        // Leaves the trial page first, so that choosing it again below shows it anew.
        window.paginas.choose(RaceWorkshopWindow::Identity);
        LineRecord changed = window.race();
        changed.setLine(change.line, change.text);
        fakes.dialogs.answers = {true};
        open(changed);
        window.paginas.choose(RaceWorkshopWindow::Trial);
        EXPECT_NE(window.descricao.text().find(change.description), std::string::npos)
            << window.descricao.text();
        EXPECT_EQ(window.vida.caption(), change.lifeSpan);
    }
    // Index 3 is the birth, whose age is still the word set in the second row.
    EXPECT_EQ(window.etapas[3].caption.caption(), "Recém-nascido, numa idade com problema");
}

TEST_F(RaceWorkshopTest, AProblemLeadsToItsPageAndADoubleClickToItsField) {
    LineRecord broken = sampleRace();
    broken.setLine(race::kYouthAge, "x");
    broken.setLine(race::kSex, "?");
    givePictures(broken);
    open(broken);
    // Problems come in line order, so the sex is item 0 and the youth age item 1, whichever was
    // broken first.
    ASSERT_EQ(problemLines(), (std::vector<int>{race::kSex, race::kYouthAge}));
    window.problemas.select(1);
    EXPECT_EQ(window.paginas.pageIndex(), RaceWorkshopWindow::Ages);
    window.problemas.doubleClick();
    // One request for the two steps together: selecting a problem turns to its page, and the
    // double click moves the focus to the field.
    EXPECT_EQ(window.ages.at(race::kYouthAge).years.focusRequestCount(), 1);
    window.problemas.select(0);
    EXPECT_EQ(window.paginas.pageIndex(), RaceWorkshopWindow::Identity);
    window.problemas.doubleClick();
    EXPECT_EQ(window.choice(race::kSex).focusRequestCount(), 1);
}

TEST_F(RaceWorkshopTest, ANameOrCodeOfAnotherRaceInTheFolderIsAProblemButTheRacesOwnIsNot) {
    LineRecord draconte = sampleRace();
    draconte.setLine(race::kName, "Draconte");
    draconte.setLine(race::kCode, "DC");
    folder.write("racas/draconte.rc3", fileBytes(draconte));
    // Run again because the fixture ran it before this file was written, and the races of the
    // folder are read here.
    window.FormCreate();
    window.field(race::kCode).type("DC");
    // The code stands after the other lines that a new race leaves unfilled, so its problem is the
    // last in the list.
    EXPECT_EQ(window.problems().back(),
              (workshop::Problem{race::kCode, "já é o código da raça Draconte (draconte.rc3)"}));

    givePictures(draconte);
    fakes.dialogs.answers = {true};
    fakes.files.choices = {racas("draconte.rc3")};
    window.Abrir1.click();
    // The race now open is draconte.rc3 itself, so the name and code found in that file are its
    // own and no clash.
    EXPECT_EQ(window.problems(), std::vector<workshop::Problem>{});
}

TEST_F(RaceWorkshopTest, LosingChangesIsAskedFirstAndLeavingEndsTheProgram) {
    folder.write("outra.rc3", fileBytes(sampleRace()));
    struct Way {
        const char* name;
        // The ways keep the fixture and act on its window, so they can be taken again in each
        // situation.
        std::function<void()> take;
        bool endsProgram;
    };
    const std::vector<Way> ways = {
        {"Novo", [this] { window.Novo1.click(); }, false},
        {"Abrir", [this] { window.Abrir1.click(); }, false},
        {"Sair", [this] { window.Sair1.click(); }, true},
        {"title bar", [this] { window.closedByPlayer(); }, true},
    };
    struct Situation {
        const char* name;
        bool typed;
        bool agrees;
    };
    // The untouched window gets a no in its queue on purpose: if it did ask, it would refuse to go
    // on and the case would fail.
    const std::vector<Situation> situations = {
        {"untouched", false, false}, {"typed, kept", true, false}, {"typed, discarded", true, true}};
    for (const Way& way : ways) {
        for (const Situation& situation : situations) {
            SCOPED_TRACE(std::string(way.name) + ", " + situation.name);
            ends = 0;
            // Starts each case alike: the yes lets Novo1 drop a draft left by the case before, and
            // show() brings back a window that was left.
            fakes.dialogs.answers = {true};
            window.Novo1.click();
            window.show();
            if (situation.typed) window.field(race::kName).type("Rascunho");
            fakes.dialogs.shown.clear();
            fakes.dialogs.answers = {situation.agrees};
            // Queued for every way, though just Abrir1 takes it.
            fakes.files.choices = {folder.path("outra.rc3")};
            way.take();
            EXPECT_EQ(fakes.dialogs.texts(),
                      situation.typed ? Lines{RaceWorkshopWindow::kDiscardQuestion} : Lines{});
            // The window goes on when there is nothing to lose or the player agrees to lose it.
            const bool went = !situation.typed || situation.agrees;
            // Leaving keeps the race as it was; only a new or opened race takes its place.
            EXPECT_EQ(window.race().line(race::kName) == "Rascunho",
                      situation.typed && !(went && !way.endsProgram));
            // Leaving must end the program once, by the menu and by the title bar alike, and a
            // refusal must not end it at all.
            EXPECT_EQ(ends, went && way.endsProgram ? 1 : 0);
            EXPECT_EQ(window.showing(), !(went && way.endsProgram));
        }
    }
}

// The acceptance of the workshop: a race made in it from nothing gives the game a creature that grows
// through the race's pictures, and the race dome describes it.
// The guide opens at the workshop's own section, or the box that stands for it when it cannot be read.
TEST_F(RaceWorkshopTest, HelpOpensTheGuideAtTheWorkshopsSection) {
    window.Conteudo1.click();
    EXPECT_FALSE(window.guide.showing());
    // No guide has been written into the folder yet, so a box stands in for it.
    EXPECT_EQ(fakes.dialogs.texts(), std::vector<std::string>{GuidePage::kUnreadable});

    testing::writeSmallGuide(folder, "Oficina de Ra\\'e7as");
    // The same window tries again, so the earlier failure must not have been remembered.
    window.Conteudo1.click();
    EXPECT_TRUE(window.guide.showing());
    EXPECT_EQ(window.guide.page.texto.lastRequest().place.paragraph, 2);
    EXPECT_EQ(window.Conteudo1.shortcut(), "F1");
}

// Puts the workshop on top of the game's own fixture, so that both work on one folder and one set
// of fakes: a race saved by the one can be opened by the other.
class RaceInTheGameTest : public ::testing::Test, protected testing::GameFixture {
  protected:
    std::string img1(const std::string& name) const { return folder.path("img1/" + name); }
};

TEST_F(RaceInTheGameTest, ARaceMadeFromNothingIsPlayedByTheGame) {
    fs::create_directories(folder.path("racas"));
    start();
    RaceWorkshopWindow workshop(fakes.ports(), dir());
    workshop.show();
    workshop.FormCreate();
    const LineRecord planned = sampleRace();
    for (int line = 0; line < race::kLineCount; ++line) {
        if (const int side = workshop::pictureSide(line); side > 0)
            fakes.pictures.add(img1(planned.line(line)), side, side);
    }
    // Types the plain fields from the sample race and stops before the leader's lines, which
    // cannot be typed into. Ages and lists have controls of their own and keep what a new race
    // starts with, unless changed below.
    for (int line = race::kName; line < race::kLeaderName; ++line) {
        if (workshop.ages.contains(line) || !workshop::choicesOf(line).empty()) continue;
        workshop.field(line).type(planned.line(line));
    }
    workshop.field(race::kCode).type("SL");
    // Nine years and the second sex differ from the sample race, so the texts read at the end can
    // only come from what was entered here.
    workshop.ages.at(race::kSuperiorAge).years.type("9");
    workshop.choice(race::kSex).select(1);
    for (int line = race::kGreetings; line <= race::kBirthAnswer; ++line)
        workshop.field(line).type("Frase " + std::to_string(line) + " ");
    EXPECT_EQ(workshop.problems(), std::vector<workshop::Problem>{});
    fakes.files.choices = {folder.path("racas/salamandra.rc3")};
    workshop.SalvarComo1.click();
    // Drops the boxes of the workshop, so that later checks see just those of the game.
    fakes.dialogs.shown.clear();

    CreationWindow& creation = game->novo();
    creation.Prepare();
    creation.show();
    fakes.files.choices = {folder.path("racas/salamandra.rc3")};
    // Stops the test here if the step fails, since the creature made from this race is needed by
    // all that follows.
    ASSERT_TRUE(dispatcher.run([&] { creation.Button1Click(); }));
    EXPECT_EQ(creation.expic.picture().path, img1("slesc.bmp"));
    EXPECT_EQ(creation.sexocap.caption(), "Feminino");
    creation.nome.type("Brasinha");
    creation.dono.type("Ana");
    fakes.files.choices = {folder.path("Brasinha.mrv")};
    ASSERT_TRUE(dispatcher.run([&] { creation.salvarClick(); }));
    ASSERT_EQ(game->main().ativo.text(), "s");

    OpenCreature& creature = game->creature();
    const std::pair<int, const char*> stages[] = {
        {creature::kFirstChangeAge, "sl2.bmp"}, {creature::kSecondChangeAge, "sl3.bmp"},
        {creature::kBirthAge, "sl4.bmp"},       {creature::kChildhoodAge, "sl8.bmp"},
        {creature::kYouthAge, "sl12.bmp"},      {creature::kAdulthoodAge, "sl16.bmp"},
        {creature::kSuperiorAge, "sl20.bmp"},
    };
    // Before its first change the creature wears the first stage picture.
    EXPECT_EQ(game->main().ampic.picture().path, img1("sl1.bmp"));
    for (const auto& [ageLine, picture] : stages) {
        SCOPED_TRACE(picture);
        // Stores exactly the age at which the stage begins, so the picture has to change on
        // reaching it and not one tick later.
        ASSERT_TRUE(dispatcher.run([&] { creature.liveAge().store(creature.line(ageLine)); }));
        EXPECT_EQ(game->main().ampic.picture().path, img1(picture));
    }

    RaceDomeWindow& dome = game->domo();
    ASSERT_TRUE(dispatcher.run([&] { dome.showFromMainWindow(); }));
    fakes.files.choices = {folder.path("racas/salamandra.rc3")};
    ASSERT_TRUE(dispatcher.run([&] { dome.Button1Click(); }));
    EXPECT_EQ(dome.racanome.caption(), "Salamandras");
    // The creature was made from this very race, so the dome must know it as a member.
    EXPECT_EQ(dome.status.caption(), RaceDomeWindow::kMember);
    // The sex chosen in the workshop reaches each word that bends to it: As, meninas, adultas and
    // a líder, where the sample race has the masculine forms.
    EXPECT_EQ(
        dome.infomemo.text(),
        "As Salamandras são uma raça do sexo Feminino que vivem em média 12 anos. Nascem com 4 mêses, "
        "tornam-se meninas com 1 anos, tornam-se jovens com 3 anos, tornam-se adultas com 5 anos, e "
        "tornam-se "
        "superiores com 9 anos, em média. Cada vez que avançam um estágio de crescimento ganham 5 pontos em "
        "Poder. Seus ataques são Chama, Brasa e Cinza. O critério de liderança é a idade, e a líder atual é "
        "Ninguém, com um valor de 0.\n");
    // An error box shown on the way would not fail the checks above by itself, so those left
    // unread are reported here.
    for (const std::string& text : fakes.dialogs.errorsNotRead())
        ADD_FAILURE() << "unexpected error box: " << text;
}

}  // namespace
}  // namespace mrv
