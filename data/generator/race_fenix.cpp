/*
 * Paints the Fênix and describes it to the generator through fenixArt, which returns labels,
 * colours and pointers to the drawing functions. drawFenix picks one body colour and passes it on
 * to the feathers and to drawHead, which finishes with drawBeak. Tail, wings, crest, egg markings
 * and emblem are all built from flameTongue, given a base and a tip. drawUnborn reuses drawHead
 * for the chick, so the head's coordinates matter to both.
 */
#include "data/generator/attacks.h"
#include "data/generator/creature.h"
#include "data/generator/drawing.h"
#include "data/generator/unborn.h"

#include <cmath>

namespace mrv::data {
namespace {

// A firebird: a round red body with a golden breast, a crest and a tail of flame feathers that grow
// long; from youth the wings open, and the superior burns white-gold.
const QColor kRed("#E0401E");
const QColor kWhiteGold("#F8C860");
const QColor kBreast("#FFB33A");
const QColor kBeak("#F6C23A");
const QColor kLine("#5A1408");

// Mood moves the tip of the upper beak, which rests at y -110: sadness lowers it to -107,
// happiness lifts it to -115 and adds the lower half. The dark red mouth goes down first, so that
// it shows only between the two halves.
void drawBeak(QPainter& painter, Mood mood) {
    const double open = mood == Mood::Happy ? 5 : 0;
    const double droop = mood == Mood::Sad ? 3 : 0;
    if (open > 0)
        paintFlat(painter, polygon({{-6, -116}, {6, -116}, {0, -104}}), QColor("#9A1E2C"), kLine, 1.5);
    paintSolid(painter, polygon({{-7, -119}, {7, -119}, {0, -110 + droop - open}}), kBeak, 1.8);
    if (open > 0) paintSolid(painter, polygon({{-5, -112}, {5, -112}, {0, -104}}), kBeak, 1.5);
}

void drawHead(QPainter& painter, Stage stage, Mood mood, const QColor& body) {
    const double g = growth(stage);
    for (int i = -1; i <= 1; ++i) {
        const QPointF base(i * 7.0, -146);
        // At growth 0 the middle flame's tip is at y -162, at growth 1 at -184. The outer two lean
        // outwards and end 6 lower. The head's circle, painted next, hides their bases.
        flameTongue(painter, base, base + QPointF(i * (8 + 8 * g), -(16 + 22 * g) + std::abs(i) * 6), 5,
                    body);
    }
    paintSolid(painter, circle({0, -126}, 26), body, 2.5);
    drawFace(painter,
             {{-11, -131}, {11, -131}, 7, QColor("#F08A1A"), {0, -112}, 10, kLine, body, true, false, true},
             mood);
    // Comes after drawFace so that the beak lies over whatever the face puts there.
    drawBeak(painter, mood);
}

void drawFenix(QPainter& painter, Look look) {
    const Stage stage = look.stage;
    const double g = growth(stage);
    const bool superior = stage == Stage::Superior;
    const QColor body = superior ? kWhiteGold : kRed;
    if (superior) superiorAura(painter, QColor("#FFC040"));
    placeCreature(painter, stage);
    for (int i = 0; i < 3; ++i) {
        const double length = 40 + 22 * g + i * 8;
        // Each feather is 8 longer than the last and drops further. With growth 0 the first ends
        // at (58, -34); with growth 1 the third ends near (104, 9). They share a base that the
        // body later covers.
        const QPointF tip(26 + length * (0.8 + i * 0.1), -46 + i * 16 + length * 0.3);
        flameTongue(painter, {6, -44}, tip, 8 + 2 * g, body);
        paintSolid(painter, circle(tip - QPointF(6, 2), 4 + 2 * g), QColor("#FFE45A"), 1.2);
        paintFlat(painter, circle(tip - QPointF(6, 2), 2 + g), QColor("#C82A14"), Qt::transparent, 0);
    }
    // The wings don't grow gradually: before youth they are folded ovals at the sides, and from
    // then on fans of five feathers. The test depends on the declared order of Stage.
    const bool open = stage >= Stage::Youth;
    for (int side = -1; side <= 1; side += 2) {
        if (open) {
            for (int i = 0; i < 5; ++i) {
                const QPointF base(side * 20.0, -84);
                // Moving on by one feather goes 10 outwards and 26 down, so the fan opens from
                // nearly upright to almost level.
                const QPointF tip(side * (44 + 10 * i + 14 * g), -176 - 8 * g + i * 26);
                flameTongue(painter, base, tip, 9, body);
            }
        } else {
            paintSolid(painter, ellipse({side * 30.0, -66}, 14, 26), body, 2.5);
        }
    }
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath leg;
        leg.moveTo(side * 12, -30);
        leg.lineTo(side * 14, -4);
        // The path returns to the ankle at (14, -4) before each toe, giving three toes that end at
        // x 6, 14 and 22.
        leg.moveTo(side * 14, -4);
        leg.lineTo(side * 6, 0);
        leg.moveTo(side * 14, -4);
        leg.lineTo(side * 14, 2);
        leg.moveTo(side * 14, -4);
        leg.lineTo(side * 22, 0);
        strokeLine(painter, leg, kLine, 5);
        strokeLine(painter, leg, kBeak, 3);
    }
    paintSolid(painter, ellipse({0, -62}, 32, 40), body, 2.5);
    const QPainterPath breast = ellipse({0, -56}, 20, 28);
    paintSolid(painter, breast, kBreast, 0);
    painter.save();
    // The outermost scallops pass the breast's edge, 20 from the middle, and are cut there. The
    // restore must come before the head is drawn or the clip would cut that too.
    painter.setClipPath(breast);
    for (int row = 0; row < 4; ++row) {
        for (int column = -2; column <= 2; ++column) {
            QPainterPath scallop;
            // Scallops are 9 wide and 9 apart, so they meet end to end; odd rows shift by half of
            // that.
            const QPointF at(column * 9.0 + (row % 2) * 4.5, -72 + row * 10);
            scallop.moveTo(at + QPointF(-4.5, 0));
            scallop.quadTo(at + QPointF(0, 6), at + QPointF(4.5, 0));
            strokeLine(painter, scallop, darker(kBreast, 0.25), 1.2);
        }
    }
    painter.restore();
    withHead(painter, stage, {0, -98}, [&] { drawHead(painter, stage, look.mood, body); });
}

void drawUnborn(QPainter& painter, int phase) {
    raceBackdrop(painter, QColor("#F4C8A0"), QColor("#5A4A44"));
    QPainterPath ashes;
    ashes.moveTo(36, 164);
    // Both curves share their ends but bend to different depths, 180 and 170 in the middle, which
    // leaves a crescent 10 thick.
    ashes.quadTo(100, 196, 164, 164);
    ashes.quadTo(100, 176, 36, 164);
    paintSolid(painter, ashes, QColor("#4A4040"), 2);
    Scatter scatter(5);
    for (int i = 0; i < 12; ++i) {
        const QPointF ember(scatter.between(48, 152), scatter.between(166, 178));
        glow(painter, ember, 7, QColor(255, 120, 30, 200));
        paintFlat(painter, circle(ember, 2.2), QColor("#FFD040"), Qt::transparent, 0);
    }
    const auto markings = [&painter] {
        for (const QPointF& at : {QPointF(86, 98), QPointF(116, 120), QPointF(92, 142)}) {
            // The flame stands 20 tall with the listed point at its middle.
            flameTongue(painter, at + QPointF(0, 10), at + QPointF(0, -10), 5, kRed);
        }
    };
    const auto chick = [&painter] {
        painter.scale(0.72, 0.72);
        // Counted in the head's units because the scale is already set: the head's centre at -126
        // lands at (-126 + 122) * 0.72, about 3 above the origin. Nothing is restored here.
        painter.translate(0, 122);
        drawHead(painter, Stage::Newborn, Mood::Happy, kRed);
    };
    drawEgg(painter, {100, 124}, 74, 94, QColor("#F6A05A"), markings, phase, chick);
}

// Three flames rise from one foot. The tall middle one goes first, so the shorter pair overlaps it
// near the base.
void drawEmblem(QPainter& painter) {
    flameTongue(painter, {0, 18}, {0, -22}, 10, kRed);
    flameTongue(painter, {0, 18}, {-16, -12}, 7, kRed);
    flameTongue(painter, {0, 18}, {16, -12}, 7, kRed);
}

}  // namespace

// The order of the values must follow RaceArt's fields; the three colours share a type, so the
// compiler can't notice a swap.
RaceArt fenixArt() {
    return {"FX",
            "Fênix",
            QColor("#F8D0A8"),
            QColor("#8A6A5A"),
            QColor("#E0602A"),
            drawFenix,
            drawUnborn,
            drawEmblem,
            {drawFeatherDartsAttack, drawRebirthAttack, drawSunRayAttack}};
}

}  // namespace mrv::data
