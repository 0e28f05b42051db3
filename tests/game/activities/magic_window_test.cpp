/*
 * Drives the magic window and the familiar's window through their controls, the way a player
 * would, and checks what a spell does to the caster, to another creature's saved file and to the
 * book. A spell is a block of text lines in a book, and the number typed to choose it is the
 * zero-based line where its block starts. The usual path is to open the creature, put a book in
 * the window, open the window, choose a spell, perhaps aim at a target file, then cast. The caster
 * is checked through its live values and record, a target by reading its file again. Casting
 * disables the cast button, so a second cast needs the spell chosen again. The two derived
 * fixtures add spell creation and the familiar to the same setup.
 */
#include "game/activities/magic_window.h"

#include "game/activities/familiar_window.h"
#include "game/life/creation_window.h"
#include "game/life/open_creature.h"
#include "game/life/sheet_window.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/password.h"
#include "records/spell_book.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
using Lines = std::vector<std::string>;
using Changes = std::vector<std::pair<int, std::string>>;

// The code Bicho has without a test setting it: a target file with this code counts as Bicho
// itself, and a restriction that contains it lets Bicho use the spell.
constexpr const char* kOwnCode = "#AURDRAUCHO1";

Lines spellBlock(const std::string& name, const std::string& kind, const std::string& cost,
                 const std::string& permanent, const Lines& pairs, const std::string& restriction = "Nil",
                 const std::string& picture = "Nil") {
    Lines block = {"Feitiço", name, kind, cost, permanent, picture, name + " brilha.", restriction};
    block.insert(block.end(), pairs.begin(), pairs.end());
    block.push_back("Fim");
    return block;
}

// Bicho (maximum power 10, power 10, intelligence 50, of the race Draco) opens the magic window over a
// book of our own; Alvo, another creature, lies in alvo.mrv.
class MagicTest : public testing::GameTest {
  protected:
    // The world's name is written before start(), so the game comes up with it already in place.
    void SetUp() override {
        setWorldLine(world::kName, "Aurora");
        start();
    }

    // A test's changes go after the defaults, so a later entry for the same line wins:
    // {kIntelligence, "7"} replaces the "50". The two timers are stopped so that they cannot alter
    // the creature while a test moves time or compares values.
    void openBicho(const Changes& changes = {}) {
        Changes lines = {{c::kIntelligence, "50"}, {c::kRace, "Draco"}, {c::kAge, "500"}};
        lines.insert(lines.end(), changes.begin(), changes.end());
        openCreature(lines);
        main().EnableActivityButtons();
        main().semanatimer.stop();
        main().agetimer.stop();
    }
    // Joins the blocks into one run of lines and replaces the window's book with it. Call it
    // before open(), which counts the spells. The book stays in place when the window is closed
    // and opened again.
    void useBook(const std::vector<Lines>& blocks) {
        LineRecord book;
        for (const Lines& block : blocks)
            for (const std::string& line : block) book.append(line);
        window().magimemo = book;
    }
    void open() { main().but(10).click(); }
    // Types the line number and presses the button that reads the spell there. The number is the
    // line of "Feitiço", not the spell's rank in the book.
    void choose(int first) {
        window().num.store(std::to_string(first));
        window().Button2.click();
    }

    std::string targetPath() const { return folder.path("alvo.mrv"); }
    // Writes the target file anew, with enough set for a cast to show: confidence 30, strength 8,
    // power 5 and no counter-magic. The changes come last, so a test can override a default. Call
    // it before aimAtTarget(), which picks this file.
    void writeTarget(const Changes& changes = {}) {
        LineRecord target = c::newRecord();
        for (const auto& [line, text] : Changes{{c::kName, "Alvo"},
                                                {c::kCode, "#AURLUCRCHP1"},
                                                {c::kConfidence, "30"},
                                                {c::kStrength, "8"},
                                                {c::kCounterMagic, "0"},
                                                {c::kPower, "5"}})
            target.setLine(line, text);
        setPassword(target, "alvo");
        for (const auto& [line, text] : changes) target.setLine(line, text);
        target.save(targetPath());
    }
    // The answer to the file dialog is queued before the click, because the click itself asks for
    // the file.
    void aimAtTarget() {
        fakes.files.choices.push_back(targetPath());
        window().Button1.click();
    }
    // Loads the file afresh, so a test sees what a cast wrote to disk and not a copy held in
    // memory.
    LineRecord savedTarget() const {
        LineRecord target;
        target.load(targetPath());
        return target;
    }

    OpenCreature& creature() { return game->creature(); }
    // Reads the live power, which casting lowers at once. The maximum is read from the record
    // instead, through number(c::kMaxPower).
    std::int32_t power() { return creature().livePower().number(); }
    MainWindow& main() { return game->main(); }
    MagicWindow& window() { return game->magi(); }
    FamiliarWindow& familiar() { return game->fam(); }
};

// The window must open with itself as the target and casting disabled, since no spell is chosen
// yet. Closing it has to hide the back panel again and bring back the theme music.
TEST_F(MagicTest, OpensPreparedOverTheColumnWithTheMagicMusic) {
    game->musi().magia.store("musica\\magia.mid");
    openBicho({{c::kCounterMagic, "12"}, {c::kFamiliarName, "Gato"}});
    // The empty line ends the count, so two spells in the book still give a caption of "1".
    useBook({spellBlock("Luz", "prim", "1", "0", {}), {""}, spellBlock("Sombra", "prim", "1", "0", {})});
    open();
    EXPECT_TRUE(window().showing());
    EXPECT_TRUE(main().backpanel.visible());
    EXPECT_EQ(window().book.page(), "Magia");
    EXPECT_EQ(window().quantfeit.caption(), "1");
    EXPECT_EQ(window().contracount.caption(), "12");
    EXPECT_EQ(window().contrabar.position(), 12);
    EXPECT_TRUE(window().fambutton.enabled());
    EXPECT_TRUE(window().si.checked());
    EXPECT_FALSE(window().usar.enabled());
    EXPECT_TRUE(window().Button2.isDefault());
    EXPECT_EQ(game->musi().playerFile(), "musica\\magia.mid");
    window().close();
    EXPECT_FALSE(main().backpanel.visible());
    EXPECT_EQ(game->musi().playerFile(), "musica\\tema.mid");
}

