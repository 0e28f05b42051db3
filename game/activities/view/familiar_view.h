#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The familiar window: one panel with the familiar's picture beside its name, attributes and element.
std::unique_ptr<QWidget> makeFamiliarView();

}  // namespace mrv::ui
