/*
 * Builds a complete creature record in memory from the few values the caller passes. It starts
 * from a new record, writes a table of fixed lines over it, fills the picture and special attack
 * lines in ranges, and sets the password. Nothing is written to disk here; the caller saves the
 * returned record.
 */
#include "bench/grown_lupine.h"

#include "records/creature_record.h"
#include "records/password.h"

#include <utility>

namespace mrv::bench {

namespace c = creature;

LineRecord grownLupine(const std::string& name, const std::string& code, const std::string& picture,
                       const std::string& sex, const std::string& password) {
    LineRecord record = c::newRecord();
    // The age of 2000 lies beyond the last stage age, 400, and far below the life span of 90000.
    const std::pair<int, std::string> lines[] = {
        {c::kName, name},
        {c::kCode, code},
        {c::kFirstChangeAge, "10"},
        {c::kSecondChangeAge, "20"},
        {c::kBirthAge, "30"},
        {c::kChildhoodAge, "100"},
        {c::kYouthAge, "200"},
        {c::kAdulthoodAge, "300"},
        {c::kSuperiorAge, "400"},
        {c::kHumour, "25"},
        {c::kHighestHumour, "40"},
        {c::kLowestHumour, "10"},
        {c::kStagePowerGain, "2"},
        {c::kAge, "2000"},
        {c::kLifeSpan, "90000"},
        {c::kStrength, "20"},
        {c::kIntelligence, "30"},
        {c::kMaxPower, "200"},
        {c::kPower, "200"},
        {c::kCurrentPicture, picture},
        {c::kCurrentBlinkingPicture, picture},
        {c::kCurrentHappyPicture, picture},
        {c::kCurrentSadPicture, picture},
        {c::kRace, "Lupino"},
        {c::kCreator, "Banca"},
        {c::kSex, sex},
        {c::kSpecialAttack, "Mordida Lunar"},
        {c::kSpecialAttack + 1, "1"},
        {c::kSpecialAttack + 2, "lpat1.bmp"},
        {c::kSpecialAttack + 3, "For"},
        {c::kSpecialAttack + 4, "5"},
        {c::kSpecialAttack + 5, "25"},
    };
    for (const auto& [line, text] : lines) record.setLine(line, text);
    // Both ends are included, so every line from the first picture to the superior stage's
    // blinking one names the same picture.
    for (int line = c::kPictureBeforeFirstChange; line <= c::kSuperiorPictures + c::kBlinkingPicture; ++line)
        record.setLine(line, picture);
    // The table stops at the sixth line of the special attack; these are the four after it.
    for (int line = c::kSpecialAttack + 6; line <= c::kSpecialAttack + 9; ++line) record.setLine(line, "0");
    setPassword(record, password);
    return record;
}

}  // namespace mrv::bench