// A spell is usable when its restriction is "Nil" or contains the creature's race or code, when
// power and maximum power cover the two costs, and when intelligence reaches the power cost plus
// twice the permanent cost. If not, the button is disabled and its hint gives the reason.
TEST_F(MagicTest, ChoosingASpellChecksCostsRestrictionAndIntelligence) {
    struct Case {
        const char* what;
        Changes bicho;
        Lines spell;
        bool usable;
        // What "Usar o Feitiço!" says of itself.
        const char* hint;
    };
    const char* usable = "Lança o feitiço escolhido no alvo escolhido";
    // The refused cases break one rule at a time. Cost 11 asks for intelligence 11 and permanent
    // cost 11 asks for 22, both within Bicho's 50, so only the power check can refuse them. For
    // costs 4 and 2 the limit is 4 + 2 x 2 = 8: intelligence 8 passes and 7 fails. "Dracos" passes
    // for the race Draco because the text only has to contain it.
    const Case cases[] = {
        {"no restriction", {}, spellBlock("Luz", "prim", "4", "2", {}), true, usable},
        {"restricted to its race",
         {},
         spellBlock("Luz", "prim", "4", "2", {}, "Só Dracos e Lupinos"),
         true,
         usable},
        {"restricted to its code",
         {},
         spellBlock("Luz", "prim", "4", "2", {}, std::string("x") + kOwnCode),
         true,
         usable},
        {"restricted to others",
         {},
         spellBlock("Luz", "prim", "4", "2", {}, "Lupino"),
         false,
         "Este feitiço é só para os morvelos que ele nomeia: Lupino"},
        {"power below the cost",
         {},
         spellBlock("Luz", "prim", "11", "0", {}),
         false,
         "Este feitiço custa 11 de Poder, e o seu morvelo tem 10 agora."},
        {"maximum below the permanent cost",
         {},
         spellBlock("Luz", "prim", "0", "11", {}),
         false,
         "Este feitiço custa 11 de Poder Permanente, e o Poder máximo do seu morvelo é 10."},
        {"intelligence exactly cost + 2 x permanent",
         {{c::kIntelligence, "8"}},
         spellBlock("Luz", "prim", "4", "2", {}),
         true,
         usable},
        {"intelligence one short",
         {{c::kIntelligence, "7"}},
         spellBlock("Luz", "prim", "4", "2", {}),
         false,
         "Este feitiço pede Inteligência 8 (o custo em Poder mais o dobro do Permanente); a do seu morvelo é "
         "7."},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        openBicho(sample.bicho);
        useBook({sample.spell});
        open();
        // The hint from before a choice is kept, to check that closing and reopening the window
        // drops the reason given for the last spell.
        const std::string before = window().usar.hint();
        choose(0);
        EXPECT_EQ(window().usar.enabled(), sample.usable);
        EXPECT_EQ(window().nomefeit.caption(), "Luz");
        EXPECT_EQ(window().usar.hint(), sample.hint);
        window().close();
        open();
        EXPECT_EQ(window().usar.hint(), before);
        window().close();
    }
}

TEST_F(MagicTest, ALineThatIsNotASpellIsToldAndChangesNothing) {
    openBicho();
    useBook({spellBlock("Luz", "prim", "1", "0", {})});
    open();
    choose(1);
    EXPECT_EQ(fakes.dialogs.texts(), Lines{"A linha 1 não corresponde a um feitiço!"});
    EXPECT_EQ(window().nomefeit.caption(), "");
}

// One cast on itself, followed through its effects: message, text, picture, practice, pairs,
// payment and the remembered event. Strength practice is set to 0 so that the pair "IF", "4" shows
// up as exactly 4.
TEST_F(MagicTest, CastingOnItselfShowsTheSpellGainsPracticeAppliesThePairsAndPays) {
    openBicho({{c::kStrengthPractice, "0"}});
    useBook({spellBlock("Luz", "prim", "3", "2", {"Conf", "-5", "IF", "4", "BI", "2", "Xis", "9"}, "Nil",
                        "luz.bmp")});
    open();
    choose(0);
    window().usar.click();
    EXPECT_EQ(fakes.dialogs.texts(), Lines{MagicWindow::kCast});
    EXPECT_EQ(window().magitxt.caption(), "Luz brilha.");
    EXPECT_EQ(window().magipic.picture().path, dir() + "img3/luz.bmp");
    // Gain (2 x 2 + 3) on intelligence and power practice; the pairs move confidence, strength practice
    // and the intelligence bonus; the unknown key does nothing.
    EXPECT_EQ(creature().intelligencePractice().number(), 7);
    EXPECT_EQ(creature().powerPractice().number(), 7);
    EXPECT_EQ(creature().liveConfidence().number(), 45);
    EXPECT_EQ(creature().strengthPractice().number(), 4);
    EXPECT_EQ(creature().intelligenceBonus().number(), 2);
    // The costs 3 and 2 come off different numbers: live power 10 - 3 = 7, maximum power 10 - 2 =
    // 8. Confidence went from 50 to 45 by the pair "Conf", "-5".
    EXPECT_EQ(power(), 7);
    EXPECT_EQ(creature().number(c::kMaxPower), 8);
    EXPECT_FALSE(window().usar.enabled());
    EXPECT_EQ(remembered(LifeEventKind::Spell), Lines{game->main().dateText() + ": Bicho lança Luz em si!"});
}

TEST_F(MagicTest, ASpellWithoutPairsStillShowsGainsAndCosts) {
    openBicho();
    useBook({spellBlock("Nada", "sec", "2", "1", {})});
    open();
    choose(0);
    window().usar.click();
    EXPECT_EQ(window().magitxt.caption(), "Nada brilha.");
    // Costs 2 and 1 give 3 here, and costs 3 and 2 give 7 in the test before. Both fit the
    // permanent cost times itself plus the power cost: 1 x 1 + 2 and 2 x 2 + 3.
    EXPECT_EQ(creature().intelligencePractice().number(), 3);
    EXPECT_EQ((std::pair{power(), creature().number(c::kMaxPower)}), (std::pair{8, 9}));
}

