#include "records/world_record.h"

#include "records/creature_record.h"
#include "records/markers.h"
#include "records/numbers.h"

namespace mrv::world {

namespace c = mrv::creature;

const std::array<SoulField, 22> kSoulFields = {{
    {17, c::kRacePhrases + 2, c::kRacePhrases},
    {18, c::kFamiliarName, c::kFamiliarName},
    {19, c::kFamiliarPicture, c::kFamiliarPicture},
    {20, c::kFamiliarBlinkingPicture, c::kFamiliarBlinkingPicture},
    {21, c::kFamiliarStrength, c::kFamiliarStrength},
    {22, c::kFamiliarIntelligence, c::kFamiliarIntelligence},
    {23, c::kFamiliarPower, c::kFamiliarPower},
    {24, c::kFamiliarElement, c::kFamiliarElement},
    {25, c::kHighestHumour, c::kHighestHumour},
    {26, c::kLowestHumour, c::kLowestHumour},
    {27, c::kGeneratorBonus, c::kGeneratorBonus},
    {28, c::kAffinities, c::kAffinities},
    {53, c::kSpecialAttack + 0, c::kSpecialAttack + 0},
    {54, c::kSpecialAttack + 1, c::kSpecialAttack + 1},
    {55, c::kSpecialAttack + 2, c::kSpecialAttack + 2},
    {56, c::kSpecialAttack + 3, c::kSpecialAttack + 3},
    {57, c::kSpecialAttack + 4, c::kSpecialAttack + 4},
    {58, c::kSpecialAttack + 5, c::kSpecialAttack + 5},
    {59, c::kSpecialAttack + 6, c::kSpecialAttack + 6},
    {60, c::kSpecialAttack + 7, c::kSpecialAttack + 7},
    {61, c::kSpecialAttack + 8, c::kSpecialAttack + 8},
    {62, c::kSpecialAttack + 9, c::kSpecialAttack + 9},
}};

const std::array<LinePair, 7> kYuleFamiliarFields = {{
    {41, c::kFamiliarName},
    {42, c::kFamiliarPicture},
    {43, c::kFamiliarBlinkingPicture},
    {44, c::kFamiliarStrength},
    {45, c::kFamiliarIntelligence},
    {46, c::kFamiliarPower},
    {47, c::kFamiliarElement},
}};

int elementScoreLine(std::string_view element) {
    for (std::size_t i = 0; i < kScoreOrder.size(); ++i) {
        if (kScoreOrder[i] == element) return kFirstElementScore + static_cast<int>(i);
    }
    return -1;
}

void keepSoul(LineRecord& world, const LineRecord& deadCreature) {
    for (const auto& field : kSoulFields)
        world.setLine(field.worldLine, deadCreature.line(field.fromDeadLine));
}

void inheritSoul(const LineRecord& world, LineRecord& newborn) {
    // Without this check an empty slot would write "Nil" over the newborn's first race phrase
    // line.
    if (soulSlotEmpty(world)) return;
    for (const auto& field : kSoulFields) newborn.setLine(field.toNewbornLine, world.line(field.worldLine));
}

bool soulSlotEmpty(const LineRecord& world) {
    return world.line(kSoulSlot) == marker::kNil;
}

std::int32_t representativeness(const LineRecord& creature) {
    std::int32_t sum = creature.number(c::kStrength);
    sum = add(sum, creature.number(c::kIntelligence));
    sum = add(sum, creature.number(c::kMaxPower));
    sum = add(sum, creature.number(c::kGeneratorBonus));
    sum = add(sum, creature.number(c::kHighestHumour));
    // Subtracted, so a negative lowest humour raises the total: highest 5 and lowest -2 add 7.
    sum = subtract(sum, creature.number(c::kLowestHumour));
    return add(sum, divide(creature.number(c::kAge), c::kTicksPerYear));
}

}  // namespace mrv::world
