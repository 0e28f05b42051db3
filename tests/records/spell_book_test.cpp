/*
 * Pins how spells are laid out in a book held as a list of lines. A block opens with the mark
 * "Feitiço", has seven fixed lines from name to restriction, then pairs of lines, and closes with
 * "Fim". The tests hand literal lines to the counting, pair reading and searching functions, and
 * check the writer against the same layout.
 */
#include "records/spell_book.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mrv {
namespace {

using Lines = std::vector<std::string>;

LineRecord book(const Lines& lines) {
    return LineRecord(lines);
}

// Marks are counted, not closing lines: in the second case "Feitiço" occurs twice and the block
// headed "Apagado" adds nothing. In the third an empty line hides the second mark, giving 1.
TEST(SpellBook, CountsSpellsUpToTheFirstEmptyLine) {
    const struct {
        Lines lines;
        int spells;
    } cases[] = {
        {{}, 0},
        {{"Feitiço", "Luz", "Fim", "Apagado", "Sombra", "ERRO", "Feitiço"}, 2},
        {{"Feitiço", "", "Feitiço"}, 1},
        {{"", "Feitiço"}, 0},
    };
    for (const auto& sample : cases) EXPECT_EQ(spell::countSpells(book(sample.lines)), sample.spells);
}

TEST(SpellBook, PairsRunToFimOrTheEndOfABookCutShort) {
    const Lines head = {"Feitiço", "Luz", "prim", "1", "0", "Nil", "Brilha.", "Nil"};
    const struct {
        const char* what;
        Lines tail;
        std::vector<spell::Pair> pairs;
    } cases[] = {
        {"none", {"Fim"}, {}},
        {"two", {"Conf", "1", "IF", "2", "Fim", "Feitiço"}, {{"Conf", "1"}, {"IF", "2"}}},
        {"no Fim", {"Conf", "1"}, {{"Conf", "1"}}},
        {"a value cut off", {"Conf", "1", "IF"}, {{"Conf", "1"}, {"IF", ""}}},
        {"a block cut before its pairs", {}, {}},
    };
    for (const auto& sample : cases) {
        Lines lines = head;
        lines.insert(lines.end(), sample.tail.begin(), sample.tail.end());
        EXPECT_EQ(spell::pairs(book(lines), 0), sample.pairs) << sample.what;
    }
}

TEST(SpellBook, LocatesASpellByTextInTheLineAfterItsMark) {
    const LineRecord spells = book({"Luz", "Feitiço", "Luz Forte", "prim", "Feitiço", "Sombra"});
    const struct {
        const char* text;
        std::optional<int> found;
    } cases[] = {
        {"Forte", 1},           {"Luz", std::nullopt}, {"Som", 4},
        {"prim", std::nullopt}, {"", std::nullopt},    {"x", std::nullopt},
    };
    for (const auto& sample : cases)
        EXPECT_EQ(spell::locate(spells, sample.text), sample.found) << sample.text;
}

TEST(SpellBook, ABlockIsWrittenInItsOrderEndingInFim) {
    EXPECT_EQ(spell::lines({.name = "Luz",
                            .kind = "sec",
                            .cost = "0",
                            .permanentCost = "5",
                            .picture = "Nil",
                            .text = "Brilha.",
                            .restriction = "Nil",
                            .pairs = {{"56", "1"}}}),
              (Lines{"Feitiço", "Luz", "sec", "0", "5", "Nil", "Brilha.", "Nil", "56", "1", "Fim"}));
}

}  // namespace
}  // namespace mrv