// Counter-magic blocks a spell when it is at least the sum of the two costs. A block uses some of
// it up, here from 5 to 3, and leaves the target's other lines alone; a spell that gets through
// leaves the counter-magic as it was.
TEST_F(MagicTest, CounterMagicOfTheTargetBlocksASpellOfItsCostOrLess) {
    struct Case {
        const char* counterMagic;
        bool blocked;
        const char* counterMagicAfter;
    };
    // Costs 3 + 2 = 5.
    for (const Case& sample : {Case{"5", true, "3"}, Case{"4", false, "4"}}) {
        SCOPED_TRACE(sample.counterMagic);
        openBicho();
        // In a "sec" spell the keys are line numbers and the values are added to those lines:
        // strength 8 - 3 = 5 and confidence 30 + 10 = 40 when the spell is not blocked.
        useBook({spellBlock("Fraqueza", "sec", "3", "2", {"56", "-3", "58", "10"})});
        writeTarget({{c::kCounterMagic, sample.counterMagic}});
        open();
        choose(0);
        aimAtTarget();
        EXPECT_TRUE(window().outro.checked());
        EXPECT_EQ(window().nomealvo.caption(), "Alvo");
        // Drops the dialogs shown so far, so the later check sees only what the cast itself tells.
        fakes.dialogs.shown.clear();
        window().usar.click();

        const LineRecord target = savedTarget();
        EXPECT_EQ(target.line(c::kCounterMagic), sample.counterMagicAfter);
        EXPECT_EQ(target.line(c::kStrength), sample.blocked ? "8" : "5");
        EXPECT_EQ(target.line(c::kConfidence), sample.blocked ? "30" : "40");
        EXPECT_EQ(fakes.dialogs.texts(),
                  Lines{sample.blocked ? MagicWindow::kCounterMagicUsed : MagicWindow::kCast});
        // A blocked caster learns nothing, though it pays the same as one whose spell works.
        EXPECT_EQ(creature().intelligencePractice().number(), sample.blocked ? 0 : 7);
        // Blocked or not, the caster pays.
        EXPECT_EQ((std::pair{power(), creature().number(c::kMaxPower)}), (std::pair{7, 8}));
        EXPECT_EQ(remembered(LifeEventKind::Spell).back(), game->main().dateText() +
                                                               ": Bicho lança Fraqueza em Alvo" +
                                                               (sample.blocked ? ", que o repele!" : "!"));
        window().close();
    }
}

// Blocked by counter-magic or not, a cast whose target's file cannot be written tells only that, and the
// caster neither gains nor pays: no number of tries earns anything.
TEST_F(MagicTest, ACastOnATargetWhoseFileCannotBeWrittenCostsAndGivesNothing) {
    // Counter-magic "0" lets the spell through and "5" blocks it (cost 3 + 2 = 5). Both ways have
    // to write the target's file, so both must fail before the caster is touched.
    for (const char* counterMagic : {"0", "5"}) {
        SCOPED_TRACE(counterMagic);
        openBicho();
        useBook({spellBlock("Fraqueza", "sec", "3", "2", {"56", "-3", "58", "10"})});
        writeTarget({{c::kCounterMagic, counterMagic}});
        open();
        choose(0);
        aimAtTarget();
        // The file is swapped for a directory of the same name only after aiming, so the target is
        // taken normally and the failure comes at the cast, when the file is to be written.
        std::filesystem::remove(targetPath());
        std::filesystem::create_directory(targetPath());
        fakes.dialogs.shown.clear();
        // The dispatcher returns false when the click ends in an error, which it shows as a
        // dialog. Errors and texts must be the same single entry, so no success message was shown
        // as well.
        EXPECT_FALSE(dispatcher.run([&] { window().usar.click(); }));
        const Lines told = fakes.dialogs.texts();
        EXPECT_EQ(told.size(), 1u);
        EXPECT_EQ(fakes.dialogs.errors(), told);
        EXPECT_EQ(creature().intelligencePractice().number(), 0);
        EXPECT_EQ(creature().powerPractice().number(), 0);
        EXPECT_EQ((std::pair{power(), creature().number(c::kMaxPower)}), (std::pair{10, 10}));
        EXPECT_EQ(remembered(LifeEventKind::Spell), Lines{})
            << "a cast that did not happen is not remembered";
        window().close();
        // Takes the directory away so that the next round can write a file at this path again.
        std::filesystem::remove(targetPath());
    }
}

// In a "prim" spell the keys are short words instead of line numbers, and the values are added to
// the lines they stand for. The practice lines start at 0 and so show the values themselves;
// confidence becomes 30 + 4 = 34 and power 5 + 8 = 13.
TEST_F(MagicTest, PrimaryPairsOnATargetMoveItsSavedLines) {
    openBicho();
    useBook({spellBlock(
        "Tudo", "prim", "1", "0",
        {"IF", "1", "IP", "2", "II", "3", "Conf", "4", "Humor", "5", "BF", "6", "BI", "7", "Pod", "8"})});
    writeTarget({{c::kStrengthPractice, "0"}, {c::kIntelligencePractice, "0"}, {c::kPowerPractice, "0"}});
    open();
    choose(0);
    aimAtTarget();
    window().usar.click();
    const LineRecord target = savedTarget();
    EXPECT_EQ((Lines{target.line(64), target.line(82), target.line(65), target.line(58), target.line(59),
                     target.line(63)}),
              (Lines{"1", "2", "3", "34", "30", "13"}));
}

