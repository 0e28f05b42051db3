/*
 * Drives the reproduction window through its real buttons and checks the child that results, from
 * opening the window to the file on disk. The fixture opens the creature Bicho, and a partner
 * comes either from a house of humans or from a creature file with a password. Conceiving then
 * shows the child's panel, a race file gives the child its race, and saving writes a record that
 * the tests load again. File dialogs take their answers from a queue, so a path is pushed before
 * the click that asks for it. Random draws are stored in the windows' fields beforehand, which
 * makes the expected numbers exact.
 */
#include "game/life/reproduction_window.h"

#include "game/activities/circle_window.h"
#include "game/life/creation_window.h"
#include "game/life/encounter_window.h"
#include "game/life/open_creature.h"
#include "game/life/opening_window.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/creature_record.h"
#include "records/password.h"
#include "records/race_record.h"
#include "records/world_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
using Lines = std::vector<std::string>;
using Changes = std::vector<std::pair<int, std::string>>;

// Shared on purpose: openBicho lists this code among Bicho's affinities and writePartner gives it
// to Lua. A test that changes it on one side must change it on the other, or the partner is
// refused for lack of affinity.
constexpr const char* kPartnerCode = "#AURLUCRCHP3";
constexpr const char* kPassword = "segredo";

// A race of either sex: childhood at 8160 ticks, youth 16320, adulthood 24480, superiority 32640, end of
// life 40800; humour bases 40 and 10.
Lines sampleRace(const std::string& sex) {
    // Starts with every race line present and empty, so a line that is not filled below stays
    // blank instead of shortening the record.
    Lines lines(race::kLineCount);
    const std::pair<int, const char*> values[] = {
        {race::kHeader, "Raça"},          {race::kName, "Draco"},
        {race::kFirstChangeAge, "20"},    {race::kSecondChangeAge, "40"},
        {race::kBirthAge, "68"},          {race::kChildhoodAge, "8160"},
        {race::kYouthAge, "16320"},       {race::kAdulthoodAge, "24480"},
        {race::kSuperiorAge, "32640"},    {race::kLifeSpan, "40800"},
        {race::kHighestHumourBase, "40"}, {race::kLowestHumourBase, "10"},
        {race::kStagePowerGain, "3"},     {race::kCode, "DRG"},
    };
    for (const auto& [line, text] : values) lines[static_cast<std::size_t>(line)] = text;
    lines[race::kSex] = sex;
    for (int i = 0; i < race::kStagePictureCount; ++i)
        lines[static_cast<std::size_t>(race::kStagePictures + i)] = "draco" + std::to_string(i) + ".bmp";
    for (int line = race::kGreetings; line <= race::kBirthAnswer; ++line)
        lines[static_cast<std::size_t>(line)] = "frase " + std::to_string(line);
    for (int line = race::kHappyPhrase; line <= race::kRacePhrases + 2; ++line)
        lines[static_cast<std::size_t>(line)] = "frase " + std::to_string(line);
    return lines;
}

// Bicho, a male adult of generation 1 with strength 20 and generator bonus 1, is open and has met Lua, a
// female adult of generation 3 who lies in lua.mrv; the world's code is "AUR" and its houses are those of
// Ferro, Pena and Raio.
class ReproductionTest : public testing::GameTest {
  protected:
    // The world's lines are written before start() because the house captions already carry the
    // gods' names once the game has started, without any creature or window being opened.
    ReproductionTest() {
        setWorldLine(world::kCode, "AUR");
        setWorldLine(world::kName, "Aurora");
        setWorldLine(world::kGodOfStrength, "Ferro");
        setWorldLine(world::kGodOfIntelligence, "Pena");
        setWorldLine(world::kGodOfPower, "Raio");
        start();
    }

    // The changes are appended after the defaults, so a line given in both ends with the test's
    // value. Passing kSex "Feminino", for example, overrides the "Masculino" above. Tests call
    // this again inside a loop to begin each case with a fresh Bicho.
    void openBicho(const Changes& changes = {}) {
        Changes lines = {{c::kSex, "Masculino"},    {c::kAge, "1632"},
                         {c::kRace, "Lupino"},      {c::kStrength, "20"},
                         {c::kGeneratorBonus, "1"}, {c::kAffinities, kPartnerCode},
                         {c::kCreator, "Ana"},      {c::kCurrentPicture, "bicho.bmp"}};
        lines.insert(lines.end(), changes.begin(), changes.end());
        openCreature(lines);
        // open() goes through activity button 14, so the activity buttons are enabled here first.
        // The two timers are stopped so that no tick moves the age or the week while a test
        // compares them.
        main().EnableActivityButtons();
        main().semanatimer.stop();
        main().agetimer.stop();
    }

