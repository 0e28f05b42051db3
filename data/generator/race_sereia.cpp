#include "data/generator/attacks.h"
#include "data/generator/creature.h"
#include "data/generator/drawing.h"

#include <cmath>

namespace mrv::data {
namespace {

// A mermaid resting on a rock: coral hair that grows down her back, a teal tail with a pale fin, a
// shell top; the superior wears a pearl tiara.
const QColor kSkin("#F6D2B8");
const QColor kHair("#D9505A");
const QColor kTail("#23A59A");
const QColor kFin("#8BE0E8");
const QColor kShell("#F4A0BC");
const QColor kLine("#3A2030");

void drawHairBack(QPainter& painter, double length) {
    QPainterPath hair;
    hair.moveTo(-30, -140);
    hair.cubicTo(-44, -110, -40, -90 + length * 0.3, -34, -100 + length);
    hair.quadTo(0, -90 + length, 34, -100 + length);
    hair.cubicTo(40, -90 + length * 0.3, 44, -110, 30, -140);
    hair.closeSubpath();
    paintSolid(painter, hair, kHair, 2.5);
}

void drawHead(QPainter& painter, Stage stage, Mood mood) {
    for (int side = -1; side <= 1; side += 2) {
        paintSolid(painter, polygon({{side * 22.0, -134}, {side * 36.0, -142}, {side * 30.0, -124}}), kFin,
                   1.8);
    }
    paintSolid(painter, circle({0, -130}, 26), kSkin, 2.5);
    QPainterPath fringe;
    fringe.moveTo(-28, -128);
    fringe.cubicTo(-30, -162, 30, -166, 28, -128);
    fringe.quadTo(22, -146, 8, -146);
    fringe.quadTo(0, -138, -6, -146);
    fringe.quadTo(-20, -146, -28, -128);
    paintSolid(painter, fringe, kHair, 2.5);
    drawFace(painter, {{-10, -128}, {10, -128}, 6.5, QColor("#1FA3A3"), {0, -115}, 10, kLine, kSkin, true},
             mood);
    if (stage == Stage::Superior) {
        QPainterPath tiara;
        tiara.moveTo(-20, -150);
        tiara.lineTo(-12, -162);
        tiara.lineTo(-5, -154);
        tiara.lineTo(0, -168);
        tiara.lineTo(5, -154);
        tiara.lineTo(12, -162);
        tiara.lineTo(20, -150);
        tiara.quadTo(0, -156, -20, -150);
        paintSolid(painter, tiara, QColor("#F4C430"), 1.5);
        paintSolid(painter, circle({0, -160}, 3.5), QColor("#FFF6F0"), 1);
    } else if (stage >= Stage::Youth) {
        paintSolid(painter, starShape({18, -148}, 8, 3.5, 5), QColor("#F6A04A"), 1.5);
    }
}

void drawSereia(QPainter& painter, Look look) {
    const Stage stage = look.stage;
    const double g = growth(stage);
    if (stage == Stage::Superior) superiorAura(painter, QColor("#C8F4FF"));
    placeCreature(painter, stage);
    paintSolid(painter, ellipse({-6, -16}, 52, 22), QColor("#8A93A0"), 2.5);
    paintSolid(painter, ellipse({-26, -24}, 18, 9), QColor("#A8B0BA"), 0);
    drawHairBack(painter, 20 + 44 * g);
    QPainterPath body;
    body.moveTo(-20, -74);
    body.quadTo(-30, -30, 4, -16);
    body.quadTo(34, -14, 54, -34);
    body.lineTo(48, -42);
    body.quadTo(30, -30, 12, -34);
    body.quadTo(20, -52, 20, -74);
    body.closeSubpath();
    paintSolid(painter, body, kTail, 2.5);
    painter.save();
    painter.setClipPath(body);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 9; ++column) {
            const QPointF at(-24 + column * 9 + (row % 2) * 4.5, -70 + row * 8);
            QPainterPath scale;
            scale.moveTo(at + QPointF(-4.5, 0));
            scale.quadTo(at + QPointF(0, 6), at + QPointF(4.5, 0));
            strokeLine(painter, scale, lighter(kTail, 0.35), 1.2);
        }
    }
    painter.restore();
    painter.save();
    painter.translate(52, -38);
    painter.rotate(-30);
    paintSolid(painter, ellipse({10, -10}, 14, 7) * QTransform().rotate(-25), kFin, 2);
    paintSolid(painter, ellipse({12, 6}, 14, 7) * QTransform().rotate(20), kFin, 2);
    painter.restore();
    QPainterPath torso;
    torso.moveTo(-20, -74);
    torso.quadTo(-24, -92, -20, -106);
    torso.lineTo(20, -106);
    torso.quadTo(24, -92, 20, -74);
    torso.closeSubpath();
    paintSolid(painter, torso, kSkin, 2.5);
    for (int side = -1; side <= 1; side += 2) {
        painter.save();
        painter.translate(side * 20, -102);
        painter.rotate(-side * 22);
        paintSolid(painter, rounded(QRectF(-6, 0, 12, 40), 6), kSkin, 2.2);
        painter.restore();
        if (stage != Stage::Newborn) {
            paintSolid(painter, ellipse({side * 9.0, -94}, 8.5, 7), kShell, 1.8);
            QPainterPath ridges;
            for (int r = -1; r <= 1; ++r) {
                ridges.moveTo(side * 9.0, -88);
                ridges.lineTo(side * 9.0 + r * 5, -99);
            }
            strokeLine(painter, ridges, darker(kShell, 0.3), 1);
        }
    }
    withHead(painter, stage, {0, -106}, [&] { drawHead(painter, stage, look.mood); });
    for (int i = 0; i < 3; ++i) {
        paintFlat(painter, circle({-50.0 + i * 6, -70.0 - i * 22}, 3 + i), QColor(255, 255, 255, 60),
                  QColor(255, 255, 255, 200), 1.2);
    }
}

