#pragma once

#include "kit/controls.h"

#include <algorithm>
#include <cmath>

namespace mrv {

// The text-field colours of the elements run from pale green to black, so text on them takes
// whichever of black and white stands out.
inline Color readableTextOn(Color field) {
    const int luminance = 299 * field.red + 587 * field.green + 114 * field.blue;
    return luminance > 125000 ? Color{0, 0, 0} : Color{255, 255, 255};
}

// How far apart two colours stand for the eye, from 1 (the same) to 21 (black on white).
inline double contrastRatio(Color first, Color second) {
    const auto luminance = [](Color color) {
        const auto channel = [](std::uint8_t value) {
            const double share = value / 255.0;
            return share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(color.red) + 0.7152 * channel(color.green) + 0.0722 * channel(color.blue);
    };
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The contrast below which ordinary text is hard to read.
inline constexpr double kReadableContrast = 4.5;

}  // namespace mrv
