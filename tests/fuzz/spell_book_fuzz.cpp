// A spell book from another player: counting, finding and reading every spell, and writing a block
// back out as the spell creation does.
#include "records/spell_book.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    const LineRecord book = fuzz::recordOf(data, size);
    const int spells = spell::countSpells(book);
    fuzz::require(spells >= 0);
    // Each line is tried as the start of a spell, not just the multiples of a block's length, so
    // blocks that overlap or begin at an odd line are read too.
    for (int first = 0; first < book.count(); ++first) {
        if (!spell::isSpell(book, first)) continue;
        const std::optional<int> found = spell::locate(book, book.line(first + spell::kName));
        // The search goes by name, so the hit need not be the block at first; a miss is allowed,
        // but a hit must itself be a spell.
        fuzz::require(!found || spell::isSpell(book, *found));
        spell::Block block{book.line(first + spell::kName),        book.line(first + spell::kKind),
                           book.line(first + spell::kCost),        book.line(first + spell::kPermanentCost),
                           book.line(first + spell::kPicture),     book.line(first + spell::kText),
                           book.line(first + spell::kRestriction), spell::pairs(book, first)};
        const LineRecord written(spell::lines(block));
        fuzz::require(spell::isSpell(written, 0));
        fuzz::require(spell::pairs(written, 0) == block.pairs);
    }
    return 0;
}
