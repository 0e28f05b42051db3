/*
 * Tests of the colosseum on two levels: single steps of an attack played on a bare pair of
 * fighters, and whole fights played through the window on a simulated clock. The step tests call
 * performStep and findScript directly with a chosen chance value R, so each result can be worked
 * out by hand. The window tests write an opponent file, choose it, type its password and press OK.
 * They then advance the scheduler and read labels, dialogs, practice values and files. Chance
 * comes from counters that step with the clock, so a fight is repeatable only when the counters
 * are set on a known step and time is advanced by known amounts.
 */
#include "game/activities/colosseum_window.h"

#include "game/activities/colosseum_fight.h"
#include "game/life/open_creature.h"
#include "game/life/reproduction_window.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/markers.h"
#include "records/password.h"
#include "records/world_record.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
using colosseum::SpecialAttack;
using Changes = std::vector<std::pair<int, std::string>>;
using Lines = std::vector<std::string>;
// The password put into the rival files and typed by startFight; the two must agree or OK refuses
// the fight.
constexpr const char* kPassword = "segredo";
// A champion who is neither Bicho nor Rival, so a fight under this holder leaves the title where
// it was unless a test changes the champion.
constexpr const char* kHolder = "Leão";

// Reads in binary mode so that line ends arrive untranslated and two readings can be compared byte
// for byte. A file that cannot be opened gives an empty string, not an error.
std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// ---- One step on its own ----

// Two fighters and an arena of their own, outside any window.
struct Arena {
    // Holds "n" while nobody has fallen. A step that brings a fighter's vitality down past zero
    // writes that fighter's number here, "1" or "2", as given to the two FighterValues below.
    ValueCell morto{"n"};
    Label shown[6] = {Label("fc1"), Label("ic1"), Label("hpc1"), Label("fc2"), Label("ic2"), Label("hpc2")};
    // Members are initialised in the order they are declared, so the cell and the labels must stay
    // above the fighters built from them.
    colosseum::FighterValues first{morto, "1", shown[0], shown[1], shown[2]};
    colosseum::FighterValues second{morto, "2", shown[3], shown[4], shown[5]};
    SpecialAttack special;
    // The defender's special attack, left at its defaults, since in these tests the special values
    // that count are those of the side whose turn it is.
    SpecialAttack none;
    PictureBox pictures[3] = {PictureBox("pic1"), PictureBox("pic2"), PictureBox("atpic")};
    Picture normal{"normal.bmp", 1, 1, nullptr};
    Picture blinking{"blinking.bmp", 1, 1, nullptr};
    Label figures[4] = {Label("dano1"), Label("revi1"), Label("dano2"), Label("revi2")};
    // One blow serves all steps of an attack: the step that works the damage out and the later
    // step that lands it are separate calls and must be given the same object.
    colosseum::Blow blow{pictures[2]};

    // The first fighter, with picture 0 and the figures dano1 and revi1. The arena must outlive
    // the returned Fighter, which is made from the arena's own members.
    colosseum::Fighter attacker(bool champion) {
        return {first, champion, special, pictures[0], normal, blinking, figures[0], figures[1]};
    }
    // The second fighter, with picture 1 and the figures dano2 and revi2. It is never the champion
    // here, so doubling is tested from the first fighter's side alone.
    colosseum::Fighter defender() {
        return {second, false, none, pictures[1], normal, blinking, figures[2], figures[3]};
    }
    // Gives a fighter its three starting values; the tests call it before the first step, as the
    // values have no useful start of their own.
    void set(colosseum::FighterValues& fighter, std::int32_t strength, std::int32_t intelligence,
             std::int32_t vitality) {
        fighter.strength.storeNumber(strength);
        fighter.intelligence.storeNumber(intelligence);
        fighter.vitality.storeNumber(vitality);
    }
};

// Runs each attack as its two separate steps. The first must show the damage figure beside the
// defender, the second must change the vitalities. R 5 and R 20 are the two ends of the chance
// range, and the divisions drop the remainder.
TEST(ColosseumStep, DamageAndHealOfEveryAttackAtBothEndsOfTheChance) {
    struct Case {
        const char* what;
        // Code of the step that works the damage out and shows it.
        int workedOut;
        // Code of the step that takes the damage from the defender and gives the heal to the
        // attacker.
        int landed;
        bool champion;
        std::int32_t r;
        std::int32_t damage;
        std::int32_t heal;
    };
    const Case cases[] = {
        // strength 40 × R 5 ÷ 10 = 20; × R 20 ÷ 10 = 80; the champion doubles both.
        {"physical", 2, 3, false, 5, 20, 0},
        {"physical", 2, 3, false, 20, 80, 0},
        {"physical by the champion", 2, 3, true, 5, 40, 0},
        {"physical by the champion", 2, 3, true, 20, 160, 0},
        // intelligence 40 × R 5 ÷ 30 = 6 (200 ÷ 30); × R 20 ÷ 30 = 26 (800 ÷ 30).
        {"psychic", 7, 3, false, 5, 6, 0},
        {"psychic", 7, 3, false, 20, 26, 0},
        {"psychic by the champion", 7, 3, true, 20, 52, 0},
        // damage factor 0 deals nothing; heal factor 30 × R 5 ÷ 10 = 15, × R 20 ÷ 10 = 60; no doubling.
        {"special", 13, 14, false, 5, 0, 15},
        {"special", 13, 14, false, 20, 0, 60},
        {"special by the champion", 13, 14, true, 20, 0, 60},
        // The opponent's codes do the same from the other side.
        {"the opponent's physical", 102, 103, false, 20, 80, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.what) + " at R " + std::to_string(test.r));
        Arena arena;
        // The heal factor is the one special value set; the damage factor stays 0, which is why
        // the special rows expect a figure of 0 and an untouched defender.
        arena.special.values[SpecialAttack::Heal] = 30;
        arena.set(arena.first, 40, 40, 100);
        // Vitality 1000 is far above the largest damage in the table, 160, so nobody falls and the
        // cell must still read "n" at the end of each case.
        arena.set(arena.second, 40, 40, 1000);
        colosseum::Fighter attacker = arena.attacker(test.champion);
        colosseum::Fighter defender = arena.defender();
        colosseum::performStep(test.workedOut, attacker, defender, arena.blow, test.r);
        // The figure belongs to the fighter who is hit, so it is read from the defender, and it
        // must be up before the blow lands.
        EXPECT_EQ(defender.damage.caption(), std::to_string(test.damage));
        EXPECT_TRUE(defender.damage.visible());
        colosseum::performStep(test.landed, attacker, defender, arena.blow, test.r);
        EXPECT_EQ(arena.second.vitality.number(), 1000 - test.damage);
        EXPECT_EQ(arena.first.vitality.number(), 100 + test.heal);
        EXPECT_EQ(arena.morto.text(), "n");
    }
}

// Strength and intelligence are held at zero, while vitality may go below it: the negative number
// stays readable and the fallen fighter is marked.
TEST(ColosseumStep, StrengthAndIntelligenceStopAtZeroWhileVitalityFallsAndMarksTheFallen) {
    Arena arena;
    // The values start with heal 0 and damage 60. The 5 and the 7 raise the attacker's
    // intelligence and strength from 40 to 45 and 47. The two 50s are taken from the defender, who
    // has only 10 strength and 20 intelligence, so both stop at 0.
    arena.special.values = {0, 60, 5, 50, 7, 50};
    arena.set(arena.first, 40, 40, 100);
    arena.set(arena.second, 10, 20, 10);
    colosseum::Fighter attacker = arena.attacker(false);
    colosseum::Fighter defender = arena.defender();
    // damage factor 60 × R 10 ÷ 10 = 60 against vitality 10.
    colosseum::performStep(13, attacker, defender, arena.blow, 10);
    colosseum::performStep(14, attacker, defender, arena.blow, 10);
    EXPECT_EQ(arena.second.strength.text(), "0");
    EXPECT_EQ(arena.second.intelligence.text(), "0");
    // The label must show the value after it was held at zero, not -40.
    EXPECT_EQ(arena.shown[3].caption(), "0");
    // 10 - 60 = -50, with no stop at zero.
    EXPECT_EQ(arena.second.vitality.text(), "-50");
    EXPECT_EQ(arena.morto.text(), "2");
    EXPECT_EQ(arena.first.strength.text(), "47");
    EXPECT_EQ(arena.first.intelligence.text(), "45");
}

