// The world file, and the soul a dead creature leaves in it for the next newborn.
#include "records/world_record.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    const std::size_t half = size / 2;
    LineRecord file = fuzz::recordOf(data, half);
    const LineRecord dead = fuzz::recordOf(data + half, size - half);
    for (int line = 0; line < world::kLineCount; ++line) {
        fuzz::tolerateFailure([&] { file.number(line); });
        world::elementScoreLine(file.line(line));
    }
    const int lines = file.count();
    world::keepSoul(file, dead);
    fuzz::require(file.count() == lines);
    LineRecord newborn = dead;
    world::inheritSoul(file, newborn);
    fuzz::require(newborn.count() == dead.count());
    world::soulSlotEmpty(file);
    return 0;
}
