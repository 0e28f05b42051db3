#include "data/generator/attacks.h"
#include "data/generator/creature.h"
#include "data/generator/drawing.h"
#include "data/generator/unborn.h"

namespace mrv::data {
namespace {

// A wolf-like creature sitting up, blue-grey with a cream chest; its ears sharpen, its ruff and
// tail fill out as it grows, and the superior turns silver with a crescent on its brow.
const QColor kFur("#7F90B0");
const QColor kSilver("#C6D0E4");
const QColor kCream("#ECEEF4");
const QColor kLine("#2C3550");
const QColor kEar("#E7A3B6");
const QColor kAmber("#E9A43A");

QPainterPath tuft(QPointF centre, double width, double height, int points) {
    QPainterPath path;
    path.moveTo(centre.x() - width / 2, centre.y());
    for (int i = 0; i <= points * 2; ++i) {
        const double x = centre.x() - width / 2 + i * width / (points * 2);
        path.lineTo(x, centre.y() - (i % 2 ? height : height * 0.35));
    }
    path.lineTo(centre.x() + width / 2, centre.y() + height * 0.9);
    path.quadTo(centre.x(), centre.y() + height * 1.5, centre.x() - width / 2, centre.y() + height * 0.9);
    path.closeSubpath();
    return path;
}

void drawHead(QPainter& painter, Stage stage, Mood mood, const QColor& fur) {
    const double g = growth(stage);
    for (int side = -1; side <= 1; side += 2) {
        const QPointF tip(side * (34 + 2 * g), -186 - 16 * g);
        paintSolid(painter, polygon({{side * 30.0, -158}, tip, {side * 8.0, -174}}), fur, 2.5);
        paintFlat(painter, polygon({{side * 26.0, -162}, tip + QPointF(-side * 3, 9), {side * 12.0, -172}}),
                  kEar, Qt::transparent, 0);
    }
    QPainterPath head = circle({0, -142}, 36);
    for (int side = -1; side <= 1; side += 2) {
        head = head.united(polygon({{side * 28.0, -150},
                                    {side * 44.0, -128},
                                    {side * 34.0, -130},
                                    {side * 40.0, -116},
                                    {side * 20.0, -112}}));
    }
    paintSolid(painter, head.simplified(), fur, 2.5);
    paintSolid(painter, ellipse({0, -124}, 20, 14), kCream, 2);
    if (stage == Stage::Superior) {
        glow(painter, {0, -170}, 14, QColor(255, 250, 200, 200));
        paintFlat(painter, circle({0, -170}, 7).subtracted(circle({3, -172}, 6)), QColor("#FFF4B0"),
                  QColor("#B89A30"), 1);
    }
    QPainterPath nose;
    nose.moveTo(-7, -133);
    nose.quadTo(0, -137, 7, -133);
    nose.quadTo(2, -125, 0, -125);
    nose.quadTo(-2, -125, -7, -133);
    paintSolid(painter, nose, QColor("#2A2A38"), 1.5);
    paintFlat(painter, ellipse({-2, -133}, 2.4, 1.3), QColor(255, 255, 255, 170), Qt::transparent, 0);
    drawFace(painter, {{-15, -150}, {15, -150}, 7.5, kAmber, {0, -119}, 14, kLine, fur}, mood);
}

void drawLupino(QPainter& painter, Look look) {
    const Stage stage = look.stage;
    const double g = growth(stage);
    const bool superior = stage == Stage::Superior;
    const QColor fur = superior ? kSilver : kFur;
    if (superior) superiorAura(painter, QColor("#E8F0FF"));
    placeCreature(painter, stage);
    QPainterPath tail;
    tail.moveTo(24, -30);
    tail.cubicTo(70, -40, 90 + 10 * g, -100 - 20 * g, 62, -118 - 24 * g);
    tail.cubicTo(70, -90, 52, -62, 18, -52);
    tail.closeSubpath();
    paintSolid(painter, tail, fur, 2.5);
    painter.save();
    painter.setClipPath(tail);
    paintFlat(painter, circle({66, -118 - 24 * g}, 20), kCream, Qt::transparent, 0);
    painter.restore();
    strokeLine(painter, tail, darker(fur, 0.6), 2.5);
    for (int side = -1; side <= 1; side += 2)
        paintSolid(painter, ellipse({side * 34.0, -26}, 22, 24), fur, 2.5);
    paintSolid(painter, ellipse({0, -62}, 40, 56), fur, 2.5);
    paintSolid(painter, tuft({0, -92}, 40, 10, 3), kCream, 0);
    paintFlat(painter, ellipse({0, -66}, 21, 32), kCream, Qt::transparent, 0);
    for (int side = -1; side <= 1; side += 2) {
        paintSolid(painter, rounded(QRectF(side > 0 ? 9 : -27, -72, 18, 66), 9), fur, 2.5);
        paintSolid(painter, ellipse({side * 19.0, -7}, 13, 8), kCream, 2);
        for (int toe = -1; toe <= 1; toe += 2) {
            QPainterPath line;
            line.moveTo(side * 19.0 + toe * 4, -9);
            line.lineTo(side * 19.0 + toe * 4, -2);
            strokeLine(painter, line, darker(kCream, 0.5), 1.5);
        }
    }
    if (g >= 0.5) paintSolid(painter, starShape({0, -114}, 40 + 10 * g, 30, 14, 90), lighter(fur, 0.3), 2);
    withHead(painter, stage, {0, -112}, [&] { drawHead(painter, stage, look.mood, fur); });
}

void drawUnborn(QPainter& painter, int phase) {
    raceBackdrop(painter, QColor("#B9C8E8"), QColor("#6E8A5A"));
    drawNest(painter, {100, 160}, 130, QColor("#B88A4A"));
    const auto spots = [&painter] {
        for (const QPointF& paw : {QPointF(84, 108), QPointF(116, 134), QPointF(92, 150)}) {
            paintFlat(painter, ellipse(paw, 7, 6), QColor("#6A7CA0"), Qt::transparent, 0);
            for (int toe = 0; toe < 3; ++toe) {
                paintFlat(painter, circle(paw + QPointF(-6 + toe * 6, -8 + (toe == 1 ? -2 : 0)), 2.6),
                          QColor("#6A7CA0"), Qt::transparent, 0);
            }
        }
    };
    const auto pup = [&painter] {
        painter.scale(0.72, 0.72);
        painter.translate(0, 128);
        drawHead(painter, Stage::Newborn, Mood::Normal, kFur);
    };
    drawEgg(painter, {100, 124}, 78, 96, QColor("#D9E0EE"), spots, phase, pup);
}

void drawEmblem(QPainter& painter) {
    paintSolid(painter, ellipse({0, 6}, 16, 13), QColor("#5A6C90"), 2);
    const QPointF toes[] = {{-16, -10}, {-6, -18}, {6, -18}, {16, -10}};
    for (const QPointF& toe : toes) paintSolid(painter, ellipse(toe, 6, 7), QColor("#5A6C90"), 2);
}

}  // namespace

RaceArt lupinoArt() {
    return {"LP",
            "Lupino",
            QColor("#AFC2E6"),
            QColor("#6E8A5A"),
            QColor("#5A70A8"),
            drawLupino,
            drawUnborn,
            drawEmblem,
            {drawClawAttack, drawHowlAttack, drawWhirlwindAttack}};
}

}  // namespace mrv::data
