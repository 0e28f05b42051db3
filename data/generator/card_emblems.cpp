/*
 * Paints the central emblem of a card, chosen by number from a table of 22 drawing functions. Each
 * function works in fixed coordinates, roughly 100 wide and 120 high with y growing downwards, and
 * builds its picture from back to front, so the order of calls decides what covers what. Small
 * helpers for points on a circle, outlined sticks, crowns and figure-eight loops are shared
 * between the emblems. Functions that translate, rotate or scale the painter save and restore it
 * around that part.
 */
#include "data/generator/cards.h"
#include "data/generator/drawing.h"
#include "data/generator/icons.h"

#include <cmath>
#include <numbers>

namespace mrv::data {
namespace {

const QColor kInk("#2A1A10");
const QColor kGold("#E0B040");

// Angles run clockwise on screen because y grows downwards: 0 is right, 90 is down and 270 is up.
// For example, radius 40 at 270 degrees around (50, 44) gives (50, 4).
QPointF polar(QPointF centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return centre + QPointF(std::cos(radians), std::sin(radians)) * radius;
}

// The darker stroke goes first and is 2.5 wider, so 1.25 of it shows as an outline along each side
// of the coloured one.
void stick(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double width) {
    QPainterPath line;
    line.moveTo(from);
    line.lineTo(to);
    strokeLine(painter, line, darker(colour, 0.55), width + 2.5);
    strokeLine(painter, line, colour, width);
}

// Traces a figure eight lying on its side, reaching size to the left and right of the centre and
// about 0.35 of size above and below. Size 16 gives a loop 32 wide and about 11 high.
void lemniscate(QPainter& painter, QPointF centre, double size) {
    QPainterPath loop;
    // Step 48 lands on the starting point again, which closes the loop; the divisor is never below
    // 1.
    for (int i = 0; i <= 48; ++i) {
        const double t = i * 2 * std::numbers::pi / 48;
        const double d = 1 + std::sin(t) * std::sin(t);
        const QPointF point(centre.x() + size * std::cos(t) / d,
                            centre.y() + size * std::sin(t) * std::cos(t) / d);
        if (i == 0) {
            loop.moveTo(point);
        } else {
            loop.lineTo(point);
        }
    }
    strokeLine(painter, loop, kGold, 3);
}

// The point given is the middle of the base, and the crown rises from there. A width of 44 makes
// the outer peaks 19.8 high and the middle one 24.2.
void crown(QPainter& painter, QPointF at, double width, const QColor& colour) {
    const double w = width / 2;
    paintSolid(painter,
               polygon({at + QPointF(-w, 0), at + QPointF(-w, -w * 0.9), at + QPointF(-w * 0.5, -w * 0.4),
                        at + QPointF(0, -w * 1.1), at + QPointF(w * 0.5, -w * 0.4), at + QPointF(w, -w * 0.9),
                        at + QPointF(w, 0)}),
               colour, 1.5);
    // The middle value is an exact zero, so comparing it with 0 is reliable. The heights must
    // match the peaks of the polygon above, or the balls come loose from the tips.
    for (double x : {-w, 0.0, w})
        paintSolid(painter, circle(at + QPointF(x, x == 0 ? -w * 1.1 : -w * 0.9), 3), Qt::white, 1);
}

void drawMagician(QPainter& painter) {
    lemniscate(painter, {50, 22}, 16);
    // The glow comes before the star so that it shines from behind it; both share the point (66,
    // 44) near the wand's tip.
    glow(painter, {66, 44}, 20, QColor(255, 255, 200, 200));
    stick(painter, {36, 96}, {64, 46}, QColor("#F4F0E0"), 5);
    paintSolid(painter, starShape({66, 44}, 10, 4, 5), QColor("#FFE040"), 1.2);
    paintSolid(painter, rounded(QRectF(14, 96, 72, 10), 2), QColor("#8A5A30"), 1.5);
}

void drawPriestess(QPainter& painter) {
    // Cutting out a circle shifted up and to the right leaves a crescent whose thick side is at
    // the lower left.
    paintSolid(painter, circle({50, 30}, 16).subtracted(circle({58, 24}, 14)), QColor("#F4F0D0"), 1.5);
    QPainterPath left = polygon({{50, 66}, {18, 58}, {18, 94}, {50, 102}});
    QPainterPath right = polygon({{50, 66}, {82, 58}, {82, 94}, {50, 102}});
    paintSolid(painter, left, QColor("#FBF6E8"), 1.5);
    paintSolid(painter, right, QColor("#F0E8D0"), 1.5);
    for (int i = 0; i < 3; ++i) {
        QPainterPath line;
        // The lines of writing drop 5 over 20 units, the same slope as the page edges, which drop
        // 8 over 32 towards the spine.
        line.moveTo(24, 68 + i * 8);
        line.lineTo(44, 73 + i * 8);
        line.moveTo(56, 73 + i * 8);
        line.lineTo(76, 68 + i * 8);
        strokeLine(painter, line, QColor("#8A7A60"), 1.2);
    }
}

void drawEmpress(QPainter& painter) {
    crown(painter, {50, 50}, 44, kGold);
    // Seven stars from 200 to 338 degrees form an arch over the crown, with the fourth, at 269,
    // almost straight above its centre.
    for (int i = 0; i < 7; ++i)
        paintSolid(painter, starShape(polar({50, 40}, 34, 200 + i * 23), 4, 1.8, 5), Qt::white, 0.6);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath wheat;
        wheat.moveTo(50 + side * 20, 108);
        wheat.quadTo(50 + side * 26, 84, 50 + side * 18, 64);
        strokeLine(painter, wheat, QColor("#C8A040"), 2);
        for (int i = 0; i < 4; ++i) {
            // The stalk is drawn from the foot up, so 0.55 to 0.94 of its length puts the grains
            // on the upper part. The fraction must not pass 1.
            paintSolid(painter, ellipse(wheat.pointAtPercent(0.55 + i * 0.13), 3, 5), QColor("#E8C860"), 0.8);
        }
    }
}

void drawEmperor(QPainter& painter) {
    paintSolid(painter, rounded(QRectF(28, 40, 44, 64), 3), QColor("#9A3A2A"), 1.5);
    paintSolid(painter, rounded(QRectF(22, 34, 56, 10), 2), QColor("#C89A40"), 1.5);
    stick(painter, {50, 100}, {50, 16}, kGold, 4);
    paintSolid(painter, circle({50, 14}, 7), kGold, 1.5);
    paintSolid(painter, polygon({{44, 12}, {56, 12}, {50, 4}}), kGold, 1);
}

void drawHierophant(QPainter& painter) {
    stick(painter, {50, 110}, {50, 14}, kGold, 4);
    // The bars get shorter going down: half widths 8, 6 and 4 at heights 26, 36 and 46.
    for (int i = 0; i < 3; ++i)
        stick(painter, {50 - 8.0 + i * 2, 26.0 + i * 10}, {50 + 8.0 - i * 2, 26.0 + i * 10}, kGold, 3);
    for (int side = -1; side <= 1; side += 2) {
        painter.save();
        painter.translate(50, 80);
        // Each key is drawn upright around its own origin and then tilted 35 degrees to one side,
        // so the two cross at (50, 80).
        painter.rotate(side * 35);
        paintSolid(painter, circle({0, -26}, 6).subtracted(circle({0, -26}, 2.5)), QColor("#D8D8E0"), 1.2);
        paintSolid(painter, rounded(QRectF(-2, -20, 4, 30)), QColor("#D8D8E0"), 1.2);
        paintSolid(painter, rounded(QRectF(2, 4, 6, 3)), QColor("#D8D8E0"), 1);
        painter.restore();
    }
}

void drawLovers(QPainter& painter) {
    paintSolid(painter, heartShape({40, 64}, 34), QColor("#E8457A"), 1.8);
    paintSolid(painter, heartShape({60, 60}, 34), QColor("#F07AA8"), 1.8);
    stick(painter, {14, 92}, {84, 30}, QColor("#C89A40"), 2.5);
    paintSolid(painter, polygon({{84, 30}, {74, 32}, {80, 40}}), QColor("#C8C8D0"), 1);
    glow(painter, {50, 16}, 16, QColor(255, 255, 220, 200));
}

void drawChariot(QPainter& painter) {
    paintSolid(painter, rounded(QRectF(20, 44, 60, 40), 6), QColor("#4A6AA8"), 1.5);
    paintSolid(painter, starShape({50, 62}, 10, 4, 6), QColor("#F4E8A0"), 1);
    for (double x : {28.0, 72.0}) {
        paintSolid(painter, circle({x, 92}, 14), QColor("#8A5A30"), 1.5);
        for (int i = 0; i < 4; ++i)
            stick(painter, {x, 92}, polar({x, 92}, 12, i * 45), QColor("#C89A50"), 1.5);
        // The hub is painted after the spokes to hide the point where they meet.
        paintSolid(painter, circle({x, 92}, 3), kGold, 1);
    }
    stick(painter, {50, 44}, {50, 14}, QColor("#8A5A30"), 2);
    paintSolid(painter, polygon({{50, 14}, {70, 20}, {50, 26}}), QColor("#E8402E"), 1.2);
}

void drawJustice(QPainter& painter) {
    stick(painter, {50, 104}, {50, 22}, kGold, 3.5);
    stick(painter, {20, 34}, {80, 34}, kGold, 3);
    for (double x : {24.0, 76.0}) {
        QPainterPath strings;
        strings.moveTo(x - 4, 34);
        strings.lineTo(x - 10, 60);
        strings.moveTo(x + 4, 34);
        strings.lineTo(x + 10, 60);
        strokeLine(painter, strings, kInk, 1);
        QPainterPath pan;
        pan.moveTo(x - 14, 60);
        // The curve reaches only halfway to its control point, so the pan is deepest at y 67, not
        // 74.
        pan.quadTo(x, 74, x + 14, 60);
        pan.closeSubpath();
        paintSolid(painter, pan, kGold, 1.2);
    }
    paintSolid(painter, polygon({{50, 12}, {54, 22}, {46, 22}}), kGold, 1);
    paintSolid(painter, rounded(QRectF(38, 102, 24, 6), 2), kGold, 1.2);
}

void drawHermit(QPainter& painter) {
    stick(painter, {72, 110}, {64, 18}, QColor("#8A5A30"), 3);
    // Painted before the lantern, so the light spreads around it without washing out the glass.
    glow(painter, {44, 58}, 30, QColor(255, 240, 160, 220));
    paintSolid(painter, rounded(QRectF(34, 46, 20, 26), 3), QColor("#F8E8A0"), 1.5);
    paintSolid(painter, starShape({44, 59}, 7, 3, 6), Qt::white, 0.8);
    paintSolid(painter, polygon({{32, 46}, {44, 36}, {56, 46}}), QColor("#5A5A6A"), 1.2);
    // The arm ends at (64, 30), within about one unit of the staff's centre line at that height,
    // so moving either one detaches the lantern.
    stick(painter, {44, 36}, {64, 30}, QColor("#5A5A6A"), 1.5);
}

void drawWheelOfFortune(QPainter& painter) {
    const QPointF centre(50, 60);
    paintSolid(painter, circle(centre, 38), QColor("#C8702A"), 2);
    paintSolid(painter, circle(centre, 30), QColor("#F4D890"), 1.5);
    for (int i = 0; i < 8; ++i) stick(painter, centre, polar(centre, 30, i * 45), QColor("#8A4A1A"), 2);
    paintSolid(painter, circle(centre, 8), kGold, 1.5);
    // The sparkles sit on the diagonals at radius 48, clear of the rim at 38.
    for (int i = 0; i < 4; ++i) sparkle(painter, polar(centre, 48, 45 + i * 90), 5, Qt::white);
}

void drawStrength(QPainter& painter) {
    // The head and its features are offsets from this point and move with it; the loop above has
    // its own fixed centre.
    const QPointF face(50, 64);
    paintSolid(painter, starShape(face, 38, 26, 16), QColor("#C8702A"), 1.5);
    paintSolid(painter, circle(face, 24), QColor("#F0C060"), 1.5);
    for (int side = -1; side <= 1; side += 2) {
        paintFlat(painter, ellipse(face + QPointF(side * 9, -6), 3, 4), kInk, Qt::transparent, 0);
    }
    paintSolid(painter, polygon({face + QPointF(-6, 4), face + QPointF(6, 4), face + QPointF(0, 10)}),
               QColor("#8A3A2A"), 1);
    QPainterPath mouth;
    mouth.moveTo(face + QPointF(-7, 14));
    mouth.quadTo(face + QPointF(0, 18), face + QPointF(7, 14));
    strokeLine(painter, mouth, kInk, 1.5);
    lemniscate(painter, {50, 18}, 12);
}

void drawHangedMan(QPainter& painter) {
    stick(painter, {20, 16}, {80, 16}, QColor("#7A5A30"), 5);
    stick(painter, {24, 16}, {24, 112}, QColor("#7A5A30"), 5);
    stick(painter, {76, 16}, {76, 112}, QColor("#7A5A30"), 5);
    stick(painter, {50, 18}, {50, 34}, QColor("#C8B080"), 1.5);
    QPainterPath legs;
    // The figure hangs upside down, so it is built from the rope's end at y 34 downwards: legs,
    // then body, then head at y 88. The second stroke is the bent leg, which rejoins the straight
    // one at the hip.
    legs.moveTo(50, 34);
    legs.lineTo(50, 56);
    legs.moveTo(50, 40);
    legs.lineTo(60, 50);
    legs.lineTo(50, 56);
    strokeLine(painter, legs, QColor("#3A5AA8"), 5);
    paintSolid(painter, rounded(QRectF(42, 56, 16, 24), 4), QColor("#C83A3A"), 1.5);
    paintSolid(painter, circle({50, 88}, 8), QColor("#F3D2B4"), 1.5);
    // Drawn last and half transparent, this glow tints the head as well as the space around it.
    glow(painter, {50, 88}, 16, QColor(255, 240, 160, 120));
}

void drawDeath(QPainter& painter) {
    glow(painter, {50, 96}, 30, QColor(255, 200, 150, 160));
    stick(painter, {30, 112}, {62, 12}, QColor("#6A4A2A"), 3.5);
    QPainterPath blade;
    blade.moveTo(62, 12);
    blade.quadTo(30, 8, 16, 30);
    blade.quadTo(36, 20, 60, 22);
    blade.closeSubpath();
    paintSolid(painter, blade, QColor("#C8CCD8"), 1.5);
    // Neighbouring petal centres are about 7 apart with radius 5, so the petals overlap into a
    // closed flower. The yellow disc then covers the middle.
    for (int i = 0; i < 5; ++i)
        paintSolid(painter, circle(polar({72, 84}, 6, i * 72), 5), QColor("#FFFFFF"), 1);
    paintFlat(painter, circle({72, 84}, 3), QColor("#F4C430"), Qt::transparent, 0);
}

void drawTemperance(QPainter& painter) {
    QPainterPath stream;
    stream.moveTo(34, 42);
    stream.cubicTo(50, 52, 50, 70, 64, 80);
    // The stream goes first so that the lower cup covers its end at (64, 80), making it seem to
    // pour inside.
    strokeLine(painter, stream, QColor(120, 200, 255, 220), 5);
    for (const QPointF& at : {QPointF(30, 40), QPointF(68, 84)}) {
        QPainterPath cup;
        cup.moveTo(at + QPointF(-12, -12));
        cup.lineTo(at + QPointF(12, -12));
        cup.quadTo(at + QPointF(11, 4), at);
        cup.quadTo(at + QPointF(-11, 4), at + QPointF(-12, -12));
        paintSolid(painter, cup, kGold, 1.5);
        paintSolid(painter, rounded(QRectF(at.x() - 2, at.y(), 4, 8)), kGold, 1);
        paintSolid(painter, ellipse(at + QPointF(0, 9), 8, 2.5), kGold, 1);
    }
}

void drawDevil(QPainter& painter) {
    const QPointF face(50, 62);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath horn;
        // The horns start and end inside the face ellipse, which is painted afterwards and hides
        // their roots.
        horn.moveTo(face + QPointF(side * 12, -18));
        horn.quadTo(face + QPointF(side * 30, -30), face + QPointF(side * 26, -48));
        horn.quadTo(face + QPointF(side * 20, -30), face + QPointF(side * 4, -22));
        paintSolid(painter, horn, QColor("#F0E8D8"), 1.5);
    }
    paintSolid(painter, ellipse(face, 26, 30), QColor("#C82A2A"), 2);
    for (int side = -1; side <= 1; side += 2) {
        paintFlat(painter,
                  polygon({face + QPointF(side * 4, -6), face + QPointF(side * 16, -12),
                           face + QPointF(side * 14, -2)}),
                  QColor("#FFE040"), kInk, 1);
    }
    QPainterPath grin;
    grin.moveTo(face + QPointF(-14, 10));
    grin.quadTo(face + QPointF(0, 24), face + QPointF(14, 10));
    strokeLine(painter, grin, kInk, 2.5);
    paintSolid(painter, polygon({face + QPointF(-6, 26), face + QPointF(6, 26), face + QPointF(0, 40)}),
               QColor("#8A1A1A"), 1.2);
}