TEST(ColosseumStep, ScriptsMoveThePicturesWhereTheArenaWantsThem) {
    Arena arena;
    colosseum::Fighter attacker = arena.attacker(false);
    colosseum::Fighter defender = arena.defender();
    // Dereferences the optional geometry, so it may be used only on a picture that a step or a
    // test has already placed.
    const auto at = [](const PictureBox& picture) {
        return std::pair{picture.geometry()->left, picture.geometry()->top};
    };
    // Code 1 takes the player's picture forward to x 72 and code 4 takes it back to x 56; y stays
    // at 60.
    for (const auto& [code, left] : {std::pair{1, 72}, std::pair{4, 56}}) {
        colosseum::performStep(code, attacker, defender, arena.blow, 5);
        EXPECT_EQ(at(arena.pictures[0]), (std::pair{left, 60})) << code;
    }
    // The fighters swap places in the call because a step acts on the attacker it is given, and in
    // the opponent's turn that is the second fighter.
    colosseum::performStep(101, defender, attacker, arena.blow, 5);
    EXPECT_EQ(at(arena.pictures[1]), (std::pair{256, 60}));
    // The special attack of kind 3 from its start at (112, 64): y 80, then onto the opponent.
    arena.pictures[2].moveTo(112, 64);
    colosseum::performStep(17, attacker, defender, arena.blow, 5);
    EXPECT_EQ(at(arena.pictures[2]), (std::pair{112, 80}));
    colosseum::performStep(16, attacker, defender, arena.blow, 5);
    EXPECT_EQ(at(arena.pictures[2]), (std::pair{112, 116}));
    // Codes 6 and 8 are a pair: 6 puts the blinking picture up and 8 brings the normal one back. A
    // script that used 6 without a later 8 would leave the fighter blinking.
    colosseum::performStep(6, attacker, defender, arena.blow, 5);
    EXPECT_EQ(arena.pictures[0].picture().path, "blinking.bmp");
    colosseum::performStep(8, attacker, defender, arena.blow, 5);
    EXPECT_EQ(arena.pictures[0].picture().path, "normal.bmp");
}

// Checks the rules that playing a script relies on: it reaches its side's end code, its codes
// belong to its own side and are known to stepCode, and no code follows itself.
TEST(ColosseumScripts, EveryScriptEndsItsSidesTurnAndUsesOnlyItsSidesCodes) {
    using colosseum::Attack;
    using colosseum::Side;
    for (const Side side : {Side::Player, Side::Opponent}) {
        // The opponent's codes are the player's plus 100, so a turn ends with 5 on one side and
        // with 105 on the other.
        const int end = side == Side::Player ? 5 : 105;
        // Kind matters for special attacks only, which go from 1 to 4; physical and psychic
        // attacks are looked up with kind 0.
        for (const auto& [attack, kind] :
             {std::pair{Attack::Physical, 0}, std::pair{Attack::Psychic, 0}, std::pair{Attack::Special, 1},
              std::pair{Attack::Special, 2}, std::pair{Attack::Special, 3}, std::pair{Attack::Special, 4}}) {
            const colosseum::MoveScript* script = colosseum::findScript(side, attack, kind);
            // Asserted, not just expected, because the script is dereferenced right after.
            ASSERT_NE(script, nullptr);
            for (const colosseum::Script& moves : {script->plain, script->champion}) {
                bool ended = false;
                // No code is -1, so the first code of a script can never count as a repetition.
                int last = -1;
                for (const int code : moves) {
                    // The slots after the end code are all 0 and would fail the check against
                    // repeated codes, so checking stops at the end of the turn.
                    if (ended) break;
                    EXPECT_NE(code, last) << "a code twice in a row is taken once";
                    // Code 0 is a pause. It belongs to neither side and has no step behind it, so
                    // it is exempt from both this check and the next.
                    EXPECT_TRUE(code == 0 || colosseum::sideOf(code) == side) << code;
                    EXPECT_TRUE(code == 0 || colosseum::stepCode(code).code == code) << code;
                    ended = code == end;
                    last = code;
                }
                EXPECT_TRUE(ended);
            }
        }
        // A kind without a script gives null. When a fight starts with such an opponent, the
        // window reports "Range check error", as a later test shows.
        EXPECT_EQ(colosseum::findScript(side, Attack::Special, 5), nullptr);
    }
}

// Every script of the arena as the player sees it played: its codes, plain and for the champion, and
// where a special attack's picture waits before its turn.
TEST(ColosseumScripts, EveryAttackPlaysItsOwnScript) {
    using colosseum::Attack;
    using colosseum::Side;
    using Codes = std::vector<int>;
    struct Case {
        const char* what;
        Side side;
        Attack attack;
        int kind;
        // Where the attack picture is placed before the first step; empty for physical and psychic
        // attacks, which have no picture of their own.
        std::optional<std::pair<int, int>> start;
        Codes plain;
        Codes champion;
    };
    // The opponent's rows mirror the player's: each code is 100 higher and a start at x 112
    // becomes one at x 328, or the reverse. The champion's physical script is a feint, 6, 1, 4, 8,
    // followed by the plain script. The special scripts are the same for champion and
    // non-champion.
    const Case cases[] = {
        {"player physical",
         Side::Player,
         Attack::Physical,
         0,
         std::nullopt,
         {1, 2, 3, 4, 5},
         {6, 1, 4, 8, 1, 2, 3, 4, 5}},
        {"player psychic",
         Side::Player,
         Attack::Psychic,
         0,
         std::nullopt,
         {6, 7, 3, 8, 5},
         {6, 8, 6, 1, 7, 3, 8, 4, 5}},
        {"player special 1",
         Side::Player,
         Attack::Special,
         1,
         std::pair{112, 116},
         {9, 0, 10, 11, 12, 0, 13, 14, 5},
         {9, 0, 10, 11, 12, 0, 13, 14, 5}},
        {"player special 2",
         Side::Player,
         Attack::Special,
         2,
         std::pair{328, 116},
         {9, 0, 15, 11, 16, 0, 13, 14, 5},
         {9, 0, 15, 11, 16, 0, 13, 14, 5}},
        {"player special 3",
         Side::Player,
         Attack::Special,
         3,
         std::pair{112, 64},
         {9, 0, 17, 16, 0, 13, 14, 5},
         {9, 0, 17, 16, 0, 13, 14, 5}},
        {"player special 4",
         Side::Player,
         Attack::Special,
         4,
         std::pair{112, 168},
         {9, 0, 18, 16, 0, 13, 14, 5},
         {9, 0, 18, 16, 0, 13, 14, 5}},
        {"opponent physical",
         Side::Opponent,
         Attack::Physical,
         0,
         std::nullopt,
         {101, 102, 103, 104, 105},
         {106, 101, 104, 108, 101, 102, 103, 104, 105}},
        {"opponent psychic",
         Side::Opponent,
         Attack::Psychic,
         0,
         std::nullopt,
         {106, 107, 103, 108, 105},
         {106, 108, 106, 101, 107, 103, 108, 104, 105}},
        {"opponent special 1",
         Side::Opponent,
         Attack::Special,
         1,
         std::pair{328, 116},
         {109, 0, 110, 111, 112, 0, 113, 114, 105},
         {109, 0, 110, 111, 112, 0, 113, 114, 105}},
        {"opponent special 2",
         Side::Opponent,
         Attack::Special,
         2,
         std::pair{112, 116},
         {109, 0, 115, 111, 116, 0, 113, 114, 105},
         {109, 0, 115, 111, 116, 0, 113, 114, 105}},
        {"opponent special 3",
         Side::Opponent,
         Attack::Special,
         3,
         std::pair{328, 64},
         {109, 0, 117, 116, 0, 113, 114, 105},
         {109, 0, 117, 116, 0, 113, 114, 105}},
        {"opponent special 4",
         Side::Opponent,
         Attack::Special,
         4,
         std::pair{328, 168},
         {109, 0, 118, 116, 0, 113, 114, 105},
         {109, 0, 118, 116, 0, 113, 114, 105}},
    };
    // The slots after the turn's end are pauses.
    const auto slots = [](Codes codes) {
        // Fills the short list up to the full length of a script, so the comparison also covers
        // the slots behind the end code and not just the codes written in the table.
        codes.resize(colosseum::kScriptSlots, 0);
        return codes;
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const colosseum::MoveScript* script = colosseum::findScript(test.side, test.attack, test.kind);
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(Codes(script->plain.begin(), script->plain.end()), slots(test.plain));
        EXPECT_EQ(Codes(script->champion.begin(), script->champion.end()), slots(test.champion));
        // Must hold before the next lines, which dereference the script's start whenever the table
        // has one.
        ASSERT_EQ(script->shotStart.has_value(), test.start.has_value());
        if (test.start) {
            EXPECT_EQ((std::pair{script->shotStart->left, script->shotStart->top}), *test.start);
        }
    }
}

