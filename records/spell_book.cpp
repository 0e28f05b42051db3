/*
 * Finds, reads and builds spell blocks in a book held as a flat list of lines. `locate` and
 * `spellNames` hand back the number of a block's mark line, which is the starting point `pairs`
 * expects, while `lines` lays a Block out again at the same offsets.
 */
#include "records/spell_book.h"

#include "records/codec.h"

namespace mrv::spell {

bool isSpell(const LineRecord& book, int first) {
    return book.line(first) == kMark;
}

int countSpells(const LineRecord& book) {
    int spells = 0;
    for (const std::string& line : book.lines()) {
        if (line.empty()) break;
        if (line == kMark) ++spells;
    }
    return spells;
}

std::vector<std::pair<int, std::string>> spellNames(const LineRecord& book) {
    std::vector<std::pair<int, std::string>> names;
    for (int line = 0; line < book.count(); ++line) {
        if (isSpell(book, line)) names.emplace_back(line, book.line(line + kName));
    }
    return names;
}

std::optional<int> locate(const LineRecord& book, std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::string wanted = upperCase(text);
    for (int line = 0; line < book.count(); ++line) {
        if (upperCase(book.line(line)).find(wanted) == std::string::npos) continue;
        if (line > 0 && isSpell(book, line - 1)) return line - 1;
        return std::nullopt;
    }
    return std::nullopt;
}

std::vector<Pair> pairs(const LineRecord& book, int first) {
    std::vector<Pair> found;
    // Stepping by two tests keys alone, so a value that reads "Fim" doesn't end the block.
    for (int key = first + kFirstPair; key < book.count() && book.line(key) != kEnd; key += 2)
        found.emplace_back(book.line(key), book.line(key + 1));
    return found;
}

std::vector<std::string> lines(const Block& block) {
    // The order must follow the header's offsets: these eight lines put the first key at
    // kFirstPair.
    std::vector<std::string> written = {kMark,      block.name,          block.kind,
                                        block.cost, block.permanentCost, block.picture,
                                        block.text, block.restriction};
    for (const auto& [key, value] : block.pairs) {
        written.push_back(key);
        written.push_back(value);
    }
    written.push_back(kEnd);
    return written;
}

}  // namespace mrv::spell
