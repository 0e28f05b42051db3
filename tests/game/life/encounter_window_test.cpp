/*
 * Tests the encounter window by playing whole meetings between an open creature and a partner read
 * from a file. The fixture opens Bicho, and its helpers write the partner file, choose it through
 * a faked file dialog, type the password and then move a scheduler forward one step at a time.
 * Speech captions, pictures, dialogs, confidence and the partner file are compared with marks
 * planted in both creatures' phrase lines. Bicho keeps what a meeting gave it until openBicho is
 * called again, while meet rewrites the partner file each time. Tests that loop over cases
 * therefore reopen Bicho wherever confidence or affinities are checked.
 */
#include "game/life/encounter_window.h"

#include "game/life/open_creature.h"
#include "game/life/reproduction_window.h"
#include "game/main/main_window.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/password.h"
#include "records/world_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
using Lines = std::vector<std::string>;
using Changes = std::vector<std::pair<int, std::string>>;

// Must equal the code the opened Bicho carries: the tests expect it appended to the partner's
// affinities, and a partner holding it is refused as being Bicho itself.
constexpr const char* kOwnCode = "#AURDRAUCHO1";
constexpr const char* kPartnerCode = "#AURLUCRCHP1";
constexpr const char* kPassword = "segredo";

// Each phrase line holds its own number, "b" for the open creature Bicho and "l" for the partner Lua,
// so a speech tells which line was chosen; so do the pictures.
Changes numberedPhrases(const std::string& mark) {
    Changes lines;
    for (int line : {37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 48, 49, 50, 83, 85, 86, 87}) {
        lines.emplace_back(line, mark + std::to_string(line) + " ");
    }
    for (int line : {88, 90, 91}) lines.emplace_back(line, mark + std::to_string(line) + ".bmp");
    return lines;
}

// Binary mode keeps the \r\n pairs untouched, so two results are equal only when the files match
// byte for byte. A file that cannot be opened gives an empty string.
std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Bicho (humour 30, confidence 20) is open; Lua, adult and alive, lies in lua.mrv with its password.
class EncounterTest : public testing::GameTest {
  protected:
    EncounterTest() {
        // The tests expect this file in the player once the conversation begins, and
        // musica\tema.mid after it ends or is left.
        musicLines[3] = "musica\\enc.mid";
        start();
        fakes.pictures.acceptAll();
        openBicho();
    }

    void openBicho(const Changes& changes = {}) {
        Changes lines = numberedPhrases("b");
        lines.insert(lines.end(), {{c::kHumour, "30"}, {c::kConfidence, "20"}});
        // The caller's changes come last so that they win over the defaults; the humour cases rely
        // on this to replace the 30 set just above.
        lines.insert(lines.end(), changes.begin(), changes.end());
        openCreature(lines);
        main().EnableActivityButtons();
        // The calendar and the age stand still: the seasons move confidence too.
        main().semanatimer.stop();
        main().agetimer.stop();
    }

    std::string partnerPath() const { return folder.path("lua.mrv"); }

    // Writes a partner who can be met and who suits Bicho: age 500 is past the childhood age of
    // 100, and humour 26 is 4 away from Bicho's 30, close enough for affinity. A test that needs
    // another outcome passes changes.
    void writePartner(const Changes& changes = {}) {
        LineRecord partner = c::newRecord();
        const Changes base = {{c::kName, "Lua"},         {c::kCode, kPartnerCode}, {c::kAge, "500"},
                              {c::kChildhoodAge, "100"}, {c::kHumour, "26"},       {c::kLifeState, "Vivo"},
                              {c::kAffinities, "#RC7"}};
        for (const auto& [line, text] : numberedPhrases("l")) partner.setLine(line, text);
        for (const auto& [line, text] : base) partner.setLine(line, text);
        setPassword(partner, kPassword);
        // Applied after the phrases, the base values and the password, so a test can override
        // whichever of them it likes, even with text that is no number.
        for (const auto& [line, text] : changes) partner.setLine(line, text);
        partner.save(partnerPath());
    }

