/*
 * Paints one race, the Draconte, and describes it to the rest of the generator through
 * draconteArt, which returns its labels and colours with pointers to the drawing functions.
 * drawDraconte takes a Look, picks colours by stage and paints from back to front: wings, tail,
 * legs, body, arms, head. drawHead serves both the grown creature and the hatchling in drawUnborn,
 * so moving its coordinates shifts both. The figure is built around x 0 with its feet near y 0,
 * and height is negative y.
 */
#include "data/generator/attacks.h"
#include "data/generator/creature.h"
#include "data/generator/drawing.h"
#include "data/generator/unborn.h"

namespace mrv::data {
namespace {

// A small dragon standing on its hind legs: green scales, a golden belly, wings that grow from nubs
// to a full span and horns that lengthen; the superior's scales turn gold.
const QColor kScales("#3FA36B");
const QColor kGolden("#E0B040");
const QColor kBelly("#F2D479");
const QColor kLine("#1D4A30");
const QColor kMembrane("#8BD9A9");
const QColor kHorn("#F3E9D2");

// Side is -1 or 1 and mirrors the wing. The shoulder and the lower end ignore span, so the wing
// stays fixed to the back while its outer points move away. The top, for example, goes from (41,
// -148) at span 0.2 to (85, -180) at span 1.
void drawWing(QPainter& painter, double side, double span, const QColor& scales, const QColor& membrane) {
    const QPointF shoulder(side * 20, -98);
    const QPointF top(side * (30 + 55 * span), -140 - 40 * span);
    const QPointF tip(side * (40 + 62 * span), -100 - 22 * span);
    const QPointF middle(side * (34 + 40 * span), -80 - 8 * span);
    const QPointF end(side * 24, -72);
    QPainterPath wing;
    wing.moveTo(shoulder);
    wing.quadTo(QPointF(side * (18 + 20 * span), -138 - 40 * span), top);
    wing.lineTo(tip);
    wing.quadTo(QPointF(side * (30 + 46 * span), -96 - 12 * span), middle);
    wing.quadTo(QPointF(side * (24 + 22 * span), -84), end);
    wing.closeSubpath();
    paintSolid(painter, wing, membrane, 2.5);
    QPainterPath bones;
    bones.moveTo(shoulder);
    // This curve repeats the leading edge of the membrane; the control point here and in the wing
    // path must stay equal or the bone leaves the edge.
    bones.quadTo(QPointF(side * (18 + 20 * span), -138 - 40 * span), top);
    bones.moveTo(top);
    bones.lineTo(tip);
    bones.moveTo(top);
    bones.lineTo(middle);
    strokeLine(painter, bones, darker(scales, 0.2), 4);
}

// Horns, ears and the three small spikes come before the skull, whose circle hides their roots.
// The muzzle, nostrils and face follow, since they lie on top of it.
void drawHead(QPainter& painter, Stage stage, Mood mood, const QColor& scales) {
    const double g = growth(stage);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath horn;
        horn.moveTo(side * 10, -162);
        // With g at 0 the horn's tip is at (26, -180) and with g at 1 at (34, -202), while its
        // root on the skull stays where it is.
        horn.quadTo(side * 20, -178 - 12 * g, side * (26 + 8 * g), -180 - 22 * g);
        horn.quadTo(side * 22, -166, side * 24, -156);
        horn.closeSubpath();
        paintSolid(painter, horn, kHorn, 2);
        paintSolid(painter, polygon({{side * 30.0, -146}, {side * 48.0, -152}, {side * 34.0, -134}}),
                   kMembrane, 2);
    }
    for (int i = -1; i <= 1; ++i) {
        paintSolid(painter,
                   polygon({{i * 9.0 - 5, -168}, {i * 9.0, i == 0 ? -184.0 : -180.0}, {i * 9.0 + 5, -168}}),
                   lighter(scales, 0.2), 1.5);
    }
    paintSolid(painter, circle({0, -140}, 34), scales, 2.5);
    paintSolid(painter, ellipse({0, -120}, 25, 17), lighter(scales, 0.3), 2.5);
    for (int side = -1; side <= 1; side += 2) {
        paintFlat(painter, ellipse({side * 7.0, -127}, 2.5, 1.6), kLine, Qt::transparent, 0);
    }
    if (stage == Stage::Superior) {
        // Five golden points over the brow, tallest in the middle: the tips are at -196 for i 0,
        // -191 for 1 and -186 for 2. They are painted after the skull, so they stand in front of
        // it and of the green spikes' place.
        for (int i = -2; i <= 2; ++i) {
            paintSolid(
                painter,
                polygon(
                    {{i * 8.0 - 4, -170}, {i * 8.0, -186 - (2 - std::abs(i)) * 5.0}, {i * 8.0 + 4, -170}}),
                QColor("#F4C430"), 1.2);
        }
    }
    drawFace(painter,
             {{-14, -146}, {14, -146}, 8, QColor("#F5C542"), {0, -113}, 16, kLine, scales, false, true},
             mood);
}

void drawDraconte(QPainter& painter, Look look) {
    const Stage stage = look.stage;
    const double g = growth(stage);
    const bool superior = stage == Stage::Superior;
    const QColor scales = superior ? kGolden : kScales;
    // The aura is laid down before placeCreature and before the body, so the figure covers it.
    if (superior) superiorAura(painter, QColor("#FFD860"));
    placeCreature(painter, stage);
    const QColor membrane = superior ? QColor("#F6E3A8") : kMembrane;
    // The 0.2 keeps a nub of wing when growth is 0; at 1 the span is full.
    for (int side = -1; side <= 1; side += 2) drawWing(painter, side, 0.2 + 0.8 * g, scales, membrane);
    QPainterPath tail;
    // The tail's root lies under the right leg and the body, both painted later, so its
    // open-looking start never shows.
    tail.moveTo(16, -40);
    tail.cubicTo(60, -30, 74, -4, 96, -24);
    tail.cubicTo(76, -14, 56, -10, 20, -18);
    tail.closeSubpath();
    paintSolid(painter, tail, scales, 2.5);
    paintSolid(painter, polygon({{92, -30}, {110, -34}, {102, -16}, {96, -22}}), lighter(scales, 0.2), 2);
    for (int side = -1; side <= 1; side += 2) {
        paintSolid(painter, ellipse({side * 30.0, -30}, 20, 26), scales, 2.5);
        paintSolid(painter, ellipse({side * 32.0, -7}, 19, 8), scales, 2.5);
        for (int claw = -1; claw <= 1; ++claw) {
            const double x = side * 32.0 + claw * 8;
            paintFlat(painter, polygon({{x - 3, -4}, {x, 3}, {x + 3, -4}}), kHorn, kLine, 1);
        }
    }
    paintSolid(painter, ellipse({0, -66}, 38, 50), scales, 2.5);
    const QPainterPath belly = ellipse({0, -60}, 24, 38);
    paintSolid(painter, belly, kBelly, 2);
    painter.save();
    // The bands run from x -26 to 26 while the belly is only 24 to a side; the clip trims them to
    // its outline. The restore below lifts the clip, without which the arms and head would be cut
    // off as well.
    painter.setClipPath(belly);
    for (int i = 0; i < 6; ++i) {
        QPainterPath band;
        band.moveTo(-26, -86 + i * 10);
        band.quadTo(0, -82 + i * 10, 26, -86 + i * 10);
        strokeLine(painter, band, darker(kBelly, 0.3), 1.5);
    }
    painter.restore();
    for (int side = -1; side <= 1; side += 2) {
        painter.save();
        painter.translate(side * 30, -92);
        // Positive angles turn clockwise on screen, so the right arm swings inward. Its hand, 31
        // along the arm, ends near (17, -64), over the belly; the left arm mirrors it.
        painter.rotate(side * 25);
        paintSolid(painter, rounded(QRectF(-7, 0, 14, 30), 7), scales, 2.5);
        paintSolid(painter, circle({0, 31}, 7), lighter(scales, 0.2), 2);
        painter.restore();
    }
    withHead(painter, stage, {0, -108}, [&] { drawHead(painter, stage, look.mood, scales); });
}

void drawUnborn(QPainter& painter, int phase) {
    raceBackdrop(painter, QColor("#C8E6C8"), QColor("#8A7A5A"));
    drawNest(painter, {100, 160}, 130, QColor("#9A7A4A"));
    const auto scales = [&painter] {
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 6; ++column) {
                // Odd rows shift by 7, half a column, so the scales interlock like tiles.
                const QPointF at(64 + column * 14 + (row % 2) * 7, 80 + row * 13);
                QPainterPath scale;
                scale.moveTo(at + QPointF(-7, 0));
                scale.quadTo(at + QPointF(0, 9), at + QPointF(7, 0));
                strokeLine(painter, scale, QColor(30, 90, 50, 120), 1.5);
            }
        }
        paintFlat(painter, ellipse({88, 100}, 6, 4), QColor("#2E7A4E"), Qt::transparent, 0);
        paintFlat(painter, ellipse({118, 128}, 8, 5), QColor("#2E7A4E"), Qt::transparent, 0);
    };
    const auto hatchling = [&painter] {
        // Scaling first means the 126 is counted in the head's own units: the skull's centre at
        // -140 lands at (-140 + 126) * 0.72, about 10 above the origin. The lambda doesn't save
        // the painter, so the transform outlives it unless its caller restores it.
        painter.scale(0.72, 0.72);
        painter.translate(0, 126);
        drawHead(painter, Stage::Newborn, Mood::Normal, kScales);
    };
    drawEgg(painter, {100, 124}, 78, 96, QColor("#8FD4A4"), scales, phase, hatchling);
}

void drawEmblem(QPainter& painter) {
    QPainterPath wing;
    wing.moveTo(-4, 14);
    wing.quadTo(-6, -14, 20, -22);
    wing.lineTo(18, -4);
    wing.quadTo(12, 0, 12, 8);
    wing.quadTo(4, 6, -4, 14);
    paintSolid(painter, wing, QColor("#3FA36B"), 2);
    // The path is mirrored and not the painter, so no state has to be restored. The disc painted
    // next covers the place where the wings cross.
    paintSolid(painter, wing * QTransform().scale(-1, 1), QColor("#3FA36B"), 2);
    paintSolid(painter, circle({0, 8}, 6), QColor("#F2D479"), 1.5);
}

}  // namespace

// Values are matched to RaceArt's fields by position, so two swapped colours would still compile.
// The functions named here live in the unnamed namespace, which lets the sibling races use the
// same names without a clash at link time.
RaceArt draconteArt() {
    return {"DC",
            "Draconte",
            QColor("#BFE3C4"),
            QColor("#8A7A5A"),
            QColor("#3F9A62"),
            drawDraconte,
            drawUnborn,
            drawEmblem,
            {drawFlameAttack, drawTailAttack, drawScaleShieldAttack}};
}

}  // namespace mrv::data
