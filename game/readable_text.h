#pragma once

#include "kit/controls.h"

namespace mrv {

// The text-field colours of the elements run from pale green to black, so text on them takes
// whichever of black and white stands out.
inline Color readableTextOn(Color field) {
    const int luminance = 299 * field.red + 587 * field.green + 114 * field.blue;
    return luminance > 125000 ? Color{0, 0, 0} : Color{255, 255, 255};
}

}  // namespace mrv
