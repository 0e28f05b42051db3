/*
 * Loads the files laid beside the program and turns them into plain structures for the data tests.
 * Paths keep the game's backslash form until shippedPath() resolves them. Familiars come from two
 * sources, the world file and the spell book, and both are first written into a new creature
 * record so that a single function can read them out.
 */
#include "tests/data/shipped/game_data.h"

#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/numbers.h"
#include "records/world_record.h"

#include <filesystem>
#include <stdexcept>

namespace mrv::gamedata {

namespace c = creature;

std::string shippedPath(std::string_view relative) {
    return dataPath(kProgramFolder, relative);
}

LineRecord loadShipped(std::string_view relative) {
    LineRecord record;
    record.load(shippedPath(relative));
    return record;
}

bool shippedFolderExists(std::string_view folder) {
    return std::filesystem::is_directory(shippedPath(folder));
}

// The extension is compared with its case, and the order is whatever the file system gives. A
// missing folder makes the iterator throw.
std::vector<std::string> domainFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(shippedPath("dominios"))) {
        if (entry.path().extension() == ".dom")
            files.push_back("dominios\\" + entry.path().filename().string());
    }
    return files;
}

std::set<std::string> Spell::keys() const {
    std::set<std::string> keys;
    for (const auto& pair : pairs) keys.insert(pair.first);
    return keys;
}

// The first pair with the key wins. An absent key and an empty value both give "".
std::string Spell::value(std::string_view key) const {
    for (const auto& [k, v] : pairs) {
        if (k == key) return v;
    }
    return "";
}

std::vector<Spell> readSpellBook(const LineRecord& book) {
    std::vector<Spell> spells;
    // The number in the message is the record's index, counted from 0.
    auto broken = [](int line, const std::string& what) {
        return std::runtime_error("line " + std::to_string(line) + ": " + what);
    };
    int s = 0;
    while (s < book.count()) {
        if (book.line(s) != "Feitiço") throw broken(s, "a block must start with \"Feitiço\"");
        Spell spell;
        spell.firstLine = s;
        spell.name = book.line(s + 1);
        spell.kind = book.line(s + 2);
        spell.cost = book.number(s + 3);
        spell.permanentCost = book.number(s + 4);
        spell.picture = book.line(s + 5);
        spell.text = book.line(s + 6);
        spell.restriction = book.line(s + 7);
        // With two pairs, a block starting at 0 has its fixed lines at 0-7, pairs at 8-9 and
        // 10-11, and "Fim" at 12, so the next block starts at 13.
        int key = s + 8;
        // Only key positions are compared, so a value that reads "Fim" does not end the block.
        for (; book.line(key) != "Fim"; key += 2) {
            if (key + 1 >= book.count()) throw broken(s, "the block has no \"Fim\"");
            spell.pairs.emplace_back(book.line(key), book.line(key + 1));
        }
        spells.push_back(std::move(spell));
        s = key + 1;
    }
    return spells;
}

namespace {

Familiar familiarOf(const LineRecord& creature) {
    return {creature.line(c::kFamiliarName),
            creature.line(c::kFamiliarPicture),
            creature.line(c::kFamiliarBlinkingPicture),
            creature.number(c::kFamiliarStrength),
            creature.number(c::kFamiliarIntelligence),
            creature.number(c::kFamiliarPower),
            creature.line(c::kFamiliarElement)};
}

}  // namespace

std::vector<Familiar> shippedFamiliars() {
    const LineRecord world = loadShipped(world::kFile);
    LineRecord blessed = c::newRecord();
    for (const auto& field : world::kYuleFamiliarFields)
        blessed.setLine(field.creatureLine, world.line(field.worldLine));
    std::vector<Familiar> familiars = {familiarOf(blessed)};
    for (const Spell& spell : readSpellBook(loadShipped(kSpellBook))) {
        // Keys are line numbers of a creature record written as text, so a spell that sets the
        // familiar's name line is one that calls a familiar.
        if (!spell.keys().contains(std::to_string(c::kFamiliarName))) continue;
        LineRecord caster = c::newRecord();
        for (const auto& [key, value] : spell.pairs) caster.setLine(parseNumber(key), value);
        familiars.push_back(familiarOf(caster));
    }
    return familiars;
}

}  // namespace mrv::gamedata
