#pragma once

#include <QPainter>

namespace mrv::data {

// The emblem of oracle card `number` (1 "O Mago" to 22 "O Louco"), drawn on a 100 by 120 canvas.
void drawCardEmblem(QPainter& painter, int number);

}  // namespace mrv::data