    void open() { main().but(14).click(); }
    void choose(const std::string& path) {
        // The answer is queued before the click because the click is what asks for a file.
        fakes.files.choices.push_back(path);
        window().opbut.click();
    }
    // Opens the window, chooses Lua and starts talking; the box asking for the password is read.
    void meet(const Changes& partner = {}) {
        // Writing the file anew wipes affinities saved by an earlier meeting; a test that wants
        // them kept must pass them in.
        writePartner(partner);
        open();
        choose(partnerPath());
        window().senha.type(kPassword);
        window().ok.click();
        // A refused partner or a wrong password would leave another text last, so a meeting that
        // did not start fails here and not in some later speech check.
        EXPECT_EQ(fakes.dialogs.texts().back(), EncounterWindow::kAskPassword);
    }
    // The speech after each of the next `steps` steps.
    Lines talk(int steps) {
        Lines said;
        for (int i = 0; i < steps; ++i) {
            // One full step fires one line of talk even when some time has already passed. After a
            // wait of kStepMs - 1, for instance, the next advance crosses just one step boundary.
            scheduler.advance(EncounterWindow::kStepMs);
            said.push_back(window().falacap.caption());
        }
        return said;
    }
    std::string picture(const std::string& name) const { return dir() + "img1/" + name; }
    std::int32_t confidence() { return game->creature().liveConfidence().number(); }
    // Reads the file back from disk, so the checks see what was really saved and not a record held
    // in memory.
    LineRecord savedPartner() const {
        LineRecord partner;
        partner.load(partnerPath());
        return partner;
    }

    MainWindow& main() { return game->main(); }
    EncounterWindow& window() { return game->enc(); }
};

TEST_F(EncounterTest, OpensPreparedOverTheColumnAndUncoversItWhenClosed) {
    meet();
    // A finished conversation leaves captions, pictures and a typed password behind, which gives
    // the reopening below something to clear.
    talk(EncounterWindow::kLastStep);
    open();
    EXPECT_TRUE(window().showing());
    EXPECT_TRUE(main().backpanel.visible());
    EXPECT_FALSE(window().ok.enabled());
    EXPECT_TRUE(window().opbut.enabled());
    EXPECT_EQ(window().nomecap.caption(), "");
    EXPECT_EQ(window().falacap.caption(), "");
    EXPECT_EQ(window().senha.value(), "");
    EXPECT_TRUE(window().senha.masked());
    EXPECT_TRUE(window().pic1.picture().path.empty());
    EXPECT_TRUE(window().pic2.picture().path.empty());
    window().close();
    EXPECT_FALSE(main().backpanel.visible());
    // Bicho's 20 plus the 10 gained by affinity in the first meeting. Closing a window in which no
    // talk was begun takes nothing off.
    EXPECT_EQ(confidence(), 30);
}

TEST_F(EncounterTest, TheTalkWaitsForAPartnerAndOnceBegunSaysItIsUnderWay) {
    const std::string partnerFirst = "Escolha um morvelo que possa encontrar o seu";
    const std::string underWay = "Os dois morvelos já estão conversando";
    writePartner();
    open();
    EXPECT_EQ(window().ok.hint(), partnerFirst);
    choose(partnerPath());
    EXPECT_EQ(window().ok.hint(), "Começa a conversa dos dois morvelos, se a senha estiver certa");
    // The partner chosen before was good, so the hint going back to its first text shows that a
    // refusal also drops the earlier choice.
    writePartner({{c::kLifeState, "Morto"}});
    choose(partnerPath());
    EXPECT_EQ(window().ok.hint(), partnerFirst);
    writePartner();
    choose(partnerPath());
    window().senha.type(kPassword);
    window().ok.click();
    EXPECT_EQ(window().ok.hint(), underWay);
    EXPECT_EQ(window().opbut.hint(), underWay);
}

