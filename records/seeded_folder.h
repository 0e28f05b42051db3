#pragma once

#include <string>
#include <vector>

namespace mrv {

// Copies into the folder `player` every file below the folder `shipped` that `player` lacks, making
// the folders it needs. A file already in `player` is the player's and stays as it is, whatever the
// shipped one holds, so a newer game brings its new files and loses no save. Each copy appears whole
// or not at all, and two copies of the game seeding the same folder at once each end with every file
// whole. Gives the paths, relative to `shipped`, of the files it could not copy, which the next seeding
// tries again.
std::vector<std::string> seedFolder(const std::string& shipped, const std::string& player);

}  // namespace mrv
