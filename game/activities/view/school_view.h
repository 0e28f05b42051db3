#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The school: the list of ready phrases, with the sequence editor lying over it while a movement
// scheme is being written; the creature's three phrases and three movement schemes; and the change of
// its password. Widgets carry the names of the controls they show.
std::unique_ptr<QWidget> makeSchoolView();

}  // namespace mrv::ui
