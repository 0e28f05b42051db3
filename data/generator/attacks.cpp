/*
 * Paints the pictures of the special attacks, each on a square of 89 by 89 units. Every drawing
 * first covers the square with a gradient and then adds its shapes from back to front, so later
 * calls hide earlier ones and their order matters. The small helpers at the top give the shared
 * gradient, points on a circle, slashes, leaves and notes. Coordinates are written for this size,
 * and many are plain numbers that do not follow kSide when it changes.
 */
#include "data/generator/attacks.h"

#include "data/generator/drawing.h"

#include <cmath>
#include <numbers>

namespace mrv::data {
namespace {

constexpr double kSide = 89;
const QPointF kCentre(kSide / 2, kSide / 2);

// The gradient's radius is 66.75, while a corner lies about 62.9 from the centre, so the corners
// come close to the outer colour without quite reaching it.
void backdrop(QPainter& painter, const QColor& inner, const QColor& outer) {
    QRadialGradient light(kCentre, kSide * 0.75);
    light.setColorAt(0, inner);
    light.setColorAt(1, outer);
    painter.fillRect(QRectF(0, 0, kSide, kSide), light);
}

// Since y grows downwards, 0 degrees points right, 90 down and -90 up, and growing angles turn
// clockwise. The arcs of QPainterPath below count the other way.
QPointF polar(QPointF centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return centre + QPointF(std::cos(radians), std::sin(radians)) * radius;
}

void slash(QPainter& painter, QPointF from, QPointF to, const QColor& glowColour) {
    QPainterPath cut;
    cut.moveTo(from);
    // The control point sits 8 right of and 8 above the midpoint, which bows the cut by half that,
    // 4 each way.
    cut.quadTo((from + to) / 2 + QPointF(8, -8), to);
    // The same curve is stroked three times, from wide and faint to narrow and white. The widest
    // must come first or it would tint the bright core.
    strokeLine(painter, cut, withAlpha(glowColour, 90), 11);
    strokeLine(painter, cut, glowColour, 5);
    strokeLine(painter, cut, Qt::white, 2);
}

// The leaf is built around the origin, then moved and turned by the painter, so it rotates about
// its own middle. The curves reach half of their control height: a size of 10 gives a leaf 10 long
// and 4.5 wide. The restore keeps the turn from reaching later shapes.
void drawLeafAt(QPainter& painter, QPointF at, double angle, double size, const QColor& colour) {
    painter.save();
    painter.translate(at);
    painter.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(-size / 2, 0);
    leaf.quadTo(0, -size * 0.45, size / 2, 0);
    leaf.quadTo(0, size * 0.45, -size / 2, 0);
    paintSolid(painter, leaf, colour, 1.2);
    painter.restore();
}

// `at` is the middle of the note's head; the stem rises 1.8 sizes above it, which is 16.2 units
// for a size of 9. Leave that much room above.
void musicNote(QPainter& painter, QPointF at, double size, const QColor& colour) {
    paintSolid(painter, ellipse(at, size * 0.55, size * 0.4), colour, 1.2);
    QPainterPath stem;
    stem.moveTo(at + QPointF(size * 0.5, 0));
    stem.lineTo(at + QPointF(size * 0.5, -size * 1.8));
    stem.quadTo(at + QPointF(size * 1.3, -size * 1.3), at + QPointF(size * 1.1, -size * 0.8));
    strokeLine(painter, stem, darker(colour, 0.4), 2.4);
}

}  // namespace

void drawClawAttack(QPainter& painter) {
    backdrop(painter, QColor("#3A5A9A"), QColor("#0E1834"));
    for (int i = 0; i < 3; ++i) slash(painter, {18.0 + i * 16, 10}, {40.0 + i * 16, 80}, QColor("#7FD8FF"));
    sparkle(painter, {72, 18}, 7, QColor("#E0F4FF"));
}

void drawHowlAttack(QPainter& painter) {
    backdrop(painter, QColor("#2A3870"), QColor("#080C24"));
    glow(painter, {62, 24}, 26, QColor(255, 250, 210, 160));
    paintSolid(painter, circle({62, 24}, 13), QColor("#FFF6D0"), 1.5);
    // Every box is centred on (20, 70), with radii of 12, 24, 36 and 48, while the opacity falls
    // from 215 to 95. The negative sweep runs clockwise from 70 to -10 degrees, so the waves open
    // up and to the right.
    for (int i = 1; i <= 4; ++i) {
        QPainterPath arc;
        // Without this move, arcTo would join the path's start at (0, 0) to the arc with a
        // straight line.
        arc.arcMoveTo(QRectF(20 - i * 12, 70 - i * 12, i * 24, i * 24), 70);
        arc.arcTo(QRectF(20 - i * 12, 70 - i * 12, i * 24, i * 24), 70, -80);
        strokeLine(painter, arc, QColor(170, 210, 255, 255 - i * 40), 4);
    }
}

void drawWhirlwindAttack(QPainter& painter) {
    backdrop(painter, QColor("#C8D8EC"), QColor("#5A7090"));
    // The rings go down from y = 14 to 74 while their half width shrinks from 36 to 10.8, which
    // makes a funnel. The sine shifts each ring by up to 4 to either side.
    for (int i = 0; i < 7; ++i) {
        const double y = 14 + i * 10;
        const double width = 36 - i * 4.2;
        QPainterPath ring;
        ring.addEllipse(QPointF(kCentre.x() + std::sin(i * 0.9) * 4, y), width, 5);
        strokeLine(painter, ring, i % 2 ? QColor("#FFFFFF") : QColor("#2E4A70"), 3);
    }
    drawLeafAt(painter, {14, 30}, 30, 10, QColor("#7FB84A"));
    drawLeafAt(painter, {76, 52}, -40, 9, QColor("#B8A04A"));
}

void drawFlameAttack(QPainter& painter) {
    backdrop(painter, QColor("#FFD060"), QColor("#7A1408"));
    for (int i = 0; i < 9; ++i) {
        // The middle tongue, i = 4, points straight up with length 40. Its neighbours turn 26
        // degrees apart and lose 3 in length per step, down to 28 at both ends.
        const double angle = -90 + (i - 4) * 26;
        flameTongue(painter, kCentre + QPointF(0, 14),
                    polar(kCentre + QPointF(0, 14), 40 - std::abs(i - 4) * 3, angle), 9, QColor("#D0301A"));
    }
    // Covers the point where all the tongues start, so it has to follow them.
    glow(painter, kCentre + QPointF(0, 10), 18, QColor(255, 255, 200, 230));
}

void drawTailAttack(QPainter& painter) {
    backdrop(painter, QColor("#D8F4C8"), QColor("#3A7A4A"));
    // Three arcs share the centre (43, 43), in boxes of 70, 58 and 46. Each inner one is thinner
    // and fainter, and all sweep counterclockwise from the left to the bottom.
    for (int i = 0; i < 3; ++i) {
        QPainterPath swing;
        swing.arcMoveTo(QRectF(8 + i * 6, 8 + i * 6, 70 - i * 12, 70 - i * 12), 160);
        swing.arcTo(QRectF(8 + i * 6, 8 + i * 6, 70 - i * 12, 70 - i * 12), 160, 110);
        strokeLine(painter, swing, QColor(40, 120, 70, 200 - i * 50), 5 - i);
    }
    paintSolid(painter, starShape({58, 62}, 22, 10, 8), QColor("#FFE45A"), 2);
    paintSolid(painter, starShape({58, 62}, 11, 5, 8, -70), QColor("#FFFFFF"), 0);
}

void drawScaleShieldAttack(QPainter& painter) {
    backdrop(painter, QColor("#B8F0C8"), QColor("#1E5A3A"));
    glow(painter, kCentre, 42, QColor(180, 255, 200, 150));
    QPainterPath shield;
    // A hexagon of radius 32 with one corner at the top. The first corner opens the path, as a
    // line there would start from the origin.
    for (int i = 0; i < 6; ++i) {
        const QPointF corner = polar(kCentre, 32, -90 + i * 60);
        if (i == 0) {
            shield.moveTo(corner);
        } else {
            shield.lineTo(corner);
        }
    }
    shield.closeSubpath();
    paintSolid(painter, shield, QColor("#3FA36B"), 2.5);
    painter.save();
    // The grid of scales is larger than the shield, so the clip trims it to the outline. The
    // restore after the loops lifts the clip again.
    painter.setClipPath(shield);
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            // Odd rows move 5.5, half the column step of 11, so that each scale hangs between two
            // of the row above.
            const QPointF at(12 + column * 11 + (row % 2) * 5.5, 14 + row * 10);
            QPainterPath scale;
            scale.moveTo(at + QPointF(-5.5, 0));
            scale.quadTo(at + QPointF(0, 8), at + QPointF(5.5, 0));
            strokeLine(painter, scale, QColor("#F2D479"), 1.5);
        }
    }
    painter.restore();
}

