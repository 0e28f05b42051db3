#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The history window: the chart of the creature's life, the boxes that show and hide its lines beside it,
// the event the pointer rests on and every event of the life below it, and the buttons that zoom, lay a
// second creature over and save the picture.
std::unique_ptr<QWidget> makeHistoryView();

}  // namespace mrv::ui
