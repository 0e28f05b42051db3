// A race file from another player, as a new creature takes its ages from it.
#include "records/creature_record.h"
#include "records/race_record.h"
#include "tests/fuzz/fuzz_input.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    if (size < 8) return 0;
    std::int32_t ageFactor = 0;
    std::int32_t stageDivisor = 0;
    std::memcpy(&ageFactor, data, 4);
    std::memcpy(&stageDivisor, data + 4, 4);
    const LineRecord race = fuzz::recordOf(data + 8, size - 8);
    LineRecord creature(std::vector<std::string>(creature::kLineCount, "0"));
    fuzz::tolerateFailure([&] { race::scaleAgesInto(race, creature, ageFactor, stageDivisor); });
    fuzz::require(creature.count() == creature::kLineCount);
    return 0;
}
