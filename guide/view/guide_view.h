#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The guide: the search row over the contents and the text side by side. Widgets carry the names of
// the controls they show.
std::unique_ptr<QWidget> makeGuideView();

}  // namespace mrv::ui