void drawStoneSpikesAttack(QPainter& painter) {
    verticalBackdrop(painter, QRectF(0, 0, kSide, kSide), QColor("#F0D8A8"), QColor("#8A6238"));
    // Each row holds the middle x, the y of the tip and half the width of the base. {30, 22, 10}
    // is a spike from 20 to 40 with its tip at y = 22.
    const double spikes[][3] = {{14, 58, 8}, {30, 22, 10}, {48, 12, 12}, {66, 30, 10}, {80, 54, 7}};
    for (const auto& spike : spikes) {
        paintSolid(painter,
                   polygon({{spike[0] - spike[2], 82}, {spike[0], spike[1]}, {spike[0] + spike[2], 82}}),
                   QColor("#9A9AA4"), 2);
    }
    // The ground starts at 78 and the spikes end at 82, so painting it afterwards buries their
    // bases.
    paintSolid(painter, rounded(QRectF(0, 78, kSide, 11)), QColor("#6A4A2A"), 0);
    for (int i = 0; i < 5; ++i)
        paintSolid(painter, circle({10.0 + i * 17, 74.0 - (i % 2) * 6}, 3), QColor("#B8B0A0"), 1);
}

void drawSporesAttack(QPainter& painter) {
    backdrop(painter, QColor("#E8D0F0"), QColor("#4A2A5A"));
    Scatter scatter(17);
    for (int i = 0; i < 26; ++i) {
        // A spore of the largest radius, 6, still fits at the left, right and top limits of these
        // ranges.
        const QPointF at(scatter.between(8, 81), scatter.between(6, 60));
        paintFlat(painter, circle(at, scatter.between(2, 6)), QColor(200, 240, 120, 170),
                  QColor(120, 160, 40), 1);
    }
    // The stalk starts at 62 and the cap reaches down to 66, so the cap, painted later, hides the
    // stalk's top. Both cover the spores behind them.
    paintSolid(painter, rounded(QRectF(38, 62, 14, 22), 4), QColor("#F2EAD8"), 1.5);
    QPainterPath cap;
    cap.moveTo(22, 66);
    cap.cubicTo(22, 44, 68, 44, 68, 66);
    cap.closeSubpath();
    paintSolid(painter, cap, QColor("#9A4AC8"), 2);
}

