/*
 * Checks the starting world file and the small text files around it: the two name lists, the
 * phrase list, the event log and the music settings. Most tests load one file with loadShipped()
 * and read it by line number, so the layout of lines is what they guard. The phrase and music
 * tests go further and repeat the game's substring searches over the shipped lines.
 */
#include "records/markers.h"
#include "records/race_record.h"
#include "records/world_record.h"
#include "tests/data/shipped/game_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace mrv::gamedata {
namespace {

// The season each week of the year falls in: winter from Yule (8), spring from Ostara (20), summer
// from Litha (32), autumn from Mabon (44) through the turn of the year.
std::string seasonOfWeek(int week) {
    // The ranges take their first week and leave out their last: week 19 is still "Inverno" and
    // week 20 is "Primavera". Weeks 44 to 48 and 1 to 7 fall through to "Outono", as would a
    // number outside the year, so the caller checks the range itself.
    if (week >= 8 && week < 20) return "Inverno";
    if (week >= 20 && week < 32) return "Primavera";
    if (week >= 32 && week < 44) return "Verão";
    return "Outono";
}

TEST(World, StartsUndefinedOnAConsistentDate) {
    const LineRecord world = loadShipped(world::kFile);
    // An ASSERT, because the checks below read fixed line numbers that a shorter file would not
    // have.
    ASSERT_EQ(world.count(), world::kLineCount);
    EXPECT_EQ(world.line(world::kCaption), "Morvelo III");
    EXPECT_GE(world.number(world::kYear), 1);
    const int week = world.number(world::kWeek);
    EXPECT_GE(week, 1);
    EXPECT_LE(week, 48);
    EXPECT_EQ(world.line(world::kSeason), seasonOfWeek(week));
    EXPECT_GE(world.number(world::kMoonPhase), 1);
    EXPECT_LE(world.number(world::kMoonPhase), 4);
    EXPECT_TRUE(kElements.contains(world.line(world::kRulingElement))) << world.line(world::kRulingElement);
    for (int n = 0; n < 8; ++n) {
        // The eight scores lie on consecutive lines, and the stored highest must be no lower than
        // any of them.
        EXPECT_LE(world.number(world::kFirstElementScore + n), world.number(world::kHighestElementScore));
    }
    // Nil marks what is still undefined at the start: the name, the soul slot, the champion and
    // the ruler.
    EXPECT_EQ(world.line(world::kName), marker::kNil);
    EXPECT_EQ(world.line(world::kSoulSlot), marker::kNil);
    EXPECT_EQ(world.line(world::kChampion), marker::kNil);
    EXPECT_EQ(world.line(world::kRulerName), marker::kNil);
    EXPECT_EQ(world.number(world::kRulerRepresentativeness), 0);
}

TEST(World, OffersGodsToPresetTheDefinition) {
    const LineRecord world = loadShipped(world::kFile);
    for (int line : {world::kGoddess, world::kGod, world::kGodOfStrength, world::kGodOfIntelligence,
                     world::kGodOfPower}) {
        EXPECT_FALSE(world.line(line).empty()) << "line " << line;
        // Empty and Nil are both refused, since neither would be a god to offer.
        EXPECT_NE(world.line(line), marker::kNil) << "line " << line;
    }
}

TEST(World, GrantsACompleteYuleFamiliarAndPlacesTheGodsPupils) {
    // Relies on the cat being first in the list of familiars.
    const Familiar familiar = shippedFamiliars().front();
    EXPECT_EQ(familiar.name, "Gato");
    EXPECT_TRUE(kElements.contains(familiar.element)) << familiar.element;
    const LineRecord world = loadShipped(world::kFile);
    for (int line : {world::kFirstGodPupilsTop, world::kFirstGodLeftPupilLeft, world::kSecondGodPupilsTop,
                     world::kSecondGodLeftPupilLeft}) {
        EXPECT_GE(world.number(line), 0) << "line " << line;
    }
}

TEST(NameLists, HoldFiftyOneDistinctNames) {
    for (const char* file : {"texto\\homem.dat", "texto\\mulher.dat"}) {
        const LineRecord names = loadShipped(file);
        EXPECT_EQ(names.count(), 51) << file;
        std::set<std::string> distinct;
        for (const auto& name : names.lines()) {
            EXPECT_FALSE(name.empty()) << file;
            // A name is a single word.
            EXPECT_EQ(name.find(' '), std::string::npos) << name;
            distinct.insert(name);
        }
        // The set drops repeats, so one duplicate among 51 names would leave 50.
        EXPECT_EQ(distinct.size(), names.lines().size()) << file;
    }
}

// Each expression the creature answers to must be offered ready in the phrase box.
TEST(PhraseList, OffersAPhraseForEveryAnswerAndSomeOrdinaryOnes) {
    struct Answer {
        const char* what;
        // Fragments to look for, any one of which is enough.
        std::vector<std::string> expressions;
    };
    // Some fragments leave out the first letter so that either case fits: "omo você está" is found
    // in both "Como você está" and "como você está".
    const Answer answers[] = {
        {"greeting", {"Oi", "oi", "Olá", "olá"}},
        {"how it is", {"vai você", "omo você está"}},
        {"owner", {"acha de mim"}},
        {"age", {"idade", "anos você tem"}},
        {"birth", {"você nasceu"}},
        {"parents", {"pais"}},
        {"race", {"sua raça"}},
        {"farewell", {"chau"}},
    };
    const LineRecord phrases = loadShipped("texto\\falas.dat");
    auto answered = [&](const std::string& phrase, const Answer& answer) {
        for (const auto& expression : answer.expressions) {
            // The match is case-sensitive and ignores word limits, so "pais" would also be found
            // inside "paisagem".
            if (phrase.find(expression) != std::string::npos) return true;
        }
        return false;
    };
    int ordinary = 0;
    for (const auto& phrase : phrases.lines()) {
        EXPECT_FALSE(phrase.empty());
        bool any = false;
        for (const auto& answer : answers) any = any || answered(phrase, answer);
        // A phrase that sets off no answer is an ordinary one, and at least one must exist.
        if (!any) ++ordinary;
    }
    for (const auto& answer : answers) {
        bool offered = false;
        for (const auto& phrase : phrases.lines()) offered = offered || answered(phrase, answer);
        EXPECT_TRUE(offered) << answer.what;
    }
    EXPECT_GT(ordinary, 0);
}

TEST(EventLog, ShipsEmpty) {
    EXPECT_EQ(loadShipped("texto\\reg.dat").count(), 0);
}

class Music : public ::testing::Test {
  protected:
    static constexpr int kFirstPair = 8;
    LineRecord settings = loadShipped(kMusicSettings);
};

TEST_F(Music, IsOnWithSevenThemesAndWholePairs) {
    EXPECT_EQ(settings.line(0), "ON");
    ASSERT_GE(settings.count(), kFirstPair);
    // With 12 lines there are 4 past the themes, which is two whole pairs; 13 would leave a name
    // without a tune.
    EXPECT_EQ((settings.count() - kFirstPair) % 2, 0);
    for (int line = 1; line < settings.count(); ++line) EXPECT_FALSE(settings.line(line).empty()) << line;
}

// The lookup takes the first occurrence of the name anywhere in the file, so no key may hide inside
// an earlier line, and each must name a shipped race or domain.
TEST_F(Music, EveryKeyIsFoundOnItsOwnLine) {
    std::set<std::string> known;
    for (const auto& race : kRaces) known.insert(race.name);
    // The first line of a domain file is its name.
    for (const auto& file : domainFiles()) known.insert(loadShipped(file).line(0));
    for (int key = kFirstPair; key < settings.count(); key += 2) {
        const std::string& name = settings.line(key);
        EXPECT_TRUE(known.contains(name)) << name;
        int found = -1;
        for (int line = 0; line < settings.count() && found < 0; ++line) {
            if (settings.line(line).find(name) != std::string::npos) found = line;
        }
        EXPECT_EQ(found, key) << name;
    }
}

TEST_F(Music, NamesTunesThatShip) {
    if (!shippedFolderExists("musica")) GTEST_SKIP() << "the tunes are not built";
    std::vector<int> themes = {1, 2, 3, 4, 5, 6, 7};
    for (int line = kFirstPair + 1; line < settings.count(); line += 2) themes.push_back(line);
    for (int line : themes) {
        // "(nenhum)" stands for no tune, so there is no file to look for.
        if (settings.line(line) == "(nenhum)") continue;
        EXPECT_TRUE(std::filesystem::is_regular_file(shippedPath(settings.line(line))))
            << settings.line(line);
    }
}

}  // namespace
}  // namespace mrv::gamedata
