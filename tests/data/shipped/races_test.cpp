#include "records/codec.h"
#include "records/creature_record.h"
#include "records/markers.h"
#include "records/race_record.h"
#include "tests/data/shipped/game_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>

namespace mrv::gamedata {

// Names a race case by its file instead of its bytes.
void PrintTo(const RaceEntry& race, std::ostream* out) {
    *out << race.file;
}

namespace {

namespace a = attack;

// The creation window draws the age factor from 50 to 200; 100 is the average creature.
constexpr int kLowestAgeFactor = 50;
// A life at normal speed (500 ms a tick) should last between half an hour and an hour and a half.
constexpr int kShortestLife = 3600;
constexpr int kLongestLife = 10800;

const std::set<std::string> kCriteria = {"Idade", "Hmax", "Hmin", "For", "Int", "Pod"};
const std::set<std::string> kAdvice = {"Dano", "+HP", "+Int", "+For", "-Int", "-For"};

class Race : public ::testing::TestWithParam<RaceEntry> {
  protected:
    LineRecord record = loadShipped(GetParam().file);
};

TEST_P(Race, HasItsNameCodeAndSex) {
    EXPECT_EQ(record.count(), race::kLineCount);
    EXPECT_EQ(record.line(race::kName), GetParam().name);
    EXPECT_EQ(record.line(race::kCode), GetParam().code);
    EXPECT_EQ(record.line(race::kSex), GetParam().sex);
}

TEST_P(Race, StageAgesRiseUnderEveryAgeFactor) {
    const int last = GetParam().immortal ? race::kSuperiorAge : race::kLifeSpan;
    if (GetParam().immortal) {
        EXPECT_EQ(record.line(race::kLifeSpan), marker::kImmortal);
    }
    for (int line = race::kFirstChangeAge; line < last; ++line) {
        EXPECT_LT(record.number(line), record.number(line + 1)) << "line " << line;
    }
    EXPECT_GT(record.number(race::kFirstChangeAge), 0);
    // Birth is not scaled and childhood is: the slowest factor must still leave childhood after birth.
    EXPECT_LT(record.number(race::kBirthAge), record.number(race::kChildhoodAge) * kLowestAgeFactor / 100);
}

TEST_P(Race, AverageLifeLastsBetweenHalfAnHourAndAnHourAndAHalf) {
    if (GetParam().immortal) GTEST_SKIP() << "immortal";
    EXPECT_GE(record.number(race::kLifeSpan), kShortestLife);
    EXPECT_LE(record.number(race::kLifeSpan), kLongestLife);
}

TEST_P(Race, NumbersTheGameReadsAreInRange) {
    for (int line : {race::kStartingStrength, race::kStartingIntelligence, race::kStartingPower}) {
        EXPECT_GE(record.number(line), 0) << "line " << line;
        EXPECT_LE(record.number(line), 20) << "line " << line;
    }
    EXPECT_GE(record.number(race::kLowestHumourBase), 0);
    EXPECT_LT(record.number(race::kLowestHumourBase), record.number(race::kHighestHumourBase));
    EXPECT_LE(record.number(race::kHighestHumourBase), 50);
    EXPECT_GT(record.number(race::kStagePowerGain), 0);
}

TEST_P(Race, AttacksAreComplete) {
    for (int n = 0; n < race::kAttackCount; ++n) {
        const int first = race::kAttacks + n * a::kLineCount;
        SCOPED_TRACE("attack " + std::to_string(n + 1));
        EXPECT_FALSE(record.line(first + a::kName).empty());
        EXPECT_GE(record.number(first + a::kKind), 1);
        EXPECT_LE(record.number(first + a::kKind), 4);
        const std::string attribute = record.line(first + a::kAttribute);
        EXPECT_TRUE(attribute == "For" || attribute == "Int") << attribute;
        int strongest = 0;
        for (int factor = a::kHealing; factor <= a::kLowersOpponentStrength; ++factor) {
            EXPECT_GE(record.number(first + factor), 0) << "field " << factor;
            EXPECT_LE(record.number(first + factor), 500) << "field " << factor;
            strongest = std::max(strongest, record.number(first + factor));
        }
        EXPECT_GT(strongest, 0) << "an attack that does nothing";
    }
}

TEST_P(Race, HasNoLeaderYetAndAValueEveryMemberBeats) {
    EXPECT_FALSE(record.line(race::kLeaderName).empty());
    EXPECT_FALSE(record.line(race::kLeaderPhrase).empty());
    // No creature's identity code can match: they all start with the code mark.
    EXPECT_FALSE(record.line(race::kLeaderCode).starts_with(marker::kCodeMark));
    const std::string criterion = record.line(race::kCriterion);
    ASSERT_TRUE(kCriteria.contains(criterion)) << criterion;
    // Under "Hmin" the lower value wins, so the weakest standing is the top of the humour scale.
    EXPECT_EQ(record.number(race::kLeaderValue), criterion == "Hmin" ? 50 : 0);
    EXPECT_TRUE(kAdvice.contains(record.line(race::kAdvisedAttackValue)))
        << record.line(race::kAdvisedAttackValue);
}

TEST_P(Race, PicturesFollowTheRaceNamingScheme) {
    char expected[32];
    const std::string prefix = [&] {
        std::string code = GetParam().code;
        for (char& letter : code)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return code;
    }();
    for (int n = 0; n < race::kStagePictureCount; ++n) {
        std::snprintf(expected, sizeof expected, "%s%02d.bmp", prefix.c_str(), n + 1);
        EXPECT_EQ(record.line(race::kStagePictures + n), expected);
    }
    EXPECT_EQ(record.line(race::kChoicePicture), prefix + "esc.bmp");
    EXPECT_EQ(record.line(race::kDomePicture), prefix + "domo.bmp");
    // The dome shows the leader's picture on every visit, so the empty seat shows the race's emblem.
    EXPECT_EQ(record.line(race::kLeaderPicture), prefix + "domo.bmp");
    for (int n = 0; n < race::kAttackCount; ++n) {
        EXPECT_EQ(record.line(race::kAttacks + n * a::kLineCount + a::kPicture),
                  prefix + "at" + std::to_string(n + 1) + ".bmp");
    }
}

// The game joins these to other words: a greeting or farewell to a name, an age answer to a number,
// and the others to whatever is said next.
TEST_P(Race, PhrasesEndReadyToBeJoined) {
    auto phrase = [&](int line) {
        SCOPED_TRACE("line " + std::to_string(line));
        const std::string& text = record.line(line);
        EXPECT_TRUE(fitsWindows1252(text));
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.back(), ' ');
        EXPECT_NE(text[text.size() - 2], ' ');
    };
    for (int n = 0; n < 3; ++n) {
        for (int group :
             {race::kGreetings, race::kFarewells, race::kHowItIs, race::kOpinionsOfOwner, race::kRacePhrases})
            phrase(group + n);
        EXPECT_TRUE(record.line(race::kGreetings + n).ends_with(", "));
        EXPECT_TRUE(record.line(race::kFarewells + n).ends_with(", "));
    }
    for (int line :
         {race::kLeaveTaking, race::kAgeAnswer, race::kBirthAnswer, race::kHappyPhrase, race::kSadPhrase})
        phrase(line);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Race, ::testing::ValuesIn(kRaces),
                         [](const auto& info) { return std::string(info.param.code); });

TEST(Races, TogetherCoverEveryCriterionAndAttackKindWithDistinctCodes) {
    std::set<std::string> codes, names, criteria, kinds;
    int male = 0;
    for (const auto& entry : kRaces) {
        const LineRecord record = loadShipped(entry.file);
        codes.insert(record.line(race::kCode));
        names.insert(record.line(race::kName));
        criteria.insert(record.line(race::kCriterion));
        for (int n = 0; n < race::kAttackCount; ++n)
            kinds.insert(record.line(race::kAttacks + n * a::kLineCount + a::kKind));
        if (record.line(race::kSex) == marker::kMale) ++male;
    }
    EXPECT_EQ(codes.size(), std::size(kRaces));
    EXPECT_EQ(names.size(), std::size(kRaces));
    EXPECT_EQ(criteria, kCriteria);
    EXPECT_EQ(kinds, (std::set<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(male, 3);
}

}  // namespace
}  // namespace mrv::gamedata