void drawGemsAttack(QPainter& painter) {
    backdrop(painter, QColor("#FFF4D8"), QColor("#6A4A8A"));
    const QColor colours[] = {QColor("#E8405A"), QColor("#40A8E8"), QColor("#48C870"), QColor("#F4C430"),
                              QColor("#B060E0")};
    for (int i = 0; i < 5; ++i) {
        // The gems form a V: their heights are 20, 46, 50, 46 and 20. The middle one has an even
        // index, so it gets its own 30 instead of the 26 of the odd ones.
        const QPointF at(14 + i * 15, 20 + (i % 2) * 26 + (i == 2 ? 30 : 0));
        paintSolid(
            painter,
            polygon({at + QPointF(0, -12), at + QPointF(8, -3), at + QPointF(0, 12), at + QPointF(-8, -3)}),
            colours[i], 1.8);
        sparkle(painter, at + QPointF(6, -10), 4, Qt::white);
    }
}

void drawWaveAttack(QPainter& painter) {
    verticalBackdrop(painter, QRectF(0, 0, kSide, kSide), QColor("#C8F0FF"), QColor("#2A82C6"));
    QPainterPath wave;
    // The outline starts at the bottom left corner, climbs the back of the wave, curls in at the
    // crest and returns to the bottom right. Each curve begins where the last one ended, so moving
    // one end point bends two curves.
    wave.moveTo(0, 89);
    wave.lineTo(0, 60);
    wave.cubicTo(10, 20, 60, 6, 76, 28);
    wave.cubicTo(84, 40, 70, 52, 60, 42);
    wave.cubicTo(52, 34, 62, 26, 66, 32);
    wave.cubicTo(50, 30, 40, 58, 89, 70);
    wave.lineTo(89, 89);
    wave.closeSubpath();
    paintSolid(painter, wave, QColor("#1E6AB8"), 2);
    QPainterPath foam;
    foam.moveTo(4, 56);
    foam.cubicTo(14, 22, 58, 10, 74, 30);
    strokeLine(painter, foam, QColor("#FFFFFF"), 4);
    for (int i = 0; i < 5; ++i)
        paintFlat(painter, circle({70.0 + i * 3, 18.0 - i * 2}, 2.5), Qt::white, Qt::transparent, 0);
}

