/*
 * Checks the shipped spell book after readSpellBook() has split it into spells. A table lists the
 * seven spell classes, each with a kind and the keys it may write, and belongsTo() matches a spell
 * against one row. The tests use this to show that each class has a spell and each spell a class,
 * and then look closer at the spells that give familiars or change a race.
 */
#include "records/creature_record.h"
#include "records/numbers.h"
#include "tests/data/shipped/game_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace mrv::gamedata {
namespace {

namespace c = creature;

// The book holds keys as text, so line numbers are turned into the same decimal form before they
// are compared.
std::set<std::string> linesAsKeys(std::initializer_list<int> lines) {
    std::set<std::string> keys;
    for (int line : lines) keys.insert(std::to_string(line));
    return keys;
}

// The pairs each class of the spell-creation page writes.
struct SpellClass {
    // Used only to name the class in a failure message.
    const char* numeral;
    const char* kind;
    // The keys the class may write; a spell need not write them all.
    std::set<std::string> keys;
};

// The order matters: the familiar test takes class VII as kClasses[6].
const SpellClass kClasses[] = {
    {"I", "prim", {"Conf", "Humor"}},
    {"II", "prim", {"BF", "BI"}},
    {"III", "sec", linesAsKeys({c::kStrength, c::kIntelligence})},
    {"IV", "sec", linesAsKeys({c::kHighestHumour, c::kLowestHumour})},
    {"V", "terc",
     linesAsKeys({c::kRace, c::kCurrentPicture, c::kCurrentBlinkingPicture, c::kCurrentHappyPicture,
                  c::kCurrentSadPicture})},
    {"VI", "terc", linesAsKeys({c::kLifeState, c::kLifeSpan})},
    {"VII", "terc",
     linesAsKeys({c::kFamiliarName, c::kFamiliarPicture, c::kFamiliarBlinkingPicture, c::kFamiliarStrength,
                  c::kFamiliarIntelligence, c::kFamiliarElement, c::kFamiliarPower})},
};

// A subset test: a "prim" spell that writes only "Conf" is of class I, while one that writes
// "Conf" and "BF" fits no class. Spells without pairs are turned away first, since the loop would
// find nothing wrong with them.
bool belongsTo(const Spell& spell, const SpellClass& spellClass) {
    if (spell.kind != spellClass.kind || spell.pairs.empty()) return false;
    for (const auto& key : spell.keys()) {
        if (!spellClass.keys.contains(key)) return false;
    }
    return true;
}

class SpellBook : public ::testing::Test {
  protected:
    LineRecord book = loadShipped(kSpellBook);
    // Built from book, so it has to stay declared after it.
    std::vector<Spell> spells = readSpellBook(book);
};

TEST_F(SpellBook, HasNoEmptyLineForTheCountToStopAt) {
    for (int line = 0; line < book.count(); ++line) EXPECT_FALSE(book.line(line).empty()) << "line " << line;
}

TEST_F(SpellBook, EveryBlockIsWellFormed) {
    EXPECT_GE(spells.size(), 8u);
    std::set<std::string> races;
    for (const auto& race : kRaces) races.insert(race.name);
    for (const Spell& spell : spells) {
        SCOPED_TRACE(spell.name + " at line " + std::to_string(spell.firstLine));
        EXPECT_FALSE(spell.name.empty());
        EXPECT_FALSE(spell.text.empty());
        EXPECT_GE(spell.cost, 0);
        EXPECT_GE(spell.permanentCost, 0);
        if (spell.restriction != "Nil") {
            EXPECT_TRUE(races.contains(spell.restriction)) << spell.restriction;
        }
        for (const auto& [key, value] : spell.pairs) {
            if (spell.kind == "prim") {
                EXPECT_TRUE(
                    (std::set<std::string>{"IF", "IP", "II", "Conf", "Humor", "BF", "BI", "Pod"}.contains(
                        key)))
                    << key;
                EXPECT_NO_THROW(parseNumber(value)) << key;
                continue;
            }
            ASSERT_TRUE(spell.kind == "sec" || spell.kind == "terc") << spell.kind;
            const int line = parseNumber(key);
            EXPECT_GT(line, c::kCode) << "a spell must not rewrite a creature's header, name or code";
            EXPECT_LT(line, c::kEndMark);
            // A "terc" value may be text, such as a race or a picture name, so only "sec" values
            // have to be numbers.
            if (spell.kind == "sec") {
                EXPECT_NO_THROW(parseNumber(value)) << key;
            }
        }
    }
}

TEST_F(SpellBook, CoversAllSevenClasses) {
    for (const auto& spellClass : kClasses) {
        bool found = false;
        // The first loop finds a class that no spell covers, the second a spell that no class
        // covers; neither shows the other.
        for (const Spell& spell : spells) found = found || belongsTo(spell, spellClass);
        EXPECT_TRUE(found) << "class " << spellClass.numeral;
    }
    for (const Spell& spell : spells) {
        bool classified = false;
        for (const auto& spellClass : kClasses) classified = classified || belongsTo(spell, spellClass);
        EXPECT_TRUE(classified) << spell.name;
    }
}

TEST_F(SpellBook, FamiliarSpellsGiveWholeFamiliars) {
    for (const Spell& spell : spells) {
        if (!belongsTo(spell, kClasses[6])) continue;
        SCOPED_TRACE(spell.name + " at line " + std::to_string(spell.firstLine));
        // belongsTo() accepts some of the keys; a familiar has to come with all seven.
        EXPECT_EQ(spell.keys(), kClasses[6].keys);
        // The picture shown for the spell is that of the familiar it gives.
        EXPECT_EQ(spell.picture, spell.value(std::to_string(c::kFamiliarPicture)));
    }
    for (const Familiar& familiar : shippedFamiliars()) {
        SCOPED_TRACE(familiar.name);
        EXPECT_NE(familiar.name, "Nil");
        EXPECT_TRUE(kElements.contains(familiar.element)) << familiar.element;
        for (int attribute : {familiar.strength, familiar.intelligence, familiar.power}) {
            EXPECT_GE(attribute, 0);
            EXPECT_LE(attribute, 20);
        }
    }
}

TEST_F(SpellBook, RaceChangesNameAShippedRace) {
    std::set<std::string> races;
    for (const auto& race : kRaces) races.insert(race.name);
    for (const Spell& spell : spells) {
        const std::string race = spell.value(std::to_string(c::kRace));
        // An empty value means the spell does not change the race.
        if (spell.kind == "terc" && !race.empty()) {
            EXPECT_TRUE(races.contains(race)) << spell.name;
        }
    }
}

}  // namespace
}  // namespace mrv::gamedata
