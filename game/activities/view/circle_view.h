#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The circle: a tab with the wheel of the year, and a tab with the ritual circle, its five places and
// four candles laid where the picture draws them, beside the tools to carry onto it and the button that
// celebrates. Widgets carry the names of the controls they show.
std::unique_ptr<QWidget> makeCircleView();

}  // namespace mrv::ui