void drawTower(QPainter& painter) {
    paintSolid(painter, polygon({{36, 112}, {40, 34}, {60, 34}, {64, 112}}), QColor("#9A94A0"), 1.5);
    crown(painter, {50, 32}, 26, kGold);
    for (int i = 0; i < 3; ++i)
        paintFlat(painter, rounded(QRectF(46, 48 + i * 20, 8, 10), 3), QColor("#1A1420"), Qt::transparent, 0);
    paintSolid(painter, polygon({{78, 2}, {58, 26}, {68, 26}, {54, 42}, {82, 18}, {72, 18}, {86, 2}}),
               QColor("#FFE840"), 1.2);
    // The flames lean away from the tower: the left one goes from x 38 to 30, the right one from
    // 62 to 70.
    for (double x : {38.0, 62.0})
        flameTongue(painter, {x, 46}, {x + (x < 50 ? -8 : 8), 26}, 5, QColor("#E0401E"));
}

void drawStar(QPainter& painter) {
    glow(painter, {50, 44}, 34, QColor(255, 255, 220, 200));
    paintSolid(painter, starShape({50, 44}, 26, 9, 8), QColor("#FFF0A0"), 1.5);
    for (int i = 0; i < 7; ++i)
        paintSolid(painter, starShape(polar({50, 44}, 40, 200 + i * 20), 5, 2, 8), Qt::white, 0.6);
    verticalBackdrop(painter, QRectF(0, 96, 100, 24), QColor("#4A8AD8"), QColor("#1E4A8A"));
}

