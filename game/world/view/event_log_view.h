#pragma once

#include <memory>

class QWidget;

namespace mrv::ui {

// The chronicle: the framed list with its pop-up menu, the field and buttons to add an entry, and the
// panel of the kinds of fact recorded, which opens to the right. Widgets carry the names of the
// controls they show.
std::unique_ptr<QWidget> makeEventLogView();

}  // namespace mrv::ui
