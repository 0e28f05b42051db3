#pragma once

#include <string>
#include <string_view>

namespace mrv {

// The extension of a picture path after its last dot, without the dot ("" when it has none).
std::string pictureExtension(std::string_view path);

// Raises "Unknown picture file extension (.%s)" unless the path names a picture type the game shows:
// checked before the file is opened, so an empty name fails here.
void requireKnownPictureType(std::string_view path);

}  // namespace mrv