void drawMoonCard(QPainter& painter) {
    glow(painter, {50, 34}, 30, QColor(230, 230, 255, 200));
    paintSolid(painter, circle({50, 34}, 20).subtracted(circle({60, 28}, 17)), QColor("#F8F4D8"), 1.5);
    for (double x : {14.0, 86.0}) {
        paintSolid(painter, rounded(QRectF(x - 7, 62, 14, 40)), QColor("#8A8494"), 1.2);
        paintSolid(painter, polygon({{x - 9, 62}, {x, 50}, {x + 9, 62}}), QColor("#5A5468"), 1.2);
    }
    // The strip starts at y 100 and the towers reach 102, so painting it after them hides their
    // feet.
    verticalBackdrop(painter, QRectF(0, 100, 100, 20), QColor("#2A4A7A"), QColor("#102040"));
    for (int i = 0; i < 5; ++i)
        paintFlat(painter, ellipse({30.0 + i * 10, 66.0 + (i % 2) * 8}, 1.5, 2.5), QColor("#F8F4D8"),
                  Qt::transparent, 0);
}

void drawSun(QPainter& painter) {
    const QPointF centre(50, 48);
    for (int i = 0; i < 16; ++i) {
        // Even rays reach radius 44 and odd ones 36. Their bases lie just within radius 24, so the
        // disc drawn next covers them and the rays seem to grow from its edge.
        paintFlat(painter,
                  polygon({polar(centre, 24, i * 22.5 - 6), polar(centre, i % 2 ? 36 : 44, i * 22.5),
                           polar(centre, 24, i * 22.5 + 6)}),
                  QColor("#F8A020"), QColor("#C86010"), 1);
    }
    paintSolid(painter, circle(centre, 24), QColor("#FFE040"), 1.5);
    for (int side = -1; side <= 1; side += 2)
        paintFlat(painter, circle(centre + QPointF(side * 8, -4), 2.5), kInk, Qt::transparent, 0);
    QPainterPath smile;
    smile.moveTo(centre + QPointF(-9, 6));
    smile.quadTo(centre + QPointF(0, 14), centre + QPointF(9, 6));
    strokeLine(painter, smile, kInk, 2);
    for (double x : {22.0, 78.0}) {
        stick(painter, {x, 118}, {x, 96}, QColor("#4A8A2A"), 2);
        paintSolid(painter, starShape({x, 94}, 9, 5, 10), QColor("#F8C020"), 1);
        paintFlat(painter, circle({x, 94}, 4), QColor("#6A4A1A"), Qt::transparent, 0);
    }
}

