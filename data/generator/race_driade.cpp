/*
 * Paints the Dríade and describes her to the generator through driadeArt, which returns labels,
 * colours and pointers to the drawing functions. drawDriade works from back to front, from the
 * roots up through skirt, arms and torso, and leaves the head to withHead. Growth shows mainly in
 * drawCrown and in the flowers drawHead adds by stage. drawLeaf is the shared piece: the crown,
 * arms, bodice, seedling and emblem are all made with it, so a change to its shape appears in each
 * of them.
 */
#include "data/generator/attacks.h"
#include "data/generator/creature.h"
#include "data/generator/drawing.h"

#include <cmath>
#include <numbers>

namespace mrv::data {
namespace {

// A tree spirit: a bark skirt that roots in the ground, green skin, branch arms and a crown of leaves
// that thickens and flowers as she grows; the superior is in full blossom.
const QColor kSkin("#A8D888");
const QColor kBark("#8A5A34");
const QColor kLeaf("#3F8F3A");
const QColor kLeafLight("#6DBF4A");
const QColor kLine("#26401A");

// The point is the leaf's base and size its length. The leaf is built along the positive x axis
// and then turned, clockwise for positive angles: 0 points right, -90 up, 180 left.
void drawLeaf(QPainter& painter, QPointF at, double angle, double size, const QColor& colour) {
    painter.save();
    painter.translate(at);
    painter.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    // A quadratic curve reaches only half way to its control point, so the 0.45 gives a leaf about
    // 0.45 of its length across at its widest: 18 for a length of 40.
    leaf.quadTo(size * 0.5, -size * 0.45, size, 0);
    leaf.quadTo(size * 0.5, size * 0.45, 0, 0);
    paintSolid(painter, leaf, colour, 1.5);
    QPainterPath vein;
    vein.moveTo(0, 0);
    vein.lineTo(size * 0.85, 0);
    strokeLine(painter, vein, darker(colour, 0.4), 1);
    painter.restore();
}

void drawFlower(QPainter& painter, QPointF at, double size, const QColor& petals) {
    for (int i = 0; i < 5; ++i) {
        // Five petals stand 72 degrees apart. At size 10 they have radius 4.2 and centres 5.5 out,
        // so neighbours overlap and the whole flower reaches 9.7, just within its size.
        const double angle = i * 2 * std::numbers::pi / 5;
        paintSolid(painter, circle(at + QPointF(std::cos(angle), std::sin(angle)) * size * 0.55, size * 0.42),
                   petals, 1);
    }
    paintFlat(painter, circle(at, size * 0.3), QColor("#F4D040"), Qt::transparent, 0);
}

// Called twice by drawHead, once for the leaves behind the skull and once for the fringe over it.
// Angles grow clockwise on screen with 270 straight up, so the fringe spans 200 to 340, over the
// top, and the back layer 160 to 380, dipping a little below the horizontal at both ends.
void drawCrown(QPainter& painter, Stage stage, bool front) {
    const double g = growth(stage);
    // The cast drops the fraction: growth 0 gives 6 leaves, 0.55 gives 11 and 1 gives 16. Starting
    // from 6 also keeps leaves - 1 below from being zero.
    const int leaves = 6 + static_cast<int>(10 * g);
    for (int i = 0; i < leaves; ++i) {
        const double t = i / static_cast<double>(leaves - 1);
        const double angle = front ? 200 + t * 140 : 160 + t * 220;
        const double radians = angle * std::numbers::pi / 180;
        const double reach = front ? 24 : 30 + 6 * g;
        const QPointF at(std::cos(radians) * reach, -132 + std::sin(radians) * reach);
        // drawLeaf wants degrees, the sine and cosine above radians. Using the same angle for
        // place and turn makes the leaf point straight out from the crown's centre.
        drawLeaf(painter, at, angle, front ? 14 : 18 + 8 * g, i % 2 ? kLeafLight : kLeaf);
    }
}

void drawHead(QPainter& painter, Stage stage, Mood mood) {
    drawCrown(painter, stage, false);
    paintSolid(painter, circle({0, -128}, 25), kSkin, 2.5);
    drawCrown(painter, stage, true);
    // The face follows the front leaves so that the fringe can't cover the eyes.
    drawFace(painter, {{-10, -125}, {10, -125}, 6.5, QColor("#C8862A"), {0, -112}, 10, kLine, kSkin, true},
             mood);
    // These tests rely on Stage being declared in order of age, which lets a later stage keep the
    // earlier flowers and add its own.
    if (stage >= Stage::Youth) drawFlower(painter, {-20, -150}, 9, QColor("#F6A6C8"));
    if (stage >= Stage::Adult) drawFlower(painter, {22, -146}, 8, QColor("#FFFFFF"));
    if (stage == Stage::Superior) {
        drawFlower(painter, {0, -162}, 10, QColor("#F6A6C8"));
        drawFlower(painter, {-32, -128}, 7, QColor("#FFFFFF"));
        drawFlower(painter, {33, -124}, 7, QColor("#F6A6C8"));
    }
}

void drawDriade(QPainter& painter, Look look) {
    const Stage stage = look.stage;
    if (stage == Stage::Superior) superiorAura(painter, QColor("#F8F0A0"));
    placeCreature(painter, stage);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath root;
        root.moveTo(side * 20, -6);
        root.quadTo(side * 40, -4, side * 58, 2);
        root.moveTo(side * 10, -4);
        root.quadTo(side * 20, 0, side * 30, 6);
        // A wide dark stroke under a narrower one gives an outline: 6 against 3.5 leaves 1.25 on
        // either side. The arms use the same method.
        strokeLine(painter, root, darker(kBark, 0.3), 6);
        strokeLine(painter, root, kBark, 3.5);
    }
    QPainterPath skirt;
    skirt.moveTo(-16, -74);
    skirt.lineTo(16, -74);
    skirt.quadTo(22, -30, 42, -4);
    skirt.quadTo(0, 4, -42, -4);
    skirt.quadTo(-22, -30, -16, -74);
    paintSolid(painter, skirt, kBark, 2.5);
    for (int i = -2; i <= 2; ++i) {
        QPainterPath groove;
        groove.moveTo(i * 5, -70);
        // The grooves spread with the skirt: the outermost goes from x 10 at the waist to 30 at
        // the hem, inside the skirt's own 16 and 42.
        groove.quadTo(i * 9 + 2, -40, i * 15, -6);
        strokeLine(painter, groove, darker(kBark, 0.35), 1.5);
    }
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath arm;
        arm.moveTo(side * 18, -100);
        arm.quadTo(side * 34, -90, side * 40, -66);
        // The second moveTo starts a twig at a point the arm's curve passes close to, so it seems
        // to branch off. The leaves below sit on the ends of twig and arm.
        arm.moveTo(side * 36, -78);
        arm.lineTo(side * 48, -86);
        strokeLine(painter, arm, darker(kBark, 0.3), 8);
        strokeLine(painter, arm, mix(kBark, kSkin, 0.5), 5);
        // Mirroring a direction across the vertical turns a into 180 - a, hence -30 on the right
        // and 210 on the left.
        drawLeaf(painter, {side * 48.0, -86}, side > 0 ? -30 : 210, 14, kLeafLight);
        drawLeaf(painter, {side * 40.0, -66}, side > 0 ? 60 : 120, 12, kLeaf);
    }
    QPainterPath torso;
    torso.moveTo(-16, -74);
    // The torso's lower corners at x 16 and y -74 are those of the skirt's waist; move one and the
    // other must follow.
    torso.quadTo(-22, -90, -18, -104);
    torso.lineTo(18, -104);
    torso.quadTo(22, -90, 16, -74);
    torso.closeSubpath();
    paintSolid(painter, torso, kSkin, 2.5);
    drawLeaf(painter, {-14, -100}, 40, 26, kLeaf);
    drawLeaf(painter, {14, -100}, 140, 26, kLeafLight);
    withHead(painter, stage, {0, -104}, [&] { drawHead(painter, stage, look.mood); });
}

