#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The creation window: the chosen race's framed picture beside what the race tells of itself, the
// three point bars with their values and the points left, the sky the creature would be born under,
// and the fields that name it. Widgets carry the names of the controls they show.
std::unique_ptr<QWidget> makeCreationView();

}  // namespace mrv::ui