// Where each step that moves a picture takes it: the fighters forward and back, the attack picture
// across the arena.
TEST(ColosseumStep, EveryMoveTakesItsPictureWhereTheArenaWantsIt) {
    struct Case {
        int code;
        // 0 the player, 1 the opponent, 2 the attack picture.
        int picture;
        int left;
        int top;
    };
    const Case cases[] = {
        {1, 0, 72, 60},     {101, 1, 256, 60},  {4, 0, 56, 60},     {104, 1, 272, 60},  {10, 2, 160, 100},
        {110, 2, 280, 100}, {11, 2, 216, 100},  {111, 2, 216, 100}, {12, 2, 328, 116},  {112, 2, 112, 116},
        {15, 2, 280, 100},  {115, 2, 160, 100}, {16, 2, 112, 116},  {116, 2, 328, 116}, {17, 2, 40, 80},
        {117, 2, 40, 80},   {18, 2, 40, 152},   {118, 2, 40, 152},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.code);
        Arena arena;
        // Starts all pictures at (40, 100), a place where no step in the table ends. Coordinates
        // that a step leaves alone can then be recognised: codes 17 and 18 set y to 80 and 152 and
        // keep x at 40.
        for (PictureBox& picture : arena.pictures) picture.moveTo(40, 100);
        const bool players = colosseum::sideOf(test.code) == colosseum::Side::Player;
        colosseum::Fighter attacker = arena.attacker(false);
        colosseum::Fighter defender = arena.defender();
        // The opponent's steps move the opponent's picture: it is the attacker of its own turn.
        if (players) {
            colosseum::performStep(test.code, attacker, defender, arena.blow, 5);
        } else {
            colosseum::performStep(test.code, defender, attacker, arena.blow, 5);
        }
        // A picture without a geometry yields a default one, so the case fails in the comparison
        // instead of dereferencing an empty optional.
        const Geometry at = arena.pictures[test.picture].geometry().value_or(Geometry{});
        EXPECT_EQ((std::pair{at.left, at.top}), (std::pair{test.left, test.top}));
    }
}

// ---- The window ----

// A grown creature of strength and intelligence 40 and power 10 (vitality 50) in a colosseum held by
// someone else; the opponent, unless a test says otherwise, is a weaker female of power 15 (vitality 75).
class ColosseumWindowTest : public testing::GameTest {
  protected:
    void SetUp() override {
        // The combat tune's place in the list of tunes. It is set before start(), so the game
        // starts up with it in the list.
        musicLines[6] = "musica\\combate.mid";
        start();
        // Confidence 20 is the base for the later expectations of 25 after a win and 15 after a
        // loss or a flight. The creature has no special attack, so a test that needs one writes
        // its lines before entering.
        openCreature({{c::kAge, "500"},
                      {c::kLifeSpan, "90000"},
                      {c::kConfidence, "20"},
                      {c::kStrength, "40"},
                      {c::kIntelligence, "40"},
                      {c::kSex, marker::kMale},
                      {c::kSpecialAttack, marker::kNil}});
        // Stopped so that these two timers do not fire while a test advances the clock, which one
        // test does by ten minutes at a stretch.
        main().semanatimer.stop();
        main().agetimer.stop();
        main().EnableActivityButtons();
        main().info.setLine(world::kChampion, kHolder);
        game->reg().categories[7].setChecked(true);
    }

    MainWindow& main() { return game->main(); }
    ColosseumWindow& luta() { return game->luta(); }
    OpenCreature& creature() { return game->creature(); }
    std::int32_t confidence() { return creature().liveConfidence().number(); }

    // Goes in through the main window's button and forgets the dialogs shown on the way. A test
    // about a message given at the door has to click the button itself.
    void enter() {
        main().but(8).click();
        fakes.dialogs.shown.clear();
    }

    // One path for the whole test, so each newly written opponent replaces the one before it.
    std::string opponentPath() const { return folder.path("rival.mrv"); }
    // Writes a complete opponent file. The changes go in after the base lines and so win over
    // them: {c::kPower, "0"} replaces the "15". Age 500 is well over the childhood age of 100, so
    // the unchanged rival is accepted.
    void writeOpponent(const Changes& changes = {}, const std::string& path = {}) {
        LineRecord rival = c::newRecord();
        const Changes base = {{c::kName, "Rival"},
                              {c::kCode, "#AURLUPINO2"},
                              {c::kAge, "500"},
                              {c::kChildhoodAge, "100"},
                              {c::kStrength, "10"},
                              {c::kIntelligence, "5"},
                              {c::kMaxPower, "10"},
                              {c::kPower, "15"},
                              {c::kSex, marker::kFemale},
                              {c::kCurrentPicture, "rival.bmp"},
                              {c::kCurrentBlinkingPicture, "rival2.bmp"}};
        for (const auto& [line, text] : base) rival.setLine(line, text);
        setPassword(rival, kPassword);
        for (const auto& [line, text] : changes) rival.setLine(line, text);
        rival.save(path.empty() ? opponentPath() : path);
    }
    // Queues the file for the open dialog before clicking, as the click asks for it at once. The
    // click goes through the dispatcher so that a failure in it comes up as an error dialog. The
    // dialogs are kept for the test to inspect.
    void chooseOpponent(const Changes& changes = {}) {
        writeOpponent(changes);
        fakes.files.choices.push_back(opponentPath());
        dispatcher.run([this] { luta().Button5.click(); });
    }
    // The chance counters all step every 15 ms from the start; the test's moments fall on those steps.
    void onACounterStep() {
        // Example: at 1040 ms, 1040 mod 15 is 5, so the clock moves on 10 ms to 1050. On a step
        // already, it stays where it is.
        if (const Millis past = scheduler.now() % kTimerFloorMs; past != 0)
            scheduler.advance(kTimerFloorMs - past);
    }
    // "OK" with `random` at 5 and the coin at `coin`, on a counter step: from then on the test knows every
    // chance value.
    void startFight(std::int32_t coin) {
        luta().senha.type(kPassword);
        // Must come before the stores: moving the clock afterwards would step the counters on and
        // lose the values just put in.
        onACounterStep();
        luta().random.store(5);
        game->repro().sexim.store(coin);
        // Drops "Digite a senha." and the like, so that what a test finds afterwards was told by
        // the OK click or later.
        fakes.dialogs.shown.clear();
        dispatcher.run([this] { luta().ok.click(); });
    }
    // Lets the turns run until the player may attack again or the fight is over.
    void untilPlayersTurn() {
        // Looks every 25 ms, the length of the fastest step, for at most 400 looks or 10 seconds.
        // A fight that hangs therefore ends in failed expectations, not in an endless loop. It
        // returns at once if the player can already attack.
        for (int tick = 0; tick < 400 && luta().fighting() && !luta().af1.enabled(); ++tick)
            scheduler.advance(25);
    }

    // Every damage and heal figure as it comes up: the label's name and its number.
    void recordFigures() {
        // Call it before the fight starts; figures that came up earlier are not recorded.
        for (Label* label : {&luta().dano1, &luta().dano2, &luta().revi1, &luta().revi2}) {
            // Each label's handler keeps its own shown flag, hence mutable. A label can report
            // several changes while it is up, and only the change from hidden to visible adds a
            // line such as "dano2 72".
            subscriptions.push_back(label->changed().connect([this, label, shown = false]() mutable {
                if (label->visible() && !shown) figures.push_back(label->name() + " " + label->caption());
                shown = label->visible();
            }));
        }
    }

