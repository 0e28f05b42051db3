#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The reproduction window: the creature and its partner face each other with the conception button
// between them; the two ways of finding a partner side by side beneath; the child's panel at the foot.
std::unique_ptr<QWidget> makeReproductionView();

}  // namespace mrv::ui
