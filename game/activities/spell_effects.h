#pragma once

#include "records/line_record.h"

#include <string>

namespace mrv {

class OpenCreature;

// What one pair of a spell does. "prim" pairs name a value by a key and act on the caster's live
// values or on a target's saved lines; "sec" pairs add to a creature line and "terc" pairs replace one.
// Spell books come from other players, so no pair reaches the password line, and a line the record does
// not have is left alone. A key or value that should be a number and is not raises the number failure.
void castOnCaster(OpenCreature& caster, const std::string& kind, const std::string& key,
                  const std::string& value);
void castOnTarget(LineRecord& target, const std::string& kind, const std::string& key,
                  const std::string& value);

}  // namespace mrv
