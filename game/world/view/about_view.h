#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The about box: the framed picture of the gods with their pupils laid over it, the credits rolling
// in a column beside it, "OK" and the two hidden dots below.
std::unique_ptr<QWidget> makeAboutView();

}  // namespace mrv::ui
