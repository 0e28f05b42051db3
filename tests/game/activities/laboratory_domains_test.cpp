/*
 * Plays quests through domains in the laboratory window by clicking its buttons, then reads back
 * captions, fields, dialogs and the creature's record. A domain is a text file with a four-line
 * header followed by its steps. The helpers build it, save it in the test folder, queue its path
 * as the file dialog's answer and click the buttons that open and start it. From there a quest
 * runs step by step until a defeat, a conquest or an error. The window, the fakes and the
 * familiar's record keep their state between rounds of a loop, so many loops clear the dialogs and
 * restore or protect the familiar's values.
 */
#include "domeditor/domain_editor_window.h"
#include "game/activities/laboratory_window.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/domain_file.h"
#include "tests/game/activities/laboratory_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
using Texts = std::vector<std::string>;
using Steps = std::vector<domain::Step>;
using Shown = fakes::FakeDialogs::Shown;
using Boxes = std::vector<Shown>;

// SetUp pairs this name with a tune in the music lines, so a quest under another name, such as
// "Gruta", finds none.
constexpr const char* kDomainName = "Lago Azul";
// The limits stand in the file's order: strength, power, intelligence. The fixture's familiar has
// 4, 7 and 1, whose doubles are all below 20, so a conquest under these limits adds 2 to each
// attribute and changes the efforts of a later quest.
const domain::Header kTwenty = {kDomainName, "20", "20", "20"};
// Limits no familiar is below, for quests played one after another with the same familiar.
const domain::Header kNoBonus = {kDomainName, "0", "0", "0"};

// The fixture's familiar brings an effort of 4 + 1 = 5 to this type, so difficulty "5" is the
// hardest it wins unaided and "6" the easiest it loses.
domain::Step strengthStep(const std::string& difficulty) {
    return {"Força", difficulty, "Uma rocha bloqueia a passagem.", "caverna.bmp"};
}
// The type "Nil" lets the familiar go on without facing anything. The difficulty counts only if
// the step is faced all the same.
domain::Step freeStep(const std::string& difficulty = "0") {
    return {"Nil", difficulty, "Uma trilha tranquila.", "floresta.bmp"};
}
// Reaching a step of type "End" is the conquest: the quest ends there and the bonuses are paid.
domain::Step goal() {
    return {"End", "0", "O trono.", "trono.bmp"};
}

// A grown creature with power 10 and a familiar, Miau, of strength 4, intelligence 7 and power 1, in
// the laboratory.
class LaboratoryDomainsTest : public testing::LaboratoryTest {
  protected:
    void SetUp() override {
        // This is the tune heard in the laboratory, which the music tests expect until a quest
        // brings its own.
        musicLines[5] = "musica\\lab.mid";
        // A domain's name is followed by its tune, and the quest looks the tune up by that name.
        musicLines.insert(musicLines.end(), {kDomainName, "musica\\lago.mid"});
        start();
        // The three attributes differ, so the starting efforts of 5, 8 and 2 tell which attribute
        // a step has used.
        enterLaboratory({{c::kFamiliarName, "Miau"},
                         {c::kFamiliarPicture, "gato.bmp"},
                         {c::kFamiliarStrength, "4"},
                         {c::kFamiliarIntelligence, "7"},
                         {c::kFamiliarPower, "1"}});
    }

    // Reads the creature's record, so it tells what a conquest has written and not just what the
    // window displays.
    std::string familiar(int line) { return creature().line(line); }
    std::string picture(const std::string& name) { return folder.path("img3/" + name); }

    // A domain of limits 20, 20, 20 (strength, power, intelligence) unless `header` says otherwise.
    static std::vector<std::string> domainLines(const Steps& steps, const domain::Header& header = kTwenty) {
        // These four lines are the whole header. The steps follow from the fifth line on.
        LineRecord file({header.name, header.strengthLimit, header.powerLimit, header.intelligenceLimit});
        for (const domain::Step& step : steps) domain::appendStep(file, step);
        return file.lines();
    }
    // Every call overwrites the same file, so a loop opens new contents under an unchanged path.
    // The choice is queued before the click because the dialog takes its answer while the click is
    // being handled.
    void openDomain(const std::vector<std::string>& lines) {
        std::filesystem::create_directories(folder.path("dominios"));
        const std::string path = folder.path("dominios/lago.dom");
        LineRecord(lines).save(path);
        fakes.files.choices.push_back(path);
        lab().abrir.click();
    }
    // The start is clicked directly, which suits quests that begin without an error. Tests that
    // expect one at the start call openDomain() and run the click through the dispatcher
    // themselves.
    void startQuest(const std::vector<std::string>& lines) {
        openDomain(lines);
        lab().comecar.click();
    }
    // Returns the state of the first button and checks that the other three agree, so a mixed
    // state fails the test whichever answer the caller expects.
    bool stepButtonsEnabled() {
        const bool first = lab().m1.enabled();
        for (const Button* step : {&lab().m2, &lab().m3, &lab().m4}) EXPECT_EQ(step->enabled(), first);
        return first;
    }
    // This is the state after a defeat, after leaving the bonus page and after reopening the
    // window. The effort is left out on purpose of the comparison, since a defeat leaves its last
    // value standing.
    void expectNoDomain() {
        EXPECT_TRUE(lab().Panel2.visible());
        EXPECT_EQ(lab().booko.page(), "main");
        EXPECT_EQ(lab().domnome.caption(), "");
        EXPECT_FALSE(lab().comecar.enabled());
        EXPECT_TRUE(lab().abrir.enabled());
        EXPECT_FALSE(stepButtonsEnabled());
    }
};

