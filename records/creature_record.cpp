/*
 * Builds blank creature and child records, composes identity codes and grades confidence values.
 * The header's line constants index the vector that each blank record is made from, so they must
 * stay below its line count.
 */
#include "records/creature_record.h"

#include "records/codec.h"
#include "records/markers.h"
#include "records/numbers.h"

#include <utility>
#include <vector>

namespace mrv::creature {

LineRecord newRecord() {
    // Lines not listed below stay as empty strings.
    std::vector<std::string> lines(kLineCount);
    const std::pair<int, const char*> filled[] = {
        {kHeader, kFileHeader},
        {kAge, "0"},
        {kOwnerConfidence, "25"},
        {kConfidence, "25"},
        {kHumour, "25"},
        {kStrengthPractice, "0"},
        {kIntelligencePractice, "0"},
        {kAscended, marker::kNo},
        {kGeneratorBonus, "0"},
        {kGeneration, "1"},
        {kSpecialAttack, marker::kNil},
        {kPowerPractice, "0"},
        {kFamiliarName, marker::kNil},
        {kLifeState, marker::kAlive},
        {kCounterMagic, "0"},
        {kMovementSequences, marker::kSequenceEnd},
        {kMovementSequences + 1, marker::kSequenceEnd},
        {kMovementSequences + 2, marker::kSequenceEnd},
        {kEndMark, "."},
    };
    for (const auto& [line, text] : filled) lines[static_cast<std::size_t>(line)] = text;
    return LineRecord(std::move(lines));
}

LineRecord newChildRecord() {
    std::vector<std::string> lines(kChildLineCount);
    lines[kChildEndMark] = "-";
    return LineRecord(std::move(lines));
}

// Element "água", moon phase "cheia", season "verão" and generation 1 end the code in "ÁGCHV1".
// Cutting by characters keeps the two-byte "á" whole; world and race codes are copied unchanged.
std::string identityCode(const IdentityParts& parts) {
    return std::string(marker::kCodeMark) + std::string(parts.worldCode) + std::string(parts.raceCode) +
           upperCase(firstCharacters(parts.element, 2)) + upperCase(firstCharacters(parts.moonPhase, 2)) +
           upperCase(firstCharacters(parts.season, 1)) + numberText(parts.generation);
}

// The bounds are exclusive: 34 is still level 2 and 35 is level 3. A new record's 25 gives level
// 2.
int confidenceLevel(std::int32_t confidence) {
    return confidence > 34 ? 3 : confidence > 15 ? 2 : 1;
}

// 6 is still level 1 and 7 is level 2.
int relationshipLevel(std::int32_t ownerConfidence) {
    return ownerConfidence > 45 ? 3 : ownerConfidence > 6 ? 2 : 1;
}

}  // namespace mrv::creature
