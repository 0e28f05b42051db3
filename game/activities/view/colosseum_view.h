#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The colosseum: the opponent's choice above the arena, where the two fighters, the attack picture, the
// damage and heal figures and the bonus ball are placed as the rules move them, with the familiars and
// the speed beside it and the attacks and both fighters' values below. Widgets carry the names of the
// controls they show.
std::unique_ptr<QWidget> makeColosseumView();

}  // namespace mrv::ui