void drawJudgement(QPainter& painter) {
    QPainterPath cloud = circle({30, 24}, 14).united(circle({50, 18}, 16)).united(circle({70, 24}, 14));
    paintSolid(painter, cloud.simplified(), QColor("#F8F8FF"), 1.2);
    // The rays fan from 60 to 120 degrees, which is downwards here, and start inside the cloud.
    for (int i = 0; i < 5; ++i)
        stick(painter, {50, 30}, polar({50, 30}, 80, 60 + i * 15), QColor(255, 250, 200), 1.2);
    painter.save();
    painter.translate(50, 62);
    // A negative angle turns anticlockwise, lifting the wide end of the trumpet towards the upper
    // right; the banner tilts with it.
    painter.rotate(-30);
    paintSolid(painter, polygon({{-26, -3}, {16, -3}, {26, -12}, {26, 12}, {16, 3}, {-26, 3}}), kGold, 1.5);
    paintSolid(painter, polygon({{-10, 3}, {8, 3}, {8, 20}, {-1, 16}, {-10, 20}}), QColor("#E8F0FF"), 1);
    painter.restore();
}

void drawWorld(QPainter& painter) {
    QPainterPath wreath = ellipse({50, 60}, 34, 46).subtracted(ellipse({50, 60}, 26, 38));
    paintSolid(painter, wreath, QColor("#4A9A3A"), 1.5);
    for (int i = 0; i < 16; ++i) {
        // The leaves follow an ellipse of 30 by 42, midway between the wreath's inner and outer
        // edges. The step 0.3927 is a sixteenth of a full turn in radians.
        paintSolid(painter,
                   ellipse(QPointF(50 + 30 * std::cos(i * 0.3927), 60 + 42 * std::sin(i * 0.3927)), 4, 2.4),
                   QColor("#7ACB5A"), 0.6);
    }
    painter.save();
    painter.translate(28, 38);
    // With this offset and scale, the globe drawing's own point (50, 50) lands on (50, 60), the
    // centre of the wreath. Change the two together.
    painter.scale(0.44, 0.44);
    drawGlobe(painter);
    painter.restore();
}