TEST_F(MagicTest, ABookCannotReachThePasswordOrLinesTheRecordDoesNotHave) {
    openBicho();
    useBook({spellBlock("Roubo", "terc", "1", "0", {"67", "conhecida", "-1", "x", "500", "x", "1", "Novo"}),
             spellBlock("Soma", "sec", "1", "0", {"67", "5", "200", "1", "56", "2"})});
    writeTarget();
    const std::string ownPassword = creature().line(c::kPassword);
    open();
    for (const int first : {0, 17}) {
        choose(first);
        window().usar.click();
    }
    EXPECT_EQ(creature().line(c::kPassword), ownPassword);
    EXPECT_EQ(creature().name(), "Novo");
    EXPECT_EQ(creature().line(c::kStrength), "7");

    choose(0);
    aimAtTarget();
    window().usar.click();
    // The saved target must still open with its old password and have the same number of lines, so
    // a pair beyond the end has not made the record grow.
    const LineRecord target = savedTarget();
    EXPECT_TRUE(verifyPassword(target, "alvo"));
    EXPECT_EQ(target.line(c::kName), "Novo");
    EXPECT_EQ(target.count(), c::kLineCount);
}

// Pairs are applied in order, and the costs are paid after them. On itself, confidence keeps the 5
// gained before "abc" (50 to 55), while the strength pair after it is not reached and power stays
// 10.
TEST_F(MagicTest, APairThatIsNotANumberStopsTheCastAfterWhatWasApplied) {
    openBicho();
    useBook({spellBlock("Quebrado", "sec", "1", "0", {"58", "5", "abc", "1", "56", "1"})});
    writeTarget();
    open();
    choose(0);
    dispatcher.run([&] { window().usar.click(); });
    EXPECT_EQ(fakes.dialogs.errors(), Lines{"'abc' is not a valid integer value"});
    EXPECT_EQ(creature().line(c::kConfidence), "55");
    EXPECT_EQ(creature().line(c::kStrength), "5");
    EXPECT_EQ(power(), 10);

    fakes.dialogs.shown.clear();
    choose(0);
    aimAtTarget();
    // On a target the pairs change a copy in memory, and the error comes before that copy is
    // saved, so the file must stay the same byte for byte. The bytes are taken after aiming, so
    // only the cast is measured.
    const std::string before = savedTarget().toFileBytes();
    dispatcher.run([&] { window().usar.click(); });
    EXPECT_EQ(fakes.dialogs.errors().size(), 1u);
    EXPECT_EQ(savedTarget().toFileBytes(), before);
}

// Picking its own file returns to itself without a word, while an ascended target is refused with
// a message, unless the caster is ascended too.
TEST_F(MagicTest, TargetsThatCannotBeTakenFallBackOnItself) {
    struct Case {
        const char* what;
        Changes target;
        Changes bicho;
        Lines told;
    };
    const Case cases[] = {
        {"itself", {{c::kCode, kOwnCode}}, {}, {}},
        {"ascended", {{c::kAscended, "s"}}, {}, {"Bicho não pode usar magia em morvelos ascensionados!"}},
        {"ascended, by an ascended caster", {{c::kAscended, "s"}}, {{c::kAscended, "s"}}, {}},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        openBicho(sample.bicho);
        writeTarget(sample.target);
        open();
        fakes.dialogs.shown.clear();
        aimAtTarget();
        EXPECT_EQ(fakes.dialogs.texts(), sample.told);
        // A target counts as taken when nothing was told, except in the "itself" case, which is
        // also silent and is recognised by the code being its first changed line.
        const bool taken = sample.told.empty() && sample.target[0].first != c::kCode;
        EXPECT_EQ(window().outro.checked(), taken);
        EXPECT_EQ(window().nomealvo.caption(), taken ? "Alvo" : "");
        window().close();
    }
}

// Raising counter-magic costs one point of maximum power for each point added; lowering it is free
// and gives nothing back.
TEST_F(MagicTest, CounterMagicIsBoughtWithMaximumPowerForGood) {
    struct Case {
        int wanted;
        const char* told;
        const char* maximumAfter;
        const char* counterMagicAfter;
    };
    // From counter-magic 3 and maximum 7, wanting 10 costs 7 and leaves a maximum of 0. Wanting 11
    // costs 8, one more than there is, so nothing changes. Wanting 1 only lowers the
    // counter-magic, and the maximum stays 7.
    for (const Case& sample : {Case{10, MagicWindow::kCounterMagicReady, "0", "10"},
                               Case{11, "Bicho não tem poder suficiente!", "7", "3"},
                               Case{1, MagicWindow::kCounterMagicReady, "7", "1"}}) {
        SCOPED_TRACE(sample.wanted);
        openBicho({{c::kMaxPower, "7"}, {c::kPower, "7"}, {c::kCounterMagic, "3"}});
        open();
        fakes.dialogs.shown.clear();
        window().contrabar.setPosition(sample.wanted);
        window().Button4.click();
        EXPECT_EQ(fakes.dialogs.texts(), Lines{sample.told});
        EXPECT_EQ(creature().line(c::kMaxPower), sample.maximumAfter);
        EXPECT_EQ(creature().line(c::kCounterMagic), sample.counterMagicAfter);
        EXPECT_EQ(window().contracount.caption(), sample.counterMagicAfter);
        // Live power cannot stay above a maximum of 0, so it falls from 7 to 0 and the power bar
        // on the main window shrinks to no height.
        if (sample.maximumAfter == std::string("0")) {
            EXPECT_EQ(power(), 0);
            EXPECT_EQ(main().pbar.geometry()->height, 0);
        }
        window().close();
    }
}

// Deleting overwrites only the block's first line with "Apagado". The remaining lines stay, so the
// spells after it keep their numbers, but the block is no longer counted or chosen.
TEST_F(MagicTest, OnlyTheRulerDeletesAndADeletedSpellIsNoLongerOne) {
    openBicho({{c::kCode, kOwnCode}, {c::kMaxPower, "2"}});
    useBook({spellBlock("Luz", "prim", "1", "0", {}), spellBlock("Sombra", "prim", "1", "0", {})});
    open();
    window().Button5.click();
    window().erase.store("9");
    window().Button10.click();
    EXPECT_EQ(fakes.dialogs.texts().back(), MagicWindow::kOnlyTheRulerDeletes);

    // The ruler is whoever has the code in this line of the world's information. Setting it to
    // Bicho's own code is what lets the same click succeed now.
    main().info.setLine(world::kRulerCode, kOwnCode);
    window().erase.store("1");
    window().Button10.click();
    EXPECT_EQ(fakes.dialogs.texts().back(), MagicWindow::kNotASpellToDelete);
    window().erase.store("9");
    window().Button10.click();
    EXPECT_EQ(fakes.dialogs.texts().back(), "Sombra apagado!");
    EXPECT_EQ(window().magimemo.line(9), "Apagado");
    EXPECT_EQ(window().magimemo.line(10), "Sombra");
    EXPECT_EQ(window().quantfeit.caption(), "1");
    EXPECT_EQ(creature().line(c::kMaxPower), "0");

    window().Button3.click();
    choose(9);
    EXPECT_EQ(fakes.dialogs.texts().back(), "A linha 9 não corresponde a um feitiço!");
}

