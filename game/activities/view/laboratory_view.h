#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The laboratory: six groups side by side in two rows, the glyphs, the cards and the arm wrestling over
// the animal's box, the potions and the domains. Widgets carry the names of the controls they show.
std::unique_ptr<QWidget> makeLaboratoryView();

}  // namespace mrv::ui
