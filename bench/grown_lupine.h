#pragma once

#include "records/line_record.h"

#include <string>

namespace mrv::bench {

// A sturdy grown lupine, whole enough to open: its age past every stage, vitality 1000 and blows of 10
// to 40 (so that a fight lasts many turns), every picture `picture`, and the password given.
LineRecord grownLupine(const std::string& name, const std::string& code, const std::string& picture,
                       const std::string& sex, const std::string& password);

}  // namespace mrv::bench