    std::string partnerPath() const { return folder.path("lua.mrv"); }
    // Writes Lua to the same path each time, replacing any earlier partner file. The changes are
    // applied last, over the base lines and the password, so a case can spoil any line. Age 1700
    // against a childhood age of 100 makes her old enough by default.
    void writePartner(const Changes& changes = {}) {
        LineRecord partner = c::newRecord();
        const Changes base = {
            {c::kName, "Lua"},        {c::kCode, kPartnerCode},  {c::kRace, "Lunar"},
            {c::kSex, "Feminino"},    {c::kAge, "1700"},         {c::kChildhoodAge, "100"},
            {c::kGeneration, "3"},    {c::kGeneratorBonus, "2"}, {c::kStrength, "10"},
            {c::kIntelligence, "15"}, {c::kMaxPower, "30"},      {c::kCurrentPicture, "lua.bmp"}};
        for (const auto& [line, text] : base) partner.setLine(line, text);
        setPassword(partner, kPassword);
        for (const auto& [line, text] : changes) partner.setLine(line, text);
        partner.save(partnerPath());
    }

    std::string racePath() const { return folder.path("draco.rc3"); }
    void writeRace(const Lines& lines) { LineRecord(lines).save(racePath()); }

    // Through the encounter window, as the player reaches it.
    void open() {
        // Needs openBicho to have run: it supplies the creature and enables the button clicked
        // here.
        main().but(14).click();
        game->enc().repro.click();
    }
    // Presses Button2, the woman's name, so it suits a male Bicho; with a female creature that
    // button is off. The order matters: Button3 takes the partner and stays off until a name has
    // been drawn. Draw 1 gives "Bruna", and the stored 18 becomes her age.
    void chooseHuman(RadioButton& house) {
        house.click();
        window().nomenum.store(1);
        window().Button2.click();
        window().humidade.store(18);
        window().Button3.click();
    }
    // Takes a creature partner in two steps: Button4 reads the queued file and checks it, then
    // Button5 takes the partner once the password fits. Bicho must list the partner's code, so a
    // changed kCode needs changed affinities too.
    void choosePartner(const Changes& partner = {}) {
        writePartner(partner);
        fakes.files.choices.push_back(partnerPath());
        window().Button4.click();
        window().senha.type(kPassword);
        window().Button5.click();
    }
    // A partner must have been taken first, since button6 is off until then. The stored number
    // stands in for the sex draw: 1 gives a boy, 2 a girl.
    void conceive(int sex = 1) {
        window().sexim.store(sex);
        window().button6.click();
    }
    // Call it after conceive(), because the race is checked against the child's sex.
    void chooseRace(const Lines& race) {
        writeRace(race);
        fakes.files.choices.push_back(racePath());
        window().Button11.click();
    }
    // Names the child Filho, with the password "filho", and saves it as filho.mrv.
    void saveChild(const std::string& sex = "Masculino") {
        chooseRace(sampleRace(sex));
        window().bnome.type("Filho");
        window().bsenha.type("filho");
        fakes.files.choices.push_back(childPath());
        window().ses.click();
    }
    std::string childPath() const { return folder.path("filho.mrv"); }
    // Reads the record back from disk, so the checks cover what was really written and not what
    // the window still holds.
    LineRecord savedChild() const {
        LineRecord child;
        child.load(childPath());
        return child;
    }
    // The age factor and humour counter the child takes from the creation window.
    void fixChance(std::int32_t ageFactor, std::int32_t humour) {
        game->novo().agerandom.store(ageFactor);
        game->novo().hrandom.store(humour);
    }
    std::int32_t confidence() { return game->creature().liveConfidence().number(); }

    MainWindow& main() { return game->main(); }
    ReproductionWindow& window() { return game->repro(); }
};

TEST_F(ReproductionTest, TheHousesAreNamedAfterTheWorldsGods) {
    EXPECT_EQ((Lines{window().forradio.caption(), window().intradio.caption(), window().podradio.caption()}),
              (Lines{"Casa de Ferro", "Casa de Pena", "Casa de Raio"}));
    EXPECT_TRUE(main().created(WindowFlag::repro));
    EXPECT_EQ(window().button6.glyph().path, dir() + "img2/repbut.bmp");
}