TEST_F(EncounterTest, TheWholeConversationOfCloseHumoursOneLineEvery5Seconds) {
    meet();
    EXPECT_EQ(game->musi().playerFile(), "musica\\enc.mid");
    EXPECT_FALSE(window().ok.enabled());
    EXPECT_FALSE(window().opbut.enabled());
    EXPECT_EQ(window().pic1.picture().path, picture("b88.bmp"));
    EXPECT_EQ(window().pic2.picture().path, picture("l88.bmp"));
    EXPECT_EQ(window().falacap.caption(), "");
    // One millisecond short of a step must still say nothing; the first line belongs to the full
    // step.
    scheduler.advance(EncounterWindow::kStepMs - 1);
    EXPECT_EQ(window().falacap.caption(), "");
    // The comparison also fixes kLastStep at 11. The fourth speech joins two phrases, Lua's answer
    // (45) and its own question (43). The eleventh step adds no speech but closes the window, so
    // the tenth caption is seen twice.
    EXPECT_EQ(talk(EncounterWindow::kLastStep),
              (Lines{"Bicho: b38 Lua.", "Lua: l38 Bicho.", "Bicho: b43 ", "Lua: l45 l43 ", "Bicho: b45 ",
                     "Lua: l50 ", "Bicho: b50 ", "Lua: l86 ", "Bicho: b41 Lua.", "Lua: l41 Bicho.",
                     "Lua: l41 Bicho."}));
    EXPECT_FALSE(window().showing());
    EXPECT_FALSE(main().backpanel.visible());
    EXPECT_EQ(game->musi().playerFile(), "musica\\tema.mid");
}

// Humour levels choose each one's greeting, state and race phrases; the distance of the humours their
// opinion of their owners, their pictures and whether they become affine.
TEST_F(EncounterTest, TheHumoursChooseThePhrasesThePicturesAndTheAffinity) {
    // The cases sit on the borders. Humour up to 15 takes the low phrases (37, 85), 16 to 34 the
    // middle ones (38, 86) and 35 upwards the high ones (39, 87). A distance up to 5 gives opinion
    // 50 and affinity, 6 to 29 gives 49, and 30 or more gives 48: 30 and 35 are 5 apart and become
    // affine, 30 and 24 are 6 apart and do not. With -2147483648 the distance is 2147483678, more
    // than a 32-bit int holds, and it must still count as far.
    const struct {
        const char* ownHumour;
        const char* partnerHumour;
        const char* ownGreeting;
        const char* partnerGreeting;
        const char* opinions;
        const char* partnerRace;
        const char* mood;
        bool affine;
    } cases[] = {
        {"30", "26", "b38 ", "l38 ", "50 ", "l86 ", "90.bmp", true},
        {"30", "5", "b38 ", "l37 ", "49 ", "l85 ", "88.bmp", false},
        {"40", "5", "b39 ", "l37 ", "48 ", "l85 ", "91.bmp", false},
        {"15", "35", "b37 ", "l39 ", "49 ", "l87 ", "88.bmp", false},
        {"16", "34", "b38 ", "l38 ", "49 ", "l86 ", "88.bmp", false},
        {"30", "0", "b38 ", "l37 ", "48 ", "l85 ", "91.bmp", false},
        {"30", "1", "b38 ", "l37 ", "49 ", "l85 ", "88.bmp", false},
        {"30", "-2147483648", "b38 ", "l37 ", "48 ", "l85 ", "91.bmp", false},
        {"30", "24", "b38 ", "l38 ", "49 ", "l86 ", "88.bmp", false},
        {"30", "35", "b38 ", "l39 ", "50 ", "l87 ", "90.bmp", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.ownHumour) + " and " + test.partnerHumour);
        // Reopening puts confidence back to 20 and empties the affinities, so one case's affinity
        // cannot leak into the next.
        openBicho({{c::kHumour, test.ownHumour}});
        meet({{c::kHumour, test.partnerHumour}});
        // Stops at the sixth step, where Lua gives its opinion and changes its picture. Bicho does
        // the same at the seventh, and each returns to picture 88 at its next line, the eighth and
        // the ninth.
        const Lines said = talk(6);
        EXPECT_EQ(said[0], std::string("Bicho: ") + test.ownGreeting + "Lua.");
        EXPECT_EQ(said[1], std::string("Lua: ") + test.partnerGreeting + "Bicho.");
        EXPECT_EQ(said[5], std::string("Lua: l") + test.opinions);
        EXPECT_EQ(window().pic2.picture().path, picture(std::string("l") + test.mood));
        EXPECT_EQ(window().pic1.picture().path, picture("b88.bmp"));
        EXPECT_EQ(talk(1)[0], std::string("Bicho: b") + test.opinions);
        EXPECT_EQ(window().pic1.picture().path, picture(std::string("b") + test.mood));
        EXPECT_EQ(talk(1)[0], std::string("Lua: ") + test.partnerRace);
        EXPECT_EQ(window().pic2.picture().path, picture("l88.bmp"));
        talk(1);
        EXPECT_EQ(window().pic1.picture().path, picture("b88.bmp"));
        // Steps ten and eleven, which bring the conversation to its proper end; a shorter run
        // would count as leaving early.
        talk(2);
        EXPECT_EQ(game->creature().line(c::kAffinities), test.affine ? kPartnerCode : "");
        EXPECT_EQ(savedPartner().line(c::kAffinities), test.affine ? std::string("#RC7") + kOwnCode : "#RC7");
        EXPECT_EQ(confidence(), test.affine ? 30 : 20);
    }
}