TEST_F(MagicTest, AnEmptyLineStopsTheCountButNotTheSpellsAfterIt) {
    openBicho();
    useBook({spellBlock("Luz", "prim", "1", "0", {}), {""}, spellBlock("Sombra", "prim", "1", "0", {})});
    open();
    EXPECT_EQ(window().quantfeit.caption(), "1");
    choose(10);
    EXPECT_EQ(window().nomefeit.caption(), "Sombra");
    EXPECT_TRUE(window().usar.enabled());
}

// The list by name is a way to type the number: "OK" still reads the book at that number.
TEST_F(MagicTest, ChoosingASpellByNameFillsItsNumber) {
    openBicho();
    useBook({{"ERRO"},
             spellBlock("Luz", "prim", "1", "0", {}),
             {""},
             spellBlock("Sombra", "prim", "1", "0", {}),
             spellBlock("Apagado", "prim", "1", "0", {})});
    // Overwriting the third block's first line marks it as deleted, so the list must leave it out.
    // Unlike the count, the list goes on past the empty line and still finds Sombra.
    window().magimemo.setLine(20, spell::kDeleted);
    open();
    EXPECT_EQ(window().feiticos.items(), (Lines{"Luz", "Sombra"}));
    window().feiticos.select(1);
    EXPECT_EQ(window().num.value(), "11");
    // Picking a name fills in the number and nothing more; casting stays disabled until the button
    // that reads the book is pressed.
    EXPECT_FALSE(window().usar.enabled());
    window().Button2.click();
    EXPECT_EQ(window().nomefeit.caption(), "Sombra");
    EXPECT_TRUE(window().usar.enabled());
    window().feiticos.select(0);
    EXPECT_EQ(window().num.value(), "1");
}

TEST_F(MagicTest, LocatingASpellByAnyTextOfItsNameLine) {
    openBicho();
    useBook({{"ERRO"},
             spellBlock("Luz Forte", "prim", "1", "0", {}),
             spellBlock("Sombra", "prim", "1", "0", {})});
    open();
    window().Button5.click();
    window().BitBtn1.click();
    EXPECT_EQ(window().bok.page(), "local");
    // The default button moves to the search, so that the default action on this page looks for a
    // spell instead of choosing one.
    EXPECT_TRUE(window().Button8.isDefault());
    EXPECT_FALSE(window().Button2.isDefault());
    const std::pair<const char*, const char*> cases[] = {
        {"Sombra", "Feitiço número 10."},      {"Forte", "Feitiço número 1."},
        {"sOMBRA", "Feitiço número 10."},      {"luz forte", "Feitiço número 1."},
        {"brilha", "Feitiço não localizado."}, {"ERRO", "Feitiço não localizado."},
        {"", "Feitiço não localizado."},       {"Nada", "Feitiço não localizado."},
    };
    for (const auto& [text, told] : cases) {
        window().feitlocal.store(text);
        window().Button8.click();
        EXPECT_EQ(window().Label41.caption(), told) << text;
        EXPECT_EQ(window().feitlocal.value(), "");
    }
}

TEST_F(MagicTest, PagesOfAnotherBookAreAddedAndCounted) {
    openBicho();
    useBook({spellBlock("Luz", "prim", "1", "0", {})});
    LineRecord(spellBlock("Sombra", "prim", "1", "0", {})).save(folder.path("outro.mg3"));
    open();
    window().Button5.click();
    window().BitBtn1.click();
    fakes.files.choices.push_back(folder.path("outro.mg3"));
    window().Button9.click();
    EXPECT_EQ(fakes.files.requests.back().filter, spell::kFileFilter);
    EXPECT_EQ(window().quantfeit.caption(), "2");
    EXPECT_EQ(window().bok.page(), "Intro");
    EXPECT_EQ(window().magimemo.line(10), "Sombra");
}

// Opens Bicho fit to create a spell, with confidence 50 and power at its maximum, over a book that
// holds one spell of 9 lines. The other helpers and the tests rely on that length.
class SpellCreationTest : public MagicTest {
  protected:
    void openAtFullStrength(const Changes& changes = {}) {
        Changes lines = {{c::kConfidence, "50"}};
        lines.insert(lines.end(), changes.begin(), changes.end());
        openBicho(lines);
        useBook({spellBlock("Luz", "prim", "1", "0", {})});
        open();
        window().Button5.click();
    }
    void name(const std::string& spellName = "Força") {
        window().cnome.store(spellName);
        window().ctexto.store("Fica forte.");
    }
    // Returns what follows the first 9 lines of the book, so it is the created spell only when one
    // block has been added to the book set up above.
    Lines lastBlock() {
        const Lines& lines = window().magimemo.lines();
        return Lines(lines.begin() + 9, lines.end());
    }
};

// Several conditions can fail at once, and only one message is shown. A missing class wins over
// missing fields, and lacking full strength wins over missing fields. A refusal must leave both
// the book and the power as they were.
TEST_F(SpellCreationTest, TheFailureToldIsTheLastThatApplies) {
    struct Case {
        const char* what;
        Changes bicho;
        bool named;
        int spellClass;
        const char* told;
    };
    // The limits are exact: confidence 49 is one short of 50, and power 9 is one short of the
    // maximum 10.
    const Case cases[] = {
        {"no name", {}, false, 1, MagicWindow::kFieldsMissing},
        {"no name and no class", {}, false, 0, MagicWindow::kNoClass},
        {"confidence 49 and no name", {{c::kConfidence, "49"}}, false, 1, MagicWindow::kNotAtFullStrength},
        {"power one below the maximum", {{c::kPower, "9"}}, true, 1, MagicWindow::kNotAtFullStrength},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        openAtFullStrength(sample.bicho);
        if (sample.spellClass) window().classButtons[0].click();
        if (sample.named) name();
        fakes.dialogs.shown.clear();
        const std::int32_t powerBefore = power();
        window().Button6.click();
        EXPECT_EQ(fakes.dialogs.texts(), Lines{sample.told});
        EXPECT_EQ(window().magimemo.count(), 9);
        EXPECT_EQ(power(), powerBefore);
        window().close();
    }
}

