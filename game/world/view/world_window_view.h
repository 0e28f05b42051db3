#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The world window: the framed map (or the ruler's picture) under its two tabs, the world's name and
// gods, the ruler's particulars and the two buttons of the reign; the definition panel lies over the
// ruler's side while the world is undefined. Widgets carry the names of the controls they show.
std::unique_ptr<QWidget> makeWorldWindowView();

}  // namespace mrv::ui
