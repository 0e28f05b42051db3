/*
 * Checks the line layouts that the records share: the templates for creatures and children, the
 * lines a race hands to a creature, and the world's lines for a kept soul and for element scores,
 * along with the code and figures worked out from such values. Line numbers are mostly written as
 * plain numbers, so a shifted constant or table entry shows up as a failure. creatureWith and
 * emptyWorld build the records that the soul and representativeness tests start from.
 */
#include "records/creature_record.h"
#include "records/failure.h"
#include "records/markers.h"
#include "records/race_record.h"
#include "records/world_record.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;

TEST(CreatureTemplate, HoldsTheStartingLinesAndNothingElse) {
    const LineRecord record = c::newRecord();
    // Stops the test on a wrong count, since the checks by line number below would mean little on
    // a record of another length.
    ASSERT_EQ(record.count(), 113);
    const std::vector<std::pair<int, std::string>> filled = {
        {0, "Morvelo III"}, {15, "0"},  {47, "25"}, {58, "25"},  {59, "25"}, {64, "0"},   {65, "0"},
        {66, "n"},          {68, "0"},  {69, "1"},  {70, "Nil"}, {82, "0"},  {98, "Nil"}, {106, "Vivo"},
        {108, "0"},         {109, "x"}, {110, "x"}, {111, "x"},  {112, "."},
    };
    std::set<int> seen;
    for (const auto& [line, text] : filled) {
        EXPECT_EQ(record.line(line), text) << "line " << line;
        seen.insert(line);
    }
    // Every line not listed above must be blank, so a new default in the template fails here until
    // it is listed.
    for (int line = 0; line < record.count(); ++line) {
        if (!seen.contains(line)) {
            EXPECT_EQ(record.line(line), "") << "line " << line;
        }
    }
}

TEST(CreatureTemplate, ChildTemplateHas117LinesEndingInADash) {
    const LineRecord child = c::newChildRecord();
    ASSERT_EQ(child.count(), 117);
    EXPECT_EQ(child.line(116), "-");
    EXPECT_EQ(child.line(112), "");
    for (int line = 0; line < 116; ++line) EXPECT_EQ(child.line(line), "") << line;
}

TEST(IdentityCode, JoinsWorldRaceAndSkyInUpperCase) {
    struct Case {
        c::IdentityParts parts;
        const char* code;
    };
    // The first two parts are taken as given, so `x1` stays in lower case. The third and fourth
    // give two capitals each and the fifth gives one: # MRV DR ÁG CH I 1. `Água` also shows that
    // letters are counted and not bytes, since Á takes two bytes in UTF-8.
    const Case cases[] = {
        {{"MRV", "DR", "Água", "Cheia", "Inverno", 1}, "#MRVDRÁGCHI1"},
        {{"ABC", "x1", "Fogo", "Nova", "Verão", 12}, "#ABCx1FONOV12"},
        {{"ZZZ", "", "Ar", "Crescente", "Outono", 3}, "#ZZZARCRO3"},
    };
    for (const auto& entry : cases) EXPECT_EQ(c::identityCode(entry.parts), entry.code);
}

TEST(Levels, ConfidenceAndRelationshipChangeAboveTheirThresholds) {
    // The values stand on both sides of each step: confidence rises at 16 and 35, relationship at
    // 7 and 46. A negative value stays on the lowest level.
    const std::tuple<int, int, int> cases[] = {
        // value, confidence level, relationship level
        {0, 1, 1},  {6, 1, 1},  {7, 1, 2},  {15, 1, 2}, {16, 2, 2},
        {34, 2, 2}, {35, 3, 2}, {45, 3, 2}, {46, 3, 3}, {-5, 1, 1},
    };
    for (const auto& [value, confidence, relationship] : cases) {
        EXPECT_EQ(c::confidenceLevel(value), confidence) << value;
        EXPECT_EQ(c::relationshipLevel(value), relationship) << value;
    }
}