    // Holds on to the connections made by recordFigures for as long as the test runs.
    std::vector<Subscription> subscriptions;
    Lines figures;
};

// The title is given before the check on power: with no champion, Bicho gets it even though the
// entry is refused and the window stays closed.
TEST_F(ColosseumWindowTest, AFirstEntrantBecomesChampionEvenWhenRefusedForLackOfPower) {
    main().info.setLine(world::kChampion, marker::kNil);
    creature().livePower().store("0");
    // Clicked directly and not through enter(), which would throw away the very message under
    // test.
    main().but(8).click();
    EXPECT_EQ(fakes.dialogs.texts(), Lines{"Não é possível entrar no Coliseu com Poder 0 (zero)!"});
    EXPECT_EQ(main().info.line(world::kChampion), "Bicho");
    EXPECT_FALSE(luta().showing());
    EXPECT_FALSE(main().backpanel.visible());

    // A colosseum with a champion keeps it.
    creature().livePower().store("10");
    main().info.setLine(world::kChampion, kHolder);
    enter();
    EXPECT_TRUE(luta().showing());
    EXPECT_TRUE(main().backpanel.visible());
    EXPECT_EQ(luta().camp.caption(), kHolder);
    EXPECT_EQ(luta().oplabel.caption(), "Escolha seu oponente");
    EXPECT_FALSE(luta().ok.enabled());
}

// The checks run in the order own code, age, death, power, and a later failure replaces the
// message of an earlier one. An opponent failing the first three is therefore reported as dead.
TEST_F(ColosseumWindowTest, OnlyTheLastFailingCheckOnAnOpponentIsToldAndCancellingOffersTheAcceptedOneAgain) {
    enter();
    struct Case {
        Changes changes;
        const char* told;
    };
    // The accepted opponent comes last on purpose: until then no rival has been accepted, so the
    // label keeps asking for one, and the cancelling below needs one to fall back on.
    const Case cases[] = {
        {{{c::kCode, "#AURDRAUCHO1"}}, "O morvelo não pode lutar contra si mesmo!"},
        {{{c::kAge, "99"}}, "Oponente muito jovem!"},
        {{{c::kLifeState, marker::kDead}}, "Oponente morto!"},
        {{{c::kPower, "0"}}, "Oponente muito fraco!"},
        {{{c::kCode, "#AURDRAUCHO1"}, {c::kAge, "99"}, {c::kLifeState, marker::kDead}}, "Oponente morto!"},
        {{{c::kCode, "#AURDRAUCHO1"}, {c::kLifeState, marker::kDead}, {c::kPower, "-3"}},
         "Oponente muito fraco!"},
        {{}, "Digite a senha."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.told);
        chooseOpponent(test.changes);
        EXPECT_EQ(fakes.dialogs.texts(), Lines{test.told});
        // An empty list of changes marks the one acceptable opponent, for whom alone OK is enabled
        // and the name shown.
        EXPECT_EQ(luta().ok.enabled(), test.changes.empty());
        EXPECT_EQ(luta().oplabel.caption(), test.changes.empty() ? "Rival" : "Escolha seu oponente");
        fakes.dialogs.shown.clear();
    }
    luta().senha.type("meia senha");
    // No file is queued this time, so the dialog is cancelled. The opponent accepted before is
    // offered again, and the half-typed password must be gone.
    luta().Button5.click();
    EXPECT_EQ(fakes.dialogs.texts(), Lines{"Digite a senha."});
    EXPECT_TRUE(luta().ok.enabled());
    EXPECT_EQ(luta().senha.value(), "");
    EXPECT_EQ(fakes.files.requests.back().initialFolder, dir());
}

// Cancelling with nothing chosen before is silent. With an earlier choice, the opponent is judged
// again, since the creature may have changed in between.
TEST_F(ColosseumWindowTest, CancellingOffersOnlyAnOpponentChosenBeforeJudgedAgainstTheCreatureOpenNow) {
    enter();
    dispatcher.run([this] { luta().Button5.click(); });
    EXPECT_EQ(fakes.dialogs.texts(), Lines{});
    EXPECT_FALSE(luta().ok.enabled());
    EXPECT_EQ(luta().oplabel.caption(), "Escolha seu oponente");

    chooseOpponent();
    fakes.dialogs.shown.clear();
    // The opponent taken by another creature is this one now.
    creature().writeLine(c::kCode, "#AURLUPINO2");
    dispatcher.run([this] { luta().Button5.click(); });
    EXPECT_EQ(fakes.dialogs.texts(), Lines{"O morvelo não pode lutar contra si mesmo!"});
    EXPECT_FALSE(luta().ok.enabled());
}

// A wrong password costs nothing but a warning: no fight, no combat tune, and both another
// password and another opponent remain possible.
TEST_F(ColosseumWindowTest, AWrongPasswordIsRefusedAndThePlayerMayTryAgain) {
    enter();
    chooseOpponent();
    fakes.dialogs.shown.clear();
    luta().senha.type("errada");
    luta().ok.click();
    EXPECT_EQ(fakes.dialogs.shown, (std::vector<fakes::FakeDialogs::Shown>{
                                       {fakes::FakeDialogs::Shown::Kind::Warning, "Senha incorreta!"}}));
    EXPECT_FALSE(luta().fighting());
    EXPECT_TRUE(luta().Button5.enabled());
    EXPECT_NE(game->musi().playerFile(), "musica\\combate.mid");
    // Empties the field so that startFight types the right password into a blank one and not
    // behind the wrong one.
    luta().senha.store("");
    startFight(1);
    EXPECT_TRUE(luta().fighting());
    EXPECT_EQ(game->musi().playerFile(), "musica\\combate.mid");
}

// Plays three turns and checks each figure against the counters. Vitality at the start is five
// times power: 10 gives 50 and 15 gives 75.
TEST_F(ColosseumWindowTest, AWholeFightWonOnTheClock) {
    enter();
    chooseOpponent();
    recordFigures();
    startFight(1);
    EXPECT_EQ(luta().oplabel.caption(), "Bicho X Rival");
    EXPECT_EQ(luta().dados1.caption(), "Bicho");
    EXPECT_EQ(luta().dados2.caption(), "Rival");
    EXPECT_EQ((Lines{luta().fc1.caption(), luta().ic1.caption(), luta().hpc1.caption()}),
              (Lines{"40", "40", "50"}));
    EXPECT_EQ((Lines{luta().fc2.caption(), luta().ic2.caption(), luta().hpc2.caption()}),
              (Lines{"10", "5", "75"}));
    // Coin 1: the player first, without a special attack.
    EXPECT_TRUE(luta().af1.enabled());
    EXPECT_TRUE(luta().ap1.enabled());
    EXPECT_FALSE(luta().ae1.enabled());
    EXPECT_FALSE(luta().Button1.enabled());
    EXPECT_EQ(luta().pic1.picture().path, dir() + "img1/p16.bmp");
    EXPECT_EQ(luta().pic2.picture().path, dir() + "img1/rival.bmp");

    // Steps every 100 ms from the click; R at d ms is 5 + (d ÷ 15 mod 16).
    luta().af1Click();
    // d 200: 13 steps, R 18: 40 × 18 ÷ 10 = 72 on 75 leaves 3. The turn ends at d 500, where the coin,
    // 33 steps after "OK", is 2: the opponent has no special attack and attacks physically.
    // d 700: 46 steps, R 5 + 14 = 19: 10 × 19 ÷ 10 = 19 on 50 leaves 31. The turn ends at d 1000.
    untilPlayersTurn();
    // The fight began on a counter step, so the remainder shows that the turn came back at d 1000
    // itself. That is needed because the next blow's R is worked out from that moment.
    EXPECT_EQ(scheduler.now() % kTimerFloorMs, 1000 % kTimerFloorMs);
    EXPECT_EQ(luta().hpc2.caption(), "3");
    EXPECT_EQ(luta().hpc1.caption(), "31");
    // d 1200: 80 steps, R 5 + 0 = 5: 40 × 5 ÷ 10 = 20 on 3; the player wins at the end of the turn.
    luta().af1Click();
    untilPlayersTurn();
    EXPECT_EQ(figures, (Lines{"dano2 72", "dano1 19", "dano2 20"}));
    EXPECT_EQ(luta().hpc2.caption(), "-17");
    EXPECT_EQ(luta().morto.text(), "2");
    EXPECT_FALSE(luta().fighting());
    EXPECT_EQ(fakes.dialogs.texts(), Lines{"Bicho venceu!"});
    EXPECT_TRUE(luta().Button5.enabled());
    EXPECT_FALSE(luta().af1.enabled());
    EXPECT_FALSE(luta().movetimer.enabled());
    // Confidence 20 + 5; a weaker opponent still gives 2 × 1 of either practice.
    EXPECT_EQ(confidence(), 25);
    EXPECT_EQ(creature().strengthPractice().text(), "2");
    EXPECT_EQ(creature().powerPractice().text(), "2");
    // Neither fighter held the title, so winning does not touch it.
    EXPECT_EQ(luta().camp.caption(), kHolder);
    // Saving the creature after the win must leave no temporary file beside it.
    EXPECT_FALSE(std::filesystem::exists(folder.path("bicho.mrv.tmp")));
    EXPECT_EQ(remembered(LifeEventKind::Victory),
              Lines{main().dateText() + ": Bicho vence Rival no Coliseu!"});
    EXPECT_EQ(remembered(LifeEventKind::Defeat), Lines{});
}

