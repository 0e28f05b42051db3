/*
 * Builds an egg outline from curves and paints it whole, cracked or opened, and separately paints
 * a straw nest. drawEgg takes its outline from eggShape and cuts it along one zigzag, so the lower
 * shell and the fallen cap fit each other. It paints from back to front and saves the painter
 * around the caller's callbacks, so their changes don't leak into later steps.
 */
#include "data/generator/unborn.h"

#include "data/generator/drawing.h"

namespace mrv::data {

// The control points beside the top are level with it, so the two sides meet there without a
// corner. The lowest controls lie at 1.05 h, but the curve only reaches 0.975 h: with height 100
// it ends 48.75 below the centre.
QPainterPath eggShape(QPointF centre, double width, double height) {
    const double w = width / 2;
    const double h = height / 2;
    const double x = centre.x();
    const double y = centre.y();
    QPainterPath egg;
    egg.moveTo(x, y - h);
    egg.cubicTo(x + w * 0.95, y - h, x + w * 1.05, y + h * 0.45, x + w * 0.8, y + h * 0.75);
    egg.cubicTo(x + w * 0.5, y + h * 1.05, x - w * 0.5, y + h * 1.05, x - w * 0.8, y + h * 0.75);
    egg.cubicTo(x - w * 1.05, y + h * 0.45, x - w * 0.95, y - h, x, y - h);
    egg.closeSubpath();
    return egg;
}

void drawEgg(QPainter& painter, QPointF centre, double width, double height, const QColor& shell,
             const std::function<void()>& markings, int phase, const std::function<void()>& hatchling) {
    const QPainterPath egg = eggShape(centre, width, height);
    const double rim = centre.y() - height * 0.12;
    QPainterPath jagged;
    jagged.moveTo(centre.x() - width, rim);
    // Nine points span the egg's width, even ones 5 below the rim and odd ones 7 above. The region
    // extends well past the egg at the sides and below, so intersecting keeps the whole lower
    // shell and subtracting leaves just the cap.
    for (int i = 0; i <= 8; ++i) {
        jagged.lineTo(centre.x() - width / 2 + i * width / 8.0, rim + (i % 2 ? -7 : 5));
    }
    jagged.lineTo(centre.x() + width, rim);
    jagged.lineTo(centre.x() + width, centre.y() + height);
    jagged.lineTo(centre.x() - width, centre.y() + height);
    jagged.closeSubpath();
    if (phase == 1) glow(painter, centre, width * 0.95, QColor(255, 240, 170, 150));
    if (phase == 2) {
        const QPainterPath inside = egg.intersected(jagged);
        paintFlat(painter, inside, darker(shell, 0.45), darker(shell, 0.6), 2);
        painter.save();
        painter.translate(centre.x(), rim);
        // Must come before the shell is painted, which then covers whatever hangs below the rim.
        // Only phase 2 calls this, so it may be empty otherwise; markings is called in every phase
        // and must be set.
        hatchling();
        painter.restore();
        painter.save();
        painter.translate(centre.x() + width * 0.75, centre.y() + height * 0.42);
        painter.rotate(30);
        // Transforms reach the path in reverse order: this one moves a point inside the cap to the
        // origin, the rotation tilts the cap about it, and the first translation sets it down at
        // the lower right.
        painter.translate(-centre.x(), -(centre.y() - height * 0.3));
        paintSolid(painter, egg.subtracted(jagged), shell, 2);
        painter.restore();
    }
    const QPainterPath body = phase == 2 ? egg.intersected(jagged) : egg;
    // Measured on the whole egg even when it is open, so the shading stays put between phases.
    const QRectF box = egg.boundingRect();
    QRadialGradient light(box.left() + box.width() * 0.35, box.top() + box.height() * 0.3,
                          box.height() * 0.8);
    light.setColorAt(0, lighter(shell, 0.55));
    light.setColorAt(0.5, shell);
    light.setColorAt(1, darker(shell, 0.3));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPath(body);
    painter.setClipPath(body);
    markings();
    painter.restore();
    // Stroked after the clip is lifted, or the outer half of the outline would be cut away.
    strokeLine(painter, body, darker(shell, 0.6), 2.2);
    if (phase == 1) {
        QPainterPath crack;
        crack.moveTo(centre.x() - width * 0.42, centre.y() - height * 0.1);
        const double steps[][2] = {{-0.25, -0.02}, {-0.12, -0.16}, {0.02, -0.04},
                                   {0.14, -0.18},  {0.28, -0.06},  {0.42, -0.12}};
        for (const auto& step : steps)
            crack.lineTo(centre.x() + width * step[0], centre.y() + height * step[1]);
        // The dark stroke of 2 over the pale one of 5 leaves 1.5 of light on each side.
        strokeLine(painter, crack, QColor(255, 250, 210), 5);
        strokeLine(painter, crack, darker(shell, 0.7), 2);
    }
}

void drawNest(QPainter& painter, QPointF centre, double width, const QColor& straw) {
    QPainterPath bowl;
    bowl.moveTo(centre.x() - width / 2, centre.y() - 8);
    bowl.quadTo(centre.x(), centre.y() + 34, centre.x() + width / 2, centre.y() - 8);
    bowl.quadTo(centre.x(), centre.y() + 6, centre.x() - width / 2, centre.y() - 8);
    paintSolid(painter, bowl, straw, 2);
    // The seed is the width cut to a whole number, so the width must not be negative.
    Scatter scatter(static_cast<std::uint32_t>(width));
    for (int i = 0; i < 18; ++i) {
        const double x = centre.x() + scatter.between(-width * 0.45, width * 0.45);
        const double y = centre.y() + scatter.between(-2, 12);
        QPainterPath twig;
        twig.moveTo(x - 12, y);
        twig.quadTo(x, y + scatter.between(-6, 6), x + 12, y + scatter.between(-3, 3));
        strokeLine(painter, twig, i % 2 ? lighter(straw, 0.4) : darker(straw, 0.35), 1.6);
    }
}

}  // namespace mrv::data
