#pragma once

#include "kit/controls.h"

#include <optional>
#include <string_view>

namespace mrv {

// The colours and border pictures that a ruling element gives every window.
struct ElementTheme {
    std::string_view element;
    // Border pieces are "img2\" + prefix + "1.bmp" to "5.bmp".
    std::string_view picturePrefix;
    Color panel;
    Color textField;
};

// Nothing for a name that is not one of the eight elements.
std::optional<ElementTheme> themeOf(std::string_view element);

}  // namespace mrv