TEST_F(LaboratoryDomainsTest, OpeningADomainNamesItAndOffersTheStart) {
    // An empty choice is a dialog left without picking a file, after which there must be nothing
    // to start.
    fakes.files.choices.push_back(std::nullopt);
    lab().abrir.click();
    EXPECT_EQ(fakes.files.requests.back().filter, "Domínios (*.dom)|*.dom");
    EXPECT_EQ(fakes.files.requests.back().initialFolder, dir());
    EXPECT_FALSE(lab().comecar.enabled());

    openDomain(domainLines({strengthStep("5"), goal()}));
    EXPECT_EQ(lab().domnome.caption(), kDomainName);
    EXPECT_TRUE(lab().comecar.enabled());
    EXPECT_TRUE(lab().Panel2.visible());
    EXPECT_FALSE(stepButtonsEnabled());
    // Opening a file enters no step. The position counts from 1 once the quest runs and is 0 until
    // then.
    EXPECT_EQ(lab().posit.text(), "0");
}

TEST_F(LaboratoryDomainsTest, StartingShowsTheFamiliarAndSetsUpTheFirstStep) {
    startQuest(domainLines({strengthStep("5"), goal()}));
    EXPECT_EQ(lab().fampic.picture().path, picture("gato.bmp"));
    EXPECT_FALSE(lab().Panel2.visible());
    EXPECT_TRUE(stepButtonsEnabled());
    EXPECT_EQ(lab().salanome.caption(), "Lago Azul, passo 1");
    // The description stays hidden on entering a step. Investigating is what brings it up.
    EXPECT_EQ(lab().status.caption(), "");
    EXPECT_EQ(lab().labpic.picture().path, picture("caverna.bmp"));
    EXPECT_TRUE(lab().labpic.stretch());
    EXPECT_EQ(lab().tipo.text(), "Força");
    EXPECT_EQ(lab().power.text(), "5");
    EXPECT_EQ(lab().powus.text(), "5");  // strength 4 + 1
    EXPECT_EQ(lab().sn.text(), "n");
    EXPECT_TRUE(fakes.dialogs.texts().empty());
}

TEST_F(LaboratoryDomainsTest, AFamiliarIsNeededToEnter) {
    // A familiar named "Nil" means that the creature has none.
    creature().writeLine(c::kFamiliarName, "Nil");
    startQuest(domainLines({strengthStep("5"), goal()}));
    EXPECT_EQ(fakes.dialogs.shown,
              (Boxes{{Shown::Kind::Warning, "Bicho precisa de um Familiar para entrar em um domínio!"}}));
    EXPECT_TRUE(lab().Panel2.visible());
    // The domain stays open after the refusal, so the start can be tried again without choosing
    // the file anew.
    EXPECT_TRUE(lab().comecar.enabled());
    EXPECT_FALSE(stepButtonsEnabled());
    EXPECT_TRUE(lab().fampic.picture().empty());
    EXPECT_EQ(lab().posit.text(), "0");
}

