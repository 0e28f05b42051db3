#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

// The game's largest files (a spell book of a hundred thousand lines) are a few megabytes: a file
// past this is refused rather than read into memory.
inline constexpr std::size_t kLargestFileBytes = 16u << 20;

// Whole-file reads and writes of raw bytes. Both raise the game's failure with its texts.
std::string readWholeFile(const std::string& path);

// Writes a temporary file beside the target, flushes it to disk, renames it over the target and
// flushes the folder: the file is written whole or not at all, and the old file stays as it was on any
// failure. The temporaries that earlier saves of the same target left when they were killed are
// removed first.
void writeWholeFileAtomically(const std::string& path, std::string_view bytes);
// The same, unless `known` says the file already holds these bytes and it is still there as a file: then
// nothing is written. `known` holds what the file was last read with or written with by the game; it takes
// the bytes once they are written.
void writeWholeFileIfChanged(const std::string& path, std::string_view bytes,
                             std::optional<std::string>& known);

// The same, but only where no file of that name is: a file that is there, or that another writer
// puts there meanwhile, stays as it is and the answer is false.
bool writeNewFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace mrv
