/*
 * Paints eight spell pictures and registers them with the catalogue under numbered file names.
 * addSpells pairs each number with a drawing function and wraps it in a callback that scales the
 * painter, so the functions can work in units of 0 to 100 whatever the pixel size. Each function
 * lays its radial backdrop first, since that covers the whole canvas, and then builds the emblem
 * on top. Points on a ring around a centre come from polar.
 */
#include "data/generator/catalogue.h"
#include "data/generator/drawing.h"

#include <cmath>
#include <numbers>

namespace mrv::data {
namespace {

// The spell pictures the spell book names, on a 100-unit canvas scaled to 105 pixels: healing, fire,
// lightning, shield, sleep, growth, transformation and power.
constexpr int kSide = 105;
const QPointF kCentre(50, 50);

// Angles start at the right and run clockwise on screen, because y grows downwards: -90 is
// straight up, so polar(kCentre, 40, -90) is (50, 10).
QPointF polar(QPointF centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return centre + QPointF(std::cos(radians), std::sin(radians)) * radius;
}

void backdrop(QPainter& painter, const QColor& inner, const QColor& outer) {
    radialBackdrop(painter, QRectF(0, 0, 100, 100), inner, outer);
}

void drawHealing(QPainter& painter) {
    backdrop(painter, QColor("#D8FFE0"), QColor("#1E6A3A"));
    glow(painter, kCentre, 40, QColor(200, 255, 210, 200));
    paintSolid(painter, rounded(QRectF(40, 20, 20, 60), 5), QColor("#F4FFF4"), 1.5);
    paintSolid(painter, rounded(QRectF(20, 40, 60, 20), 5), QColor("#F4FFF4"), 1.5);
    paintSolid(painter, heartShape(kCentre, 18), QColor("#4AD06A"), 1.2);
    // Five steps of 72 degrees close the circle, and the -90 puts the first sparkle at the top.
    for (int i = 0; i < 5; ++i) sparkle(painter, polar(kCentre, 40, i * 72 - 90), 5, QColor("#E0FFE0"));
}

void drawFire(QPainter& painter) {
    backdrop(painter, QColor("#FFD890"), QColor("#5A0E08"));
    for (int i = 0; i < 7; ++i) {
        // Seven tongues fan out from 200 to 332 degrees. The middle one, at 266, points almost
        // straight up and is the longest: the lengths run 30, 34, 38, 42, 38, 34, 30.
        const double angle = 200 + i * 22;
        flameTongue(painter, kCentre + QPointF(8, 8),
                    polar(kCentre + QPointF(8, 8), 42 - std::abs(i - 3) * 4, angle), 10, QColor("#D0301A"));
    }
    // Glow and ball come after the tongues to cover the point where they meet.
    glow(painter, kCentre + QPointF(8, 8), 24, QColor(255, 240, 160, 230));
    paintFlat(painter, circle(kCentre + QPointF(8, 8), 14), QColor("#FFE070"), QColor("#F08020"), 2);
}

void drawLightning(QPainter& painter) {
    backdrop(painter, QColor("#8A9AC8"), QColor("#1A1E3A"));
    QPainterPath cloud = circle({34, 24}, 14).united(circle({52, 20}, 17)).united(circle({70, 26}, 13));
    paintSolid(painter, cloud.simplified(), QColor("#5A5E7A"), 1.5);
    // The bolt starts at y 30, inside the cloud, and is painted after it, so it strikes from the
    // front of the cloud.
    QPainterPath bolt = polygon({{54, 30}, {36, 60}, {50, 60}, {40, 92}, {68, 52}, {54, 52}, {64, 30}});
    glow(painter, {52, 60}, 30, QColor(255, 250, 170, 170));
    paintSolid(painter, bolt, QColor("#FFE840"), 1.8);
}

void drawShield(QPainter& painter) {
    backdrop(painter, QColor("#C8E8FF"), QColor("#1A3A6A"));
    glow(painter, kCentre, 44, QColor(160, 210, 255, 180));
    QPainterPath shield;
    // The outline is symmetrical about x 50 (82 matches 18, 84 matches 16), so a change on one
    // side needs its mirror on the other. It ends on its starting point and needs no closing line.
    shield.moveTo(50, 14);
    shield.quadTo(70, 22, 82, 20);
    shield.quadTo(84, 64, 50, 88);
    shield.quadTo(16, 64, 18, 20);
    shield.quadTo(30, 22, 50, 14);
    paintSolid(painter, shield, QColor("#4A8AD8"), 2);
    paintSolid(painter, starShape({50, 48}, 16, 7, 5), QColor("#F4E8A0"), 1.5);
}

void drawSleep(QPainter& painter) {
    backdrop(painter, QColor("#6A5AA8"), QColor("#10102A"));
    glow(painter, {40, 54}, 34, QColor(230, 230, 255, 120));
    // The cut-out circle is 17 units off centre, and 17 + 22 is more than the moon's radius of 26,
    // so it breaks through the rim and leaves a crescent instead of a ring.
    paintSolid(painter, circle({40, 54}, 26).subtracted(circle({54, 44}, 22)), QColor("#F4F0C8"), 1.5);
    for (int i = 0; i < 3; ++i) {
        // The letters climb to the right and grow, from size 10 at (58, 30) to size 16 at (76,
        // 10).
        outlinedText(painter, QRectF(58 + i * 9, 30 - i * 10, 16, 16), "Z", artFont(10 + i * 3, true, true),
                     QColor("#E8E0FF"), QColor("#2A2050"), 1);
    }
}

void drawGrowth(QPainter& painter) {
    backdrop(painter, QColor("#F0FFD0"), QColor("#3A6A1E"));
    paintSolid(painter, ellipse({50, 86}, 30, 8), QColor("#6A4A2A"), 1.2);
    QPainterPath stem;
    stem.moveTo(50, 86);
    stem.cubicTo(44, 66, 58, 50, 50, 26);
    strokeLine(painter, stem, QColor("#2E6A2A"), 4);
    for (int i = 0; i < 3; ++i) {
        // The leaves sit at 0.35, 0.6 and 0.85 of the stem, going left, right, left.
        // pointAtPercent accepts only 0 to 1, so a fourth leaf at this spacing would fall off the
        // end.
        const QPointF at = stem.pointAtPercent(0.35 + i * 0.25);
        const double side = i % 2 ? 1 : -1;
        QPainterPath leaf;
        leaf.moveTo(at);
        leaf.quadTo(at + QPointF(side * 10, -14), at + QPointF(side * 22, -4));
        leaf.quadTo(at + QPointF(side * 10, 4), at);
        paintSolid(painter, leaf, QColor("#6ACB4A"), 1.2);
    }
    for (int i = 0; i < 4; ++i) sparkle(painter, polar({50, 40}, 30, i * 90 - 45), 4, QColor("#FFF8B0"));
}

void drawTransformation(QPainter& painter) {
    backdrop(painter, QColor("#F0D0FF"), QColor("#3A1060"));
    QPainterPath spiral;
    for (int i = 0; i <= 60; ++i) {
        // Radius and angle grow together: sixty steps of 18 degrees make three full turns, ending
        // 39 units from the centre.
        const QPointF point = polar(kCentre, i * 0.65, i * 18);
        if (i == 0) {
            spiral.moveTo(point);
        } else {
            spiral.lineTo(point);
        }
    }
    // The broad translucent stroke goes first, as a halo under the thin bright one.
    strokeLine(painter, spiral, QColor(255, 220, 255, 120), 8);
    strokeLine(painter, spiral, QColor("#D880F8"), 3);
    for (int i = 0; i < 4; ++i)
        paintSolid(painter, starShape(polar(kCentre, 34, i * 90 + 20), 7, 3, 5), QColor("#F8E060"), 1);
}

void drawPower(QPainter& painter) {
    backdrop(painter, QColor("#FFF4C0"), QColor("#6A3A0A"));
    for (int i = 0; i < 16; ++i) {
        QPainterPath ray;
        ray.moveTo(kCentre);
        ray.lineTo(polar(kCentre, 48, i * 22.5));
        // Odd rays are thinner and fainter, so strong and weak ones alternate around the circle
        // (16 times 22.5 is 360 degrees).
        strokeLine(painter, ray, QColor(255, 240, 170, i % 2 ? 90 : 170), i % 2 ? 2 : 4);
    }
    glow(painter, kCentre, 30, QColor(255, 250, 200, 230));
    paintSolid(painter, starShape(kCentre, 24, 10, 5), QColor("#F4B820"), 2);
}

}  // namespace

void addSpells(Catalogue& catalogue) {
    using DrawSpell = void (*)(QPainter&);
    // The position decides the file: healing is feitico1.bmp and power is feitico8.bmp. Reordering
    // the list gives the spells each other's pictures.
    const DrawSpell spells[] = {drawHealing, drawFire,   drawLightning,      drawShield,
                                drawSleep,   drawGrowth, drawTransformation, drawPower};
    // The limit has to match the length of the array above, which is indexed from 0 while the file
    // names count from 1.
    for (int number = 1; number <= 8; ++number) {
        const DrawSpell draw = spells[number - 1];
        catalogue.add(QString("img3/feitico%1.bmp").arg(number), kSide, kSide, [draw](QPainter& painter) {
            // Dividing by 100.0 matters: in whole numbers 105 / 100 would be 1 and the picture
            // would not fill its side.
            painter.scale(kSide / 100.0, kSide / 100.0);
            draw(painter);
        });
    }
}

}  // namespace mrv::data
