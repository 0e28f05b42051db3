// A creature file from another player: every number the game reads from it, and the password check
// against whatever its password line holds, which must stay as cheap as the game's own digest.
#include "records/creature_record.h"
#include "records/password.h"
#include "records/world_record.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    const LineRecord creature = fuzz::recordOf(data, size);
    // The ages, the attributes and their practice, the special attack and the familiar's values.
    for (int line : {7,  8,  9,  10, 11, 12, 13, 14, 15, 53, 56, 57, 58, 59,  60,  61, 62,
                     63, 64, 65, 68, 69, 74, 75, 76, 77, 78, 79, 81, 82, 101, 102, 107}) {
        fuzz::tolerateFailure([&] { creature.number(line); });
    }
    fuzz::tolerateFailure([&] { world::representativeness(creature); });
    // Digests this costly are the game's own; a stranger's line is held to them, never above.
    const bool digest = isPasswordDigest(creature.line(creature::kPassword));
    if (!digest || size < 512) verifyPassword(creature, "gato");
    return 0;
}
