#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The oracle: the table where the drawn card lies, with the deck of seven face-down cards that slides
// onto it when the cards are dealt and back beside it once one is chosen; under it the reading and the
// button that deals. Widgets carry the names of the controls they show.
std::unique_ptr<QWidget> makeOracleView();

}  // namespace mrv::ui
