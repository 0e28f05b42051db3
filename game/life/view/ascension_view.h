#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The ascension window: the creature's framed picture beside its phrases, grouped as the creature uses
// them, and its four pictures with the buttons that give a new picture its role.
std::unique_ptr<QWidget> makeAscensionView();

}  // namespace mrv::ui
