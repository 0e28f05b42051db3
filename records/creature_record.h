#pragma once

#include "records/line_record.h"

#include <cstdint>
#include <string>
#include <string_view>

// The creature file: 113 numbered lines (a child's file has 117).
namespace mrv::creature {

inline constexpr int kLineCount = 113;
inline constexpr int kChildLineCount = 117;

inline constexpr std::int32_t kTicksPerYear = 816;
inline constexpr std::int32_t kTicksPerMonth = 68;

inline constexpr int kHeader = 0;
inline constexpr int kName = 1;
inline constexpr int kCode = 2;
inline constexpr int kRace = 3;
inline constexpr int kBirthElement = 4;
inline constexpr int kBirthSeason = 5;
inline constexpr int kBirthMoon = 6;
inline constexpr int kFirstChangeAge = 7;
inline constexpr int kSecondChangeAge = 8;
inline constexpr int kBirthAge = 9;
inline constexpr int kChildhoodAge = 10;
inline constexpr int kYouthAge = 11;
inline constexpr int kAdulthoodAge = 12;
inline constexpr int kSuperiorAge = 13;
inline constexpr int kLifeSpan = 14;
inline constexpr int kAge = 15;
inline constexpr int kPictureBeforeFirstChange = 16;
inline constexpr int kPictureAfterFirstChange = 17;
inline constexpr int kPictureAfterSecondChange = 18;
// Each stage from newborn on has four pictures in this order; the superior only the first two.
inline constexpr int kNewbornPictures = 19;
inline constexpr int kChildPictures = 23;
inline constexpr int kYouthPictures = 27;
inline constexpr int kAdultPictures = 31;
inline constexpr int kSuperiorPictures = 35;
inline constexpr int kNormalPicture = 0;
inline constexpr int kBlinkingPicture = 1;
inline constexpr int kHappyPicture = 2;
inline constexpr int kSadPicture = 3;
// Phrase groups of three, chosen by confidence level (or relationship level for the owner).
inline constexpr int kGreetings = 37;
inline constexpr int kFarewells = 40;
inline constexpr int kLeaveTaking = 43;
inline constexpr int kHowItIs = 44;
inline constexpr int kOwnerConfidence = 47;
inline constexpr int kOpinionsOfOwner = 48;
inline constexpr int kAgeAnswer = 51;
inline constexpr int kBirthAnswer = 52;
inline constexpr int kBirthYear = 53;
inline constexpr int kFather = 54;
inline constexpr int kMother = 55;
inline constexpr int kStrength = 56;
inline constexpr int kIntelligence = 57;
inline constexpr int kConfidence = 58;
inline constexpr int kHumour = 59;
inline constexpr int kHighestHumour = 60;
inline constexpr int kLowestHumour = 61;
inline constexpr int kMaxPower = 62;
inline constexpr int kPower = 63;
inline constexpr int kStrengthPractice = 64;
inline constexpr int kIntelligencePractice = 65;
inline constexpr int kAscended = 66;
inline constexpr int kPassword = 67;
inline constexpr int kGeneratorBonus = 68;
inline constexpr int kGeneration = 69;
inline constexpr int kSpecialAttack = 70;
inline constexpr int kAffinities = 80;
inline constexpr int kStagePowerGain = 81;
inline constexpr int kPowerPractice = 82;
inline constexpr int kHappyPhrase = 83;
inline constexpr int kSadPhrase = 84;
inline constexpr int kRacePhrases = 85;
inline constexpr int kCurrentPicture = 88;
inline constexpr int kCurrentBlinkingPicture = 89;
inline constexpr int kCurrentHappyPicture = 90;
inline constexpr int kCurrentSadPicture = 91;
// Movement scheme k (0, 1, 2): trigger word at kTriggerWords + 2k, taught phrase at kTaughtPhrases + 2k.
inline constexpr int kTriggerWords = 92;
inline constexpr int kTaughtPhrases = 93;
inline constexpr int kFamiliarName = 98;
inline constexpr int kFamiliarPicture = 99;
inline constexpr int kFamiliarBlinkingPicture = 100;
inline constexpr int kFamiliarStrength = 101;
inline constexpr int kFamiliarIntelligence = 102;
inline constexpr int kFamiliarElement = 103;
inline constexpr int kCreator = 104;
inline constexpr int kSex = 105;
inline constexpr int kLifeState = 106;
inline constexpr int kFamiliarPower = 107;
inline constexpr int kCounterMagic = 108;
inline constexpr int kMovementSequences = 109;
inline constexpr int kEndMark = 112;

inline constexpr int kChildEndMark = 116;

inline constexpr const char* kFileHeader = "Morvelo III";
inline constexpr const char* kFileFilter = "Morvelo (*.mrv)|*.mrv";
// Where a close with no creature bound writes, relative to the working directory.
inline constexpr const char* kFallbackFile = "erro.mrv";

LineRecord newRecord();
LineRecord newChildRecord();

struct IdentityParts {
    std::string_view worldCode;
    std::string_view raceCode;
    std::string_view element;
    std::string_view moonPhase;
    std::string_view season;
    std::int32_t generation;
};

// "#", world code, race code, two letters of the element, two of the moon phase, one of the season
// (all in upper case), then the generation.
std::string identityCode(const IdentityParts& parts);

// 1, 2 above 15, 3 above 34.
int confidenceLevel(std::int32_t confidence);
// 1, 2 above 6, 3 above 45.
int relationshipLevel(std::int32_t ownerConfidence);

}  // namespace mrv::creature

// The ten lines of a special attack, in creature lines 70 to 79 and in each attack block of a race.
namespace mrv::attack {

inline constexpr int kName = 0;
inline constexpr int kKind = 1;
inline constexpr int kPicture = 2;
inline constexpr int kAttribute = 3;
inline constexpr int kHealing = 4;
inline constexpr int kDamage = 5;
inline constexpr int kRaisesOwnIntelligence = 6;
inline constexpr int kLowersOpponentIntelligence = 7;
inline constexpr int kRaisesOwnStrength = 8;
inline constexpr int kLowersOpponentStrength = 9;
inline constexpr int kLineCount = 10;

}  // namespace mrv::attack