TEST(RaceLines, EveryCopiedLineLandsOnItsOwnCreatureLine) {
    // The sets are shared by both tables, so a line that is copied in one and scaled in the other
    // fails as well.
    std::set<int> raceLines, creatureLines;
    for (const auto& copy : race::kCopiedIntoCreature) {
        EXPECT_TRUE(raceLines.insert(copy.raceLine).second) << copy.raceLine;
        EXPECT_TRUE(creatureLines.insert(copy.creatureLine).second) << copy.creatureLine;
    }
    for (const auto& copy : race::kScaledIntoCreature) {
        EXPECT_TRUE(raceLines.insert(copy.raceLine).second) << copy.raceLine;
        EXPECT_TRUE(creatureLines.insert(copy.creatureLine).second) << copy.creatureLine;
    }
    // Uniqueness would still hold if two targets changed places, so some known pairs are looked up
    // in whichever table has them.
    const std::pair<int, int> spotChecks[] = {{1, 3},   {2, 105}, {5, 9},   {11, 16}, {31, 36}, {33, 37},
                                              {47, 52}, {53, 81}, {55, 84}, {58, 87}, {10, 14}};
    for (const auto& [raceLine, creatureLine] : spotChecks) {
        bool found = false;
        for (const auto& copy : race::kCopiedIntoCreature)
            found |= copy.raceLine == raceLine && copy.creatureLine == creatureLine;
        for (const auto& copy : race::kScaledIntoCreature)
            found |= copy.raceLine == raceLine && copy.creatureLine == creatureLine;
        EXPECT_TRUE(found) << raceLine << " -> " << creatureLine;
    }
    for (int notCopied : {0, 32, 48, 49, 50, 51, 52, 59, 60, 90, 94, 97})
        EXPECT_FALSE(raceLines.contains(notCopied)) << notCopied;
}

LineRecord creatureWith(std::vector<std::pair<int, std::string>> lines) {
    LineRecord record = c::newRecord();
    for (const auto& [line, text] : lines) record.setLine(line, text);
    return record;
}

// A blank slot line is not enough: the nil marker is what says that no soul is waiting.
LineRecord emptyWorld() {
    LineRecord world(std::vector<std::string>(world::kLineCount));
    world.setLine(world::kSoulSlot, marker::kNil);
    return world;
}

TEST(SoulSlot, DeathFillsItAndANewbornInheritsIt) {
    LineRecord world = emptyWorld();
    LineRecord dead =
        creatureWith({{87, "x"}, {98, "Gato"}, {107, "9"}, {103, "Fogo"}, {79, "ultimo"}, {80, "#DR"}});
    world::keepSoul(world, dead);
    EXPECT_EQ(world.line(17), "x");
    EXPECT_EQ(world.line(23), "9");
    EXPECT_EQ(world.line(24), "Fogo");
    EXPECT_EQ(world.line(62), "ultimo");
    EXPECT_FALSE(world::soulSlotEmpty(world));

    LineRecord newborn = c::newChildRecord();
    world::inheritSoul(world, newborn);
    EXPECT_EQ(newborn.line(85), "x");
    EXPECT_EQ(newborn.line(87), "");
    EXPECT_EQ(newborn.line(98), "Gato");
    EXPECT_EQ(newborn.line(107), "9");
    EXPECT_EQ(newborn.line(80), "#DR");

    world.setLine(world::kSoulSlot, marker::kNil);
    LineRecord second = c::newChildRecord();
    world::inheritSoul(world, second);
    EXPECT_EQ(second.line(85), "");
}

TEST(SoulSlot, ASecondDeathKeepsOnlyTheSecondSoul) {
    LineRecord world = emptyWorld();
    world::keepSoul(world, creatureWith({{87, "primeiro"}, {60, "40"}}));
    world::keepSoul(world, creatureWith({{87, "segundo"}}));
    EXPECT_EQ(world.line(17), "segundo");
    // The first soul's "40" stood here. Blank lines must be copied too, or parts of an earlier
    // soul would remain in the later one.
    EXPECT_EQ(world.line(25), "");
}

TEST(WorldLines, ElementScoresStandInTheirOwnOrder) {
    EXPECT_EQ(world::elementScoreLine("Aura"), 7);
    EXPECT_EQ(world::elementScoreLine("Água"), 13);
    EXPECT_EQ(world::elementScoreLine("Fogo"), 14);
    // Names match exactly, case included. -1 is no line number, so a caller has to test for it.
    EXPECT_EQ(world::elementScoreLine("fogo"), -1);
    // These two entries stand out of numeric order, so sorting the table would break this check.
    EXPECT_EQ(world::kYuleFamiliarFields[5].creatureLine, 107);
    EXPECT_EQ(world::kYuleFamiliarFields[6].creatureLine, 103);
}

TEST(Representativeness, AddsTheAttributesAndWholeYears) {
    // 10 + 12 + 30 + 2 + 40 - 8 + 1700 div 816 (= 2) = 88
    const LineRecord creature =
        creatureWith({{56, "10"}, {57, "12"}, {62, "30"}, {68, "2"}, {60, "40"}, {61, "8"}, {15, "1700"}});
    EXPECT_EQ(world::representativeness(creature), 88);
    try {
        world::representativeness(creatureWith({{56, "10"}, {57, "muito"}}));
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "'muito' is not a valid integer value");
    }
}

}  // namespace
}  // namespace mrv
