#pragma once

#include "guide/guide_page.h"
#include "tests/support/temp_folder.h"

#include <string>

namespace mrv::testing {

// A guide of two sections in the folder: "Começo" (paragraph 0), then `section` (paragraph 2).
inline void writeSmallGuide(const TempFolder& folder, const std::string& section) {
    folder.write(GuidePage::kFile,
                 "{\\rtf1\\pard\\outlinelevel0 Come\\'e7o\\par texto\\par\\pard\\outlinelevel1 " + section +
                     "\\par aqui\\par}");
}

}  // namespace mrv::testing