TEST_F(EncounterTest, MeetingTheSameAffinePartnerAgainChangesNothingMore) {
    meet();
    talk(EncounterWindow::kLastStep);
    // The file is rewritten with Bicho's code already in it, as the first meeting left it. Neither
    // side may add the code twice, and confidence stays at 30 instead of rising to 40.
    meet({{c::kAffinities, std::string("#RC7") + kOwnCode}});
    talk(EncounterWindow::kLastStep);
    EXPECT_EQ(game->creature().line(c::kAffinities), kPartnerCode);
    EXPECT_EQ(savedPartner().line(c::kAffinities), std::string("#RC7") + kOwnCode);
    EXPECT_EQ(confidence(), 30);
}

// A greeting or farewell to a parent calls it so; the mother is looked at last.
TEST_F(EncounterTest, ParentsAreGreetedAndLeftAsFatherOrMother) {
    // Parents are matched by whole name: "Bich" as father does not make Bicho a father. The first
    // three cases have Lua recognise Bicho, the last two the reverse. When both parent lines hold
    // the same name, "mãe." is the answer.
    const struct {
        Changes own;
        Changes partner;
        const char* ownAddress;
        const char* partnerAddress;
    } cases[] = {
        {{}, {{c::kFather, "Bicho"}}, "Lua.", "pai."},
        {{}, {{c::kMother, "Bicho"}}, "Lua.", "mãe."},
        {{}, {{c::kFather, "Bicho"}, {c::kMother, "Bicho"}}, "Lua.", "mãe."},
        {{{c::kFather, "Lua"}}, {{c::kFather, "Bich"}}, "pai.", "Bicho."},
        {{{c::kMother, "Lua"}}, {}, "mãe.", "Bicho."},
    };
    for (const auto& test : cases) {
        openBicho(test.own);
        meet(test.partner);
        const Lines said = talk(EncounterWindow::kLastStep);
        EXPECT_EQ(said[0], std::string("Bicho: b38 ") + test.ownAddress);
        EXPECT_EQ(said[1], std::string("Lua: l38 ") + test.partnerAddress);
        EXPECT_EQ(said[8], std::string("Bicho: b41 ") + test.ownAddress);
        EXPECT_EQ(said[9], std::string("Lua: l41 ") + test.partnerAddress);
    }
}

// The one who reigns answers with thanks where it would give its opinion or speak of its race.
TEST_F(EncounterTest, TheRulerThanksInsteadOfItsSeventhOrEighthLine) {
    // Thanks are phrase 83, in the seventh speech if Bicho rules and in the eighth if Lua does. A
    // ruler who is neither changes nothing. Bicho is not reopened between cases, since only
    // speeches are compared.
    const struct {
        const char* ruler;
        const char* seventh;
        const char* eighth;
    } cases[] = {
        {kOwnCode, "Bicho: b83 ", "Lua: l86 "},
        {kPartnerCode, "Bicho: b50 ", "Lua: l83 "},
        {"#NINGUEM", "Bicho: b50 ", "Lua: l86 "},
    };
    for (const auto& test : cases) {
        main().info.setLine(world::kRulerCode, test.ruler);
        meet();
        const Lines said = talk(EncounterWindow::kLastStep);
        EXPECT_EQ(said[6], test.seventh);
        EXPECT_EQ(said[7], test.eighth);
    }
}

