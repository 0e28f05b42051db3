#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The race workshop's window: the race's fields on pages, the problems found under them. Widgets carry
// the names of the controls they show.
std::unique_ptr<QWidget> makeRaceWorkshopView();

}  // namespace mrv::ui