// The effort begins at the attribute named by the step's type plus 1, and it wins when it is at
// least the difficulty. Each type is therefore tried at equality and one above it.
TEST_F(LaboratoryDomainsTest, TheEffortOfTheFamiliarMeetsTheDifficulty) {
    struct Case {
        domain::Step step;
        // Works as a yes or no: a value above zero gives a single click, while the strengthenings
        // are clicked as often as their number says.
        int investigations;
        int strengthenings;
        bool wins;
    };
    const Case cases[] = {
        {strengthStep("5"), 0, 0, true},  // strength 4 + 1 = 5, equal to the difficulty
        {strengthStep("6"), 0, 0, false},
        {strengthStep("6"), 0, 1, true},                                // 5 + 1
        {strengthStep("6"), 1, 1, false},                               // 5 - 1 + 1
        {strengthStep("6"), 1, 2, true},                                // 5 - 1 + 2
        {{"Inteligência", "8", "Um enigma.", "lago.bmp"}, 0, 0, true},  // intelligence 7 + 1
        {{"Inteligência", "9", "Um enigma.", "lago.bmp"}, 0, 0, false},
        {{"Poder", "2", "Um portal.", "portal.bmp"}, 0, 0, true},  // power 1 + 1
        {{"Poder", "3", "Um portal.", "portal.bmp"}, 0, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.step.type + " " + test.step.difficulty + " after " +
                     std::to_string(test.investigations) + " investigations and " +
                     std::to_string(test.strengthenings) + " strengthenings");
        // Strengthening spends this power, so it goes back to 10 for each case. The check at the
        // end of the loop counts down from there.
        creature().livePower().store("10");
        // A case that was won leaves its quest running, and the next one opens its domain on top
        // of it.
        startQuest(domainLines({test.step, goal()}));
        if (test.investigations > 0) lab().m2.click();
        for (int i = 0; i < test.strengthenings; ++i) lab().m4.click();
        // Clearing just before the face-off leaves its outcome as the single message to compare.
        fakes.dialogs.shown.clear();
        lab().m3.click();
        if (test.wins) {
            EXPECT_EQ(fakes.dialogs.texts(), Texts{"Miau venceu o obstáculo!"});
            EXPECT_EQ(lab().sn.text(), "s");
            EXPECT_FALSE(lab().Panel2.visible());
            EXPECT_TRUE(stepButtonsEnabled());
        } else {
            EXPECT_EQ(fakes.dialogs.texts(), Texts{"Miau foi derrotado!"});
            expectNoDomain();
        }
        // Each strengthening costs one point of the creature's power. Investigating and facing
        // cost none, whatever the outcome.
        EXPECT_EQ(creature().livePower().number(), 10 - test.strengthenings);
        fakes.dialogs.shown.clear();
    }
}

// A win can still be lost. Strengthening makes 5 + 1 = 6, which meets the difficulty, but
// investigating afterwards takes the effort back to 5, and facing the same step again then ends in
// defeat.
TEST_F(LaboratoryDomainsTest, FacingAgainAfterAWinComparesAgain) {
    startQuest(domainLines({strengthStep("6"), goal()}));
    lab().m4.click();
    lab().m3.click();
    EXPECT_EQ(lab().sn.text(), "s");
    lab().m2.click();
    fakes.dialogs.shown.clear();
    lab().m3.click();
    EXPECT_EQ(fakes.dialogs.texts(), Texts{"Miau foi derrotado!"});
    expectNoDomain();
}