// Covers the state a fresh opening must give: the left side filled from Bicho, the right side
// empty and the child's panel hidden. The age of 1632 ticks is shown as "2", so the caption is not
// the raw line.
TEST_F(ReproductionTest, OpensFromTheEncounterWithTheCreatureAndNoPartner) {
    openBicho();
    open();
    EXPECT_FALSE(game->enc().showing());
    EXPECT_TRUE(window().showing());
    EXPECT_TRUE(main().backpanel.visible());
    EXPECT_EQ((Lines{window().nome1.caption(), window().raca1.caption(), window().idade1.caption()}),
              (Lines{"Bicho", "Lupino", "2"}));
    EXPECT_EQ(window().pic1.picture().path, dir() + "img1/bicho.bmp");
    EXPECT_TRUE(window().pic2.picture().empty());
    EXPECT_FALSE(window().babypanel.visible());
    EXPECT_TRUE(window().podradio.checked());
    // Conceiving, taking a human, taking a creature and the man's name are all off at first. For a
    // male creature this leaves the woman's name as the way to a human partner.
    for (const Button* button : {&window().button6, &window().Button3, &window().Button5, &window().Button1})
        EXPECT_FALSE(button->enabled()) << button->name();
    EXPECT_TRUE(window().Button2.enabled());

    window().close();
    EXPECT_FALSE(main().backpanel.visible());
}

// Both name buttons are clicked although one is off. The female creature is the telling case: her
// disabled Button2 is clicked last, so a click that got through would replace "Bento" with a
// woman's name.
TEST_F(ReproductionTest, ACreatureMayOnlyNameAHumanOfTheOtherSex) {
    struct Case {
        const char* sex;
        bool maleName;
        bool femaleName;
        const char* named;
    };
    for (const Case& sample :
         {Case{"Masculino", false, true, "Bruna"}, Case{"Feminino", true, false, "Bento"}}) {
        SCOPED_TRACE(sample.sex);
        openBicho({{c::kSex, sample.sex}});
        open();
        EXPECT_EQ(window().Button1.enabled(), sample.maleName);
        EXPECT_EQ(window().Button2.enabled(), sample.femaleName);
        window().nomenum.store(1);
        window().Button1.click();
        window().Button2.click();
        EXPECT_EQ(window().humnome.caption(), sample.named);
        EXPECT_TRUE(window().Button3.enabled());
        window().close();
    }
}

// The human name of the creature's own sex is off and says which partner the creature takes.
TEST_F(ReproductionTest, TheHumanNameThatIsOffSaysWhichPartnerTheCreatureTakes) {
    struct Case {
        const char* sex;
        std::string maleName;
        std::string femaleName;
    };
    // The third case has no sex at all: neither name button has a partner to offer, so both give
    // the same explanation.
    const Case cases[] = {
        {"Masculino", "Seu morvelo é do sexo Masculino: a parceira humana é uma mulher",
         "Tira um nome de mulher para a parceira humana"},
        {"Feminino", "Tira um nome de homem para o parceiro humano",
         "Seu morvelo é do sexo Feminino: o parceiro humano é um homem"},
        {"", "Só para morvelos do sexo Masculino ou Feminino",
         "Só para morvelos do sexo Masculino ou Feminino"},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.sex);
        openBicho({{c::kSex, sample.sex}});
        open();
        EXPECT_EQ(window().Button1.hint(), sample.maleName);
        EXPECT_EQ(window().Button2.hint(), sample.femaleName);
        window().close();
    }
}

// Conceiving waits for a partner, says so, and once a child is conceived asks for a partner again.
TEST_F(ReproductionTest, ConceivingSaysWhatItWaitsFor) {
    openBicho();
    open();
    EXPECT_EQ(window().button6.hint(), "Escolha um parceiro primeiro");
    EXPECT_EQ(window().Button3.hint(), "Tire um nome para o parceiro humano primeiro");
    EXPECT_EQ(window().Button5.hint(), "Escolha um morvelo parceiro que possa ter filhos com o seu");
    chooseHuman(window().forradio);
    EXPECT_EQ(window().button6.hint(), "Conceber");
    // Conceiving uses up the partner, and the hint changes with it. Taking another human brings
    // "Conceber" back even though the first child was never saved.
    conceive();
    EXPECT_EQ(window().button6.hint(), "Já foi concebido um filho: escolha um parceiro de novo para outro");
    chooseHuman(window().intradio);
    EXPECT_EQ(window().button6.hint(), "Conceber");
}

