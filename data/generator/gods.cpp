/*
 * Paints the night scene with the goddess and the god, whose eyes are left without pupils. Both
 * figures hang from a fixed left pupil position: the head centre is derived from it, and nearly
 * everything else is an offset from the head. Painting runs from back to front, sky, stars,
 * clouds, goddess, god, and inside a figure later shapes cover earlier ones, so the order of the
 * calls is part of the picture.
 */
#include "data/generator/drawing.h"
#include "data/generator/world_art.h"

#include <cmath>

namespace mrv::data {
namespace {

const QColor kInk("#2A1A10");

// Eye whites with the pupils left out, centred under where the about box lays them.
void drawEyeWhites(QPainter& painter, QPoint leftPupil) {
    // The whites are centred 1 and 11 to the right of the left pupil. Their middle is at 6, which
    // is why both figures put the head centre 6 to the right of it.
    for (int offset : {0, 10}) {
        const QPointF centre(leftPupil.x() + offset + 1, leftPupil.y() + 1);
        paintFlat(painter, ellipse(centre, 3.6, 2.7), Qt::white, kInk, 0.9);
    }
}

void drawRobe(QPainter& painter, double x, double top, const QColor& colour) {
    QPainterPath robe;
    robe.moveTo(x - 14, top);
    robe.lineTo(x + 14, top);
    // The hem stays at y = 200 whatever `top` is, so a head placed lower gets a shorter robe, not
    // a lower one.
    robe.quadTo(x + 30, top + 80, x + 38, 200);
    robe.lineTo(x - 38, 200);
    robe.quadTo(x - 30, top + 80, x - 14, top);
    paintSolid(painter, robe, colour, 1.8);
}

void drawGoddess(QPainter& painter) {
    const QPointF head(kGoddessLeftPupil.x() + 6, kGoddessLeftPupil.y() + 3);
    QPainterPath hair;
    hair.moveTo(head + QPointF(-18, -6));
    hair.cubicTo(head + QPointF(-22, -30), head + QPointF(22, -30), head + QPointF(18, -6));
    hair.quadTo(head + QPointF(26, 40), head + QPointF(16, 60));
    hair.lineTo(head + QPointF(-16, 60));
    hair.quadTo(head + QPointF(-26, 40), head + QPointF(-18, -6));
    paintSolid(painter, hair, QColor("#2A1A3A"), 1.5);
    drawRobe(painter, head.x(), head.y() + 20, QColor("#4A6AC8"));
    glow(painter, head + QPointF(0, 58), 16, QColor(220, 230, 255, 220));
    paintSolid(painter, circle(head + QPointF(0, 58), 7), QColor("#E8F0FF"), 1);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath arm;
        arm.moveTo(head + QPointF(side * 14, 26));
        // The hands stop 7 to either side and 56 down, at the rim of the orb centred 58 down, and
        // are painted after it so that they seem to hold it.
        arm.quadTo(head + QPointF(side * 20, 46), head + QPointF(side * 7, 56));
        strokeLine(painter, arm, QColor("#3A5AB0"), 7);
    }
    paintSolid(painter, ellipse(head, 14, 16), QColor("#F3D2B4"), 1.5);
    drawEyeWhites(painter, kGoddessLeftPupil);
    QPainterPath smile;
    smile.moveTo(head + QPointF(-4, 8));
    smile.quadTo(head + QPointF(0, 11), head + QPointF(4, 8));
    strokeLine(painter, smile, QColor("#A0404A"), 1.3);
    // The cutting disc sits 4 higher and is 1 smaller, which leaves a crescent with its horns up,
    // 5 thick at the bottom (8 - 22 = -14 against 7 - 26 = -19).
    const QPainterPath moon = circle(head + QPointF(0, -22), 8).subtracted(circle(head + QPointF(0, -26), 7));
    paintSolid(painter, moon, QColor("#F4EEC8"), 1);
}

void drawGod(QPainter& painter) {
    const QPointF head(kGodLeftPupil.x() + 6, kGodLeftPupil.y() + 3);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath antler;
        antler.moveTo(head + QPointF(side * 8, -12));
        antler.quadTo(head + QPointF(side * 24, -26), head + QPointF(side * 30, -44));
        antler.moveTo(head + QPointF(side * 18, -22));
        antler.lineTo(head + QPointF(side * 14, -38));
        antler.moveTo(head + QPointF(side * 25, -31));
        antler.lineTo(head + QPointF(side * 36, -36));
        strokeLine(painter, antler, QColor("#5A3A1E"), 5);
        // The same path again, 2 narrower, leaves a dark rim of 1 along both edges. The head is
        // painted later and hides the antlers' roots.
        strokeLine(painter, antler, QColor("#C8A070"), 3);
    }
    drawRobe(painter, head.x(), head.y() + 20, QColor("#3A8A3A"));
    QPainterPath staff;
    staff.moveTo(head + QPointF(30, 20));
    staff.lineTo(head + QPointF(34, 142));
    strokeLine(painter, staff, QColor("#6A4A2A"), 4);
    glow(painter, head + QPointF(30, 16), 12, QColor(255, 230, 120, 220));
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath arm;
        arm.moveTo(head + QPointF(side * 14, 26));
        // The right hand ends at (30, 30), on the staff; the left one hangs at (-18, 50).
        arm.quadTo(head + QPointF(side * 26, 40), head + QPointF(side > 0 ? 30 : -18, side > 0 ? 30 : 50));
        strokeLine(painter, arm, QColor("#2E7A2E"), 7);
    }
    paintSolid(painter, ellipse(head, 14, 16), QColor("#D9A47A"), 1.5);
    QPainterPath beard;
    beard.moveTo(head + QPointF(-13, 4));
    beard.quadTo(head + QPointF(-10, 26), head + QPointF(0, 28));
    beard.quadTo(head + QPointF(10, 26), head + QPointF(13, 4));
    beard.quadTo(head + QPointF(0, 14), head + QPointF(-13, 4));
    paintSolid(painter, beard, QColor("#6A4A2A"), 1.2);
    drawEyeWhites(painter, kGodLeftPupil);
    for (int i = -2; i <= 2; ++i) {
        paintSolid(painter, ellipse(head + QPointF(i * 6, -14 + std::abs(i) * 2), 3.5, 2.2),
                   QColor("#5AAA3A"), 0.8);
    }
}

}  // namespace

void drawGods(QPainter& painter) {
    const QRectF area(0, 0, kGodsWidth, kGodsHeight);
    verticalBackdrop(painter, area, QColor("#0A0A2A"), QColor("#3A2A5A"));
    Scatter scatter(51);
    for (int i = 0; i < 50; ++i) {
        paintFlat(
            painter,
            circle({scatter.between(0, kGodsWidth), scatter.between(0, 120)}, scatter.between(0.4, 1.3)),
            QColor(255, 255, 255, 200), Qt::transparent, 0);
    }
    glow(painter, {kGodsWidth / 2.0, 40}, 60, QColor(255, 220, 150, 90));
    QPainterPath clouds;
    clouds.setFillRule(Qt::WindingFill);
    // Centres 34 apart with a half-width of 30 overlap by 26. Winding fill keeps those overlaps
    // solid, and the last centre falls on or beyond the right edge, so no gap shows there.
    for (int i = 0; i * 34 < kGodsWidth + 34; ++i) clouds.addEllipse(QPointF(i * 34, 192), 30, 16);
    paintFlat(painter, clouds.simplified(), QColor(230, 225, 255, 200), Qt::transparent, 0);
    drawGoddess(painter);
    drawGod(painter);
}

}  // namespace mrv::data
