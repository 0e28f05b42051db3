#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The encounter window: the partner's file, password and the three buttons on a panel across the top;
// the two creatures face each other in one frame, with what is said beneath them.
std::unique_ptr<QWidget> makeEncounterView();

}  // namespace mrv::ui