// The creature keeps its last point of power. With 2 it pays one and the effort goes from 5 to 6;
// with 1 or 0 it gets a warning, and neither power nor effort moves.
TEST_F(LaboratoryDomainsTest, StrengtheningSpendsPowerDownToOne) {
    struct Case {
        const char* power;
        const char* powerAfter;
        const char* effortAfter;
        // Holds the kind of dialog as well as its words, so a refusal must come as a warning.
        Boxes shown;
    };
    const Case cases[] = {
        {"2", "1", "6", {}},
        {"1", "1", "5", {{Shown::Kind::Warning, "Bicho não tem poder suficiente para fortalecer Miau"}}},
        {"0", "0", "5", {{Shown::Kind::Warning, "Bicho não tem poder suficiente para fortalecer Miau"}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string("power ") + test.power);
        startQuest(domainLines({strengthStep("9"), goal()}));
        creature().livePower().store(test.power);
        fakes.dialogs.shown.clear();
        lab().m4.click();
        EXPECT_EQ(fakes.dialogs.shown, test.shown);
        EXPECT_EQ(creature().livePower().text(), test.powerAfter);
        EXPECT_EQ(lab().powus.text(), test.effortAfter);
    }
}

// The familiar may walk through a free step, but facing there is still possible and can end the
// quest, because it compares whatever effort an earlier step left behind.
TEST_F(LaboratoryDomainsTest, AFreeStepIsOpenAtOnceAndFacingThereComparesTheEffortLeft) {
    startQuest(domainLines({freeStep("3"), strengthStep("5"), freeStep("6"), goal()}));
    EXPECT_EQ(lab().sn.text(), "s");
    EXPECT_EQ(lab().powus.text(), "0");  // a free step sets no effort: what was there stays
    lab().m1.click();
    EXPECT_EQ(lab().posit.text(), "2");
    EXPECT_EQ(lab().salanome.caption(), "Lago Azul, passo 2");
    EXPECT_EQ(lab().sn.text(), "n");
    EXPECT_EQ(lab().powus.text(), "5");

    // The effort of 5 equals the difficulty of 5, which opens the way to the third step.
    lab().m3.click();
    lab().m1.click();
    EXPECT_EQ(lab().posit.text(), "3");
    EXPECT_EQ(lab().sn.text(), "s");
    fakes.dialogs.shown.clear();
    // The effort of 5 left from step 2 against this free step's 6.
    lab().m3.click();
    EXPECT_EQ(fakes.dialogs.texts(), Texts{"Miau foi derrotado!"});
    expectNoDomain();
}

TEST_F(LaboratoryDomainsTest, TheWayOnStaysClosedUntilTheStepIsPassed) {
    startQuest(domainLines({strengthStep("5"), goal()}));
    // An effort of 5 would meet this difficulty, but the step counts as passed only after it has
    // been faced.
    lab().m1.click();
    EXPECT_EQ(fakes.dialogs.texts(), Texts{"Miau ainda não pode passar!"});
    EXPECT_EQ(lab().posit.text(), "1");
    EXPECT_EQ(lab().salanome.caption(), "Lago Azul, passo 1");
}

// A surplus is not carried over. Two strengthenings raise the effort to 5 + 2 = 7 against a
// difficulty of 5, yet the next step of a known type begins at 4 + 1 = 5 again.
TEST_F(LaboratoryDomainsTest, EachTypedStepStartsFromTheFamiliarsAttribute) {
    startQuest(domainLines({strengthStep("5"), strengthStep("5"), goal()}));
    lab().m4.click();
    lab().m4.click();
    EXPECT_EQ(lab().powus.text(), "7");
    lab().m3.click();
    lab().m1.click();
    EXPECT_EQ(lab().posit.text(), "2");
    EXPECT_EQ(lab().powus.text(), "5");
}

// The first investigation costs one point of effort, from 5 to 4, and displays the description.
// While that text is on display, another try costs nothing and just gets a message.
TEST_F(LaboratoryDomainsTest, InvestigatingReadsTheDescriptionOnceUnlessItIsEmpty) {
    struct Case {
        const char* description;
        Texts afterTheSecond;
        const char* effortAfterTwo;
    };
    const Case cases[] = {
        {"Uma rocha bloqueia a passagem.", {"Miau já investigou o local!"}, "4"},
        // Nothing shows, so nothing tells that the place was investigated: every try costs a point.
        {"", {}, "3"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string("description \"") + test.description + "\"");
        startQuest(domainLines({{"Força", "5", test.description, "caverna.bmp"}, goal()}));
        fakes.dialogs.shown.clear();
        lab().m2.click();
        EXPECT_EQ(lab().status.caption(), test.description);
        EXPECT_EQ(lab().powus.text(), "4");
        lab().m2.click();
        EXPECT_EQ(fakes.dialogs.texts(), test.afterTheSecond);
        EXPECT_EQ(lab().powus.text(), test.effortAfterTwo);
        EXPECT_EQ(lab().status.caption(), test.description);
        fakes.dialogs.shown.clear();
    }
}

// A step of unknown type is neither open like a free one nor given an effort of its own. It has to
// be won with what the step before left, here 6 against a difficulty of 3.
TEST_F(LaboratoryDomainsTest, AStepOfAnUnknownTypeOnlyOpensWithAWin) {
    // Types are matched to the letter: a plain c for the cedilla or a small first letter is enough
    // to make one unknown, and so is an empty type.
    for (const char* type : {"Forca", "força", ""}) {
        SCOPED_TRACE(std::string("type \"") + type + "\"");
        // Each round ends in a conquest. Limits of 0 pay nothing, so the strength stays at 4 and
        // the effort of 4 + 1 + 1 = 6 holds for all three types.
        startQuest(
            domainLines({strengthStep("5"), {type, "3", "Uma porta.", "portal.bmp"}, goal()}, kNoBonus));
        lab().m4.click();
        lab().m3.click();
        lab().m1.click();
        EXPECT_EQ(lab().tipo.text(), type);
        EXPECT_EQ(lab().sn.text(), "n");
        EXPECT_EQ(lab().powus.text(), "6");  // what step 1 left
        fakes.dialogs.shown.clear();
        lab().m1.click();
        EXPECT_EQ(fakes.dialogs.texts(), Texts{"Miau ainda não pode passar!"});
        lab().m3.click();
        EXPECT_EQ(lab().sn.text(), "s");
        lab().m1.click();
        EXPECT_EQ(lab().booko.page(), "bonus");
        // Leaves the bonus page and closes the domain, so the next type starts from the main page.
        lab().Button6.click();
        fakes.dialogs.shown.clear();
    }
}

// An attribute below its limit gains 1, or 2 when even its double is below the limit, and one at
// or above the limit gains nothing. Zero and negative values follow the same rule: -3 doubles to
// -6, which is below 20, so it gains 2, while 25 gains 0.
TEST_F(LaboratoryDomainsTest, TheConquestRaisesTheFamiliarTowardsTheDomainsLimits) {
    struct Case {
        const char* strength;
        const char* intelligence;
        const char* power;
        // Bonuses shown in fb, ib, pb.
        const char* strengthBonus;
        const char* intelligenceBonus;
        const char* powerBonus;
    };
    // Limits of 20 for all three.
    const Case cases[] = {
        {"10", "9", "20", "1", "2", "0"},  // 10 < 20 but 2 × 10 is not; 2 × 9 < 20; 20 is not < 20
        {"20", "10", "9", "0", "1", "2"},
        {"9", "20", "10", "2", "0", "1"},
        {"-3", "0", "25", "2", "2", "0"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string("familiar ") + test.strength + ", " + test.intelligence + ", " + test.power);
        creature().writeLine(c::kFamiliarStrength, test.strength);
        creature().writeLine(c::kFamiliarIntelligence, test.intelligence);
        creature().writeLine(c::kFamiliarPower, test.power);
        // Going on once from a free step completes the quest, so no face-off depends on the
        // attributes that the cases vary.
        startQuest(domainLines({freeStep(), goal()}));
        fakes.dialogs.shown.clear();
        lab().m1.click();
        EXPECT_EQ(fakes.dialogs.texts(), Texts{"Miau consquistou o domínio!"});
        EXPECT_EQ(lab().fb.caption(), test.strengthBonus);
        EXPECT_EQ(lab().ib.caption(), test.intelligenceBonus);
        EXPECT_EQ(lab().pb.caption(), test.powerBonus);
        // The bonus must reach the record and not just the page: a strength of -3 with a bonus of
        // 2 has to read -1 afterwards.
        EXPECT_EQ(familiar(c::kFamiliarStrength),
                  std::to_string(std::stoi(test.strength) + std::stoi(test.strengthBonus)));
        EXPECT_EQ(familiar(c::kFamiliarIntelligence),
                  std::to_string(std::stoi(test.intelligence) + std::stoi(test.intelligenceBonus)));
        EXPECT_EQ(familiar(c::kFamiliarPower),
                  std::to_string(std::stoi(test.power) + std::stoi(test.powerBonus)));
        // The quest is already over while the bonus page is showing. The opening panel is back and
        // no step can be played.
        EXPECT_TRUE(lab().Panel2.visible());
        EXPECT_EQ(lab().booko.page(), "bonus");
        EXPECT_FALSE(stepButtonsEnabled());
        EXPECT_EQ(lab().status.caption(), "");
        EXPECT_EQ(lab().salanome.caption(), "");
        lab().Button6.click();
        expectNoDomain();
        fakes.dialogs.shown.clear();
    }
}

TEST_F(LaboratoryDomainsTest, EachLimitIsReadFromItsOwnLineAndASecondConquestPaysOnlyBelowIt) {
    // With all three at 19, differing bonuses can come only from the limits. 19 is below 20 and 30
    // but 38 is not, which pays 1 for strength and for power; 38 is below 40, which pays 2 for
    // intelligence.
    creature().writeLine(c::kFamiliarStrength, "19");
    creature().writeLine(c::kFamiliarIntelligence, "19");
    creature().writeLine(c::kFamiliarPower, "19");
    // Strength limit 20, power limit 30, intelligence limit 40 in the file's order.
    const std::vector<std::string> lines = domainLines({goal()}, {kDomainName, "20", "30", "40"});
    // The first step is already the goal, so starting the quest conquers the domain and pays at
    // once.
    startQuest(lines);
    EXPECT_EQ(lab().fb.caption(), "1");
    EXPECT_EQ(lab().pb.caption(), "1");
    EXPECT_EQ(lab().ib.caption(), "2");
    lab().Button6.click();
    startQuest(lines);
    EXPECT_EQ(lab().fb.caption(), "0");  // 20 is not below 20
    // Power is now 20, which is below 30, but 2 × 20 is not.
    EXPECT_EQ(lab().pb.caption(), "1");
    EXPECT_EQ(lab().ib.caption(), "1");  // 2 × 21 is not below 40
    EXPECT_EQ(familiar(c::kFamiliarStrength), "20");
    EXPECT_EQ(familiar(c::kFamiliarPower), "21");
    EXPECT_EQ(familiar(c::kFamiliarIntelligence), "22");
    // A domain that ends at its first step leaves no step to play.
    EXPECT_FALSE(stepButtonsEnabled());
}

TEST_F(LaboratoryDomainsTest, TheDomainsTuneStartsWithTheQuestNotWithTheFile) {
    openDomain(domainLines({strengthStep("5"), goal()}));
    // Opening the file leaves the laboratory's tune playing, because the domain's tune waits for
    // the start.
    EXPECT_EQ(game->musi().playerFile(), "musica\\lab.mid");
    lab().comecar.click();
    EXPECT_EQ(game->musi().atual.value(), "musica\\lago.mid");
    EXPECT_EQ(game->musi().playerFile(), "musica\\lago.mid");
    // The music lines write the tune with a backslash, but the player must be given a path inside
    // the game's folder.
    EXPECT_EQ(fakes.media.openFile, folder.path("musica/lago.mid"));
}

TEST_F(LaboratoryDomainsTest, ADomainWithoutATuneLeavesTheMusicAlone) {
    // "Gruta" has no entry in the music lines, so the start finds no tune to change to.
    startQuest(domainLines({strengthStep("5"), goal()}, {"Gruta", "20", "20", "20"}));
    EXPECT_EQ(game->musi().playerFile(), "musica\\lab.mid");
}

TEST_F(LaboratoryDomainsTest, ASecondQuestAfterADefeatBeginsTheFirstStepAfresh) {
    startQuest(domainLines({strengthStep("6"), goal()}));
    // Investigating leaves 5 - 1 = 4 against 6, which loses. That 4 and the description are the
    // leftovers that the second start has to replace.
    lab().m2.click();
    lab().m3.click();
    expectNoDomain();
    EXPECT_EQ(lab().powus.text(), "4");

    openDomain(domainLines({strengthStep("6"), goal()}));
    lab().comecar.click();
    EXPECT_EQ(lab().salanome.caption(), "Lago Azul, passo 1");
    // The displayed description is what marks a step as investigated, so it must be empty again
    // for the step to be investigated anew.
    EXPECT_EQ(lab().status.caption(), "");
    EXPECT_EQ(lab().powus.text(), "5");
    EXPECT_EQ(lab().sn.text(), "n");
    EXPECT_FALSE(lab().Panel2.visible());
    EXPECT_TRUE(stepButtonsEnabled());
}

TEST_F(LaboratoryDomainsTest, ReopeningTheLaboratoryLeavesNoDomainOpen) {
    startQuest(domainLines({strengthStep("5"), goal()}));
    // The window is closed with a quest still running. Coming back through the main window must
    // undo the start as well as the opening, down to the familiar's picture.
    lab().close();
    main().but(9).click();
    expectNoDomain();
    EXPECT_EQ(lab().salanome.caption(), "");
    EXPECT_TRUE(lab().fampic.picture().empty());
}

// Files from strangers: whatever they hold, the failure is reported, the handler stops, and the
// laboratory goes on.
TEST_F(LaboratoryDomainsTest, ADomainWithoutAnEndLeadsToAnEmptyStepThatCannotBePassed) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"empty", {}},
        {"header only", {kDomainName, "20", "20", "20"}},
        {"a step cut short", {kDomainName, "20", "20", "20", "Poder"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Opening does not check the contents, so even an empty file can be started.
        openDomain(test.lines);
        EXPECT_TRUE(lab().comecar.enabled());
        // The click runs through the dispatcher, which turns the handler's failure into an error
        // dialog.
        dispatcher.run([&] { lab().comecar.click(); });
        // Lines beyond the end of the file read as empty text, so the step has an empty picture
        // name and with it no extension.
        EXPECT_EQ(fakes.dialogs.errors(), Texts{"Unknown picture file extension (.)"});
        EXPECT_FALSE(lab().Panel2.visible());
        EXPECT_TRUE(stepButtonsEnabled());
        EXPECT_TRUE(lab().labpic.picture().empty());
        // The description is empty too, so the second try gives no message that the place was
        // already investigated.
        lab().m2.click();
        lab().m2.click();
        EXPECT_EQ(lab().status.caption(), "");
        fakes.dialogs.shown.clear();
        lab().m1.click();
        EXPECT_EQ(fakes.dialogs.texts(), Texts{"Miau ainda não pode passar!"});
        // The empty difficulty cannot be turned into a number. Facing stops there without a win or
        // a defeat, and the step stays closed.
        dispatcher.run([&] { lab().m3.click(); });
        EXPECT_EQ(fakes.dialogs.errors(), Texts{"'' is not a valid integer value"});
        EXPECT_EQ(lab().sn.text(), "n");
        // This quest can reach neither defeat nor conquest, so closing and reopening the window is
        // what clears it for the next case.
        lab().close();
        main().but(9).click();
        fakes.dialogs.shown.clear();
    }
    // Real steps before the end of the file lead to the same empty step, here the third. The empty
    // domain name leaves a caption that begins with its comma.
    startQuest(domainLines({freeStep(), strengthStep("5")}, {"", "20", "20", "20"}));
    lab().m1.click();
    lab().m3.click();
    dispatcher.run([&] { lab().m1.click(); });
    EXPECT_EQ(fakes.dialogs.errors(), Texts{"Unknown picture file extension (.)"});
    EXPECT_EQ(lab().salanome.caption(), ", passo 3");
    EXPECT_EQ(lab().tipo.text(), "");
    EXPECT_EQ(lab().power.text(), "");
    EXPECT_EQ(lab().sn.text(), "n");
}