// Phase 0 shows the seed alone, 1 and above add the sprout, and 2 adds the face.
void drawUnborn(QPainter& painter, int phase) {
    raceBackdrop(painter, QColor("#DDEFC8"), QColor("#6A4A2A"));
    paintSolid(painter, ellipse({100, 172}, 62, 18), QColor("#6A4A2A"), 2);
    if (phase >= 1) {
        glow(painter, {100, 130}, 50, QColor(220, 255, 180, 160));
        QPainterPath stem;
        stem.moveTo(100, 150);
        // The stem's top rises 6 with the phase, to y 102 and then 96, while its foot at 150 is
        // hidden by the seed painted later. The leaves stay 2 below the top and lengthen from 30
        // to 36.
        stem.quadTo(96, 128, 100, 108 - phase * 6);
        strokeLine(painter, stem, QColor("#3E7A2A"), 5);
        drawLeaf(painter, {100, 110 - phase * 6.0}, 200, 24 + phase * 6, kLeafLight);
        drawLeaf(painter, {100, 110 - phase * 6.0}, -20, 24 + phase * 6, kLeaf);
    }
    QPainterPath seed;
    seed.moveTo(100, 128);
    seed.cubicTo(126, 128, 128, 166, 100, 172);
    seed.cubicTo(72, 166, 74, 128, 100, 128);
    paintSolid(painter, seed, QColor("#B8864A"), 2.5);
    paintSolid(painter, ellipse({100, 134}, 26, 10), QColor("#7A5230"), 2.5);
    if (phase == 2) {
        drawFace(painter,
                 {{90, 152}, {110, 152}, 6, QColor("#C8862A"), {100, 163}, 9, kLine, QColor("#B8864A"), true},
                 Mood::Happy);
    }
}

// The side leaves are painted after the tall one, so they cover part of its lower end. Their
// angles, -150 and -30, mirror each other.
void drawEmblem(QPainter& painter) {
    drawLeaf(painter, {-2, 18}, -100, 40, kLeaf);
    drawLeaf(painter, {0, 10}, -150, 22, kLeafLight);
    drawLeaf(painter, {0, 10}, -30, 22, kLeafLight);
}

}  // namespace

RaceArt driadeArt() {
    return {"DD",
            "Dríade",
            QColor("#CDE8B0"),
            QColor("#6A8A3A"),
            QColor("#5A9A3A"),
            drawDriade,
            drawUnborn,
            drawEmblem,
            {drawLeafStormAttack, drawVinesAttack, drawPollenAttack}};
}

}  // namespace mrv::data
