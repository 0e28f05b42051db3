/*
 * Finds the extension of a picture path and throws for one outside a fixed list, judging by the
 * name alone.
 */
#include "kit/picture_names.h"

#include "records/failure.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace mrv {

std::string pictureExtension(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    const auto dot = path.find_last_of('.');
    // A dot before the last separator belongs to a folder: in "a.b/c" the dot is at 1 and the
    // slash at 3, so the result is empty.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return std::string(path.substr(dot + 1));
}

void requireKnownPictureType(std::string_view path) {
    static constexpr std::array<std::string_view, 6> kKnown = {"bmp", "dib", "ico", "png", "jpg", "jpeg"};
    const std::string extension = pictureExtension(path);
    // Lowered in a copy, so "x.GIF" is compared as "gif" but the failure quotes "GIF".
    std::string lower = extension;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (std::find(kKnown.begin(), kKnown.end(), lower) == kKnown.end()) {
        throw Failure(failure_text::unknownPictureExtension(extension));
    }
}

}  // namespace mrv