// Leaving before the end costs 5 confidence; what the affinity gave stays.
TEST_F(EncounterTest, LeavingTheConversationBeforeItsEndCostsConfidence) {
    // Confidence starts at 20. Without affinity, leaving gives 20 - 5 = 15, even one step before
    // the end. Affinity arrives at the sixth step, so leaving after seven gives 20 + 10 - 5 = 25,
    // while leaving after five gives 15 with the same partner.
    const struct {
        const char* partnerHumour;
        int steps;
        std::int32_t confidence;
        const char* affinities;
    } cases[] = {
        {"5", 5, 15, ""},
        {"5", EncounterWindow::kLastStep - 1, 15, ""},
        {"26", 7, 25, kPartnerCode},
        {"26", 5, 15, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.steps);
        openBicho();
        meet({{c::kHumour, test.partnerHumour}});
        talk(test.steps);
        window().close();
        EXPECT_EQ(confidence(), test.confidence);
        EXPECT_EQ(game->creature().line(c::kAffinities), test.affinities);
        EXPECT_EQ(game->musi().playerFile(), "musica\\tema.mid");
        const std::string said = window().falacap.caption();
        // Time passing after the close must not bring another line.
        scheduler.advance(EncounterWindow::kStepMs);
        EXPECT_EQ(window().falacap.caption(), said);
        // A second close, now of a hidden window, must not take the 5 again.
        window().closeEvenIfHidden();
        EXPECT_EQ(confidence(), test.confidence);
    }
}

TEST_F(EncounterTest, APartnerWhoCannotBeMetIsRefusedWithItsReason) {
    // The last two cases fix the order of the checks where several reasons apply: death comes
    // first, then age, and being Bicho itself last.
    const struct {
        Changes partner;
        const char* message;
    } cases[] = {
        {{{c::kCode, kOwnCode}}, EncounterWindow::kItself},
        {{{c::kAge, "99"}}, EncounterWindow::kTooYoung},
        {{{c::kLifeState, "Morto"}}, EncounterWindow::kDead},
        {{{c::kCode, kOwnCode}, {c::kAge, "0"}, {c::kLifeState, "Morto"}}, EncounterWindow::kDead},
        {{{c::kCode, kOwnCode}, {c::kAge, "0"}}, EncounterWindow::kTooYoung},
    };
    open();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.message);
        // A good partner is accepted first, so the checks below show that the refusal clears the
        // name and disables the button again.
        writePartner();
        choose(partnerPath());
        EXPECT_TRUE(window().ok.enabled());
        writePartner(test.partner);
        choose(partnerPath());
        EXPECT_EQ(fakes.dialogs.texts(), (Lines{EncounterWindow::kAskPassword, test.message}));
        // The texts are compared as a whole list, so each case has to begin with none.
        fakes.dialogs.shown.clear();
        EXPECT_FALSE(window().ok.enabled());
        EXPECT_EQ(window().nomecap.caption(), "");
    }
    // Exactly the childhood age is old enough; 99 was refused above.
    writePartner({{c::kAge, "100"}});
    choose(partnerPath());
    EXPECT_EQ(window().nomecap.caption(), "Lua");
    EXPECT_EQ(fakes.files.requests.back().filter, c::kFileFilter);
    EXPECT_EQ(fakes.files.requests.back().initialFolder, dir());
}

TEST_F(EncounterTest, CancellingTheChoiceKeepsThePartnerChosenBefore) {
    writePartner();
    open();
    choose(partnerPath());
    // An empty optional stands for a dialog closed without choosing. No second password box may
    // appear for it.
    fakes.files.choices.push_back(std::nullopt);
    window().opbut.click();
    EXPECT_EQ(window().nomecap.caption(), "Lua");
    EXPECT_TRUE(window().ok.enabled());
    EXPECT_EQ(fakes.dialogs.texts(), Lines{EncounterWindow::kAskPassword});
}

TEST_F(EncounterTest, AWrongPasswordStartsNothing) {
    writePartner();
    open();
    choose(partnerPath());
    // Differs from the right password only in its capital letter, so the comparison must respect
    // case.
    window().senha.type("Segredo");
    window().ok.click();
    EXPECT_EQ(fakes.dialogs.texts(), (Lines{EncounterWindow::kAskPassword, EncounterWindow::kWrongPassword}));
    scheduler.advance(EncounterWindow::kStepMs);
    EXPECT_EQ(window().falacap.caption(), "");
    // The partner stays chosen, so another password can be tried. As no talk began, closing costs
    // no confidence.
    EXPECT_TRUE(window().ok.enabled());
    window().close();
    EXPECT_EQ(confidence(), 20);
}

