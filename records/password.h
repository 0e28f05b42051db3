#pragma once

#include "records/line_record.h"

#include <string_view>

namespace mrv {

// A creature's password line holds a salted Argon2id digest in libsodium's one-line string form.
// Files from before digests hold the plain text, which still verifies by exact comparison.

void setPassword(LineRecord& creature, std::string_view typed);
bool verifyPassword(const LineRecord& creature, std::string_view typed);

// True only for a whole, well-formed Argon2id string; no plain password a player would type is one.
bool isPasswordDigest(std::string_view line);

}  // namespace mrv
