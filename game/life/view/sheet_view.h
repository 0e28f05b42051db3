#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The character sheet: the creature's framed picture beside its particulars, the three banded bars
// between their legends, and its familiar. Widgets carry the names of the controls they show; the
// bands are drawn shapes that the rules size and colour.
std::unique_ptr<QWidget> makeSheetView();

}  // namespace mrv::ui
