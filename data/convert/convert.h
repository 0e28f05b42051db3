#pragma once

#include "records/line_record.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The game's texts are kept as UTF-8 sources and shipped in Windows-1252 with CR LF line ends.
namespace mrv::text {

// Splits a source as the game splits its files: at CR LF, lone CR or lone LF, with no extra empty
// line for a line end at the very end.
std::vector<std::string> sourceLines(std::string_view utf8);

// The record a source becomes in the program folder. A rich-text source has every character beyond
// ASCII written as an RTF escape of its Windows-1252 byte, so the document reads the same whatever
// code page its reader assumes. Raises std::runtime_error naming the file, line and character when a
// character cannot be held by Windows-1252.
LineRecord convertSource(std::string_view relativePath, std::string_view utf8);

// Converts every file under `sources` into the same relative path under `programFolder`. Every source
// is checked before anything is written, so a refused character leaves the program folder untouched.
void convertTree(const std::filesystem::path& sources, const std::filesystem::path& programFolder);

}  // namespace mrv::text
