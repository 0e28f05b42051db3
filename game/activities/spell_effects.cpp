#include "game/activities/spell_effects.h"

#include "game/life/open_creature.h"
#include "records/creature_record.h"
#include "records/numbers.h"
#include "records/spell_book.h"

#include <string_view>

namespace mrv {
namespace {

namespace c = creature;

constexpr int kNoLine = -1;

// A "prim" key: the caster's live value it moves and the line it moves on a target.
struct PrimaryKey {
    std::string_view key;
    ValueCell& (*live)(OpenCreature&);
    int targetLine;
};

const PrimaryKey kPrimaryKeys[] = {
    {"IF", [](OpenCreature& o) -> ValueCell& { return o.strengthPractice(); }, c::kStrengthPractice},
    {"IP", [](OpenCreature& o) -> ValueCell& { return o.powerPractice(); }, c::kPowerPractice},
    {"II", [](OpenCreature& o) -> ValueCell& { return o.intelligencePractice(); }, c::kIntelligencePractice},
    {"Conf", [](OpenCreature& o) -> ValueCell& { return o.liveConfidence(); }, c::kConfidence},
    {"Humor", [](OpenCreature& o) -> ValueCell& { return o.liveHumour(); }, c::kHumour},
    {"BF", [](OpenCreature& o) -> ValueCell& { return o.strengthBonus(); }, kNoLine},
    {"BI", [](OpenCreature& o) -> ValueCell& { return o.intelligenceBonus(); }, kNoLine},
    {"Pod", [](OpenCreature& o) -> ValueCell& { return o.livePower(); }, c::kPower},
};

const PrimaryKey* primaryKey(std::string_view key) {
    for (const PrimaryKey& known : kPrimaryKeys) {
        if (known.key == key) return &known;
    }
    return nullptr;
}

// The line a "sec" or "terc" pair may change in `record`, or kNoLine.
int writableLine(const LineRecord& record, const std::string& key) {
    const std::int32_t line = parseNumber(key);
    if (line == c::kPassword || line < 0 || line >= record.count()) return kNoLine;
    return line;
}

// Changes the line a "sec" or "terc" pair names; true when the kind is one of the two.
bool castOnLine(LineRecord& record, const std::string& kind, const std::string& key,
                const std::string& value) {
    if (kind != spell::kSecondary && kind != spell::kTertiary) return false;
    const int line = writableLine(record, key);
    if (line == kNoLine) return true;
    if (kind == spell::kSecondary)
        record.addNumber(line, parseNumber(value));
    else
        record.setLine(line, value);
    return true;
}

}  // namespace

void castOnCaster(OpenCreature& caster, const std::string& kind, const std::string& key,
                  const std::string& value) {
    if (castOnLine(caster.record(), kind, key, value) || kind != spell::kPrimary) return;
    if (const PrimaryKey* known = primaryKey(key)) known->live(caster).addNumber(parseNumber(value));
}

void castOnTarget(LineRecord& target, const std::string& kind, const std::string& key,
                  const std::string& value) {
    if (castOnLine(target, kind, key, value) || kind != spell::kPrimary) return;
    const PrimaryKey* known = primaryKey(key);
    if (known && known->targetLine != kNoLine) target.addNumber(known->targetLine, parseNumber(value));
}

}  // namespace mrv