TEST_F(LaboratoryDomainsTest, ADifficultyThatIsNoNumberStopsTheFaceOff) {
    // The difficulty is kept as text and becomes a number only on facing, so the quest starts
    // normally and displays "forte".
    startQuest(domainLines({strengthStep("forte"), goal()}));
    EXPECT_EQ(lab().power.text(), "forte");
    fakes.dialogs.shown.clear();
    dispatcher.run([&] { lab().m3.click(); });
    EXPECT_EQ(fakes.dialogs.errors(), Texts{"'forte' is not a valid integer value"});
    // The error is the only dialog: neither a win nor a defeat is announced, and the quest stays
    // open.
    EXPECT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(lab().sn.text(), "n");
    EXPECT_FALSE(lab().Panel2.visible());
    EXPECT_TRUE(stepButtonsEnabled());
    // The rest of the laboratory goes on.
    lab().Button1.click();
    EXPECT_FALSE(lab().Button1.enabled());
}

TEST_F(LaboratoryDomainsTest, AStepPictureThatCannotBeReadIsReportedAndTheStepStillSetUp) {
    struct Case {
        const char* picture;
        std::string error;
    };
    // Backslashes in a name count as slashes, and the result is joined to the img3 folder as it
    // stands. A leading slash therefore does not start again from the root: "/etc/segredo.bmp"
    // becomes "img3//etc/segredo.bmp".
    const Case cases[] = {
        {"sumiu.bmp", "Cannot open file " + folder.path("img3/sumiu.bmp")},
        {"..\\texto\\info.dat", "Cannot open file " + folder.path("img3/../texto/info.dat")},
        {"../../segredo.bmp", "Cannot open file " + folder.path("img3/../../segredo.bmp")},
        {"/etc/segredo.bmp", "Cannot open file " + folder.path("img3//etc/segredo.bmp")},
        {"\\etc\\segredo.bmp", "Cannot open file " + folder.path("img3//etc/segredo.bmp")},
    };
    // Just the plain name has to be registered as absent. The other names fail without that, and
    // for none of them is a picture loaded.
    fakes.pictures.addMissing(picture("sumiu.bmp"));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.picture);
        // The free step comes first so that a picture is already showing when the next one fails.
        // Limits of 0 keep the strength at 4 and the effort at 5 through every case.
        openDomain(domainLines({freeStep(), {"Força", "5", "", test.picture}, goal()}, kNoBonus));
        lab().comecar.click();
        EXPECT_EQ(lab().labpic.picture().path, picture("floresta.bmp"));
        fakes.pictures.loaded.clear();
        dispatcher.run([&] { lab().m1.click(); });
        EXPECT_EQ(fakes.dialogs.errors(), Texts{test.error});
        EXPECT_TRUE(fakes.pictures.loaded.empty());
        // The forest of the step before must go, or it would pass for the picture of this step.
        EXPECT_TRUE(lab().labpic.picture().empty());
        EXPECT_EQ(lab().posit.text(), "2");
        EXPECT_EQ(lab().tipo.text(), "Força");
        // The failed picture does not cut the set-up short: the effort is there, 5 against 5 wins,
        // and the quest can be played to its conquest.
        EXPECT_EQ(lab().powus.text(), "5");
        lab().m3.click();
        lab().m1.click();
        EXPECT_EQ(lab().booko.page(), "bonus");
        lab().Button6.click();
        fakes.dialogs.shown.clear();
    }
}

