#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace mrv::ui {

// Where a window of `size` (its frame included) first opens beside the main window's frame `main`:
// always inside `room`, the screen's available area, and on the side of the main window (right, left,
// below or above, preferred in that order) where it covers least of it, `gap` away where there is room
// for the gap. A window larger than the room keeps its top-left corner in it.
QPoint placeBeside(const QRect& main, QSize size, const QRect& room, int gap);

}  // namespace mrv::ui