void drawFool(QPainter& painter) {
    glow(painter, {78, 20}, 18, QColor(255, 250, 200, 200));
    paintFlat(painter, circle({78, 20}, 9), QColor("#FFE870"), Qt::transparent, 0);
    paintSolid(painter, polygon({{0, 120}, {0, 84}, {56, 92}, {64, 120}}), QColor("#8A7A5A"), 1.5);
    stick(painter, {30, 96}, {64, 40}, QColor("#8A5A30"), 3);
    paintSolid(painter, circle({66, 40}, 10), QColor("#C83A3A"), 1.5);
    // The highlight sits up and to the left of the bundle's centre, which makes it look round.
    paintFlat(painter, circle({63, 37}, 2), Qt::white, Qt::transparent, 0);
    for (int i = 0; i < 5; ++i) paintSolid(painter, circle(polar({22, 80}, 4, i * 72), 3.5), Qt::white, 0.8);
    paintFlat(painter, circle({22, 80}, 2), QColor("#F4C430"), Qt::transparent, 0);
}

}  // namespace

// The number counts from 1 and must lie between 1 and 22, because it indexes the table without a
// check.
void drawCardEmblem(QPainter& painter, int number) {
    using DrawEmblem = void (*)(QPainter&);
    // The order of the entries is the card numbering: number 10 reads index 9, drawWheelOfFortune,
    // and the Fool comes last as 22. Inserting an entry shifts the emblems of the cards after it.
    static constexpr DrawEmblem kEmblems[] = {
        drawMagician, drawPriestess,  drawEmpress, drawEmperor,        drawHierophant, drawLovers,
        drawChariot,  drawJustice,    drawHermit,  drawWheelOfFortune, drawStrength,   drawHangedMan,
        drawDeath,    drawTemperance, drawDevil,   drawTower,          drawStar,       drawMoonCard,
        drawSun,      drawJudgement,  drawWorld,   drawFool,
    };
    kEmblems[number - 1](painter);
}

}  // namespace mrv::data
