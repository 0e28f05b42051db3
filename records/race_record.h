#pragma once

#include "records/creature_record.h"

#include <array>
#include <cstdint>
#include <string>

// The race file (".rc3"): 98 numbered lines describing a race, its attacks and its current leader.
namespace mrv::race {

inline constexpr int kLineCount = 98;
inline constexpr const char* kFileFilter = "Raça de Morvelo (*.rc3)|*.rc3";

inline constexpr int kHeader = 0;
inline constexpr int kName = 1;
inline constexpr int kSex = 2;
inline constexpr int kFirstChangeAge = 3;
inline constexpr int kSecondChangeAge = 4;
inline constexpr int kBirthAge = 5;
inline constexpr int kChildhoodAge = 6;
inline constexpr int kYouthAge = 7;
inline constexpr int kAdulthoodAge = 8;
inline constexpr int kSuperiorAge = 9;
inline constexpr int kLifeSpan = 10;
inline constexpr int kStagePictures = 11;
inline constexpr int kStagePictureCount = 21;
inline constexpr int kChoicePicture = 32;
inline constexpr int kGreetings = 33;
inline constexpr int kFarewells = 36;
inline constexpr int kLeaveTaking = 39;
inline constexpr int kHowItIs = 40;
inline constexpr int kOpinionsOfOwner = 43;
inline constexpr int kAgeAnswer = 46;
inline constexpr int kBirthAnswer = 47;
inline constexpr int kStartingStrength = 48;
inline constexpr int kStartingIntelligence = 49;
inline constexpr int kStartingPower = 50;
inline constexpr int kHighestHumourBase = 51;
inline constexpr int kLowestHumourBase = 52;
inline constexpr int kStagePowerGain = 53;
inline constexpr int kHappyPhrase = 54;
inline constexpr int kSadPhrase = 55;
inline constexpr int kRacePhrases = 56;
inline constexpr int kDomePicture = 59;
// Three attack blocks of attack::kLineCount lines each.
inline constexpr int kAttacks = 60;
inline constexpr int kAttackCount = 3;
inline constexpr int kLeaderName = 90;
inline constexpr int kLeaderPhrase = 91;
inline constexpr int kLeaderPicture = 92;
inline constexpr int kLeaderCode = 93;
inline constexpr int kCode = 94;
inline constexpr int kCriterion = 95;
inline constexpr int kLeaderValue = 96;
inline constexpr int kAdvisedAttackValue = 97;

struct LineCopy {
    int raceLine;
    int creatureLine;
};

// Lines a new creature takes from its race unchanged.
extern const std::array<LineCopy, 47> kCopiedIntoCreature;
// Ages a new creature takes multiplied by the age factor (the life span only when it is a number).
extern const std::array<LineCopy, 5> kScaledIntoCreature;

// Gives a new creature the race's ages times `ageFactor`: the stages divided by `stageDivisor`, the life
// span by 100, an immortal race's life span as it is. Raises the number failure on an age that is not a
// number.
void scaleAgesInto(const LineRecord& race, LineRecord& creature, std::int32_t ageFactor,
                   std::int32_t stageDivisor);

// The paragraph the race dome shows about the race: its ages, power gain, attacks and leader, worded for
// its sex; empty for a race of neither sex. Raises the number failure on an age that is not a number.
std::string description(const LineRecord& race);

}  // namespace mrv::race