TEST_F(SpellCreationTest, ClassIStateCostsThreePerPointAndSimplifyingTakesIntelligenceOff) {
    openAtFullStrength();
    window().classButtons[0].click();
    EXPECT_EQ(window().bok.page(), "1");
    window().confbar.setPosition(10);
    window().humorbar.setPosition(-5);
    EXPECT_EQ(window().confnum.caption(), "10");
    EXPECT_EQ(window().humornum.caption(), "-5");
    EXPECT_EQ(window().cpod.caption(), "45");
    window().simplifyButtons[0].click();
    EXPECT_EQ(window().cpod.caption(), "43");
    EXPECT_FALSE(window().simplifyButtons[0].enabled());
    // A bar moved after the help costs the spell in full again; the help stays spent.
    window().humorbar.setPosition(-4);
    EXPECT_EQ(window().cpod.caption(), "42");
    EXPECT_FALSE(window().simplifyButtons[0].enabled());

    name("Alegria");
    window().Button6.click();
    EXPECT_EQ(lastBlock(), (Lines{"Feitiço", "Alegria", "prim", "42", "0", "Nil", "Fica forte.", "Nil",
                                  "Conf", "10", "Humor", "-4", "Fim"}));
    EXPECT_EQ(fakes.dialogs.texts().back(), "Alegria criado!");
    EXPECT_EQ(game->reg().lista.items().back(), main().dateText() + ": Alegria criado por Bicho!");
    // Creating a spell uses up all the live power, so a test that goes on to create or cast more
    // fills it again first.
    EXPECT_EQ(power(), 0);
    EXPECT_EQ(creature().intelligencePractice().number(), MagicWindow::kCreationPractice);
    EXPECT_EQ(window().quantfeit.caption(), "2");
    EXPECT_EQ(window().bok.page(), "Intro");
    EXPECT_EQ(window().cnome.value(), "");
}

// Classes 2 to 6 each write their own keys. Class 2 is priced in power and the later ones in
// permanent power, so the case names the label to read.
TEST_F(SpellCreationTest, EachClassCostsAndWritesItsOwnPairs) {
    struct Case {
        int spellClass;
        std::function<void(MagicWindow&)> set;
        const char* costLabel;
        const char* cost;
        Lines pairs;
    };
    // Class 2 costs 1 a point (7 + 3 = 10), classes 3 and 4 cost 5 a point in either direction (2
    // x 5 = 10, 4 x 5 = 20). In class 5 the race change costs 20, as the next test shows, which
    // leaves 20 for the two pictures. A bar left at 0 writes no pair.
    const Case cases[] = {
        {2, [](MagicWindow&) {}, "cpod", "0", {}},
        {2,
         [](MagicWindow& w) {
             w.bforbar.setPosition(7);
             w.bintbar.setPosition(3);
         },
         "cpod",
         "10",
         {"BF", "7", "BI", "3"}},
        {3,
         [](MagicWindow& w) {
             w.forbar.setPosition(-2);
             w.intbar.setPosition(0);
         },
         "cpodperm",
         "10",
         {"56", "-2"}},
        {4,
         [](MagicWindow& w) {
             w.hmaxbar.setPosition(3);
             w.hminbar.setPosition(-1);
         },
         "cpodperm",
         "20",
         {"60", "3", "61", "-1"}},
        {5,
         [](MagicWindow& w) {
             w.craca.store("Gnomo");
             w.racacheck.click();
             w.pixcheck.click();
             w.picfonte.setCaption("novo.bmp");
             w.cpicn.click();
             w.cpict.click();
         },
         "cpodperm",
         "40",
         {"3", "Gnomo", "88", "novo.bmp", "91", "novo.bmp"}},
        {6,
         [](MagicWindow& w) {
             w.morto.click();
             w.imortal.click();
         },
         "cpodperm",
         "150",
         {"106", "Morto", "14", "Imortal"}},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.spellClass);
        openAtFullStrength({{c::kMaxPower, "100"}, {c::kPower, "200"}});
        window().classButtons[static_cast<std::size_t>(sample.spellClass - 1)].click();
        sample.set(window());
        // costLabel must be the name of a Label in the window, because the result of the cast is
        // dereferenced directly.
        const Label& cost = *dynamic_cast<Label*>(window().find(sample.costLabel));
        EXPECT_EQ(cost.caption(), sample.cost);
        name();
        window().Button6.click();
        Lines block = lastBlock();
        // Cuts off the 8 heading lines and the closing "Fim", which leaves only the pairs.
        EXPECT_EQ(Lines(block.begin() + 8, block.end() - 1), sample.pairs);
        EXPECT_EQ(block.back(), "Fim");
        window().close();
    }
}

// With no race named, the tick takes itself off again and costs nothing. Clearing the name later
// has the same effect, so a spell cannot be left paying for a race change to no race.
TEST_F(SpellCreationTest, RaceChangeStaysTickedOnlyWithARaceNamed) {
    openAtFullStrength();
    window().classButtons[4].click();
    window().racacheck.click();
    EXPECT_FALSE(window().racacheck.checked());
    EXPECT_EQ(window().cpodperm.caption(), "0");
    LineRecord race(Lines(98));
    race.setLine(1, "Gnomo");
    race.save(folder.path("gnomo.rc3"));
    fakes.files.choices.push_back(folder.path("gnomo.rc3"));
    window().Button14.click();
    EXPECT_EQ(window().craca.value(), "Gnomo");
    window().racacheck.click();
    EXPECT_EQ(window().cpodperm.caption(), "20");
    window().craca.store("");
    EXPECT_FALSE(window().racacheck.checked());
}