// Through a whole fight, the fight's buttons that are off say why: no fight yet, the other's turn, no
// special attack or familiar, a fight already on or just over.
TEST_F(ColosseumWindowTest, TheFightsButtonsSayWhyTheyAreOffFromEntryToTheEndOfAFight) {
    const std::string duringAFight = "Só durante uma luta";
    const std::string opponentFirst = "Escolha um oponente em Abrir primeiro";
    const std::string underWay = "A luta já começou";
    const std::string physical = "Ataca com a Força do seu morvelo";
    // The steps are one continuous fight and not separate cases: each starts from the state the
    // one before left, so their order matters and none can be run alone.
    struct Step {
        const char* step;
        std::function<void()> take;
        std::string attack;
        std::string special;
        std::string start;
        std::string familiar;
    };
    const std::vector<Step> steps = {
        {"entered", [this] { enter(); }, duringAFight, duringAFight, opponentFirst, duringAFight},
        {"opponent chosen", [this] { chooseOpponent(); }, duringAFight, duringAFight,
         "Começa a luta, se a senha estiver certa", duringAFight},
        {"the player's turn", [this] { startFight(1); }, physical, "Seu morvelo não tem ataque especial",
         underWay, "Seu morvelo não tem familiar"},
        {"the blow on its way", [this] { luta().af1Click(); }, "Espere a vez do seu morvelo",
         "Seu morvelo não tem ataque especial", underWay, "Seu morvelo não tem familiar"},
        {"the player's turn again", [this] { untilPlayersTurn(); }, physical,
         "Seu morvelo não tem ataque especial", underWay, "Seu morvelo não tem familiar"},
        {"won",
         [this] {
             // The first blow left the rival 3 of 75, with the same timing as in the fight above,
             // so this second one wins.
             luta().af1Click();
             untilPlayersTurn();
         },
         duringAFight, duringAFight, opponentFirst, "Seu morvelo não tem familiar"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.step);
        step.take();
        EXPECT_EQ(luta().af1.hint(), step.attack);
        // The psychic button shares its reasons for being off with the physical one; the two hints
        // differ only while the buttons are on.
        EXPECT_EQ(luta().ap1.hint(),
                  luta().af1.enabled() ? "Ataca com a Inteligência do seu morvelo" : step.attack);
        EXPECT_EQ(luta().ae1.hint(), step.special);
        EXPECT_EQ(luta().ok.hint(), step.start);
        EXPECT_EQ(luta().Button1.hint(), step.familiar);
    }
    EXPECT_FALSE(luta().fighting());
    EXPECT_EQ(fakes.dialogs.texts().back(), "Bicho venceu!");
}

// Covers the other outcome: the opponent's special attack, its reward written to its own file, the
// title changing hands and the loser's lost confidence.
TEST_F(ColosseumWindowTest, AWholeFightLostOnTheClockWritesTheWinnersFileBack) {
    // The champion loses to a strong opponent whose special attack heals it as it hits.
    main().info.setLine(world::kChampion, "Bicho");
    enter();
    // After the attack's name come its kind, picture and attribute and then six values, of which
    // the first is the heal factor 30 and the second the damage factor 20.
    chooseOpponent({{c::kStrength, "60"},
                    {c::kMaxPower, "13"},
                    {c::kStrengthPractice, "7"},
                    {c::kSpecialAttack, "Uivo"},
                    {c::kSpecialAttack + 1, "1"},
                    {c::kSpecialAttack + 2, "uivo.bmp"},
                    {c::kSpecialAttack + 3, "For"},
                    {c::kSpecialAttack + 4, "30"},
                    {c::kSpecialAttack + 5, "20"},
                    {c::kSpecialAttack + 6, "0"},
                    {c::kSpecialAttack + 7, "0"},
                    {c::kSpecialAttack + 8, "0"},
                    {c::kSpecialAttack + 9, "0"}});
    // Power 4 gives vitality 20, little enough for one special attack to end the fight.
    creature().livePower().store("4");
    recordFigures();
    // Coin 2: the opponent first, and again 2 as it chooses: its special attack, kind 1, from (328, 116).
    startFight(2);
    EXPECT_FALSE(luta().af1.enabled());
    EXPECT_EQ(luta().atpic.picture().path, dir() + "img1/uivo.bmp");
    // No time passes between OK and the opponent's choice, so the coin still reads 2 and the
    // script is already loaded here. The last slot is the pause behind the end code.
    EXPECT_EQ(luta().script(), (colosseum::Script{109, 0, 110, 111, 112, 0, 113, 114, 105, 0}));
    // Steps every 100 ms; at d 700 (46 steps, R 19): damage 20 × 19 ÷ 10 = 38, heal 30 × 19 ÷ 10 = 57; the
    // player's vitality 4 × 5 = 20 falls to -18, the opponent's 75 rises to 132. The turn ends at d 900 with
    // the player fallen.
    scheduler.advance(700);
    // Code 112, the fifth slot, put the picture there at d 500. The pause at d 600 and code 113 at
    // d 700 leave it in place and visible; it is gone when the turn ends.
    EXPECT_EQ(luta().atpic.geometry()->left, 112);
    EXPECT_TRUE(luta().atpic.visible());
    scheduler.advance(200);
    EXPECT_EQ(figures, (Lines{"dano1 38", "revi2 57"}));
    EXPECT_EQ(luta().hpc1.caption(), "-18");
    EXPECT_EQ(luta().hpc2.caption(), "132");
    EXPECT_FALSE(luta().atpic.visible());
    EXPECT_FALSE(luta().fighting());
    EXPECT_EQ(fakes.dialogs.texts(), Lines{"Rival venceu!"});
    EXPECT_EQ(confidence(), 15);
    // Its practice: strength 7 + 2 × 1 (60 is above 40), power 0 + 2 × 1 (13 is above 10).
    LineRecord written;
    // Read back from disk, to show that the raise reached the file and that name, password and
    // number of lines came through the writing unharmed.
    written.load(opponentPath());
    EXPECT_EQ(written.line(c::kStrengthPractice), "9");
    EXPECT_EQ(written.line(c::kPowerPractice), "2");
    EXPECT_EQ(written.line(c::kName), "Rival");
    EXPECT_TRUE(verifyPassword(written, kPassword));
    EXPECT_EQ(written.count(), c::kLineCount);
    // The new champion, in the chronicle in her own words.
    EXPECT_EQ(main().info.line(world::kChampion), "Rival");
    EXPECT_EQ(luta().camp.caption(), "Rival");
    // The feminine wording follows from the rival's sex line; Bicho, a male, gets the masculine
    // form in the test after this one.
    EXPECT_EQ(game->reg().lista.items().back(), main().dateText() + ": Rival é a nova Campeã do Coliseu!");
    // The loser trains nothing.
    EXPECT_EQ(creature().strengthPractice().text(), "0");
    EXPECT_EQ(remembered(LifeEventKind::Defeat),
              Lines{main().dateText() + ": Bicho perde para Rival no Coliseu!"});
}