// The picture's name joins the house with the partner's sex, not the creature's: a male Bicho and
// the first house give "forf.bmp", a female one gives "form.bmp". The house is a pointer to
// member, so a case can name the radio button before the window is at hand.
TEST_F(ReproductionTest, AHumanPartnerOfAHouseShowsItsNameAgeAndPicture) {
    struct Case {
        const char* creatureSex;
        RadioButton ReproductionWindow::*house;
        const char* picture;
    };
    const Case cases[] = {
        {"Masculino", &ReproductionWindow::forradio, "forf.bmp"},
        {"Masculino", &ReproductionWindow::intradio, "intf.bmp"},
        {"Masculino", &ReproductionWindow::podradio, "podf.bmp"},
        {"Feminino", &ReproductionWindow::forradio, "form.bmp"},
        {"Feminino", &ReproductionWindow::podradio, "podm.bmp"},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(std::string(sample.creatureSex) + " " + sample.picture);
        openBicho({{c::kSex, sample.creatureSex}});
        open();
        (window().*sample.house).click();
        // Draw 2 picks "Clara" or "Caio", unlike the draw of 1 used elsewhere, which shows that
        // the stored number chooses the name. The sex is compared through std::string because
        // comparing two char pointers would compare addresses.
        window().nomenum.store(2);
        (sample.creatureSex == std::string("Masculino") ? window().Button2 : window().Button1).click();
        window().humidade.store(18);
        window().Button3.click();
        EXPECT_EQ((Lines{window().nome2.caption(), window().idade2.caption(), window().raca2.caption()}),
                  (Lines{sample.creatureSex == std::string("Masculino") ? "Clara" : "Caio", "18", "Humano"}));
        EXPECT_EQ(window().pic2.picture().path, dir() + "img1/" + sample.picture);
        EXPECT_TRUE(window().button6.enabled());
        window().close();
    }
}

// A partner may fail several checks, yet a single message is shown. A dead partner of the same sex
// is reported as dead, and so is one who is also unmet and too young, so the life state must have
// the last word. Age 99 is one tick short of Lua's childhood age of 100.
TEST_F(ReproductionTest, ACreaturePartnerIsCheckedAndOnlyTheLastFailureIsTold) {
    struct Case {
        const char* what;
        Changes bicho;
        Changes partner;
        const char* told;
    };
    const Case cases[] = {
        {"accepted", {}, {}, ReproductionWindow::kAskPassword},
        {"never met", {{c::kAffinities, "#OUTRO1"}}, {}, "Parceiro inválido: Bicho não tem afinidade!"},
        {"same sex", {}, {{c::kSex, "Masculino"}}, ReproductionWindow::kSameSex},
        {"too young", {}, {{c::kAge, "99"}}, ReproductionWindow::kTooYoung},
        {"same sex and dead",
         {},
         {{c::kSex, "Masculino"}, {c::kLifeState, "Morto"}},
         ReproductionWindow::kDead},
        {"never met, young and dead",
         {{c::kAffinities, ""}},
         {{c::kAge, "0"}, {c::kLifeState, "Morto"}},
         ReproductionWindow::kDead},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        openBicho(sample.bicho);
        open();
        writePartner(sample.partner);
        // Cleared so that the exact comparison below sees just what the file choice said; a second
        // message would make it fail as well.
        fakes.dialogs.shown.clear();
        fakes.files.choices.push_back(partnerPath());
        window().Button4.click();
        EXPECT_EQ(fakes.dialogs.texts(), Lines{sample.told});
        const bool accepted = sample.told == std::string(ReproductionWindow::kAskPassword);
        EXPECT_EQ(window().Button5.enabled(), accepted);
        EXPECT_EQ(window().amnome.caption(), accepted ? "Lua" : "");
        window().close();
    }
}

// The second choice must withdraw the first. Both go through the same path, with the file
// rewritten as dead in between, so the enabled Button5 and Lua's name have to be reset and not
// merely left alone.
TEST_F(ReproductionTest, APartnerRefusedAfterAnAcceptedOneCannotBeTaken) {
    openBicho();
    open();
    writePartner();
    fakes.files.choices.push_back(partnerPath());
    window().Button4.click();
    writePartner({{c::kLifeState, "Morto"}});
    fakes.files.choices.push_back(partnerPath());
    window().Button4.click();
    EXPECT_FALSE(window().Button5.enabled());
    EXPECT_EQ(window().amnome.caption(), "");
    EXPECT_EQ(fakes.dialogs.texts().back(), ReproductionWindow::kDead);
}

TEST_F(ReproductionTest, AnAcceptedPartnerNeedsItsPassword) {
    openBicho();
    open();
    writePartner();
    fakes.files.choices.push_back(partnerPath());
    window().Button4.click();
    window().senha.type("errada");
    window().Button5.click();
    EXPECT_EQ(fakes.dialogs.texts().back(), ReproductionWindow::kWrongPassword);
    EXPECT_EQ(window().nome2.caption(), "");
    EXPECT_FALSE(window().button6.enabled());

    // The file is not chosen again: after a wrong password the accepted partner is still waiting,
    // and a corrected field with another press of Button5 is enough.
    window().senha.store(kPassword);
    window().Button5.click();
    EXPECT_EQ((Lines{window().nome2.caption(), window().idade2.caption(), window().raca2.caption()}),
              (Lines{"Lua", "2", "Lunar"}));
    EXPECT_EQ(window().pic2.picture().path, dir() + "img1/lua.bmp");
    // The two threes have different sources. The first is Lua's own generation; the second is the
    // sum of the generator bonuses, her 2 and Bicho's 1. The last three values are her strength,
    // intelligence and power.
    EXPECT_EQ((Lines{window().gera.text(), window().bonus.text(), window().humfor.text(),
                     window().humint.text(), window().humpod.text()}),
              (Lines{"3", "3", "10", "15", "30"}));
    EXPECT_TRUE(window().button6.enabled());
}