// Unlike a step's picture, the familiar's picture stops the start itself. The panel, the step
// buttons and the position stay as they were, and the start can be tried again.
TEST_F(LaboratoryDomainsTest, AFamiliarPictureThatCannotBeReadKeepsTheQuestFromStarting) {
    for (const char* name : {"sumiu.bmp", "../img2/mrv.bmp", ""}) {
        SCOPED_TRACE(name);
        creature().writeLine(c::kFamiliarPicture, name);
        fakes.pictures.addMissing(picture("sumiu.bmp"));
        openDomain(domainLines({strengthStep("5"), goal()}));
        dispatcher.run([&] { lab().comecar.click(); });
        // The number of errors is what counts here, not their wording.
        EXPECT_EQ(fakes.dialogs.errors().size(), 1u);
        fakes.dialogs.shown.clear();
        EXPECT_TRUE(lab().Panel2.visible());
        EXPECT_TRUE(lab().comecar.enabled());
        EXPECT_FALSE(stepButtonsEnabled());
        EXPECT_EQ(lab().posit.text(), "0");
    }
}

TEST_F(LaboratoryDomainsTest, ALimitThatIsNoNumberPaysNothing) {
    // The bad power limit stands between two good ones. The strength limit alone would pay 2, yet
    // no attribute changes, so one unreadable limit holds back all the bonuses.
    startQuest(domainLines({freeStep(), goal()}, {kDomainName, "20", "muito", "20"}));
    fakes.dialogs.shown.clear();
    dispatcher.run([&] { lab().m1.click(); });
    EXPECT_EQ(fakes.dialogs.errors(), Texts{"'muito' is not a valid integer value"});
    EXPECT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(familiar(c::kFamiliarStrength), "4");
    EXPECT_EQ(familiar(c::kFamiliarIntelligence), "7");
    EXPECT_EQ(familiar(c::kFamiliarPower), "1");
    EXPECT_EQ(lab().fb.caption(), "0");
}