// The reward is twice the amount by which the opponent is ahead, and at least 2 × 1. In the second
// case the opponent also holds the title, which passes to the player.
TEST_F(ColosseumWindowTest, BeatingTheChampionCrownsThePlayerAndRewardsFollowTheGap) {
    struct Case {
        const char* holder;
        const char* strength;
        const char* maxPower;
        const char* strengthPractice;
        const char* powerPractice;
    };
    const Case cases[] = {
        // Weaker everywhere: 2 × 1 each.
        {kHolder, "10", "10", "2", "2"},
        // Strength 55 against 40: 2 × 15; maximum power 13 against 10: 2 × 3. The champion's blow is doubled
        // but the rewards are not.
        {"Rival", "55", "13", "30", "6"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.holder);
        // The same creature fights both cases, so the practice won in the first must be cleared
        // before the second is measured.
        creature().strengthPractice().store("0");
        creature().powerPractice().store("0");
        main().info.setLine(world::kChampion, test.holder);
        enter();
        // Vitality 5: the first blow wins.
        chooseOpponent({{c::kStrength, test.strength}, {c::kMaxPower, test.maxPower}, {c::kPower, "1"}});
        startFight(1);
        fakes.dialogs.shown.clear();
        luta().af1Click();
        // A physical script takes five steps of 100 ms, so the turn, and with it the fight, ends
        // after 500 ms. Even at the lowest R, 40 × 5 ÷ 10 = 20 is more than the rival's 5.
        scheduler.advance(500);
        EXPECT_EQ(fakes.dialogs.texts(), Lines{"Bicho venceu!"});
        EXPECT_EQ(creature().strengthPractice().text(), test.strengthPractice);
        EXPECT_EQ(creature().powerPractice().text(), test.powerPractice);
        // The fight is over by now, so leaving costs no confidence and the next case can enter
        // again.
        luta().close();
    }
    EXPECT_EQ(main().info.line(world::kChampion), "Bicho");
    EXPECT_EQ(game->reg().lista.items().back(), main().dateText() + ": Bicho é o novo Campeão do Coliseu!");
}

// A special attack opens a chain, attacks of its own attribute lengthen it, and one of the other
// type sets it back to 0 and closes it. A win with the count at 10 raises the attack's values.
TEST_F(ColosseumWindowTest, TheSpecialAttackTrainsOnAChainOfItsOwnTypeAndGrowsWithAWin) {
    creature().writeLine(c::kSpecialAttack, "Garra");
    // Kind, picture, attribute, then the six values. "For" is the type that physical attacks count
    // as, so these are what continues the chain.
    const Lines attack = {"1", "garra.bmp", "For", "0", "5", "0", "2", "0", "1"};
    for (std::size_t i = 0; i < attack.size(); ++i)
        creature().writeLine(c::kSpecialAttack + 1 + static_cast<int>(i), attack[i]);
    enter();
    // Nothing the opponent does can hurt: strength and intelligence 0.
    chooseOpponent({{c::kStrength, "0"}, {c::kIntelligence, "0"}, {c::kPower, "9000"}});
    startFight(1);
    EXPECT_EQ(luta().ae1.caption(), "Garra");
    ASSERT_TRUE(luta().ae1.enabled());
    const auto attackWith = [this](Button& button) {
        button.click();
        untilPlayersTurn();
    };
    // An attack of the other type breaks the chain; one of the same type before any special does nothing.
    attackWith(luta().af1);
    EXPECT_EQ(luta().countedit.value(), "0");
    attackWith(luta().ae1);
    EXPECT_EQ(luta().lastAttackType, "For");
    attackWith(luta().af1);
    attackWith(luta().af1);
    EXPECT_EQ(luta().countedit.value(), "2");
    attackWith(luta().ap1);
    EXPECT_EQ(luta().countedit.value(), "0");
    // The psychic attack closed the chain, so a physical one no longer counts until the special
    // attack is used again.
    attackWith(luta().af1);
    EXPECT_EQ(luta().countedit.value(), "0");
    // Used again, it starts a new chain, which ten physical attacks make long enough.
    attackWith(luta().ae1);
    for (int i = 0; i < 9; ++i) attackWith(luta().af1);
    EXPECT_EQ(luta().countedit.value(), "9");
    // Lets the next blow win, so that the tenth link of the chain and the victory fall on the same
    // attack.
    luta().fighter2.vitality.store("1");
    fakes.dialogs.shown.clear();
    attackWith(luta().af1);
    EXPECT_EQ(luta().countedit.value(), "10");
    EXPECT_EQ(fakes.dialogs.texts(), (Lines{"Bicho venceu!", "Garra de Bicho está mais forte!"}));
    // Each value above 0 one more.
    Lines values;
    for (int line = 74; line <= 79; ++line) values.push_back(creature().line(line));
    EXPECT_EQ(values, (Lines{"0", "6", "0", "3", "0", "2"}));
    // A fight won is a moment worth keeping: the creature's file has it at once.
    LineRecord saved;
    saved.load(folder.path("bicho.mrv"));
    for (int line = 74; line <= 79; ++line) EXPECT_EQ(saved.line(line), creature().line(line)) << line;
}

// A ball that is not clicked in time goes to the opponent. The counters are set by hand, and the
// expected values count the steps they take between the stores and the moment they are read.
TEST_F(ColosseumWindowTest, TheBallThatNobodyTakesGoesToTheOpponentAfterItsTime) {
    enter();
    chooseOpponent();
    startFight(1);
    // On a step: brand 1 moved twice over "Ataque Físico" shows 3 and comes to 10 at the next step, with
    // btiporand 4 + 2 + 1 = 7 ("pod"), bposrand 1 + 1 = 2 (x 243) and dura 5 + 1 = 6 (600 ms).
    luta().brand.store(1);
    luta().btiporand.store(4);
    luta().bposrand.store(1);
    luta().dura.store(5);
    luta().bforrand.store(1);
    // Each pointing moves brand on by one, so two take it from 1 to 3.
    luta().af1.pointAt();
    luta().af1.pointAt();
    EXPECT_EQ(luta().brand.value(), 3);
    EXPECT_FALSE(luta().bola.visible());
    scheduler.advance(kTimerFloorMs);
    ASSERT_TRUE(luta().bola.visible());
    EXPECT_EQ(luta().btipo.text(), "pod");
    EXPECT_EQ(luta().bola.picture().path, dir() + "img2/bola3.bmp");
    EXPECT_EQ(luta().bola.geometry()->left, 243);
    EXPECT_EQ(luta().btimer.interval(), 600);
    // Stops one millisecond short of the 600, to pin down the moment the ball changes hands.
    scheduler.advance(599);
    EXPECT_TRUE(luta().bola.visible());
    // 615 ms after the stores: bforrand 1 + 41 = 42 to the opponent's vitality 75.
    scheduler.advance(1);
    EXPECT_FALSE(luta().bola.visible());
    EXPECT_TRUE(luta().bola2.visible());
    EXPECT_EQ(luta().bola2.picture().path, dir() + "img2/bola3.bmp");
    EXPECT_EQ(luta().hpc2.caption(), "117");
    EXPECT_EQ(luta().hpc1.caption(), "50");
    // The opponent's ball is shown for a while only, and must have gone by itself by now.
    scheduler.advance(1500);
    EXPECT_FALSE(luta().bola2.visible());
}

// Clicking the ball gives its value to the player. The clock stands still throughout, so bforrand
// is still 30 when it is used.
TEST_F(ColosseumWindowTest, TheBallTakenByThePlayerGivesEverythingOfItsKind) {
    enter();
    chooseOpponent();
    startFight(1);
    // brand nudged from 9 straight to 10 over "Ataque Especial", disabled, does nothing; over "Ataque
    // Psíquico" it does, before bposrand moves: btiporand 10 ("all"), bposrand 3 (x 351).
    luta().brand.store(9);
    luta().btiporand.store(10);
    luta().bposrand.store(3);
    luta().bforrand.store(30);
    // The creature has no special attack, so this button is off, and pointing at it must not bring
    // brand to 10.
    luta().ae1.pointAt();
    EXPECT_FALSE(luta().bola.visible());
    luta().ap1.pointAt();
    ASSERT_TRUE(luta().bola.visible());
    EXPECT_EQ(luta().btipo.text(), "all");
    EXPECT_EQ(luta().bola.geometry()->left, 351);
    // The positions run from 1 to 3 and start again. The pointing that placed the ball by position
    // 3 then moved the counter on to 1.
    EXPECT_EQ(luta().bposrand.value(), 1);
    luta().bola.click();
    EXPECT_FALSE(luta().bola.visible());
    EXPECT_TRUE(luta().bola1.visible());
    // Were this timer left running, the ball already taken would go to the opponent as well.
    EXPECT_FALSE(luta().btimer.enabled());
    // The kind "all" adds the 30 to strength, intelligence and vitality alike: 40, 40 and 50
    // become 70, 70 and 80.
    EXPECT_EQ((Lines{luta().fc1.caption(), luta().ic1.caption(), luta().hpc1.caption()}),
              (Lines{"70", "70", "80"}));
    EXPECT_EQ(luta().hpc2.caption(), "75");
}