// The lines are read at two moments. Age and childhood age are needed when the file is chosen, so
// a bad one stops Button4; strength and generation are needed when the partner is taken, so a bad
// one stops Button5. An empty line counts as not a number.
TEST_F(ReproductionTest, AStrangersFileWithoutNumbersStopsTheHandlerAndTakesNothing) {
    struct Case {
        const char* what;
        Changes partner;
        bool refusedWhenChosen;
    };
    const Case cases[] = {
        {"age not a number", {{c::kAge, "velha"}}, true},
        {"too short a file", {{c::kChildhoodAge, ""}}, true},
        {"strength not a number", {{c::kStrength, "muita"}}, false},
        {"generation not a number", {{c::kGeneration, "?"}}, false},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        openBicho();
        open();
        writePartner(sample.partner);
        fakes.files.choices.push_back(partnerPath());
        // The clicks run through the dispatcher, where a failed handler ends up as an error dialog
        // and the test can go on.
        dispatcher.run([&] { window().Button4.click(); });
        window().senha.type(kPassword);
        dispatcher.run([&] { window().Button5.click(); });
        // Exactly one error in either kind of case: if Button4 failed, Button5 stayed off and its
        // click did nothing; if Button4 passed, it is Button5 that failed. Clearing the list
        // afterwards keeps the count right for the next case.
        EXPECT_EQ(fakes.dialogs.errors().size(), 1u);
        fakes.dialogs.shown.clear();
        EXPECT_EQ(window().Button5.enabled(), !sample.refusedWhenChosen);
        // A number that fails late must not leave half a partner behind: no name is shown and
        // conceiving stays off.
        EXPECT_EQ(window().nome2.caption(), "");
        EXPECT_FALSE(window().button6.enabled());
        window().close();
    }
}

// The panel starts with the owner filled in from Bicho's creator, "Ana", while name, password and
// race wait for the player. Button6 goes off at once, so one partner gives one conception.
TEST_F(ReproductionTest, ConceivingDrawsTheSexAndShowsTheChildsPanel) {
    for (const auto& [draw, sex] : {std::pair{1, "Masculino"}, std::pair{2, "Feminino"}}) {
        SCOPED_TRACE(sex);
        openBicho();
        open();
        chooseHuman(window().podradio);
        conceive(draw);
        EXPECT_FALSE(window().button6.enabled());
        EXPECT_TRUE(window().babypanel.visible());
        EXPECT_EQ(window().babysn.text(), "s");
        EXPECT_EQ((Lines{window().bsexo.caption(), window().braca.caption(), window().bdono.value(),
                         window().bnome.value(), window().bsenha.value()}),
                  (Lines{sex, "(escolher)", "Ana", "", ""}));
        EXPECT_EQ((Lines{window().elemento.caption(), window().sazon.caption(), window().lua.caption()}),
                  (Lines{"Aura", "Outono", "Cheia"}));
        EXPECT_TRUE(window().bsenha.masked());
        // Gives up the unsaved child and closes the window, so the next case starts from a closed
        // one.
        window().sss.click();
    }
}

// Both conditions are needed: wheel 3 in week 25 moves to 4, while wheel 3 in week 24 and wheel 2
// in week 25 stay as they are. The fields are stored before conceive(), which is the step that
// reads them.
TEST_F(ReproductionTest, AConceptionInWeek25TurnsTheWaitingWheelOfTheYear) {
    struct Case {
        const char* wheel;
        const char* week;
        const char* after;
    };
    for (const Case& sample : {Case{"3", "25", "4"}, Case{"3", "24", "3"}, Case{"2", "25", "2"}}) {
        SCOPED_TRACE(std::string(sample.wheel) + " in week " + sample.week);
        openBicho();
        open();
        game->circ().roda.store(sample.wheel);
        main().semana.store(sample.week);
        chooseHuman(window().podradio);
        conceive();
        EXPECT_EQ(game->circ().roda.text(), sample.after);
        window().sss.click();
    }
}