void drawBubblesAttack(QPainter& painter) {
    backdrop(painter, QColor("#B8F4FF"), QColor("#1A6A9A"));
    Scatter scatter(23);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(scatter.between(10, 79), scatter.between(10, 79));
        const double r = scatter.between(4, 13);
        paintFlat(painter, circle(at, r), QColor(255, 255, 255, 50), QColor(255, 255, 255, 220), 1.6);
        // The highlight scales with the bubble and lies up and to the left. Its far edge is about
        // 0.75 r from the middle, so it stays inside at any radius.
        paintFlat(painter, circle(at + QPointF(-r * 0.35, -r * 0.35), r * 0.25), QColor(255, 255, 255, 220),
                  Qt::transparent, 0);
    }
}

void drawSongAttack(QPainter& painter) {
    backdrop(painter, QColor("#FFE0F4"), QColor("#7A3A9A"));
    for (int i = 0; i < 3; ++i) {
        QPainterPath arc;
        arc.moveTo(6, 70 - i * 14);
        arc.cubicTo(30, 50 - i * 14, 56, 84 - i * 14, 84, 52 - i * 14);
        strokeLine(painter, arc, QColor(255, 255, 255, 120), 2);
    }
    musicNote(painter, {22, 58}, 9, QColor("#F06AB0"));
    musicNote(painter, {50, 40}, 11, QColor("#8A5AF0"));
    musicNote(painter, {70, 66}, 8, QColor("#40B8E8"));
    sparkle(painter, {76, 18}, 6, Qt::white);
}

void drawFeatherDartsAttack(QPainter& painter) {
    backdrop(painter, QColor("#FFE8A0"), QColor("#A0301A"));
    for (int i = 0; i < 4; ++i) {
        // The darts climb from (8, 78) to (38, 30). The last tip lands at (76, 8), still within
        // the square.
        const QPointF base(8 + i * 10, 78 - i * 16);
        flameTongue(painter, base, base + QPointF(38, -22), 6, QColor("#D0301A"));
        QPainterPath trail;
        trail.moveTo(base);
        // Subtracting (10, -6) goes left and down, behind the dart and away from its tip.
        trail.lineTo(base - QPointF(10, -6));
        strokeLine(painter, trail, QColor(255, 240, 160, 180), 2);
    }
}