TEST_F(ColosseumWindowTest, WithoutMouseMovementNoBallComesAndNothingWakesForIt) {
    enter();
    chooseOpponent();
    startFight(1);
    // The ball depends on brand, which moves when the mouse does. The window therefore has no
    // wake-up planned while the value cannot lead to a ball.
    EXPECT_FALSE(luta().ballWatch().armed());
    scheduler.advance(10 * 60 * 1000);
    EXPECT_FALSE(luta().bola.visible());
    EXPECT_FALSE(luta().ballWatch().armed());
    // Out of a fight the ball never comes, even when brand is brought to it.
    luta().close();
    // During a fight, a brand of 3 brings the ball at the next counter step; here it must not even
    // arm the watch.
    luta().brand.store(3);
    EXPECT_FALSE(luta().ballWatch().armed());
    scheduler.advance(1000);
    EXPECT_FALSE(luta().bola.visible());
}

// A familiar adds its strength and intelligence to its master's. The opponent's joins as the fight
// starts, the player's when called, and both need the ruling element to be their own.
TEST_F(ColosseumWindowTest, FamiliarsJoinOnlyUnderTheirOwnElement) {
    creature().writeLine(c::kFamiliarName, "Coruja");
    creature().writeLine(c::kFamiliarPicture, "coruja.bmp");
    creature().writeLine(c::kFamiliarStrength, "7");
    creature().writeLine(c::kFamiliarIntelligence, "9");
    creature().writeLine(c::kFamiliarElement, "Fogo");
    enter();
    // The opponent's familiar, of the ruling element (Aura), joins by itself.
    chooseOpponent({{c::kFamiliarName, "Lobo"},
                    {c::kFamiliarPicture, "lobo.bmp"},
                    {c::kFamiliarStrength, "3"},
                    {c::kFamiliarIntelligence, "4"},
                    {c::kFamiliarElement, "Aura"}});
    // Coin 2 gives the opponent the first turn, so the calls below also show that the player need
    // not wait for a turn to call the familiar.
    startFight(2);
    EXPECT_EQ(luta().Bevel2.hint(), "Lobo");
    EXPECT_EQ(luta().fampic2.picture().path, dir() + "img3/lobo.bmp");
    EXPECT_EQ(luta().fc2.caption(), "13");
    EXPECT_EQ(luta().ic2.caption(), "9");
    // The player's, of Fogo, can be called during the opponent's turn, but not under Aura.
    ASSERT_TRUE(luta().Button1.enabled());
    luta().Button1.click();
    EXPECT_EQ(fakes.dialogs.texts(), Lines{"É preciso chamar o Familiar sob seu próprio elemento!"});
    // A refused call uses nothing up: the button stays on and strength stays at 40, so the player
    // can call again under the right element.
    EXPECT_TRUE(luta().Button1.enabled());
    EXPECT_EQ(luta().fc1.caption(), "40");
    main().elem.store("Fogo");
    luta().Button1.click();
    EXPECT_EQ(luta().Bevel1.hint(), "Coruja");
    EXPECT_EQ(luta().fampic1.picture().path, dir() + "img3/coruja.bmp");
    EXPECT_EQ((Lines{luta().fc1.caption(), luta().ic1.caption()}), (Lines{"47", "49"}));
    // Once the familiar has joined it cannot be called again, which would add its 7 and 9 a second
    // time.
    EXPECT_FALSE(luta().Button1.enabled());
}

// The three speeds lie a factor of four apart: 400, 100 and 25 ms for each step. The timings
// worked out in the other tests assume the middle one, which is chosen on entry.
TEST_F(ColosseumWindowTest, TheSpeedButtonsSetTheStepTimer) {
    enter();
    EXPECT_TRUE(luta().rb2.checked());
    EXPECT_EQ(luta().movetimer.interval(), 100);
    luta().rb3.click();
    EXPECT_EQ(luta().movetimer.interval(), 25);
    luta().rb1.click();
    EXPECT_EQ(luta().movetimer.interval(), 400);
}

TEST_F(ColosseumWindowTest, LeavingInTheMiddleOfAFightCostsConfidenceOnceAndDropsTheFight) {
    enter();
    chooseOpponent();
    startFight(1);
    luta().af1Click();
    // Falls between the first step at 100 ms and the second at 200, so the player's picture has
    // moved forward but no damage has been worked out.
    scheduler.advance(150);
    fakes.dialogs.shown.clear();
    luta().close();
    EXPECT_EQ(fakes.dialogs.texts(), Lines{"Bicho perdeu confiança por sair no meio de uma luta!"});
    EXPECT_EQ(confidence(), 15);
    EXPECT_FALSE(luta().fighting());
    EXPECT_FALSE(luta().movetimer.enabled());
    EXPECT_FALSE(main().backpanel.visible());
    EXPECT_EQ(game->musi().playerFile(), "musica\\tema.mid");
    const std::string vitality = luta().hpc2.caption();
    // Long enough for the whole turn to have played out had any of the dropped fight still been
    // running.
    scheduler.advance(5000);
    EXPECT_EQ(luta().hpc2.caption(), vitality);
    // Closing again finds no fight, so the 5 points are not taken a second time.
    luta().close();
    EXPECT_EQ(confidence(), 15);
    // The next visit starts afresh; a new fight's first step is taken even if the dropped one stood on it.
    enter();
    EXPECT_FALSE(luta().dados1.visible());
    chooseOpponent();
    startFight(1);
    luta().af1Click();
    // A code that repeats the one before it is not performed. The dropped fight stopped on code 1,
    // so unless the last code is forgotten, the new fight's opening 1 would be skipped and the
    // picture would not reach x 72.
    scheduler.advance(100);
    EXPECT_EQ(luta().pic1.geometry()->left, 72);
}

// The failing tune is reported, but the fight must still be set up completely: values shown,
// choice of opponent and OK locked, and the player able to attack.
TEST_F(ColosseumWindowTest, ACombatTuneThatCannotPlayIsToldAndTheFightGoesOn) {
    fakes.media.unplayable.insert(dir() + "musica/combate.mid");
    enter();
    chooseOpponent();
    startFight(1);
    EXPECT_EQ(fakes.dialogs.errors(), Lines{"Cannot open file " + dir() + "musica/combate.mid"});
    EXPECT_TRUE(luta().fighting());
    EXPECT_TRUE(luta().dados1.visible());
    EXPECT_EQ(luta().hpc1.caption(), "50");
    EXPECT_FALSE(luta().Button5.enabled());
    EXPECT_FALSE(luta().ok.enabled());
    EXPECT_TRUE(luta().af1.enabled());
    luta().af1Click();
    untilPlayersTurn();
    EXPECT_NE(luta().hpc2.caption(), "75");
}