// The drawn child is a girl, so the male race is refused and the caption keeps its "(escolher)".
// The refusal is not final: a fitting race can be chosen right after it.
TEST_F(ReproductionTest, TheChildsRaceMustBeOfItsSex) {
    openBicho();
    open();
    chooseHuman(window().podradio);
    conceive(2);
    chooseRace(sampleRace("Masculino"));
    EXPECT_EQ(fakes.dialogs.texts().back(), ReproductionWindow::kWrongSexRace);
    EXPECT_EQ(window().braca.caption(), "(escolher)");
    chooseRace(sampleRace("Feminino"));
    EXPECT_EQ(window().braca.caption(), "Draco");
}

TEST_F(ReproductionTest, ASaveWithAFieldMissingIsRefused) {
    struct Case {
        const char* what;
        const char* name;
        bool race;
        const char* owner;
    };
    for (const Case& sample : {Case{"no name", "", true, "Ana"}, Case{"no race", "Filho", false, "Ana"},
                               Case{"no owner", "Filho", true, ""}}) {
        SCOPED_TRACE(sample.what);
        openBicho();
        open();
        chooseHuman(window().podradio);
        conceive();
        if (sample.race) chooseRace(sampleRace("Masculino"));
        window().bnome.store(sample.name);
        window().bdono.store(sample.owner);
        // Choosing a race asks for a file too, so the requests are counted just before the save.
        // An unchanged count proves that the missing field is noticed before the player is asked
        // where to save.
        const std::size_t dialogsBefore = fakes.files.requests.size();
        window().ses.click();
        EXPECT_EQ(fakes.dialogs.texts().back(), ReproductionWindow::kMissingFields);
        EXPECT_EQ(fakes.files.requests.size(), dialogsBefore);
        EXPECT_TRUE(window().showing());
        window().sss.click();
    }
}

// The child's generation is the lower of the two parents' plus one: 1 with 3 gives 2, and 4 with 2
// gives 3. A human has no generation to compare, so Bicho's own decides, 1 giving 2.
TEST_F(ReproductionTest, TheChildsGenerationFollowsTheEarlierParent) {
    struct Case {
        const char* own;
        const char* partner;  // nullptr for a human
        const char* child;
    };
    for (const Case& sample :
         {Case{"1", nullptr, "2"}, Case{"1", "3", "2"}, Case{"3", "3", "4"}, Case{"4", "2", "3"}}) {
        SCOPED_TRACE(std::string(sample.own) + " with " + (sample.partner ? sample.partner : "a human"));
        openBicho({{c::kGeneration, sample.own}});
        open();
        if (sample.partner)
            choosePartner({{c::kGeneration, sample.partner}});
        else
            chooseHuman(window().podradio);
        conceive();
        saveChild();
        const LineRecord child = savedChild();
        EXPECT_EQ(child.line(c::kGeneration), sample.child);
        // The code opens with "#", the world's "AUR" and the race's "DRG", and closes with the
        // child's generation.
        EXPECT_TRUE(child.line(c::kCode).starts_with("#AURDRG"));
        EXPECT_TRUE(child.line(c::kCode).ends_with(sample.child));
        // Removed so that a later case whose save failed could not pass by reading this child.
        std::filesystem::remove(childPath());
    }
}