// The three bars at 20 make 60 points at 2 each, 120 in all. A familiar with intelligence 200 can
// take off the whole sum, and its button is then disabled.
TEST_F(SpellCreationTest, AFamiliarSpellCostsTwicePerPointAndItsFamiliarsHelpCanTakeItAll) {
    openAtFullStrength({{c::kMaxPower, "200"},
                        {c::kPower, "200"},
                        {c::kFamiliarName, "Velho"},
                        {c::kFamiliarIntelligence, "200"}});
    window().classButtons[6].click();
    for (ScrollBar* bar : {&window().fforbar, &window().fintbar, &window().fpodbar}) bar->setPosition(20);
    EXPECT_EQ(window().cpodperm.caption(), "120");
    EXPECT_TRUE(window().familiarButtons[6].enabled());
    window().familiarButtons[6].click();
    EXPECT_EQ(window().cpodperm.caption(), "0");
    EXPECT_FALSE(window().familiarButtons[6].enabled());

    name("Gato");
    // The spell's own name and text are filled in, but not yet the new familiar's name, element
    // and pictures, so creation is refused with the message for those fields.
    window().Button6.click();
    EXPECT_EQ(fakes.dialogs.texts().back(), MagicWindow::kFamiliarFieldsMissing);
    window().fnome.store("Bigode");
    window().felem.select(window().felem.indexOf("Fogo"));
    fakes.files.choices.push_back(dir() + "img3/gato.bmp");
    window().Button18.click();
    window().fpicn.click();
    fakes.files.choices.push_back(dir() + "img3/gato2.bmp");
    window().Button18.click();
    window().fpicp.click();
    window().Button6.click();
    EXPECT_EQ(lastBlock(),
              (Lines{"Feitiço", "Gato",   "terc", "0",        "0",   "gato.bmp",  "Fica forte.", "Nil",
                     "98",      "Bigode", "99",   "gato.bmp", "100", "gato2.bmp", "101",         "20",
                     "102",     "20",     "103",  "Fogo",     "107", "20",        "Fim"}));
}

// The two values must be compared as numbers. As text, "100" sorts before "20", and the creature
// would wrongly seem to lack full strength.
TEST_F(SpellCreationTest, AMaximumOf20IsFullAgainstAPowerOf100) {
    openAtFullStrength({{c::kMaxPower, "20"}, {c::kPower, "100"}});
    window().classButtons[1].click();
    name();
    window().Button6.click();
    EXPECT_EQ(fakes.dialogs.texts().back(), "Força criado!");
    EXPECT_EQ(power(), 0);
}

TEST_F(SpellCreationTest, ANewBookOrAnotherBookTakesTheSpellInstead) {
    openAtFullStrength();
    window().classButtons[1].click();
    name("Novo");
    fakes.files.choices.push_back(folder.path("novo.mg3"));
    window().aparte.click();
    EXPECT_EQ(fakes.files.requests.back().fileName, "novo.mg3");
    LineRecord written;
    written.load(folder.path("novo.mg3"));
    EXPECT_EQ(written.line(0), "Feitiço");
    EXPECT_EQ(written.line(1), "Novo");
    EXPECT_EQ(window().magimemo.count(), 9);

    // The first creation took the power to 0, so it is filled again before the next one. The class
    // and the name are chosen again as well.
    creature().livePower().store("10");
    window().classButtons[1].click();
    name("Outro");
    fakes.files.choices.push_back(folder.path("novo.mg3"));
    window().Button11.click();
    written.load(folder.path("novo.mg3"));
    EXPECT_EQ(written.count(), 18);
    EXPECT_EQ(written.line(10), "Outro");

    creature().livePower().store("10");
    window().classButtons[1].click();
    name("Perdido");
    // Adding to a book that does not exist is an error: no file is made, and the power is kept
    // because the spell was written nowhere.
    fakes.files.choices.push_back(folder.path("nenhum.mg3"));
    dispatcher.run([&] { window().Button11.click(); });
    EXPECT_EQ(fakes.dialogs.errors().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder.path("nenhum.mg3")));
    EXPECT_EQ(power(), 10);
}

// Follows one spell from creation to casting. Three points of class 3 cost 3 x 5 = 15 permanent
// power, so the caster's maximum goes from 100 to 85; the intelligence needed is 2 x 15 = 30,
// which Bicho's 50 covers.
TEST_F(SpellCreationTest, ASpellCreatedAndCastChangesExactlyTheLinesOfItsClass) {
    openAtFullStrength(
        {{c::kMaxPower, "100"}, {c::kPower, "100"}, {c::kStrength, "5"}, {c::kIntelligence, "50"}});
    window().classButtons[2].click();
    window().forbar.setPosition(2);
    window().intbar.setPosition(-1);
    name("Treino");
    window().Button6.click();
    const LineRecord before = creature().record();
    writeTarget({{c::kIntelligence, "9"}});
    const LineRecord targetBefore = savedTarget();

    creature().livePower().store("100");
    window().Button3.click();
    choose(9);
    window().usar.click();
    // Whole records are compared, so a change to a line the spell does not name would fail the
    // test too.
    LineRecord expected = before;
    expected.setLine(c::kStrength, "7");
    expected.setLine(c::kIntelligence, "49");
    expected.setLine(c::kMaxPower, "85");
    EXPECT_EQ(creature().record(), expected);

    creature().livePower().store("100");
    choose(9);
    aimAtTarget();
    window().usar.click();
    // The target gets only the pairs, strength 8 + 2 = 10 and intelligence 9 - 1 = 8. The cost
    // falls on the caster, so the target's maximum power does not change.
    LineRecord target = targetBefore;
    target.setLine(c::kStrength, "10");
    target.setLine(c::kIntelligence, "8");
    EXPECT_EQ(savedTarget(), target);
}

