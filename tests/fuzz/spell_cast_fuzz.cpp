// A spell from another player's book cast on a creature file from yet another: every spell of the
// book is cast, pair by pair, on the target as the magic window does. Whatever the two files hold, the
// target keeps its number of lines and its password, and it is written out and read back unchanged.
#include "game/activities/spell_effects.h"
#include "records/creature_record.h"
#include "records/numbers.h"
#include "records/spell_book.h"
#include "tests/fuzz/fuzz_input.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    FuzzedDataProvider input(data, size);
    const LineRecord book = LineRecord::fromFileBytes(input.ConsumeRandomLengthString());
    const LineRecord original = LineRecord::fromFileBytes(input.ConsumeRemainingBytesAsString());
    for (int first = 0; first < book.count(); ++first) {
        if (!spell::isSpell(book, first)) continue;
        LineRecord target = original;
        fuzz::tolerateFailure([&] {
            fuzz::tolerateFailure([&] { target.number(creature::kCounterMagic); });
            for (const auto& [key, value] : spell::pairs(book, first))
                castOnTarget(target, book.line(first + spell::kKind), key, value);
        });
        fuzz::require(target.count() == original.count());
        fuzz::require(target.line(creature::kPassword) == original.line(creature::kPassword));
        fuzz::require(LineRecord::fromFileBytes(target.toFileBytes()) == target);
    }
    return 0;
}