// Uses raw line numbers on purpose, which pins the file layout and not just the names of the
// constants. The averages in the strengths drop their remainder: intelligence (5 + 2) / 5 + 1 is 1
// + 1 = 2, and power (10 + 2) / 5 + 1 is 2 + 1 = 3. The final 1 is Bicho's generator bonus.
TEST_F(ReproductionTest, TheChildsRecordLineByLine) {
    openBicho();
    open();
    chooseHuman(window().forradio);
    conceive();
    fixChance(100, 20);
    saveChild();
    const LineRecord child = savedChild();

    EXPECT_EQ(child.count(), c::kChildLineCount);
    EXPECT_EQ(child.line(0), "Morvelo III");
    EXPECT_EQ(child.line(1), "Filho");
    // Aura, full moon ("Cheia"), autumn, generation 2.
    EXPECT_EQ(child.line(2), "#AURDRGAUCHO2");
    EXPECT_EQ(child.line(3), "Draco");
    EXPECT_EQ((Lines{child.line(4), child.line(5)}), (Lines{"Aura", "Outono"}));
    EXPECT_EQ(child.line(6), "Cheia");
    EXPECT_EQ((Lines{child.line(7), child.line(8), child.line(9)}), (Lines{"20", "40", "68"}));
    // Generation 2: the stages are divided by 120, the life span by 100.
    EXPECT_EQ((Lines{child.line(10), child.line(11), child.line(12), child.line(13), child.line(14)}),
              (Lines{"6800", "13600", "20400", "27200", "40800"}));
    EXPECT_EQ(child.line(15), "0");
    EXPECT_EQ(child.line(16), "draco0.bmp");
    EXPECT_EQ(child.line(36), "draco20.bmp");
    EXPECT_EQ(child.line(37), "frase 33");
    EXPECT_EQ(child.line(46), "frase 42");
    EXPECT_EQ(child.line(47), "25");
    EXPECT_EQ(child.line(48), "frase 43");
    EXPECT_EQ(child.line(52), "frase 47");
    EXPECT_EQ(child.line(53), "12");
    EXPECT_EQ((Lines{child.line(54), child.line(55)}), (Lines{"Bicho", "Bruna"}));
    // Strength (20 + 5) / 5 + 1; intelligence (5 + 2) / 5 + 1; power (10 + 2) / 5 + 1.
    EXPECT_EQ((Lines{child.line(56), child.line(57), child.line(62), child.line(63)}),
              (Lines{"6", "2", "3", "3"}));
    EXPECT_EQ((Lines{child.line(58), child.line(59), child.line(60), child.line(61)}),
              (Lines{"25", "25", "30", "15"}));
    EXPECT_EQ((Lines{child.line(64), child.line(65), child.line(66), child.line(68), child.line(70)}),
              (Lines{"0", "0", "n", "0", "Nil"}));
    EXPECT_TRUE(verifyPassword(child, "filho"));
    EXPECT_FALSE(verifyPassword(child, "outra"));
    EXPECT_EQ(child.line(80), "");
    EXPECT_EQ((Lines{child.line(81), child.line(82)}), (Lines{"3", "0"}));
    for (int line = 88; line <= 91; ++line) EXPECT_EQ(child.line(line), "draco0.bmp") << line;
    EXPECT_EQ((Lines{child.line(98), child.line(104), child.line(105), child.line(106), child.line(108)}),
              (Lines{"Nil", "Ana", "Masculino", "Vivo", "0"}));
    EXPECT_EQ((Lines{child.line(109), child.line(110), child.line(111), child.line(116)}),
              (Lines{"x", "x", "x", "-"}));
}

TEST_F(ReproductionTest, AnImmortalRaceGivesAnImmortalChildAndAMotherIsNamedSecond) {
    // Bicha's affinities and Lobo's code are changed together so that the partner is still
    // accepted. With the open creature as the mother, the father's line must take the partner's
    // name: the order follows sex, not whose creature is open.
    openBicho({{c::kSex, "Feminino"}, {c::kName, "Bicha"}, {c::kAffinities, "#AURLUCRCHO3"}});
    open();
    choosePartner({{c::kCode, "#AURLUCRCHO3"}, {c::kSex, "Masculino"}, {c::kName, "Lobo"}});
    conceive(2);
    fixChance(100, 20);
    Lines race = sampleRace("Feminino");
    // The life span is a word here, not a number, and must reach the child unchanged instead of
    // being scaled like the stage ages.
    race[race::kLifeSpan] = "Imortal";
    writeRace(race);
    fakes.files.choices.push_back(racePath());
    window().Button11.click();
    window().bnome.type("Filha");
    fakes.files.choices.push_back(childPath());
    window().ses.click();
    const LineRecord child = savedChild();
    EXPECT_EQ(child.line(c::kLifeSpan), "Imortal");
    EXPECT_EQ((Lines{child.line(c::kFather), child.line(c::kMother)}), (Lines{"Lobo", "Bicha"}));
    // Both generator bonuses: 2 from Lobo's file and 1 of Bicha's; strength (20 + 10) / 5 + 3.
    EXPECT_EQ(child.line(c::kStrength), "9");
    // No password was typed for this child, and the save is still accepted: an empty password is
    // not a missing field.
    EXPECT_TRUE(verifyPassword(child, ""));
}

