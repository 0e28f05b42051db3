#include "records/race_record.h"

#include "records/markers.h"
#include "records/numbers.h"

namespace mrv::race {

namespace c = mrv::creature;

const std::array<LineCopy, 47> kCopiedIntoCreature = [] {
    std::array<LineCopy, 47> copies{};
    std::size_t next = 0;
    auto copy = [&](int raceLine, int creatureLine, int count) {
        for (int i = 0; i < count; ++i) copies[next++] = {raceLine + i, creatureLine + i};
    };
    copy(kName, c::kRace, 1);
    copy(kFirstChangeAge, c::kFirstChangeAge, 3);
    copy(kStagePictures, c::kPictureBeforeFirstChange, kStagePictureCount);
    copy(kGreetings, c::kGreetings, 3);
    copy(kFarewells, c::kFarewells, 3);
    copy(kLeaveTaking, c::kLeaveTaking, 1);
    copy(kHowItIs, c::kHowItIs, 3);
    copy(kOpinionsOfOwner, c::kOpinionsOfOwner, 3);
    copy(kAgeAnswer, c::kAgeAnswer, 2);
    copy(kStagePowerGain, c::kStagePowerGain, 1);
    copy(kHappyPhrase, c::kHappyPhrase, 2);
    copy(kRacePhrases, c::kRacePhrases, 3);
    copy(kSex, c::kSex, 1);
    return copies;
}();

const std::array<LineCopy, 5> kScaledIntoCreature = {{
    {kChildhoodAge, c::kChildhoodAge},
    {kYouthAge, c::kYouthAge},
    {kAdulthoodAge, c::kAdulthoodAge},
    {kSuperiorAge, c::kSuperiorAge},
    {kLifeSpan, c::kLifeSpan},
}};

void scaleAgesInto(const LineRecord& race, LineRecord& creature, std::int32_t ageFactor,
                   std::int32_t stageDivisor) {
    for (const LineCopy& scaled : kScaledIntoCreature) {
        const std::string& value = race.line(scaled.raceLine);
        if (scaled.raceLine == kLifeSpan && value == marker::kImmortal) {
            creature.setLine(scaled.creatureLine, value);
            continue;
        }
        const std::int32_t divisor = scaled.raceLine == kLifeSpan ? 100 : stageDivisor;
        creature.setNumber(scaled.creatureLine,
                           divide(multiply(race.number(scaled.raceLine), ageFactor), divisor));
    }
}

}  // namespace mrv::race
