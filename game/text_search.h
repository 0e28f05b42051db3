#pragma once

#include <string_view>

namespace mrv {

// The game looks for words in what the player says and in its own files by exact, case-sensitive
// substrings; an empty word is found nowhere.
inline bool holds(std::string_view text, std::string_view part) {
    return !part.empty() && text.find(part) != std::string_view::npos;
}

}  // namespace mrv