// A draw of 3 hands the legacy kept in the world's record to the child, a draw of 2 does not. The
// slot turns to "Nil" just when the child is really saved; a cancelled dialog leaves it for
// another child.
TEST_F(ReproductionTest, TheLegacyGoesToAChildOfTheDrawAndIsUsedUpBySaving) {
    struct Case {
        std::int32_t draw;
        bool cancelled;
        bool inherits;
    };
    for (const Case& sample : {Case{3, false, true}, Case{2, false, false}, Case{3, true, false}}) {
        SCOPED_TRACE(std::to_string(sample.draw) + (sample.cancelled ? " cancelled" : ""));
        // Held by reference, so the check after the save sees what the window did to the record.
        // The lines are set again for each case because an inheriting child empties the slot.
        LineRecord& world = main().info;
        world.setLine(world::kSoulSlot, "Somos do vale.");
        world.setLine(18, "Gato");
        world.setLine(23, "7");
        world.setLine(24, "Fogo");
        world.setLine(25, "44");
        world.setLine(27, "5");
        world.setLine(28, "#AURX1");
        world.setLine(53, "Garra");
        world.setLine(62, "2");
        openBicho();
        open();
        chooseHuman(window().podradio);
        conceive();
        chooseRace(sampleRace("Masculino"));
        window().bnome.type("Filho");
        window().enca.store(sample.draw);
        fixChance(100, 20);
        // An empty optional plays the player who cancels the save dialog.
        fakes.files.choices.push_back(sample.cancelled ? std::nullopt : std::optional(childPath()));
        window().ses.click();

        EXPECT_EQ(window().showing(), sample.cancelled);
        EXPECT_EQ(std::filesystem::exists(childPath()), !sample.cancelled);
        EXPECT_EQ(world.line(world::kSoulSlot), sample.inherits ? "Nil" : "Somos do vale.");
        if (!sample.cancelled) {
            const LineRecord child = savedChild();
            const Lines inherited = {"Somos do vale.", "Gato",  "7", "Fogo", "44", "5",
                                     "#AURX1",         "Garra", "2"};
            const Lines fresh = {"frase 56", "Nil", "", "", "30", "0", "", "Nil", ""};
            EXPECT_EQ((Lines{child.line(85), child.line(98), child.line(107), child.line(103), child.line(60),
                             child.line(68), child.line(80), child.line(70), child.line(79)}),
                      sample.inherits ? inherited : fresh);
            std::filesystem::remove(childPath());
        }
        // A cancelled save leaves the window open with the child still in it, so it is closed by
        // hand before the next case.
        if (window().showing()) window().sss.click();
    }
}

// Three visits with the same Bicho, whose confidence starts at 50 and carries over. Giving up a
// conceived child costs the penalty; saving the second child and leaving the third visit without
// conceiving cost nothing more.
TEST_F(ReproductionTest, ASavedBirthIsToldAndAnUnsavedChildCostsConfidenceOnce) {
    openBicho();
    open();
    chooseHuman(window().podradio);
    conceive();
    window().sss.click();
    EXPECT_EQ(confidence(), 50 - ReproductionWindow::kUnsavedChildPenalty);
    EXPECT_FALSE(main().backpanel.visible());

    open();
    chooseHuman(window().podradio);
    conceive();
    saveChild();
    EXPECT_FALSE(window().showing());
    EXPECT_EQ(confidence(), 50 - ReproductionWindow::kUnsavedChildPenalty);
    EXPECT_EQ(game->reg().lista.items().back(), main().dateText() + ": Nasce Filho!");
    // The dialog proposes the child's name as the file name, so "Filho" becomes "Filho.mrv",
    // although the test answers with a path of its own.
    const FileDialogRequest& asked = fakes.files.requests.back();
    EXPECT_EQ(asked.fileName, "Filho.mrv");
    EXPECT_EQ(asked.filter, c::kFileFilter);
    EXPECT_EQ(asked.initialFolder, dir());

    open();
    window().close();
    EXPECT_EQ(confidence(), 50 - ReproductionWindow::kUnsavedChildPenalty);
}

// Takes the saved file through the ordinary opening window, with its password, to show that the
// record is complete enough to be played. The partner is a creature this time, so that way of
// conceiving is covered up to the reopened child.
TEST_F(ReproductionTest, TheSavedChildOpensLikeAnyOtherCreature) {
    openBicho();
    open();
    choosePartner();
    conceive();
    saveChild();
    // Bicho is closed first, so the name and code read below can only be those of the child just
    // opened.
    main().CloseCreature();

    main().Abrir1.click();
    fakes.files.choices.push_back(childPath());
    game->open().Button1.click();
    game->open().senha.type("filho");
    game->open().Button2.click();
    EXPECT_EQ(game->creature().name(), "Filho");
    EXPECT_TRUE(game->creature().code().starts_with("#AURDRG"));
    EXPECT_EQ(main().ativo.text(), "s");
    EXPECT_EQ(fakes.dialogs.errors(), Lines{});
}

// No partner is needed: the two buttons change how the picture is shown whether or not one is
// loaded. Stretched is the starting state, so Button8 is pressed first to make the effect of
// Button7 visible.
TEST_F(ReproductionTest, ThePartnersPictureShowsAtItsOwnSizeOrStretched) {
    openBicho();
    open();
    EXPECT_TRUE(window().pic2.stretch());
    window().Button8.click();
    EXPECT_FALSE(window().pic2.stretch());
    window().Button7.click();
    EXPECT_TRUE(window().pic2.stretch());
}

}  // namespace
}  // namespace mrv