void drawClam(QPainter& painter, double opening) {
    const QPointF hinge(100, 168);
    QPainterPath lower;
    lower.moveTo(48, 150);
    lower.cubicTo(52, 186, 148, 186, 152, 150);
    lower.quadTo(100, 160, 48, 150);
    paintSolid(painter, lower, QColor("#D88AB0"), 2.5);
    painter.save();
    painter.translate(hinge);
    painter.rotate(-opening);
    painter.translate(-hinge);
    QPainterPath upper;
    upper.moveTo(48, 150);
    upper.cubicTo(46, 96, 154, 96, 152, 150);
    upper.quadTo(100, 160, 48, 150);
    paintSolid(painter, upper, QColor("#E8A6C8"), 2.5);
    for (int i = -3; i <= 3; ++i) {
        QPainterPath ridge;
        ridge.moveTo(100, 150);
        ridge.lineTo(100 + i * 15, 112 + std::abs(i) * 4);
        strokeLine(painter, ridge, QColor("#B8608A"), 1.5);
    }
    painter.restore();
}

void drawUnborn(QPainter& painter, int phase) {
    verticalBackdrop(painter, QRectF(0, 0, 200, 200), QColor("#7FD0E8"), QColor("#1E6A9A"));
    for (int i = 0; i < 5; ++i) {
        QPainterPath ray;
        ray.moveTo(40 + i * 30, 0);
        ray.lineTo(20 + i * 34, 200);
        strokeLine(painter, ray, QColor(255, 255, 255, 25), 14);
    }
    QPainterPath sand;
    sand.moveTo(0, 168);
    sand.quadTo(100, 150, 200, 170);
    sand.lineTo(200, 200);
    sand.lineTo(0, 200);
    painter.fillPath(sand, QColor("#E8D49A"));
    if (phase > 0) glow(painter, {100, 140}, 60, QColor(255, 250, 210, 170));
    if (phase == 2) {
        drawClam(painter, 30);
        paintSolid(painter, circle({80, 150}, 9), QColor("#F8F4FF"), 1.5);
        painter.save();
        painter.translate(112, 212);
        painter.scale(0.62, 0.62);
        painter.translate(0, -8);
        drawHead(painter, Stage::Newborn, Mood::Happy);
        painter.restore();
    } else {
        drawClam(painter, phase == 1 ? 8 : 0);
    }
    for (int i = 0; i < 4; ++i) {
        paintFlat(painter, circle({150.0 + (i % 2) * 8, 120.0 - i * 22}, 3 + i), QColor(255, 255, 255, 60),
                  QColor(255, 255, 255, 200), 1.2);
    }
}

void drawEmblem(QPainter& painter) {
    QPainterPath shell;
    shell.moveTo(0, 16);
    shell.cubicTo(-26, 4, -20, -22, 0, -20);
    shell.cubicTo(20, -22, 26, 4, 0, 16);
    paintSolid(painter, shell, kShell, 2);
    for (int i = -2; i <= 2; ++i) {
        QPainterPath ridge;
        ridge.moveTo(0, 14);
        ridge.lineTo(i * 8, -16 + std::abs(i) * 3);
        strokeLine(painter, ridge, darker(kShell, 0.35), 1.2);
    }
}

}  // namespace

RaceArt sereiaArt() {
    return {"SR",
            "Sereia",
            QColor("#9ADAF0"),
            QColor("#E0CC90"),
            QColor("#2AA0A8"),
            drawSereia,
            drawUnborn,
            drawEmblem,
            {drawWaveAttack, drawBubblesAttack, drawSongAttack}};
}

}  // namespace mrv::data
