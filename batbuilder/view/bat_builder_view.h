#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The batch-file builder's window: the fields and buttons on the left, the batch text on the right,
// the file's name in the status bar. Widgets carry the names of the controls they show.
std::unique_ptr<QWidget> makeBatBuilderView();

}  // namespace mrv::ui
