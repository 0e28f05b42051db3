#pragma once

#include "records/line_record.h"

#include <string_view>

namespace mrv {

// A creature's password line holds a salted Argon2id digest in libsodium's one-line string form.
// Files from before digests hold the plain text, which still verifies by exact comparison.

void setPassword(LineRecord& creature, std::string_view typed);
// A digest that asks for more memory than the game's own or more than twice its passes, and an
// overlong line that begins as a digest, match no text at all.
bool verifyPassword(const LineRecord& creature, std::string_view typed);

// True only for a whole, well-formed Argon2id string of at most 256 characters (the game's own are
// about 100); no plain password a player would type is one.
bool isPasswordDigest(std::string_view line);

}  // namespace mrv