void drawRebirthAttack(QPainter& painter) {
    backdrop(painter, QColor("#FFF0C8"), QColor("#8A2A10"));
    for (int i = 0; i < 12; ++i) {
        const double angle = i * 30;
        // Tongues start at radius 22 and end at 38, a ring that leaves the middle free for the
        // glow of radius 20 and the heart.
        flameTongue(painter, polar(kCentre, 22, angle), polar(kCentre, 38, angle), 5, QColor("#E0401E"));
    }
    glow(painter, kCentre, 20, QColor(200, 255, 200, 200));
    paintSolid(painter, heartShape(kCentre + QPointF(0, 1), 20), QColor("#60D070"), 1.8);
}

void drawSunRayAttack(QPainter& painter) {
    verticalBackdrop(painter, QRectF(0, 0, kSide, kSide), QColor("#FFF4C0"), QColor("#F08A1A"));
    for (int i = 0; i < 7; ++i) {
        QPainterPath ray;
        ray.moveTo(20, 20);
        // A length of 100 carries each ray, from 10 to 76 degrees, past the edge of the square.
        // The sun is painted afterwards and hides the point where they meet.
        ray.lineTo(polar({20, 20}, 100, 10 + i * 11));
        strokeLine(painter, ray, QColor(255, 255, 230, 150), 6);
    }
    glow(painter, {20, 20}, 30, QColor(255, 255, 220, 230));
    paintSolid(painter, circle({20, 20}, 13), QColor("#FFE040"), 2);
}

void drawLeafStormAttack(QPainter& painter) {
    backdrop(painter, QColor("#E8F8C8"), QColor("#2E6A2A"));
    for (int i = 0; i < 12; ++i) {
        // Steps of 57 degrees with a radius growing from 8 to 38.8 spread the leaves in a spiral.
        // The extra 90 lays each leaf across its radius, as if blown around the centre.
        const double angle = i * 57;
        const double radius = 8 + i * 2.8;
        drawLeafAt(painter, polar(kCentre, radius, angle), angle + 90, 12,
                   i % 3 == 0 ? QColor("#B8D040") : QColor("#4FA83A"));
    }
}

void drawVinesAttack(QPainter& painter) {
    backdrop(painter, QColor("#D8F0B8"), QColor("#284A1A"));
    for (int i = 0; i < 3; ++i) {
        QPainterPath vine;
        vine.moveTo(10 + i * 30, 89);
        vine.cubicTo(-10 + i * 30, 60, 40 + i * 20, 40, 20 + i * 25, 10);
        // The dark stroke of 6 lies under the green one of 3.5, leaving a rim of 1.25 on both
        // sides.
        strokeLine(painter, vine, QColor("#1E4A14"), 6);
        strokeLine(painter, vine, QColor("#58A83A"), 3.5);
        for (int thorn = 1; thorn < 4; ++thorn) {
            // Thorns sit at 0.25, 0.5 and 0.75 of the vine, which keeps them off its two ends.
            const QPointF at = vine.pointAtPercent(thorn / 4.0);
            paintFlat(painter, polygon({at + QPointF(-2, 0), at + QPointF(5, -5), at + QPointF(2, 2)}),
                      QColor("#D8E8A0"), QColor("#1E4A14"), 1);
        }
    }
}

void drawPollenAttack(QPainter& painter) {
    backdrop(painter, QColor("#FFFBE0"), QColor("#8AA83A"));
    Scatter scatter(29);
    for (int i = 0; i < 24; ++i) {
        const QPointF at(scatter.between(6, 83), scatter.between(6, 83));
        glow(painter, at, 5, QColor(255, 230, 90, 200));
        paintFlat(painter, circle(at, 1.6), QColor("#FFF6B0"), Qt::transparent, 0);
    }
    // Petals of radius 9 stand 11 from the centre and 11 from each other, so neighbours overlap.
    // Their inner edges leave a small gap in the middle, which the disc painted last covers.
    for (int i = 0; i < 6; ++i)
        paintSolid(painter, circle(polar(kCentre, 11, i * 60), 9), QColor("#F8B8D0"), 1.5);
    paintSolid(painter, circle(kCentre, 8), QColor("#F4C430"), 1.5);
}

}  // namespace mrv::data
