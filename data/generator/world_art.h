#pragma once

#include <QPainter>
#include <QPoint>

namespace mrv::data {

// The about box's picture of the gods. Their pupils are not drawn: the about box lays 2 by 2 dots
// over the whites of their eyes, with each right pupil 10 pixels right of the left one. These are the
// pupils' top-left corners at rest, in pixels of the picture; the world file holds the same numbers
// (lines 49 to 52) for the picture laid at the box's top-left corner.
inline constexpr int kGodsWidth = 280;
inline constexpr int kGodsHeight = 200;
inline constexpr QPoint kGoddessLeftPupil(70, 60);
inline constexpr QPoint kGodLeftPupil(210, 60);

void drawGods(QPainter& painter);

}  // namespace mrv::data
