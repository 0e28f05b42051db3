#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The elements window: the wheel of the eight elements beside their counts, each opposed pair on a row.
std::unique_ptr<QWidget> makeElementsView();

}  // namespace mrv::ui