// A stranger's file that is no good creature gives the failure it meets, leaves no conversation begun and
// the file as it was.
TEST_F(EncounterTest, ABadPartnerFileIsReportedAndLeftAsItWas) {
    const std::string path = partnerPath();
    const struct {
        const char* what;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"short", "Morvelo III\r\nLua\r\n#X\r\n", "'' is not a valid integer value"},
        {"not a creature", "leite\r\npão\r\nmanteiga\r\n", "'' is not a valid integer value"},
        {"a word for its age", "", "'muito' is not a valid integer value"},
        {"a word for its humour", "", "'alegre' is not a valid integer value"},
        {"no picture", "", "Unknown picture file extension (.)"},
    };
    writePartner({{c::kAge, "muito"}});
    const std::string wordAge = fileBytes(path);
    writePartner({{c::kHumour, "alegre"}});
    const std::string wordHumour = fileBytes(path);
    writePartner({{c::kCurrentPicture, ""}});
    const std::string noPicture = fileBytes(path);
    // Must keep the order of the cases whose bytes are empty, because they take their contents
    // from here one after another.
    const std::string goodOnes[] = {wordAge, wordHumour, noPicture};
    open();
    int good = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string bytes = test.bytes.empty() ? goodOnes[good++] : test.bytes;
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the window reads them.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        fakes.files.choices.push_back(path);
        // Both clicks run through the dispatcher so that a failure in either one ends up among the
        // reported errors instead of ending the test.
        dispatcher.run([&] { window().opbut.click(); });
        window().senha.type(kPassword);
        dispatcher.run([&] { window().ok.click(); });
        EXPECT_EQ(fakes.dialogs.errors().back(), test.error);
        fakes.dialogs.shown.clear();
        talk(1);
        EXPECT_EQ(window().falacap.caption(), "");
        EXPECT_TRUE(window().opbut.enabled());
        EXPECT_EQ(fileBytes(path), bytes);
        // Empties the password box so that the next case does not start with this one's text.
        window().senha.store("");
    }
    window().close();
    EXPECT_EQ(confidence(), 20);
    // The folder may hold no other .mrv file afterwards, so a failed meeting must not leave a copy
    // behind.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir())) {
        if (entry.path().extension() == ".mrv") files.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(files, Lines{"lua.mrv"});
}

TEST_F(EncounterTest, APartnerFileThatCannotBeWrittenIsReportedAndTheTalkGoesOn) {
    meet();
    talk(5);
    std::filesystem::remove(partnerPath());
    // A folder with the partner file's name makes opening it for writing fail. The sixth step,
    // where the affinity is saved, is the one that meets this.
    std::filesystem::create_directory(partnerPath());
    scheduler.advance(EncounterWindow::kStepMs);
    EXPECT_EQ(fakes.dialogs.errors(), Lines{"Cannot create file " + partnerPath()});
    EXPECT_EQ(window().falacap.caption(), "Lua: l50 ");
    EXPECT_EQ(talk(5),
              (Lines{"Bicho: b50 ", "Lua: l86 ", "Bicho: b41 Lua.", "Lua: l41 Bicho.", "Lua: l41 Bicho."}));
    EXPECT_FALSE(window().showing());
    // Still the one error from the sixth step, so the rest of the talk reports no further failure.
    // Bicho keeps its 10 confidence although Lua's side was not saved.
    EXPECT_EQ(fakes.dialogs.errors(), Lines{"Cannot create file " + partnerPath()});
    EXPECT_EQ(confidence(), 30);
}

TEST_F(EncounterTest, ReproductionTakesOverTheCoveredColumnAndLeavingTheTalkCostsConfidence) {
    meet();
    talk(3);
    // Moving on to reproduction counts as leaving after three steps, hence 20 - 5 = 15. The column
    // stays covered because the next window opens over it.
    window().repro.click();
    EXPECT_FALSE(window().showing());
    EXPECT_TRUE(game->repro().showing());
    EXPECT_TRUE(main().backpanel.visible());
    EXPECT_EQ(confidence(), 15);
}

}  // namespace
}  // namespace mrv