// Gives Bicho a familiar, whose details are lines of the creature's own record, and opens its
// window by way of the creature's sheet.
class FamiliarTest : public MagicTest {
  protected:
    void openWithFamiliar(const Changes& changes = {}) {
        Changes lines = {{c::kFamiliarName, "Gato"},
                         {c::kFamiliarPicture, "gato.bmp"},
                         {c::kFamiliarBlinkingPicture, "gato2.bmp"},
                         {c::kFamiliarStrength, "4"},
                         {c::kFamiliarIntelligence, "6"},
                         {c::kFamiliarPower, "9"},
                         {c::kFamiliarElement, "Lua"}};
        lines.insert(lines.end(), changes.begin(), changes.end());
        openBicho(lines);
    }
    void showFamiliar() {
        main().but(4).click();
        game->ficha().abrir.click();
    }
};

TEST_F(FamiliarTest, ItsWindowShowsItAndBlinksHalfASecondEveryThree) {
    openWithFamiliar();
    showFamiliar();
    EXPECT_TRUE(familiar().showing());
    EXPECT_EQ((Lines{familiar().Nome.caption(), familiar().forca.caption(), familiar().inteli.caption(),
                     familiar().poder.caption(), familiar().elem.caption()}),
              (Lines{"Gato", "4", "6", "9", "Lua"}));
    EXPECT_EQ(familiar().Panel1.color(), main().baipanel.color());
    const std::string normal = dir() + "img3/gato.bmp";
    Lines seen;
    // The checks fall at 2999, 3000, 3499, 3500 and 6500 ms. The blink starts at 3000 and ends at
    // 3500, and the next three seconds run from that end: counted from 3000, the second blink
    // would already be over at 6500.
    for (const int ms : {2999, 1, 499, 1, 3000}) {
        scheduler.advance(ms);
        seen.push_back(familiar().fampic.picture().path == normal ? "n" : "b");
    }
    EXPECT_EQ(seen, (Lines{"n", "b", "b", "n", "b"}));

    familiar().close();
    // Closing has to stop both timers, or they would go on changing the picture of a hidden
    // window.
    EXPECT_FALSE(familiar().bt1.enabled());
    EXPECT_FALSE(familiar().bt2.enabled());
}

TEST_F(FamiliarTest, ClosingTheCreatureClosesItsFamiliar) {
    openWithFamiliar();
    showFamiliar();
    main().CloseCreature();
    EXPECT_FALSE(familiar().showing());
    EXPECT_FALSE(familiar().bt1.enabled());
}

TEST_F(FamiliarTest, AClickOnThePanelTakesTheFrameOffAndPutsItBack) {
    openWithFamiliar();
    showFamiliar();
    familiar().Panel1.click();
    EXPECT_TRUE(familiar().borderless());
    EXPECT_EQ(familiar().height(), FamiliarWindow::kUnframedHeight);
    familiar().Panel1.click();
    EXPECT_FALSE(familiar().borderless());
    EXPECT_EQ(familiar().height(), FamiliarWindow::kFramedHeight);
}

// The familiar helps with a spell once it is chosen, and its button is disabled until that spell
// has been cast.
TEST_F(FamiliarTest, ItsHelpLowersTheChosenSpellsCostsOnce) {
    openWithFamiliar();
    useBook({spellBlock("Luz", "prim", "7", "3", {})});
    showFamiliar();
    open();
    choose(0);
    familiar().Button1.click();
    // Power 9: 9 off the power cost, 9 / 10 = 0 off the permanent one.
    EXPECT_EQ((Lines{window().pod.caption(), window().podperm.caption()}), (Lines{"0", "3"}));
    EXPECT_FALSE(familiar().Button1.enabled());
    window().usar.click();
    EXPECT_TRUE(familiar().Button1.enabled());
    // With the power cost brought to 0 the live power stays 10, while the maximum still pays the
    // full 3.
    EXPECT_EQ(power(), 10);
    EXPECT_EQ(creature().number(c::kMaxPower), 7);
}

// Dismissing the familiar takes 40 confidence, but not below 0: 49 becomes 9 and 4 becomes 0. The
// maximum power rises from 10 to 11 and the name becomes "Nil", which disables the button. A
// refused confirmation changes nothing.
TEST_F(FamiliarTest, DismissingItCostsConfidenceAndGivesAPointOfMaximumPower) {
    struct Case {
        const char* confidence;
        bool confirmed;
        std::int32_t confidenceAfter;
    };
    for (const Case& sample : {Case{"49", true, 9}, Case{"4", true, 0}, Case{"49", false, 49}}) {
        SCOPED_TRACE(std::string(sample.confidence) + (sample.confirmed ? "" : " refused"));
        openWithFamiliar({{c::kConfidence, sample.confidence}});
        open();
        // The answer is queued before the click, because the click asks for confirmation straight
        // away.
        fakes.dialogs.answers.push_back(sample.confirmed);
        window().fambutton.click();
        EXPECT_EQ(creature().liveConfidence().number(), sample.confidenceAfter);
        EXPECT_EQ(creature().line(c::kFamiliarName), sample.confirmed ? "Nil" : "Gato");
        EXPECT_EQ(creature().number(c::kMaxPower), sample.confirmed ? 11 : 10);
        EXPECT_EQ(window().fambutton.enabled(), !sample.confirmed);
        window().close();
    }
}

// The "terc" pairs replace the lines that describe the old familiar, such as 98 for its name, 99
// for its picture and 103 for its element. The familiar's window, opened after the cast, must show
// the new one.
TEST_F(FamiliarTest, AFamiliarSpellCastOnItselfGivesItANewFamiliar) {
    openWithFamiliar();
    useBook({spellBlock("Corvo", "terc", "0", "0",
                        {"98", "Corvo", "99", "corvo.bmp", "100", "corvo2.bmp", "101", "3", "102", "2", "103",
                         "Ar", "107", "1"})});
    open();
    choose(0);
    window().usar.click();
    showFamiliar();
    EXPECT_EQ((Lines{familiar().Nome.caption(), familiar().elem.caption()}), (Lines{"Corvo", "Ar"}));
    EXPECT_EQ(familiar().fampic.picture().path, dir() + "img3/corvo.bmp");
}

}  // namespace
}  // namespace mrv
