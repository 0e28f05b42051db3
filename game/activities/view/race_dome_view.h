#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The race dome: a strip of four tabs over its notebook. The race with its framed picture beside its
// description; the leader framed beside its criterion and the three standing buttons; the race's three
// attacks side by side; the designer of a new attack with its six bars and their cost.
std::unique_ptr<QWidget> makeRaceDomeView();

}  // namespace mrv::ui