TEST_F(LaboratoryDomainsTest, AFamiliarAttributeThatIsNoNumberIsReported) {
    creature().writeLine(c::kFamiliarStrength, "forte");
    openDomain(domainLines({strengthStep("5"), goal()}));
    dispatcher.run([&] { lab().comecar.click(); });
    EXPECT_EQ(fakes.dialogs.errors(), Texts{"'forte' is not a valid integer value"});
    // The step's type is filled in before the familiar's strength is read, so it is in place
    // although the effort never leaves 0.
    EXPECT_EQ(lab().tipo.text(), "Força");
    EXPECT_EQ(lab().powus.text(), "0");
}

// A domain written in the editor as a player would, saved to disk, and played to its end.
TEST_F(LaboratoryDomainsTest, ADomainWrittenInTheEditorIsPlayedToItsConquest) {
    // The editor shares the fakes and the folder with the game, so its save dialog and the
    // laboratory's open dialog take their answers from one queue.
    DomainEditorWindow editor(fakes.ports(), scheduler, dir(), [](int) { return 0; });
    editor.FormCreate();
    editor.Novo1Click();
    editor.nome.type("Gruta do Eco");
    editor.forc.type("12");
    editor.int_.type("9");
    editor.pod.type("3");
    editor.Button5.click();
    // Each row holds type, difficulty, description and picture, in the order in which the loop
    // types them.
    const std::vector<std::vector<std::string>> steps = {
        {"Nil", "0", "A entrada da gruta.", "caverna.bmp"},
        {"Inteligência", "8", "O eco repete um enigma.", "lago.bmp"},
        {"Força", "6", "Uma pedra fecha a saída.", "caverna.bmp"},
        {"End", "0", "A sala do eco.", "trono.bmp"},
    };
    for (const std::vector<std::string>& step : steps) {
        editor.tipo.type(step[0]);
        editor.dif.type(step[1]);
        editor.desc.type(step[2]);
        editor.fig.type(step[3]);
        editor.Button3.click();
    }
    std::filesystem::create_directories(folder.path("dominios"));
    const std::string path = folder.path("dominios/gruta.dom");
    fakes.files.choices.push_back(path);
    editor.SalvarComo1.click();
    // Without the saved file nothing below could mean anything, so the test stops here.
    ASSERT_TRUE(std::filesystem::exists(path));

    // Saving has used up the first choice, so the same path is queued again for opening.
    fakes.files.choices.push_back(path);
    lab().abrir.click();
    EXPECT_EQ(lab().domnome.caption(), "Gruta do Eco");
    lab().comecar.click();
    lab().m1.click();  // the free entrance
    EXPECT_EQ(lab().salanome.caption(), "Gruta do Eco, passo 2");
    lab().m3.click();  // intelligence 7 + 1 against 8
    lab().m1.click();
    lab().m4.click();  // strength 4 + 1 + 1 against 6
    lab().m3.click();
    lab().m1.click();
    // The dialogs were not cleared at any point, so this is the complete list: the editor and the
    // free entrance gave no message.
    EXPECT_EQ(fakes.dialogs.texts(),
              (Texts{"Miau venceu o obstáculo!", "Miau venceu o obstáculo!", "Miau consquistou o domínio!"}));
    EXPECT_EQ(lab().fb.caption(), "2");  // 2 × 4 < 12
    EXPECT_EQ(lab().ib.caption(), "1");  // 7 < 9, 2 × 7 is not
    EXPECT_EQ(lab().pb.caption(), "2");  // 2 × 1 < 3
    EXPECT_EQ(familiar(c::kFamiliarPower), "3");
}

}  // namespace
}  // namespace mrv
