#include "data/generator/attacks.h"
#include "data/generator/creature.h"
#include "data/generator/drawing.h"

namespace mrv::data {
namespace {

// A gnome in a tall red hat and blue tunic; his white beard grows from nothing to his knees, and the
// superior carries a staff with a shining crystal and a gold star on his hat.
const QColor kHat("#D3352C");
const QColor kTunic("#3F6FB5");
const QColor kBelt("#6B4226");
const QColor kSkin("#F5C9A0");
const QColor kBeard("#F4F1EA");
const QColor kBoots("#7A4A24");
const QColor kLine("#3A2418");

void drawBeard(QPainter& painter, double length) {
    QPainterPath beard;
    beard.moveTo(-24, -112);
    beard.quadTo(-30, -100 + length * 0.4, -6, -98 + length);
    beard.quadTo(0, -92 + length, 6, -98 + length);
    beard.quadTo(30, -100 + length * 0.4, 24, -112);
    beard.quadTo(0, -96, -24, -112);
    paintSolid(painter, beard, kBeard, 2);
    for (int i = -1; i <= 1; ++i) {
        QPainterPath wave;
        wave.moveTo(i * 9, -100);
        wave.quadTo(i * 12 + 4, -100 + length * 0.5, i * 6, -104 + length);
        strokeLine(painter, wave, darker(kBeard, 0.2), 1.4);
    }
}

void drawHead(QPainter& painter, Stage stage, Mood mood) {
    const double g = growth(stage);
    for (int side = -1; side <= 1; side += 2)
        paintSolid(painter, ellipse({side * 28.0, -112}, 6, 9), kSkin, 2);
    paintSolid(painter, circle({0, -112}, 28), kSkin, 2.5);
    static constexpr double kBeardLength[] = {0, 10, 24, 48, 64};
    const double length = kBeardLength[static_cast<int>(stage)];
    if (length > 0) drawBeard(painter, length);
    drawFace(painter, {{-11, -118}, {11, -118}, 5.5, QColor("#4A78C0"), {0, -97}, 11, kLine, kSkin}, mood);
    if (length > 0) {
        for (int side = -1; side <= 1; side += 2) {
            paintSolid(painter, ellipse({side * 8.0, -103}, 9, 4.5), kBeard, 1.5);
        }
    }
    paintSolid(painter, ellipse({0, -107}, 8.5, 7.5), QColor("#F09A8A"), 2);
    QPainterPath hat;
    hat.moveTo(-32, -128);
    hat.quadTo(-18, -166 - 14 * g, 20, -188 - 8 * g);
    hat.quadTo(4, -166, 32, -128);
    hat.closeSubpath();
    paintSolid(painter, hat, kHat, 2.5);
    paintSolid(painter, ellipse({0, -129}, 35, 8), darker(kHat, 0.1), 2.5);
    if (stage == Stage::Superior) {
        glow(painter, {4, -160}, 14, QColor(255, 240, 160, 200));
        paintSolid(painter, starShape({4, -160}, 9, 4, 5), QColor("#F4C430"), 1.5);
    }
}

void drawGnomo(QPainter& painter, Look look) {
    const Stage stage = look.stage;
    if (stage == Stage::Superior) superiorAura(painter, QColor("#FFF0B0"));
    placeCreature(painter, stage);
    if (stage == Stage::Superior) {
        QPainterPath staff;
        staff.moveTo(50, 0);
        staff.lineTo(46, -150);
        strokeLine(painter, staff, kLine, 8);
        strokeLine(painter, staff, QColor("#8A5A30"), 5);
        glow(painter, {46, -162}, 22, QColor(140, 220, 255, 200));
        paintSolid(painter, polygon({{46, -176}, {54, -162}, {46, -148}, {38, -162}}), QColor("#7FD8F8"),
                   1.5);
    }
    for (int side = -1; side <= 1; side += 2) {
        paintSolid(painter, rounded(QRectF(side > 0 ? 4 : -18, -34, 14, 26), 4), QColor("#8A6A4A"), 2);
        paintSolid(painter, ellipse({side * 18.0, -8}, 18, 9), kBoots, 2.5);
    }
    QPainterPath tunic;
    tunic.moveTo(-22, -92);
    tunic.lineTo(22, -92);
    tunic.quadTo(34, -60, 36, -28);
    tunic.quadTo(0, -20, -36, -28);
    tunic.quadTo(-34, -60, -22, -92);
    paintSolid(painter, tunic, kTunic, 2.5);
    paintSolid(painter, rounded(QRectF(-31, -54, 62, 9), 2), kBelt, 2);
    paintSolid(painter, rounded(QRectF(-7, -56, 14, 13), 2), QColor("#F4C430"), 1.5);
    for (int side = -1; side <= 1; side += 2) {
        painter.save();
        painter.translate(side * 24, -88);
        painter.rotate(side * 20);
        paintSolid(painter, rounded(QRectF(-8, 0, 16, 38), 8), kTunic, 2.5);
        paintSolid(painter, circle({0, 40}, 8.5), kSkin, 2);
        painter.restore();
    }
    withHead(painter, stage, {0, -92}, [&] { drawHead(painter, stage, look.mood); });
}

void drawMushroom(QPainter& painter, double height, QPointF capAt, double tilt) {
    QPainterPath stem;
    stem.moveTo(86, 176);
    stem.quadTo(82, 176 - height * 0.6, 90, 176 - height);
    stem.lineTo(110, 176 - height);
    stem.quadTo(118, 176 - height * 0.6, 114, 176);
    stem.closeSubpath();
    paintSolid(painter, stem, QColor("#F2EAD8"), 2);
    painter.save();
    painter.translate(capAt);
    painter.rotate(tilt);
    QPainterPath cap;
    cap.moveTo(-46, 6);
    cap.cubicTo(-44, -40, 44, -40, 46, 6);
    cap.quadTo(0, 14, -46, 6);
    paintSolid(painter, cap, kHat, 2.5);
    for (const QPointF& dot : {QPointF(-24, -10), QPointF(2, -22), QPointF(26, -8), QPointF(8, -2)}) {
        paintFlat(painter, ellipse(dot, 6, 4.5), QColor("#FFF8EE"), Qt::transparent, 0);
    }
    painter.restore();
}

void drawUnborn(QPainter& painter, int phase) {
    raceBackdrop(painter, QColor("#D8E8C8"), QColor("#4E7A3A"));
    for (int i = 0; i < 7; ++i) {
        QPainterPath blade;
        blade.moveTo(30 + i * 24, 180);
        blade.quadTo(26 + i * 24, 164, 34 + i * 24, 156);
        strokeLine(painter, blade, QColor("#3E8A32"), 2.5);
    }
    if (phase == 0) {
        drawMushroom(painter, 30, {100, 142}, 0);
        return;
    }
    if (phase == 1) {
        glow(painter, {100, 110}, 70, QColor(255, 240, 170, 150));
        drawMushroom(painter, 62, {100, 112}, 0);
        return;
    }
    drawMushroom(painter, 40, {152, 160}, 38);
    painter.save();
    painter.translate(100, 200);
    painter.scale(0.62, 0.62);
    painter.translate(0, -30);
    drawHead(painter, Stage::Newborn, Mood::Happy);
    painter.restore();
}

void drawEmblem(QPainter& painter) {
    QPainterPath hat;
    hat.moveTo(-16, 14);
    hat.quadTo(-8, -8, 6, -22);
    hat.quadTo(2, -4, 16, 14);
    hat.closeSubpath();
    paintSolid(painter, hat, kHat, 2);
    paintSolid(painter, ellipse({0, 14}, 18, 5), darker(kHat, 0.1), 2);
}

}  // namespace

RaceArt gnomoArt() {
    return {"GN",
            "Gnomo",
            QColor("#E4D9B8"),
            QColor("#5A8A3A"),
            QColor("#C8402E"),
            drawGnomo,
            drawUnborn,
            drawEmblem,
            {drawStoneSpikesAttack, drawSporesAttack, drawGemsAttack}};
}

}  // namespace mrv::data
