#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The opening window: the creature's framed picture beside who it is, its password and the buttons.
std::unique_ptr<QWidget> makeOpeningView();

}  // namespace mrv::ui
