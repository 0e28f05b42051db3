#pragma once

#include "records/line_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The spell book (".mg3"): spell blocks one after another, each addressed by the number of its first
// line. A block is "Feitiço", the name, the kind, the power and permanent power costs, a picture in
// "img3" or "Nil", the text shown when it is cast, a restriction ("Nil" or a text that must hold the
// caster's code or race), then key and value lines in pairs up to "Fim" in the place of a key.
namespace mrv::spell {

inline constexpr const char* kFileFilter = "Livros de Feitiços (*.mg3)|*.mg3";
inline constexpr const char* kMark = "Feitiço";
inline constexpr const char* kDeleted = "Apagado";
inline constexpr const char* kEnd = "Fim";
inline constexpr const char* kPrimary = "prim";
inline constexpr const char* kSecondary = "sec";
inline constexpr const char* kTertiary = "terc";

// Offsets from a spell's first line.
inline constexpr int kName = 1;
inline constexpr int kKind = 2;
inline constexpr int kCost = 3;
inline constexpr int kPermanentCost = 4;
inline constexpr int kPicture = 5;
inline constexpr int kText = 6;
inline constexpr int kRestriction = 7;
inline constexpr int kFirstPair = 8;

using Pair = std::pair<std::string, std::string>;

bool isSpell(const LineRecord& book, int first);
// The spells from the first line up to the first empty one.
int countSpells(const LineRecord& book);
// Every spell of the book, past empty lines too, each by its first line and its name.
std::vector<std::pair<int, std::string>> spellNames(const LineRecord& book);
// The spell whose block holds `text` first, in capitals or small letters alike, found in the line after
// its mark; nothing for a text found anywhere else, or nowhere.
std::optional<int> locate(const LineRecord& book, std::string_view text);
// The pairs of the spell at `first`, up to "Fim" or the book's end; a pair cut short by the end has an
// empty value.
std::vector<Pair> pairs(const LineRecord& book, int first);

struct Block {
    std::string name;
    std::string kind;
    std::string cost;
    std::string permanentCost;
    std::string picture;
    std::string text;
    std::string restriction;
    std::vector<Pair> pairs;
};
std::vector<std::string> lines(const Block& block);

}  // namespace mrv::spell
