#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <functional>

namespace mrv::data {

QPainterPath eggShape(QPointF centre, double width, double height);

// An egg in its three pictures before birth: whole (phase 0), cracked and glowing (1), and open at
// the top with the hatchling looking out (2). `markings` paints the shell, clipped to it; `hatchling`
// draws the young's head with its chin at the centre of the egg's top opening.
void drawEgg(QPainter& painter, QPointF centre, double width, double height, const QColor& shell,
             const std::function<void()>& markings, int phase, const std::function<void()>& hatchling);

void drawNest(QPainter& painter, QPointF centre, double width, const QColor& straw);

}  // namespace mrv::data
