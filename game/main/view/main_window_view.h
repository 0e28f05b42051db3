#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The main window: the black title panel with the calendar, the creature's place with its borders
// and bars, the speech panel below and the column of picture buttons on the right. Pieces that the
// rules move (the creature's picture, the moon's shadow, the bars) sit at fixed positions, as the
// rules' geometry is given in this window's own pixels.
std::unique_ptr<QWidget> makeMainWindowView();

}  // namespace mrv::ui