// The player's familiar and special attack may never come into a fight: a picture of theirs that is
// missing is told when the player calls on them, and the fight goes on with what the player has.
TEST_F(ColosseumWindowTest, APlayersPictureThatAFightMayNeverUseIsToldOnlyWhenUsed) {
    creature().writeLine(c::kFamiliarName, "Coruja");
    creature().writeLine(c::kFamiliarPicture, "sumiu.bmp");
    // Aura is the ruling element, so the call is not refused for its element and gets as far as
    // loading the picture.
    creature().writeLine(c::kFamiliarElement, "Aura");
    creature().writeLine(c::kFamiliarStrength, "7");
    creature().writeLine(c::kFamiliarIntelligence, "9");
    creature().writeLine(c::kSpecialAttack, "Raio");
    creature().writeLine(c::kSpecialAttack + attack::kKind, "1");
    creature().writeLine(c::kSpecialAttack + attack::kPicture, "raio.bmp");
    creature().writeLine(c::kSpecialAttack + attack::kAttribute, "For");
    for (int value = 0; value < SpecialAttack::kValues; ++value)
        creature().writeLine(c::kSpecialAttack + attack::kHealing + value, "1");
    fakes.pictures.addMissing(dir() + "img3/sumiu.bmp");
    fakes.pictures.addMissing(dir() + "img1/raio.bmp");
    enter();
    chooseOpponent();
    startFight(1);
    EXPECT_EQ(fakes.dialogs.errors(), Lines{});
    ASSERT_TRUE(luta().fighting());

    // The run returns false because the click ended in an error, which the dispatcher then told as
    // a dialog.
    EXPECT_FALSE(dispatcher.run([this] { luta().Button1.click(); }));
    EXPECT_EQ(fakes.dialogs.errors(), Lines{"Cannot open file " + dir() + "img3/sumiu.bmp"});
    // Still 40 and not 47: the picture fails before the familiar's values are added, so it cannot
    // join by halves.
    EXPECT_EQ(luta().fc1.caption(), "40");
    EXPECT_FALSE(dispatcher.run([this] { luta().ae1.click(); }));
    EXPECT_EQ(fakes.dialogs.errors().back(), "Cannot open file " + dir() + "img1/raio.bmp");
    // The failed attack must not start the turn. The timer stays off and the player keeps the
    // choice of another attack.
    EXPECT_FALSE(luta().movetimer.enabled());
    EXPECT_TRUE(luta().af1.enabled());
    luta().af1Click();
    untilPlayersTurn();
    EXPECT_TRUE(luta().af1.enabled() || !luta().fighting());
}

TEST_F(ColosseumWindowTest, AFightThatEndsTakesItsBallWithIt) {
    creature().livePower().store("1");
    enter();
    chooseOpponent({{c::kStrength, "90"}});
    // Steps of 25 ms make each physical turn 125 ms long, so the player's and the opponent's turns
    // together take 250.
    luta().rb3.click();
    startFight(1);
    // Up for a whole second, while the fight is lost in a quarter of one.
    luta().brand.store(9);
    luta().dura.store(10);
    // Takes brand from 9 to 10, which brings the ball up at once, while the counters still hold
    // the stored values.
    luta().ap1.pointAt();
    ASSERT_TRUE(luta().bola.visible());
    luta().af1Click();
    scheduler.advance(400);
    ASSERT_FALSE(luta().fighting());
    EXPECT_FALSE(luta().btimer.enabled());
    EXPECT_FALSE(luta().bola.visible());
    // Runs past the moment when the ball would have gone to the opponent, to show that nothing is
    // left to hand it over.
    scheduler.advance(1000);
    EXPECT_FALSE(luta().bola2.visible());
}

// The creature's death closes the window and clears the title, so the next to enter an empty
// colosseum becomes champion.
TEST_F(ColosseumWindowTest, ADeadChampionLeavesTheColosseumWithoutOne) {
    main().info.setLine(world::kChampion, "Bicho");
    enter();
    main().CreatureDies();
    EXPECT_FALSE(luta().showing());
    EXPECT_EQ(main().info.line(world::kChampion), marker::kNil);
}

// Each bad file must be reported with its own error and leave the window as it was: opponent
// choosable, no fight, no tune, confidence and file unchanged. All cases go through one window in
// turn, so state left over from one would show in the next.
TEST_F(ColosseumWindowTest, BadOpponentFilesAreReportedAndTheArenaStaysUsable) {
    struct Case {
        const char* what;
        Changes changes;
        // Whether the file fails as soon as it is chosen, or only when the fight would start.
        bool atChoice;
        std::string error;
    };
    const Case cases[] = {
        {"short", {}, true, "'' is not a valid integer value"},
        {"not a creature", {{c::kAge, "Lupino"}}, true, "'Lupino' is not a valid integer value"},
        {"strength not a number", {{c::kStrength, "forte"}}, false, "'forte' is not a valid integer value"},
        {"practice not a number", {{c::kPowerPractice, "x"}}, false, "'x' is not a valid integer value"},
        {"missing picture",
         {{c::kCurrentBlinkingPicture, "sumiu.bmp"}},
         false,
         "Cannot open file " + dir() + "img1/sumiu.bmp"},
        {"picture outside its folder",
         {{c::kCurrentPicture, "..\\texto\\info.dat"}},
         false,
         "Cannot open file " + dir() + "img1/../texto/info.dat"},
        {"special attack of kind 5",
         {{c::kSpecialAttack, "Raio"}, {c::kSpecialAttack + 1, "5"}, {c::kSpecialAttack + 2, "raio.bmp"}},
         false,
         "Range check error"},
        {"special attack value not a number",
         {{c::kSpecialAttack, "Raio"},
          {c::kSpecialAttack + 1, "2"},
          {c::kSpecialAttack + 4, "0"},
          {c::kSpecialAttack + 5, "muito"}},
         false,
         "'muito' is not a valid integer value"},
    };
    fakes.pictures.addMissing(dir() + "img1/sumiu.bmp");
    enter();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Compared as a std::string, because comparing the two const char pointers would compare
        // addresses and not the text.
        if (std::string(test.what) == "short") {
            std::ofstream(opponentPath(), std::ios::binary) << "Morvelo III\r\nCurto\r\n#X\r\n";
        } else {
            writeOpponent(test.changes);
        }
        // Taken before the file is chosen, so that the comparison below covers both the choice and
        // the attempt to start.
        const std::string bytes = fileBytes(opponentPath());
        fakes.files.choices.push_back(opponentPath());
        dispatcher.run([this] { luta().Button5.click(); });
        if (!test.atChoice) {
            EXPECT_EQ(fakes.dialogs.texts(), Lines{"Digite a senha."});
            startFight(1);
        }
        EXPECT_EQ(fakes.dialogs.errors(), Lines{test.error});
        fakes.dialogs.shown.clear();
        EXPECT_FALSE(luta().fighting());
        EXPECT_FALSE(luta().dados1.visible());
        EXPECT_TRUE(luta().Button5.enabled());
        EXPECT_FALSE(luta().af1.enabled());
        // A fight that fails to start must fail before the music changes.
        EXPECT_NE(game->musi().playerFile(), "musica\\combate.mid");
        EXPECT_EQ(fileBytes(opponentPath()), bytes);
        EXPECT_EQ(confidence(), 20);
        // The password typed for this case must not stay in front of the one typed for the next.
        luta().senha.store("");
    }
    // A good opponent still fights after all that.
    chooseOpponent();
    startFight(1);
    EXPECT_TRUE(luta().fighting());
}

// The opponent wins but its file cannot be replaced. The fight must still end properly, with the
// loss counted, and nothing half-written may remain on disk or in memory.
TEST_F(ColosseumWindowTest, AWinnersFileThatCannotBeWrittenIsReportedAndNothingIsTorn) {
    // A folder of its own, so that listing it at the end reveals any file left over from the
    // failed writing.
    std::filesystem::create_directory(folder.path("rivais"));
    const std::string path = folder.path("rivais/rival.mrv");
    writeOpponent({{c::kStrength, "90"}}, path);
    creature().livePower().store("1");
    enter();
    fakes.files.choices.push_back(path);
    luta().Button5.click();
    // The opponent is already in memory, so the fight can go on. A folder under the file's own
    // name then makes creating the file fail.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    startFight(2);
    scheduler.advance(500);
    EXPECT_EQ(fakes.dialogs.errors(), Lines{"Cannot create file " + path});
    // The order matters: the result is told first and the failed writing after it.
    EXPECT_EQ(fakes.dialogs.texts(), (Lines{"Rival venceu!", "Cannot create file " + path}));
    EXPECT_FALSE(luta().fighting());
    EXPECT_TRUE(luta().Button5.enabled());
    EXPECT_EQ(confidence(), 15);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path("rivais")))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, Lines{"rival.mrv"});
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // The record in memory did not take the raise it could not keep.
    EXPECT_EQ(luta().opmemo.line(c::kStrengthPractice), "0");
}

}  // namespace
}  // namespace mrv
